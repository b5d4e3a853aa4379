/*
 * Shared helpers for screens of the open vehicle: two critical message boxes for a schedule file
 * that cannot be read or written, each with its reason added, a description formatter that keeps
 * the stored width, and a tie that makes a screen close with its vehicle and redraw on its
 * changes. The tie is a child object of the screen, so its connections end when the screen is
 * destroyed. followedVehicle finds the tie again by searching the screen's direct children.
 */
#include "gui/widgets/procedures.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"
#include "core/store/catalogue.h"

#include <QCoreApplication>

void tellScheduleUnreadable(const QString &why)
{
    ui::showMessage(ui::withReason(QCoreApplication::translate("VehicleFiles",
                                                               "Fatal file system error. The file you tried to access "
                                                               "is corrupt or missing. You may have exited the program "
                                                               "improperly. Please restore from backup, or delete this "
                                                               "vehicle and set it up again."),
                                   why),
                    ui::Critical);
}

void tellScheduleNotWritten(const QString &why)
{
    ui::showMessage(ui::withReason(QCoreApplication::translate("VehicleFiles",
                                                               "Fatal Error. Could not write to vehicle information "
                                                               "file."),
                                   why),
                    ui::Critical);
}

QString shownItemDescription(const QString &stored)
{
    const QString shown = store::shownDescription(stored);
    // A shown text that differs is padded with blanks to the stored length: a stored description
    // of 6 characters shown as a 4-character translation still fills 6 columns. leftJustified does
    // not truncate by default, so a longer translation stays longer.
    return shown == stored ? stored : shown.leftJustified(stored.size());
}

namespace {

// A screen's tie to the vehicle it follows; it goes with the screen. The
// screen keeps the vehicle alive for as long as it is open.
class VehicleTie : public QObject {
    Q_OBJECT
public:
    // Parented to the screen, so the tie is deleted along with the screen.
    VehicleTie(ui::Form *screen, const status::Vehicle &vehicle) : QObject(screen), vehicle(&vehicle) {}
    const status::Vehicle *const vehicle;
};

} // namespace

void followVehicle(ui::Form *screen, const status::Vehicle &vehicle, std::function<void(status::Vehicle::Parts)> show)
{
    auto *tie = new VehicleTie(screen, vehicle);
    // The tie is the connection's context object, so once the screen and its tie are gone the
    // closing signal no longer reaches Unload.
    QObject::connect(&vehicle, &status::Vehicle::closing, tie, [screen] { ui::Unload(screen); });
    if (show)
        QObject::connect(&vehicle, &status::Vehicle::changed, tie, std::move(show));
}

const status::Vehicle *followedVehicle(const ui::Form *screen)
{
    const auto *tie = screen->findChild<VehicleTie *>(QString(), Qt::FindDirectChildrenOnly);
    // A screen never passed to followVehicle has no tie and gets nullptr.
    return tie ? tie->vehicle : nullptr;
}

#include "procedures.moc"
