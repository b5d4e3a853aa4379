/*
 * Tests the backup namespace's folder functions and the ui::fs path checks against real folders,
 * files, symbolic links and a named pipe that each test makes. Most tests write a registry,
 * carinfo.dat, in the data folder. Each registry line is a vehicle record whose sixth field is a
 * file stem. The tests then call copyAllFiles, repairBackup, backupTargetProblem or restoreFiles
 * and check which entries exist afterwards and what they hold. RestoreFilesTest adds a backup
 * folder with an older registry and a data folder with newer files, so the tests can compare a
 * restore's effect on both folders and on the rescue folder it makes.
 */
#include "core/backup/backupdir.h"
#include "core/platform/filesystem.h"
#include "coretest.h"
#include "core/store/datafiles.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Fixture helpers that build folder trees and links and list folders, so each test can state a
// folder's exact contents.
class BackupDirTest : public backuptest::CoreTest {
protected:
    QString data() const { return at(QStringLiteral("TVNDATA")); }
    // QDir::mkpath also makes every missing parent, so a nested folder needs only one call, and it
    // succeeds when the folder already exists.
    static void mkpath(const QString &path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }
    // On Unix QFile::link makes a symbolic link and fails when the name is already taken. This is
    // why the loop in aLinkBesideTheBackupFolderIsNeverFollowed removes its link before the next
    // pass.
    static void link(const QString &target, const QString &name)
    {
        ASSERT_TRUE(QFile::link(target, name)) << name.toStdString();
    }
    // Lists hidden entries, links and pipes as well, so a stray dotfile or leftover link makes an
    // assertion fail. QDir::Name sorts case-sensitively, so ".Bob Car" comes before "Golff GT",
    // which comes before "bkinfo.dat".
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
};

// Only an absolute Unix path counts as complete. A drive-letter path, a bare name, a ./ relative
// path and the empty string are all refused.
TEST_F(BackupDirTest, completePath_isAbsolute)
{
    EXPECT_TRUE(backup::isCompletePath(QStringLiteral("/media/usb/TVNBACKUP")));
    for (const char *p : {"A:\\TVNBACKUP", "TVNBACKUP", "./TVNBACKUP", ""})
        EXPECT_FALSE(backup::isCompletePath(QString::fromLatin1(p))) << p;
    EXPECT_EQ(backup::defaultBackupDir(), QDir::homePath() + QStringLiteral("/TVNBACKUP"));
}

// A folder that does not exist yet, and the data folder itself, prompt for no disk. So a missing
// path alone is not a reason to ask.
TEST_F(BackupDirTest, diskPrompt_onlyAwayFromTheWorkingFileSystem)
{
    EXPECT_FALSE(backup::needsDiskPrompt(at(QStringLiteral("not/made/yet"))));
    EXPECT_FALSE(backup::needsDiskPrompt(data()));
    if (!QFileInfo::exists(QStringLiteral("/proc/self")))
        GTEST_SKIP() << "no /proc to stand for another disk";
    EXPECT_TRUE(backup::needsDiskPrompt(QStringLiteral("/proc/torvane-none/TVNBACKUP")));
}

// Each case is checked against the data folder after links and dot segments are resolved. Only the
// folder itself, or a path below it, is refused. A shared name prefix such as TVNDATA2 is not
// enough.
TEST_F(BackupDirTest, dataFolderAndWhatLiesInside_resolvedThroughLinksAndDots)
{
    // deep links to TVNDATA/a/b. So "deep/.." resolves to TVNDATA/a, which is inside the data
    // folder. "deep/../../.." climbs from TVNDATA/a/b to a, then to TVNDATA, then to the folder
    // above it, which is outside.
    mkpath(at(QStringLiteral("TVNDATA/a/b")));
    mkpath(at(QStringLiteral("other")));
    link(data(), at(QStringLiteral("datalink")));
    link(at(QStringLiteral("TVNDATA/a/b")), at(QStringLiteral("deep")));
    struct Case {
        const char *dir;
        bool refused;
    } cases[] = {
        {"TVNDATA", true},
        {"TVNDATA/", true},
        {"TVNDATA/new/..", true},
        {"other/../TVNDATA", true},
        {"datalink", true},
        {"datalink/not-yet", true},
        {"TVNDATA/a", true},
        {"deep/..", true}, // the parent of the link's target, not the working folder
        {"deep/../../..", false},
        {"other", false},
        {"TVNDATA2", false},
        {"TVNDATA-before-restore", false},
        {".", false},
    };
    for (const Case &c : cases) {
        const QString dir = at(QString::fromLatin1(c.dir));
        // On a failure the message shows the resolved path, which reveals which segment was
        // resolved differently than expected.
        EXPECT_EQ(ui::fs::isSameOrInside(dir, data()), c.refused) << c.dir << " -> " << ui::fs::resolvedPath(dir).toStdString();
    }
    // The data folder as written in a profile need not be resolved either.
    EXPECT_TRUE(ui::fs::isSameOrInside(at(QStringLiteral("TVNDATA/a")), at(QStringLiteral("datalink"))));
}

// Builds one registry record ending in CRLF. The description is the second quoted field, the stem
// is the sixth, and the other fields are fixed.
QByteArray vehicleLine(const char *description, const char *stem)
{
    return QByteArray("\"2010\",\"") + description + "\",\"1000\",\"YES\",\"YES\",\"" + stem + "\",#2026-01-01#\r\n";
}

// Only Torvane's own files travel: the registry, the catalogue, the profile
// and the files of each vehicle the registry names (hidden ones too: a stem
// may begin with a period). Whatever else a received folder holds stays.
TEST_F(BackupDirTest, copyAllFiles_takesOnlyTheProgramsOwnFiles)
{
    const QByteArray cars = vehicleLine(".Bob's Car", ".Bob Car") + vehicleLine("Golf GT", "Golff GT")
                            + "\"2020\",\"Strange\",\"1\",\"NO\",\"NO\",\"../evil.desktop\",#2026-01-01#\r\n";
    write(at(QStringLiteral("TVNDATA/carinfo.dat")), cars);
    // These are the program's own names: the catalogue, the profile, a bare stem, and a stem with
    // an extension the test expects to travel. "Golff GT.txt" differs only in its extension and
    // stays behind.
    for (const char *name : {"srcfile.txt", "bkinfo.dat", ".Bob Car", ".Bob Car.gas", "Golff GT.uni", "Golff GT.est"})
        write(at(QStringLiteral("TVNDATA/") + QLatin1String(name)), name);
    // Not the program's: a received folder's extras, work files, the lock.
    for (const char *name : {".bashrc", "evil.desktop", "notes.txt", "Golff GT.txt", "carinfo.dat.aB3dE9",
                             ".torvane.lock", "Golff GT.gas.tvn-new", "change.tvn-journal"})
        write(at(QStringLiteral("TVNDATA/") + QLatin1String(name)), "foreign");
    // This is a folder named like a vehicle file. The expected listing leaves it out, so only
    // plain files are taken.
    mkpath(at(QStringLiteral("TVNDATA/Golff GT.log")));
    write(at(QStringLiteral("outside.txt")), "not the owner's data");
    // This is a link named like a vehicle file that leads outside the data folder. It is absent
    // from the target, so its target's content is never copied.
    link(at(QStringLiteral("outside.txt")), at(QStringLiteral("TVNDATA/.Bob Car.log")));
    mkpath(at(QStringLiteral("target")));
    QString error;
    // The first copy goes into an existing empty folder. The expected listing below is the exact
    // set of files that travel.
    ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("target")), &error)) << error.toStdString();
    EXPECT_EQ(entries(at(QStringLiteral("target"))),
              (QStringList{QStringLiteral(".Bob Car"), QStringLiteral(".Bob Car.gas"), QStringLiteral("Golff GT.est"),
                           QStringLiteral("Golff GT.uni"), QStringLiteral("bkinfo.dat"), QStringLiteral("carinfo.dat"),
                           QStringLiteral("srcfile.txt")}));
    EXPECT_EQ(read(at(QStringLiteral("target/carinfo.dat"))), cars) << "with its refused line, as it stands";
    EXPECT_EQ(read(at(QStringLiteral("target/.Bob Car"))), QByteArray(".Bob Car"));

    // A private backup folder stays private when the new copy takes its place.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // The folder is made owner-only before the second copy, so the assertion after it shows that a
    // replaced folder keeps the permission bits under the mask.
    ASSERT_TRUE(QFile::setPermissions(at(QStringLiteral("target")), ownerOnly));
    ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("target"))));
    EXPECT_EQ(QFileInfo(at(QStringLiteral("target"))).permissions() & 0x7077, ownerOnly & 0x7077);

    // The target lies below a regular file, so it can never be made and the copy reports failure.
    EXPECT_FALSE(backup::copyAllFiles(data(), at(QStringLiteral("target/carinfo.dat/sub"))));
    // Only the data folder in use, and only one holding its registry.
    mkpath(at(QStringLiteral("elsewhere")));
    write(at(QStringLiteral("elsewhere/carinfo.dat")), cars);
    // This folder holds a valid registry but is not the data folder in use, and the error text
    // must say so.
    EXPECT_FALSE(backup::copyAllFiles(at(QStringLiteral("elsewhere")), at(QStringLiteral("target")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not the data folder in use"))) << error.toStdString();
    QFile::remove(at(QStringLiteral("TVNDATA/carinfo.dat")));
    link(at(QStringLiteral("elsewhere/carinfo.dat")), at(QStringLiteral("TVNDATA/carinfo.dat")));
    EXPECT_FALSE(backup::copyAllFiles(data(), at(QStringLiteral("target")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("The previous backup in"))) << error.toStdString();
    EXPECT_EQ(read(at(QStringLiteral("target/carinfo.dat"))), cars);
}

// A backup holds one date: a vehicle deleted since the previous backup
// leaves no file in the new one, whether the folder is swapped whole or its
// files replaced one by one; the owner's own files there stay.
TEST_F(BackupDirTest, aNewBackupDropsTheFilesOfAVehicleDeletedSince)
{
    // These are the four files of a vehicle that the second registry no longer names.
    const QStringList oldFiles{QStringLiteral("Old ckup"), QStringLiteral("Old ckup.gas"),
                               QStringLiteral("Old ckup.log"), QStringLiteral("Old ckup.uni")};
    // Runs once with a bare target and once with a subfolder in it. The trace labels tie the
    // subfolder case to files replaced one by one and the other to a whole-folder swap, so both
    // paths must drop the deleted vehicle's files.
    for (const bool withFolder : {false, true}) {
        SCOPED_TRACE(withFolder ? "files replaced" : "folder swapped");
        // Each pass starts from a fresh target holding only the owner's notes.txt.
        QDir(at(QStringLiteral("target"))).removeRecursively();
        mkpath(at(QStringLiteral("target")));
        if (withFolder)
            mkpath(at(QStringLiteral("target/photos")));
        write(at(QStringLiteral("target/notes.txt")), "the owner's");
        write(at(QStringLiteral("TVNDATA/carinfo.dat")),
              vehicleLine("Blue Wagon", "Blueagon") + vehicleLine("Old Red Pickup", "Old ckup"));
        write(at(QStringLiteral("TVNDATA/Blueagon")), "schedule");
        for (const QString &name : oldFiles)
            write(at(QStringLiteral("TVNDATA/") + name), "old pickup");
        // The first backup must contain the old vehicle's files, so their absence later comes from
        // the second backup and not from a missed copy.
        ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("target"))));
        EXPECT_EQ(read(at(QStringLiteral("target/Old ckup.gas"))), QByteArray("old pickup"));

        // The registry now names only Blue Wagon, and the old files are gone from the data folder
        // as well.
        write(at(QStringLiteral("TVNDATA/carinfo.dat")), vehicleLine("Blue Wagon", "Blueagon"));
        for (const QString &name : oldFiles)
            QFile::remove(at(QStringLiteral("TVNDATA/") + name));
        QString error;
        ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("target")), &error)) << error.toStdString();
        QStringList expected{QStringLiteral("Blueagon"), QStringLiteral("carinfo.dat"), QStringLiteral("notes.txt")};
        if (withFolder)
            expected << QStringLiteral("photos");
        // Only the remaining vehicle, the registry and the owner's entries are left. The old
        // vehicle's four files are gone from the target.
        EXPECT_EQ(entries(at(QStringLiteral("target"))), expected);
        EXPECT_EQ(read(at(QStringLiteral("target/notes.txt"))), QByteArray("the owner's"));
    }
}

// A backup stopped after its copy was marked whole is finished by the next
// look at the folder, the files it drops included; the list of them names
// only plain files of the backup folder.
TEST_F(BackupDirTest, repairDropsWhatTheStoppedBackupWouldHave)
{
    // This sets up a copy that was marked complete but never finished. The .torvane-incoming
    // staging folder holds the new registry, and its .tvn-new list names entries to drop.
    mkpath(at(QStringLiteral("target/photos")));
    mkpath(at(QStringLiteral("target/.torvane-incoming")));
    write(at(QStringLiteral("target/carinfo.dat")), "old registry");
    write(at(QStringLiteral("target/Old ckup.gas")), "old pickup");
    write(at(QStringLiteral("outside")), "not the backup's");
    write(at(QStringLiteral("target/.torvane-incoming/carinfo.dat")), "new registry");
    write(at(QStringLiteral("target/.torvane-incoming/.torvane-backup.tvn-new")), "Old ckup.gas\n../outside\nphotos");
    const backup::BackupRepair repair = backup::repairBackup(at(QStringLiteral("target")));
    EXPECT_EQ(repair.outcome, backup::BackupRepair::Completed) << repair.message.toStdString();
    // The staging folder has also disappeared, so the repair moved its content into place and
    // removed it.
    EXPECT_EQ(entries(at(QStringLiteral("target"))),
              (QStringList{QStringLiteral("carinfo.dat"), QStringLiteral("photos")}));
    EXPECT_EQ(read(at(QStringLiteral("target/carinfo.dat"))), QByteArray("new registry"));
    EXPECT_EQ(read(at(QStringLiteral("outside"))), QByteArray("not the backup's"));
}

// A backup goes into an empty folder or one holding an earlier backup, never
// among the owner's own files.
TEST_F(BackupDirTest, targetProblem_homeAndFoldersOfTheOwnersFiles)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", at(QStringLiteral("home")).toUtf8());
    mkpath(at(QStringLiteral("home/.config/autostart")));
    write(at(QStringLiteral("home/.bashrc")), "mine");
    // A plain registry file in the home folder does not save it; the "home" cases are still
    // refused for being the home folder.
    write(at(QStringLiteral("home/carinfo.dat")), "as if a backup");
    write(at(QStringLiteral("home/.config/autostart/tool.desktop")), "mine");
    mkpath(at(QStringLiteral("empty")));
    mkpath(at(QStringLiteral("folders only/sub")));
    // A hidden file counts as one of the owner's files, so a folder holding only dotfiles is not
    // treated as empty.
    mkpath(at(QStringLiteral("hidden/.x")));
    write(at(QStringLiteral("hidden/.dotfile")), "mine");
    mkpath(at(QStringLiteral("earlier")));
    write(at(QStringLiteral("earlier/carinfo.dat")), "a backup");
    write(at(QStringLiteral("earlier/notes.txt")), "mine");
    // Here carinfo.dat is a folder, and in "linked" it is a symbolic link. Neither counts as an
    // earlier backup, so both folders are refused like any folder of the owner's files.
    mkpath(at(QStringLiteral("fake/carinfo.dat")));
    write(at(QStringLiteral("fake/x")), "mine");
    mkpath(at(QStringLiteral("linked")));
    link(at(QStringLiteral("earlier/carinfo.dat")), at(QStringLiteral("linked/carinfo.dat")));
    struct Case {
        const char *dir;
        const char *refusal; // "" when the backup may go there
    } cases[] = {
        {"home", "home folder"},
        {"home/", "home folder"},
        {"home/.config/..", "home folder"},
        {"home/.config/autostart", "no earlier backup"},
        {"hidden", "no earlier backup"},
        {"fake", "no earlier backup"},
        {"linked", "no earlier backup"},
        {"home/TVNBACKUP", ""},
        {"empty", ""},
        {"folders only", ""},
        {"earlier", ""},
        {"not made yet", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        const QString problem = backup::backupTargetProblem(at(QLatin1String(c.dir)), data());
        if (*c.refusal)
            EXPECT_TRUE(problem.contains(QLatin1String(c.refusal))) << problem.toStdString();
        else
            EXPECT_EQ(problem, QString());
    }
    // The root folder is refused with the home-folder reason as well.
    EXPECT_TRUE(backup::backupTargetProblem(QStringLiteral("/"), data()).contains(QStringLiteral("home folder")));
    qputenv("HOME", home);
}

// A link where a backup keeps its unfinished or previous copy is not
// followed, whatever lies where it leads (a marker of a finished copy
// included): the files there stay, through the repair a restore makes first
// and through a backup.
TEST_F(BackupDirTest, aLinkBesideTheBackupFolderIsNeverFollowed)
{
    write(at(QStringLiteral("TVNDATA/carinfo.dat")), "cars");
    mkpath(at(QStringLiteral("backup")));
    write(at(QStringLiteral("backup/carinfo.dat")), "old cars");
    mkpath(at(QStringLiteral("outside/sub")));
    write(at(QStringLiteral("outside/a.txt")), "a");
    write(at(QStringLiteral("outside/sub/b.txt")), "b");
    // Each name is one that a backup beside the folder "backup" uses for its unfinished or
    // previous copy. Here each is a relative link to the folder "outside", which holds a file and
    // a subfolder.
    for (const char *name : {".backup.torvane-new", ".backup.torvane-old"}) {
        SCOPED_TRACE(name);
        link(QStringLiteral("outside"), at(QString::fromLatin1(name)));
        // The second pass puts a finished-copy marker where the link leads, so the repair sees
        // what looks like a complete copy. It still must not fail, move anything or delete
        // anything there.
        for (const bool marked : {false, true}) {
            if (marked)
                write(at(QStringLiteral("outside/.torvane-backup.tvn-new")), {});
            const backup::BackupRepair repair = backup::repairBackup(at(QStringLiteral("backup")));
            EXPECT_NE(repair.outcome, backup::BackupRepair::Failed) << repair.message.toStdString();
            EXPECT_EQ(read(at(QStringLiteral("outside/a.txt"))), QByteArray("a"));
            EXPECT_EQ(read(at(QStringLiteral("outside/sub/b.txt"))), QByteArray("b"));
            EXPECT_EQ(read(at(QStringLiteral("backup/carinfo.dat"))), QByteArray("old cars"));
            // The marker is removed after each pass, so the next link name starts from the
            // unmarked state.
            QFile::remove(at(QStringLiteral("outside/.torvane-backup.tvn-new")));
        }
        // With the link still in place, a backup must still succeed and replace the real folder's
        // registry without touching the files behind the link.
        ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("backup"))));
        EXPECT_EQ(read(at(QStringLiteral("backup/carinfo.dat"))), QByteArray("cars"));
        EXPECT_EQ(read(at(QStringLiteral("outside/a.txt"))), QByteArray("a"));
        EXPECT_EQ(read(at(QStringLiteral("outside/sub/b.txt"))), QByteArray("b"));
        // Removing the link and putting back "old cars" resets the state for the second link name.
        QFile::remove(at(QString::fromLatin1(name)));
        write(at(QStringLiteral("backup/carinfo.dat")), "old cars");
    }
}

// The backup holds an old registry naming one vehicle and its schedule. The data folder holds a
// newer registry and a file the backup lacks, so a restore's replacements and what it leaves alone
// are both visible.
class RestoreFilesTest : public BackupDirTest {
protected:
    const QByteArray kOldCars = vehicleLine("Golf GT", "Golff GT");
    void SetUp() override
    {
        BackupDirTest::SetUp();
        mkpath(at(QStringLiteral("backup")));
        write(at(QStringLiteral("backup/carinfo.dat")), kOldCars);
        write(at(QStringLiteral("backup/Golff GT")), "old schedule");
        write(at(QStringLiteral("TVNDATA/carinfo.dat")), "new cars");
        write(at(QStringLiteral("TVNDATA/New Car")), "added later");
    }
    // The undated rescue folder beside the data folder. A test that creates it beforehand shows
    // that a restore picks another name rather than emptying it.
    QString rescue() const { return at(QStringLiteral("TVNDATA-before-restore")); }
};

// A fixed instant, so the dated rescue folder's name can be written out in the expectations.
const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 10, 10));

TEST_F(RestoreFilesTest, keepsReplacedFilesAndNeverEmptiesAnEarlierRescueFolder)
{
    mkpath(rescue());
    write(rescue() + QStringLiteral("/carinfo.dat"), "the only copy of a later entry");
    const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The dated name is the undated rescue name plus kNow's date, a T, and the time with no
    // separators.
    const QString dated = rescue() + QStringLiteral("-2026-12-13T101010");
    EXPECT_EQ(r.rescueDir, dated);
    // Only carinfo.dat existed in both folders, so it is the one file kept. "Golff GT" was new to
    // the data folder and "New Car" was not in the backup.
    EXPECT_EQ(r.kept, 1);
    EXPECT_EQ(entries(data()), (QStringList{QStringLiteral("Golff GT"), QStringLiteral("New Car"),
                                            QStringLiteral("carinfo.dat")}));
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), kOldCars);
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/New Car"))), QByteArray("added later"));
    EXPECT_EQ(entries(dated), QStringList{QStringLiteral("carinfo.dat")});
    EXPECT_EQ(read(dated + QStringLiteral("/carinfo.dat")), QByteArray("new cars"));
    EXPECT_EQ(read(rescue() + QStringLiteral("/carinfo.dat")), QByteArray("the only copy of a later entry"));

    // A second restore in the same second keeps both earlier copies too.
    const backup::RestoreResult again = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    ASSERT_TRUE(again.ok) << again.error.toStdString();
    EXPECT_EQ(again.rescueDir, dated + QStringLiteral("-2"));
    EXPECT_EQ(read(dated + QStringLiteral("/carinfo.dat")), QByteArray("new cars"));
}

// A restore brings back only the program's own files: those a received or
// old backup holds beside them stay where they are; and a backup whose
// registry cannot be read whole changes nothing, since which files are its
// vehicles' cannot be told.
TEST_F(RestoreFilesTest, bringsBackOnlyTheProgramsOwnFiles)
{
    // These are foreign to the backup: a dotfile, a file no record names, a vehicle the backup's
    // registry does not list, and a vehicle file whose extension is not the program's. None must
    // reach the data folder.
    for (const char *name : {".bashrc", "evil.desktop", "Old ckup.gas", "Golff GT.txt"})
        write(at(QStringLiteral("backup/") + QLatin1String(name)), "foreign");
    write(at(QStringLiteral("backup/srcfile.txt")), "catalogue");
    write(at(QStringLiteral("backup/Golff GT.gas")), "fuel");
    const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(entries(data()), (QStringList{QStringLiteral("Golff GT"), QStringLiteral("Golff GT.gas"),
                                            QStringLiteral("New Car"), QStringLiteral("carinfo.dat"),
                                            QStringLiteral("srcfile.txt")}));

    write(at(QStringLiteral("TVNDATA/carinfo.dat")), "new cars");
    write(at(QStringLiteral("backup/carinfo.dat")),
          kOldCars + "\"2020\",\"Strange\",\"1\",\"NO\",\"NO\",\"../evil.desktop\",#2026-01-01#\r\n");
    const backup::RestoreResult refused = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.changed);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("line 2"))) << refused.error.toStdString();
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars"));
}

TEST_F(RestoreFilesTest, refusesToCopyAFolderOntoItselfOrFromTheRescueFolder)
{
    mkpath(rescue() + QStringLiteral("/inner"));
    write(rescue() + QStringLiteral("/carinfo.dat"), "rescued");
    link(data(), at(QStringLiteral("datalink")));
    // Each source is the data folder itself, reached directly, through a link or through "..", or
    // is a rescue folder or something inside one. All must be refused with changed false.
    for (const char *source : {"TVNDATA", "datalink", "TVNDATA/../TVNDATA", "TVNDATA-before-restore",
                               "TVNDATA-before-restore/inner", "TVNDATA-before-restore-2026-12-01T080000"}) {
        // The dated rescue folder is made again on each pass. mkpath succeeds when it already
        // exists, so the last source always exists.
        mkpath(at(QStringLiteral("TVNDATA-before-restore-2026-12-01T080000")));
        const backup::RestoreResult r = backup::restoreFiles(at(QString::fromLatin1(source)), data(), kNow);
        EXPECT_FALSE(r.ok) << source;
        EXPECT_FALSE(r.changed) << source;
        EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars")) << source;
        EXPECT_EQ(read(rescue() + QStringLiteral("/carinfo.dat")), QByteArray("rescued")) << source;
    }
}

// Whatever folder a received profile names as the data folder, a restore
// writes only into the one in use, and nothing outside it.
TEST_F(RestoreFilesTest, writesOnlyIntoTheDataFolderInUse)
{
    mkpath(at(QStringLiteral("elsewhere/autostart")));
    write(at(QStringLiteral("elsewhere/autostart/settings.conf")), "mine");
    write(at(QStringLiteral("backup/evil.desktop")), "[Desktop Entry]");
    // The first target holds the owner's files and the second does not exist. Both are refused
    // because they are not the data folder in use.
    for (const char *target : {"elsewhere/autostart", "moved/TVNDATA"}) {
        const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), at(QLatin1String(target)), kNow);
        EXPECT_FALSE(r.ok) << target;
        EXPECT_TRUE(r.error.contains(QStringLiteral("not the data folder in use"))) << r.error.toStdString();
    }
    EXPECT_EQ(entries(at(QStringLiteral("elsewhere/autostart"))), QStringList{QStringLiteral("settings.conf")});
    EXPECT_EQ(read(at(QStringLiteral("elsewhere/autostart/settings.conf"))), QByteArray("mine"));
    // The refused restore did not even create the missing target's parent.
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("moved"))));
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars"));
}

// A backup holding a file no data file can be is refused before any file of
// the data folder changes, and the reason names the file.
// A link or a pipe in a backup is no file of it: the restore is refused,
// naming it, before any file of the data folder changes; nothing is read
// from where a link leads.
TEST_F(RestoreFilesTest, aLinkOrAPipeInTheBackupIsRefused)
{
    write(at(QStringLiteral("TVNDATA/Golff GT.gas")), "the owner's fuel log");
    write(at(QStringLiteral("secret")), "not the owner's data");
    // The backup's fuel file is a link to a file outside, so a restore that followed it would copy
    // "secret" into the data folder.
    link(at(QStringLiteral("secret")), at(QStringLiteral("backup/Golff GT.gas")));
    // The call returns 0 on success. Opening a FIFO to read blocks until a writer appears, so the
    // restore must judge it without reading it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("backup/Golff GT.log"))).constData(), 0600), 0);
    // On the first pass both the link and the pipe are present. The link is removed at the end of
    // that pass, so the second pass meets only the pipe.
    for (const char *odd : {"Golff GT.gas", "Golff GT.log"}) {
        SCOPED_TRACE(odd);
        const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.changed);
        EXPECT_TRUE(r.error.contains(QStringLiteral("not an ordinary file"))) << r.error.toStdString();
        EXPECT_EQ(read(at(QStringLiteral("TVNDATA/Golff GT.gas"))), QByteArray("the owner's fuel log"));
        EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars"));
        // No rescue folder was made, which shows the refusal came before any file was moved aside.
        EXPECT_FALSE(QFileInfo::exists(rescue()));
        QFile::remove(at(QStringLiteral("backup/") + QString::fromLatin1(odd)));
    }
}

TEST_F(RestoreFilesTest, aBackupWithAnOversizedFileChangesNothing)
{
    QFile big(at(QStringLiteral("backup/Golff GT.log")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // resize sets the length to one byte over the limit without writing any content. The error
    // must name the file and give the size as the reason.
    ASSERT_TRUE(big.resize(store::kMaxDataFileBytes + 1));
    big.close();
    const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Golff GT.log: the file is larger"))) << r.error.toStdString();
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars"));
}

} // namespace
