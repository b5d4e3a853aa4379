#pragma once
// Every form of the program, reached as the program reaches it: a vehicle
// whose due lists are full, a fuel log and a maintenance log, and the way to
// open each form from there.
#include "gui/app/aboutdialog.h"
#include "gui/app/helpviewer.h"
#include "gui/app/selectionwindow.h"
#include "gui/app/splashscreen.h"
#include "gui/backup/backupdialog.h"
#include "core/fuel/fuellogfile.h"
#include "gui/setup/newvehicledialog.h"
#include "gui/setup/setupscreen.h"
#include "gui/status/vehiclewindow.h"
#include "gui/status/servicedialog.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"

#include <QFile>
#include <QMap>
#include <QPushButton>

namespace everyform {

inline const QString kCar = QStringLiteral("Bob's Bomber LX");
inline const QString kStem = QStringLiteral("Bob'r LX");

// What has to happen before a form can load.
enum class Before {
    Nothing,
    MainScreen,    // the vehicle's main screen is open
    ServiceUpdate, // and its first mileage row was chosen
    NewVehicle,    // "<Setup New Car>" was chosen
};

struct FormCase {
    const char *form;
    Before before;
};

const FormCase kForms[] = {
    {"frmTorvaneSplash", Before::Nothing}, {"frmSelectCar", Before::Nothing},
    {"frmhelp", Before::Nothing},          {"frmAbout", Before::Nothing},
    {"frmGetInfo", Before::NewVehicle},    {"frmRoutMaint1", Before::NewVehicle},
    {"frmRoutMaint2", Before::NewVehicle}, {"frmOtherMaint", Before::NewVehicle},
    {"frmFluidCheck", Before::NewVehicle}, {"frmNonRoutMaint", Before::NewVehicle},
    {"frmMainScreen", Before::MainScreen}, {"frmServiceUpdate", Before::ServiceUpdate},
    {"frmmiupdate", Before::MainScreen},   {"frmfuelupdate", Before::MainScreen},
    {"frmviewgas", Before::MainScreen},    {"frmmaintadd", Before::MainScreen},
    {"frmviewmaint", Before::MainScreen},  {"frmBackup", Before::Nothing},
    {"frmCosts", Before::MainScreen},
};

// The pictures, help texts and catalogue a program finds beside its data.
inline void copyProgramFiles()
{
    for (const char *file : {"go!.bmp", "slow.bmp", "stop.bmp", "mybomb.bmp", "select.txt", "mnscreen.txt",
                             "rout1.txt", "TVNDATA/srcfile.txt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/") + QString::fromLatin1(file),
                                QString::fromLatin1(file)));
}

class EveryFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(copyProgramFiles());

        // A vehicle at 30000 miles whose catalogue items were never done:
        // both due lists are full.
        ASSERT_TRUE(store::WriteRegistry({{QStringLiteral("1999"), kCar, QStringLiteral("30000"),
                                           QStringLiteral("YES"), QStringLiteral("YES"), kStem,
                                           QDate(2026, 11, 2)}}));
        store::Schedule schedule;
        ASSERT_TRUE(store::readDefaultCatalogue(schedule));
        ASSERT_TRUE(store::writeScheduleFile(kStem, schedule));
        QList<fuel::FuelRecord> log;
        for (int i = 0; i < 12; ++i)
            log.append({QDate(2026, 1, 1).addDays(7 * i), 26400 + 300 * i, i == 0 ? 0.0f : 10.0f, i == 0 ? 0.0f : 30.0f});
        ASSERT_TRUE(fuel::rewriteFuelLog(kStem, log));
        writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2026-01-01#,\"Maintenance log started\",26700\r\n");
    }

    void TearDown() override
    {
        ui::End();
        processEvents();
        ui::resetProgramEnded();
        WorkDirTest::TearDown();
    }

    // The vehicle's main screen as the selection screen opens it.
    static VehicleWindow *openMainScreen()
    {
        return VehicleWindow::open(1999, kCar, [] { SelectionWindow::showScreen(std::make_shared<app::ProgramState>()); });
    }
    static VehicleWindow *mainScreen() { return ui::FindAs<VehicleWindow>(); }

    // Opens the form as the program would reach it; message boxes on the way
    // are answered with their first button.
    ui::Form *open(const FormCase &c)
    {
        testsupport::MsgBoxScript boxes;
        const QString name = QString::fromLatin1(c.form);
        ui::Form *form = nullptr;
        switch (c.before) {
        case Before::Nothing:
            if (name == QLatin1String("frmTorvaneSplash"))
                form = ui::Load(new SplashScreen); // shown, it would make way for the selection screen
            else if (name == QLatin1String("frmSelectCar"))
                form = ui::Show(new SelectionWindow);
            else if (name == QLatin1String("frmhelp"))
                form = ui::Show(new HelpViewer(QStringLiteral("select.txt")));
            else if (name == QLatin1String("frmAbout"))
                form = ui::Show(new AboutDialog);
            else if (name == QLatin1String("frmBackup"))
                form = ui::Show(new BackupDialog(false));
            break;
        case Before::NewVehicle: {
            auto wizard = std::make_shared<setup::Wizard>();
            wizard->NewVehicleSetup = true;
            EXPECT_TRUE(store::readDefaultCatalogue(wizard->vehicle->Schedule));
            wizard->vehicle->CurrentVehicle.Mileage = 30000;
            wizard->vehicle->CurrentVehicle.Year = 1999;
            const QStringList screens{QStringLiteral("frmRoutMaint1"), QStringLiteral("frmRoutMaint2"),
                                      QStringLiteral("frmOtherMaint"), QStringLiteral("frmFluidCheck"),
                                      QStringLiteral("frmNonRoutMaint")};
            if (name == QLatin1String("frmGetInfo"))
                form = ui::Show(new NewVehicleDialog(wizard));
            else if (screens.contains(name))
                form = ui::Show(new SetupScreen(setup::SetupPhase(screens.indexOf(name)), wizard));
            break;
        }
        case Before::ServiceUpdate:
            if (VehicleWindow *main = openMainScreen()) {
                main->openMileageRow(0);
                form = ui::FindAs<ServiceDialog>();
            }
            break;
        case Before::MainScreen: {
            VehicleWindow *main = openMainScreen();
            if (!main || name == QLatin1String("frmMainScreen")) {
                form = main;
                break;
            }
            // The button of the main screen that opens it.
            const QMap<QString, const char *> buttons = {
                {QStringLiteral("frmmiupdate"), "Command1"}, {QStringLiteral("frmfuelupdate"), "Command10"},
                {QStringLiteral("frmmaintadd"), "Command2"}, {QStringLiteral("frmviewmaint"), "Command3"},
                {QStringLiteral("frmviewgas"), "Command8"},   {QStringLiteral("frmCosts"), "Command11"},
            };
            if (auto *button = main->findChild<QPushButton *>(QString::fromLatin1(buttons.value(name, ""))))
                button->click();
            form = ui::Find(name);
            break;
        }
        }
        EXPECT_NE(form, nullptr) << c.form;
        return form;
    }

    // Opens every form that is shown as a window of its own (the splash
    // makes way at once), checks it, and ends the program again.
    template <class Check> void eachShownForm(Check check)
    {
        for (const FormCase &c : kForms) {
            if (QLatin1String(c.form) == QLatin1String("frmTorvaneSplash"))
                continue;
            ui::Form *form = open(c);
            EXPECT_NE(form, nullptr) << c.form;
            if (form)
                check(c, form);
            ui::End();
            processEvents();
            ui::resetProgramEnded();
        }
    }
};

} // namespace everyform
