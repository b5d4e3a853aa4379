#include "gui/app/startup.h"
#include "gui/app/selectionwindow.h"
#include "gui/backup/backupdialog.h"
#include "gui/setup/newvehicledialog.h"
#include "gui/status/vehiclewindow.h"
#include "core/store/schedule.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/procedures.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

using testsupport::MsgBoxScript;

namespace {

const QByteArray kThreeVehicles =
    "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n"
    "\"2004\",\"My Truck\",\"45000\",\"YES\",\"NO\",\"My Truck\",#2003-10-05#\r\n"
    "\"2010\",\"Golf GT\",\"1000\",\"NO\",\"NO\",\"Golff GT\",#2010-05-01#\r\n";

class SelectCarTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        writeFile(QStringLiteral("TVNDATA/srcfile.txt"), catalogue());
    }

    static QByteArray catalogue()
    {
        QByteArray out;
        for (int n = 1; n <= 35; ++n)
            out += QByteArray::number(n) + ",1,\"Item " + QByteArray::number(n) + "\",3000,6,0,#1899-12-30#\r\n";
        return out;
    }

    SelectionWindow *open() { return qobject_cast<SelectionWindow *>(ui::Show(new SelectionWindow)); }
    QListWidget *list(SelectionWindow *f) { return f->findChild<QListWidget *>(QStringLiteral("lstCarlist")); }
    QStringList rows(SelectionWindow *f)
    {
        QStringList out;
        for (int i = 0; i < list(f)->count(); ++i)
            out << list(f)->item(i)->text();
        return out;
    }
    static void answerYesToBoth(MsgBoxScript &boxes)
    {
        boxes.expectWithReason(QStringLiteral("Are you SURE you want to delete the selected vehicle?"), ui::Yes)
            .expectWithReason(QStringLiteral(
                        "Are you REALLY SURE you want to delete the selected vehicle in the 'Select Vehicle' section?"),
                    ui::Yes);
    }
    void select(SelectionWindow *f, int row)
    {
        list(f)->setCurrentRow(row);
    }
    void threeVehiclesWithFiles()
    {
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kThreeVehicles);
        for (const char *f : {"Bob'r LX", "Bob'r LX.gas", "Bob'r LX.log", "My Truck", "My Truck.gas",
                              "My Truck.log", "Golff GT"})
            writeFile(QStringLiteral("TVNDATA/") + QString::fromLatin1(f), "x\r\n");
    }
};

TEST_F(SelectCarTest, emptyRegistry_listsOnlySetupNewCarSelected)
{
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "");
    SelectionWindow *f = open();
    ASSERT_TRUE(f);
    EXPECT_EQ(rows(f), QStringList{QStringLiteral("<Setup New Car>")});
    EXPECT_EQ(list(f)->currentRow(), 0);

    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Error: You can't delete that!"));
    f->deleteVehicle();
    EXPECT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls.value(0).style, 48);

    f->selectVehicle();
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
    auto *profile = ui::FindAs<NewVehicleDialog>();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->wizard().NewVehicleSetup);
    EXPECT_EQ(profile->wizard().vehicle->Schedule[35].trimmedDescription(), QStringLiteral("Item 35"));
}

TEST_F(SelectCarTest, listsVehiclesInFileOrderWithTheFirstOrTheLastOpenedSelected)
{
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kThreeVehicles);
    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("My Truck"), store::Schedule()));
    SelectionWindow *f = open();
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("1999 Bob's Bomber LX"), QStringLiteral("2004 My Truck"),
                                    QStringLiteral("2010 Golf GT"), QStringLiteral("<Setup New Car>")}));
    EXPECT_EQ(list(f)->currentRow(), 0);
    EXPECT_TRUE(list(f)->currentItem()->isSelected());

    // The vehicle opened last is the one picked when the screen comes back.
    select(f, 1);
    {
        MsgBoxScript any; // the vehicle's fuel log and pictures are missing
        any.expect(QString());
        f->openSelectedEntry();
        processEvents();
        ASSERT_NE(ui::FindAs<VehicleWindow>(), nullptr);
        ui::Unload(ui::FindAs<VehicleWindow>());
        processEvents();
    }
    f = ui::FindAs<SelectionWindow>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(list(f)->currentItem()->text(), QStringLiteral("2004 My Truck"));
    EXPECT_TRUE(list(f)->currentItem()->isSelected());

    list(f)->setCurrentRow(-1);
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Error: No item selected"))
        .expect(QStringLiteral("Error: No item selected to delete"))
        .expect(QStringLiteral("Error: You can't delete that!"));
    f->selectVehicle();
    f->deleteVehicle();
    select(f, 3);
    f->deleteVehicle();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(0).style, 0);
}

TEST_F(SelectCarTest, openingAVehicle_setsYearAndDescriptionAndShowsMainScreen)
{
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kThreeVehicles);
    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Bob'r LX"), store::Schedule()));
    SelectionWindow *f = open();
    select(f, 0);
    MsgBoxScript boxes; // the vehicle's fuel log and pictures are missing
    f->openSelectedEntry();
    processEvents();
    auto *main = ui::FindAs<VehicleWindow>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->session().CurrentVehicle.Year, 1999);
    EXPECT_EQ(main->session().CurrentVehicle.Description, QStringLiteral("Bob's Bomber LX"));
    EXPECT_EQ(main->session().CurrentVehicle.FileStem, QStringLiteral("Bob'r LX"));
    EXPECT_EQ(ui::Find(QStringLiteral("frmSelectCar")), nullptr);

    // Closing it brings a selection screen back.
    main->returnToSelection();
    processEvents();
    EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
    EXPECT_FALSE(m_ended);
}

TEST_F(SelectCarTest, deletingTheSecondOfThree_keepsOrderAndRemovesItsFiles)
{
    threeVehiclesWithFiles();
    writeFile(QStringLiteral("TVNDATA/My Truck.uni"), "\"KM\",\"KM/L\"\r\n");
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.uni"), "\"KM\",\"L/100KM\"\r\n");
    const QByteArray facts = "#2026-01-05#,45000,10,\"NO\",\"NO\",1.5,15\r\n";
    for (const char *name : {"My Truck.gfc", "My Truck.lfc", "Bob'r LX.gfc"})
        writeFile(QStringLiteral("TVNDATA/") + QString::fromUtf8(name), facts);
    SelectionWindow *f = open();
    select(f, 1);
    MsgBoxScript boxes;
    answerYesToBoth(boxes);
    f->deleteVehicle();
    // Each question names what goes under its words, and Enter answers No.
    EXPECT_EQ(boxes.calls.value(0).text, QStringLiteral("Are you SURE you want to delete the selected vehicle?\n\n"
                                                        "“My Truck”, with its fuel log"));
    EXPECT_EQ(boxes.calls.value(0).style, ui::YesNo | ui::DefaultButton2);
    EXPECT_EQ(boxes.calls.value(1).style, ui::YesNo | ui::DefaultButton2);
    // The units go with the vehicle, so that no later one of its stem inherits them.
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck.uni")));
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Bob'r LX.uni")));
    EXPECT_EQ(rows(f).size(), 3);
    const QList<QByteArray> lines = readFile(QStringLiteral("TVNDATA/carinfo.dat")).split('\n');
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              kThreeVehicles.split('\n').at(0) + '\n' + kThreeVehicles.split('\n').at(2) + '\n');
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck.gas")));
    // Its maintenance log flag is "NO", so that file is not its own.
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/My Truck.log")));
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Bob'r LX.gas")));
    // The facts go with their log, and stay with a log that stays.
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck.gfc")));
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/My Truck.lfc")));
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Bob'r LX.gfc")));
}

// The record of the last import into a log goes with the log: left behind,
// Undo Import of a later vehicle of the stem would take lines out of its log.
TEST_F(SelectCarTest, importRecordsGoWithTheirLogsAndStayWithALogThatStays)
{
    threeVehiclesWithFiles();
    const QByteArray record = "#2026-01-05#,45000,10\r\n";
    for (const char *name : {"My Truck.gim", "My Truck.lim", "Bob'r LX.gim", "Golff GT.gim", "Golff GT.lim"})
        writeFile(QStringLiteral("TVNDATA/") + QString::fromUtf8(name), record);
    SelectionWindow *f = open();
    struct Case {
        int row;
        const char *gone[2];
        const char *kept[2];
    };
    // My Truck: fuel log its own, maintenance log there but flagged "NO".
    // Golf GT: neither log flagged and neither there.
    for (const Case &c : {Case{1, {"My Truck.gim", nullptr}, {"My Truck.lim", "Bob'r LX.gim"}},
                          Case{1, {"Golff GT.gim", "Golff GT.lim"}, {"Bob'r LX.gim", nullptr}}}) {
        SCOPED_TRACE(c.gone[0]);
        select(f, c.row);
        MsgBoxScript boxes;
        answerYesToBoth(boxes);
        f->deleteVehicle();
        for (const char *name : c.gone)
            if (name) {
                EXPECT_FALSE(exists(QStringLiteral("TVNDATA/") + QString::fromUtf8(name))) << name;
            }
        for (const char *name : c.kept)
            if (name) {
                EXPECT_TRUE(exists(QStringLiteral("TVNDATA/") + QString::fromUtf8(name))) << name;
            }
    }
}

// The list shows A and C while carinfo.dat holds A, B and C again (a restore
// brought B back behind it). Deleting C removes C's line and files, by its
// record, not the second line.
TEST_F(SelectCarTest, staleList_deletesTheVehicleOfTheSelectedEntry)
{
    const QList<QByteArray> lines = kThreeVehicles.split('\n');
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), lines.at(0) + '\n' + lines.at(2) + '\n');
    SelectionWindow *f = open();
    ASSERT_EQ(rows(f), (QStringList{QStringLiteral("1999 Bob's Bomber LX"), QStringLiteral("2010 Golf GT"),
                                    QStringLiteral("<Setup New Car>")}));
    threeVehiclesWithFiles();
    select(f, 1);
    MsgBoxScript boxes;
    answerYesToBoth(boxes);
    f->deleteVehicle();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), lines.at(0) + '\n' + lines.at(1) + '\n');
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Golff GT")));
    for (const char *kept : {"My Truck", "My Truck.gas", "My Truck.log", "Bob'r LX"})
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/") + QString::fromLatin1(kept)), QByteArray("x\r\n")) << kept;
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("1999 Bob's Bomber LX"), QStringLiteral("2004 My Truck"),
                                    QStringLiteral("<Setup New Car>")}))
        << "the list mirrors the file again";
}

// An entry whose vehicle is no longer in the file deletes nothing: a message,
// and the list is filled again from the file.
TEST_F(SelectCarTest, entryWithoutARecord_isRefusedAndTheListRefilled)
{
    threeVehiclesWithFiles();
    SelectionWindow *f = open();
    const QList<QByteArray> lines = kThreeVehicles.split('\n');
    const QByteArray twoLeft = lines.at(0) + '\n' + lines.at(2) + '\n';
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), twoLeft);
    select(f, 1);
    MsgBoxScript boxes;
    f->deleteVehicle();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(
                                 "Error: The selected vehicle is no longer in carinfo.dat. The list has been refreshed.")});
    EXPECT_EQ(boxes.calls.value(0).style, 48);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), twoLeft);
    for (const char *kept : {"My Truck", "My Truck.gas", "Golff GT", "Bob'r LX"})
        EXPECT_TRUE(exists(QStringLiteral("TVNDATA/") + QString::fromLatin1(kept))) << kept;
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("1999 Bob's Bomber LX"), QStringLiteral("2010 Golf GT"),
                                    QStringLiteral("<Setup New Car>")}));
}

// After a restore the list shows what the restored carinfo.dat holds.
TEST_F(SelectCarTest, restore_refillsTheList)
{
    threeVehiclesWithFiles();
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNBACKUP")));
    writeFile(QStringLiteral("TVNBACKUP/carinfo.dat"), kThreeVehicles);
    const QList<QByteArray> lines = kThreeVehicles.split('\n');
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), lines.at(0) + '\n' + lines.at(2) + '\n');
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"),
              "\"" + QDir::currentPath().toUtf8() + "/TVNBACKUP\",\"" + QDir::currentPath().toUtf8()
                  + "/TVNDATA\",#2026-12-01#,\"30\"\r\n");
    SelectionWindow *f = open();
    ASSERT_EQ(rows(f).size(), 3);
    MsgBoxScript boxes;
    f->restoreBackup();
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_TRUE(boxes.calls.value(0).text.startsWith(QStringLiteral("Restore the backup of "))) << "asked first";
    EXPECT_TRUE(boxes.calls.value(1).text.startsWith(QStringLiteral("Restore completed successfully")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kThreeVehicles);
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("1999 Bob's Bomber LX"), QStringLiteral("2004 My Truck"),
                                    QStringLiteral("2010 Golf GT"), QStringLiteral("<Setup New Car>")}));
}

// While a vehicle's screens are open they hold its data in memory: neither a
// deletion nor a restore runs under them.
TEST_F(SelectCarTest, deleteAndRestoreWaitUntilTheOpenVehicleIsClosed)
{
    threeVehiclesWithFiles();
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), "\"/nowhere\",\"/nowhere\",#2026-12-01#,\"30\"\r\n");
    SelectionWindow *f = open();
    // What counts is that a screen follows an open vehicle; a plain one
    // following one stands in.
    const auto vehicle = std::make_shared<status::Vehicle>(qint16(1999), QStringLiteral("Bob's Bomber LX"));
    auto *screen = new ui::Form(QStringLiteral("frmMainScreen"));
    followVehicle(screen, *vehicle);
    ui::Show(screen);
    select(f, 1);
    MsgBoxScript boxes;
    f->deleteVehicle();
    f->restoreBackup();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Please close the open vehicle first."),
                                          QStringLiteral("Please close the open vehicle first.")}));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kThreeVehicles);
    EXPECT_EQ(rows(f).size(), 4);

    ui::Unload(QStringLiteral("frmMainScreen"));
    f->openBackup(); // Backup...
    ASSERT_NE(ui::FindAs<BackupDialog>(), nullptr);
    MsgBoxScript asked;
    asked.expect(QString(), ui::No);
    f->deleteVehicle();
    EXPECT_EQ(asked.firstLines(), QStringList{QStringLiteral("Are you SURE you want to delete the selected vehicle?")})
        << "the backup screen is not a vehicle's";
}

TEST_F(SelectCarTest, answeringNoToEitherQuestion_changesNothing)
{
    for (int noAt : {0, 1}) {
        threeVehiclesWithFiles();
        SelectionWindow *f = open();
        select(f, 0);
        MsgBoxScript boxes;
        boxes.expect(QString(), noAt == 0 ? ui::No : ui::Yes);
        if (noAt == 1)
            boxes.expect(QString(), ui::No);
        f->deleteVehicle();
        EXPECT_TRUE(boxes.calls.value(noAt).text.endsWith(
            QStringLiteral("\n\n“Bob's Bomber LX”, with its fuel and maintenance logs")))
            << boxes.calls.value(noAt).text.toStdString();
        EXPECT_EQ(rows(f).size(), 4) << noAt;
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kThreeVehicles);
        EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Bob'r LX")));
        ui::End();
        processEvents();
        ui::resetProgramEnded();
    }
}

// A missing schedule is no reason to leave the vehicle's logs behind: the
// deletion is one change of whatever files there are.
TEST_F(SelectCarTest, vehicleWithoutScheduleFile_goesWithItsLogs)
{
    threeVehiclesWithFiles();
    QFile::remove(QStringLiteral("TVNDATA/Bob'r LX"));
    SelectionWindow *f = open();
    select(f, 0);
    MsgBoxScript boxes;
    f->deleteVehicle();
    EXPECT_EQ(boxes.calls.size(), 2);
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.gas")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.log")));
    EXPECT_FALSE(readFile(QStringLiteral("TVNDATA/carinfo.dat")).contains("Bob's"));
}

// A file of the vehicle that cannot be deleted (a folder, a read-only file,
// a link): nothing is deleted, not even the registry line, and the owner is
// told which file and why.
TEST_F(SelectCarTest, aFileThatCannotBeDeleted_deletesNothingAndIsNamedWithItsReason)
{
    write(QStringLiteral("outside.gas"), "outside\r\n");
    const QStringList reasons{QStringLiteral("not a regular file"), QStringLiteral("the file is read-only"),
                              QStringLiteral("the file is a link")};
    for (const QString &reason : reasons) {
        SCOPED_TRACE(reason.toStdString());
        QDir(QStringLiteral("TVNDATA/My Truck.gas")).removeRecursively();
        QFile::remove(QStringLiteral("TVNDATA/My Truck.gas"));
        threeVehiclesWithFiles();
        QFile::remove(QStringLiteral("TVNDATA/My Truck.gas"));
        if (reason == reasons[0]) {
            ASSERT_TRUE(QDir().mkpath(QStringLiteral("TVNDATA/My Truck.gas/inside")));
        } else if (reason == reasons[1]) {
            writeFile(QStringLiteral("TVNDATA/My Truck.gas"), "kept\r\n");
            ASSERT_TRUE(QFile::setPermissions(QStringLiteral("TVNDATA/My Truck.gas"), QFile::ReadOwner));
        } else {
            ASSERT_TRUE(QFile::link(at(QStringLiteral("outside.gas")), QStringLiteral("TVNDATA/My Truck.gas")));
        }
        SelectionWindow *f = open();
        select(f, 1);
        MsgBoxScript boxes;
        answerYesToBoth(boxes);
        boxes.expectWithReason(QStringLiteral("Fatal Error. Could not access file. You may need to restore from backup."));
        f->deleteVehicle();
        EXPECT_TRUE(boxes.allConsumed());
        EXPECT_TRUE(boxes.calls.value(2).text.contains(QStringLiteral("TVNDATA/My Truck.gas: ") + reason))
            << boxes.calls.value(2).text.toStdString();
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kThreeVehicles);
        EXPECT_TRUE(exists(QStringLiteral("TVNDATA/My Truck")));
        EXPECT_EQ(rows(f).size(), 4);
        EXPECT_EQ(read(at(QStringLiteral("outside.gas"))), QByteArray("outside\r\n"));
        // The file made read-only only: a folder without its search bit
        // could not be cleared by an owner other than root.
        if (reason == reasons[1])
            QFile::setPermissions(QStringLiteral("TVNDATA/My Truck.gas"), QFile::ReadOwner | QFile::WriteOwner);
        ui::Unload(f);
        processEvents();
    }
}

TEST_F(SelectCarTest, registryRewriteFails_deletesNothingAndShowsTheVehicleAgain)
{
    threeVehiclesWithFiles();
    SelectionWindow *f = open();
    select(f, 1);
    MsgBoxScript boxes;
    boxes.expect(QString(), ui::Yes).expect(QString(), ui::Yes)
        .expectWithReason(QStringLiteral("Fatal Error. Could not access file. You may need to restore from backup."));

    {
        // A file size limit makes every write fail while reads go on.
        testsupport::WriteLimit limit(16);
        f->deleteVehicle();
    }

    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(2).style, 16);
    EXPECT_TRUE(boxes.calls.value(2).text.contains(QStringLiteral("carinfo.dat"))) << "the file that failed";
    EXPECT_EQ(rows(f).value(1), QStringLiteral("2004 My Truck"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kThreeVehicles);
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/My Truck")));
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/My Truck.gas")));
}

TEST_F(SelectCarTest, missingFiles_showTheirMessages)
{
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Fatal Error: Could not open or find file carinfo.dat in the TVNDATA directory."));
    SelectionWindow *f = open();
    EXPECT_EQ(list(f)->count(), 0);
    ui::Unload(f);
    processEvents();
    ui::resetProgramEnded(); // the last form went, which ends the program

    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "");
    QFile::remove(QStringLiteral("TVNDATA/srcfile.txt"));
    boxes.expect(QStringLiteral("Fatal Error: Could not find or open file srcfile.txt in the TVNDATA directory."));
    f = open();
    f->selectVehicle();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(ui::FindAs<NewVehicleDialog>(), nullptr);
    EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
}

// A registry line that cannot be used (a file name leading out of the data
// folder) is named and listed apart; the other vehicles are listed, and the
// file is kept. Deleting the line removes it alone, never a file it names.
TEST_F(SelectCarTest, aLineThatCannotBeUsedIsNamedAndTheOthersListed)
{
    const QByteArray registry = kThreeVehicles + "\"2001\",\"Evil Car\",\"46000\",\"YES\",\"YES\",\"../victim\",#2026-12-01#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), registry);
    MsgBoxScript boxes;
    boxes.expect(QString());
    SelectionWindow *f = open();
    ASSERT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(0).style, ui::Warning);
    EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("line 4"))) << boxes.calls.value(0).text.toStdString();
    EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("../victim")));
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("1999 Bob's Bomber LX"), QStringLiteral("2004 My Truck"),
                                    QStringLiteral("2010 Golf GT"),
                                    QStringLiteral("(line 4 of carinfo.dat cannot be used)"),
                                    QStringLiteral("<Setup New Car>")}));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), registry);

    writeFile(QStringLiteral("victim"), "outside the data folder");
    writeFile(QStringLiteral("TVNDATA/victim"), "a file of that name inside");
    select(f, 3);
    boxes.expect(QString()); // not opened: says why
    f->openSelectedEntry();
    ASSERT_TRUE(boxes.allConsumed());
    EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
    boxes.expect(QString(), ui::Yes);
    f->deleteVehicle();
    ASSERT_TRUE(boxes.allConsumed());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), kThreeVehicles);
    EXPECT_EQ(readFile(QStringLiteral("victim")), "outside the data folder");
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/victim")), "a file of that name inside");
    EXPECT_EQ(rows(f).size(), 4);
}

// A line whose file name is another vehicle's fuel log is named and kept
// apart: deleting it removes the line alone, and deleting that vehicle keeps
// the files the line names.
TEST_F(SelectCarTest, aStemNamingAnotherVehiclesFileIsRefusedAndDeletesNothingOfIt)
{
    const QByteArray blueagon = "\"2015\",\"Blueagon\",\"1000\",\"YES\",\"YES\",\"Blueagon\",#2026-12-01#\r\n";
    const QByteArray strange = "\"2020\",\"Strange Car\",\"1000\",\"NO\",\"NO\",\"Blueagon.gas\",#2026-12-01#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), blueagon + strange);
    writeFile(QStringLiteral("TVNDATA/Blueagon.gas"), "#2026-12-01#,1000,0,0\r\n");
    MsgBoxScript boxes;
    boxes.expect(QString());
    SelectionWindow *f = open();
    ASSERT_TRUE(boxes.allConsumed());
    const QString told = boxes.calls.value(0).text;
    EXPECT_TRUE(told.contains(QStringLiteral("line 2")) && told.contains(QStringLiteral("Blueagon.gas"))
                && told.contains(QStringLiteral("vehicle on line 1")))
        << told.toStdString();
    EXPECT_EQ(rows(f), (QStringList{QStringLiteral("2015 Blueagon"),
                                    QStringLiteral("(line 2 of carinfo.dat cannot be used)"),
                                    QStringLiteral("<Setup New Car>")}));
    select(f, 1);
    boxes.expect(QString(), ui::Yes);
    f->deleteVehicle();
    ASSERT_TRUE(boxes.allConsumed());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), blueagon);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Blueagon.gas")), "#2026-12-01#,1000,0,0\r\n");

    // While the line stands, Blueagon's own deletion leaves the files it names.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), blueagon + strange);
    ui::Unload(f);
    boxes.expect(QString());
    f = open();
    select(f, 0);
    answerYesToBoth(boxes);
    f->deleteVehicle();
    ASSERT_TRUE(boxes.allConsumed());
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), strange);
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Blueagon.gas")));
}

// Deleting a vehicle offers to remove the copies a sync service left of its
// files; No keeps them, and another vehicle's copies are never offered.
TEST_F(SelectCarTest, deletionOffersToRemoveTheVehiclesConflictCopies)
{
    const QStringList mine{QStringLiteral("My Truck (conflicted copy 2026-12-12).gas"),
                           QStringLiteral("My Truck.sync-conflict-20261212-101010-ABCDEFG")};
    const QString others = QStringLiteral("Golff GT_conflict-20261212-101010");
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        threeVehiclesWithFiles();
        for (const QString &name : mine + QStringList{others})
            writeFile(QStringLiteral("TVNDATA/") + name, "x\r\n");
        SelectionWindow *f = open();
        select(f, 1);
        MsgBoxScript boxes;
        answerYesToBoth(boxes);
        boxes.expect(QString(), remove ? ui::Yes : ui::No);
        f->deleteVehicle();
        ASSERT_TRUE(boxes.allConsumed());
        const QString asked = boxes.calls.value(2).text;
        EXPECT_TRUE(asked.contains(mine.at(0)) && asked.contains(mine.at(1))) << asked.toStdString();
        EXPECT_FALSE(asked.contains(others));
        EXPECT_FALSE(exists(QStringLiteral("TVNDATA/My Truck.gas")));
        for (const QString &name : mine)
            EXPECT_EQ(exists(QStringLiteral("TVNDATA/") + name), !remove) << name.toStdString();
        EXPECT_TRUE(exists(QStringLiteral("TVNDATA/") + others));
        ui::Unload(f);
    }
}

// Twenty thousand lines of junk: a few are named and counted, in a box that
// fits the screen, and a few are listed to be removed.
TEST_F(SelectCarTest, aRegistryOfJunkNamesItsFirstLinesAndCountsTheRest)
{
    QByteArray junk = kThreeVehicles;
    for (int i = 0; i < 20000; ++i)
        junk += "junk line " + QByteArray::number(i) + ' ' + QByteArray(300, 'x') + "\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), junk);
    MsgBoxScript boxes;
    boxes.expect(QString());
    SelectionWindow *f = open();
    ASSERT_TRUE(boxes.allConsumed());
    const QString told = boxes.calls.value(0).text;
    EXPECT_LT(told.count(u'\n'), 25) << told.left(2000).toStdString();
    EXPECT_LT(told.size(), 3000);
    EXPECT_TRUE(told.contains(QStringLiteral("line 4:"))) << told.left(2000).toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("19990 more"))) << told.toStdString();
    EXPECT_EQ(rows(f).size(), 3 + 10 + 1);
}

// The lines that cannot be used are told once while the program runs, not
// on every return to the selection screen; a further one is told again.
TEST_F(SelectCarTest, refusedLinesAreToldOnceWhileTheyStand)
{
    const QByteArray registry = kThreeVehicles + "\"2001\",\"Evil Car\",\"46000\",\"YES\",\"YES\",\"../victim\",#2026-12-01#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), registry);
    const auto program = std::make_shared<app::ProgramState>();
    MsgBoxScript boxes;
    ui::Unload(ui::Show(new SelectionWindow(program)));
    ui::Show(new SelectionWindow(program));
    EXPECT_EQ(boxes.calls.size(), 1);
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"),
              registry + "\"2002\",\"Other Car\",\"1000\",\"YES\",\"YES\",\"/etc/passwd\",#2026-12-01#\r\n");
    ui::Show(new SelectionWindow(program));
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_TRUE(boxes.calls.at(1).text.contains(QStringLiteral("line 5"))) << boxes.calls.at(1).text.toStdString();
}

TEST_F(SelectCarTest, closingTheWindowWritesSettingsButExitDoesNot)
{
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "");
    SelectionWindow *f = open();
    f->close();
    processEvents();
    EXPECT_TRUE(m_ended);
    ui::resetProgramEnded();
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvane"), QStringLiteral("Torvane"));
    settings.beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(settings.childKeys().size(), 4);
    EXPECT_GT(settings.value(QStringLiteral("MainWidth")).toString().toInt(), 1000);
    settings.remove(QString());
    settings.sync();

    // A profile without reminders, so that Exit ends the program at once.
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), "\"/media/usb/TVNBACKUP\",\"/x/TVNDATA\",#2026-12-01#,\"0\"\r\n");
    f = open();
    f->exitProgram();
    processEvents();
    EXPECT_TRUE(m_ended);
    EXPECT_EQ(ui::FormsCount(), 0);
    QSettings after(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Torvane"), QStringLiteral("Torvane"));
    after.beginGroup(QStringLiteral("Settings"));
    EXPECT_TRUE(after.childKeys().isEmpty());
}

TEST_F(SelectCarTest, exitWithAReminderDueShowsTheBackupScreenInstead)
{
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "");
    SelectionWindow *f = open();
    f->exitProgram(); // no backup profile yet: a reminder is due
    processEvents();
    EXPECT_TRUE(f->program().BackupDue);
    EXPECT_FALSE(m_ended);
    ASSERT_NE(ui::FindAs<BackupDialog>(), nullptr);
    EXPECT_TRUE(ui::FindAs<BackupDialog>()->BackupDue());
    EXPECT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
}

TEST_F(SelectCarTest, startProgram_showsTheSelectionScreenAndDropsTheSplash)
{
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "");
    StartProgram();
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmTorvaneSplash")), nullptr);
    ASSERT_NE(ui::Find(QStringLiteral("frmSelectCar")), nullptr);
    EXPECT_TRUE(ui::Find(QStringLiteral("frmSelectCar"))->isVisible());
    EXPECT_FALSE(m_ended);
}

} // namespace
