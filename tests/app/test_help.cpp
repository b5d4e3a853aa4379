#include "app/frmabout.h"
#include "app/frmhelp.h"
#include "app/frmsplash.h"
#include "app/selection.h"
#include "testsupport.h"
#include "ui/forms.h"

#include <QLabel>
#include <QListWidget>

using testsupport::MsgBoxScript;

namespace {

class HelpTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
    }
    QStringList shownRows()
    {
        auto *list = ui::Find(QStringLiteral("frmhelp"))->findChild<QListWidget *>(QStringLiteral("lsthelp"));
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // As a help button opens it: the viewer that is open already stays as it is.
    void openHelp(const char *file)
    {
        ui::Open<frmhelp>([file] { return new frmhelp(QString::fromLatin1(file)); });
    }
};

TEST_F(HelpTest, rowsFollowTheFieldRules)
{
    struct Case {
        QByteArray file;
        QStringList rows;
    } cases[] = {
        {"Check the oil, then the coolant\r\n", {"Check the oil", "then the coolant"}},
        {"\"Check the oil, then the coolant\"\r\n", {"Check the oil, then the coolant"}},
        {"First\r\n\r\nThird\r\n", {"First", "", "Third"}},
        {"007\r\n", {"7"}},
        {"\"  indented\"\n", {"  indented"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        writeFile(QStringLiteral("h.txt"), c.file);
        QStringList rows;
        EXPECT_TRUE(app::readHelpRows(QStringLiteral("h.txt"), rows)) << c.file.constData();
        EXPECT_EQ(rows, c.rows) << c.file.constData();
    }
}

TEST_F(HelpTest, missingFileShowsTheMessageAndAnEmptyViewer)
{
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Error: could not find or open help file."));
    openHelp("select.txt");
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(0).style, 16);
    ASSERT_NE(ui::Find(QStringLiteral("frmhelp")), nullptr);
    EXPECT_TRUE(shownRows().isEmpty());
}

TEST_F(HelpTest, anOpenViewerKeepsItsTextUntilItIsClosed)
{
    writeFile(QStringLiteral("rout1.txt"), "Oil\r\n");
    writeFile(QStringLiteral("rout2.txt"), "Brakes\r\n");
    openHelp("rout1.txt");
    openHelp("rout2.txt");
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("Oil")});
    ui::Unload(QStringLiteral("frmhelp"));
    processEvents();
    openHelp("rout2.txt");
    EXPECT_EQ(shownRows(), QStringList{QStringLiteral("Brakes")});
}

TEST_F(HelpTest, aboutShowsTheVersion)
{
    ui::Form *about = ui::Show(new frmAbout);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.1.0"));
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Torvane"));
}

// The splash names the version of the build, and no platform of the past.
TEST_F(HelpTest, splashShowsTheVersionOfTheBuild)
{
    ui::Form *splash = ui::Load(new frmTorvaneSplash);
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 1.1.0"));
    for (const QLabel *label : splash->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Win"))) << label->text().toStdString();
}

} // namespace
