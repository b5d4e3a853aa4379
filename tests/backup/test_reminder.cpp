/*
 * Drives the real selection screen's exit against the backup profile in TVNDATA/bkinfo.dat. When a
 * reminder is due, exiting opens the backup screen instead of ending the program, and the due flag
 * lives in a shared ProgramState so later selection screens see it. Each test plants a profile,
 * opens a selection screen and records the message boxes with MsgBoxScript. It then exits and
 * checks the boxes, whether the program ended, which screen is up and the profile's bytes.
 * Damaged, unwritable, undeletable, read-only and linked profiles are covered, the last two also
 * at a restore.
 */
#include "gui/app/startup.h"
#include "gui/app/selectionwindow.h"
#include "formtest.h"

#include <QPushButton>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using backuptest::kCorrupt;
using backuptest::kSaved;
using testsupport::MsgBoxScript;

namespace {

// Reference date: profiles are planted relative to it, and a due reminder is expected to write it
// into the profile.
const QDate kToday(2026, 12, 13);
// Prefix of the box for a profile that is kept; the path and a reason follow it.
const QString kLeftAsItIs = QStringLiteral("Error: Backup info file is corrupt or unreadable. It is left as it is: ");

// Exit from the real selection screen.
class ExitReminderTest : public backuptest::BackupFormTest {
protected:
    void SetUp() override
    {
        BackupFormTest::SetUp();
    }
    SelectionWindow *selection() { return ui::FindAs<SelectionWindow>(); }
    // Each call builds a new window that shares m_program, which is how the due flag outlives a
    // single screen.
    SelectionWindow *openSelection() { return qobject_cast<SelectionWindow *>(ui::Show(new SelectionWindow(m_program))); }

    // What lives as long as the program, handed to each selection screen.
    const std::shared_ptr<app::ProgramState> m_program = std::make_shared<app::ProgramState>();
    void exitProgram()
    {
        ASSERT_TRUE(selection());
        selection()->exitProgram();
        processEvents();
    }
};

TEST_F(ExitReminderTest, exit_showsTheBackupScreenInsteadOfEndingWhenAReminderIsDue)
{
    struct Case {
        const char *name;
        int daysAgo; // -1: no profile
        const char *days;
        bool due;
    } cases[] = {
        {"no profile", -1, "", true},
        {"29 of 30 days", 29, "30", false},
        {"30 of 30 days", 30, "30", true},
        {"30 days ahead", -30, "30", true},
        {"no reminder", 5000, "0", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each round so that a profile from an earlier case does not decide this one.
        QFile::remove(QStringLiteral("TVNDATA/bkinfo.dat"));
        if (c.daysAgo != -1)
            writeProfile(QStringLiteral("/media/usb/B"), kToday.addDays(-c.daysAgo), c.days);
        const QByteArray before = profile();
        ui::resetProgramEnded();
        m_ended = false;
        openSelection();
        MsgBoxScript boxes;
        exitProgram();
        // No case shows a box; a missing profile is due without a message.
        EXPECT_TRUE(boxes.calls.isEmpty());
        EXPECT_EQ(m_program->BackupDue, c.due);
        EXPECT_EQ(m_ended, !c.due);
        EXPECT_EQ(bool(backupScreen()), c.due);
        // With no profile, the backup screen itself creates bkinfo.dat. A due profile is rewritten
        // with kToday and the data folder in use, and one that is not due keeps its bytes.
        if (c.daysAgo == -1)
            EXPECT_TRUE(exists(QStringLiteral("TVNDATA/bkinfo.dat"))) << "made by the backup screen";
        else if (c.due)
            EXPECT_EQ(profile(), profileLine(QStringLiteral("/media/usb/B"), dataDir(), kToday, c.days));
        else
            EXPECT_EQ(profile(), before);
        ui::End();
        processEvents();
    }
}

TEST_F(ExitReminderTest, exit_withADamagedProfile_reportsItOnceAndShowsTheBackupScreen)
{
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), "\"/media/usb/B\",\"/x\",\"never\",\"30\"\r\n");
    openSelection();
    MsgBoxScript boxes;
    exitProgram();
    // One Critical box, then the backup screen. The profile is replaced by one pointing at
    // TVNBACKUP in the home folder, with the data folder in use, kToday and 30 days.
    EXPECT_EQ(boxes.texts(), QStringList{kCorrupt});
    EXPECT_EQ(boxes.calls.value(0).style, int(ui::Critical));
    EXPECT_TRUE(backupScreen());
    EXPECT_FALSE(m_ended);
    EXPECT_EQ(profile(), profileLine(QDir::homePath() + QStringLiteral("/TVNBACKUP"), dataDir(), kToday, "30"))
        << "a new profile in its place";
}

// A full disk is no damaged profile: it stays, and the owner is told why
// the reminder's date was not kept.
TEST_F(ExitReminderTest, exit_withAProfileThatCannotBeWritten_keepsIt)
{
    const QByteArray due = profileLine(QStringLiteral("/media/usb/B"), dataDir(), kToday.addDays(-30), "30");
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), due);
    openSelection();
    MsgBoxScript boxes;
    {
        // Writes are limited only during the exit. The one box names the file, the backup screen
        // still opens, and the due profile's bytes are unchanged.
        testsupport::WriteLimit disk(8);
        ASSERT_TRUE(disk.ok());
        exitProgram();
    }
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(
        QStringLiteral("Error: The date of this backup reminder could not be saved in the backup info file, which "
                       "is kept as it was: TVNDATA/bkinfo.dat: ")))
        << boxes.calls[0].text.toStdString();
    EXPECT_TRUE(backupScreen());
    EXPECT_EQ(profile(), due);
}

// A file even root cannot delete.
bool setImmutable(const QString &path, bool on)
{
    // Opens the file read-only, reads its inode flags, sets or clears FS_IMMUTABLE_FL and writes
    // them back. Returns false if the open or either ioctl fails, and closes the descriptor on
    // every path after a successful open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

TEST_F(ExitReminderTest, exit_withADamagedProfileThatCannotBeDeleted_isDueWithoutALoop)
{
    const QByteArray damaged = "\"/media/usb/B\",\"/x\",\"never\",\"30\"\r\n";
    writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), damaged);
    const QString path = dataDir() + QStringLiteral("/bkinfo.dat");
    // Where the flag cannot be set, the test is skipped rather than failed.
    if (!setImmutable(path, true))
        GTEST_SKIP() << "this file system cannot make a file undeletable";
    struct Restore {
        QString path;
        // Clears the flag however the test leaves, including after a failed assertion, so the file
        // can be removed afterwards.
        ~Restore() { setImmutable(path, false); }
    } restore{path};

    openSelection();
    MsgBoxScript boxes;
    exitProgram();
    EXPECT_EQ(boxes.firstLines(), QStringList{kLeftAsItIs + path + QStringLiteral(": the file is read-only")});
    EXPECT_TRUE(m_program->BackupDue);
    ASSERT_TRUE(backupScreen());
    EXPECT_EQ(profile(), damaged);
    // Leaving the backup screen ends the program with no second box, so the undeletable profile
    // does not bring the exit back to the reminder.
    backupScreen()->exitBackup();
    processEvents();
    EXPECT_TRUE(m_ended);
    EXPECT_EQ(boxes.calls.size(), 1);
}

// A profile made read-only, or a link, is the owner's: never removed or
// replaced, whether it cannot be read or only read through the link; it is
// named with the reason it stays, at the exit and at a restore.
TEST_F(ExitReminderTest, aReadOnlyOrLinkedProfile_isNamedAndLeft)
{
    const QString path = dataDir() + QStringLiteral("/bkinfo.dat");
    const QByteArray damaged = "\"/media/usb/B\",\"/x\",\"never\",\"30\"\r\n";
    // A valid profile outside the data folder, used as the link's target.
    writeFile(QStringLiteral("outside.dat"), profileLine(QStringLiteral("/media/usb/B"), dataDir(), kToday, "30"));
    const struct {
        const char *name;
        bool link;
    } cases[] = {{"read-only", false}, {"link", true}};
    for (const auto &c : cases) {
        for (const bool restore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (restore ? " restore" : " exit"));
            // Removes a link itself rather than outside.dat, so each round starts with no profile.
            QFile::remove(path);
            if (c.link) {
                ASSERT_TRUE(QFile::link(cwd() + QStringLiteral("/outside.dat"), path));
            } else {
                writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), damaged);
                ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
            }
            const QByteArray before = profile();
            MsgBoxScript boxes;
            if (restore) {
                EXPECT_FALSE(RestoreData());
            } else {
                openSelection();
                exitProgram();
                EXPECT_TRUE(backupScreen());
            }
            ASSERT_EQ(boxes.calls.size(), 1);
            EXPECT_TRUE(boxes.calls[0].text.startsWith(kLeftAsItIs + path + QStringLiteral(": the file ")))
                << boxes.calls[0].text.toStdString();
            EXPECT_EQ(boxes.calls[0].style, int(ui::Critical));
            // The link stays a link and, together with the byte check, neither kind of profile is
            // replaced.
            EXPECT_EQ(QFileInfo(path).isSymLink(), c.link);
            EXPECT_EQ(profile(), before);
            ui::End();
            processEvents();
            ui::resetProgramEnded();
        }
    }
}

TEST_F(ExitReminderTest, backupDue_carriesOverToALaterExitBackup)
{
    writeProfile(QStringLiteral("/media/usb/B"), kToday.addDays(-30), "30");
    openSelection();
    MsgBoxScript boxes;
    // The only box across the whole test, answered No wherever it appears.
    boxes.expect(kSaved, ui::No);
    exitProgram();
    ASSERT_TRUE(backupScreen());
    // Save Settings leaves the backup screen without ending the program, even though the reminder
    // was due.
    backupScreen()->saveSettings();
    processEvents();
    EXPECT_FALSE(backupScreen());
    ASSERT_TRUE(selection()) << "Save Settings goes back to the selection screen";
    EXPECT_FALSE(m_ended);

    // A vehicle opened and closed again: the selection screen shown then is
    // a new one, and the reminder's result goes on with the program.
    SelectionWindow *first = selection();
    ui::Unload(first);
    SelectionWindow::showScreen(m_program);
    processEvents();
    ASSERT_TRUE(selection());
    EXPECT_NE(selection(), first);

    // A later Backup... from the new screen still sees BackupDue in m_program, so leaving backup
    // now ends the program.
    child<QPushButton>(selection(), "Command3")->click(); // "Backup..."
    ASSERT_TRUE(backupScreen());
    backupScreen()->exitBackup();
    processEvents();
    EXPECT_TRUE(m_ended);
    EXPECT_EQ(boxes.texts(), QStringList{kSaved});
}

} // namespace
