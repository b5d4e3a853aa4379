#include "core/backup/backupdir.h"
#include "core/platform/filesystem.h"
#include "coretest.h"
#include "core/store/datafiles.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

class BackupDirTest : public backuptest::CoreTest {
protected:
    QString data() const { return at(QStringLiteral("TVNDATA")); }
    static void mkpath(const QString &path) { ASSERT_TRUE(QDir().mkpath(path)) << path.toStdString(); }
    static void link(const QString &target, const QString &name)
    {
        ASSERT_TRUE(QFile::link(target, name)) << name.toStdString();
    }
    static QStringList entries(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
};

TEST_F(BackupDirTest, completePath_isAbsolute)
{
    EXPECT_TRUE(backup::isCompletePath(QStringLiteral("/media/usb/TVNBACKUP")));
    for (const char *p : {"A:\\TVNBACKUP", "TVNBACKUP", "./TVNBACKUP", ""})
        EXPECT_FALSE(backup::isCompletePath(QString::fromLatin1(p))) << p;
    EXPECT_EQ(backup::defaultBackupDir(), QDir::homePath() + QStringLiteral("/TVNBACKUP"));
}

TEST_F(BackupDirTest, diskPrompt_onlyAwayFromTheWorkingFileSystem)
{
    EXPECT_FALSE(backup::needsDiskPrompt(at(QStringLiteral("not/made/yet"))));
    EXPECT_FALSE(backup::needsDiskPrompt(data()));
    if (!QFileInfo::exists(QStringLiteral("/proc/self")))
        GTEST_SKIP() << "no /proc to stand for another disk";
    EXPECT_TRUE(backup::needsDiskPrompt(QStringLiteral("/proc/torvane-none/TVNBACKUP")));
}

TEST_F(BackupDirTest, dataFolderAndWhatLiesInside_resolvedThroughLinksAndDots)
{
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
        EXPECT_EQ(ui::fs::isSameOrInside(dir, data()), c.refused) << c.dir << " -> " << ui::fs::resolvedPath(dir).toStdString();
    }
    // The data folder as written in a profile need not be resolved either.
    EXPECT_TRUE(ui::fs::isSameOrInside(at(QStringLiteral("TVNDATA/a")), at(QStringLiteral("datalink"))));
}

// Hidden files are copied (a vehicle's stem may begin with a period); the
// program's own lock and the temporaries of its atomic writes are not.
TEST_F(BackupDirTest, copyAllFiles_takesEveryRegularFileButTheProgramsOwn)
{
    write(at(QStringLiteral("TVNDATA/carinfo.dat")), "cars");
    write(at(QStringLiteral("TVNDATA/.hidden")), "h");
    write(at(QStringLiteral("TVNDATA/.Bob Car")), "schedule");
    write(at(QStringLiteral("TVNDATA/.Bob Car.gas")), "fuel");
    write(at(QStringLiteral("TVNDATA/carinfo.dat.aB3dE9")), "temporary");
    write(at(QStringLiteral("TVNDATA/.Bob Car.gas.000000")), "temporary");
    write(at(QStringLiteral("TVNDATA/.torvane.lock")), "lock");
    // Like a temporary in form, but of no file here, or of a name too short
    // for a data file: kept.
    write(at(QStringLiteral("TVNDATA/notes.txt.backup")), "n");
    write(at(QStringLiteral("TVNDATA/B")), "b");
    write(at(QStringLiteral("TVNDATA/B.ob1234")), "a stem");
    mkpath(at(QStringLiteral("TVNDATA/folder")));
    write(at(QStringLiteral("TVNDATA/folder/inner.dat")), "i");
    link(at(QStringLiteral("TVNDATA/nowhere")), at(QStringLiteral("TVNDATA/broken link")));
    // A link carries no file from outside the data folder onto the backup.
    write(at(QStringLiteral("outside.txt")), "not the owner's data");
    link(at(QStringLiteral("outside.txt")), at(QStringLiteral("TVNDATA/Bob Car.log")));
    link(at(QStringLiteral("outside.txt")), at(QStringLiteral("TVNDATA/carinfo (conflicted copy).dat")));
    mkpath(at(QStringLiteral("target")));
    ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("target"))));
    EXPECT_EQ(entries(at(QStringLiteral("target"))),
              (QStringList{QStringLiteral(".Bob Car"), QStringLiteral(".Bob Car.gas"), QStringLiteral(".hidden"),
                           QStringLiteral("B"), QStringLiteral("B.ob1234"), QStringLiteral("carinfo.dat"),
                           QStringLiteral("notes.txt.backup")}));
    EXPECT_EQ(read(at(QStringLiteral("target/carinfo.dat"))), QByteArray("cars"));
    EXPECT_EQ(read(at(QStringLiteral("target/.Bob Car"))), QByteArray("schedule"));
    EXPECT_EQ(read(at(QStringLiteral("target/.Bob Car.gas"))), QByteArray("fuel"));

    // A private backup folder stays private when the new copy takes its place.
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(at(QStringLiteral("target")), ownerOnly));
    ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("target"))));
    EXPECT_EQ(QFileInfo(at(QStringLiteral("target"))).permissions() & 0x7077, ownerOnly & 0x7077);
    EXPECT_EQ(read(at(QStringLiteral("target/carinfo.dat"))), QByteArray("cars"));

    EXPECT_FALSE(backup::copyAllFiles(at(QStringLiteral("missing")), at(QStringLiteral("target"))));
    EXPECT_FALSE(backup::copyAllFiles(data(), at(QStringLiteral("target/carinfo.dat/sub"))));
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
    for (const char *name : {".backup.torvane-new", ".backup.torvane-old"}) {
        SCOPED_TRACE(name);
        link(QStringLiteral("outside"), at(QString::fromLatin1(name)));
        for (const bool marked : {false, true}) {
            if (marked)
                write(at(QStringLiteral("outside/.torvane-backup.tvn-new")), {});
            const backup::BackupRepair repair = backup::repairBackup(at(QStringLiteral("backup")));
            EXPECT_NE(repair.outcome, backup::BackupRepair::Failed) << repair.message.toStdString();
            EXPECT_EQ(read(at(QStringLiteral("outside/a.txt"))), QByteArray("a"));
            EXPECT_EQ(read(at(QStringLiteral("outside/sub/b.txt"))), QByteArray("b"));
            EXPECT_EQ(read(at(QStringLiteral("backup/carinfo.dat"))), QByteArray("old cars"));
            QFile::remove(at(QStringLiteral("outside/.torvane-backup.tvn-new")));
        }
        ASSERT_TRUE(backup::copyAllFiles(data(), at(QStringLiteral("backup"))));
        EXPECT_EQ(read(at(QStringLiteral("backup/carinfo.dat"))), QByteArray("cars"));
        EXPECT_EQ(read(at(QStringLiteral("outside/a.txt"))), QByteArray("a"));
        EXPECT_EQ(read(at(QStringLiteral("outside/sub/b.txt"))), QByteArray("b"));
        QFile::remove(at(QString::fromLatin1(name)));
        write(at(QStringLiteral("backup/carinfo.dat")), "old cars");
    }
}

class RestoreFilesTest : public BackupDirTest {
protected:
    void SetUp() override
    {
        BackupDirTest::SetUp();
        mkpath(at(QStringLiteral("backup")));
        write(at(QStringLiteral("backup/carinfo.dat")), "old cars");
        write(at(QStringLiteral("backup/Golff GT")), "old schedule");
        write(at(QStringLiteral("TVNDATA/carinfo.dat")), "new cars");
        write(at(QStringLiteral("TVNDATA/New Car")), "added later");
    }
    QString rescue() const { return at(QStringLiteral("TVNDATA-before-restore")); }
};

const QDateTime kNow(QDate(2026, 12, 13), QTime(10, 10, 10));

TEST_F(RestoreFilesTest, keepsReplacedFilesAndNeverEmptiesAnEarlierRescueFolder)
{
    mkpath(rescue());
    write(rescue() + QStringLiteral("/carinfo.dat"), "the only copy of a later entry");
    const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QString dated = rescue() + QStringLiteral("-2026-12-13T101010");
    EXPECT_EQ(r.rescueDir, dated);
    EXPECT_EQ(r.kept, 1);
    EXPECT_EQ(entries(data()), (QStringList{QStringLiteral("Golff GT"), QStringLiteral("New Car"),
                                            QStringLiteral("carinfo.dat")}));
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("old cars"));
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

TEST_F(RestoreFilesTest, refusesToCopyAFolderOntoItselfOrFromTheRescueFolder)
{
    mkpath(rescue() + QStringLiteral("/inner"));
    write(rescue() + QStringLiteral("/carinfo.dat"), "rescued");
    link(data(), at(QStringLiteral("datalink")));
    for (const char *source : {"TVNDATA", "datalink", "TVNDATA/../TVNDATA", "TVNDATA-before-restore",
                               "TVNDATA-before-restore/inner", "TVNDATA-before-restore-2026-12-01T080000"}) {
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
    for (const char *target : {"elsewhere/autostart", "moved/TVNDATA"}) {
        const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), at(QLatin1String(target)), kNow);
        EXPECT_FALSE(r.ok) << target;
        EXPECT_TRUE(r.error.contains(QStringLiteral("not the data folder in use"))) << r.error.toStdString();
    }
    EXPECT_EQ(entries(at(QStringLiteral("elsewhere/autostart"))), QStringList{QStringLiteral("settings.conf")});
    EXPECT_EQ(read(at(QStringLiteral("elsewhere/autostart/settings.conf"))), QByteArray("mine"));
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
    link(at(QStringLiteral("secret")), at(QStringLiteral("backup/Golff GT.gas")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at(QStringLiteral("backup/Golff GT.log"))).constData(), 0600), 0);
    for (const char *odd : {"Golff GT.gas", "Golff GT.log"}) {
        SCOPED_TRACE(odd);
        const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.changed);
        EXPECT_TRUE(r.error.contains(QStringLiteral("not an ordinary file"))) << r.error.toStdString();
        EXPECT_EQ(read(at(QStringLiteral("TVNDATA/Golff GT.gas"))), QByteArray("the owner's fuel log"));
        EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars"));
        EXPECT_FALSE(QFileInfo::exists(rescue()));
        QFile::remove(at(QStringLiteral("backup/") + QString::fromLatin1(odd)));
    }
}

TEST_F(RestoreFilesTest, aBackupWithAnOversizedFileChangesNothing)
{
    QFile big(at(QStringLiteral("backup/Golff GT.log")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(store::kMaxDataFileBytes + 1));
    big.close();
    const backup::RestoreResult r = backup::restoreFiles(at(QStringLiteral("backup")), data(), kNow);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Golff GT.log: the file is larger"))) << r.error.toStdString();
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/carinfo.dat"))), QByteArray("new cars"));
}

} // namespace
