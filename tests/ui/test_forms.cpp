#include "testsupport.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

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
    void load() override
    {
        g_events << objectName() + QStringLiteral(".load");
        if (unloadInLoad)
            ui::Unload(this);
    }
    bool keepLoaded() override
    {
        g_events << objectName() + QStringLiteral(".query");
        return refuseUnload;
    }
    void unloading() override { g_events << objectName() + QStringLiteral(".unload"); }
};

// A second probe type, for the screens of which one is open at a time.
class OtherProbe : public ProbeForm {
    Q_OBJECT
public:
    OtherProbe() : ProbeForm(QStringLiteral("frmOther")) {}
};

class FormsTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        g_events.clear();
    }
    static ui::Form *show(const char *name) { return ui::Show(new ProbeForm(QString::fromLatin1(name))); }
};

TEST_F(FormsTest, showLoadsOnceAndKeepsLoadOrder)
{
    ui::Form *a = show("frmA");
    show("frmB");
    EXPECT_EQ(ui::Show(a), a);
    EXPECT_EQ(g_events, (QStringList{"frmA.load", "frmB.load"}));
    ASSERT_EQ(ui::FormsCount(), 2);
    EXPECT_EQ(ui::FormAt(0)->objectName(), QStringLiteral("frmA"));
    EXPECT_EQ(ui::FormAt(1)->objectName(), QStringLiteral("frmB"));
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(ui::Find(QStringLiteral("frmB")), ui::FormAt(1));
}

// Open shows the loaded screen of a type as it is; it makes a new one only
// when none is loaded.
TEST_F(FormsTest, openMakesAScreenOnlyWhenNoneOfItsTypeIsLoaded)
{
    int made = 0;
    auto make = [&made] {
        ++made;
        return new OtherProbe;
    };
    OtherProbe *first = ui::Open<OtherProbe>(make);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ui::Open<OtherProbe>(make), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ui::FindAs<OtherProbe>(), first);
    ui::Unload(first);
    processEvents();
    EXPECT_EQ(ui::FindAs<OtherProbe>(), nullptr);
    EXPECT_NE(ui::Open<OtherProbe>(make), nullptr);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(g_events, (QStringList{"frmOther.load", "frmOther.query", "frmOther.unload", "frmOther.load"}));
}

TEST_F(FormsTest, unloadRunsHandlersAndAnUnloadedFormIsNeverLoadedAgain)
{
    ui::Form *a = show("frmA");
    EXPECT_TRUE(ui::Unload(QStringLiteral("frmA")));
    EXPECT_EQ(ui::Find(QStringLiteral("frmA")), nullptr);
    EXPECT_EQ(ui::Show(a), nullptr) << "a screen is loaded afresh as a new one";
    processEvents();
    show("frmA");
    EXPECT_EQ(g_events, (QStringList{"frmA.load", "frmA.query", "frmA.unload", "frmA.load"}));
}

TEST_F(FormsTest, queryUnloadCanKeepTheFormAndClosingTheWindowIsAnUnload)
{
    auto *a = static_cast<ProbeForm *>(show("frmA"));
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
    auto *f = new ProbeForm(QStringLiteral("frmSelfClosing"));
    f->unloadInLoad = true;
    EXPECT_EQ(ui::Show(f), nullptr);
    EXPECT_EQ(ui::FormsCount(), 0);
    EXPECT_EQ(g_events, (QStringList{"frmSelfClosing.load", "frmSelfClosing.query", "frmSelfClosing.unload"}));
}

TEST_F(FormsTest, unloadDownToTheSecondKeepsTheFirst)
{
    show("frmA");
    show("frmB");
    show("frmC");
    ui::UnloadFormsDownTo(1);
    EXPECT_EQ(ui::FormsCount(), 1);
    EXPECT_EQ(g_events.mid(3), (QStringList{"frmC.query", "frmC.unload", "frmB.query", "frmB.unload"}));
}

TEST_F(FormsTest, endDestroysEveryFormWithoutHandlers)
{
    show("frmA");
    show("frmB");
    ui::End();
    processEvents();
    EXPECT_TRUE(m_ended);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(ui::FormsCount(), 0);
    EXPECT_EQ(g_events, (QStringList{"frmA.load", "frmB.load"}));
}

// Refresh paints at once what the screen does not show yet, and nothing
// that it already shows.
TEST_F(FormsTest, refreshPaintsWhatChangedAndOnlyThat)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    ui::Form *form = show("frmA");
    auto *label = ui::makeLabel(form, QStringLiteral("Label1"), QStringLiteral("before"));
    label->installEventFilter(&counter);
    label->show();
    ui::Refresh(form);
    EXPECT_GE(counter.paints, 1);

    counter.paints = 0;
    ui::Refresh(form);
    EXPECT_EQ(counter.paints, 0);

    label->setText(QStringLiteral("after"));
    ui::Refresh(form);
    EXPECT_EQ(counter.paints, 1);
}

TEST_F(FormsTest, messageBoxesGoThroughTheReplaceableHandler)
{
    testsupport::MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Continue?"), ui::No);
    EXPECT_EQ(ui::showMessage(QStringLiteral("Continue?"), ui::YesNo + ui::Question), ui::No);
    EXPECT_EQ(ui::showMessage(QStringLiteral("Done"), ui::OkCancel), ui::Ok);
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls.at(0).style, 36);
}

} // namespace

// Letters go where they reach every control the captions allow: a control
// that took a letter another needs moves to one of its own others (digits
// count), buttons choose first, and a second run changes nothing.
// A window that would reach past the screen it opens on, because it was
// remembered larger (at another scale) or needs more than the screen has,
// opens whole on that screen.
TEST_F(FormsTest, aWindowOpensWholeOnItsScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char *what;
        QSize designed;   // the size it is made at
        QRect remembered; // where it was left, when it was
    } cases[] = {
        {"designed taller than the screen", {200, area.height() + 300}, {}},
        {"designed wider than the screen", {area.width() + 300, 200}, {}},
        {"left at the bottom right", {200, 200}, {area.right() - 100, area.bottom() - 100, 300, 300}},
        {"left larger than the screen", {200, 200}, {area.left() + 50, area.top() + 200, area.width(), area.height()}},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString name = QStringLiteral("frmBig%1").arg(++n);
        if (c.remembered.isValid()) {
            QWidget earlier;
            earlier.setObjectName(name);
            earlier.setGeometry(c.remembered);
            ui::setWindowSetting(&earlier, QStringLiteral("geometry"), earlier.saveGeometry());
        }
        auto *form = new ProbeForm(name);
        (new QVBoxLayout(form))->addWidget(new QLabel(QStringLiteral("x"), form));
        form->resize(c.designed);
        ui::makeResizable(form);
        ASSERT_NE(ui::Show(form), nullptr) << c.what;
        EXPECT_TRUE(area.contains(form->frameGeometry())) << c.what;
        ui::Unload(form);
        processEvents();
    }
}

TEST(Mnemonics, everyControlGetsALetterWhenTheCaptionsAllowIt)
{
    struct Control {
        bool button;
        const char *caption;
        const char *marked; // after completeForKeyboard
    };
    const QList<QList<Control>> cases = {
        // First come would leave "A" without: "Ab" moves to its b.
        {{false, "Ab", "A&b"}, {false, "A", "&A"}},
        // A digit is a letter too; a letter that reaches below the line,
        // where its underline is lost, comes last.
        {{false, "T2", "T&2"}, {false, "T", "&T"}, {false, "Tyre", "Ty&re"}},
        {{false, "E", "&E"}, {false, "O", "&O"}, {false, "Enter # of gallons used:", "Enter # of gallons &used:"}},
        // The button, made last, has first choice; word starts are preferred.
        {{false, "Ok box", "Ok &box"}, {true, "OK", "&OK"}},
        // Three controls and one letter: one gets it, none twice.
        {{false, "A", "&A"}, {false, "a", "a"}, {true, "&&", "&&"}},
        // A letter chosen already stays.
        {{false, "&Bee", "&Bee"}, {false, "B", "B"}, {false, "Be", "B&e"}},
    };
    for (const QList<Control> &controls : cases) {
        for (int run = 0; run < 2; ++run) {
            QWidget window;
            QList<QAbstractButton *> made;
            for (const Control &c : controls) {
                const QString caption = QString::fromUtf8(c.caption);
                made << (c.button ? static_cast<QAbstractButton *>(new QPushButton(caption, &window))
                                  : new QCheckBox(caption, &window));
            }
            ui::completeForKeyboard(&window);
            if (run == 1)
                ui::completeForKeyboard(&window);
            for (qsizetype i = 0; i < controls.size(); ++i)
                EXPECT_EQ(made.at(i)->text(), QString::fromUtf8(controls.at(i).marked)) << controls.at(0).caption;
        }
    }
}

#include "test_forms.moc"
