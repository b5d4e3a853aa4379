/*
 * Drives the five maintenance setup screens, opened by object name, through the helpers of
 * SetupFormTest: show loads a screen, child, box and check find its controls, and clicking
 * Command1 validates the screen and opens the next one. The fixture fills the session's whole
 * schedule with enabled items with 3000-mile and 6-month intervals and a last service at 1000
 * miles on kOldDate, for a vehicle at 27999 miles whose stem is Bob'r LX. Message boxes are either
 * caught by watch, which records each with the state of one box, or scripted with MsgBoxScript,
 * which checks their texts and supplies answers. New-vehicle runs and Modify Setup runs differ in
 * the notice shown first and in how the schedule is stored at the end.
 */
#include "setupformtest.h"

#include "gui/app/helpviewer.h"
#include "core/setup/unitchange.h"
#include "core/store/catalogue.h"
#include "core/store/schedule.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/procedures.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTranslator>

namespace {

const QString kPhase1 = QStringLiteral("frmRoutMaint1");
const QString kPhase1b = QStringLiteral("frmRoutMaint2");
const QString kPhase2 = QStringLiteral("frmOtherMaint");
const QString kPhase3 = QStringLiteral("frmFluidCheck");
const QString kPhase4 = QStringLiteral("frmNonRoutMaint");
// Every item's last service date at setup; the modification tests check that it survives a run
// unchanged.
const QDate kOldDate(2001, 2, 3);

class SetupScreensTest : public SetupFormTest {
protected:
    void SetUp() override
    {
        SetupFormTest::SetUp();
        status::VehicleSession &m = vehicle();
        // A new-vehicle run by default; tests of Modify Setup clear this flag before showing a
        // screen, and then expect the notice that every screen must be gone through.
        wizard().NewVehicleSetup = true;
        m.CurrentVehicle.Year = 2019;
        m.CurrentVehicle.Mileage = 27999;
        m.CurrentVehicle.FileStem = QStringLiteral("Bob'r LX");
        // Slots run from 1 to kCatalogueItems, matching the item numbers in control names such as
        // txtmi_inc(2).
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            store::ServiceItem &i = m.Schedule[n];
            i.ItemNo = qint16(n);
            i.Enabled = 1;
            i.setDescription(QStringLiteral("Item %1").arg(n));
            i.MileInterval = 3000;
            i.MonthInterval = 6;
            // 1000 is below the current 27999, so the last-serviced mileage check passes unless a
            // test raises a value above it.
            i.LastMileage = 1000;
            i.LastDate = kOldDate;
        }
    }

    // The message boxes of a click, with the state of a box at the moment each showed.
    struct Seen {
        QString text;
        int style;
        bool red;
        QString boxText;
    };
    // Installs a handler that answers every box with Ok and appends its text and style to m_seen,
    // with whether box is red and what it holds at that moment. Tests read m_seen after the click,
    // since watch returns the list before any box shows. Comparing red and boxText with the state
    // after the click tells whether the box was marked or emptied before or after the message.
    QList<Seen> watch(QLineEdit *box)
    {
        m_seen.clear();
        ui::setMessageHandler([this, box](const QString &text, int style) {
            m_seen.append({text, style, isRed(box), box->text()});
            return int(ui::Ok);
        });
        return m_seen;
    }
    // Command1 is the Continue or Finish button on every screen.
    void clickContinue(const QString &form) { child<QPushButton>(form, QStringLiteral("Command1"))->click(); }

    QList<Seen> m_seen;
};

} // namespace

TEST_F(SetupScreensTest, eachScreenHasItsBoxesWithTheirLimits)
{
    // Each control name carries the item number in parentheses; a maxLength of -1 expects no such
    // box for that item, as item 12 on Phase II has month boxes but no mileage interval box.
    // Interval lengths differ by item: 4 digits for item 1, 5 for item 3, 6 for item 2.
    const struct {
        const QString &form;
        const char *control;
        int maxLength; // -1: the screen has no such box; last-serviced mileages take 7 digits, as the update dialogs do
    } cases[] = {
        {kPhase1, "txtdate_inc(1)", 2},  {kPhase1, "txtmi_inc(1)", 4},    {kPhase1, "txtlast_mi(1)", 7},
        {kPhase1, "txtmi_inc(3)", 5},    {kPhase1, "txtmi_inc(2)", 6},    {kPhase1, "txtadd_own(6)", 50},
        {kPhase1, "txtadd_own(5)", -1},  {kPhase1b, "txtmi_inc(7)", 6},   {kPhase1b, "txtadd_own(11)", 50},
        {kPhase2, "txtdate_inc(12)", 2}, {kPhase2, "txtlast_date(12)", 2}, {kPhase2, "txtlast_year(16)", 4},
        {kPhase2, "txtmi_inc(14)", 6},   {kPhase2, "txtlast_mi(14)", 7},  {kPhase2, "txtadd_own(16)", 50},
        {kPhase2, "txtmi_inc(12)", -1},  {kPhase2, "txtdate_inc(14)", -1}, {kPhase2, "txtlast_date(14)", -1},
        {kPhase3, "txtdate_inc(17)", 2}, {kPhase3, "txtmi_inc(23)", 6},   {kPhase3, "txtadd_own(23)", 50},
        {kPhase3, "txtlast_mi(17)", -1}, {kPhase4, "txtmi_inc(24)", 6},   {kPhase4, "txtlast_mi(35)", 7},
        {kPhase4, "txtadd_own(35)", 50}, {kPhase4, "txtdate_inc(24)", -1},
    };
    for (const auto &c : cases) {
        ASSERT_NE(show(c.form), nullptr);
        auto *b = child<QLineEdit>(c.form, QString::fromUtf8(c.control));
        SCOPED_TRACE(c.form.toStdString() + " " + c.control);
        if (c.maxLength < 0) {
            EXPECT_EQ(b, nullptr);
        } else {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->maxLength(), c.maxLength);
        }
    }
}

TEST_F(SetupScreensTest, eachScreenHasItsCaptions)
{
    // For each screen: the frame title, the Continue caption, the label between alternatives
    // (nullptr on Phase IV, which must show no -OR-), and one item's check box caption, trailing
    // blanks included, since captions are compared exactly.
    const struct {
        const QString &form;
        const char *frame, *command1, *orLabel;
        int item;
        const char *caption;
    } cases[] = {
        {kPhase1, "Phase 1 -- Routine Maintenance Setup", ">> Continue Phase I Setup >>", "-OR-", 2,
         "Replace timing belt "},
        {kPhase1b, "Phase 1 -- Routine Inspection Setup", ">> Continue with Phase II Setup >>", "- OR -", 7,
         "Inspect or replace front and rear brakes; Inspect all braking components"},
        {kPhase2, "Phase II -- Other Maintenance Items Setup", ">> Continue to Phase II Setup  >>", "/", 14,
         "Rotate tires and check air pressure  "},
        {kPhase3, "Phase III -- Fluid level checks setup", ">> Continue to Phase IV Setup >>", "-OR-", 19,
         "Check oil level every"},
        {kPhase4, "Phase IV -- Non Routine Maintenance Setup", ">> Finish Setup >>", nullptr, 27,
         "Replace oxygen sensor after every "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        ui::Form *f = show(c.form);
        ASSERT_NE(f, nullptr);
        // Every setup screen shares the title TVN - Setup and has no minimize or maximize button.
        EXPECT_EQ(f->windowTitle(), QStringLiteral("TVN - Setup"));
        EXPECT_FALSE(f->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(child<QGroupBox>(c.form, QStringLiteral("Frame1"))->title(), QString::fromUtf8(c.frame));
        // withoutMnemonic drops the keyboard accelerator marker so the caption is compared as it
        // reads.
        EXPECT_EQ(ui::withoutMnemonic(child<QPushButton>(c.form, QStringLiteral("Command1"))->text()),
                  QString::fromUtf8(c.command1));
        EXPECT_EQ(ui::withoutMnemonic(child<QPushButton>(c.form, QStringLiteral("Command2"))->text()),
                  QStringLiteral("Get advice on these items..."));
        EXPECT_EQ(ui::withoutMnemonic(check(c.form, c.item)->text()), QString::fromUtf8(c.caption));
        QStringList labels;
        for (const QLabel *l : f->findChildren<QLabel *>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("SERVICE ITEM")));
        if (c.orLabel)
            EXPECT_TRUE(labels.contains(QString::fromUtf8(c.orLabel)));
        else
            EXPECT_FALSE(labels.contains(QStringLiteral("-OR-")));
        ui::Unload(f);
    }
}

// A caption that names a catalogue item is the catalogue's text, translated
// once with it (its trailing blank aside); the screen's own captions are its
// own. The shipped catalogue holds no description the catalogue does not know.
TEST_F(SetupScreensTest, catalogueCaptionsAreTheCataloguesOwnTexts)
{
    // A translator that answers only two source texts, each in its own context: a catalogue item's
    // caption under Catalogue, a screen's own caption under SetupScreen. Any other text gets an
    // empty answer, which leaves the source text in place. It reports itself non-empty, as a
    // loaded translation would.
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "Catalogue") == 0 && qstrcmp(source, "Replace timing belt") == 0)
                return QStringLiteral("Zahnriemen erneuern");
            if (qstrcmp(context, "SetupScreen") == 0 && qstrcmp(source, "Check oil level every") == 0)
                return QStringLiteral("Ölstand prüfen alle");
            return {};
        }
    } german;
    QCoreApplication::installTranslator(&german);
    show(kPhase1);
    // The catalogue text lacks the trailing blank the screen's caption has, yet the caption comes
    // out translated, so the lookup is made without that blank.
    EXPECT_EQ(ui::withoutMnemonic(check(kPhase1, 2)->text()), QStringLiteral("Zahnriemen erneuern"));
    show(kPhase3);
    EXPECT_EQ(ui::withoutMnemonic(check(kPhase3, 19)->text()), QStringLiteral("Ölstand prüfen alle"));
    // Removed while german still exists, since it is a local that dies with the test.
    QCoreApplication::removeTranslator(&german);

    // The shipped catalogue is copied into the test's TVNDATA so readDefaultCatalogue reads the
    // real shipped text.
    QFile shipped(QStringLiteral(TORVANE_DATA_DIR "/TVNDATA/srcfile.txt"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeFile(QStringLiteral("TVNDATA/srcfile.txt"), shipped.readAll());
    store::Schedule catalogue;
    ASSERT_TRUE(store::readDefaultCatalogue(catalogue));
    for (int n = 1; n <= store::kCatalogueItems; ++n)
        EXPECT_TRUE(store::isCatalogueDescription(catalogue[n].Description)) << n;
}

TEST_F(SetupScreensTest, loadFillsTheBoxesFromTheSchedule)
{
    // Item 1 gets values different from the fixture's so each box is seen to come from its own
    // field; item 6 is disabled with a 60-character description, item 13 gets a dated last service
    // and item 16 a short own description.
    store::Schedule &s = vehicle().Schedule;
    s[1].MileInterval = 5000;
    s[1].MonthInterval = 3;
    s[1].LastMileage = 25000;
    s[6].Enabled = 0;
    s[6].setDescription(QString(60, QLatin1Char('x')));
    s[13].LastDate = QDate(2020, 9, 30);
    s[16].setDescription(QStringLiteral("Own"));
    show(kPhase1);
    // MonthInterval 3 fills txtdate_inc, MileInterval 5000 txtmi_inc and LastMileage 25000
    // txtlast_mi.
    EXPECT_EQ(box(kPhase1, "txtdate_inc", 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(box(kPhase1, "txtmi_inc", 1)->text(), QStringLiteral("5000"));
    EXPECT_EQ(box(kPhase1, "txtlast_mi", 1)->text(), QStringLiteral("25000"));
    EXPECT_TRUE(box(kPhase1, "txtmi_inc", 1)->isEnabled());
    EXPECT_FALSE(check(kPhase1, 6)->isChecked());
    // Longer than the box takes when typed: shown whole, so that it is stored back whole.
    EXPECT_EQ(box(kPhase1, "txtadd_own", 6)->text(), QString(60, QLatin1Char('x')));
    // A disabled item turns off all four of its boxes, but its check box stays usable so the item
    // can be turned back on.
    for (const char *family : {"txtdate_inc", "txtmi_inc", "txtlast_mi", "txtadd_own"})
        EXPECT_FALSE(box(kPhase1, family, 6)->isEnabled()) << family;
    EXPECT_TRUE(check(kPhase1, 6)->isEnabled());

    show(kPhase2);
    // Phase II splits LastDate 2020-09-30 into month 9 and year 2020; the day is not shown.
    EXPECT_EQ(box(kPhase2, "txtlast_date", 13)->text(), QStringLiteral("9"));
    EXPECT_EQ(box(kPhase2, "txtlast_year", 13)->text(), QStringLiteral("2020"));
    // A stored description is blank-filled; the box shows its first 50 characters.
    EXPECT_EQ(box(kPhase2, "txtadd_own", 16)->text(), QStringLiteral("Own").leftJustified(50));
}

TEST_F(SetupScreensTest, checkBoxTurnsItsBoxesOffAndOnKeepingTheirTexts)
{
    show(kPhase2);
    // Item 14 starts enabled, so the first click turns its boxes off; item 12's boxes are
    // untouched.
    check(kPhase2, 14)->click();
    EXPECT_FALSE(box(kPhase2, "txtmi_inc", 14)->isEnabled());
    EXPECT_FALSE(box(kPhase2, "txtlast_mi", 14)->isEnabled());
    EXPECT_TRUE(box(kPhase2, "txtdate_inc", 12)->isEnabled());
    check(kPhase2, 14)->click();
    EXPECT_TRUE(box(kPhase2, "txtmi_inc", 14)->isEnabled());
    // Turned back on, the boxes keep the texts they had, here the fixture's 3000.
    EXPECT_EQ(box(kPhase2, "txtmi_inc", 14)->text(), QStringLiteral("3000"));
    check(kPhase2, 16)->click();
    EXPECT_FALSE(box(kPhase2, "txtadd_own", 16)->isEnabled());
    // For item 16, the own description and the last-service year both follow its check box.
    EXPECT_FALSE(box(kPhase2, "txtlast_year", 16)->isEnabled());
}

// Check_Focus follows the check box however it changes: a mouse click, the
// program's setChecked, or a screen reader's toggle action.
TEST_F(SetupScreensTest, boxesFollowTheirCheckBoxHoweverItChanges)
{
    using testsupport::StateChange;
    // Each way of changing state is tried on every screen's own-description item, and the box must
    // follow all three.
    for (StateChange how : {StateChange::Click, StateChange::SetChecked, StateChange::AccessibleToggle}) {
        SCOPED_TRACE(testsupport::stateChangeName(how));
        for (const QString &form : {kPhase1, kPhase1b, kPhase2, kPhase3, kPhase4}) {
            show(form);
            // The own-description item per screen: 6, 11, 16, 23 and 35.
            const int own = form == kPhase1 ? 6 : form == kPhase1b ? 11 : form == kPhase2 ? 16 : form == kPhase3 ? 23 : 35;
            testsupport::changeState(check(form, own), false, how);
            EXPECT_FALSE(box(form, "txtadd_own", own)->isEnabled()) << form.toStdString();
            testsupport::changeState(check(form, own), true, how);
            EXPECT_TRUE(box(form, "txtadd_own", own)->isEnabled()) << form.toStdString();
            ui::Unload(form);
        }
    }
}

TEST_F(SetupScreensTest, aBadMileageBoxTurnsRedIsEmptiedAndStaysRed)
{
    show(kPhase1);
    QLineEdit *miles = box(kPhase1, "txtmi_inc", 2);
    // A comma makes the mileage interval non-numeric.
    miles->setText(QStringLiteral("3,000"));
    watch(miles);
    clickContinue(kPhase1);
    // One message only: the first bad box stops the check.
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].text, QStringLiteral("Invalid Input. No commas, periods, or non-numeric data allowed."));
    EXPECT_EQ(m_seen[0].style, ui::Warning);
    EXPECT_TRUE(m_seen[0].red);                               // red before the message
    EXPECT_EQ(m_seen[0].boxText, QStringLiteral("3,000"));    // emptied after it
    EXPECT_EQ(miles->text(), QString());
    // The focus goes to the emptied box so the owner can type again.
    EXPECT_EQ(focusName(kPhase1), QStringLiteral("txtmi_inc(2)"));

    // Corrected, the box stays red while a later item fails.
    miles->setText(QStringLiteral("60000"));
    // 30000 is above the current mileage of 27999, so item 4 fails next; item 2, now valid, keeps
    // its red mark from the earlier click.
    box(kPhase1, "txtlast_mi", 4)->setText(QStringLiteral("30000"));
    m_seen.clear();
    clickContinue(kPhase1);
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].text, QStringLiteral("Invalid mileage. Cannot be greater than current mileage."));
    EXPECT_TRUE(isRed(miles));
    EXPECT_TRUE(isRed(box(kPhase1, "txtlast_mi", 4)));
    EXPECT_EQ(focusName(kPhase1), QStringLiteral("txtlast_mi(4)"));
    // A failed check leaves the screen loaded instead of moving on.
    EXPECT_TRUE(loaded(kPhase1));
}

TEST_F(SetupScreensTest, aShortOwnDescriptionKeepsItsTextAndTakesTheFocusOnPhaseFourOnly)
{
    // The own description ab is too short on each screen, but only Phase IV moves the focus to it;
    // elsewhere the focus stays on Command1, set beforehand so the comparison has a known start.
    for (const auto &[form, item, focus] : {std::tuple{kPhase1, 6, false}, std::tuple{kPhase3, 23, false},
                                           std::tuple{kPhase4, 35, true}}) {
        SCOPED_TRACE(form.toStdString());
        show(form);
        QLineEdit *own = box(form, "txtadd_own", item);
        own->setText(QStringLiteral("ab"));
        child<QPushButton>(form, QStringLiteral("Command1"))->setFocus();
        watch(own);
        clickContinue(form);
        ASSERT_EQ(m_seen.size(), 1);
        EXPECT_EQ(m_seen[0].text, QStringLiteral("Invalid entry. Service item description is too short."));
        EXPECT_FALSE(m_seen[0].red); // the message comes first
        EXPECT_TRUE(isRed(own));
        // Unlike a bad mileage, a short description is not emptied.
        EXPECT_EQ(own->text(), QStringLiteral("ab"));
        EXPECT_EQ(focusName(form) == own->objectName(), focus);
        ui::Unload(form);
    }
}

TEST_F(SetupScreensTest, aDoubleQuoteInAnOwnDescriptionIsRefused)
{
    show(kPhase1b);
    QLineEdit *own = box(kPhase1b, "txtadd_own", 11);
    // The double quote sits inside the description, not at its ends.
    own->setText(QStringLiteral("Check 12\" subwoofer"));
    watch(own);
    clickContinue(kPhase1b);
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].style, ui::Warning);
    EXPECT_TRUE(isRed(own));
    EXPECT_EQ(focusName(kPhase1b), own->objectName());
    EXPECT_TRUE(loaded(kPhase1b));

    // Untracked, the text would still be stored: refused too, and the focus
    // goes to the check box that opens the text again.
    if (check(kPhase1b, 11)->isChecked())
        check(kPhase1b, 11)->click();
    // The check box is cleared whatever its starting state, and the box must be disabled before
    // the second click.
    ASSERT_FALSE(own->isEnabled());
    m_seen.clear();
    clickContinue(kPhase1b);
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].text, QStringLiteral("Invalid entry. Service item description cannot contain a double quote (\")."));
    EXPECT_EQ(focusName(kPhase1b), check(kPhase1b, 11)->objectName());
    EXPECT_TRUE(loaded(kPhase1b));
}

TEST_F(SetupScreensTest, aBadMonthAndYearTurnBothRedAndKeepTheirTexts)
{
    show(kPhase2);
    // Item 15's month and year boxes; one message covers either being out of range, and both are
    // marked.
    QLineEdit *month = box(kPhase2, "txtlast_date", 15);
    QLineEdit *year = box(kPhase2, "txtlast_year", 15);
    month->setText(QStringLiteral("1"));
    year->setText(QStringLiteral("2027")); // today is December 2026
    watch(month);
    clickContinue(kPhase2);
    ASSERT_EQ(m_seen.size(), 1);
    EXPECT_EQ(m_seen[0].text,
              QStringLiteral("Invalid Month/Year combination. Can't be greater than current date or less than 1900"));
    // Unlike the mileage case, the texts survive: only the colour marks the error, already set
    // when the message shows.
    EXPECT_TRUE(m_seen[0].red);
    EXPECT_TRUE(isRed(year));
    EXPECT_EQ(month->text(), QStringLiteral("1"));
    EXPECT_EQ(year->text(), QStringLiteral("2027"));
    EXPECT_EQ(focusName(kPhase2), QStringLiteral("txtlast_date(15)"));
}

TEST_F(SetupScreensTest, helpButtonsNameTheirHelpText)
{
    const struct {
        const QString &form;
        const char *file;
    } cases[] = {{kPhase1, "rout1.txt"}, {kPhase1b, "rout2.txt"}, {kPhase2, "rout3.txt"},
                 {kPhase3, "rout4.txt"}, {kPhase4, "rout5.txt"}};
    // The help texts are copied from the data directory into the working directory, so each button
    // can name its file bare.
    for (const auto &c : cases)
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/") + QString::fromUtf8(c.file),
                                QString::fromUtf8(c.file)));
    for (const auto &c : cases) {
        show(c.form);
        child<QPushButton>(c.form, QStringLiteral("Command2"))->click();
        // Each screen's Command2 opens frmhelp with its own file, rout1.txt to rout5.txt in screen
        // order, and the setup screen stays loaded behind it.
        EXPECT_EQ(ui::FindAs<HelpViewer>()->HelpFile(), QString::fromUtf8(c.file));
        EXPECT_TRUE(loaded(QStringLiteral("frmhelp")));
        EXPECT_TRUE(loaded(c.form));
        // Both are unloaded so the next row opens a fresh help viewer.
        ui::Unload(QStringLiteral("frmhelp"));
        ui::Unload(c.form);
    }
}

TEST_F(SetupScreensTest, eachContinueOpensTheNextScreen)
{
    const QString chain[] = {kPhase1, kPhase1b, kPhase2, kPhase3, kPhase4, QStringLiteral("frmMainScreen")};
    // A script with no expectations records any box shown; the chain must show none.
    testsupport::MsgBoxScript boxes;
    show(chain[0]);
    for (int i = 0; i + 1 < 6; ++i) {
        ASSERT_TRUE(loaded(chain[i])) << chain[i].toStdString();
        clickContinue(chain[i]);
        // Events are processed so the screen just left can finish closing before loaded is
        // checked.
        processEvents();
        EXPECT_FALSE(loaded(chain[i])) << chain[i].toStdString();
    }
    EXPECT_TRUE(loaded(chain[5]));
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    // The one write of the chain: 36 lines, slot 36 empty.
    const QList<QByteArray> lines = readFile(QStringLiteral("TVNDATA/Bob'r LX")).split('\n');
    // Split on newline, 36 CRLF-ended lines give 37 parts, the last empty after the final newline;
    // part 35 is the 36th line, an unused slot beginning with zeros.
    EXPECT_EQ(lines.size(), 37);
    EXPECT_TRUE(lines.value(35).startsWith("0,0,"));
}

TEST_F(SetupScreensTest, enterContinuesAndEnterOnTheHelpButtonAsksForHelp)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANE_DATA_DIR "/rout4.txt"), QStringLiteral("rout4.txt")));
    show(kPhase3);
    // Enter on the help button must open help, not continue; the screen stays loaded.
    pressEnter(child<QPushButton>(kPhase3, QStringLiteral("Command2")));
    EXPECT_TRUE(loaded(QStringLiteral("frmhelp")));
    EXPECT_TRUE(loaded(kPhase3));
    // Enter in a box continues like Command1, and Phase III passes because its boxes hold the
    // fixture's valid values.
    pressEnter(box(kPhase3, "txtmi_inc", 18));
    EXPECT_FALSE(loaded(kPhase3));
    EXPECT_TRUE(loaded(kPhase4));
}

// The close button, Cancel and Escape all ask first; No stays, Yes leaves
// and writes nothing.
TEST_F(SetupScreensTest, closingASetupScreenAsksThenOnlyUnloadsIt)
{
    const QString question = QStringLiteral("Leave the setup of this vehicle? It stays on the list with its estimated "
                                            "schedule; Modify Setup changes it later.");
    // The three ways to leave: the window's close, Cancel, and an Escape key sent to the form.
    const std::function<void(ui::Form *)> ways[] = {
        [](ui::Form *f) { f->close(); },
        [](ui::Form *f) { f->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click(); },
        [](ui::Form *f) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(f, &escape);
        },
    };
    for (const auto &leave : ways) {
        ui::Form *f = show(kPhase2);
        // No must come first: it leaves the same form open, so f is still valid for the Yes that
        // follows.
        for (const int answer : {ui::No, ui::Yes}) {
            testsupport::MsgBoxScript boxes;
            boxes.expect(question, answer);
            leave(f);
            processEvents();
            EXPECT_TRUE(boxes.allConsumed());
            // FormsCount counts loaded forms: 1 after No, 0 after Yes, since no other screen is
            // opened.
            EXPECT_EQ(ui::FormsCount(), answer == ui::No ? 1 : 0);
        }
    }
    // No run got past Phase II, so no schedule file was written for Bob'r LX.
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX")));
}

TEST_F(SetupScreensTest, modificationKeepsTheDatesAndSavesTheChanges)
{
    // Modify Setup: the first screen must show the mode notice, in Information style.
    wizard().NewVehicleSetup = false;
    testsupport::MsgBoxScript boxes;
    boxes.expect(QStringLiteral("You must go through all of the setup screens to save your modifications."));
    show(kPhase1);
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].style, ui::Information);
    box(kPhase1, "txtmi_inc", 1)->setText(QStringLiteral("5000"));
    box(kPhase1, "txtlast_mi", 1)->setText(QStringLiteral("20000"));
    for (const QString &form : {kPhase1, kPhase1b, kPhase2, kPhase3}) {
        clickContinue(form);
        processEvents();
    }
    box(kPhase4, "txtlast_mi", 30)->setText(QStringLiteral("15000"));
    clickContinue(kPhase4);
    processEvents();
    EXPECT_EQ(boxes.calls.size(), 1); // only the first screen tells
    ASSERT_TRUE(loaded(QStringLiteral("frmMainScreen")));
    store::Schedule written;
    // The schedule file is read back from disk, so the changes are checked as stored.
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Bob'r LX"), written));
    EXPECT_EQ(written[1].MileInterval, 5000);
    EXPECT_EQ(written[1].LastMileage, 20000);
    EXPECT_EQ(written[30].LastMileage, 15000);
    for (int n : {1, 11, 14, 17, 30, 35})
        EXPECT_EQ(written[n].LastDate, kOldDate) << n;
    EXPECT_EQ(written[12].LastDate, kOldDate); // Phase II: month and year as shown keep their day
    EXPECT_EQ(written[17].LastMileage, 27999);          // fluid checks: done at the current mileage
}

// Modify Setup stores through the open vehicle: every screen that follows it
// is told, and it holds the schedule as stored.
TEST_F(SetupScreensTest, aModificationIsStoredThroughTheOpenVehicle)
{
    wizard().NewVehicleSetup = false;
    // Stores the schedule first so the open vehicle has a file under its stem to store over.
    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Bob'r LX"), vehicle().Schedule));
    // open holds a copy of the session's vehicle; its changed signal reports each part stored.
    wizard().open = std::make_shared<status::Vehicle>(vehicle());
    QList<status::Vehicle::Parts> told;
    QObject::connect(wizard().open.get(), &status::Vehicle::changed,
                     [&told](status::Vehicle::Parts parts) { told << parts; });
    testsupport::MsgBoxScript boxes;
    boxes.expect(QStringLiteral("You must go through all of the setup screens to save your modifications."));
    show(kPhase1);
    // The selection screen's guard sees the setup screens as the vehicle's.
    EXPECT_EQ(followedVehicle(ui::Find(kPhase1)), wizard().open.get());
    box(kPhase1, "txtmi_inc", 1)->setText(QStringLiteral("5000"));
    for (const QString &form : {kPhase1, kPhase1b, kPhase2, kPhase3}) {
        clickContinue(form);
        processEvents();
        // Screens before the last must not store, so no change is reported yet.
        EXPECT_TRUE(told.isEmpty()) << "nothing is stored before the last screen";
    }
    clickContinue(kPhase4);
    processEvents();
    EXPECT_TRUE(boxes.allConsumed());
    // Exactly one notice, for the schedule part alone.
    EXPECT_EQ(told, QList<status::Vehicle::Parts>{status::Vehicle::Schedule});
    EXPECT_EQ(wizard().open->state().Schedule[1].MileInterval, 5000);
    ASSERT_TRUE(loaded(QStringLiteral("frmMainScreen")));
}

TEST_F(SetupScreensTest, aFailedWriteIsReportedAndTheMainScreenStillOpens)
{
    // A directory at the schedule file's path makes writing it fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA/Bob'r LX")));
    testsupport::MsgBoxScript boxes;
    boxes.expectWithReason(QStringLiteral("Fatal Error. Could not write to vehicle information file."));
    // Phase IV alone is enough: its Continue writes the schedule.
    show(kPhase4);
    clickContinue(kPhase4);
    processEvents();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_TRUE(boxes.calls.value(0).text.contains(QStringLiteral("Bob'r LX"))) << "the file that failed";
    EXPECT_EQ(boxes.calls.value(0).style, ui::Critical);
    // The failure does not stop the run; the main screen still opens.
    EXPECT_TRUE(loaded(QStringLiteral("frmMainScreen")));
}

// A vehicle past a million miles: every stored number is shown whole, and a
// modification that changes nothing writes the schedule file unchanged.
TEST_F(SetupScreensTest, aModificationThatChangesNothingWritesTheScheduleUnchanged)
{
    status::VehicleSession &m = vehicle();
    wizard().NewVehicleSetup = false;
    // A current mileage of 1500000 and last-serviced mileages just below it, each needing seven
    // digits.
    m.CurrentVehicle.Mileage = 1500000;
    m.Schedule[1].LastMileage = 1498500;
    m.Schedule[2].LastMileage = 1497000;
    m.Schedule[14].LastMileage = 1470000;
    m.Schedule[30].LastMileage = 1470000;
    m.Schedule[30].MileInterval = 1200000; // from a hand-edited catalogue: longer than its box
    // 120 months takes three digits, more than the two-character month box takes when typed.
    m.Schedule[3].MonthInterval = 120;
    // A last date off kOldDate, so Phase II's month and year boxes must keep its day 17.
    m.Schedule[12].LastDate = QDate(2024, 5, 17);
    // Longer than the 50-character box, so it must be stored back whole.
    m.Schedule[6].setDescription(QStringLiteral("Own item whose description runs past the fifty characters of its box"));
    for (int n = 17; n <= 23; ++n)
        m.Schedule[n].LastMileage = 1500000; // fluid checks are taken as done at the current mileage
    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Bob'r LX"), m.Schedule));
    const QByteArray before = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    // The line of item 1: interval 3000, six months, last mileage 1498500 and kOldDate, ending in
    // CRLF.
    ASSERT_TRUE(before.contains(",3000,6,1498500,#2001-02-03#\r\n"));

    testsupport::MsgBoxScript boxes;
    show(kPhase1);
    EXPECT_EQ(box(kPhase1, "txtlast_mi", 1)->text(), QStringLiteral("1498500"));
    EXPECT_EQ(box(kPhase1, "txtdate_inc", 3)->text(), QStringLiteral("120"));
    for (const QString &form : {kPhase1, kPhase1b, kPhase2, kPhase3}) {
        ASSERT_TRUE(loaded(form)) << form.toStdString();
        clickContinue(form);
        processEvents();
    }
    EXPECT_EQ(box(kPhase4, "txtmi_inc", 30)->text(), QStringLiteral("1200000"));
    clickContinue(kPhase4);
    processEvents();
    EXPECT_EQ(boxes.calls.size(), 1) << boxes.texts().join(QLatin1Char('|')).toStdString(); // the mode notice only
    ASSERT_TRUE(loaded(QStringLiteral("frmMainScreen")));
    // A byte comparison: any number cut to its box, any moved date or any shortened description
    // would change the file.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), before);
}

// The owner of such a vehicle can type a 7-digit last-serviced mileage.
TEST_F(SetupScreensTest, aSevenDigitLastServicedMileageCanBeTyped)
{
    vehicle().CurrentVehicle.Mileage = 1500000;
    show(kPhase4);
    QLineEdit *b = box(kPhase4, "txtlast_mi", 24);
    // selectAll makes typing replace the text already shown.
    b->selectAll();
    // Eight digits typed; the box keeps seven, so the last 9 is dropped and 1499000 remains.
    QTest::keyClicks(b, QStringLiteral("14990009"));
    EXPECT_EQ(b->text(), QStringLiteral("1499000"));
}

TEST_F(SetupScreensTest, modifySetupChangesTheUnitsAfterOneQuestion)
{
    status::VehicleSession &m = vehicle();
    wizard().NewVehicleSetup = false;
    // The registry line, the log and the schedule file give the conversion something to change on
    // disk, each checked after No and after Yes.
    m.CurrentVehicle.Description = QStringLiteral("Bob's Bomber LX");
    writeFile(QStringLiteral("TVNDATA/carinfo.dat"),
              "\"1999\",\"Bob's Bomber LX\",\"27999\",\"NO\",\"YES\",\"Bob'r LX\",#2026-10-01#\r\n");
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2026-01-01#,\"Maintenance log started\",20000\r\n");
    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Bob'r LX"), m.Schedule));
    const QByteArray schedule = readFile(QStringLiteral("TVNDATA/Bob'r LX"));

    testsupport::MsgBoxScript boxes;
    boxes.expect(QStringLiteral("You must go through all of the setup screens to save your modifications."));
    show(kPhase1);
    auto *units = child<QComboBox>(kPhase1, QStringLiteral("cbounits"));
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->isVisibleTo(ui::Find(kPhase1)));
    EXPECT_EQ(units->currentText(), QStringLiteral("Miles, US gallons (MPG)"));
    // The expected question ends with intervalChangeText for this schedule and the target units,
    // so the test follows that function's wording.
    const QString question = QStringLiteral(
        "Change this vehicle to Kilometres, litres (L/100 km)? Every odometer reading, interval and fuel-up stored "
        "for it is converted now, and boxes you changed on this screen show the stored values again.")
        + setup::intervalChangeText(m.Schedule, {}, {store::UnitSystem::KilometresLitres, true});
    // The owner sees the intervals that change before confirming.
    EXPECT_TRUE(question.contains(QStringLiteral(" miles -> "))) << question.toStdString();

    // No: nothing changes, the choice goes back.
    boxes.expect(question, ui::No);
    // setCurrentIndex does not emit activated, so the signal is emitted as a user's choice would
    // emit it.
    units->setCurrentIndex(2);
    emit units->activated(2);
    // After No, the combo goes back to miles, no .uni file appears and the schedule keeps its
    // bytes.
    EXPECT_EQ(units->currentText(), QStringLiteral("Miles, US gallons (MPG)"));
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.uni")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), schedule);

    // Yes: every file converted at once, the screen shows the schedule in km.
    boxes.expect(question, ui::Yes);
    units->setCurrentIndex(2);
    emit units->activated(2);
    EXPECT_TRUE(boxes.allConsumed());
    // The units, and the readings in miles kept for a way back.
    EXPECT_TRUE(readFile(QStringLiteral("TVNDATA/Bob'r LX.uni")).startsWith("\"KM\",\"L/100KM\"\r\n\"MI\"\r\n"));
    // Readings convert at 1.609344 km to the mile, rounded to the nearest: 27999 miles gives 45060
    // km and 20000 gives 32187; the fixture's last service at 1000 shows as 1609.
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"1999\",\"Bob's Bomber LX\",\"45060\",\"NO\",\"YES\",\"Bob'r LX\",#2026-10-01#\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.log")),
              QByteArray("#2026-01-01#,\"Maintenance log started\",32187\r\n"));
    EXPECT_EQ(m.CurrentVehicle.Mileage, 45060);
    // Kilometres with the true flag, shown as L/100 km and stored as L/100KM in the .uni file.
    EXPECT_EQ(m.CurrentVehicle.Units, (store::VehicleUnits{store::UnitSystem::KilometresLitres, true}));
    EXPECT_EQ(box(kPhase1, "txtmi_inc", 1)->text(), QStringLiteral("5000"));
    EXPECT_EQ(box(kPhase1, "txtlast_mi", 1)->text(), QStringLiteral("1609"));
    EXPECT_EQ(units->currentText(), QStringLiteral("Kilometres, litres (L/100 km)"));
    // An interval in km may take a digit more than its box took in miles.
    EXPECT_EQ(box(kPhase1, "txtmi_inc", 1)->maxLength(), 5);
    QStringList texts;
    for (QLabel *label : ui::Find(kPhase1)->findChildren<QLabel *>())
        texts << label->text();
    // No label may still speak of miles once the screen is in km.
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("mile"), Qt::CaseInsensitive))
        << texts.join(u'|').toStdString();

    // Leaving the run says what stays: the units were stored when confirmed.
    boxes.expect(QStringLiteral("Leave Modify Setup? The other changes made on these screens are dropped; the "
                                "change of units stays, as it was stored when you confirmed it."),
                 ui::No);
    // Cancel after a confirmed change says that the units stay, and No keeps the run going.
    child<QPushButton>(kPhase1, QStringLiteral("cmdCancel"))->click();
    EXPECT_TRUE(boxes.allConsumed());
}

// The catalogue's own words in an own item's box are shown in the owner's
// language; the schedule keeps the words it holds unless the owner changes
// them.
TEST_F(SetupScreensTest, aTranslatedOwnDescriptionIsStoredAsItWasUnlessChanged)
{
    // Translates only the catalogue's placeholder text for own items.
    class German : public QTranslator {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "Catalogue") == 0 && qstrcmp(source, "Add your own maintenance item") == 0)
                return QStringLiteral("Eigene Wartung");
            return {};
        }
    } german;
    QCoreApplication::installTranslator(&german);
    store::Schedule &s = vehicle().Schedule;
    // Items 6 and 11 both hold the catalogue's own-item text, which their boxes show in German.
    s[6].setDescription(QStringLiteral("Add your own maintenance item"));
    s[11].setDescription(QStringLiteral("Add your own maintenance item"));
    const QString stored6 = s[6].Description;
    show(kPhase1);
    EXPECT_EQ(box(kPhase1, "txtadd_own", 6)->text(), QStringLiteral("Eigene Wartung"));
    // Continuing without editing must keep the stored English text, not store the German one
    // shown.
    clickContinue(kPhase1);
    processEvents();
    EXPECT_EQ(vehicle().Schedule[6].Description, stored6);
    ASSERT_TRUE(loaded(kPhase1b));
    // An edited box is stored as typed, in German.
    box(kPhase1b, "txtadd_own", 11)->setText(QStringLiteral("Eigene Wartung der Bremsen"));
    clickContinue(kPhase1b);
    processEvents();
    QCoreApplication::removeTranslator(&german);
    // trimmedDescription is compared because the stored description is padded with blanks.
    EXPECT_EQ(vehicle().Schedule[11].trimmedDescription(), QStringLiteral("Eigene Wartung der Bremsen"));
}
