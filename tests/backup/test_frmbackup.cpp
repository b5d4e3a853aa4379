/*
 * Tests the backup screen (BackupDialog) end to end. Each test loads it from a profile,
 * bkinfo.dat, in the data folder, changes its widgets, and triggers Save Settings, BACKUP NOW!,
 * Browse or exit. The tests then check the scripted message boxes, the profile's bytes, the files
 * in the backup folder, and which screen stays open. MsgBoxScript records each message box and
 * supplies scripted answers. A replaceable file-dialog handler stands in for the folder picker,
 * and FileSizeLimit makes writes fail partway. Several tests point HOME or the profile at folders
 * in the working folder to exercise the refusals before anything is written.
 */
#include "gui/widgets/filedialog.h"
#include "core/backup/backupdir.h"
#include "formtest.h"
#include "core/app/language.h"
#include "core/platform/clock.h"

#include <QFileInfo>
#include <QLabel>
#include <QTranslator>
#include <QCoreApplication>
#include <QPushButton>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using backuptest::BackupFormTest;
using backuptest::kSaved;
using testsupport::MsgBoxScript;

namespace {

// The date the tests expect in a profile that the screen writes.
const QDate kToday(2026, 12, 13);

class FrmBackupTest : public BackupFormTest {
protected:
    // The backup screen with the directory typed in, ready for "BACKUP NOW!".
    BackupDialog *openWithDir(const QString &dir)
    {
        // The profile names a different folder, a last backup three days back and a 30-day
        // reminder. The typed folder then replaces the profile's one on the screen.
        writeProfile(QStringLiteral("/elsewhere"), kToday.addDays(-3), "30");
        BackupDialog *f = openBackup();
        // A null screen is passed through, so the caller's ASSERT_TRUE reports it.
        if (f)
            box(f, "txtdir")->setText(dir);
        // This snapshot is taken after loading. A test whose action is refused can then show the
        // profile was not rewritten.
        m_profileBefore = profile();
        return f;
    }
    // The profile's bytes as they were just after openWithDir loaded the screen.
    QByteArray m_profileBefore;
};

// With no profile, loading shows the defaults (reminder on, 30 days, the home-folder backup path)
// and writes them at once with today's date. No message box appears.
TEST_F(FrmBackupTest, load_withoutProfile_showsTheDefaultsAndWritesThem)
{
    MsgBoxScript boxes;
    BackupDialog *f = openBackup();
    ASSERT_TRUE(f);
    EXPECT_TRUE(child<QCheckBox>(f, "chkbackup")->isChecked());
    EXPECT_TRUE(box(f, "txtbkdays")->isEnabled());
    EXPECT_EQ(box(f, "txtbkdays")->text(), QStringLiteral("30"));
    EXPECT_EQ(box(f, "txtdir")->text(), QDir::homePath() + QStringLiteral("/TVNBACKUP"));
    EXPECT_EQ(child<QLabel>(f, "lbllast_remind")->text(), QString());
    EXPECT_EQ(profile(), profileLine(QDir::homePath() + QStringLiteral("/TVNBACKUP"), dataDir(), kToday, "30"));
    EXPECT_TRUE(boxes.calls.isEmpty());
}

// "Browse..." beside the path box opens a folder picker at the folder typed
// there; a chosen folder replaces the text, a cancelled picker leaves it.
TEST_F(FrmBackupTest, browse_putsTheChosenFolderInThePathBox)
{
    MsgBoxScript boxes;
    BackupDialog *f = openBackup();
    ASSERT_TRUE(f);
    const QString typed = m_dir.path();
    box(f, "txtdir")->setText(typed);
    // The empty choice is a cancelled picker, which must leave the typed text. The second choice
    // must replace it.
    for (const QString &chosen : {QString(), QStringLiteral("/media/usb/TVNBACKUP")}) {
        QString startedAt;
        // Starting from Save proves that the click asked for Folder mode and the assertion did not
        // just pass on the initial value.
        ui::FileDialogMode mode = ui::FileDialogMode::Save;
        const ui::FileDialogHandler old = ui::setFileDialogHandler(
            [&](ui::FileDialogMode m, const QString &, const QString &start, const QString &) {
                mode = m;
                startedAt = start;
                return chosen;
            });
        child<QPushButton>(f, "cmdbrowse")->click();
        // The previous handler is put back before the assertions, so a failing check does not
        // leave this lambda and its captured locals installed.
        ui::setFileDialogHandler(old);
        EXPECT_EQ(mode, ui::FileDialogMode::Folder);
        EXPECT_EQ(startedAt, typed);
        EXPECT_EQ(box(f, "txtdir")->text(), chosen.isEmpty() ? typed : chosen);
    }
    EXPECT_EQ(child<QLabel>(f, "Label2")->text(), QStringLiteral("(Must have a FULL path name, e.g. /media/usb/TVNBACKUP)"));
    EXPECT_TRUE(boxes.calls.isEmpty());
}

// The window widens until the folder box shows the whole path, however it
// came there, in any language.
TEST_F(FrmBackupTest, theFolderBoxShowsTheWholePath)
{
    for (const app::LanguageChoice language : {app::LanguageChoice::English, app::LanguageChoice::German}) {
        SCOPED_TRACE(app::languageCode(language).toStdString());
        app::storeLanguageChoice(language);
        app::loadTranslations(*QCoreApplication::instance());
        MsgBoxScript boxes;
        // A long path with spaces, so the initial width must come from the text rather than from a
        // default size.
        writeProfile(QStringLiteral("/media/alice/USB STICK 2026/Torvane/TVNBACKUP"), QDate(2026, 12, 1), "30");
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        QLineEdit *dir = box(f, "txtdir");
        const QPushButton *browse = child<QPushButton>(f, "cmdbrowse");
        // The box shows its whole text only when it is wider than the text's advance plus a
        // margin, the Browse button is at least its size hint, and that button's right edge lies
        // inside the window.
        const auto showsWhole = [f, dir, browse] {
            return dir->width() > dir->fontMetrics().horizontalAdvance(dir->text()) + 4
                   && browse->width() >= browse->sizeHint().width()
                   && browse->mapTo(f, browse->rect().topRight()).x() < f->width();
        };
        processEvents();
        EXPECT_TRUE(showsWhole()) << dir->width();
        // A longer path arriving through Browse must widen the window again, not just when the
        // screen is loaded.
        const ui::FileDialogHandler old = ui::setFileDialogHandler(
            [](ui::FileDialogMode, const QString &, const QString &, const QString &) {
                return QStringLiteral("/media/alice/An even longer name of a backup disk/Torvane/TVNBACKUP");
            });
        child<QPushButton>(f, "cmdbrowse")->click();
        ui::setFileDialogHandler(old);
        processEvents();
        EXPECT_TRUE(showsWhole()) << dir->width();
        EXPECT_TRUE(boxes.calls.isEmpty());
        ui::Unload(f);
        processEvents();
        // Deleting the translators installed on the application leaves no German strings for the
        // next pass or for later tests.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly))
            delete t;
    }
}

TEST_F(FrmBackupTest, load_showsWhatTheProfileHolds)
{
    // A record holds the backup folder, the data folder, a #date# field and the reminder days.
    // Days "0" means no reminder. A date field holding text makes the whole reminder read as off,
    // with days "0" and an empty last-date label. A valid date is shown as month/day/year without
    // leading zeros.
    struct Case {
        const char *name;
        QByteArray line;
        bool checked;
        const char *days, *dir, *date;
    } cases[] = {
        {"no reminder", "\"/media/usb/B\",\"/x\",#2003-10-05#,\"0\"\r\n", false, "0", "/media/usb/B", "10/5/2003"},
        {"45 days", "\"/media/usb/B\",\"/x\",#2003-10-05#,\"45\"\r\n", true, "45", "/media/usb/B", "10/5/2003"},
        {"date holds text", "\"/media/usb/B\",\"/x\",\"Monday\",\"45\"\r\n", false, "0", "/media/usb/B", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MsgBoxScript boxes;
        writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), c.line);
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        EXPECT_EQ(child<QCheckBox>(f, "chkbackup")->isChecked(), c.checked);
        EXPECT_EQ(box(f, "txtbkdays")->isEnabled(), c.checked);
        EXPECT_EQ(box(f, "txtbkdays")->text(), QString::fromLatin1(c.days));
        EXPECT_EQ(box(f, "txtdir")->text(), QString::fromLatin1(c.dir));
        EXPECT_EQ(child<QLabel>(f, "lbllast_remind")->text(), QString::fromLatin1(c.date));
        EXPECT_EQ(profile(), c.line) << "loading never rewrites an existing profile";
        EXPECT_TRUE(boxes.calls.isEmpty());
        ui::Unload(f);
        processEvents();
    }
}

// A profile with 0 days loads unchecked. Checking the box enables the days box but leaves "0" in
// it, which saving must refuse.
TEST_F(FrmBackupTest, saveSettings_checkedWithZeroDays_isRefused)
{
    writeProfile(QStringLiteral("/media/usb/B"), kToday.addDays(-3), "0");
    const QByteArray before = profile();
    BackupDialog *f = openBackup();
    ASSERT_TRUE(f);
    auto *check = child<QCheckBox>(f, "chkbackup");
    check->click();
    EXPECT_TRUE(box(f, "txtbkdays")->isEnabled());
    EXPECT_EQ(box(f, "txtbkdays")->text(), QStringLiteral("0"));

    MsgBoxScript boxes;
    // The refusal is a warning that moves focus to the days box and leaves both the profile and
    // the screen as they were.
    f->saveSettings();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Error: Invalid number of days between backup.")});
    EXPECT_EQ(boxes.calls.value(0).style, int(ui::Warning));
    EXPECT_EQ(f->focusWidget(), box(f, "txtbkdays"));
    EXPECT_EQ(profile(), before);
    EXPECT_EQ(backupScreen(), f);

    box(f, "txtbkdays")->setText(QStringLiteral("12"));
    // Unchecking disables the days box and resets it to "0", whatever number was typed there.
    check->click();
    EXPECT_FALSE(box(f, "txtbkdays")->isEnabled());
    EXPECT_EQ(box(f, "txtbkdays")->text(), QStringLiteral("0"));
}

TEST_F(FrmBackupTest, saveSettings_writesTheScreenThenReturnsToTheSelection)
{
    // After a save the screen asks whether to back up now. No must create nothing; Yes must make
    // the backup and report it. Either way the screen closes and the vehicle selection shows,
    // without ending the program.
    for (const int answer : {int(ui::No), int(ui::Yes)}) {
        SCOPED_TRACE(answer == ui::Yes ? "backup now" : "no backup");
        const QString target = cwd() + (answer == ui::Yes ? QStringLiteral("/yes") : QStringLiteral("/no"));
        BackupDialog *f = openWithDir(target);
        ASSERT_TRUE(f);
        // The profile from openWithDir had the reminder on, so this click turns it off and the
        // saved days become "0".
        child<QCheckBox>(f, "chkbackup")->click(); // no reminder
        MsgBoxScript boxes;
        boxes.expect(kSaved, answer);
        f->saveSettings();
        processEvents();
        if (answer == ui::Yes) {
            EXPECT_EQ(boxes.texts(), (QStringList{kSaved, backuptest::kDone}));
            EXPECT_EQ(files(target), (QStringList{QStringLiteral("Golff GT"), QStringLiteral("bkinfo.dat"),
                                                  QStringLiteral("carinfo.dat")}));
        } else {
            EXPECT_EQ(boxes.texts(), QStringList{kSaved});
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        EXPECT_EQ(boxes.calls.value(0).style, int(ui::YesNo));
        EXPECT_EQ(profile(), profileLine(target, dataDir(), kToday, "0"));
        EXPECT_FALSE(backupScreen());
        EXPECT_TRUE(ui::Find(QStringLiteral("frmSelectCar")));
        EXPECT_FALSE(m_ended);
    }
}

TEST_F(FrmBackupTest, aProfileThatCannotBeWritten_isNeverReportedAsSaved_andIsNamed)
{
    // What can stand where the profile belongs and must not be written: a
    // folder, a link (to a file outside) and a file the owner made read-only.
    const QString path = dataDir() + QStringLiteral("/bkinfo.dat");
    // The outside file that the link case points at. Its content must survive the attempted save.
    const QString outside = cwd() + QStringLiteral("/outside.dat");
    const QByteArray kept = "\"/media/usb/B\",\"damaged";
    struct Case {
        const char *name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
        {"link",
         [&] {
             writeFile(QStringLiteral("outside.dat"), kept);
             ASSERT_TRUE(QFile::link(outside, path));
         }},
        {"read-only",
         [&] {
             writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), kept);
             ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         }},
    };
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass first makes the path writable, then removes the file or link and any folder at
        // the path, and removes the previous pass's backup, so every case starts clean.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
        QDir(path).removeRecursively();
        QDir(target).removeRecursively();
        c.make();
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        box(f, "txtdir")->setText(target);
        MsgBoxScript boxes;
        f->saveSettings();
        // A save that cannot write the profile is a critical error naming the profile's path. The
        // screen stays open so the typed settings are not lost.
        EXPECT_EQ(boxes.firstLines(), QStringList{QStringLiteral("Error: Backup settings could not be saved.")});
        EXPECT_TRUE(boxes.texts().value(0).contains(path + QStringLiteral(": "))) << "names the profile";
        EXPECT_EQ(boxes.calls.value(0).style, int(ui::Critical));
        EXPECT_EQ(backupScreen(), f) << "the screen stays so the settings are not lost";

        boxes.calls.clear();
        // BACKUP NOW! still copies the data folder, but reports the backup as failed because it
        // cannot record it in the profile.
        f->backUpNow();
        EXPECT_EQ(boxes.firstLines(), QStringList{backuptest::kBackupFailed}) << "the copy is made, the profile is not";
        EXPECT_TRUE(boxes.texts().value(0).contains(path + QStringLiteral(": "))) << "names the profile";
        EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/carinfo.dat")), backuptest::kCars);
        // A folder at the profile's path has no content to compare, so only the link and read-only
        // cases check that the profile is left as is.
        if (QString(c.name) != QLatin1String("folder")) {
            EXPECT_EQ(readFile(QStringLiteral("TVNDATA/bkinfo.dat")), kept) << "left as it is";
            // The link case must still be a link afterwards. Replacing it with a plain file would
            // not count as leaving it as is.
            EXPECT_EQ(QFileInfo(path).isSymLink(), QString(c.name) == QLatin1String("link"));
        }
        ui::Unload(f);
    }
}

TEST_F(FrmBackupTest, backupNow_intoAnExistingFolder_replacesSameNamesAndLeavesOthers)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    ASSERT_TRUE(QDir().mkdir(target));
    writeFile(QStringLiteral("TVNBACKUP/carinfo.dat"), "stale");
    writeFile(QStringLiteral("TVNBACKUP/notes.txt"), "mine");
    // The target already holds a stale registry and an owner's file. The backup overwrites the
    // registry, adds the vehicle file, and keeps notes.txt.
    BackupDialog *f = openWithDir(target);
    ASSERT_TRUE(f);
    MsgBoxScript boxes;
    f->backUpNow();
    EXPECT_EQ(boxes.texts(), QStringList{backuptest::kDone});
    EXPECT_EQ(boxes.calls.value(0).style, int(ui::Information));
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/carinfo.dat")), backuptest::kCars);
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/Golff GT")), QByteArray("the schedule\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/notes.txt")), QByteArray("mine"));
    // The profile in the backup equals the one before the backup, so it was copied before the
    // screen rewrote it with today's date and the new folder.
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/bkinfo.dat")), m_profileBefore) << "copied before its rewrite";
    EXPECT_EQ(profile(), profileLine(target, dataDir(), kToday, "30"));
    EXPECT_EQ(backupScreen(), f) << "the screen stays open";
}

// A copy left unfinished beside the folder by a backup that was stopped is
// removed, and the owner told, before the new backup is made.
TEST_F(FrmBackupTest, backupNow_afterAStoppedBackup_saysWhatItFoundAndBacksUp)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    // The leftover copy sits beside the target, named with a leading period plus the target's name
    // plus .torvane-new.
    ASSERT_TRUE(QDir().mkpath(cwd() + QStringLiteral("/.TVNBACKUP.torvane-new")));
    writeFile(QStringLiteral(".TVNBACKUP.torvane-new/carinfo.dat"), "half of a backup");
    BackupDialog *f = openWithDir(target);
    ASSERT_TRUE(f);
    MsgBoxScript boxes;
    f->backUpNow();
    // Exactly two boxes are expected: an Information box about the removed leftover, then the
    // usual completion message.
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls.at(0).style, int(ui::Information));
    EXPECT_TRUE(boxes.calls.at(0).text.contains(QStringLiteral("the unfinished copy was removed")))
        << boxes.calls.at(0).text.toStdString();
    EXPECT_EQ(boxes.calls.at(1).text, backuptest::kDone);
    EXPECT_FALSE(QFileInfo::exists(cwd() + QStringLiteral("/.TVNBACKUP.torvane-new")));
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/carinfo.dat")), backuptest::kCars);
}

TEST_F(FrmBackupTest, backupNow_intoTheDataFolder_isRefusedBeforeAnythingIsCopied)
{
    ASSERT_TRUE(QFile::link(dataDir(), cwd() + QStringLiteral("/datalink")));
    // The data folder written directly, with a trailing slash, through "..", through a link, and a
    // folder inside it. All are refused before any copy, and the data folder's files and the
    // profile stay unchanged.
    for (const char *dir : {"/TVNDATA", "/TVNDATA/", "/TVNDATA/../TVNDATA", "/datalink", "/TVNDATA/inner"}) {
        SCOPED_TRACE(dir);
        BackupDialog *f = openWithDir(cwd() + QString::fromLatin1(dir));
        ASSERT_TRUE(f);
        MsgBoxScript boxes;
        f->backUpNow();
        EXPECT_EQ(boxes.firstLines(), QStringList{backuptest::kBackupFailed});
        EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("is the data folder"))) << "with its reason";
        EXPECT_EQ(boxes.calls.value(0).style, int(ui::Critical));
        EXPECT_EQ(files(dataDir()), (QStringList{QStringLiteral("Golff GT"), QStringLiteral("bkinfo.dat"),
                                                 QStringLiteral("carinfo.dat")}));
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")), backuptest::kCars);
        EXPECT_EQ(profile(), m_profileBefore);
        ui::Unload(f);
        processEvents();
    }
}

// A restore's rescue folder may hold the only copy of what it replaced.
TEST_F(FrmBackupTest, backupNow_intoARescueFolder_isRefusedBeforeAnythingIsCopied)
{
    for (const QString &rescue : {QStringLiteral("TVNDATA-before-restore"),
                                  QStringLiteral("TVNDATA-before-restore-2026-12-01T080000")}) {
        SCOPED_TRACE(rescue.toStdString());
        ASSERT_TRUE(QDir(cwd()).mkpath(rescue));
        const QString kept = rescue + QStringLiteral("/Golff GT");
        writeFile(kept, "the only copy");
        BackupDialog *f = openWithDir(cwd() + u'/' + rescue);
        ASSERT_TRUE(f);
        MsgBoxScript boxes;
        f->backUpNow();
        EXPECT_EQ(boxes.firstLines(), QStringList{backuptest::kBackupFailed});
        EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("a restore keeps the files it replaced")));
        EXPECT_EQ(readFile(kept), QByteArray("the only copy"));
        EXPECT_EQ(profile(), m_profileBefore);
        ui::Unload(f);
        processEvents();
    }
}

// Each case gives a folder and a prompt answer, where 0 means no scripted answer, and lists the
// first lines of the expected boxes in order.
TEST_F(FrmBackupTest, backupNow_pathsThatCannotTakeTheBackup)
{
    writeFile(QStringLiteral("plain.txt"), "a file, not a folder");
    const bool haveProc = QFileInfo::exists(QStringLiteral("/proc/self"));
    // A folder under /proc that cannot exist, used to trigger the disk prompt. Cancel stops with
    // only the prompt, and Ok goes on to a failed backup.
    const QString otherDisk = QStringLiteral("/proc/torvane-none/TVNBACKUP");
    struct Case {
        QString dir;
        int promptAnswer;
        QStringList texts;
    } cases[] = {
        {QStringLiteral("A:\\TVNBACKUP"), 0, {backup::incompletePathMessage()}},
        {QStringLiteral("TVNBACKUP"), 0, {backup::incompletePathMessage()}},
        {cwd() + QStringLiteral("/plain.txt/TVNBACKUP"), 0, {backuptest::kBackupFailed}},
        {cwd() + QStringLiteral("/no/such/TVNBACKUP"), 0, {backuptest::kBackupFailed}},
        {otherDisk, ui::Cancel, {backuptest::kDiskPrompt}},
        {otherDisk, ui::Ok, {backuptest::kDiskPrompt, backuptest::kBackupFailed}},
    };
    EXPECT_EQ(backup::incompletePathMessage(),
              QStringLiteral("Error: Backup directory must be a complete path (for example: /media/usb/TVNBACKUP)"));
    const QStringList workingFolder = files(cwd());
    for (const Case &c : cases) {
        // The disk-prompt cases are skipped where /proc is absent, and the other cases still run.
        if (c.dir == otherDisk && !haveProc)
            continue;
        SCOPED_TRACE(c.dir.toStdString());
        BackupDialog *f = openWithDir(c.dir);
        ASSERT_TRUE(f);
        MsgBoxScript boxes;
        if (c.promptAnswer)
            boxes.expect(backuptest::kDiskPrompt, c.promptAnswer);
        f->backUpNow();
        EXPECT_EQ(boxes.firstLines(), c.texts);
        if (c.texts.first() == backuptest::kDiskPrompt) {
            EXPECT_EQ(boxes.calls.value(0).style, int(ui::OkCancel));
        }
        EXPECT_EQ(profile(), m_profileBefore);
        // The working folder's listing is unchanged, so no refused path left a partly made folder
        // behind.
        EXPECT_EQ(files(cwd()), workingFolder) << "nothing made in the working folder";
        ui::Unload(f);
        processEvents();
    }
}

// Both Save Settings and BACKUP NOW! give the same warning, move focus to the folder box, write no
// profile, and create no folder.
TEST_F(FrmBackupTest, aDirectoryWithADoubleQuote_isRefusedBeforeAnythingIsWritten)
{
    // The profile's record line cannot carry the quote: the backup would go
    // to one folder and the profile (and a restore) name another.
    const QString target = cwd() + QStringLiteral("/12\" disk");
    const QString refusal = QStringLiteral("Error: Backup directory cannot contain a double quote (\").");
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save Settings" : "BACKUP NOW!");
        BackupDialog *f = openWithDir(target);
        ASSERT_TRUE(f);
        MsgBoxScript boxes;
        if (save)
            f->saveSettings();
        else
            f->backUpNow();
        processEvents();
        EXPECT_EQ(boxes.texts(), QStringList{refusal});
        EXPECT_EQ(boxes.calls.value(0).style, int(ui::Warning));
        EXPECT_EQ(f->focusWidget(), box(f, "txtdir"));
        EXPECT_EQ(profile(), m_profileBefore);
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(backupScreen(), f) << "the screen stays open";
        ui::Unload(f);
        processEvents();
    }
}

// Writes beyond a size fail as on a full disk (root ignores read-only folders).
class FileSizeLimit {
public:
    // Lowers only the soft per-file size limit and ignores SIGXFSZ, so a write past the limit
    // fails with an error instead of killing the test process. If setrlimit refuses the new value,
    // ok() returns false.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores both the earlier limit and the earlier signal handler, so only the enclosing scope
    // runs under the cap.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old = {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

TEST_F(FrmBackupTest, backupNow_aWriteThatFails_reportsItAndKeepsThePreviousBackupWhole)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    ASSERT_TRUE(QDir().mkdir(target));
    writeFile(QStringLiteral("TVNBACKUP/carinfo.dat"), backuptest::kCars);
    writeFile(QStringLiteral("TVNBACKUP/zz big.gas"), "the old backup of it");
    // The new registry adds a vehicle whose fuel file is 1 MiB (1 << 20 bytes), four times the 256
    // KiB cap set below. Its copy must fail partway.
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"),
              backuptest::kCars + "\"2011\",\"Big\",\"1\",\"YES\",\"NO\",\"zz big\",#2010-05-01#\r\n");
    writeFile(QStringLiteral("TVNDATA/zz big.gas"), QByteArray(1 << 20, 'g'));
    BackupDialog *f = openWithDir(target);
    ASSERT_TRUE(f);
    MsgBoxScript boxes;
    {
        // The scope ends right after BACKUP NOW!, so the assertions and later tests run without
        // the cap.
        FileSizeLimit limit(256 * 1024);
        ASSERT_TRUE(limit.ok());
        f->backUpNow();
    }
    EXPECT_EQ(boxes.firstLines(), QStringList{backuptest::kBackupFailed});
    EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("zz big.gas"))) << "the file that failed";
    EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("The previous backup in %1 is unchanged.").arg(target)));
    EXPECT_EQ(boxes.calls.value(0).style, int(ui::Critical));
    // The target keeps exactly its two earlier files with their old content, and no hidden folder
    // from the failed copy remains.
    EXPECT_EQ(files(target), (QStringList{QStringLiteral("carinfo.dat"), QStringLiteral("zz big.gas")}))
        << "no file of the failed backup, no half-written or temporary file left";
    EXPECT_TRUE(QDir(target).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/zz big.gas")), QByteArray("the old backup of it"));
    EXPECT_EQ(profile(), m_profileBefore);
}

// A folder only the profile names (it may have come with a received data
// folder) is shown for confirmation before the first backup into it; a
// backup made there, or a folder typed on the screen, is asked no more.
TEST_F(FrmBackupTest, backupNow_intoAFolderOnlyTheProfileNames_asksFirst)
{
    const QString target = cwd() + QStringLiteral("/TVNBACKUP");
    writeProfile(target, kToday.addDays(-3), "30");
    const QByteArray received = profile();
    // The passes depend on their order. No leaves nothing behind. Yes confirms and backs up. The
    // third pass (0) expects no question, because the folder now holds the backup made by the
    // second pass.
    for (const int answer : {int(ui::No), int(ui::Yes), 0}) {
        SCOPED_TRACE(answer);
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        MsgBoxScript boxes;
        if (answer)
            boxes.expect(backuptest::confirmTarget(target), answer);
        f->backUpNow();
        if (answer == ui::No) {
            EXPECT_EQ(boxes.texts(), QStringList{backuptest::confirmTarget(target)});
            EXPECT_EQ(boxes.calls.value(0).style, int(ui::YesNo | ui::Question | ui::DefaultButton2));
            EXPECT_FALSE(QFileInfo::exists(target));
            EXPECT_EQ(profile(), received);
        } else {
            EXPECT_EQ(boxes.texts().last(), backuptest::kDone);
            EXPECT_EQ(boxes.calls.size(), answer ? 2 : 1);
            EXPECT_EQ(readFile(QStringLiteral("TVNBACKUP/carinfo.dat")), backuptest::kCars);
        }
        ui::Unload(f);
        processEvents();
    }
    // Another folder in a profile is asked about again; one typed is not.
    const QString other = cwd() + QStringLiteral("/OTHER");
    writeProfile(other, kToday.addDays(-3), "30");
    BackupDialog *f = openBackup();
    ASSERT_TRUE(f);
    MsgBoxScript boxes;
    boxes.expect(backuptest::confirmTarget(other), ui::No);
    f->backUpNow();
    // The second attempt uses a folder typed on the screen, so it goes ahead without asking. Only
    // the profile's other folder was asked about.
    box(f, "txtdir")->setText(cwd() + QStringLiteral("/TYPED"));
    f->backUpNow();
    EXPECT_EQ(boxes.texts(), (QStringList{backuptest::confirmTarget(other), backuptest::kDone}));
}

// The home folder, or a folder of the owner's files holding no earlier
// backup, is refused with its reason before anything is written, however
// the profile came to name it.
TEST_F(FrmBackupTest, backupNow_amongTheOwnersFiles_isRefusedWithItsReason)
{
    const QByteArray home = qgetenv("HOME");
    // HOME points into the working folder, so the home-folder and owner's-files rules apply to
    // folders this test made. The original value is restored at the end.
    qputenv("HOME", (cwd() + QStringLiteral("/home")).toUtf8());
    ASSERT_TRUE(QDir().mkpath(cwd() + QStringLiteral("/home/.config/autostart")));
    writeFile(QStringLiteral("home/.bashrc"), "mine");
    writeFile(QStringLiteral("home/.config/autostart/tool.desktop"), "mine");
    const struct {
        const char *dir, *reason;
    } cases[] = {{"/home", "home folder"}, {"/home/.config/autostart", "no earlier backup"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dir);
        // Each case puts the refused folder in the profile rather than the text box, so a profile
        // naming it is refused just as a typed path is.
        writeProfile(cwd() + QLatin1String(c.dir), kToday.addDays(-3), "30");
        const QByteArray before = profile();
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        MsgBoxScript boxes;
        f->backUpNow();
        EXPECT_EQ(boxes.firstLines(), QStringList{backuptest::kBackupFailed});
        EXPECT_TRUE(boxes.calls.value(0).text.contains(QLatin1String(c.reason))) << boxes.calls.value(0).text.toStdString();
        EXPECT_EQ(profile(), before);
        ui::Unload(f);
        processEvents();
    }
    // Neither refused folder gained or lost an entry.
    EXPECT_EQ(files(cwd() + QStringLiteral("/home")), (QStringList{QStringLiteral(".bashrc"), QStringLiteral(".config")}));
    EXPECT_EQ(files(cwd() + QStringLiteral("/home/.config/autostart")), QStringList{QStringLiteral("tool.desktop")});
    qputenv("HOME", home);
}

TEST_F(FrmBackupTest, exitBackup_endsTheProgramOnlyAfterAReminder)
{
    for (const bool due : {false, true}) {
        SCOPED_TRACE(due ? "reminder" : "no reminder");
        ui::Show(new ui::Form(QStringLiteral("frmSelectCar")));
        // When due is true the screen is opened as a reminder. Only then does exiting end the
        // program, and the selection screen is gone too.
        BackupDialog *f = openBackup(due);
        ASSERT_TRUE(f);
        f->exitBackup();
        processEvents();
        EXPECT_FALSE(backupScreen());
        EXPECT_EQ(m_ended, due);
        EXPECT_EQ(bool(ui::Find(QStringLiteral("frmSelectCar"))), !due);
    }
}

} // namespace

// However the check box changes, the days box follows: a mouse click, the
// program's setChecked, or a screen reader's toggle action.
TEST_F(FrmBackupTest, theDaysBoxFollowsTheCheckBoxHoweverItChanges)
{
    using testsupport::StateChange;
    // Each pass reloads a profile with the reminder on, unchecks the box and checks it again,
    // changing the state by one of the three ways.
    for (StateChange how : {StateChange::Click, StateChange::SetChecked, StateChange::AccessibleToggle}) {
        SCOPED_TRACE(testsupport::stateChangeName(how));
        writeProfile(QStringLiteral("/media/usb/B"), kToday.addDays(-3), "30");
        BackupDialog *f = openBackup();
        ASSERT_TRUE(f);
        auto *check = child<QCheckBox>(f, "chkbackup");
        ASSERT_TRUE(check->isChecked());
        EXPECT_TRUE(box(f, "txtbkdays")->isEnabled());
        testsupport::changeState(check, false, how);
        EXPECT_FALSE(check->isChecked());
        EXPECT_FALSE(box(f, "txtbkdays")->isEnabled());
        // Unchecking disables the days box and resets it to "0" whichever way the state changed.
        EXPECT_EQ(box(f, "txtbkdays")->text(), QStringLiteral("0"));
        testsupport::changeState(check, true, how);
        EXPECT_TRUE(box(f, "txtbkdays")->isEnabled());
        ui::Unload(f);
        processEvents();
    }
}
