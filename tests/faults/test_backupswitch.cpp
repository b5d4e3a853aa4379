// A backup stopped (the process killed) at each step of putting the new
// backup in place: once the next backup or restore has looked at the
// folder, it holds the previous backup whole or the new one whole, never
// two dates mixed, and nothing of the switch is left beside it.
#include "faultsupport.h"

#include "core/backup/backupdir.h"

#include <QDir>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

using namespace faults;
using backup::switchseam::Step;

namespace {

enum class Folder { Exchanged, Renamed, FilesReplaced };

class BackupSwitch : public WorkFolderTest {
protected:
    void TearDown() override
    {
        backup::switchseam::setHook({});
        WorkFolderTest::TearDown();
    }
    QString backupDir() const { return workPath(QStringLiteral("backup")); }
    QString dataDir() const { return workPath(QStringLiteral("TVNDATA")); }

    // The previous backup holds older copies of two data files, a file its
    // registry does not name and a file that is not the program's; the new
    // one replaces the two and keeps the others.
    void arrange(Folder folder)
    {
        QDir(backupDir()).removeRecursively();
        QDir(dataDir()).removeRecursively();
        QDir().mkpath(dataDir());
        QDir().mkpath(backupDir());
        writeBytes(QStringLiteral("TVNDATA/carinfo.dat"),
                   "\"2001\",\"Vehicle one\",\"1000\",\"YES\",\"NO\",\"Vehi 001\",#2026-01-01#\r\n");
        writeBytes(QStringLiteral("TVNDATA/Vehi 001"), QByteArray(3000, 'n'));
        writeBytes(QStringLiteral("TVNDATA/Vehi 001.gas"), QByteArray(500, 'g'));
        writeBytes(QStringLiteral("backup/carinfo.dat"), "\"old registry\"\r\n");
        writeBytes(QStringLiteral("backup/Vehi 001"), QByteArray(2000, 'o'));
        writeBytes(QStringLiteral("backup/Gone 002"), QByteArray(100, 'x'));
        writeBytes(QStringLiteral("backup/notes.txt"), "the owner's");
        if (folder == Folder::FilesReplaced) {
            QDir().mkpath(backupDir() + QStringLiteral("/photos"));
            writeBytes(QStringLiteral("backup/photos/car.jpg"), "a folder of the owner's");
        }
    }

    // Steps of one backup, in order; an exchange refused as on vfat.
    static backup::switchseam::Hook seam(Folder folder, const std::function<void()> &atEachStep)
    {
        return [=](Step step, const QString &) {
            atEachStep();
            return folder == Folder::Renamed && step == Step::Exchange ? QStringLiteral("Invalid argument") : QString();
        };
    }

    bool leftBeside() const
    {
        return QFileInfo::exists(workPath(QStringLiteral(".backup.torvane-new")))
            || QFileInfo::exists(workPath(QStringLiteral(".backup.torvane-old")));
    }
};

TEST_F(BackupSwitch, aKillAtEachStepLeavesOneWholeBackup)
{
    for (const Folder folder : {Folder::Exchanged, Folder::Renamed, Folder::FilesReplaced}) {
        SCOPED_TRACE(int(folder));
        arrange(folder);
        const Snapshot before = snapshot(backupDir());
        QList<Step> steps;
        backup::switchseam::setHook([&](Step step, const QString &path) {
            steps << step;
            return seam(folder, [] {})(step, path);
        });
        QString error;
        ASSERT_TRUE(backup::copyAllFiles(dataDir(), backupDir(), &error)) << error.toStdString();
        backup::switchseam::setHook({});
        const Snapshot after = snapshot(backupDir());
        ASSERT_NE(differences(before, after), QString());
        EXPECT_EQ(after.value(QStringLiteral("Gone 002")), before.value(QStringLiteral("Gone 002")));
        EXPECT_FALSE(leftBeside());
        EXPECT_EQ(steps.contains(Step::MoveOldAside), folder == Folder::Renamed);
        EXPECT_EQ(steps.contains(Step::Move), folder == Folder::FilesReplaced);
        const qsizetype marked = steps.indexOf(Step::Mark);
        ASSERT_GE(marked, 0);

        for (qsizetype k = 0; k < steps.size(); ++k) {
            SCOPED_TRACE(k);
            arrange(folder);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                qsizetype seen = 0;
                backup::switchseam::setHook(seam(folder, [&] {
                    if (seen++ == k)
                        _exit(9);
                }));
                backup::copyAllFiles(dataDir(), backupDir());
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 9);
            const bool whole = k > marked;
            if (folder == Folder::Exchanged) {
                // Never without a backup, even before anything looks at it.
                Snapshot now = snapshot(backupDir());
                now.remove(QStringLiteral(".torvane-backup.tvn-new"));
                EXPECT_TRUE(differences(before, now).isEmpty() || differences(after, now).isEmpty());
            }
            const backup::BackupRepair repair = backup::repairBackup(backupDir());
            EXPECT_EQ(repair.outcome, whole ? backup::BackupRepair::Completed : backup::BackupRepair::PutBack);
            EXPECT_TRUE(repair.message.contains(backupDir())) << repair.message.toStdString();
            EXPECT_EQ(differences(whole ? after : before, snapshot(backupDir())), QString());
            EXPECT_FALSE(leftBeside());
            EXPECT_EQ(backup::repairBackup(backupDir()).outcome, backup::BackupRepair::Nothing);
        }
    }
}

// A restore finds the backup half switched in (the previous one moved
// aside, the new one not yet in its place) and restores the new one whole.
TEST_F(BackupSwitch, aRestoreFinishesTheSwitchFirst)
{
    arrange(Folder::Renamed);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        backup::switchseam::Hook refuse = seam(Folder::Renamed, [] {});
        backup::switchseam::setHook([refuse](Step step, const QString &path) {
            if (step == Step::MoveNewIn)
                _exit(9);
            return refuse(step, path);
        });
        backup::copyAllFiles(dataDir(), backupDir());
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9);
    ASSERT_FALSE(QFileInfo::exists(backupDir()));

    const Snapshot backedUp = snapshot(dataDir());
    writeBytes(QStringLiteral("TVNDATA/Vehi 001"), QByteArray(10, 'c'));
    const backup::RestoreResult result =
        backup::restoreFiles(backupDir(), dataDir(), QDateTime(QDate(2026, 12, 13), QTime(10, 10, 10)));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    Snapshot now = snapshot(dataDir());
    now.remove(QStringLiteral("Gone 002"));
    now.remove(QStringLiteral("notes.txt"));
    EXPECT_EQ(differences(backedUp, now), QString());
    EXPECT_FALSE(leftBeside());
}

} // namespace
