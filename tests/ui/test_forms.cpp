#include "testsupport.h"
#include "ui/forms.h"
#include "ui/msgbox.h"

#include <QStringList>

namespace {

QStringList g_events;

// A form that notes its handlers and can refuse to unload or unload itself.
class ProbeForm : public ui::Form {
public:
    explicit ProbeForm(const QString &name) : ui::Form(name) {}
    bool refuseUnload = false;
    bool unloadInLoad = false;

protected:
    void Form_Load() override
    {
        g_events << objectName() + QStringLiteral(".load");
        if (unloadInLoad)
            ui::Unload(this);
    }
    bool Form_QueryUnload() override
    {
        g_events << objectName() + QStringLiteral(".query");
        return refuseUnload;
    }
    void Form_Unload() override { g_events << objectName() + QStringLiteral(".unload"); }
};

class FormsTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        g_events.clear();
        for (const char *n : {"frmA", "frmB", "frmC"})
            ui::registerForm(QString::fromLatin1(n), [n] { return new ProbeForm(QString::fromLatin1(n)); });
    }
};

TEST_F(FormsTest, showLoadsOnceAndKeepsLoadOrder)
{
    ui::Form *a = ui::Show(QStringLiteral("frmA"));
    ui::Show(QStringLiteral("frmB"));
    EXPECT_EQ(ui::Show(QStringLiteral("frmA")), a);
    EXPECT_EQ(g_events, (QStringList{"frmA.load", "frmB.load"}));
    ASSERT_EQ(ui::FormsCount(), 2);
    EXPECT_EQ(ui::FormAt(0)->objectName(), QStringLiteral("frmA"));
    EXPECT_EQ(ui::FormAt(1)->objectName(), QStringLiteral("frmB"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(ui::Show(QStringLiteral("frmUnknown")), nullptr);
}

TEST_F(FormsTest, unloadRunsHandlersAndAShowAfterItLoadsAfresh)
{
    ui::Show(QStringLiteral("frmA"));
    EXPECT_TRUE(ui::Unload(QStringLiteral("frmA")));
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmA")), nullptr);
    ui::Show(QStringLiteral("frmA"));
    EXPECT_EQ(g_events, (QStringList{"frmA.load", "frmA.query", "frmA.unload", "frmA.load"}));
}

TEST_F(FormsTest, queryUnloadCanKeepTheFormAndClosingTheWindowIsAnUnload)
{
    auto *a = static_cast<ProbeForm *>(ui::Show(QStringLiteral("frmA")));
    a->refuseUnload = true;
    EXPECT_FALSE(ui::Unload(a));
    a->close();
    EXPECT_NE(ui::Find(QStringLiteral("frmA")), nullptr);
    a->refuseUnload = false;
    a->close();
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmA")), nullptr);
    EXPECT_EQ(g_events.count(QStringLiteral("frmA.unload")), 1);
}

TEST_F(FormsTest, aFormThatUnloadsItselfWhileLoadingIsNotShown)
{
    ui::registerForm(QStringLiteral("frmSelfClosing"), [] {
        auto *f = new ProbeForm(QStringLiteral("frmSelfClosing"));
        f->unloadInLoad = true;
        return f;
    });
    EXPECT_EQ(ui::Show(QStringLiteral("frmSelfClosing")), nullptr);
    EXPECT_EQ(ui::FormsCount(), 0);
    EXPECT_EQ(g_events, (QStringList{"frmSelfClosing.load", "frmSelfClosing.query", "frmSelfClosing.unload"}));
}

TEST_F(FormsTest, unloadDownToTheSecondKeepsTheFirst)
{
    ui::Show(QStringLiteral("frmA"));
    ui::Show(QStringLiteral("frmB"));
    ui::Show(QStringLiteral("frmC"));
    ui::UnloadFormsDownTo(1);
    EXPECT_EQ(ui::FormsCount(), 1);
    EXPECT_EQ(g_events.mid(3), (QStringList{"frmC.query", "frmC.unload", "frmB.query", "frmB.unload"}));
}

TEST_F(FormsTest, endDestroysEveryFormWithoutHandlers)
{
    ui::Show(QStringLiteral("frmA"));
    ui::Show(QStringLiteral("frmB"));
    ui::End();
    processEvents();
    EXPECT_TRUE(m_ended);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(ui::FormsCount(), 0);
    EXPECT_EQ(g_events, (QStringList{"frmA.load", "frmB.load"}));
}

TEST_F(FormsTest, messageBoxesGoThroughTheReplaceableHandler)
{
    testsupport::MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Continue?"), ui::vbNo);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Continue?"), ui::vbYesNo + ui::vbQuestion), ui::vbNo);
    EXPECT_EQ(ui::MsgBox(QStringLiteral("Done"), ui::vbOKCancel), ui::vbOK);
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls.at(0).style, 36);
}

} // namespace
