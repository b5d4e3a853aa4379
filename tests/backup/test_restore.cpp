/*
 * Exercises RestoreData end to end. A profile names the backup folder TVNBACKUP, backUpNow runs a
 * real backup through the backup screen, and the data in TVNDATA is then changed. Each restore is
 * checked by its message boxes, the data files, the profile and the rescue folder
 * TVNDATA-before-restore, which holds what the restore replaced. afterQuestion checks and strips
 * the confirmation question, so tests compare only the boxes after it. Cases cover an interrupted
 * backup switch, hidden and temporary files, per-vehicle files, refusals that must change nothing,
 * a profile naming another data folder, repeated restores and deleted vehicles.
 */
#include "formtest.h"

#include "core/app/selection.h"
#include "core/store/units.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

using testsupport::MsgBoxScript;

namespace {

// Date that the planted profiles are measured from.
const QDate kToday(2026, 12, 13);
const QString kNoProfile = QStringLiteral(
    "There is currently no Backup profile stored. Go into Backup, select a backup option & directory, and press OK.");
// Built at each call because the message names the absolute data folder, which depends on the
// current directory.
QString copyFailed()
{
    return QStringLiteral("Error: Restore failed. Could not copy backup files. Try manually restoring the files from "
                          "the backup disk to the data folder %1.")
        .arg(QDir::currentPath() + QStringLiteral("/TVNDATA"));
}
const QString kNoAccess = QStringLiteral("Error: Restore failed. Could not access restore disk.");
// The restore-disk prompt, answered Cancel in one case below.
const QString kRestorePrompt = QStringLiteral(
    "Please make sure your restore disk is in the drive. If the backup fails, check your backup settings. Files are "
    "restored to the backup directory.");

class RestoreTest : public backuptest::BackupFormTest {
protected:
    // The boxes after the restore's question, which names the backup's date
    // and is answered Yes unless scripted otherwise.
    static QList<MsgBoxScript::Call> afterQuestion(const MsgBoxScript &boxes)
    {
        // The question must start with "Restore the backup of ", name a real date and default to
        // No, and is then dropped. An empty list is recorded as a failure and returned as it is,
        // since gtest's ASSERT macros cannot be used in a function that returns a value.
        QList<MsgBoxScript::Call> rest = boxes.calls;
        EXPECT_FALSE(rest.isEmpty());
        if (rest.isEmpty())
            return rest;
        EXPECT_TRUE(rest[0].text.startsWith(QStringLiteral("Restore the backup of ")))
            << rest[0].text.toStdString();
        EXPECT_FALSE(rest[0].text.contains(QStringLiteral("an unknown date"))) << "names the backup's date";
        EXPECT_EQ(rest[0].style, int(ui::YesNo | ui::Question | ui::DefaultButton2)) << "Enter alone does not restore";
        rest.removeFirst();
        return rest;
    }
    // The restore's rescue folder beside TVNDATA; a second restore picks another name.
    QString rescueDir() const { return cwd() + QStringLiteral("/TVNDATA-before-restore"); }
    // BACKUP NOW! on the backup screen, which succeeds and is closed again;
    // the first backup into the profile's folder is confirmed.
    static void backUpNow()
    {
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        {
            MsgBoxScript boxes;
            f->backUpNow();
            QStringList texts = boxes.texts();
            // The first backup into a folder may ask to confirm the target, whose text is built
            // from the txtdir box. That box is dropped so that only the done message is required.
            if (texts.size() == 2 && texts.first() == backuptest::confirmTarget(box(f, "txtdir")->text()))
                texts.removeFirst();
            ASSERT_EQ(texts, QStringList{backuptest::kDone});
        }
        ui::Unload(f);
        processEvents();
    }
};

TEST_F(RestoreTest, backUpChangeAVehicleRestore_bringsTheEarlierDataBack)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    const QByteArray profileBefore = profile();
    backUpNow();

    // After the backup, the vehicle list is changed and a file called New Car is added.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "\"2010\",\"Golf GT\",\"99999\",\"NO\",\"NO\",\"Golff GT\",#2026-12-13#\r\n");
    writeFile(QStringLiteral("TVNDATA/New Car"), "registered after the backup\r\n");
    const QByteArray changed = readFile(QStringLiteral("TVNDATA/carinfo.dat"));
    // Taken after the backup so the rescue folder can be checked for the profile the restore
    // replaced.
    const QByteArray profileAfterBackup = profile();

    MsgBoxScript boxes;
    RestoreData();
    const QList<MsgBoxScript::Call> rest = afterQuestion(boxes);
    ASSERT_EQ(rest.size(), 1);
    EXPECT_EQ(rest[0].style, int(ui::Information));
    EXPECT_TRUE(rest[0].text.startsWith(QStringLiteral("Restore completed successfully\n")));
    EXPECT_TRUE(rest[0].text.contains(rescueDir())) << "says where the replaced files are";
    // Data and profile return to their state at the backup, New Car stays untouched, and the
    // rescue folder holds exactly the three files the restore replaced.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
    EXPECT_EQ(profile(), profileBefore) << "the profile as it was before that backup";
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/New Car")), QByteArray("registered after the backup\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA-before-restore/carinfo.dat")), changed);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA-before-restore/bkinfo.dat")), profileAfterBackup);
    EXPECT_EQ(files(rescueDir()), (QStringList{QStringLiteral("Golff GT"), QStringLiteral("bkinfo.dat"),
                                               QStringLiteral("carinfo.dat")}));
}

// A backup stopped between its two renames (the previous backup moved
// aside, the new one whole beside it) is put in place first, and the owner
// told; the restore then brings back the new one.
TEST_F(RestoreTest, aBackupStoppedWhileSwitchingIn_isFinishedFirst)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    backUpNow();
    // Builds what a switch stopped after its first rename leaves. The new backup sits under
    // .TVNBACKUP.torvane-new with an empty .torvane-backup.tvn-new inside, the previous one is in
    // .TVNBACKUP.torvane-old, and there is no TVNBACKUP.
    ASSERT_TRUE(QDir().rename(target, cwd() + QStringLiteral("/.TVNBACKUP.torvane-new")));
    writeFile(QStringLiteral(".TVNBACKUP.torvane-new/.torvane-backup.tvn-new"), "");
    ASSERT_TRUE(QDir().mkpath(cwd() + QStringLiteral("/.TVNBACKUP.torvane-old")));
    writeFile(QStringLiteral(".TVNBACKUP.torvane-old/carinfo.dat"), "the previous backup");
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "changed since\r\n");

    MsgBoxScript boxes;
    EXPECT_TRUE(RestoreData());
    ASSERT_GE(boxes.calls.size(), 1);
    // First an Information box saying the switch was finished, then the usual question and the
    // success box.
    EXPECT_EQ(boxes.calls.at(0).style, int(ui::Information));
    EXPECT_TRUE(boxes.calls.at(0).text.contains(QStringLiteral("it has now been put in place")))
        << boxes.calls.at(0).text.toStdString();
    boxes.calls.removeFirst();
    const QList<MsgBoxScript::Call> rest = afterQuestion(boxes);
    ASSERT_EQ(rest.size(), 1);
    EXPECT_TRUE(rest[0].text.startsWith(QStringLiteral("Restore completed successfully")));
    // The restore used the new backup and removed both the old folder and the marker file.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
    EXPECT_FALSE(QFileInfo::exists(cwd() + QStringLiteral("/.TVNBACKUP.torvane-old")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/.torvane-backup.tvn-new")));
}

// A description that begins with a period gives hidden files; a backup and a
// restore that report success carry every one of them, and only the
// program's own temporary files stay behind.
TEST_F(RestoreTest, hiddenVehicleFiles_goIntoTheBackupAndComeBack)
{
    // The added vehicle's description and file names begin with a period, so its files are hidden
    // on Unix.
    const QByteArray cars = backuptest::kCars
                            + "\"2012\",\".Bob's Car\",\"5000\",\"YES\",\"YES\",\".Bob Car\",#2026-12-01#\r\n";
    const QList<QPair<QString, QByteArray>> vehicleFiles{
        {QStringLiteral(".Bob Car"), "\"the schedule of .Bob's Car\"\r\n"},
        {QStringLiteral(".Bob Car.gas"), "#2026-12-01#,5000,0,0\r\n"},
        {QStringLiteral(".Bob Car.log"), "#2026-12-01#,5000,\"bought\"\r\n"},
    };
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), cars);
    for (const auto &[name, bytes] : vehicleFiles)
        writeFile(QStringLiteral("TVNDATA/") + name, bytes);
    // What an interrupted atomic write of carinfo.dat leaves on a file system
    // without unnamed temporary files.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat.aB3dE9"), "half a regis");
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    const QByteArray profileBefore = profile();
    backUpNow();
    // The backup holds the hidden files but not carinfo.dat.aB3dE9.
    EXPECT_EQ(files(target), (QStringList{QStringLiteral(".Bob Car"), QStringLiteral(".Bob Car.gas"),
                                          QStringLiteral(".Bob Car.log"), QStringLiteral("Golff GT"),
                                          QStringLiteral("bkinfo.dat"), QStringLiteral("carinfo.dat")}));
    for (const auto &[name, bytes] : vehicleFiles)
        EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/") + name), bytes) << name.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/carinfo.dat")), cars);

    // The data folder is lost; the restore brings every file back.
    ASSERT_TRUE(QDir(dataDir()).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(dataDir()));
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), profileBefore);
    writeFile(QStringLiteral("TVNBACKUP/carinfo.dat.Zz09Qq"), "half a copy");
    MsgBoxScript boxes;
    EXPECT_TRUE(RestoreData());
    const QList<MsgBoxScript::Call> rest = afterQuestion(boxes);
    ASSERT_EQ(rest.size(), 1);
    EXPECT_TRUE(rest[0].text.startsWith(QStringLiteral("Restore completed successfully")));
    // An exact list: every hidden file returns and neither temporary file appears.
    EXPECT_EQ(files(dataDir()), (QStringList{QStringLiteral(".Bob Car"), QStringLiteral(".Bob Car.gas"),
                                             QStringLiteral(".Bob Car.log"), QStringLiteral("Golff GT"),
                                             QStringLiteral("bkinfo.dat"), QStringLiteral("carinfo.dat")}));
    for (const auto &[name, bytes] : vehicleFiles)
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/") + name), bytes) << name.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), cars);
    EXPECT_EQ(profile(), profileBefore);
}

// A backup made before the vehicle changed to kilometres: the restore
// brings back the vehicle as it was then, not its logs in miles beside a
// units file that says km.
TEST_F(RestoreTest, eachRestoredVehicle_isExactlyAsBackedUp)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    // The gas log at backup time, plus a file that no vehicle in the list names.
    writeFile(QStringLiteral("TVNDATA/Golff GT.gas"), "#2026-01-01#,1000,0,0\r\n");
    writeFile(QStringLiteral("TVNDATA/Other.log"), "a file of no restored vehicle\r\n");
    backUpNow();

    // After the backup, the distances change and a units file and a maintenance log appear, as a
    // change to kilometres would leave them.
    writeFile(QStringLiteral("TVNDATA/Golff GT.gas"), "#2026-01-01#,1609,0,0\r\n");
    writeFile(QStringLiteral("TVNDATA/Golff GT.uni"), "\"KM\",\"L/100KM\"\r\n");
    writeFile(QStringLiteral("TVNDATA/Golff GT.log"), "#2026-01-01#,\"Maintenance log started\",1609\r\n");
    // Work files of a change: never restored, never backed up.
    writeFile(QStringLiteral("TVNBACKUP/change.tvn-journal"), "\"CHANGE\",\"SWITCH\",\"x\"\r\n");
    writeFile(QStringLiteral("TVNBACKUP/carinfo.dat.tvn-new"), "half a change\r\n");

    MsgBoxScript boxes;
    EXPECT_TRUE(RestoreData());
    const QList<MsgBoxScript::Call> rest = afterQuestion(boxes);
    ASSERT_EQ(rest.size(), 1);
    EXPECT_TRUE(rest[0].text.startsWith(QStringLiteral("Restore completed successfully")));
    // The gas log returns to its backed-up values. Files the backup lacks for this vehicle are
    // removed, work files are not copied in, and Other.log stays.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Golff GT.gas")), QByteArray("#2026-01-01#,1000,0,0\r\n"));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Golff GT.uni")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Golff GT.log")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/change.tvn-journal")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/carinfo.dat.tvn-new")));
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Other.log")));
    // What went is in the rescue folder.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA-before-restore/Golff GT.uni")), QByteArray("\"KM\",\"L/100KM\"\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA-before-restore/Golff GT.log")),
              QByteArray("#2026-01-01#,\"Maintenance log started\",1609\r\n"));

    // The journal now sits in the data folder and the stale copy is removed from the backup, so
    // its absence after the next backup shows it was not copied.
    writeFile(QStringLiteral("TVNDATA/change.tvn-journal"), "\"CHANGE\",\"SWITCH\",\"x\"\r\n");
    QFile::remove(QStringLiteral("TVNBACKUP/change.tvn-journal"));
    backUpNow();
    EXPECT_FALSE(exists(QStringLiteral("TVNBACKUP/change.tvn-journal")));
}

TEST_F(RestoreTest, withoutAProfile_saysSoAndDoesNothing)
{
    MsgBoxScript boxes;
    RestoreData();
    // One OkOnly box and no rescue folder, so nothing was moved.
    EXPECT_EQ(boxes.texts(), QStringList{kNoProfile});
    EXPECT_EQ(boxes.calls.value(0).style, int(ui::OkOnly));
    EXPECT_FALSE(QFileInfo::exists(rescueDir()));
}

TEST_F(RestoreTest, aDamagedProfile_isReportedAndDropped)
{
    // A profile with only two fields. Unlike a read-only or linked one, it is deleted after the
    // Critical box, and the data stays as it was.
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), "\"/media/usb/B\",\"/x\"\r\n");
    MsgBoxScript boxes;
    RestoreData();
    EXPECT_EQ(boxes.texts(), QStringList{backuptest::kCorrupt});
    EXPECT_EQ(boxes.calls.value(0).style, int(ui::Critical));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/bkinfo.dat")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
}

TEST_F(RestoreTest, aRestoreThatCannotRunOrIsDeclined_changesNothing)
{
    // A backup folder with one file, for the case where the owner answers No.
    ASSERT_TRUE(QDir().mkdir(cwd() + QStringLiteral("/TVNBACKUP")));
    writeFile(QStringLiteral("TVNBACKUP/carinfo.dat"), "from the backup");
    // The cancelled-prompt case uses /proc/self as its backup folder and is skipped where that
    // path does not exist.
    const bool haveProc = QFileInfo::exists(QStringLiteral("/proc/self"));
    // Each case gives the backup folder, the scripted answers to the disk prompt and to the
    // question, and the first lines of the boxes after the question. Backing up into the data
    // folder passes the question but fails the copy, a missing folder fails before the question,
    // and No stops right after it.
    struct Case {
        const char *name;
        QString backupDir;
        int promptAnswer;
        int questionAnswer; // 0: not asked
        QStringList texts;  // after the question
    } cases[] = {
        {"backup is the data folder", dataDir(), 0, ui::Yes, {copyFailed()}},
        {"backup is missing", cwd() + QStringLiteral("/gone"), 0, 0, {kNoAccess}},
        {"the owner says No", cwd() + QStringLiteral("/TVNBACKUP"), 0, ui::No, {}},
        {"disk prompt cancelled", QStringLiteral("/proc/self"), ui::Cancel, 0, {kRestorePrompt}},
    };
    for (const Case &c : cases) {
        if (c.promptAnswer && !haveProc)
            continue;
        SCOPED_TRACE(c.name);
        const QByteArray line = profileLine(c.backupDir, dataDir(), kToday, "30");
        writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), line);
        MsgBoxScript boxes;
        if (c.promptAnswer)
            boxes.expect(kRestorePrompt, c.promptAnswer);
        // Only the answer is scripted here; the question's wording is checked by afterQuestion.
        if (c.questionAnswer == ui::No)
            boxes.expect(QString(), ui::No); // the question, checked below
        EXPECT_FALSE(RestoreData());
        // Without a question every box is compared, and only first lines are used since messages
        // may carry more lines.
        const QList<MsgBoxScript::Call> shown = c.questionAnswer ? afterQuestion(boxes) : boxes.calls;
        QStringList firstLines;
        for (const MsgBoxScript::Call &call : shown)
            firstLines << call.text.section(u'\n', 0, 0);
        EXPECT_EQ(firstLines, c.texts);
        if (!shown.isEmpty()) {
            // The first box shown is OkCancel for the prompt and a Warning for each failure after
            // the question.
            EXPECT_EQ(shown.value(0).style, int(c.promptAnswer ? ui::OkCancel : ui::Warning));
        }
        // Nothing changed: the data, the profile's bytes, and no rescue folder was made.
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
        EXPECT_EQ(profile(), line);
        EXPECT_FALSE(QFileInfo::exists(rescueDir()));
    }
}

// A received profile that names another folder as the data folder: the
// restore writes into the data folder in use, never there.
TEST_F(RestoreTest, aProfileNamingAnotherDataFolder_restoresIntoTheOneInUse)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    backUpNow();
    // A folder outside the data folder, which both profiles, the one in the data folder and the
    // one in the backup, name as the data folder.
    const QString elsewhere = cwd() + QStringLiteral("/elsewhere/autostart");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    writeFile(QStringLiteral("elsewhere/autostart/settings.conf"), "mine");
    writeFile(QStringLiteral("TVNBACKUP/evil.desktop"), "[Desktop Entry]");
    writeFile(QStringLiteral("TVNBACKUP/bkinfo.dat"), profileLine(target, elsewhere, kToday, "30"));
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), profileLine(target, elsewhere, kToday, "30"));
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), "changed since");

    MsgBoxScript boxes;
    EXPECT_TRUE(RestoreData());
    const QList<MsgBoxScript::Call> rest = afterQuestion(boxes);
    ASSERT_EQ(rest.size(), 1);
    EXPECT_TRUE(rest[0].text.startsWith(QStringLiteral("Restore completed successfully")));
    // That folder keeps only its own file, the backup's extra file is not copied into it, and the
    // data folder in use is restored instead.
    EXPECT_EQ(files(elsewhere), QStringList{QStringLiteral("settings.conf")});
    EXPECT_EQ(readFile(QStringLiteral("elsewhere/autostart/settings.conf")), QByteArray("mine"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
}

// Back up, make an entry, restore, restore again: the entry is still in the
// first rescue copy, which the second restore does not touch.
TEST_F(RestoreTest, restoringTwice_keepsTheFirstRescueCopy)
{
    writeProfile(cwd() + QStringLiteral("/TVNBACKUP"), kToday.addDays(-3), "30");
    backUpNow();
    const QByteArray entry = "\"2010\",\"Golf GT\",\"99999\",\"NO\",\"NO\",\"Golff GT\",#2026-12-13#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), entry);
    QStringList rescues;
    // Two restores in a row; each success message ends with the rescue folder it used.
    for (int i = 0; i < 2; ++i) {
        MsgBoxScript boxes;
        EXPECT_TRUE(RestoreData());
        const QList<MsgBoxScript::Call> rest = afterQuestion(boxes);
        ASSERT_EQ(rest.size(), 1);
        rescues << rest[0].text.section(u'\n', -1);
    }
    // The first rescue uses the plain name and keeps the entry. The second gets a name with a
    // -2026-12-13T suffix, so it does not overwrite the first.
    EXPECT_EQ(rescues.value(0), rescueDir());
    EXPECT_NE(rescues.value(1), rescues.value(0));
    EXPECT_TRUE(rescues.value(1).startsWith(rescueDir() + QStringLiteral("-2026-12-13T"))) << rescues.value(1).toStdString();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA-before-restore/carinfo.dat")), entry);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
}

} // namespace

// A kilometre vehicle backed up, deleted and restored comes back in km.
TEST_F(RestoreTest, aVehiclesUnitsGoWithItThroughBackupDeletionAndRestore)
{
    writeProfile(cwd() + QStringLiteral("/TVNBACKUP"), kToday.addDays(-3), "30");
    writeFile(QStringLiteral("TVNDATA/Golff GT.uni"), "\"KM\",\"L/100KM\"\r\n");
    backUpNow();

    QString why;
    ASSERT_EQ(app::deleteVehicle(QStringLiteral("2010 Golf GT"), &why), store::VehicleEdit::Done)
        << why.toStdString();
    // Deleting the vehicle removes its units file as well.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("TVNDATA/Golff GT.uni")));

    MsgBoxScript boxes;
    RestoreData();
    ASSERT_EQ(afterQuestion(boxes).size(), 1);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
    // Read back through the store, the restored units are kilometres and litres again.
    store::VehicleUnits units;
    ASSERT_TRUE(store::readVehicleUnits(QStringLiteral("Golff GT"), units));
    EXPECT_EQ(units, (store::VehicleUnits{store::UnitSystem::KilometresLitres, true}));
}

// Prices, costs, partial fill-ups and the items whose last service was
// estimated go with their vehicle through backup, deletion and restore, and
// a restore makes them exactly the backup's.
TEST_F(RestoreTest, aVehiclesFactsGoWithItThroughBackupDeletionAndRestore)
{
    writeProfile(cwd() + QStringLiteral("/TVNBACKUP"), kToday.addDays(-3), "30");
    const QByteArray cars = "\"2010\",\"Golf GT\",\"1000\",\"YES\",\"YES\",\"Golff GT\",#2010-05-01#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"), cars);
    // Five per-vehicle files, each of which must pass through backup, deletion and restore byte
    // for byte.
    const QMap<QString, QByteArray> files{
        {QStringLiteral("Golff GT.gas"), "#2026-01-01#,1000,0,0\r\n#2026-02-01#,1300,4,0\r\n"},
        {QStringLiteral("Golff GT.gfc"), "#2026-02-01#,1300,4,\"NO\",\"NO\",1.5,6\r\n"},
        {QStringLiteral("Golff GT.log"), "#2026-01-01#,\"Maintenance log started\",1000\r\n"},
        {QStringLiteral("Golff GT.lfc"), "#2026-01-01#,\"Maintenance log started\",1000,45.5\r\n"},
        {QStringLiteral("Golff GT.est"), "1\r\n14\r\n"}};
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(QStringLiteral("TVNDATA/") + it.key(), it.value());
    backUpNow();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/") + it.key()), it.value()) << it.key().toStdString();

    QString why;
    ASSERT_EQ(app::deleteVehicle(QStringLiteral("2010 Golf GT"), &why), store::VehicleEdit::Done)
        << why.toStdString();
    // Deleting the vehicle removes all five files.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        EXPECT_FALSE(exists(QStringLiteral("TVNDATA/") + it.key())) << it.key().toStdString();
    {
        MsgBoxScript boxes;
        RestoreData();
        ASSERT_EQ(afterQuestion(boxes).size(), 1);
    }
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), cars);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/") + it.key()), it.value()) << it.key().toStdString();

    // A price changed since is put back; costs the backup does not hold go.
    writeFile(QStringLiteral("TVNDATA/Golff GT.gfc"), "#2026-02-01#,1300,4,\"NO\",\"NO\",1.75,7\r\n");
    // The cost file is removed from the backup, so the restore must delete the data folder's copy.
    QFile::remove(QStringLiteral("TVNBACKUP/Golff GT.lfc"));
    {
        MsgBoxScript boxes;
        RestoreData();
        ASSERT_EQ(afterQuestion(boxes).size(), 1);
    }
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Golff GT.gfc")), files.value(QStringLiteral("Golff GT.gfc")));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Golff GT.lfc")));
    // The second restore keeps what it replaced in a rescue folder of its own.
    const QStringList rescues = QDir(cwd()).entryList({QStringLiteral("TVNDATA-before-restore-*")}, QDir::Dirs);
    ASSERT_EQ(rescues.size(), 1);
    EXPECT_EQ(readFile(rescues[0] + QStringLiteral("/Golff GT.lfc")), files.value(QStringLiteral("Golff GT.lfc")));
}

// A backup holds one date: after a vehicle is deleted and a new backup made,
// a restore does not bring the deleted vehicle's files back, and the backup
// holds none of them to carry on into later ones.
TEST_F(RestoreTest, aVehicleDeletedBeforeTheLastBackup_staysDeleted)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    // Two vehicles, each with its files; the pickup's are removed by deleteVehicle before the
    // second backup.
    const QByteArray blue = "\"2015\",\"Blue Wagon\",\"1000\",\"YES\",\"YES\",\"Blueagon\",#2026-12-01#\r\n";
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"),
              blue + "\"1999\",\"Old Red Pickup\",\"90000\",\"YES\",\"YES\",\"Old ckup\",#2026-12-01#\r\n");
    const QStringList pickup{QStringLiteral("Old ckup"), QStringLiteral("Old ckup.gas"), QStringLiteral("Old ckup.log"),
                             QStringLiteral("Old ckup.uni")};
    for (const QString &name : pickup + QStringList{QStringLiteral("Blueagon"), QStringLiteral("Blueagon.gas")})
        writeFile(QStringLiteral("TVNDATA/") + name, "#2026-12-01#,1000,0,0\r\n");
    backUpNow();
    ASSERT_TRUE(exists(QStringLiteral("TVNBACKUP/Old ckup.gas")));

    QString why;
    ASSERT_EQ(app::deleteVehicle(QStringLiteral("1999 Old Red Pickup"), &why), store::VehicleEdit::Done)
        << why.toStdString();
    // The second backup replaces the first rather than adding to it, so the pickup's files leave
    // TVNBACKUP.
    backUpNow();
    MsgBoxScript boxes;
    EXPECT_TRUE(RestoreData());
    ASSERT_EQ(afterQuestion(boxes).size(), 1);
    // Neither folder holds any pickup file, and the vehicle list is only the blue wagon's line.
    for (const QString &name : pickup) {
        EXPECT_FALSE(exists(QStringLiteral("TVNDATA/") + name)) << name.toStdString();
        EXPECT_FALSE(exists(QStringLiteral("TVNBACKUP/") + name)) << name.toStdString();
    }
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), blue);
    EXPECT_TRUE(exists(QStringLiteral("TVNDATA/Blueagon.gas")));
}
