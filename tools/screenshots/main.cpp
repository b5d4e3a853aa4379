// Renders the README's pictures: the selection screen, a main screen with
// items due, a setup screen, the fuel log viewer and a printed report (PDF).
// Usage: torvane_screenshots [--every] [--dark] <output folder>
//   --every  also every other window, as <objectName>.png, and a line for
//            each window that does not fit the screen
//   --dark   on a dark palette (the Fusion style's colours turned dark)
#include "core/app/language.h"
#include "gui/app/selectionwindow.h"
#include "gui/status/vehiclewindow.h"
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
#include <QCommandLineParser>
#include <QScreen>
#include <QStyleFactory>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

namespace {

// The fixed today and odometer reading are given to the program through ui::setToday and used as
// the base of all demo data, so every run draws the same due states and dates.
const QDate kToday(2026, 12, 13);
const int kMileage = 48250;

// Copies into the current folder, which main has already set to the temporary work folder, so the
// relative target paths land there; QFile::copy returns false on a missing source or an existing
// target and the result is ignored, so an absent seed is simply skipped.
void copySeeds(const QString &source)
{
    // QFile::copy does not create folders, so TVNDATA must exist before the two seed files are
    // copied into it.
    QDir().mkdir(QStringLiteral("TVNDATA"));
    for (const QString &f : {QStringLiteral("TVNDATA/carinfo.dat"), QStringLiteral("TVNDATA/srcfile.txt")})
        QFile::copy(source + QStringLiteral("/data/") + f, f);
    // Only plain files directly in data match, so the TVNDATA and language subfolders are not
    // copied a second time here.
    for (const QString &f : QDir(source + QStringLiteral("/data")).entryList({"*.txt", "*.bmp"}, QDir::Files))
        QFile::copy(source + QStringLiteral("/data/") + f, f);
    // The help texts in German and French.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        // Each language folder is made before its help texts are copied, for the same reason as
        // TVNDATA above.
        QDir().mkdir(language);
        for (const QString &f : QDir(source + QStringLiteral("/data/") + language).entryList({"*.txt"}, QDir::Files))
            QFile::copy(source + QStringLiteral("/data/") + language + u'/' + f, language + u'/' + f);
    }
}

// One vehicle with items overdue, due, due soon and not due, a fuel log of
// fourteen fuel-ups and a few maintenance log entries.
void writeDemoVehicle()
{
    // The stem names all of this vehicle's files and is reused for the schedule, estimate, fuel
    // and maintenance files below; the second vehicle gets only its registry entry.
    const QString stem = store::MakeFileStem(QStringLiteral("Blue Family Wagon"));
    store::AppendVehicle({QStringLiteral("2018"), QStringLiteral("Blue Family Wagon"), QString::number(kMileage),
                          QStringLiteral("YES"), QStringLiteral("YES"), stem, QDate(2026, 12, 1)});
    store::AppendVehicle({QStringLiteral("2009"), QStringLiteral("Old Red Pickup"), QStringLiteral("164020"),
                          QStringLiteral("NO"), QStringLiteral("YES"), store::MakeFileStem(QStringLiteral("Old Red Pickup")),
                          QDate(2026, 11, 20)});

    store::Schedule s;
    store::readDefaultCatalogue(s);
    // Every catalogue item is first put at three tenths of its intervals, so it is not due; e.g. a
    // 5000-mile, 12-month item gets 48250-1500 = 46750 miles and 2026-09-13 minus three days =
    // 2026-09-10, with qMax keeping mileage from going below zero.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = s[n];
        item.LastMileage = qMax(0, kMileage - item.MileInterval * 3 / 10);
        item.LastDate = kToday.addMonths(-(item.MonthInterval * 3 / 10)).addDays(-3);
    }
    // Items 1, 3 and 7 are set after the loop, which would otherwise overwrite them; item 1 is
    // 3150 miles and almost six months behind.
    s[1].LastMileage = 45100; // due by mileage and by date
    s[1].LastDate = QDate(2026, 6, 20);
    s[3].LastMileage = 32000; // overdue
    s[3].LastDate = QDate(2025, 10, 10);
    s[7].LastMileage = 36800; // due soon
    // 2027 - 1 works out as 5 January 2026.
    s[7].LastDate = QDate(2027 - 1, 1, 5);
    store::writeScheduleFile(stem, s);
    // Two items whose last service the setup estimated.
    QFile estimated(QStringLiteral("TVNDATA/") + stem + QStringLiteral(".est"));
    // Item numbers are written one per line with CRLF endings; if the file cannot be opened, no
    // item is marked as estimated.
    if (estimated.open(QIODevice::WriteOnly))
        estimated.write("7\r\n14\r\n");

    // The first record has zero gallons and mpg and only sets the starting odometer at 43800, the
    // day the maintenance log starts.
    QList<fuel::FuelRecord> fuel{{QDate(2026, 6, 1), 43800, 0, 0}};
    const double mpg[] = {26.1, 27.4, 26.8, 27.9, 27.2, 28.3, 27.7, 28.9, 28.4, 29.6, 29.1, 30.2, 29.8, 30.5};
    int miles = 43800;
    // Gallons cycle 10.5, 11.2, 11.9 and the truncated gallons times mpg is added to the odometer;
    // e.g. i = 0 gives 274 miles, 44074 on 2026-06-14, and the fourteenth fuel-up falls on
    // 2026-11-30, 182 days after the start.
    for (int i = 0; i < 14; ++i) {
        const double gallons = 10.5 + (i % 3) * 0.7;
        miles += int(gallons * mpg[i]);
        fuel.append({QDate(2026, 6, 1).addDays(13 * (i + 1)), miles, float(gallons), float(mpg[i])});
    }
    fuel::rewriteFuelLog(stem, fuel);

    // The entries match the schedule and registry above: 45100 on 6/20 is item 1's last service
    // and 48250 on 12/1 is the current reading.
    maintlog::rewriteMaintLog(stem, {{QDate(2026, 6, 1), 43800, QStringLiteral("Maintenance log started")},
                                     {QDate(2026, 6, 20), 45100, QStringLiteral("Change oil and replace filter")},
                                     {QDate(2026, 8, 2), 46010, QStringLiteral("New wiper blades, front and rear")},
                                     {QDate(2026, 10, 15), 47380, QStringLiteral("Rotate tires and check air pressure")},
                                     {QDate(2026, 12, 1), 48250, QStringLiteral("Replaced cabin air filter")}});
}

// Five rounds of about 40 ms let shown, moved or closed windows lay out and repaint before a grab;
// DeferredDelete is sent by hand because processEvents alone does not run deleteLater outside an
// event loop.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(40);
    }
}

// Returns false when the form is not open or the image cannot be saved; QWidget::grab renders the
// widget without its window frame, and the file suffix picks the image format.
bool grab(const QString &form, const QString &file)
{
    ui::Form *f = ui::Find(form);
    if (!f)
        return false;
    f->raise();
    settle();
    return f->grab().save(file);
}

// A missing form or button is skipped silently, but settle still runs so the next step sees a
// steady state.
void click(const QString &form, const QString &button)
{
    if (ui::Form *f = ui::Find(form))
        if (auto *b = f->findChild<QPushButton *>(button))
            b->click();
    settle();
}

// A window's picture as <objectName>.png, and a line when it does not fit
// the screen it stands on.
bool grabWindow(const QString &form, const QString &out)
{
    ui::Form *f = ui::Find(form);
    if (!f) {
        qWarning("%s did not open", qPrintable(form));
        return false;
    }
    // Frame geometry includes the title bar and available geometry leaves out panels and taskbars;
    // a window that is too large is only reported and is still grabbed.
    const QRect room = f->screen()->availableGeometry();
    if (f->frameGeometry().width() > room.width() || f->frameGeometry().height() > room.height())
        qWarning("%s is %dx%d on a screen of %dx%d", qPrintable(form), f->frameGeometry().width(),
                 f->frameGeometry().height(), room.width(), room.height());
    return grab(form, out + QLatin1Char('/') + form + QStringLiteral(".png"));
}

// Opens a window with a button of another, takes its picture and closes it.
bool grabOpened(const QString &from, const QString &button, const QString &form, const QString &out)
{
    // The opened form is unloaded even when its picture failed, so the next button starts from the
    // same main screen.
    click(from, button);
    const bool ok = grabWindow(form, out);
    ui::Unload(form);
    settle();
    return ok;
}

// Every window the program shows, reached as the owner reaches it.
bool grabEveryWindow(const QString &out)
{
    // Failures are combined with &=, so one missing window fails the run while the rest are still
    // taken.
    bool ok = true;
    const QString main = QStringLiteral("frmMainScreen");
    for (const auto &[button, form] : {std::pair{"Command1", "frmmiupdate"}, std::pair{"Command10", "frmfuelupdate"},
                                        std::pair{"Command2", "frmmaintadd"}, std::pair{"Command3", "frmviewmaint"},
                                        std::pair{"Command8", "frmviewgas"}, std::pair{"Command11", "frmCosts"},
                                        std::pair{"Command9", "frmhelp"}})
        ok &= grabOpened(main, QString::fromLatin1(button), QString::fromLatin1(form), out);
    // The service update window is reached through a mileage row, not a button; if the main screen
    // is not a VehicleWindow this step is skipped.
    if (auto *vehicle = ui::FindAs<VehicleWindow>(main)) {
        vehicle->openMileageRow(0);
        settle();
        ok &= grabWindow(QStringLiteral("frmServiceUpdate"), out);
        ui::Unload(QStringLiteral("frmServiceUpdate"));
        settle();
    }
    // Modify Setup, through its five screens.
    click(main, QStringLiteral("Command4"));
    // The loop takes whichever screen is named next, so it expects each Command1 to have led on to
    // that screen.
    for (const char *form : {"frmRoutMaint1", "frmRoutMaint2", "frmOtherMaint", "frmFluidCheck", "frmNonRoutMaint"}) {
        ok &= grabWindow(QString::fromLatin1(form), out);
        click(QString::fromLatin1(form), QStringLiteral("Command1"));
    }
    // After the main screen is unloaded the selection window may be closed, so it is shown again
    // only when missing.
    ui::Unload(main);
    settle();
    const QString select = QStringLiteral("frmSelectCar");
    if (!ui::Find(select))
        ui::Show(new SelectionWindow);
    settle();
    for (const auto &[button, form] : {std::pair{"Command7", "frmAbout"}, std::pair{"Command3", "frmBackup"}})
        ok &= grabOpened(select, QString::fromLatin1(button), QString::fromLatin1(form), out);
    // A new vehicle's profile, from the last row of the list.
    if (auto *selection = ui::FindAs<SelectionWindow>(select)) {
        auto *list = selection->findChild<QListWidget *>(QStringLiteral("lstCarlist"));
        // On an empty list this is row -1, which leaves nothing selected.
        list->setCurrentRow(list->count() - 1);
        selection->openSelectedEntry();
        settle();
        ok &= grabWindow(QStringLiteral("frmGetInfo"), out);
    }
    return ok;
}

void useDarkPalette(QApplication &app)
{
    // The Fusion style is set first because it draws from the palette given to it.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(225, 225, 225));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 54));
    dark.setColor(QPalette::Text, QColor(225, 225, 225));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(225, 225, 225));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, QColor(225, 225, 225));
    dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    dark.setColor(QPalette::Highlight, QColor(45, 110, 190));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(110, 170, 255));
    dark.setColor(QPalette::Light, QColor(80, 80, 84));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 74));
    dark.setColor(QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(QPalette::Dark, QColor(25, 25, 27));
    dark.setColor(QPalette::Shadow, Qt::black);
    // Disabled text gets its own grey so that greyed-out controls stay distinct from enabled ones
    // on the dark background.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    app.setPalette(dark);
}

} // namespace

int main(int argc, char *argv[])
{
    // The windows' remembered sizes and every other setting stay in the
    // work folder: each run starts from the program's own sizes.
    QTemporaryDir work;
    // Set before QApplication exists, so the program's settings on XDG platforms are kept under
    // the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.path() + QStringLiteral("/config")));
    QApplication app(argc, argv);
    // The owner's language, as the program speaks it (LANGUAGE=de, fr).
    app::loadTranslations(app);
    QCommandLineParser options;
    const QCommandLineOption every(QStringLiteral("every"));
    const QCommandLineOption dark(QStringLiteral("dark"));
    options.addOptions({every, dark});
    options.process(app);
    // Exit code 2 is for a wrong command line; 1 is for failed pictures or a missing report.
    if (options.positionalArguments().size() != 1) {
        qWarning("usage: torvane_screenshots [--every] [--dark] <output folder>");
        return 2;
    }
    if (options.isSet(dark))
        useDarkPalette(app);
    // Made absolute before the current folder moves to the work folder, where a relative path
    // would otherwise point.
    const QString out = QDir(options.positionalArguments().constFirst()).absolutePath();
    QDir().mkpath(out);
    QDir::setCurrent(work.path());
    // TORVANE_SOURCE_DIR must be defined by the build as the source tree holding the data folder.
    copySeeds(QStringLiteral(TORVANE_SOURCE_DIR));
    ui::setToday(kToday);
    // The fixed date format keeps the pictures the same whatever the host locale.
    ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
    writeDemoVehicle();
    // Every question is answered with its first button; nothing waits.
    ui::setMessageHandler([](const QString &, int style) { return (style & 7) == ui::YesNo ? ui::Yes : ui::Ok; });
    ui::setEndHandler([] {});

    bool ok = true;
    auto *select = qobject_cast<SelectionWindow *>(ui::Show(new SelectionWindow));
    // Row 0 is selected before the picture, so the selection shows and openSelectedEntry opens
    // that entry.
    select->findChild<QListWidget *>(QStringLiteral("lstCarlist"))->setCurrentRow(0);
    ok &= grab(QStringLiteral("frmSelectCar"), out + QStringLiteral("/selection.png"));
    select->openSelectedEntry();
    settle();
    ok &= grab(QStringLiteral("frmMainScreen"), out + QStringLiteral("/main.png"));

    click(QStringLiteral("frmMainScreen"), QStringLiteral("Command8"));
    ok &= grab(QStringLiteral("frmviewgas"), out + QStringLiteral("/fuel.png"));
    // The PDF printer is installed before the fuel viewer's Command1 is pressed, so its output
    // becomes report.pdf.
    ui::setPrinter(ui::makePdfPrinter(out + QStringLiteral("/report.pdf")));
    click(QStringLiteral("frmviewgas"), QStringLiteral("Command1"));
    ui::Unload(QStringLiteral("frmviewgas"));
    settle();

    if (options.isSet(every)) {
        ok &= grabEveryWindow(out);
    } else {
        click(QStringLiteral("frmMainScreen"), QStringLiteral("Command4"));
        ok &= grab(QStringLiteral("frmRoutMaint1"), out + QStringLiteral("/setup.png"));
    }

    ui::End();
    settle();
    // Succeeds only when every picture was saved and the report file was written.
    return ok && QFile::exists(out + QStringLiteral("/report.pdf")) ? 0 : 1;
}
