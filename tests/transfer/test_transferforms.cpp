/*
 * GUI tests that drive the fuel log viewer, the maintenance log viewer and the main vehicle window
 * through their export, import and take-back buttons. FileDialogScript and MsgBoxScript stand in
 * for the owner: an answer or expected message is queued before the click that uses it, and a file
 * dialog with no answer queued is treated as cancelled. An import opens a preview window, found by
 * its object name among the top-level widgets. The tests work its grids, drop-downs and check
 * list, then compare the files in TVNDATA byte for byte.
 */
#include "transfertest.h"

#include "core/fuel/fillfacts.h"
#include "core/store/money.h"
#include "gui/fuel/fuellogview.h"
#include "gui/maintlog/maintenancelogview.h"
#include "gui/status/vehiclewindow.h"
#include "testsupport.h"
#include "core/transfer/importing.h"
#include "core/transfer/tables.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>

using namespace transfertest;
using testsupport::FileDialogScript;
using testsupport::MsgBoxScript;

namespace {

// Fixture for every test here. Set-up picks the car, so a test that wants the truck calls
// chooseVehicle again before opening a viewer, because a viewer is built from whatever m_vehicle
// holds at that moment.
class TransferFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first; the vehicles are written after it, and the car becomes the
        // default vehicle.
        WorkDirTest::SetUp();
        writeVehicles();
        chooseVehicle(kCar);
    }

    // The vehicle as the main screen opens it for its viewers.
    void chooseVehicle(const QString &description)
    {
        // Registry and units are both read before the Vehicle is built. ASSERT inside a void
        // helper returns only from the helper, so on failure the test is marked failed but
        // m_vehicle keeps its old value.
        status::VehicleSession state(0, description);
        ASSERT_TRUE(state.readRegistry());
        ASSERT_TRUE(state.readUnits());
        // Replaces the shared vehicle; only viewers opened after this call are built from the new
        // one.
        m_vehicle = std::make_shared<status::Vehicle>(state);
    }
    ui::Form *openFuelViewer() { return ui::Show(new FuelLogView(m_vehicle)); }
    ui::Form *openMaintenanceViewer() { return ui::Show(new MaintenanceLogView(m_vehicle)); }

    std::shared_ptr<status::Vehicle> m_vehicle;

    // Finds the button by object name. The ASSERT here ends only this helper, and its message
    // names the missing button.
    static void click(ui::Form *form, const char *button)
    {
        auto *b = form->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    // Returns the preview only while it is visible, so a cancelled or closed preview gives
    // nullptr.
    static QWidget *preview()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmimport") && w->isVisible())
                return w;
        }
        return nullptr;
    }

    // Counts rows from the top until the first one whose first cell is empty, so blank rows after
    // the data are not counted. For example, six records followed by blank rows gives 6.
    static int filledRows(QTableView *grid)
    {
        int n = 0;
        while (n < grid->model()->rowCount() && !grid->model()->index(n, 0).data().toString().isEmpty())
            ++n;
        return n;
    }

    // Each call overwrites import.csv and returns its full path, ready to be queued as a file
    // dialog answer.
    QString csvIn(const QByteArray &content)
    {
        writeFile(QStringLiteral("import.csv"), content);
        return m_dir.filePath(QStringLiteral("import.csv"));
    }
};

} // namespace

TEST_F(TransferFormTest, fuelViewerExportsToTheChosenFileStartingInTheDocumentsFolder)
{
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    // Both scripts are set up before the click, since the export asks for the file and then
    // reports the result while the click is handled.
    FileDialogScript files;
    files.answer(m_dir.filePath(QStringLiteral("out.csv")));
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("The fuel log was exported to ") + m_dir.filePath(QStringLiteral("out.csv")));
    click(viewer, "cmdExport");
    ASSERT_EQ(files.calls.size(), 1);
    EXPECT_EQ(files.calls[0].mode, ui::FileDialogMode::Save);
    // The suggested save name is the vehicle description plus " fuel log.csv", placed in the
    // documents folder.
    EXPECT_EQ(files.calls[0].start,
              QDir(ui::documentsFolder()).filePath(QStringLiteral("Zoë's Citroën, 2CV fuel log.csv")));
    EXPECT_EQ(readFile(QStringLiteral("out.csv")), kFuelCsv);
    EXPECT_TRUE(boxes.allConsumed());
}

TEST_F(TransferFormTest, aCancelledExportWritesNothingAndAFailedOneSaysSo)
{
    ui::Form *viewer = openMaintenanceViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    MsgBoxScript boxes;
    // With no answer queued, the file dialog returns as cancelled; nothing is reported.
    click(viewer, "cmdExport"); // cancelled: no answer scripted
    EXPECT_TRUE(boxes.calls.isEmpty());

    // The folder "no folder" does not exist in the work folder, so writing to it fails.
    const QString path = m_dir.filePath(QStringLiteral("no folder/out.csv"));
    files.answer(path);
    click(viewer, "cmdExport");
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(
        QStringLiteral("Error: The maintenance log could not be exported. Nothing was written.")))
        << boxes.calls[0].text.toStdString();
    EXPECT_EQ(boxes.calls[0].style, ui::Critical);
    // The failed export must leave no partial file behind.
    EXPECT_FALSE(QFile::exists(path));
}

// The file dialog has asked "replace?" already; the program's own files are
// refused all the same, with the reason.
TEST_F(TransferFormTest, anExportIntoTheDataFolderIsRefused)
{
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    // The registry is kept before the click so the refused export can be shown to leave it byte
    // for byte unchanged.
    const QByteArray registry = readFile(QStringLiteral("TVNDATA/carinfo.dat"));
    FileDialogScript files;
    files.answer(m_dir.filePath(QStringLiteral("TVNDATA/carinfo.dat")));
    MsgBoxScript boxes;
    click(viewer, "cmdExport");
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].text,
              QStringLiteral("Error: The fuel log could not be exported. Nothing was written.\n%1 is in Torvane's "
                             "data folder %2, where it would replace the program's own files. Choose a file "
                             "outside that folder.")
                  .arg(m_dir.filePath(QStringLiteral("TVNDATA/carinfo.dat")), m_dir.filePath(QStringLiteral("TVNDATA"))));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), registry);
}

TEST_F(TransferFormTest, mainScreenExportsTheScheduleWithItsDueClasses)
{
    // The four pictures are copied into the working folder before the main window opens.
    // QFile::copy does not overwrite, so a copy already left there also fails the assert.
    for (const char *picture : {"go!.bmp", "slow.bmp", "stop.bmp", "mybomb.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/") + QString::fromLatin1(picture),
                                QString::fromLatin1(picture)));
    ui::Form *main = VehicleWindow::open(0, kCar, {});
    ASSERT_NE(main, nullptr);
    FileDialogScript files;
    files.answer(m_dir.filePath(QStringLiteral("schedule.csv")));
    MsgBoxScript boxes;
    click(main, "cmdExport");
    ASSERT_EQ(files.calls.size(), 1);
    EXPECT_TRUE(files.calls[0].start.endsWith(QStringLiteral("/Zoë's Citroën, 2CV schedule.csv")));
    const QByteArray csv = readFile(QStringLiteral("schedule.csv"));
    // CRLF on both sides makes each check match a whole row, not just a prefix of a longer one.
    EXPECT_TRUE(csv.contains("\r\n1,Service item 1,yes,3000,6,43000,2026-06-13,46000,2026-12-13,due,due\r\n"))
        << csv.constData();
    EXPECT_TRUE(csv.contains("\r\n2,Service item 2,yes,5000,24,40000,2026-09-01,45000,2028-09-01,overdue,not due\r\n"));
}

// Import into the second vehicle: nothing is written until the owner
// confirms in the preview; then the viewer shows the merged log.
TEST_F(TransferFormTest, fuelImportIsWrittenOnlyAfterTheOwnerConfirms)
{
    chooseVehicle(kTruck);
    // One record with zero gallons stands for the log's start at 44000.
    writeFile(QStringLiteral("TVNDATA/My Truck.gas"), "#2026-01-05#,44000,0,0\r\n");
    const QByteArray before = readFile(QStringLiteral("TVNDATA/My Truck.gas"));
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    const QString path = csvIn(QByteArray(kFuelCsv) + "2026-02-25,46100,10,\r\n2027-01-01,46400,10,\r\n");

    FileDialogScript files;
    MsgBoxScript boxes;
    click(viewer, "cmdImport"); // the file dialog cancelled
    EXPECT_EQ(preview(), nullptr);
    ASSERT_EQ(files.calls.size(), 1);
    EXPECT_EQ(files.calls[0].mode, ui::FileDialogMode::Open);
    // An import opens the file dialog in Open mode, starting in the documents folder itself, with
    // no file name suggested.
    EXPECT_EQ(files.calls[0].start, ui::documentsFolder());

    files.answer(path);
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    // Titled by its task and vehicle, as the viewer under it.
    EXPECT_EQ(dialog->windowTitle(), "Import into the fuel log — " + m_vehicle->current().Description + " — Torvane");
    auto *accepted = dialog->findChild<QTableWidget *>(QStringLiteral("grdaccepted"));
    auto *refused = dialog->findChild<QTableWidget *>(QStringLiteral("grdrefused"));
    ASSERT_TRUE(accepted && refused);
    EXPECT_EQ(accepted->rowCount(), 5);
    ASSERT_EQ(refused->rowCount(), 1);
    EXPECT_EQ(refused->item(0, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(refused->item(0, 1)->text(), QStringLiteral("dated 1/1/2027, after today"));
    dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    // Events are processed so the cancelled preview is really closed before it and the file are
    // checked.
    processEvents();
    EXPECT_EQ(preview(), nullptr);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/My Truck.gas")), before);

    files.answer(path);
    click(viewer, "cmdImport");
    dialog = preview();
    ASSERT_NE(dialog, nullptr);
    boxes.expect(QStringLiteral("5 fuel-ups added to the fuel log."));
    dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
    processEvents();
    EXPECT_TRUE(boxes.allConsumed());
    // The last field is miles since the previous record divided by gallons. In the next test, for
    // example, 45300 after 45000 with 10 gallons gives 30.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/My Truck.gas")),
              "#2026-01-05#,44000,0,0\r\n" + kGasFileSorted + "#2026-02-25#,46100,10,30\r\n");
    // The viewer is looked up again by name because the merged log is shown by a reloaded viewer.
    auto *reloaded = ui::Find(QStringLiteral("frmviewgas"));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(filledRows(reloaded->findChild<QTableView *>(QStringLiteral("grdfuel"))), 6);
}

// The rows the fuel-up dialog would ask about are ticked, and the keyboard
// alone leaves one out or takes it back; the row after one left out is
// named in turn.
// A top-up and a priced full tank as another tracker names them: the
// preview shows each row's tank and money as the owner reads money, and the
// import keeps them beside the log.
TEST_F(TransferFormTest, fuelImportShowsAndKeepsPartialFillUpsAndPrices)
{
    // Restores the default locale when the test ends, even after an ASSERT returns early, so the
    // en_US money format set below does not leak into other tests.
    struct LocaleKept {
        QLocale saved;
        ~LocaleKept() { QLocale::setDefault(saved); }
    } kept{QLocale()};
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    chooseVehicle(kTruck);
    writeFile(QStringLiteral("TVNDATA/My Truck.gas"), "#2026-01-05#,44000,0,0\r\n");
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    MsgBoxScript boxes;
    // The top-up gives a price but no total, and the full tank a total but no price. The preview
    // fills in the missing one: 4 × 3.25 = 13.00 and 19.80 / 6 = 3.30.
    files.answer(csvIn("Date,Odometer,Gallons,Partial Fill,Price per gallon,Total cost\r\n"
                       "2026-01-20,44300,4,yes,3.25,\r\n2026-02-01,44600,6,no,,19.80\r\n"));
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    auto *accepted = dialog->findChild<QTableWidget *>(QStringLiteral("grdaccepted"));
    ASSERT_EQ(accepted->rowCount(), 2);
    // Reads columns 4 to the end: economy, tank, price per gallon and total.
    const auto row = [accepted](int r) {
        QStringList cells;
        for (int c = 4; c < accepted->columnCount(); ++c)
            cells << accepted->item(r, c)->text();
        return cells;
    };
    // The top-up has no economy; nor has the full tank while the tank at
    // the log's start is unknown. Once the owner says it was full, the full
    // tank counts both: 600 / 10.
    EXPECT_EQ(row(0), (QStringList{"", "partial", "$3.250", "$13.00"}));
    EXPECT_EQ(row(1), (QStringList{"", "full", "$3.300", "$19.80"}));
    auto *fullAtStart = dialog->findChild<QCheckBox *>(QStringLiteral("chkfullatstart"));
    ASSERT_NE(fullAtStart, nullptr);
    EXPECT_TRUE(fullAtStart->isVisibleTo(dialog));
    EXPECT_FALSE(fullAtStart->isChecked());
    EXPECT_EQ(ui::withoutMnemonic(fullAtStart->text()), "The tank was full at the log's start, 44000 on 1/5/2026");
    fullAtStart->click();
    EXPECT_EQ(row(1), (QStringList{"60.00", "full", "$3.300", "$19.80"}));
    // Its buttons stay on the screen, the rest scrolls.
    const QRect room = dialog->screen()->availableGeometry();
    EXPECT_LE(dialog->minimumSizeHint().height(), room.height());
    EXPECT_LE(dialog->height(), room.height());
    auto *importButton = dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    EXPECT_TRUE(dialog->rect().contains(importButton->geometry()));
    dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
    processEvents();
    // Read back from disk: the start record plus the two imported rows make 3, and fact 1 is the
    // top-up.
    const fuel::FuelLogRead log = fuel::readFuelLog(kTruck);
    ASSERT_EQ(log.records.size(), 3);
    const fuel::LogFacts facts = fuel::fillFactsOf(kTruck, log.records);
    ASSERT_EQ(facts.facts.size(), 3);
    EXPECT_FALSE(facts.facts.at(1).full);
    EXPECT_EQ(facts.facts.at(1).total, 13.0);
    EXPECT_TRUE(facts.facts.at(2).full);
    EXPECT_EQ(facts.facts.at(2).total, 19.8);
}

TEST_F(TransferFormTest, rowsToCheckAreTickedAndUntickedByKeyboard)
{
    chooseVehicle(kTruck);
    // The existing log runs 45000, 45300 and 45600, at 30 MPG for each step of 300 miles on 10
    // gallons.
    writeFile(QStringLiteral("TVNDATA/My Truck.gas"), "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n"
                                                      "#2026-02-02#,45600,10,30\r\n");
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    files.answer(csvIn("date,odometer,gallons\r\n2026-03-01,45900,10\r\n2026-03-15,46200,3\r\n"
                       "2026-04-01,46500,10\r\n"));
    MsgBoxScript boxes;
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    auto *checks = dialog->findChild<QListWidget *>(QStringLiteral("lstcheck"));
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(checks->count(), 1);
    EXPECT_EQ(checks->item(0)->text(), QStringLiteral("line 3: economy 100.00 MPG: more than 80.00 MPG"));
    EXPECT_EQ(checks->item(0)->checkState(), Qt::Checked);
    auto *summary = dialog->findChild<QLabel *>(QStringLiteral("lblsummary"));
    EXPECT_EQ(summary->text(), QStringLiteral("3 fuel-ups to add, 0 rows refused. 1 row to check."));

    // The window is activated and the list focused so the key presses reach the list as they would
    // from the owner's keyboard.
    dialog->activateWindow();
    checks->setFocus();
    checks->setCurrentRow(0);
    QTest::keyClick(checks, Qt::Key_Space);
    ASSERT_EQ(checks->count(), 2);
    EXPECT_EQ(checks->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(checks->currentRow(), 0);
    EXPECT_EQ(checks->item(1)->text(), QStringLiteral("line 4: economy 60.00 MPG: 100% above the average 30.00 MPG; "
                                                      "its economy runs across line 3, which is not imported"));
    EXPECT_EQ(summary->text(), QStringLiteral("2 fuel-ups to add, 0 rows refused. 2 rows to check."));
    QTest::keyClick(checks, Qt::Key_Space);
    EXPECT_EQ(checks->count(), 1);
    EXPECT_EQ(checks->item(0)->checkState(), Qt::Checked);
    QTest::keyClick(checks, Qt::Key_Space);

    boxes.expect(QStringLiteral("2 fuel-ups added to the fuel log."));
    auto *import = dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    import->setFocus();
    // The import is started with Return on the focused button, keyboard only.
    QTest::keyClick(import, Qt::Key_Return);
    processEvents();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/My Truck.gas")),
              "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,10,30\r\n"
              "#2026-03-01#,45900,10,30\r\n#2026-04-01#,46500,10,60\r\n");
}

// A file that cannot tell its order of day and month, or whose rows belong
// to several vehicles, is imported once the owner has picked.
TEST_F(TransferFormTest, theOrderOfDatesAndTheVehicleArePickedWhereTheFileLeavesThemOpen)
{
    chooseVehicle(kTruck);
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    // 2/3 and 4/5 could be read either way round because both numbers are 12 or less. The Bus row
    // belongs to another vehicle.
    files.answer(csvIn("date,odometer,gallons,vehicle\r\n2/3/2026,45300,10,Van\r\n4/5/2026,45600,10,Van\r\n"
                       "4/6/2026,90000,10,Bus\r\n"));
    MsgBoxScript boxes;
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    auto *import = dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    auto *vehicle = dialog->findChild<QComboBox *>(QStringLiteral("cbovehicle"));
    auto *order = dialog->findChild<QComboBox *>(QStringLiteral("cbodateorder"));
    ASSERT_TRUE(vehicle && order);
    EXPECT_FALSE(import->isEnabled());
    EXPECT_TRUE(vehicle->isVisibleTo(dialog));
    EXPECT_EQ(vehicle->count(), 3); // (choose), Van, Bus
    vehicle->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal a user's choice would send is emitted
    // by hand.
    emit vehicle->activated(1);
    EXPECT_FALSE(import->isEnabled());
    EXPECT_TRUE(order->isEnabled());
    order->setCurrentIndex(order->findData(int(transfer::DateOrder::DayFirst)));
    emit order->activated(order->currentIndex());
    // Import is enabled only once both the vehicle and the date order are picked.
    EXPECT_TRUE(import->isEnabled());
    auto *accepted = dialog->findChild<QTableWidget *>(QStringLiteral("grdaccepted"));
    ASSERT_EQ(accepted->rowCount(), 2);
    // Read day first, 2/3/2026 is 2 March, shown month first as 3/2/2026. Only the two Van rows
    // remain.
    EXPECT_EQ(accepted->item(0, 1)->text(), QStringLiteral("3/2/2026"));
    EXPECT_EQ(vehicle->currentText(), QStringLiteral("Van"));
}

TEST_F(TransferFormTest, maintenanceImportPicksAColumnAndRefusesAFailedWrite)
{
    chooseVehicle(kTruck);
    ui::Form *viewer = openMaintenanceViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    files.answer(csvIn("When,Mileage,Notes\r\n2026-03-01,45100,Wipers\r\n"));
    MsgBoxScript boxes;
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    auto *import = dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"));
    // None of the headers When, Mileage or Notes is taken as the date, so Import stays disabled
    // until a column is picked.
    EXPECT_FALSE(import->isEnabled());
    auto *date = dialog->findChild<QComboBox *>(QStringLiteral("cbodate"));
    ASSERT_NE(date, nullptr);
    date->setCurrentIndex(1); // "1: When"
    emit date->activated(1);
    EXPECT_TRUE(import->isEnabled());
    auto *accepted = dialog->findChild<QTableWidget *>(QStringLiteral("grdaccepted"));
    EXPECT_EQ(accepted->item(0, 3)->text(), QStringLiteral("Wipers"));

    {
        // The click inside this WriteLimit scope is the one expected to fail. The scope ends
        // before the second try.
        testsupport::WriteLimit limit(8);
        ASSERT_TRUE(limit.ok());
        import->click();
    }
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("Error: Nothing was imported."))) << boxes.calls[0].text.toStdString();
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/My Truck.log")).isEmpty());
    // After the failed write the preview stays open with its choices, so the same button can be
    // clicked again.
    ASSERT_NE(preview(), nullptr); // the owner may try again or cancel
    import->click();
    processEvents();
    // A maintenance record is stored as #date#, then the quoted notes, then the mileage.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/My Truck.log")), QByteArray("#2026-03-01#,\"Wipers\",45100\r\n"));
}

// A plain "Price" column the figures cannot tell is the owner's to name;
// the import is then taken back from the viewer, once, after a Yes.
TEST_F(TransferFormTest, aPlainPriceIsChosenAndTheImportTakenBackFromTheViewer)
{
    chooseVehicle(kTruck);
    const QByteArray before = "#2026-01-05#,44000,0,0\r\n";
    writeFile(QStringLiteral("TVNDATA/My Truck.gas"), before);
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    MsgBoxScript boxes;
    // A plain "Price" of 35 could be either a price per gallon or a total, so the preview asks,
    // and starts from per gallon.
    files.answer(csvIn("Date,Odometer,Gallons,Price\r\n2026-01-20,44300,10,35\r\n2026-02-01,44600,10,35\r\n"));
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    auto *price = dialog->findChild<QComboBox *>(QStringLiteral("cboprice"));
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->isVisibleTo(dialog));
    EXPECT_EQ(price->currentText(), QStringLiteral("the price per US gallon"));
    price->setCurrentIndex(1);
    emit price->activated(1);
    auto *accepted = dialog->findChild<QTableWidget *>(QStringLiteral("grdaccepted"));
    // After the second choice, column 7 (the total) shows 35 itself rather than 35 × 10.
    EXPECT_EQ(accepted->item(0, 7)->text(), store::formatMoney(35.0));
    boxes.expect(QStringLiteral("2 fuel-ups added to the fuel log."));
    dialog->findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
    processEvents();
    ASSERT_NE(readFile(QStringLiteral("TVNDATA/My Truck.gas")), before);

    // The viewer is looked up again after the import instead of reusing the earlier pointer.
    viewer = ui::FindAs<FuelLogView>();
    ASSERT_NE(viewer, nullptr);
    // The take-back is confirmed with Yes; then it must report that the log is restored.
    boxes.expect(QStringLiteral("Take back the last import: remove the 2 fuel-ups it added to the fuel log?"), ui::Yes);
    boxes.expect(QStringLiteral("The last import was taken back: the fuel log is as it was before it."));
    click(viewer, "cmdUndoImport");
    processEvents();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/My Truck.gas")), before);
    viewer = ui::FindAs<FuelLogView>();
    ASSERT_NE(viewer, nullptr);
    // A second take-back has nothing left to undo and only says so.
    boxes.expect(QStringLiteral("There is no import into the fuel log to take back."));
    click(viewer, "cmdUndoImport");
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/My Truck.gas")), before);
}

// The preview's drop-downs, as a screen reader meets them: each named by the
// caption that asks for it, with the current choice as its value, and each
// caption with a letter of its own, also when a screen reader asked after
// the drop-downs while the window was being filled.
TEST_F(TransferFormTest, thePreviewsDropDownsAreNamedByTheirCaptionsAndHaveLettersOfTheirOwn)
{
    chooseVehicle(kTruck);
    writeFile(QStringLiteral("TVNDATA/My Truck.gas"), "#2026-01-05#,44000,0,0\r\n");
    ui::Form *viewer = openFuelViewer();
    ASSERT_NE(viewer, nullptr);
    FileDialogScript files;
    MsgBoxScript boxes;
    files.answer(csvIn("Date,Odometer,Gallons,Price\r\n2026-01-20,44300,10,35\r\n2026-02-01,44600,10,35\r\n"));
    // Accessibility is switched on before the preview is built, so the drop-downs are asked about
    // while the window is still being filled.
    QAccessible::setActive(true);
    click(viewer, "cmdImport");
    QWidget *dialog = preview();
    ASSERT_NE(dialog, nullptr);
    int shown = 0;
    for (auto *box : dialog->findChildren<QComboBox *>()) {
        if (!box->isVisibleTo(dialog))
            continue;
        ++shown;
        QLabel *caption = nullptr;
        // A drop-down's caption is the label whose buddy it is; if several match, the last one
        // found is kept.
        for (auto *label : dialog->findChildren<QLabel *>())
            if (label->buddy() == box)
                caption = label;
        ASSERT_NE(caption, nullptr) << box->objectName().toStdString();
        EXPECT_TRUE(caption->text().contains(u'&')) << caption->text().toStdString();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(iface, nullptr);
        // The accessible name is the caption without its mnemonic marker and with its whitespace
        // simplified.
        EXPECT_EQ(iface->text(QAccessible::Name), ui::withoutMnemonic(caption->text()).simplified());
        EXPECT_EQ(iface->text(QAccessible::Value), box->currentText());
    }
    EXPECT_EQ(shown, 4) << "date, odometer, gallons and the price";
    EXPECT_TRUE(dialog->findChild<QComboBox *>(QStringLiteral("cboprice"))->isVisibleTo(dialog));
    const QString letters = ui::mnemonicLetters(dialog);
    // The mnemonic letters are unique exactly when the set of letters is as large as the string of
    // letters.
    EXPECT_EQ(QSet<QChar>(letters.begin(), letters.end()).size(), letters.size()) << letters.toStdString();
    // Accessibility is switched off and the preview closed so later tests do not inherit either.
    QAccessible::setActive(false);
    dialog->close();
}
