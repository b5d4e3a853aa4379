// "Remind me at login": the owner's override of the autostart entry, and the
// selection screen's check box that switches it.
#include "app/forms.h"
#include "app/frmselectcar.h"
#include "testsupport.h"
#include "ui/autostart.h"
#include "ui/forms.h"
#include "ui/msgbox.h"

#include <QCheckBox>

using testsupport::MsgBoxScript;

namespace {

const QByteArray kEntry = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Torvane reminders\n"
                          "Comment=Tells you at login when a vehicle needs service\n"
                          "Exec=torvane --notify\n"
                          "Icon=torvane\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n";
const QByteArray kHidden = kEntry + "Hidden=true\n";

class RemindTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", at(QStringLiteral("config")).toUtf8());
        // The installed entry, in the second of two system folders.
        qputenv("XDG_CONFIG_DIRS", (at(QStringLiteral("nothing")) + u':' + at(QStringLiteral("xdg"))).toUtf8());
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("xdg/autostart"))));
        m_installed = at(QStringLiteral("xdg/autostart/torvane-notify.desktop"));
        write(m_installed, kEntry);
        m_entry = at(QStringLiteral("config/autostart/torvane-notify.desktop"));
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_CONFIG_DIRS", m_oldDirs);
        WorkDirTest::TearDown();
    }

    QByteArray m_oldConfig, m_oldDirs;
    QString m_installed, m_entry;
};

TEST_F(RemindTest, OffWritesTheHidingEntryOnRemovesIt)
{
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
}

TEST_F(RemindTest, WithoutAnInstalledEntryOnWritesTheOwnersOwn)
{
    ASSERT_TRUE(QFile::remove(m_installed));
    EXPECT_FALSE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(true));
    EXPECT_EQ(read(m_entry), kEntry);
    EXPECT_TRUE(ui::autostart::isEnabled());
    ASSERT_TRUE(ui::autostart::setEnabled(false));
    EXPECT_EQ(read(m_entry), kHidden);
    EXPECT_FALSE(ui::autostart::isEnabled());
}

TEST_F(RemindTest, EntriesTheDesktopWroteAreRead)
{
    const struct {
        QByteArray contents;
        bool enabled;
    } cases[] = {
        {"[Desktop Entry]\nExec=torvane --notify\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nHidden = true\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=my-own-torvane --notify\n", true},
        {"[Desktop Entry]\nExec=x\n[Desktop Action other]\nHidden=true\n", true},
    };
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("config/autostart"))));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contents.toStdString());
        write(m_entry, c.contents);
        EXPECT_EQ(ui::autostart::isEnabled(), c.enabled);
        ASSERT_TRUE(ui::autostart::setEnabled(true));
        // An entry of the owner's own that runs the reminder stays as it was.
        EXPECT_EQ(read(m_entry), c.enabled ? c.contents : QByteArray("<missing>"));
    }
}

TEST_F(RemindTest, CheckBoxFollowsAndSwitchesTheEntry)
{
    write(at(QStringLiteral("TVNDATA/carinfo.dat")), "");
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("config/autostart"))));
    write(m_entry, kHidden);
    auto *form = qobject_cast<frmSelectCar *>(ui::Show(new frmSelectCar));
    ASSERT_TRUE(form);
    auto *box = form->findChild<QCheckBox *>(QStringLiteral("chkRemind"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Remind me at login"));
    EXPECT_FALSE(box->isChecked());

    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(QFile::exists(m_entry));
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(read(m_entry), kHidden);

    // The folder cannot be made: the box says so and shows the entry's state.
    box->click();
    ASSERT_TRUE(QDir(at(QStringLiteral("config/autostart"))).removeRecursively());
    write(at(QStringLiteral("config/autostart")), "a file in the way");
    MsgBoxScript boxes;
    box->click();
    EXPECT_TRUE(box->isChecked());
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.startsWith(QStringLiteral("Error: Could not change the reminder at login. ")))
        << boxes.calls[0].text.toStdString();
    EXPECT_EQ(boxes.calls[0].style, ui::vbExclamation);
    ui::Unload(form);
}

} // namespace
