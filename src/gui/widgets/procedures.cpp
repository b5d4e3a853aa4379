#include "gui/widgets/procedures.h"

#include "core/status/servicechange.h"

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

bool ReadScheduleFile(status::VehicleSession &vehicle)
{
    QString why;
    if (vehicle.readSchedule(&why))
        return true;
    tellScheduleUnreadable(why);
    return false;
}

void tellScheduleNotWritten(const QString &why)
{
    ui::showMessage(ui::withReason(QCoreApplication::translate("VehicleFiles",
                                                               "Fatal Error. Could not write to vehicle information "
                                                               "file."),
                                   why),
                    ui::Critical);
}

bool WriteScheduleFile(const status::VehicleSession &vehicle)
{
    const store::CurrentVehicleState &v = vehicle.CurrentVehicle;
    const store::ChangeResult result = status::recordSetup(v.Description, v.FileStem, vehicle.Schedule,
                                                           vehicle.Estimated);
    if (result.done())
        return true;
    tellScheduleNotWritten(result.error);
    return false;
}

QString shownItemDescription(const QString &stored)
{
    const QString shown = store::shownDescription(stored);
    return shown == stored ? stored : shown.leftJustified(stored.size());
}

void followVehicle(ui::Form *screen, const status::Vehicle &vehicle, std::function<void(status::Vehicle::Parts)> show)
{
    QObject::connect(&vehicle, &status::Vehicle::closing, screen, [screen] { ui::Unload(screen); });
    if (show)
        QObject::connect(&vehicle, &status::Vehicle::changed, screen, std::move(show));
}
