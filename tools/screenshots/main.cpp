// Renders the README's pictures: the selection screen, a main screen with
// items due, a setup screen, the fuel log viewer and a printed report (PDF).
// Usage: torvane_screenshots <output folder>
#include "gui/app/selectionwindow.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/platform/clock.h"
#include "core/platform/dates.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/printer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QDate kToday(2026, 12, 13);
const int kMileage = 48250;

void copySeeds(const QString &source)
{
    QDir().mkdir(QStringLiteral("TVNDATA"));
    for (const QString &f : {QStringLiteral("TVNDATA/carinfo.dat"), QStringLiteral("TVNDATA/srcfile.txt")})
        QFile::copy(source + QStringLiteral("/data/") + f, f);
    for (const QString &f : QDir(source + QStringLiteral("/data")).entryList({"*.txt", "*.bmp"}, QDir::Files))
        QFile::copy(source + QStringLiteral("/data/") + f, f);
}

// One vehicle with items overdue, due, due soon and not due, a fuel log of
// fourteen fuel-ups and a few maintenance log entries.
void writeDemoVehicle()
{
    const QString stem = store::MakeFileStem(QStringLiteral("Blue Family Wagon"));
    store::AppendVehicle({QStringLiteral("2018"), QStringLiteral("Blue Family Wagon"), QString::number(kMileage),
                          QStringLiteral("YES"), QStringLiteral("YES"), stem, QDate(2026, 12, 1)});
    store::AppendVehicle({QStringLiteral("2009"), QStringLiteral("Old Red Pickup"), QStringLiteral("164020"),
                          QStringLiteral("NO"), QStringLiteral("YES"), store::MakeFileStem(QStringLiteral("Old Red Pickup")),
                          QDate(2026, 11, 20)});

    store::Schedule s;
    store::readDefaultCatalogue(s);
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = s[n];
        item.LastMileage = qMax(0, kMileage - item.MileInterval * 3 / 10);
        item.LastDate = kToday.addMonths(-(item.MonthInterval * 3 / 10)).addDays(-3);
    }
    s[1].LastMileage = 45100; // due by mileage and by date
    s[1].LastDate = QDate(2026, 6, 20);
    s[3].LastMileage = 32000; // overdue
    s[3].LastDate = QDate(2025, 10, 10);
    s[7].LastMileage = 36800; // due soon
    s[7].LastDate = QDate(2027 - 1, 1, 5);
    store::writeScheduleFile(stem, s);

    QList<fuel::FuelRecord> fuel{{QDate(2026, 6, 1), 43800, 0, 0}};
    const double mpg[] = {26.1, 27.4, 26.8, 27.9, 27.2, 28.3, 27.7, 28.9, 28.4, 29.6, 29.1, 30.2, 29.8, 30.5};
    int miles = 43800;
    for (int i = 0; i < 14; ++i) {
        const double gallons = 10.5 + (i % 3) * 0.7;
        miles += int(gallons * mpg[i]);
        fuel.append({QDate(2026, 6, 1).addDays(13 * (i + 1)), miles, gallons, mpg[i]});
    }
    fuel::rewriteFuelLog(stem, fuel);

    maintlog::rewriteMaintLog(stem, {{QDate(2026, 6, 1), 43800, QStringLiteral("Maintenance log started")},
                                     {QDate(2026, 6, 20), 45100, QStringLiteral("Change oil and replace filter")},
                                     {QDate(2026, 8, 2), 46010, QStringLiteral("New wiper blades, front and rear")},
                                     {QDate(2026, 10, 15), 47380, QStringLiteral("Rotate tires and check air pressure")},
                                     {QDate(2026, 12, 1), 48250, QStringLiteral("Replaced cabin air filter")}});
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(40);
    }
}

bool grab(const QString &form, const QString &file)
{
    ui::Form *f = ui::Find(form);
    if (!f)
        return false;
    f->raise();
    settle();
    return f->grab().save(file);
}

void click(const QString &form, const QString &button)
{
    if (ui::Form *f = ui::Find(form))
        if (auto *b = f->findChild<QPushButton *>(button))
            b->click();
    settle();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: torvane_screenshots <output folder>");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(out);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    copySeeds(QStringLiteral(TORVANE_SOURCE_DIR));
    ui::setToday(kToday);
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    writeDemoVehicle();
    // Every question is answered with its first button; nothing waits.
    ui::setMessageHandler([](const QString &, int style) { return (style & 7) == ui::YesNo ? ui::Yes : ui::Ok; });
    ui::setEndHandler([] {});

    bool ok = true;
    auto *select = qobject_cast<SelectionWindow *>(ui::Show(new SelectionWindow));
    select->findChild<QListWidget *>(QStringLiteral("lstCarlist"))->setCurrentRow(0);
    ok &= grab(QStringLiteral("frmSelectCar"), out + QStringLiteral("/selection.png"));
    select->openSelectedEntry();
    settle();
    ok &= grab(QStringLiteral("frmMainScreen"), out + QStringLiteral("/main.png"));

    click(QStringLiteral("frmMainScreen"), QStringLiteral("Command8"));
    ok &= grab(QStringLiteral("frmviewgas"), out + QStringLiteral("/fuel.png"));
    ui::setPrinter(ui::makePdfPrinter(out + QStringLiteral("/report.pdf")));
    click(QStringLiteral("frmviewgas"), QStringLiteral("Command1"));
    ui::Unload(QStringLiteral("frmviewgas"));
    settle();

    click(QStringLiteral("frmMainScreen"), QStringLiteral("Command4"));
    ok &= grab(QStringLiteral("frmRoutMaint1"), out + QStringLiteral("/setup.png"));

    ui::End();
    settle();
    return ok && QFile::exists(out + QStringLiteral("/report.pdf")) ? 0 : 1;
}
