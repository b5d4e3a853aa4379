// Walks through the screens as an owner takes them, each way back included:
// from Modify Setup, from the log viewers and from the selection screen.
// Every screen that closes must leave the others whole; the suite's
// sanitizer run catches a screen used after it was unloaded or deleted twice.
#include "everyform.h"
#include "gui/app/startup.h"
#include "gui/app/selectionwindow.h"
#include "gui/backup/backupdialog.h"
#include "core/fuel/fuellogfile.h"
#include "gui/setup/setupscreen.h"
#include "gui/status/vehiclewindow.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

using testsupport::MsgBoxScript;

const QString kCar = QStringLiteral("Bob's Bomber LX");
const QString kStem = QStringLiteral("Bob'r LX");

class WalkTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(everyform::copyProgramFiles());
        ASSERT_TRUE(store::WriteRegistry({{QStringLiteral("1999"), kCar, QStringLiteral("30000"),
                                           QStringLiteral("YES"), QStringLiteral("YES"), kStem,
                                           QDate(2026, 11, 2)}}));
        // The catalogue, last done in 2020: every setup screen passes as it is.
        store::Schedule schedule;
        ASSERT_TRUE(store::readDefaultCatalogue(schedule));
        for (int n = 1; n <= store::kCatalogueItems; ++n)
            schedule[n].LastDate = QDate(2020, 1, 1);
        ASSERT_TRUE(store::writeScheduleFile(kStem, schedule));
        QList<fuel::FuelRecord> log;
        for (int i = 0; i < 12; ++i)
            log.append({QDate(2026, 1, 1).addDays(7 * i), 26700 + 300 * i, i == 0 ? 0.0f : 10.0f,
                        i == 0 ? 0.0f : 30.0f});
        ASSERT_TRUE(fuel::rewriteFuelLog(kStem, log));
        writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2026-01-01#,\"Maintenance log started\",26700\r\n");
        // No reminder at exit.
        writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), "\"/media/usb/B\",\"/x/TVNDATA\",#2026-12-01#,\"0\"\r\n");
        m_boxes = std::make_unique<MsgBoxScript>();
        m_boxes->waitLikeAModalBox = true;
    }
    void TearDown() override
    {
        m_boxes.reset();
        WorkDirTest::TearDown();
    }

    // The program as main() starts it: the splash, then the selection screen.
    void start()
    {
        StartProgram();
        processEvents();
        ASSERT_TRUE(selection());
    }

    static SelectionWindow *selection() { return ui::FindAs<SelectionWindow>(); }
    static VehicleWindow *mainScreen() { return ui::FindAs<VehicleWindow>(); }
    static QListWidget *vehicleList() { return selection()->findChild<QListWidget *>(QStringLiteral("lstCarlist")); }
    // The loaded forms, in the order they were loaded.
    static QStringList screens()
    {
        QStringList out;
        for (int i = 0; i < ui::FormsCount(); ++i)
            out << ui::FormAt(i)->name();
        return out;
    }
    static void click(const char *form, const char *button)
    {
        ui::Form *f = ui::Find(QString::fromLatin1(form));
        ASSERT_NE(f, nullptr) << form;
        auto *b = f->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << form << " " << button;
        b->click();
        processEvents();
    }

    void openTheVehicle()
    {
        vehicleList()->setCurrentRow(0);
        click("frmSelectCar", "Command1");
        ASSERT_NE(mainScreen(), nullptr) << m_boxes->texts().join(u'|').toStdString();
    }

    // Modify Setup, and Continue on every setup screen up to Finish.
    void modifySetupToTheEnd()
    {
        click("frmMainScreen", "Command4");
        for (const char *form : {"frmRoutMaint1", "frmRoutMaint2", "frmOtherMaint", "frmFluidCheck", "frmNonRoutMaint"})
            click(form, "Command1");
        ASSERT_NE(mainScreen(), nullptr) << m_boxes->texts().join(u'|').toStdString();
    }

    // Every box of the walk is answered with its first button.
    std::unique_ptr<MsgBoxScript> m_boxes;
};

// The walk that ended the program with "double free or corruption": Modify
// Setup through to Finish (the selection screen stays visible), Select
// Vehicle with nothing picked, the fuel log viewer and back, and Return to
// Main Menu.
TEST_F(WalkTest, modifySetupThenTheSelectionScreenThenTheFuelViewerThenBackToTheMenu)
{
    start();
    openTheVehicle();
    modifySetupToTheEnd();
    EXPECT_EQ(screens(), (QStringList{"frmSelectCar", "frmMainScreen"}));

    vehicleList()->setCurrentRow(-1);
    click("frmSelectCar", "Command1");
    EXPECT_EQ(m_boxes->texts().last(), QStringLiteral("Error: No item selected"));
    EXPECT_EQ(screens(), (QStringList{"frmSelectCar", "frmMainScreen"}));

    click("frmMainScreen", "Command8");
    click("frmviewgas", "Command2");
    EXPECT_EQ(screens(), (QStringList{"frmSelectCar", "frmMainScreen"}));
    click("frmMainScreen", "Command7");
    EXPECT_EQ(screens(), QStringList{"frmSelectCar"});
    EXPECT_FALSE(m_ended);

    // The program goes on: the vehicle opens again, and Exit ends it.
    openTheVehicle();
    click("frmMainScreen", "Command7");
    click("frmSelectCar", "Command5");
    EXPECT_TRUE(m_ended);
    EXPECT_EQ(ui::FormsCount(), 0);
}

// Every way out of Modify Setup: Finish, the window closed on a screen, or
// the vehicle picked on the selection screen meanwhile.
TEST_F(WalkTest, everyWayBackFromModifySetup)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        start();
        openTheVehicle();
        click("frmMainScreen", "Command4");
        click("frmRoutMaint1", "Command1");
        ASSERT_NE(ui::FindAs<SetupScreen>(), nullptr);
        switch (way) {
        case 0:
            for (const char *form : {"frmRoutMaint2", "frmOtherMaint", "frmFluidCheck", "frmNonRoutMaint"})
                click(form, "Command1");
            EXPECT_EQ(screens(), (QStringList{"frmSelectCar", "frmMainScreen"}));
            break;
        case 1:
            // Asked first; Yes drops the changes and the main screen reads
            // the schedule as it was.
            m_boxes->expect(QStringLiteral("Leave Modify Setup? The changes made on these screens are dropped."),
                            ui::Yes);
            ui::FindAs<SetupScreen>()->close();
            processEvents();
            EXPECT_EQ(screens(), (QStringList{"frmSelectCar", "frmMainScreen"}));
            break;
        case 2:
            // Opening the vehicle from the selection screen leaves the setup.
            openTheVehicle();
            EXPECT_EQ(screens(), QStringList{"frmMainScreen"});
            break;
        }
        // And on: the main screen closes back to the selection screen.
        if (!mainScreen())
            openTheVehicle();
        click("frmMainScreen", "Command7");
        EXPECT_EQ(screens(), QStringList{"frmSelectCar"});
        EXPECT_FALSE(m_ended);
        ui::End();
        processEvents();
        ui::resetProgramEnded();
        m_ended = false;
    }
}

// Every way back from the two log viewers: their Return button, Escape's
// press of it, and the window's close box; then the main screen's own.
TEST_F(WalkTest, everyWayBackFromTheViewers)
{
    start();
    openTheVehicle();
    for (const char *viewer : {"frmviewgas", "frmviewmaint"}) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(viewer) + " " + std::to_string(way));
            click("frmMainScreen", QLatin1String(viewer) == QLatin1String("frmviewgas") ? "Command8" : "Command3");
            ui::Form *f = ui::Find(QString::fromLatin1(viewer));
            ASSERT_NE(f, nullptr);
            if (way == 0)
                click(viewer, "Command2");
            else if (way == 1) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(f, &escape);
            } else {
                f->close();
            }
            processEvents();
            EXPECT_EQ(screens(), QStringList{"frmMainScreen"});
        }
    }
    // A viewer left open goes with its main screen.
    click("frmMainScreen", "Command8");
    click("frmMainScreen", "Command3");
    click("frmMainScreen", "Command7");
    EXPECT_EQ(screens(), QStringList{"frmSelectCar"});
    EXPECT_FALSE(m_ended);
}

// Every way back to or out of the selection screen: a vehicle opened by
// double-click and left by the close box, the backup screen's Save Settings
// and Exit Backup, Exit Program, and the close box.
TEST_F(WalkTest, everyWayBackFromTheSelectionScreen)
{
    start();
    vehicleList()->setCurrentRow(0);
    emit vehicleList()->itemDoubleClicked(vehicleList()->item(0));
    processEvents();
    ASSERT_NE(mainScreen(), nullptr);
    mainScreen()->close();
    processEvents();
    EXPECT_EQ(screens(), QStringList{"frmSelectCar"});

    click("frmSelectCar", "Command3"); // Backup...
    click("frmBackup", "Command4");    // Exit Backup: no reminder was due
    EXPECT_EQ(screens(), QStringList{"frmSelectCar"});
    click("frmSelectCar", "Command3");
    m_boxes->expect(QStringLiteral("Backup Settings Saved. Would you like to backup now?"), ui::No);
    click("frmBackup", "Command3"); // Save Settings
    EXPECT_EQ(screens(), QStringList{"frmSelectCar"});
    EXPECT_FALSE(m_ended);

    // Exit with a reminder due: the backup screen, whose exit ends the program.
    QFile::remove(QStringLiteral("TVNDATA/bkinfo.dat"));
    click("frmSelectCar", "Command5");
    EXPECT_EQ(screens(), (QStringList{"frmSelectCar", "frmBackup"}));
    EXPECT_FALSE(m_ended);
    click("frmBackup", "Command4");
    EXPECT_TRUE(m_ended);
    EXPECT_EQ(ui::FormsCount(), 0);
    ui::resetProgramEnded();
    m_ended = false;

    // The close box: the window settings, and the end.
    start();
    openTheVehicle();
    click("frmMainScreen", "Command7");
    selection()->close();
    processEvents();
    EXPECT_TRUE(m_ended);
    EXPECT_EQ(ui::FormsCount(), 0);
}

} // namespace
