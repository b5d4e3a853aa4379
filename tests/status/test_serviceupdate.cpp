/*
 * Drives the service dialog opened from a row of the vehicle window's mileage or date due list,
 * and checks what it shows and what saving does to the schedule file, the maintenance log, the
 * entry facts file and the list of estimated items. The fixture opens the vehicle window, opens a
 * row and finds the dialog by object name; tests then type into its boxes, pick an option and call
 * save or cancel. A MsgBoxScript records each message box and gives scripted answers, and
 * processEvents runs after each action so closed forms are gone before files and windows are
 * checked.
 */
#include "statustest.h"

#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/money.h"
#include "gui/status/servicedialog.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace statustest;

namespace {

// The two questions save can ask; the test answering Yes expects them in this order, the mileage
// first.
const QString kHigher = QStringLiteral("You entered a mileage greater than your current mileage. Is this correct?");
const QString kOld = QStringLiteral("You are entering a date that is over two months old. Is this correct?");

class ServiceUpdateTest : public StatusFormTest {
protected:
    // Opens the dialog on a row of the mileage or the date list.
    ServiceDialog *open(bool fromMileList, int row)
    {
        // The window is kept in m_main so tests can reach it after the dialog closes; a null
        // return lets callers stop with ASSERT_NE.
        m_main = openMain();
        if (!m_main)
            return nullptr;
        if (fromMileList)
            m_main->openMileageRow(row);
        else
            m_main->openDateRow(row);
        return ui::FindAs<ServiceDialog>(QStringLiteral("frmServiceUpdate"));
    }
    // Reads the schedule file afresh, so it shows what save wrote rather than what the session
    // holds.
    store::ServiceItem storedItem(int n)
    {
        store::Schedule s;
        EXPECT_TRUE(store::readScheduleFile(kStem, s));
        return s[n];
    }
    void type(ServiceDialog *d, const QString &date, const QString &mileage)
    {
        child<QLineEdit>(d, "txtdt")->setText(date);
        child<QLineEdit>(d, "txtmi")->setText(mileage);
    }
    void choose(ServiceDialog *d, const char *option) { child<QRadioButton>(d, option)->setChecked(true); }
    // Reads the log as it is now; tests call it before save to keep a copy and after save to
    // compare.
    QByteArray logBefore() { return readFile(QStringLiteral("TVNDATA/Bob'r LX.log")); }

    VehicleWindow *m_main = nullptr;
};

} // namespace

TEST_F(ServiceUpdateTest, LoadShowsTheItemAndOffersOnlyWhatApplies)
{
    // Items 14 and 24..35 have no month interval, 12, 13, 15 and 16 no miles.
    for (int n : {12, 13, 16, 24, 30, 35})
        setItem(n, 0, 90000, QDate(2026, 6, 1), 60);
    writeVehicle();
    // From the mileage list item 1 offers optdt, and from the date list optmi; the option for the
    // list the row came from is off in every case, and items lacking the other interval offer
    // neither.
    const struct {
        bool fromMile;
        int item;
        bool optmi, optdt;
    } cases[] = {
        {true, 1, false, true},   {true, 14, false, false}, {true, 24, false, false}, {true, 35, false, false},
        {false, 1, true, false},  {false, 12, false, false}, {false, 13, false, false}, {false, 15, false, false},
        {false, 16, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        // Each case opens a fresh window because the end of the loop unloads both forms.
        VehicleWindow *main = openMain();
        ASSERT_NE(main, nullptr);
        const status::VehicleSession &m = main->session();
        int row = -1;
        // Scans rows 0 through the list's last index for the item; the assertion below fails the
        // case if the item is not listed.
        const int last = c.fromMile ? m.Due.DueMiLast : m.Due.DueDtLast;
        for (int k = 0; k <= last; ++k)
            if ((c.fromMile ? m.Due.DueMiItems : m.Due.DueDtItems)[size_t(k)] == c.item)
                row = k;
        ASSERT_GE(row, 0);
        c.fromMile ? main->openMileageRow(row) : main->openDateRow(row);
        auto *d = ui::FindAs<ServiceDialog>(QStringLiteral("frmServiceUpdate"));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->itemNo(), c.item);
        EXPECT_EQ(child<QRadioButton>(d, "optmi")->isEnabled(), c.optmi);
        EXPECT_EQ(child<QRadioButton>(d, "optdt")->isEnabled(), c.optdt);
        // Whatever the row, the dialog starts with optservice picked.
        EXPECT_TRUE(child<QRadioButton>(d, "optservice")->isChecked());
        // lblm follows the list the row came from.
        EXPECT_EQ(caption(d, "lblm"), c.fromMile ? QStringLiteral("Miles") : QStringLiteral("Month(s)"));
        // Both boxes start with the same text for every item and list in these cases.
        EXPECT_EQ(child<QLineEdit>(d, "txtmi")->text(), QStringLiteral("30000"));
        EXPECT_EQ(child<QLineEdit>(d, "txtdt")->text(), QStringLiteral("12/13/2026"));
        ui::Unload(d);
        ui::Unload(main);
        processEvents();
    }
}

TEST_F(ServiceUpdateTest, LabelsOfAMileageRowAndADateRow)
{
    writeVehicle();
    ServiceDialog *d = open(true, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(caption(d, "lblsvc"), description(1).trimmed()); // without the blanks that fill the field
    // From a mileage row: the interval 3000 and the due mileage 29000, which is the stored 26000
    // plus that interval.
    EXPECT_EQ(caption(d, "lblinc"), QStringLiteral("3000"));
    EXPECT_EQ(caption(d, "lbldtmi"), QStringLiteral("29000"));
    d->cancel();
    processEvents();
    // The same window then opens the first date row, whose labels give the interval in months and
    // the due date.
    m_main->openDateRow(0);
    d = ui::FindAs<ServiceDialog>(QStringLiteral("frmServiceUpdate"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(caption(d, "lblinc"), QStringLiteral("24"));
    EXPECT_EQ(caption(d, "lbldtmi"), QStringLiteral("10/1/2026"));
}

TEST_F(ServiceUpdateTest, ServicePerformedWritesScheduleAndLogAndTheScreenShowsThem)
{
    writeVehicle();
    // Lists item 1 as estimated before the service.
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.est"), "1\r\n");
    ServiceDialog *d = open(true, 0);
    ASSERT_NE(d, nullptr);
    // A mileage below the prefilled 30000 and a date that raise no question, as the empty box
    // record shows.
    type(d, QStringLiteral("12/1/2026"), QStringLiteral("29950"));
    testsupport::MsgBoxScript boxes;
    const QByteArray log = logBefore();
    d->save();
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
    // The owner's service is no estimate; the last estimated item takes its list along.
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.est")));

    const store::ServiceItem item = storedItem(1);
    EXPECT_EQ(item.LastMileage, 29950);
    EXPECT_EQ(item.LastDate, QDate(2026, 12, 1));
    // Exactly one line is appended: the date as #yyyy-mm-dd#, the description as stored in quotes,
    // and the mileage, ended by CR LF.
    EXPECT_EQ(logBefore(), log + "#2026-12-01#,\"" + description(1).toLatin1() + "\",29950\r\n");
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
    auto *reloaded = ui::FindAs<VehicleWindow>(QStringLiteral("frmMainScreen"));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded, m_main); // the same screen shows the change
    // Due next at 29950 + 3000 = 32950, item 1 moves from row 0 to row 2 of the mileage list.
    EXPECT_EQ(rows(reloaded, "lstmi").value(2), QStringLiteral(" 32950 ") + description(1));
    // The item serviced stays picked at its new place.
    EXPECT_EQ(reloaded->SelectedDueIndex(VehicleWindow::DueList::Mileage), 2);
}

TEST_F(ServiceUpdateTest, QuestionsAnsweredNoChangeNothing)
{
    writeVehicle();
    // Snapshots of the schedule and log, compared after each refused save.
    const QByteArray scheduleBefore = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    const QByteArray log = logBefore();
    const struct {
        const char *date, *mileage;
        QList<int> answers; // to the questions in order
        const char *focus;
    } cases[] = {
        {"12/13/2026", "30001", {ui::No}, "txtmi"},
        {"10/12/2026", "30001", {ui::Yes, ui::No}, "txtdt"},
        {"12/14/2026", "30000", {ui::No}, "txtdt"},
    };
    // 30001, one above the prefilled 30000, asks the mileage question first, and a No returns
    // focus to txtmi. The second case says Yes to it, and its 10/12/2026 date then asks the
    // two-month question, whose No returns focus to txtdt. The third keeps 30000 and moves the
    // date a day past the prefilled 12/13/2026, and a No to its one question sends focus to txtdt.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mileage);
        ServiceDialog *d = open(true, 0);
        ASSERT_NE(d, nullptr);
        type(d, QString::fromLatin1(c.date), QString::fromLatin1(c.mileage));
        testsupport::MsgBoxScript boxes;
        for (int a : c.answers)
            boxes.expect(QString(), a);
        d->save();
        processEvents();
        // Every scripted answer was used and no other box appeared.
        EXPECT_EQ(boxes.calls.size(), c.answers.size());
        EXPECT_TRUE(boxes.allConsumed());
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), scheduleBefore);
        EXPECT_EQ(logBefore(), log);
        EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), d);
        EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), m_main);
        EXPECT_EQ(d->focusWidget(), child<QWidget>(d, c.focus));
        // The session still holds the stored 26000, so a No leaves memory as unchanged as the
        // files.
        EXPECT_EQ(m_main->session().Schedule[1].LastMileage, 26000);
        // Unloading the window ends the round so the next open starts from the files.
        ui::Unload(m_main);
        processEvents();
    }
}

TEST_F(ServiceUpdateTest, QuestionsAnsweredYesGoOn)
{
    writeVehicle();
    ServiceDialog *d = open(true, 0);
    ASSERT_NE(d, nullptr);
    type(d, QStringLiteral("10/12/2026"), QStringLiteral("30001"));
    testsupport::MsgBoxScript boxes;
    // Yes to both questions, in this order, lets save go on and store the typed values.
    boxes.expect(kHigher, ui::Yes).expect(kOld, ui::Yes);
    d->save();
    processEvents();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(storedItem(1).LastMileage, 30001);
    EXPECT_EQ(storedItem(1).LastDate, QDate(2026, 10, 12));
}

TEST_F(ServiceUpdateTest, AServicesCostGoesBesideItsLogLine)
{
    // Typed the owner's way under a German locale; a text that is no
    // amount is refused before anything is stored.
    writeVehicle();
    // The default locale is kept and restored after the loop, since the costs are read in the
    // German way.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray log = logBefore();
    for (const char *cost : {"viel", "89,90"}) {
        ServiceDialog *d = open(true, 0);
        ASSERT_NE(d, nullptr);
        type(d, QStringLiteral("12/1/2026"), QStringLiteral("29950"));
        child<QLineEdit>(d, "txtcost")->setText(QString::fromLatin1(cost));
        testsupport::MsgBoxScript boxes;
        d->save();
        processEvents();
        // viel is refused with the not-an-amount message, focus goes back to txtcost and the log
        // is untouched; the window is unloaded so the next round opens afresh.
        if (QByteArray(cost) == "viel") {
            EXPECT_EQ(boxes.texts(), QStringList{store::notAmountMessage()});
            EXPECT_EQ(d->focusWidget(), child<QWidget>(d, "txtcost"));
            EXPECT_EQ(logBefore(), log);
            ui::Unload(m_main);
            processEvents();
        } else {
            // 89,90 is read with the German decimal comma and asks nothing.
            EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
        }
    }
    QLocale::setDefault(before);
    const QByteArray line = "#2026-12-01#,\"" + description(1).toLatin1() + "\",29950";
    EXPECT_EQ(logBefore(), log + line + "\r\n");
    // The cost is kept in the entry facts file after a copy of the log line, written with a point
    // as 89.9.
    EXPECT_TRUE(readFile(maintlog::entryFactsPath(kStem)).endsWith(line + ",89.9\r\n"));
}

TEST_F(ServiceUpdateTest, UnreadableBoxesAreRefusedAndNothingIsStored)
{
    writeVehicle();
    const QByteArray scheduleBefore = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    const QByteArray log = logBefore();
    const struct {
        const char *date, *mileage, *focus;
        int style;
    } cases[] = {
        {"12/13/2026", "29,950", "txtmi", 16},
        {"12/13/2026", "", "txtmi", 48},
        {"12/13/2026", "99999999999", "txtmi", 48},
        {"next week", "29950", "txtdt", 48},
    };
    // Each unreadable box gets exactly one message, with the style the case names, and focus
    // returns to the box at fault: a comma in the mileage, an empty mileage, an eleven-digit
    // mileage and a date given in words. The comma case expects a different style from the other
    // three.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mileage);
        ServiceDialog *d = open(true, 0);
        ASSERT_NE(d, nullptr);
        type(d, QString::fromLatin1(c.date), QString::fromLatin1(c.mileage));
        testsupport::MsgBoxScript boxes;
        d->save();
        processEvents();
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(boxes.calls.at(0).style, c.style);
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), scheduleBefore);
        EXPECT_EQ(logBefore(), log);
        EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), d);
        EXPECT_EQ(d->focusWidget(), child<QWidget>(d, c.focus));
        ui::Unload(m_main);
        processEvents();
    }
}

TEST_F(ServiceUpdateTest, WithoutAMaintenanceLogOnlyTheScheduleChanges)
{
    // Saving with the prefilled boxes stores 30000 for item 1, and no log file exists afterwards.
    writeVehicle(QStringLiteral("30000"), true, false);
    ServiceDialog *d = open(true, 0);
    ASSERT_NE(d, nullptr);
    d->save();
    processEvents();
    EXPECT_EQ(storedItem(1).LastMileage, 30000);
    EXPECT_FALSE(exists(QStringLiteral("TVNDATA/Bob'r LX.log")));
}

TEST_F(ServiceUpdateTest, LogThatCannotBeWrittenStopsTheUpdate)
{
    writeVehicle();
    QFile::remove(QStringLiteral("TVNDATA/Bob'r LX.log"));
    // A directory in the log's place makes the log unwritable.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA/Bob'r LX.log")));
    const QByteArray scheduleBefore = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    ServiceDialog *d = open(true, 0);
    ASSERT_NE(d, nullptr);
    testsupport::MsgBoxScript boxes;
    d->save();
    processEvents();
    ASSERT_EQ(boxes.texts().size(), 1);
    // The message names the log path first and ends saying nothing was changed; the schedule file,
    // the session and the dialog all stay as they were.
    EXPECT_TRUE(boxes.texts().at(0).startsWith(QStringLiteral("Error. The service could not be stored: TVNDATA/Bob'r LX.log: ")))
        << boxes.texts().at(0).toStdString();
    EXPECT_TRUE(boxes.texts().at(0).endsWith(QStringLiteral("Nothing was changed.")));
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), scheduleBefore);
    EXPECT_EQ(m_main->session().Schedule[1].LastMileage, 26000);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), d);
}

TEST_F(ServiceUpdateTest, WaitingAndResettingMoveTheDueValues)
{
    // Item 4 is stored with 27000 and 1/31/2026; the cases show its next due values as 30000,
    // which is 3000 on, and 2/28/2026.
    setItem(4, 27000, 3000, QDate(2026, 1, 31), 1);
    writeVehicle();
    const struct {
        bool fromMile;
        const char *option;
        qint32 lastMileage;
        QDate lastDate;
        QByteArray estimated; // after, from "4", "7"
    } cases[] = {
        {false, "opti", 30000, QDate(2026, 2, 28), "7\r\n"},
        {true, "opti", 30000, QDate(2026, 2, 28), "7\r\n"},
        {true, "optdt", 30000, QDate(2026, 1, 31), "4\r\n7\r\n"},
        {false, "optmi", 27000, QDate(2026, 2, 28), "4\r\n7\r\n"},
    };
    // opti from either list moves both last values to the next due ones and drops item 4 from the
    // estimate list, keeping 7. optdt from the mileage list moves only the mileage and optmi from
    // the date list only the date, and item 4 stays listed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        // Schedule and estimate list are written again each round, since the previous save changed
        // them.
        ASSERT_TRUE(store::writeScheduleFile(kStem, schedule));
        writeFile(QStringLiteral("TVNDATA/Bob'r LX.est"), "4\r\n7\r\n");
        VehicleWindow *main = openMain();
        ASSERT_NE(main, nullptr);
        const status::VehicleSession &m = main->session();
        int row = -1;
        for (int k = 0; k <= (c.fromMile ? m.Due.DueMiLast : m.Due.DueDtLast); ++k)
            if ((c.fromMile ? m.Due.DueMiItems : m.Due.DueDtItems)[size_t(k)] == 4)
                row = k;
        c.fromMile ? main->openMileageRow(row) : main->openDateRow(row);
        auto *d = ui::FindAs<ServiceDialog>(QStringLiteral("frmServiceUpdate"));
        ASSERT_NE(d, nullptr);
        choose(d, c.option);
        testsupport::MsgBoxScript boxes;
        const QByteArray log = logBefore();
        d->save();
        processEvents();
        EXPECT_TRUE(boxes.calls.isEmpty());
        EXPECT_EQ(storedItem(4).LastMileage, c.lastMileage);
        EXPECT_EQ(storedItem(4).LastDate, c.lastDate);
        // A reset is the owner's word on the item; waiting moves one side only.
        EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.est")), c.estimated);
        // None of these options writes a log line.
        EXPECT_EQ(logBefore(), log);
        ui::Unload(QStringLiteral("frmMainScreen"));
        processEvents();
    }
}

TEST_F(ServiceUpdateTest, CancelWritesNothingAndKeepsTheSelection)
{
    writeVehicle();
    const QByteArray scheduleBefore = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    ServiceDialog *d = open(true, 2);
    ASSERT_NE(d, nullptr);
    // An option picked before cancel is dropped with the dialog.
    choose(d, "opti");
    d->cancel();
    processEvents();
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), scheduleBefore);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), nullptr);
    EXPECT_EQ(ui::Find(QStringLiteral("frmMainScreen")), m_main);
    // The row the dialog came from stays selected in the window.
    EXPECT_EQ(m_main->SelectedDueIndex(VehicleWindow::DueList::Mileage), 2);
}

TEST_F(ServiceUpdateTest, DialogHoldsOnToItsItem)
{
    writeVehicle();
    ServiceDialog *d = open(true, 0); // item 1
    ASSERT_NE(d, nullptr);
    m_main->selectDateRow(3);              // the date list's item 2
    m_main->openDateRow(4);           // raises the open dialog
    // The same dialog stays, still on item 1.
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), d);
    choose(d, "opti");
    d->save();
    processEvents();
    // Resetting item 1 stores 29000, its 26000 plus 3000; items 2 and 15 keep their stored values.
    EXPECT_EQ(storedItem(1).LastMileage, 29000);
    EXPECT_EQ(storedItem(2).LastMileage, 27000);
    EXPECT_EQ(storedItem(15).LastDate, QDate(2026, 1, 1));
}

// The longest catalogue items and an own description without a blank: the
// whole text can be read in the two lines of lblsvc (or, cut short with
// "...", in its tool tip), and no caption is clipped.
TEST_F(ServiceUpdateTest, TheWholeDescriptionCanBeReadAndNoCaptionIsClipped)
{
    // The first five are catalogue texts, as the index check below counts them; the sixth has no
    // blank to break at and the seventh is 70 of one letter.
    const QString texts[] = {
        QStringLiteral("Replace air cleaner element and/or breather filter"),
        QStringLiteral("Inspect or replace front and rear brakes; inspect all brake components"),
        QStringLiteral("Inspect steering system and suspension components for wear"),
        QStringLiteral("Inspect emission system; replace PCV valve if necessary"),
        QStringLiteral("Check C/V boots, steering boots, and all rubber suspension seals"),
        QStringLiteral("Replace_the_left_rear_suspension_strut_and_its_mount_"),
        QString(70, QLatin1Char('W')),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        schedule[1].setDescription(text);
        writeVehicle();
        ServiceDialog *d = open(true, 0);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->itemNo(), 1);
        processEvents();
        auto *svc = child<QLabel>(d, "lblsvc");
        const QFontMetrics fm(svc->font());
        // lblsvc must be tall enough for two lines of its font.
        EXPECT_GE(svc->height(), 2 * fm.lineSpacing());
        const QStringList lines = svc->text().split(QLatin1Char('\n'));
        EXPECT_LE(lines.size(), 2);
        for (const QString &line : lines)
            EXPECT_LE(fm.horizontalAdvance(line), svc->contentsRect().width()) << line.toStdString();
        // The catalogue's own items fit whole; what does not fit is cut with
        // "..." and read whole in the tool tip.
        const bool catalogue = &text - texts < 5;
        // Blanks are removed before comparing, since wrapping splits the text at them; a shown
        // text equal to the whole one counts as fitting even outside the catalogue.
        const QString shown = lines.join(QString()).remove(QLatin1Char(' '));
        if (catalogue || shown == QString(text).remove(QLatin1Char(' '))) {
            EXPECT_EQ(shown, QString(text).remove(QLatin1Char(' ')));
            EXPECT_TRUE(svc->toolTip().isEmpty());
        } else {
            // The ellipsis character U+2026 ends the last line of a cut text, and the tool tip
            // holds the text whole.
            EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << lines.last().toStdString();
            EXPECT_EQ(svc->toolTip(), text);
        }
        // Each of the three captions of the dialog is wide and tall enough for its text.
        for (const char *name : {"Label2", "Label3", "Label6"}) {
            auto *caption = child<QLabel>(d, name);
            const QFontMetrics cfm(caption->font());
            EXPECT_LE(cfm.horizontalAdvance(caption->text()), caption->contentsRect().width()) << name;
            EXPECT_GE(caption->height(), cfm.height()) << name;
        }
        ui::Unload(d);
        ui::Unload(m_main);
        processEvents();
    }
}

// A full maintenance log takes no line for a performed service; since the
// log and the schedule stay in step, the service waits until old entries
// are deleted, and nothing is written.
TEST_F(ServiceUpdateTest, AFullMaintenanceLogRefusesTheServiceAndSaysWhatToDo)
{
    writeVehicle();
    QByteArray full;
    // 1500 entries, the count the refusal message gives as the most kept.
    for (int i = 0; i < 1500; ++i)
        full += "#2026-01-01#,\"Entry\"," + QByteArray::number(20000 + i) + "\r\n";
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), full);
    const QByteArray scheduleBefore = readFile(QStringLiteral("TVNDATA/Bob'r LX"));
    ServiceDialog *d = open(true, 0);
    ASSERT_NE(d, nullptr);
    testsupport::MsgBoxScript boxes;
    boxes.expect(QStringLiteral(
        "The maintenance log is full: it holds 1500 entries, the most Torvane keeps, so this entry cannot be added. "
        "Delete old entries in the maintenance log (View/Print Maintenance Log, then Delete Entry) and enter it "
        "again."));
    d->save();
    processEvents();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    // The box's style is checked as well as its text.
    EXPECT_EQ(boxes.calls.value(0).style, 48);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX")), scheduleBefore);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.log")), full);
    EXPECT_EQ(ui::Find(QStringLiteral("frmServiceUpdate")), d);

    // Waiting or resetting writes no log line and goes on.
    boxes.calls.clear();
    choose(d, "opti");
    d->save();
    processEvents();
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
    // With opti item 1 is reset to 29000, its 26000 plus 3000, and the full log is left as it was.
    EXPECT_EQ(storedItem(1).LastMileage, 29000);
    EXPECT_EQ(readFile(QStringLiteral("TVNDATA/Bob'r LX.log")), full);
}
