/*
 * GUI tests for the maintenance log viewer and the entry dialog. Each test writes the log file
 * directly, opens a window built from the fixture's vehicle state, scripts the message boxes it
 * expects with MsgBoxScript, and then checks the file on disk, the grid's texts and the boxes
 * shown. The viewer tests cover loading, sorting and filtering the grid, deleting (with
 * confirmation, refusals, write failures, size limits and a file changed behind the viewer) and
 * printing to the fixture's m_printer. The dialog tests cover defaults, the order of input checks,
 * the entry limit, costs, and locale-dependent dates and units. The expected texts assume that
 * today is 12/13/2026.
 */
#include "core/maintlog/entryfacts.h"
#include "gui/widgets/controls.h"
#include "gui/maintlog/maintenanceentrydialog.h"
#include "gui/maintlog/maintenancelogview.h"
#include "core/store/money.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using testsupport::MsgBoxScript;

namespace {

// The message texts are compared verbatim with what the windows show.
const QString kNoItem = QStringLiteral("Error: No item selected to delete");
const QString kSure = QStringLiteral("Are you sure you want to delete the selected entry?");
const QString kLoadError =
    QStringLiteral("Fatal Error: could not access log file. You may need to restore from backup.");
const QString kPrintError =
    QStringLiteral("Fatal Error: Cannot access log file, or printer is unavailable or not ready.");
const QString kPrinterReady = QStringLiteral("Make sure printer is ready to print, then press OK");
const QString kFar = QStringLiteral("You entered a substantially higher or lower mileage. Is this correct?");
const QString kOld = QStringLiteral("You entered an old date. Are you sure this is correct?");

// The log stores dates as #yyyy-mm-dd# and the grid shows them as M/d/yyyy. The oil change's
// description keeps its padding to 70 characters inside the quotes.
const QByteArray kThreeEntries = "#2026-10-01#,\"Maintenance log started\",45000\r\n"
                                 "#2026-11-02#,\"Change oil and replace filter                                         \",45300\r\n"
                                 "#2026-12-01#,\"Wipers, front and rear\",45800\r\n";

// Builds count lines, all dated 2026-01-01, with descriptions "Entry 1" upward and mileages from
// 10000. For example, entries(2) gives "Entry 1" at 10000 and "Entry 2" at 10001.
QByteArray entries(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "#2026-01-01#,\"Entry " + QByteArray::number(i + 1) + "\"," + QByteArray::number(10000 + i) + "\r\n";
    return out;
}

class MaintLogTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        // This stem is what makes the log path "TVNDATA/Bob'r LX.log".
        m_state.CurrentVehicle.FileStem = QStringLiteral("Bob'r LX");
        // 45000 is the dialog's default reading and the base of the far-mileage checks below: 1000
        // either way for miles, 1500 for kilometres.
        m_state.CurrentVehicle.Mileage = 45000;
    }
    static QString logFile() { return QStringLiteral("TVNDATA/Bob'r LX.log"); }

    // The open vehicle, as the main screen hands it to its dialogs: one of
    // the state the test set up.
    status::VehicleSession m_state;
    // A new Vehicle is built from m_state on each call, so a change to m_state reaches only
    // windows opened afterwards, as the Description and Units tests rely on.
    std::shared_ptr<status::Vehicle> vehicle() { return std::make_shared<status::Vehicle>(m_state); }

    MaintenanceLogView *openViewer()
    {
        // The cast yields null if Show returns some other form; EXPECT_NE records that.
        auto *f = qobject_cast<MaintenanceLogView *>(ui::Show(new MaintenanceLogView(vehicle())));
        EXPECT_NE(f, nullptr);
        return f;
    }
    static QTableView *grid(ui::Form *f) { return f->findChild<QTableView *>(QStringLiteral("grdmaint")); }
    // Rows count from 1, as the tests do. A row past the model gives an invalid index whose texts
    // are empty, which is how the tests check that a row is blank.
    static QStringList rowTexts(QTableView *g, int row)
    {
        QStringList out;
        for (int col = 0; col < g->model()->columnCount(); ++col)
            out << g->model()->index(row - 1, col).data().toString();
        return out;
    }
    // A column's texts top to bottom; with visibleOnly, the rows a filter shows.
    static QStringList column(QTableView *g, int c, bool visibleOnly = false)
    {
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (!visibleOnly || !g->isRowHidden(r))
                out << g->model()->index(r, c).data().toString();
        return out;
    }
    // Makes the row current and then emits clicked, as a mouse click would; the row counts from 1.
    static void clickRow(QTableView *g, int row)
    {
        g->setCurrentIndex(g->model()->index(row - 1, 0));
        emit g->clicked(g->model()->index(row - 1, 0));
    }
    void closeAll(ui::Form *f)
    {
        ui::Unload(f);
        // Runs pending events so the form's closing completes before the next window opens.
        processEvents();
    }
};

// ---- the viewer ----

TEST_F(MaintLogTest, viewerShowsTheLogInFileOrder)
{
    writeFile(logFile(), kThreeEntries);
    MsgBoxScript boxes;
    MaintenanceLogView *f = openViewer();
    // A well-formed log opens without any message box.
    EXPECT_TRUE(boxes.calls.isEmpty());
    QTableView *g = grid(f);
    // The columns are date, mileage, description and cost. The cost stays empty when an entry has
    // none.
    EXPECT_EQ(g->model()->columnCount(), 4);
    // A row for each entry, none empty.
    EXPECT_EQ(g->model()->rowCount(), 3);
    EXPECT_EQ(g->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("DESCRIPTION"));
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"10/1/2026", "45000", "Maintenance log started", ""}));
    EXPECT_EQ(rowTexts(g, 2).value(2), QStringLiteral("Change oil and replace filter").leftJustified(70));
    EXPECT_EQ(rowTexts(g, 3), (QStringList{"12/1/2026", "45800", "Wipers, front and rear", ""}));
    // MaintGridRow gives the number of entries loaded.
    EXPECT_EQ(f->MaintGridRow(), 3);
    EXPECT_LT(f->minimumSize().width(), f->maximumSize().width()) << "the owner can enlarge the window";
}

// Imported entries stand after newer ones in the file; the grid shows every
// entry once, by odometer until the owner picks another column, which the
// next viewer keeps; the filter finds text and dates; Delete asks first.
TEST_F(MaintLogTest, theGridSortsFiltersAndDeletesByKey)
{
    // The dates are out of order in the file (12/13 comes before 11/14), so sorting cannot just
    // follow file order.
    const QByteArray log = "#2026-10-01#,\"Maintenance log started\",45000\r\n"
                           "#2026-12-13#,\"Tires rotated\",46000\r\n"
                           "#2026-11-14#,\"Wipers, front and rear\",45500\r\n"
                           "#2026-12-01#,\"Oil changed\",45800\r\n";
    writeFile(logFile(), log);
    MaintenanceLogView *f = openViewer();
    // With no sort picked, the rows go by odometer, lowest first.
    EXPECT_EQ(column(grid(f), 1), (QStringList{"45000", "45500", "45800", "46000"}));

    // By date, newest first: 12/13 before 12/1 before 11/14, as days, not as text.
    grid(f)->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(column(grid(f), 0), (QStringList{"12/13/2026", "12/1/2026", "11/14/2026", "10/1/2026"}));
    // Closing and reopening shows that the chosen column and direction carry over to the next
    // viewer.
    closeAll(f);
    f = openViewer();
    EXPECT_EQ(column(grid(f), 0), (QStringList{"12/13/2026", "12/1/2026", "11/14/2026", "10/1/2026"}));

    // "2026-12-01" finds the 12/1 entry though the grid shows that day differently. "12/1" also
    // matches 12/13, and the hits keep the newest-first order. An empty filter shows every row.
    const struct {
        const char *filter;
        QStringList shown;
    } filters[] = {
        {"wip", {"45500"}},
        {"2026-12-01", {"45800"}}, // a date in another form than the grid's
        {"12/1", {"46000", "45800"}},
        {"", {"46000", "45800", "45500", "45000"}},
        {"nothing like it", {}},
    };
    for (const auto &c : filters) {
        f->filterRows(QString::fromLatin1(c.filter));
        EXPECT_EQ(column(grid(f), 1, true), c.shown) << c.filter;
    }
    f->filterRows(QString());

    // Delete on the second row (the oil change, fourth in the file).
    for (const int answer : {ui::No, ui::Yes}) {
        grid(f)->setFocus();
        // Model row 1 under the newest-first date sort is the 12/1 oil change.
        grid(f)->setCurrentIndex(grid(f)->model()->index(1, 0));
        MsgBoxScript boxes;
        boxes.expectWithReason(kSure, answer);
        // The Delete key sent to the focused grid starts the same confirmation as the Delete
        // button.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(grid(f), &del);
        EXPECT_TRUE(boxes.allConsumed()) << answer;
        EXPECT_EQ(readFile(logFile()), answer == ui::No ? log : log.left(log.indexOf("#2026-12-01#"))) << answer;
    }
    // The remaining rows keep the date sort: 12/13, 11/14, 10/1.
    EXPECT_EQ(column(grid(f), 1), (QStringList{"46000", "45500", "45000"}));
    EXPECT_EQ(f->MaintGridRow(), 3);
    closeAll(f);
}

// Figures sort as figures (9800 before 10200 before 100000, $9.50 before
// $12.00, no cost first), words by their letters; a row picked under a
// filter is the entry deleted, and the filter stays.
TEST_F(MaintLogTest, columnsSortByTheirValuesAndAFilteredRowIsTheOneDeleted)
{
    const QByteArray log = "#2026-10-01#,\"Wipers\",100000\r\n"
                           "#2026-10-02#,\"Oil changed\",9800\r\n"
                           "#2026-10-03#,\"Air filter\",10200\r\n"
                           "#2026-10-04#,\"Oil filter\",10300\r\n";
    writeFile(logFile(), log);
    const QString stem = m_state.CurrentVehicle.FileStem;
    // One facts value per entry, in file order. Index 2 (Air filter) has no cost.
    QList<maintlog::EntryFacts> facts(4);
    facts[0].cost = 12;
    facts[1].cost = 9.5;
    facts[3].cost = 100;
    // Writes only the facts file, matched against the entries as they are read back from the log.
    ASSERT_TRUE(maintlog::rewriteEntryFacts(stem, maintlog::readMaintLog(stem).entries, facts));
    MaintenanceLogView *f = openViewer();
    // As text, 100000 would come before 9800.
    EXPECT_EQ(column(grid(f), 1), (QStringList{"9800", "10200", "10300", "100000"}));
    grid(f)->sortByColumn(3, Qt::AscendingOrder);
    // An entry with no cost sorts before every amount.
    EXPECT_EQ(column(grid(f), 3), (QStringList{"", store::formatMoney(9.5), store::formatMoney(12), store::formatMoney(100)}));
    grid(f)->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(column(grid(f), 2), (QStringList{"Wipers", "Oil filter", "Oil changed", "Air filter"}));

    // Typing into the filter box filters the grid just as filterRows does.
    f->findChild<QLineEdit *>(QStringLiteral("txtfilter"))->setText(QStringLiteral("oil"));
    // "oil" matches Oil changed and Oil filter regardless of case. Under the descending
    // description sort, Oil filter (10300) comes first.
    EXPECT_EQ(column(grid(f), 1), (QStringList{"10300", "9800"}));
    // The first visible row is Oil filter, the last line of the file, and that is the entry the
    // deletion must remove.
    clickRow(grid(f), 1);
    MsgBoxScript boxes;
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(readFile(logFile()), QByteArray(log).replace("#2026-10-04#,\"Oil filter\",10300\r\n", ""));
    EXPECT_EQ(column(grid(f), 1), QStringList{"9800"});
    f->findChild<QLineEdit *>(QStringLiteral("txtfilter"))->clear();
    EXPECT_EQ(column(grid(f), 2), (QStringList{"Wipers", "Oil changed", "Air filter"}));
    // Each cost stayed with its entry: Wipers 12, Oil changed 9.5, Air filter none.
    EXPECT_EQ(column(grid(f), 3), (QStringList{store::formatMoney(12), store::formatMoney(9.5), ""}));
    closeAll(f);
}

TEST_F(MaintLogTest, anEnlargedViewerGivesItsGridTheRoom)
{
    writeFile(logFile(), kThreeEntries);
    MaintenanceLogView *f = openViewer();
    const QSize gridBefore = grid(f)->size();
    // The window grows by 400 by 300. The checks allow the grid 50 pixels less in each direction
    // for margins.
    f->resize(f->size() + QSize(400, 300));
    // Lets the layout apply the new size before the grid is measured.
    processEvents();
    EXPECT_GE(grid(f)->width(), gridBefore.width() + 350);
    EXPECT_GE(grid(f)->height(), gridBefore.height() + 250);
    closeAll(f);
}

TEST_F(MaintLogTest, costsAreShownPrintedAndDeletedWithTheirEntries)
{
    writeFile(logFile(), kThreeEntries);
    const QString stem = m_state.CurrentVehicle.FileStem;
    QList<maintlog::EntryFacts> facts(3);
    facts[1].cost = 49.9;
    facts[2].cost = 12;
    ASSERT_TRUE(maintlog::rewriteEntryFacts(stem, maintlog::readMaintLog(stem).entries, facts));
    MaintenanceLogView *f = openViewer();
    // The cost is shown through store::formatMoney, and an entry without one shows nothing.
    EXPECT_EQ(rowTexts(grid(f), 2).value(3), store::formatMoney(49.9));
    EXPECT_EQ(rowTexts(grid(f), 1).value(3), QString());

    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    // Command1 prints once the printer-ready box is answered OK.
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const QStringList printed = m_printer->texts();
    // A printed line must start with the date, show the cost and end with the description.
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](const QString &l) {
        return l.startsWith(QStringLiteral("12/1/2026")) && l.contains(store::formatMoney(12))
            && l.endsWith(QStringLiteral("Wipers, front and rear"));
    })) << printed.join(u'\n').toStdString();

    clickRow(grid(f), 2);
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed());
    // After the oil change goes, the Wipers entry moves up to row 2 and keeps its cost of 12.
    EXPECT_EQ(rowTexts(grid(f), 2).value(3), store::formatMoney(12));
    const QList<maintlog::LogEntry> left = maintlog::readMaintLog(stem).entries;
    // The facts file was rewritten with the log, so it now matches the two remaining entries.
    EXPECT_EQ(maintlog::entryFactsOf(stem, left).facts, (QList<maintlog::EntryFacts>{facts[0], facts[2]}));
}

TEST_F(MaintLogTest, deletionsThatAreRefused)
{
    // clickedRow 0 means no row is clicked. Row 5 lies past the three entries. An answer of 0
    // means no confirmation is expected.
    struct Case {
        const char *what;
        int clickedRow;
        int answer;
        QStringList boxes;
    } cases[] = {
        {"nothing picked", 0, 0, {kNoItem}},
        {"an empty row", 5, 0, {kNoItem}},
        {"answered No", 2, ui::No, {kSure}},
    };
    writeFile(logFile(), kThreeEntries);
    for (const Case &c : cases) {
        MaintenanceLogView *f = openViewer();
        if (c.clickedRow > 0)
            clickRow(grid(f), c.clickedRow);
        MsgBoxScript boxes;
        if (c.answer)
            boxes.expectWithReason(kSure, c.answer);
        // Command3 is the delete button.
        f->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        // Only the first lines are compared, because the confirmation adds a reason below its
        // question.
        EXPECT_EQ(boxes.firstLines(), c.boxes) << c.what;
        EXPECT_EQ(readFile(logFile()), kThreeEntries) << c.what;
        EXPECT_EQ(f->MaintGridRow(), 3) << c.what;
        closeAll(f);
    }
}

TEST_F(MaintLogTest, deletingEntryTwoOfThreeKeepsTheOthersInOrder)
{
    writeFile(logFile(), kThreeEntries);
    MaintenanceLogView *f = openViewer();
    clickRow(grid(f), 2);
    // Nothing is scripted, yet the file below shows that the deletion still went through.
    MsgBoxScript boxes;
    f->deleteSelectedEntry();
    EXPECT_EQ(boxes.firstLines(), QStringList{kSure});
    EXPECT_EQ(readFile(logFile()), QByteArray("#2026-10-01#,\"Maintenance log started\",45000\r\n"
                                              "#2026-12-01#,\"Wipers, front and rear\",45800\r\n"));
    // The Wipers entry moved up to row 2, and row 3 is now blank.
    EXPECT_EQ(rowTexts(grid(f), 2).value(1), QStringLiteral("45800"));
    EXPECT_EQ(rowTexts(grid(f), 3).value(1), QString());
    EXPECT_EQ(f->MaintGridRow(), 2);

    // The row that took its place is picked and goes next; the first entry
    // may go too.
    boxes.calls.clear();
    // No click is made: the selection stays on row 2, now the Wipers entry.
    f->deleteSelectedEntry();
    // The confirmation names the entry by its date and odometer reading after a blank line.
    EXPECT_EQ(boxes.texts(), QStringList{kSure + QStringLiteral("\n\nThe entry of 12/1/2026, odometer reading 45800")});
    // The question offers Yes and No, with the second button as the default.
    EXPECT_EQ(boxes.calls.value(0).style, ui::YesNo | ui::DefaultButton2);
    clickRow(grid(f), 1);
    f->deleteSelectedEntry();
    // Deleting the last entry leaves an empty file, not a missing one.
    EXPECT_EQ(readFile(logFile()), QByteArray());
    EXPECT_TRUE(exists(logFile()));
    closeAll(f);

    boxes.calls.clear();
    f = openViewer();
    EXPECT_TRUE(boxes.calls.isEmpty());
    // Reopening the empty log shows no box, a count of 0 and a blank first row.
    EXPECT_EQ(f->MaintGridRow(), 0);
    EXPECT_EQ(rowTexts(grid(f), 1).value(0), QString());
}

TEST_F(MaintLogTest, failedRewriteNamesTheFileAndKeepsIt)
{
    writeFile(logFile(), kThreeEntries);
    MaintenanceLogView *f = openViewer();
    clickRow(grid(f), 2);
    MsgBoxScript boxes;
    {
        // Writes are capped at 10 bytes while limit is in scope, far below the two-line log the
        // deletion would write, so the rewrite fails with "File too large".
        testsupport::WriteLimit limit(10);
        ASSERT_TRUE(limit.ok());
        f->deleteSelectedEntry();
    }
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.firstLines().value(0), kSure);
    // The error names the log's path and the system's reason, and says that nothing changed.
    EXPECT_EQ(boxes.texts().value(1), (QStringLiteral("Error. The deletion could not be stored: ") + logFile()
                                                     + QStringLiteral(": File too large\nNothing was changed.")));
    EXPECT_EQ(boxes.calls.value(1).style, 16);
    // The file and the grid's count are both as they were.
    EXPECT_EQ(readFile(logFile()), kThreeEntries);
    EXPECT_EQ(f->MaintGridRow(), 3);
}

TEST_F(MaintLogTest, logsAtAndPastTheLimitCanBePruned)
{
    // Every entry read has a row and a log read whole can be pruned, also past
    // the limit (a log from elsewhere); a damaged line refuses every deletion.
    const QString overfull = QStringLiteral(
        "The maintenance log holds 1600 entries, more than the 1500 Torvane keeps. Delete old entries in the "
        "maintenance log (View/Print Maintenance Log, then Delete Entry) until 1500 are left.");
    // lastFilledRow is the last row expected to hold a reading. prunable says whether deleting the
    // first entry must succeed.
    struct Case {
        const char *what;
        QByteArray content;
        QStringList loadBoxes;
        int lastFilledRow;
        bool prunable;
    } cases[] = {
        {"1499 entries", entries(1499), {}, 1499, true},
        {"1500 entries", entries(1500), {}, 1500, true},
        {"1600 entries", entries(1600), {overfull}, 1600, true},
        {"a damaged third line", entries(2) + "#2026-13-45#,\"x\",1\r\n" + entries(2), {kLoadError}, 2, false},
    };
    for (const Case &c : cases) {
        writeFile(logFile(), c.content);
        MsgBoxScript boxes;
        MaintenanceLogView *f = openViewer();
        EXPECT_EQ(boxes.texts(), c.loadBoxes) << c.what;
        EXPECT_FALSE(rowTexts(grid(f), c.lastFilledRow).value(1).isEmpty()) << c.what;
        EXPECT_TRUE(rowTexts(grid(f), c.lastFilledRow + 1).value(1).isEmpty()) << c.what;

        boxes.calls.clear();
        clickRow(grid(f), 1);
        if (c.prunable)
            boxes.expectWithReason(kSure, ui::Yes);
        f->deleteSelectedEntry();
        if (c.prunable) {
            EXPECT_TRUE(boxes.allConsumed()) << c.what;
            // Pruning the first entry leaves the content after its first CRLF.
            EXPECT_EQ(readFile(logFile()), c.content.mid(c.content.indexOf("\r\n") + 2)) << c.what;
        } else {
            ASSERT_EQ(boxes.calls.size(), 1) << c.what;
            EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("not read completely"))) << c.what;
            EXPECT_EQ(readFile(logFile()), c.content) << c.what;
        }
        closeAll(f);
    }
}

// An entry added while the viewer is open: the deletion starts from the file
// as it is, so the new entry is never written away.
TEST_F(MaintLogTest, aDeletionNeverWritesBackRowsLoadedBeforeTheFileChanged)
{
    writeFile(logFile(), kThreeEntries);
    MaintenanceLogView *f = openViewer();
    const QByteArray added = "#2026-12-13#,\"NEW brake pads\",45900\r\n";
    // The file gains a line after the viewer has loaded it.
    writeFile(logFile(), kThreeEntries + added);
    clickRow(grid(f), 2);
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("The maintenance log has changed since it was shown. It is now shown as it is; "
                                "please select the entry to delete again."));
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes.calls.value(0).style, 48);
    // The refused deletion leaves the file with the new entry intact.
    EXPECT_EQ(readFile(logFile()), kThreeEntries + added);
    // The grid was reloaded: the new entry is row 4 in odometer order (45000, 45300, 45800,
    // 45900).
    EXPECT_EQ(rowTexts(grid(f), 4), (QStringList{"12/13/2026", "45900", "NEW brake pads", ""}));

    // Picked again, entry 2 goes and the new one stays.
    boxes.calls.clear();
    clickRow(grid(f), 2);
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(readFile(logFile()), QByteArray("#2026-10-01#,\"Maintenance log started\",45000\r\n"
                                              "#2026-12-01#,\"Wipers, front and rear\",45800\r\n")
                                       + added);
}

// Columns as print zones of 14: each item but the last padded to the zone.
QString zones(const QStringList &items)
{
    QString line;
    for (int i = 0; i < items.size(); ++i)
        line += i + 1 < items.size() ? items[i].leftJustified(14) : items[i];
    return line;
}

TEST_F(MaintLogTest, printsTheLogWithTheDescriptionInColumn32)
{
    writeFile(logFile(), kThreeEntries);
    // Set before the viewer opens, since each window gets its own copy of the state.
    m_state.CurrentVehicle.Description = QStringLiteral("Bob's Bomber LX");
    MaintenanceLogView *f = openViewer();
    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(boxes.calls.size(), 1);

    const QString oil = QStringLiteral("Change oil and replace filter").leftJustified(70);
    // The lines are: a blank, the title with today's date, the vehicle's description, a blank, the
    // header, a rule of 123 dashes, then one line per entry with the reading framed by spaces.
    const QStringList expected = {
        "",
        "Torvane -- Maintenance Log: 12/13/2026",
        "Bob's Bomber LX",
        "",
        zones({"DATE", "MILEAGE", "   DESCRIPTION"}),
        QString(123, u'-'),
        zones({"10/1/2026", " 45000 ", "   Maintenance log started"}),
        zones({"11/2/2026", " 45300 ", "   " + oil}),
        zones({"12/1/2026", " 45800 ", "   Wipers, front and rear"}),
    };
    EXPECT_EQ(m_printer->texts(), expected);
    EXPECT_EQ(m_printer->texts().value(4).indexOf(QStringLiteral("DESCRIPTION")), 31);
    QList<double> sizes;
    for (const auto &line : m_printer->lines)
        sizes << line.fontSize;
    // The four heading lines print at 14 points; the header, the rule and the entries at 12.
    EXPECT_EQ(sizes, (QList<double>{14, 14, 14, 14, 12, 12, 12, 12, 12}));
    EXPECT_EQ(m_printer->scaleLeft, -8);
    EXPECT_EQ(m_printer->scaleTop, 0);
    EXPECT_TRUE(m_printer->ended);
}

TEST_F(MaintLogTest, printingALongLogPrintsEveryLine)
{
    writeFile(logFile(), entries(1600));
    MsgBoxScript boxes;
    MaintenanceLogView *f = openViewer();
    // Clears the notice shown on loading 1600 entries, so only the print's boxes are counted.
    boxes.calls.clear();
    f->print();
    EXPECT_EQ(boxes.texts(), QStringList{kPrinterReady});
    // Six heading lines plus one for each of the 1600 entries: the print is not cut at the log's
    // limit.
    EXPECT_EQ(m_printer->lines.size(), 6 + 1600);
    EXPECT_TRUE(m_printer->texts().last().endsWith(QStringLiteral("Entry 1600")));
}

TEST_F(MaintLogTest, printingThatDoesNotHappen)
{
    writeFile(logFile(), kThreeEntries);
    MaintenanceLogView *f = openViewer();
    {
        MsgBoxScript boxes;
        boxes.expect(kPrinterReady, ui::Cancel);
        // Cancel at the ready prompt stops before the printer is started.
        f->print();
        EXPECT_FALSE(m_printer->begun);
    }
    {
        // The printer dialog is cancelled after the prompt, so no line is printed.
        m_printer->cancelDialog = true;
        MsgBoxScript boxes;
        f->print();
        EXPECT_EQ(boxes.texts(), QStringList{kPrinterReady});
        EXPECT_TRUE(m_printer->lines.isEmpty());
        m_printer->cancelDialog = false;
    }
    {
        // The printer fails, so the print error follows the prompt.
        m_printer->failPrinting = true;
        MsgBoxScript boxes;
        f->print();
        EXPECT_EQ(boxes.texts(), (QStringList{kPrinterReady, kPrintError}));
        EXPECT_EQ(boxes.calls.value(1).style, 16);
        m_printer->failPrinting = false;
    }
    {
        // The file gone since the viewer loaded.
        QFile::remove(logFile());
        MsgBoxScript boxes;
        // Cleared here because the earlier blocks started the printer. Staying false shows that
        // the missing file is found before printing begins.
        m_printer->begun = false;
        f->print();
        EXPECT_EQ(boxes.texts(), (QStringList{kPrinterReady, kPrintError}));
        EXPECT_FALSE(m_printer->begun);
    }
}

// ---- the entry dialog ----

class MaintAddTest : public MaintLogTest {
protected:
    MaintenanceEntryDialog *openDialog()
    {
        auto *f = qobject_cast<MaintenanceEntryDialog *>(ui::Show(new MaintenanceEntryDialog(vehicle())));
        EXPECT_NE(f, nullptr);
        return f;
    }
    static QLineEdit *box(MaintenanceEntryDialog *f, const char *name)
    {
        return f->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Fills the boxes given (null leaves a box as loaded) and presses OK.
    void add(MaintenanceEntryDialog *f, const char *date, const char *mileage, const char *description)
    {
        if (date)
            box(f, "txtmaintdt")->setText(QString::fromUtf8(date));
        if (mileage)
            box(f, "txtmaintmi")->setText(QString::fromUtf8(mileage));
        if (description)
            box(f, "txtmaintdesc")->setText(QString::fromUtf8(description));
        // cmdok is OK. Processing events lets the dialog finish closing, so dialogOpen reflects
        // the outcome.
        f->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
        processEvents();
    }
    // The dialog is found by its form name, so this is true while any entry dialog is open.
    bool dialogOpen() const { return ui::Find(QStringLiteral("frmmaintadd")) != nullptr; }
};

// The same through the entry dialog, with the viewer left open behind it.
TEST_F(MaintAddTest, anEntryAddedWhileTheViewerIsOpenIsKept)
{
    writeFile(logFile(), kThreeEntries);
    MaintenanceLogView *viewer = openViewer();
    MsgBoxScript boxes;
    // Date and mileage stay at their defaults, today and 45000, which the appended line below
    // carries.
    add(openDialog(), nullptr, nullptr, "NEW brake pads");
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    const QByteArray added = "#2026-12-13#,\"NEW brake pads\",45000\r\n";
    ASSERT_EQ(readFile(logFile()), kThreeEntries + added);
    clickRow(grid(viewer), 2);
    boxes.expect(QStringLiteral("The maintenance log has changed since it was shown. It is now shown as it is; "
                                "please select the entry to delete again."));
    // The viewer's rows predate the new entry, so the deletion is refused and the file keeps all
    // four lines.
    viewer->deleteSelectedEntry();
    EXPECT_EQ(readFile(logFile()), kThreeEntries + added);
}

// A log at its limit takes no more entries: the owner is told why and what
// to do, and the file stays as it was.
TEST_F(MaintAddTest, aFullLogRefusesTheEntryAndSaysWhatToDo)
{
    const QString full = QStringLiteral(
        "The maintenance log is full: it holds 1500 entries, the most Torvane keeps, so this entry cannot be added. "
        "Delete old entries in the maintenance log (View/Print Maintenance Log, then Delete Entry) and enter it "
        "again.");
    // 1499 takes the entry and reaches 1500. 1500 and 1501 are refused, and the file keeps its
    // count.
    for (int count : {1499, 1500, 1501}) {
        writeFile(logFile(), entries(count));
        MsgBoxScript boxes;
        if (count >= 1500)
            boxes.expect(full);
        MaintenanceEntryDialog *f = openDialog();
        add(f, nullptr, "45000", "Oil");
        EXPECT_TRUE(boxes.allConsumed()) << count;
        // For 1499 no box appears, so value(0) gives a default call whose style is 0.
        EXPECT_EQ(boxes.calls.value(0).style, count >= 1500 ? 48 : 0) << count;
        EXPECT_EQ(readFile(logFile()).count("\r\n"), std::max(count, 1500)) << count;
        EXPECT_EQ(dialogOpen(), count >= 1500) << count;
        if (dialogOpen())
            closeAll(f);
    }
}

TEST_F(MaintAddTest, defaultsAppendTodayAnEmptyTextAndTheCurrentMileage)
{
    writeFile(logFile(), "#2026-10-01#,\"Maintenance log started\",45000\r\n");
    MaintenanceEntryDialog *f = openDialog();
    EXPECT_EQ(box(f, "txtmaintdt")->text(), QStringLiteral("12/13/2026"));
    EXPECT_EQ(box(f, "txtmaintmi")->text(), QStringLiteral("45000"));
    EXPECT_EQ(box(f, "txtmaintdesc")->text(), QString());
    MsgBoxScript boxes;
    // Everything is left as loaded; an empty description is accepted and stored as "".
    add(f, nullptr, nullptr, nullptr);
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_EQ(readFile(logFile()), QByteArray("#2026-10-01#,\"Maintenance log started\",45000\r\n"
                                              "#2026-12-13#,\"\",45000\r\n"));
    EXPECT_FALSE(dialogOpen());
}

TEST_F(MaintAddTest, checksInOrder)
{
    // Today is 12/13/2026 and the current mileage 45000.
    struct Case {
        const char *what;
        const char *date;
        const char *mileage;
        const char *description;
        QList<std::pair<QString, int>> boxes;
        QByteArray line; // empty: nothing written, the dialog stays open
    } cases[] = {
        {"tomorrow", "12/14/2026", "45000", "x", {{"Error. Date can't be greater than current date", 0}}, ""},
        {"two months back", "10/13/2026", "45000", "x", {}, "#2026-10-13#,\"x\",45000\r\n"},
        {"a day older, No", "10/12/2026", "45000", "x", {{kOld, ui::No}}, ""},
        {"a day older, Yes", "10/12/2026", "45000", "x", {{kOld, ui::Yes}}, "#2026-10-12#,\"x\",45000\r\n"},
        {"1000 above", "12/13/2026", "46000", "x", {}, "#2026-12-13#,\"x\",46000\r\n"},
        {"1001 above", "12/13/2026", "46001", "x", {{kFar, ui::No}}, ""},
        {"1000 below", "12/13/2026", "44000", "x", {}, "#2026-12-13#,\"x\",44000\r\n"},
        {"1001 below", "12/13/2026", "43999", "x", {{kFar, ui::Yes}}, "#2026-12-13#,\"x\",43999\r\n"},
        {"empty mileage", "12/13/2026", "", "x", {{"Error. Please enter the mileage.", 0}}, ""},
        {"a period", "12/13/2026", "27999.5", "x", {{"Error. No periods, commas, or non-numeric input allowed", 0}}, ""},
        {"a comma", "12/13/2026", "27,999", "x", {{"Error. No periods, commas, or non-numeric input allowed", 0}}, ""},
        {"a sign", "12/13/2026", "-5", "x", {{"Error. No periods, commas, or non-numeric input allowed", 0}}, ""},
        {"a comma in the description", "12/13/2026", "45000", "Wipers, front", {}, "#2026-12-13#,\"Wipers, front\",45000\r\n"},
        {"a double quote", "12/13/2026", "45000", "16\" wheels",
         {{"Error. The description cannot contain a double quote (\").", 0}}, ""},
        {"not a date", "31/31/26", "45000", "x",
         {{"Error. That day is not in the calendar. Type the date as mm/dd/yyyy.", 0}}, ""},
        {"not a date at all", "soon", "45000", "x",
         {{"Error. You entered the date in an invalid format. Use mm/dd/yyyy.", 0}}, ""},
    };
    for (const Case &c : cases) {
        // Each case starts without a log, so the expected line is the whole file.
        QFile::remove(logFile());
        MaintenanceEntryDialog *f = openDialog();
        MsgBoxScript boxes;
        for (const auto &b : c.boxes)
            boxes.expect(b.first, b.second);
        add(f, c.date, c.mileage, c.description);
        EXPECT_TRUE(boxes.allConsumed()) << c.what;
        // No boxes beyond the ones scripted may appear.
        EXPECT_EQ(boxes.calls.size(), c.boxes.size()) << c.what;
        EXPECT_EQ(readFile(logFile()), c.line) << c.what;
        // The dialog stays open exactly when nothing was written.
        EXPECT_EQ(dialogOpen(), c.line.isEmpty()) << c.what;
        if (dialogOpen())
            closeAll(f);
    }
}

TEST_F(MaintAddTest, aCostTypedWithTheLocalesDecimalCommaGoesBesideTheEntry)
{
    const QLocale before;
    // A French default locale makes the comma the decimal mark for the cost box.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    MaintenanceEntryDialog *f = openDialog();
    box(f, "txtmaintcost")->setText(QStringLiteral("49,90"));
    MsgBoxScript boxes;
    add(f, nullptr, nullptr, "Oil");
    // The default locale is restored as soon as the dialog has run, before the checks.
    QLocale::setDefault(before);
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
    // The cost goes to the facts file only, written with a point: 49.9.
    EXPECT_EQ(readFile(logFile()), QByteArray("#2026-12-13#,\"Oil\",45000\r\n"));
    EXPECT_EQ(readFile(maintlog::entryFactsPath(QStringLiteral("Bob'r LX"))),
              QByteArray("#2026-12-13#,\"Oil\",45000,49.9\r\n"));
}

TEST_F(MaintAddTest, twoEntriesOfOneDayStayInTheOrderAdded)
{
    // Each dialog closes after its OK, so the next one opens on its own.
    for (const char *description : {"Oil", "Filter"}) {
        MaintenanceEntryDialog *f = openDialog();
        add(f, nullptr, nullptr, description);
    }
    EXPECT_EQ(readFile(logFile()), QByteArray("#2026-12-13#,\"Oil\",45000\r\n#2026-12-13#,\"Filter\",45000\r\n"));
}

TEST_F(MaintAddTest, failedAppendNamesTheFileAndStaysOpen)
{
    // The file holds 42 bytes. The cap of 50 below leaves too little room for the appended line,
    // so the append fails.
    writeFile(logFile(), QByteArray(40, 'x') + "\r\n");
    MaintenanceEntryDialog *f = openDialog();
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("Error. The entry could not be stored: ") + logFile()
                 + QStringLiteral(": File too large\nNothing was changed."));
    {
        testsupport::WriteLimit limit(50);
        ASSERT_TRUE(limit.ok());
        add(f, nullptr, nullptr, "Rotate tires");
    }
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(0).style, 16);
    // A failed append leaves no part of the new line behind.
    EXPECT_EQ(readFile(logFile()), QByteArray(40, 'x') + "\r\n");
    EXPECT_TRUE(dialogOpen());
}

TEST_F(MaintAddTest, dateBoxIsNormalisedWhenLeft)
{
    MaintenanceEntryDialog *f = openDialog();
    QLineEdit *date = box(f, "txtmaintdt");
    MsgBoxScript boxes;
    date->setText(QStringLiteral("12-1-26"));
    // Called directly, as leaving the box would call it.
    f->dateBoxLeftFocus();
    // Dashes become slashes and the two-digit year becomes 2026.
    EXPECT_EQ(date->text(), QStringLiteral("12/1/2026"));
    date->setText(QStringLiteral("12-41-26"));
    f->dateBoxLeftFocus();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Error. That day is not in the calendar. Type the date as mm/dd/yyyy."});
    EXPECT_EQ(boxes.calls.value(0).style, 48);
}

TEST_F(MaintAddTest, cancelWritesNothing)
{
    MaintenanceEntryDialog *f = openDialog();
    box(f, "txtmaintdesc")->setText(QStringLiteral("Oil"));
    f->findChild<QPushButton *>(QStringLiteral("cmdcancel"))->click();
    processEvents();
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(exists(logFile()));
}

} // namespace

TEST_F(MaintAddTest, aKilometreVehicleAsksPastFifteenHundredKilometresInItsOwnWords)
{
    // With kilometres, the question comes only past 1500 either way: 46500 and 43500 go in, 46501
    // and 43499 ask.
    m_state.CurrentVehicle.Units = {store::UnitSystem::KilometresLitres, true};
    const struct {
        const char *mileage;
        bool asked;
    } cases[] = {{"46500", false}, {"46501", true}, {"43500", false}, {"43499", true}};
    for (const auto &c : cases) {
        QFile::remove(logFile());
        MaintenanceEntryDialog *f = openDialog();
        // The label reads "Odometer" once its mnemonic mark is removed.
        EXPECT_EQ(ui::withoutMnemonic(f->findChild<QLabel *>(QStringLiteral("Label4"))->text()), QStringLiteral("Odometer"));
        MsgBoxScript boxes;
        if (c.asked)
            boxes.expect(QStringLiteral("You entered a substantially higher or lower odometer reading. Is this correct?"),
                         ui::No);
        add(f, "12/13/2026", c.mileage, "x");
        EXPECT_TRUE(boxes.allConsumed()) << c.mileage;
        // The question is answered No, so the dialog stays open exactly when it was asked.
        EXPECT_EQ(dialogOpen(), c.asked) << c.mileage;
        if (dialogOpen())
            closeAll(f);
    }
}

// Under a day-first locale a date is read the way the box shows it: 03-04-26
// is the third of April, and a month-first date is refused in the same words.
TEST_F(MaintAddTest, aDayFirstLocaleReadsTheDateTheWayTheBoxShowsIt)
{
    writeFile(logFile(), kThreeEntries);
    for (const QLocale::Language language : {QLocale::German, QLocale::French}) {
        SCOPED_TRACE(language);
        // The short date format is the language's own, so the date box reads day first.
        ui::setShortDateFormat(QLocale(language).dateFormat(QLocale::ShortFormat));
        MaintenanceEntryDialog *f = openDialog();
        MsgBoxScript boxes;
        // The message gives the expected form in the locale's own order and separator.
        boxes.expect(QStringLiteral("Error. That day is not in the calendar. Type the date as %1.")
                         .arg(language == QLocale::German ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd/mm/yyyy")));
        // Read day first, "04-13-26" has month 13, so the day is not in the calendar.
        add(f, "04-13-26", nullptr, "Wipers");
        EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(QLatin1Char('|')).toStdString();
        boxes.expect(QString(), ui::Yes); // an old date: yes, it is
        add(f, "03-04-26", nullptr, "Wipers");
        EXPECT_FALSE(dialogOpen());
        // "03-04-26" is stored as 3 April 2026.
        EXPECT_TRUE(readFile(logFile()).endsWith("#2026-04-03#,\"Wipers\",45000\r\n")) << readFile(logFile()).constData();
        // The log is reset before the next language.
        writeFile(logFile(), kThreeEntries);
    }
    // Clears the short date format set for this test.
    ui::setShortDateFormat(QString());
}
