// The window's start on a data folder that came from elsewhere: another
// computer's lock, a journal it cannot trust, a sync service's conflict
// copies. The owner is told each, gets in, and no file is lost.
#include "gui/app/startup.h"
#include "datadir.h"
#include "testsupport.h"
#include "core/platform/dates.h"
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "gui/widgets/msgbox.h"

#include <QDir>
#include <QLockFile>
#include <QSysInfo>

using testsupport::MsgBoxScript;

namespace {

// Each test writes its own lock, journal or conflict copies under TVNDATA and then calls
// PrepareDataFolder, checking both the message boxes it raised and the files it left behind.
class StartupTest : public testsupport::DataDirTest {
protected:
    // The lock is read and written through this relative path; after a successful claim the test
    // finds this machine's host name in this same file, so it is the lock PrepareDataFolder takes.
    static QString lockPath() { return QStringLiteral("TVNDATA/.torvane.lock"); }
    static QStringList firstLines(const MsgBoxScript &boxes) { return boxes.firstLines(); }
};

TEST_F(StartupTest, aLockFromAnotherComputerIsNamedAndTakenOverOnlyWhenTheOwnerSaysSo)
{
    // The lines follow QLockFile's layout of process id, application name and host name; because
    // the host is not this machine, the process id cannot be checked here.
    const QByteArray laptop = "4242\ntorvane\nlaptop-of-bob\n";
    write(lockPath(), laptop);
    {
        QFile f(lockPath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The file's modification time is what the box reports after "since", so it is set to 10
        // December and the text is compared with formatShortDate of that date.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 12, 10), QTime(8, 30)), QFileDevice::FileModificationTime));
    }
    {
        MsgBoxScript boxes;
        boxes.expect(QString(), ui::No);
        ui::fs::DataFolderClaim claim;
        int exitCode = -1;
        // Answering No ends the start with exit code 0 and no claim.
        EXPECT_FALSE(PrepareDataFolder(claim, exitCode));
        EXPECT_EQ(exitCode, 0);
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("on the computer \"laptop-of-bob\" since ")
                                                 + ui::formatShortDate(QDate(2026, 12, 10))))
            << boxes.calls[0].text.toStdString();
        // DefaultButton2 makes No the default, so a reflexive Enter does not take another
        // computer's lock.
        EXPECT_EQ(boxes.calls[0].style, int(ui::YesNo | ui::Question | ui::DefaultButton2));
        EXPECT_FALSE(claim.lock);
        EXPECT_EQ(read(lockPath()), laptop) << "left as it came";
    }
    // No answer is scripted here, yet the count below shows the same question came up once and was
    // taken as Yes; the lock is then rewritten with this machine's host name.
    MsgBoxScript boxes;
    ui::fs::DataFolderClaim claim;
    int exitCode = -1;
    EXPECT_TRUE(PrepareDataFolder(claim, exitCode));
    EXPECT_EQ(boxes.calls.size(), 1) << "the question, answered Yes";
    // The claim must stay alive past the next call: the lock it holds is what makes the second
    // start fail.
    ASSERT_TRUE(claim.lock);
    EXPECT_TRUE(read(lockPath()).contains(QSysInfo::machineHostName().toUtf8()));
    // Held now: a second start here is told another Torvane runs.
    MsgBoxScript second;
    ui::fs::DataFolderClaim other;
    EXPECT_FALSE(PrepareDataFolder(other, exitCode));
    EXPECT_EQ(second.firstLines(), QStringList{QStringLiteral(
                                       "Torvane is already running with these data files. Please use the Torvane "
                                       "window that is already open.")});
}

TEST_F(StartupTest, aStaleLockOfThisComputerIsTakenOverWithoutAWord)
{
    // The host name is this machine's and the process id belongs to no running process, so the
    // lock is stale and is taken without a box.
    write(lockPath(), QStringLiteral("999999999\ntorvane\n%1\n").arg(QSysInfo::machineHostName()).toUtf8());
    MsgBoxScript boxes;
    ui::fs::DataFolderClaim claim;
    int exitCode = -1;
    EXPECT_TRUE(PrepareDataFolder(claim, exitCode));
    EXPECT_TRUE(claim.lock);
    EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(StartupTest, conflictCopiesAndAnUntrustedJournalAreNamedAndKept)
{
    // Each name follows a different conflict-copy pattern; all of them must be reported and none
    // may be touched.
    const QStringList copies{QStringLiteral("Bob.gas.sync-conflict-20261213-101010-ABCDEFG"),
                             QStringLiteral("carinfo (conflicted copy 2026-12-13).dat"),
                             QStringLiteral("carinfo (Case Conflict).dat"), QStringLiteral("carinfo-LAPTOP.dat")};
    for (const QString &name : copies)
        write(QStringLiteral("TVNDATA/") + name, "another computer's entries\r\n");
    // The originals are written too, so the check at the end can show that Bob.gas is not mistaken
    // for a conflict copy.
    write(QStringLiteral("TVNDATA/carinfo.dat"), "\"2001\",\"Bob\",\"1\",\"NO\",\"NO\",\"Bob\",#2026-12-01#\r\n");
    write(QStringLiteral("TVNDATA/Bob.gas"), "#2026-12-01#,1,0,0\r\n");
    // A journal that asks for a REPLACE of Bob.gas but cannot be trusted: it is set aside, Bob.gas
    // keeps its bytes, and the warning says so.
    write(store::changeJournalPath(), "\"CHANGE\",\"PUT BACK\",\"x\"\r\n\"Bob.gas\",0,\"REPLACE\"\r\n");
    MsgBoxScript boxes;
    ui::fs::DataFolderClaim claim;
    int exitCode = -1;
    ASSERT_TRUE(PrepareDataFolder(claim, exitCode));
    // The journal warning comes first and the list of conflict copies second.
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("No file was changed"))) << boxes.calls[0].text.toStdString();
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("change.set-aside.tvn-journal")));
    EXPECT_EQ(boxes.calls[0].style, int(ui::Warning));
    for (const QString &name : copies)
        EXPECT_TRUE(boxes.calls[1].text.contains(u'\n' + name + u'\n')) << name.toStdString();
    EXPECT_FALSE(boxes.calls[1].text.contains(QStringLiteral("Bob.gas\n")));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob.gas")), QByteArray("#2026-12-01#,1,0,0\r\n"));
    for (const QString &name : copies)
        EXPECT_EQ(read(QStringLiteral("TVNDATA/") + name), QByteArray("another computer's entries\r\n"));
}

// Many copies: the first few are named and the rest counted, in a box that fits.
TEST_F(StartupTest, manyConflictCopiesAreCounted)
{
    // The copies are numbered 00 to 39, so naming 09 but not 10 shows that ten are named and 40 -
    // 10 = 30 are counted.
    for (int i = 0; i < 40; ++i)
        write(QStringLiteral("TVNDATA/Bob (conflicted copy 2026-12-%1).gas").arg(i, 2, 10, QLatin1Char('0')), "x\r\n");
    MsgBoxScript boxes;
    ui::fs::DataFolderClaim claim;
    int exitCode = -1;
    ASSERT_TRUE(PrepareDataFolder(claim, exitCode));
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("2026-12-09")));
    EXPECT_FALSE(boxes.calls[0].text.contains(QStringLiteral("2026-12-10")));
    EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("30 more"))) << boxes.calls[0].text.toStdString();
}

} // namespace
