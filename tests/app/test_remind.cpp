// "Remind me at login": the owner's override of the autostart entry, and the
// selection screen's check box that switches it.
#include "gui/app/startup.h"
#include "gui/widgets/controls.h"
#include "gui/app/selectionwindow.h"
#include "testsupport.h"
#include "core/platform/autostart.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>

using testsupport::MsgBoxScript;
using testsupport::StateChange;

namespace {

// The installed entry as the tests expect it byte for byte. When no installed entry exists,
// setEnabled(true) must write exactly these bytes. Its TryExec=torvane is looked up on the PATH
// that SetUp builds.
const QByteArray kEntry = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Torvane reminders\n"
                          "Comment=Tells you at login when a vehicle needs service\n"
                          "Exec=torvane --notify\n"
                          "TryExec=torvane\n"
                          "Icon=torvane\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n";
// The hiding override is the whole entry with Hidden=true appended as its last line, and
// setEnabled(false) is expected to write exactly this.
const QByteArray kHidden = kEntry + "Hidden=true\n";

// Each test points the XDG variables and PATH into its work folder, so autostart reads and writes
// only files created there.
class RemindTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_CURRENT_DESKTOP", "PATH"})
            m_oldEnv.append({name, qgetenv(name)});
        // The override folder comes from here: overridePath() is expected to be
        // config/autostart/torvane-notify.desktop under it.
        qputenv("XDG_CONFIG_HOME", at(QStringLiteral("config")).toUtf8());
        // The installed entry, in the second of two system folders.
        qputenv("XDG_CONFIG_DIRS", (at(QStringLiteral("nothing")) + u':' + at(QStringLiteral("xdg"))).toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        // The program its TryExec looks for, installed.
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("bin"))));
        // An owner-executable file, so that TryExec=torvane resolves through PATH.
        write(at(QStringLiteral("bin/torvane")), "#!/bin/sh\n");
        ASSERT_TRUE(QFile::setPermissions(at(QStringLiteral("bin/torvane")),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The bin folder goes first, so it is searched before the saved PATH.
        qputenv("PATH", at(QStringLiteral("bin")).toUtf8() + ':' + m_oldEnv.last().second);
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("xdg/autostart"))));
        m_installed = at(QStringLiteral("xdg/autostart/torvane-notify.desktop"));
        write(m_installed, kEntry);
        m_entry = at(QStringLiteral("config/autostart/torvane-notify.desktop"));
        // The override folder exists before every test. The check box test replaces it with a file
        // to make writing fail.
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("config/autostart"))));
    }
    void TearDown() override
    {
        // A variable that was unset before reads back null from qgetenv, so it is unset again
        // rather than set to an empty value.
        for (const auto &[name, value] : m_oldEnv)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        WorkDirTest::TearDown();
    }

    // Pairs of name and original value. The names are string literals, so the pointers stay valid
    // after SetUp.
    QList<std::pair<const char *, QByteArray>> m_oldEnv;
    QString m_installed, m_entry;
};

// Without an installed entry and without the program on the PATH, nothing
// the desktop would run exists: it is said, and no entry is left behind.
TEST_F(RemindTest, anEntryThatWouldNotRunIsNotLeftBehind)
{
    QFile::remove(m_installed);
    qputenv("PATH", at(QStringLiteral("nothing")).toUtf8());
    QString why;
    // With no installed entry, switching on would have to write the program's own entry. Its
    // TryExec finds nothing on this PATH, so the call refuses, names the key and writes no file.
    EXPECT_FALSE(ui::autostart::setEnabled(true, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("TryExec"))) << why.toStdString();
    EXPECT_FALSE(QFile::exists(m_entry));
}

TEST_F(RemindTest, OffWritesTheHidingEntryOnRemovesIt)
{
    // With an installed entry, on is the default. Off writes kHidden. On deletes the override
    // rather than writing Hidden=false, so the installed entry shows through. A second on still
    // succeeds and writes nothing.
    EXPECT_EQ(ui::autostart::overridePath(), m_entry);
    EXPECT_TRUE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(false));
    EXPECT_EQ(read(m_entry), kHidden);
    EXPECT_FALSE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true));
    EXPECT_FALSE(QFile::exists(m_entry));
    EXPECT_TRUE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true)) << "on when already on";
    EXPECT_FALSE(QFile::exists(m_entry));

    // The hiding entry of an earlier version, without TryExec, is its own too.
    write(m_entry, QByteArray(kEntry).replace("TryExec=torvane\n", "") + "Hidden=true\n");
    EXPECT_FALSE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true));
    EXPECT_FALSE(QFile::exists(m_entry));
}

TEST_F(RemindTest, WithoutAnInstalledEntryOnWritesTheOwnersOwn)
{
    // With nothing installed, the default is off, and on writes the full kEntry as the override.
    ASSERT_TRUE(QFile::remove(m_installed));
    EXPECT_FALSE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true));
    EXPECT_EQ(read(m_entry), kEntry);
    EXPECT_TRUE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(false));
    EXPECT_EQ(read(m_entry), kHidden);
    EXPECT_FALSE(ui::autostart::isEnabled());
}

// An owner's own entry (their command, their delay, their comments) keeps
// every byte but its Hidden key.
TEST_F(RemindTest, TheOwnersEntryChangesOnlyItsHiddenKey)
{
    // An owner's entry with a comment, its own Exec, a delay and a second group. The helper `with`
    // inserts a line right after the delay line. For example, with("Hidden=true\n") puts that line
    // before the blank line and "[Desktop Action later]".
    const QByteArray own = "# mine\n"
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Exec=sh -c 'sleep 30; torvane --notify'\n"
                           "X-GNOME-Autostart-Delay=30\n"
                           "\n"
                           "[Desktop Action later]\n"
                           "Name=Later\n";
    const auto with = [&](const QByteArray &line) {
        return QByteArray(own).replace("X-GNOME-Autostart-Delay=30\n", "X-GNOME-Autostart-Delay=30\n" + line);
    };
    write(m_entry, own);
    EXPECT_TRUE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(false));
    EXPECT_EQ(read(m_entry), with("Hidden=true\n"));
    EXPECT_FALSE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true));
    // The owner's file is kept on: its Hidden key becomes false, and neither the key nor the file
    // is removed.
    EXPECT_EQ(read(m_entry), with("Hidden=false\n"));
    EXPECT_TRUE(ui::autostart::isEnabled());

    // Switched off the GNOME way: switched on the same way.
    const QByteArray gnome = "[Desktop Entry]\nExec=torvane --notify\nX-GNOME-Autostart-enabled=false\n";
    // An entry switched off through X-GNOME-Autostart-enabled=false has that key set to true in
    // place, and no Hidden key is added.
    write(m_entry, gnome);
    EXPECT_FALSE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true));
    EXPECT_EQ(read(m_entry), "[Desktop Entry]\nExec=torvane --notify\nX-GNOME-Autostart-enabled=true\n");
    EXPECT_TRUE(ui::autostart::isEnabled());
}

TEST_F(RemindTest, EntriesAreReadAsTheDesktopReadsThem)
{
    // Each case is written as the override and paired with the isEnabled result expected. Spaces
    // around '=' are accepted, a Hidden key in another group is ignored, and an owner's own Exec
    // still counts as enabled.
    const struct {
        QByteArray contents;
        bool enabled;
    } cases[] = {
        {"[Desktop Entry]\nExec=torvane --notify\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nHidden = true\n", false},
        {"[Desktop Entry]\nExec=x\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=my-own-torvane --notify\n", true},
        {"[Desktop Entry]\nExec=x\n[Desktop Action other]\nHidden=true\n", true},
        // Entries the desktop would skip.
        {"[Desktop Entry]\nExec=torvane --notify\nOnlyShowIn=KDE;XFCE;\n", false},
        {"[Desktop Entry]\nExec=torvane --notify\nOnlyShowIn=KDE;GNOME;\n", true},
        {"[Desktop Entry]\nExec=torvane --notify\nNotShowIn=GNOME;\n", false},
        {"[Desktop Entry]\nExec=torvane --notify\nTryExec=/nowhere/torvane\n", false},
        {"[Desktop Entry]\nExec=torvane --notify\nTryExec=torvane\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contents.toStdString());
        write(m_entry, c.contents);
        EXPECT_EQ(ui::autostart::isEnabled(), c.enabled);
    }
    // The installed entry of a removed package: its program is gone.
    ASSERT_TRUE(QFile::remove(m_entry));
    ASSERT_TRUE(QFile::remove(at(QStringLiteral("bin/torvane"))));
    EXPECT_FALSE(ui::autostart::isEnabled());
}

TEST_F(RemindTest, AnEntryForAnotherDesktopCannotBeSwitchedOnAndSaysWhy)
{
    // The refusal leaves the owner's file byte for byte. The message gives the path, the reason
    // and the key line as written.
    const QByteArray kde = "[Desktop Entry]\nExec=torvane --notify\nOnlyShowIn=KDE;\n";
    write(m_entry, kde);
    QString why;
    EXPECT_FALSE(ui::autostart::setEnabled(true, &why));
    EXPECT_EQ(why, m_entry + QStringLiteral(": the desktop would not run it: it runs only on other desktops "
                                            "(OnlyShowIn=KDE;)"));
    EXPECT_EQ(read(m_entry), kde);
}

TEST_F(RemindTest, CheckBoxFollowsAndSwitchesTheEntry)
{
    // An empty registry, so the selection window has a carinfo.dat to read.
    write(at(QStringLiteral("TVNDATA/carinfo.dat")), "");
    // The box must open unchecked, following the hiding entry.
    write(m_entry, kHidden);
    auto *form = qobject_cast<SelectionWindow *>(ui::Show(new SelectionWindow));
    ASSERT_TRUE(form);
    auto *box = form->findChild<QCheckBox *>(QStringLiteral("chkRemind"));
    ASSERT_TRUE(box);
    EXPECT_EQ(ui::withoutMnemonic(box->text()), QStringLiteral("Remind me at login"));
    EXPECT_FALSE(box->isChecked());

    // Every way the box changes writes the entry: a click, and a screen
    // reader's toggle, which sends no click.
    for (const StateChange how : {StateChange::Click, StateChange::AccessibleToggle}) {
        SCOPED_TRACE(testsupport::stateChangeName(how));
        // Checking removes the override so the installed entry shows through; unchecking writes
        // kHidden again.
        testsupport::changeState(box, true, how);
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(QFile::exists(m_entry));
        testsupport::changeState(box, false, how);
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(read(m_entry), kHidden);
    }

    // The folder cannot be made: the box says so and shows the entry's state.
    box->click();
    ASSERT_TRUE(QDir(at(QStringLiteral("config/autostart"))).removeRecursively());
    // A plain file where the folder should be makes creating config/autostart fail.
    write(at(QStringLiteral("config/autostart")), "a file in the way");
    MsgBoxScript boxes;
    // Unchecking fails here: the box returns to checked, the entry's real state, and exactly one
    // warning box is shown.
    box->click();
    EXPECT_TRUE(box->isChecked());
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("Error: Could not change the reminder at login. ")))
        << boxes.calls[0].text.toStdString();
    EXPECT_EQ(boxes.calls[0].style, ui::Warning);
    ui::Unload(form);
}

} // namespace
