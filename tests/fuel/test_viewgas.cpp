#include "gui/fuel/fuellogview.h"
#include "fueltest.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuelrules.h"
#include "core/fuel/fuelsummary.h"
#include "core/store/money.h"
#include "gui/widgets/chart.h"
#include "gui/widgets/msgbox.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testsupport::MsgBoxScript;

namespace {

const QString kNoItem = QStringLiteral("Error: No item selected to delete");
const QString kFirst = QStringLiteral("Error: You cannot delete the first record");
const QString kSure = QStringLiteral("Are you sure you want to delete the selected entry?");
const QString kLoadError =
    QStringLiteral("Fatal Error: Unable to open gas file. You may need to restore from backup.");
const QString kPrinterReady = QStringLiteral("Make sure printer is ready to print, then press OK");

// Entry order, not odometer order: the baseline, a fuel-up appended in double
// precision, then one with a lower reading.
const QByteArray kThreeRecords = "#2026-10-01#,45000,0,0\r\n"
                                 "#2026-11-20#,45615,11.5,27.3913043478261\r\n"
                                 "#2026-11-01#,45300,10,30\r\n";

QByteArray records(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += "#2026-01-01#," + QByteArray::number(10000 + 100 * i) + ",4,25\r\n";
    return out;
}

class ViewGasTest : public fueltest::FuelFormTest {
protected:
    FuelLogView *open()
    {
        FuelLogView *f = openViewer();
        EXPECT_NE(f, nullptr);
        return f;
    }
    static QTableView *grid(FuelLogView *f) { return f->findChild<QTableView *>(QStringLiteral("grdfuel")); }
};

TEST_F(ViewGasTest, showsTheLogInOdometerOrder)
{
    writeFile(gasFile(), kThreeRecords);
    MsgBoxScript boxes;
    FuelLogView *f = open();
    EXPECT_TRUE(boxes.calls.isEmpty());
    QTableView *g = grid(f);
    QStringList headers;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        headers << g->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"DATE", "MILEAGE", "GALLONS", "MPG", "FILL", "PRICE", "TOTAL"}));
    // A row for each fill-up, none empty.
    EXPECT_EQ(g->model()->rowCount(), 3);
    // A log without facts: every fill-up a full tank, the baseline none.
    EXPECT_EQ(rowTexts(g, 1), (QStringList{"10/1/2026", "45000", "0", "", "", "", ""}));
    EXPECT_EQ(rowTexts(g, 2), (QStringList{"11/1/2026", "45300", "10", "30.00", "Full", "", ""}));
    EXPECT_EQ(rowTexts(g, 3), (QStringList{"11/20/2026", "45615", "11.5", "27.39", "Full", "", ""}));
    EXPECT_EQ(f->FuelGridRow(), 3);
    EXPECT_FALSE(f->FuelGridClicked());
    EXPECT_LT(f->minimumSize().width(), f->maximumSize().width()) << "the owner can enlarge the window";
}

// Every column of the grid in sight, and the chart beside it, not over it.
TEST_F(ViewGasTest, theGridShowsEveryColumnBesideTheChart)
{
    writeFile(gasFile(), kThreeRecords);
    // The longest marks and amounts a row can show.
    writeFile(QStringLiteral("TVNDATA/My Truck.gfc"),
              "#2026-11-20#,45615,11.5,\"NO\",\"YES\",1234567.5678,14197526.03\r\n"
              "#2026-11-01#,45300,10,\"YES\",\"YES\",1234567.5678,12345675.68\r\n");
    // Captions in other units make the window measure itself twice.
    m_state.CurrentVehicle.Units = {store::UnitSystem::KilometresLitres, true};
    FuelLogView *f = open();
    f->show();
    QApplication::processEvents();
    QTableView *g = grid(f);
    // The chart, or the words that stand for it.
    const QWidget *chart = f->findChild<ui::Chart *>(QStringLiteral("chtfuel"));
    if (!chart->isVisible())
        chart = f->findChild<QLabel *>(QStringLiteral("lblnochart"));
    ASSERT_TRUE(chart->isVisible());
    EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width());
    EXPECT_LT(g->geometry().right(), chart->geometry().left());
    EXPECT_LE(chart->geometry().right(), f->rect().right());
}

// A log that grows while the viewer is open (an import, a fuel-up): the
// window grows with its grid, which stays whole beside the chart it now has.
TEST_F(ViewGasTest, theWindowGrowsWithItsGridWhenTheLogChanges)
{
    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n");
    FuelLogView *f = open();
    f->show();
    QApplication::processEvents();
    writeFile(gasFile(), kThreeRecords);
    writeFile(QStringLiteral("TVNDATA/My Truck.gfc"),
              "#2026-11-20#,45615,11.5,\"YES\",\"NO\",1234567.5678,14197526.03\r\n"
              "#2026-11-01#,45300,10,\"YES\",\"NO\",1234567.5678,12345675.68\r\n");
    m_vehicle->refresh(status::Vehicle::FuelLog, QDate(2026, 12, 13));
    QApplication::processEvents();
    QTableView *g = grid(f);
    const QWidget *chart = f->findChild<ui::Chart *>(QStringLiteral("chtfuel"));
    ASSERT_TRUE(chart->isVisible());
    EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width());
    EXPECT_LT(g->geometry().right(), chart->geometry().left());
    EXPECT_LE(chart->geometry().right(), f->rect().right());

    // A log that needs no more room than it has grows nothing, fill-up
    // after fill-up.
    const QSize grown = f->size();
    const int gridWidth = g->width();
    for (int i = 0; i < 3; ++i) {
        m_vehicle->refresh(status::Vehicle::FuelLog, QDate(2026, 12, 13));
        QApplication::processEvents();
    }
    EXPECT_EQ(g->width(), gridWidth);
    EXPECT_EQ(f->size(), grown);
}

// However long the log, each column but the last (which takes the rest) is
// as wide as its widest text, also one the filter hides.
TEST_F(ViewGasTest, everyColumnHoldsItsWidestTextWhole)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    QTableView *g = grid(f);
    f->findChild<QLineEdit *>(QStringLiteral("txtfilter"))->setText(QStringLiteral("10/1/2026"));
    // The log grows while the filter hides most of it.
    QByteArray log = "#2026-10-01#,45000,0,0\r\n";
    for (int i = 1; i < 300; ++i)
        log += "#2026-10-" + QByteArray::number(1 + i % 28) + "#," + QByteArray::number(45000 + 300 * i) + ","
               + QByteArray::number(8 + i % 9) + "," + QByteArray::number(20 + i % 17) + "\r\n";
    writeFile(gasFile(), log);
    QList<fuel::FillFacts> facts(300);
    facts[7].missedBefore = true;
    facts[150].price = 1234567.5678;
    facts[299].total = 14197526.03;
    const QString stem = QStringLiteral("My Truck");
    ASSERT_TRUE(fuel::rewriteFillFacts(stem, fuel::readFuelLog(stem).records, facts));
    m_vehicle->refresh(status::Vehicle::FuelLog, QDate(2026, 12, 13));
    ASSERT_LT(g->model()->rowCount(), 300);
    f->findChild<QLineEdit *>(QStringLiteral("txtfilter"))->clear();
    ASSERT_EQ(g->model()->rowCount(), 300);
    const QFontMetrics fm(g->font());
    for (int c = 0; c + 1 < g->model()->columnCount(); ++c) {
        int widest = 0;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(g->model()->index(r, c).data().toString()));
        EXPECT_GE(g->columnWidth(c), widest) << c;
    }
}

TEST_F(ViewGasTest, deletionsThatAreRefused)
{
    struct Case {
        const char *what;
        int clickedRow; // 0: a current row, but none picked
        int answer;
        QStringList boxes;
    } cases[] = {
        {"nothing picked", 0, 0, {kNoItem}},
        {"an empty row", 5, 0, {kNoItem}},
        {"the first row", 1, 0, {kFirst}},
        {"answered No", 2, ui::No, {kSure}},
    };
    writeFile(gasFile(), kThreeRecords);
    for (const Case &c : cases) {
        FuelLogView *f = open();
        if (c.clickedRow > 0)
            clickRow(grid(f), c.clickedRow);
        else
            grid(f)->selectionModel()->setCurrentIndex(grid(f)->model()->index(1, 0), QItemSelectionModel::Clear);
        MsgBoxScript boxes;
        if (c.answer)
            boxes.expectWithReason(kSure, c.answer);
        f->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        EXPECT_EQ(boxes.firstLines(), c.boxes) << c.what;
        EXPECT_EQ(readFile(gasFile()), kThreeRecords) << c.what;
        EXPECT_EQ(f->FuelGridRow(), 3) << c.what;
        EXPECT_EQ(rowTexts(grid(f), 2).value(1), QStringLiteral("45300")) << c.what;
        ui::Unload(f);
        processEvents();
    }
}

TEST_F(ViewGasTest, deletingRowTwoOfThreeRewritesTheFileSorted)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    clickRow(grid(f), 2);
    MsgBoxScript boxes;
    f->deleteSelectedEntry();
    // Asked, naming the entry, with No for Enter; nothing more: every open
    // screen shows the new figures.
    EXPECT_EQ(boxes.texts(), (QStringList{kSure + QStringLiteral("\n\nThe entry of 11/1/2026, odometer reading 45300")}));
    EXPECT_EQ(boxes.calls.value(0).style, ui::YesNo | ui::DefaultButton2);
    // Odometer order, the numbers in single precision; 45615 now closes
    // 615 miles on its 11.5 gallons.
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,45000,0,0\r\n"
                                              "#2026-11-20#,45615,11.5,53.47826\r\n"));
    EXPECT_EQ(rowTexts(grid(f), 1).value(1), QStringLiteral("45000"));
    EXPECT_EQ(rowTexts(grid(f), 2).value(1), QStringLiteral("45615"));
    EXPECT_EQ(grid(f)->model()->rowCount(), 2);
    EXPECT_EQ(f->FuelGridRow(), 2);
    EXPECT_EQ(f->FuelRows().size(), 2);
    // The row that took the deleted one's place is selected.
    const QModelIndexList selected = grid(f)->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 1);

    // The next deletion takes that row, as the owner sees it picked.
    boxes.calls.clear();
    f->deleteSelectedEntry();
    EXPECT_EQ(boxes.firstLines(), QStringList{kSure});
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,45000,0,0\r\n"));
}

TEST_F(ViewGasTest, failedRewriteNamesTheFileAndKeepsIt)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    clickRow(grid(f), 2);
    MsgBoxScript boxes;
    {
        testsupport::WriteLimit limit(10);
        ASSERT_TRUE(limit.ok());
        f->deleteSelectedEntry();
    }
    // A deletion that was not stored is not announced as one.
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.firstLines().at(0), kSure);
    const QString failure = boxes.texts().at(1);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Error. The deletion could not be stored: ") + gasFile()))
        << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(QStringLiteral("Nothing was changed."))) << failure.toStdString();
    EXPECT_EQ(boxes.calls.value(1).style, 16);
    EXPECT_EQ(readFile(gasFile()), kThreeRecords);
    EXPECT_EQ(f->FuelGridRow(), 3);
    EXPECT_EQ(rowTexts(grid(f), 2).value(1), QStringLiteral("45300"));
}

TEST_F(ViewGasTest, logsAtAndPastTheLimitCanBePruned)
{
    // Every record read has a row, and a log read whole can be pruned: at the
    // limit of 1500, and past it (a log from elsewhere), where the viewer is
    // the way back under the limit. Only a damaged line, which stops the
    // reading, refuses every deletion, so that no record never shown is lost.
    const QString overfull = QStringLiteral(
        "The gas log holds 1501 fuel-ups, more than the 1500 Torvane keeps. Delete old entries in the gas log "
        "(View/Print Gas Log, then Delete Entry) until 1500 are left.");
    struct Case {
        const char *what;
        QByteArray content;
        QStringList loadBoxes;
        int lastFilledRow;
        bool prunable;
    } cases[] = {
        {"1499 records", records(1499), {}, 1499, true},
        {"1500 records", records(1500), {}, 1500, true},
        {"1501 records", records(1501), {overfull}, 1501, true},
        {"a damaged line", "#2026-10-01#,45000,0,0\r\n#2026-10-05#,oops,1,2\r\n", {kLoadError}, 0, false},
    };
    for (const Case &c : cases) {
        writeFile(gasFile(), c.content);
        MsgBoxScript boxes;
        FuelLogView *f = open();
        EXPECT_EQ(boxes.texts(), c.loadBoxes) << c.what;
        if (c.lastFilledRow > 0) {
            EXPECT_FALSE(rowTexts(grid(f), c.lastFilledRow).value(1).isEmpty()) << c.what;
            EXPECT_TRUE(rowTexts(grid(f), c.lastFilledRow + 1).value(1).isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(rowTexts(grid(f), 1).value(1).isEmpty()) << c.what;
        }
        boxes.calls.clear();
        clickRow(grid(f), 2);
        if (c.prunable) {
            boxes.expectWithReason(kSure, ui::Yes);
        }
        f->deleteSelectedEntry();
        if (c.prunable) {
            EXPECT_TRUE(boxes.allConsumed()) << c.what << boxes.texts().join(QLatin1Char('|')).toStdString();
            // The second record (10100 miles) is gone, every other one stays;
            // the next one's figure now covers both stretches.
            QByteArray expected = c.content;
            expected.replace("#2026-01-01#,10100,4,25\r\n", "");
            expected.replace("#2026-01-01#,10200,4,25\r\n", "#2026-01-01#,10200,4,50\r\n");
            EXPECT_EQ(readFile(gasFile()), expected) << c.what;
        } else {
            ASSERT_EQ(boxes.calls.size(), 1) << c.what;
            EXPECT_TRUE(boxes.calls[0].text.contains(QStringLiteral("not read completely"))) << c.what;
            EXPECT_EQ(boxes.calls[0].style, 48) << c.what;
            EXPECT_EQ(readFile(gasFile()), c.content) << c.what;
        }
        ui::Unload(f);
        processEvents();
    }
}

// A fuel-up added while the viewer is open: the deletion starts from the
// file as it is, so the new record is never written away.
TEST_F(ViewGasTest, aDeletionNeverWritesBackRowsLoadedBeforeTheFileChanged)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    const QByteArray added = "#2026-12-01#,45900,10,28.5\r\n";
    writeFile(gasFile(), kThreeRecords + added);
    clickRow(grid(f), 2);
    MsgBoxScript boxes;
    boxes.expect(QStringLiteral("The gas log has changed since it was shown. It is now shown as it is; please "
                                "select the entry to delete again."));
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(boxes.calls.value(0).style, 48);
    EXPECT_EQ(readFile(gasFile()), kThreeRecords + added);
    EXPECT_EQ(rowTexts(grid(f), 4), (QStringList{"12/1/2026", "45900", "10", "28.50", "Full", "", ""}));
    EXPECT_EQ(f->FuelGridRow(), 4);

    // Picked again, the row goes and the new fuel-up stays.
    boxes.calls.clear();
    clickRow(grid(f), 2);
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,45000,0,0\r\n"
                                              "#2026-11-20#,45615,11.5,53.47826\r\n"
                                              "#2026-12-01#,45900,10,28.5\r\n"));
}

TEST_F(ViewGasTest, missingLogShowsTheLoadMessageAndStaysOpen)
{
    MsgBoxScript boxes;
    boxes.expect(kLoadError);
    FuelLogView *f = open();
    EXPECT_TRUE(boxes.allConsumed());
    EXPECT_EQ(boxes.calls.value(0).style, 16);
    EXPECT_EQ(ui::Find(QStringLiteral("frmviewgas")), f);
}

// Columns as print zones of 14: each item but the last padded to the zone.
QString zones(const QStringList &items)
{
    QString line;
    for (int i = 0; i < items.size(); ++i)
        line += i + 1 < items.size() ? items[i].leftJustified(14) : items[i];
    return line;
}

TEST_F(ViewGasTest, printsTheFuelUsageReport)
{
    writeFile(gasFile(), kThreeRecords);
    m_state.AvgMpg = 28.5; // the main screen's, before a deletion: the report counts the log it prints
    FuelLogView *f = open();
    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls.value(0).style, 1);

    const QStringList expected = {
        "",
        "Torvane -- Fuel Usage Report: 12/13/2026",
        "My Truck",
        "",
        zones({"DATE", "MILEAGE", "GALS", "MPG"}),
        QString(62, u'-'),
        zones({"10/1/2026", " 45000 ", " 0 ", ""}),
        zones({"11/1/2026", " 45300 ", " 10 ", "30.00"}),
        zones({"11/20/2026", " 45615 ", " 11.5 ", "27.39"}),
        "",
        "Average Gas Mileage: 28.60",
    };
    EXPECT_EQ(m_printer->texts(), expected);
    QList<double> sizes;
    for (const auto &line : m_printer->lines)
        sizes << line.fontSize;
    EXPECT_EQ(sizes, (QList<double>{14, 14, 14, 14, 12, 12, 12, 12, 12, 12, 12}));
    EXPECT_EQ(m_printer->scaleLeft, -8);
    EXPECT_EQ(m_printer->scaleTop, -2);
    EXPECT_TRUE(m_printer->ended);
}

TEST_F(ViewGasTest, printingThatDoesNotHappen)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    {
        MsgBoxScript boxes;
        boxes.expect(kPrinterReady, ui::Cancel);
        f->print();
        EXPECT_EQ(boxes.calls.size(), 1);
        EXPECT_FALSE(m_printer->begun);
    }
    {
        // The print dialog cancelled: nothing printed, nothing more shown.
        m_printer->cancelDialog = true;
        MsgBoxScript boxes;
        f->print();
        EXPECT_EQ(boxes.texts(), QStringList{kPrinterReady});
        EXPECT_TRUE(m_printer->lines.isEmpty());
        m_printer->cancelDialog = false;
    }
    {
        m_printer->failPrinting = true;
        MsgBoxScript boxes;
        f->print();
        EXPECT_EQ(boxes.texts(),
                  (QStringList{kPrinterReady,
                               "Fatal Error: Unable to open fuel file, or printer is not ready or not available."}));
        EXPECT_EQ(boxes.calls.value(1).style, 16);
    }
}

TEST_F(ViewGasTest, returnClosesWithoutReloadingTheMainScreen)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    f->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmviewgas")), nullptr);
    EXPECT_NE(ui::Find(QStringLiteral("frmMainScreen")), nullptr) << "the main screen stays as it is";
}

// The chart beside the grid: the series whose legend entry starts with the
// name (a level's entry goes on with its figure), empty when not drawn.
QList<QPointF> chartLine(FuelLogView *f, const QString &name, QString *legend = nullptr)
{
    auto *view = f->findChild<ui::Chart *>(QStringLiteral("chtfuel"));
    if (!view || !view->isVisibleTo(f))
        return {};
    for (const ui::Chart::Series &series : view->series()) {
        if (series.name.startsWith(name)) {
            if (legend)
                *legend = series.name;
            return series.points;
        }
    }
    return {};
}

QList<double> odometers(const QList<QPointF> &points)
{
    QList<double> out;
    for (const QPointF &p : points)
        out << p.x();
    return out;
}

bool saysNoChart(FuelLogView *f)
{
    auto *label = f->findChild<QLabel *>(QStringLiteral("lblnochart"));
    auto *view = f->findChild<ui::Chart *>(QStringLiteral("chtfuel"));
    return label && view && label->isVisibleTo(f) && !view->isVisibleTo(f) && !label->text().isEmpty();
}

// A baseline and nine fuel-ups 300 miles apart: 30 miles per gallon, then
// 25, then 32.
QByteArray tenRecords()
{
    QByteArray out = "#2026-01-01#,10000,0,0\r\n";
    const double mpg[] = {30, 30, 30, 30, 25, 25, 25, 25, 32};
    for (int i = 0; i < 9; ++i)
        out += "#2026-02-01#," + QByteArray::number(10300 + 300 * i) + "," + QByteArray::number(300 / mpg[i]) + ","
            + QByteArray::number(mpg[i]) + "\r\n";
    return out;
}

TEST_F(ViewGasTest, chartFollowsEachDeletion)
{
    writeFile(gasFile(), tenRecords());
    FuelLogView *f = open();
    const QString fuelUps = QStringLiteral("Each fuel-up");
    EXPECT_EQ(odometers(chartLine(f, fuelUps)),
              (QList<double>{10300, 10600, 10900, 11200, 11500, 11800, 12100, 12400, 12700}));
    EXPECT_EQ(chartLine(f, QStringLiteral("Average")),
              (QList<QPointF>{{10300, 2700.0 / 97.375}, {12700, 2700.0 / 97.375}}));
    EXPECT_EQ(chartLine(f, QStringLiteral("Earlier half")), (QList<QPointF>{{10300, 30}, {11200, 30}}));
    QString legend;
    EXPECT_EQ(chartLine(f, QStringLiteral("Later half"), &legend), (QList<QPointF>{{11500, 25}, {12400, 25}}));
    EXPECT_EQ(legend, QStringLiteral("Later half: 25.00"));
    EXPECT_FALSE(saysNoChart(f));

    // Deleting the 11200 fuel-up redraws at once: nine records, new groups.
    clickRow(grid(f), 5);
    MsgBoxScript boxes;
    f->deleteSelectedEntry();
    ASSERT_EQ(boxes.firstLines(), (QStringList{kSure}));
    EXPECT_EQ(odometers(chartLine(f, fuelUps)),
              (QList<double>{10300, 10600, 10900, 11500, 11800, 12100, 12400, 12700}));
    EXPECT_EQ(chartLine(f, QStringLiteral("Average")),
              (QList<QPointF>{{10300, 2700.0 / 87.375}, {12700, 2700.0 / 87.375}}));
    // 11500 now closes 600 miles on 12 gallons (50). Groups 10300-10600 at
    // 30, 10900-11500 at 40, 11800-12100 at 25 and 12400-12700 at 28.5.
    EXPECT_EQ(chartLine(f, QStringLiteral("Earlier half"), &legend), (QList<QPointF>{{10300, 35}, {11500, 35}}));
    EXPECT_EQ(legend, QStringLiteral("Earlier half: 35.00"));
    EXPECT_EQ(chartLine(f, QStringLiteral("Later half")), (QList<QPointF>{{11800, 26.75}, {12700, 26.75}}));

    // Eight records have no trend, so no halves.
    clickRow(grid(f), 2);
    f->deleteSelectedEntry();
    EXPECT_EQ(chartLine(f, fuelUps).size(), 7);
    EXPECT_TRUE(chartLine(f, QStringLiteral("Earlier half")).isEmpty());
    EXPECT_EQ(chartLine(f, QStringLiteral("Average")).size(), 2);
}

// The key beneath the chart is in the colours the chart draws, on a dark
// palette too.
TEST_F(ViewGasTest, theChartsKeyFollowsThePalette)
{
    writeFile(gasFile(), tenRecords());
    FuelLogView *f = open();
    auto *key = f->findChild<QLabel *>(QStringLiteral("lblchartkey"));
    EXPECT_TRUE(key->text().contains(QStringLiteral("color:#c000c0"))) << key->text().toStdString();
    QPalette dark = f->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(224, 224, 224));
    f->setPalette(dark);
    EXPECT_TRUE(key->text().contains(QStringLiteral("color:#d070d0"))) << key->text().toStdString();
}

TEST_F(ViewGasTest, fewerThanTwoFuelUpsShowATextInsteadOfAChart)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    EXPECT_EQ(odometers(chartLine(f, QStringLiteral("Each fuel-up"))), (QList<double>{45300, 45615}));
    EXPECT_FALSE(saysNoChart(f));
    clickRow(grid(f), 2);
    MsgBoxScript boxes;
    f->deleteSelectedEntry();
    EXPECT_TRUE(saysNoChart(f));
    ui::Unload(f);
    processEvents();

    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n");
    EXPECT_TRUE(saysNoChart(open()));
}

TEST_F(ViewGasTest, keyboardPicksARowDeletesItAndLeaves)
{
    writeFile(gasFile(), kThreeRecords);
    FuelLogView *f = open();
    QTableView *g = grid(f);
    // Keys go where the focus is.
    auto press = [f](Qt::Key key) { QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, key); };
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // The arrow keys pick the row they move to, as a click does; Enter
    // keeps it picked and leaves the viewer open.
    g->setFocus();
    EXPECT_FALSE(f->FuelGridClicked()) << "nothing is picked when the viewer opens";
    press(Qt::Key_Down);
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_TRUE(f->FuelGridClicked());
    press(Qt::Key_Return);
    EXPECT_TRUE(f->FuelGridClicked());
    EXPECT_EQ(ui::Find(QStringLiteral("frmviewgas")), f);

    // Tab past the filter box to "Print Fuel Usage Log", then to "Delete
    // Entry"; Enter presses it.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(f->focusWidget()->objectName(), QStringLiteral("Command3"));
    MsgBoxScript boxes;
    press(Qt::Key_Return);
    EXPECT_EQ(boxes.firstLines(), (QStringList{kSure}));
    EXPECT_EQ(f->FuelGridRow(), 2);
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,45000,0,0\r\n"
                                              "#2026-11-20#,45615,11.5,53.47826\r\n"));

    // Ctrl+F goes to the filter; Enter there filters and leaves the viewer
    // open.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
    auto *filter = f->findChild<QLineEdit *>(QStringLiteral("txtfilter"));
    ASSERT_EQ(f->focusWidget(), filter);
    QTest::keyClicks(filter, QStringLiteral("45615"));
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    EXPECT_EQ(ui::Find(QStringLiteral("frmviewgas")), f);
    EXPECT_EQ(g->model()->rowCount(), 1);
    filter->clear();
    EXPECT_EQ(g->model()->rowCount(), 2);

    // Escape returns to the main screen as "Return to Main Screen" does.
    press(Qt::Key_Escape);
    processEvents();
    EXPECT_EQ(ui::Find(QStringLiteral("frmviewgas")), nullptr);
    EXPECT_NE(ui::Find(QStringLiteral("frmMainScreen")), nullptr) << "the main screen stays as it is";
}

} // namespace

// A week of fill-ups: a top-up with its price, a full tank after it, one
// after a fill-up that was never logged, and a plain one.
TEST_F(ViewGasTest, aWeekWithATopUpAndAMissedFillUp)
{
    writeFile(gasFile(), "#2026-12-01#,45000,0,0\r\n#2026-12-02#,45300,10,30\r\n#2026-12-03#,45400,2,0\r\n"
                         "#2026-12-05#,45600,8,30\r\n#2026-12-08#,46000,10,0\r\n#2026-12-09#,46250,10,25\r\n");
    const QString stem = QStringLiteral("My Truck");
    QList<fuel::FillFacts> facts(6);
    facts[2].full = false;
    facts[2].price = 3.5;
    facts[2].total = 7;
    facts[4].missedBefore = true;
    facts[5].total = 35;
    ASSERT_TRUE(fuel::rewriteFillFacts(stem, fuel::readFuelLog(stem).records, facts));
    FuelLogView *f = open();
    QTableView *g = grid(f);
    auto column = [g](int col) {
        QStringList texts;
        for (int row = 0; row < 6; ++row)
            texts << g->model()->index(row, col).data().toString();
        return texts;
    };
    // The top-up and the stretch with the missed fill-up show no figure;
    // the full tank after the top-up counts every gallon since 45300.
    EXPECT_EQ(column(3), (QStringList{"", "30.00", "", "30.00", "", "25.00"}));
    EXPECT_EQ(column(4), (QStringList{"", "Full", "Partial", "Full", "Full (missed before)", "Full"}));
    EXPECT_EQ(column(5).at(2), store::formatUnitPrice(3.5));
    EXPECT_EQ(column(6).at(2), store::formatMoney(7));
    EXPECT_EQ(column(6).at(5), store::formatMoney(35));

    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const QStringList printed = m_printer->texts();
    EXPECT_TRUE(printed.contains(QStringLiteral("Average Gas Mileage: 28.33"))) << printed.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](const QString &l) {
        return l.startsWith(QStringLiteral("12/3/2026")) && l.contains(QStringLiteral(" 2 "))
            && l.contains(QStringLiteral("Partial"));
    })) << printed.join(u'\n').toStdString();

    // The top-up goes: the full tank after it now counts its own 8 gallons
    // alone, and every other fill-up keeps its facts.
    clickRow(g, 3);
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(column(3).mid(0, 5), (QStringList{"", "30.00", "37.50", "", "25.00"}));
    EXPECT_EQ(column(4).mid(0, 5), (QStringList{"", "Full", "Full", "Full (missed before)", "Full"}));
    QList<fuel::FuelRecord> left = fuel::readFuelLog(stem).records;
    const QList<fuel::FillFacts> kept = fuel::fillFactsOf(stem, left).facts;
    EXPECT_EQ(kept, (QList<fuel::FillFacts>{facts[0], facts[1], facts[3], facts[4], facts[5]}));
}

// Facts a newer build wrote, one field more on each line (a made-up
// station): shown as this build knows them, and a deletion in the viewer
// writes every other line back with the field as it was.
TEST_F(ViewGasTest, factsOfANewerBuildAreShownAndKeptThroughADeletion)
{
    writeFile(gasFile(), "#2026-12-01#,45000,0,0\r\n#2026-12-02#,45300,10,30\r\n#2026-12-03#,45400,2,0\r\n"
                         "#2026-12-05#,45600,8,30\r\n");
    const QString stem = QStringLiteral("My Truck");
    const QByteArray first = "#2026-12-01#,45000,0,\"YES\",\"NO\",\"\",\"\",\"\"\r\n";
    const QByteArray rest = "#2026-12-03#,45400,2,\"NO\",\"NO\",3.5,7,\"Aral\"\r\n"
                            "#2026-12-05#,45600,8,\"YES\",\"NO\",\"\",28,\"Esso\"\r\n";
    writeFile(fuel::fillFactsPath(stem), first + "#2026-12-02#,45300,10,\"YES\",\"NO\",3.5,35,\"Shell\"\r\n" + rest);
    FuelLogView *f = open();
    QTableView *g = grid(f);
    auto column = [g](int col) {
        QStringList texts;
        for (int row = 0; row < g->model()->rowCount(); ++row)
            texts << g->model()->index(row, col).data().toString();
        return texts;
    };
    EXPECT_EQ(column(4), (QStringList{"", "Full", "Partial", "Full"}));
    EXPECT_EQ(column(6).at(2), store::formatMoney(7));
    EXPECT_EQ(column(6).at(3), store::formatMoney(28));

    clickRow(g, 2);
    MsgBoxScript boxes;
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(column(4), (QStringList{"", "Partial", "Full"}));
    EXPECT_EQ(readFile(fuel::fillFactsPath(stem)), first + rest);
}

TEST_F(ViewGasTest, aRowThatSortsBeforeTheBaselineByMistakeCanBeDeleted)
{
    // An empty odometer box once stored a fill-up at 0.
    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n#2026-11-01#,45300,10,30\r\n#2026-11-02#,0,10,-4500\r\n");
    FuelLogView *f = open();
    MsgBoxScript boxes;
    clickRow(grid(f), 2); // the baseline, second in odometer order
    boxes.expect(QStringLiteral("Error: You cannot delete the first record"));
    f->deleteSelectedEntry();
    clickRow(grid(f), 1);
    boxes.expectWithReason(kSure, ui::Yes);
    f->deleteSelectedEntry();
    EXPECT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(readFile(gasFile()), QByteArray("#2026-10-01#,45000,0,0\r\n#2026-11-01#,45300,10,30\r\n"));
}

TEST_F(ViewGasTest, underAGermanLocaleEveryFigureHasTheDecimalComma)
{
    // A kilometre vehicle: 42.5 L over 531 km is 8.0037... L/100 km; the
    // file keeps its periods.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_state.CurrentVehicle.Units = {store::UnitSystem::KilometresLitres, true};
    const QByteArray log = "#2026-10-01#,45000,0,0\r\n#2026-11-01#,45531,42.5,12.4941176\r\n"
                           "#2026-11-20#,46031,40.4,12.3762376\r\n";
    writeFile(gasFile(), log);
    FuelLogView *f = open();
    QTableView *g = grid(f);
    EXPECT_EQ(g->model()->index(1, 2).data().toString(), QStringLiteral("42,5"));
    EXPECT_EQ(g->model()->index(1, 3).data().toString(), QStringLiteral("8,00"));
    EXPECT_EQ(g->model()->index(2, 3).data().toString(), QStringLiteral("8,08"));
    auto *chart = f->findChild<ui::Chart *>(QStringLiteral("chtfuel"));
    EXPECT_TRUE(chart->accessibleDescription().contains(QStringLiteral("average 8"))) << chart->accessibleDescription().toStdString();
    // The chart's figures in the owner's form, odometer readings without
    // group separators.
    EXPECT_EQ(chart->locale().decimalPoint(), QStringLiteral(","));
    const QList<ui::Chart::Label> readings = chart->parts().xLabels;
    ASSERT_FALSE(readings.isEmpty());
    for (const ui::Chart::Label &label : readings)
        EXPECT_TRUE(std::all_of(label.text.begin(), label.text.end(), [](QChar c) { return c.isDigit(); }))
            << label.text.toStdString();

    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const QStringList printed = m_printer->texts();
    QLocale::setDefault(before);
    EXPECT_EQ(printed.value(7), zones({"11/1/2026", " 45531 ", " 42,5 ", "8,00"}));
    EXPECT_EQ(printed.value(8), zones({"11/20/2026", " 46031 ", " 40,4 ", "8,08"}));
    EXPECT_EQ(printed.value(10), QStringLiteral("Average Fuel Use: 8,04 L/100 km"));
    EXPECT_EQ(readFile(gasFile()), log);
}

// A volume reads as typed and an economy to two places, alike in the grid,
// the printout and on the main screen; the log's start has no figure.
TEST_F(ViewGasTest, eachFigureReadsAlikeOnScreenAndOnPaper)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n#2026-11-01#,45300,10.125,29.6296296\r\n");
    FuelLogView *f = open();
    QTableView *g = grid(f);
    EXPECT_EQ(rowTexts(g, 1).mid(2, 2), (QStringList{"0", ""}));
    EXPECT_EQ(rowTexts(g, 2).mid(2, 2), (QStringList{"10,125", "29,63"}));
    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const QStringList printed = m_printer->texts();
    status::FuelSummary summary;
    ASSERT_TRUE(m_state.summariseFuel(summary));
    QLocale::setDefault(before);
    EXPECT_EQ(printed.value(6), zones({"10/1/2026", " 45000 ", " 0 ", ""}));
    EXPECT_EQ(printed.value(7), zones({"11/1/2026", " 45300 ", " 10,125 ", "29,63"}));
    EXPECT_EQ(printed.value(9), QStringLiteral("Average Gas Mileage: 29,63"));
    EXPECT_EQ(summary.current, QStringLiteral("29,63"));
    EXPECT_EQ(summary.average, QStringLiteral("29,63"));
}

TEST_F(ViewGasTest, aKilometreVehicleShowsAndPrintsLitresAndLitresPer100Kilometres)
{
    // The same log, typed in km and litres: 12.5 km/L is 8 L/100 km.
    m_state.CurrentVehicle.Units = {store::UnitSystem::KilometresLitres, true};
    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n#2026-11-01#,45500,40,12.5\r\n#2026-11-20#,46000,50,10\r\n");
    m_state.AvgMpg = 1000.0 / 90;
    FuelLogView *f = open();
    QTableView *g = grid(f);
    QStringList headings;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        headings << g->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"DATE", "ODOMETER", "LITRES", "L/100 km", "FILL", "PRICE", "TOTAL"}));
    EXPECT_EQ(g->model()->index(1, 3).data().toString(), QStringLiteral("8.00"));
    EXPECT_EQ(g->model()->index(2, 3).data().toString(), QStringLiteral("10.00"));
    EXPECT_EQ(g->model()->index(0, 3).data().toString(), QString()); // the baseline has no use to show

    MsgBoxScript boxes;
    boxes.expect(kPrinterReady, ui::Ok);
    f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    const QStringList expected = {
        "",
        "Torvane -- Fuel Usage Report: 12/13/2026",
        "My Truck",
        "",
        zones({"DATE", "ODOMETER", "LITRES", "L/100 km"}),
        QString(62, u'-'),
        zones({"10/1/2026", " 45000 ", " 0 ", ""}),
        zones({"11/1/2026", " 45500 ", " 40 ", "8.00"}),
        zones({"11/20/2026", " 46000 ", " 50 ", "10.00"}),
        "",
        "Average Fuel Use: 9.00 L/100 km",
    };
    EXPECT_EQ(m_printer->texts(), expected);
    const QString all = m_printer->texts().join(u'\n');
    EXPECT_FALSE(all.contains(QStringLiteral("mile"), Qt::CaseInsensitive));
    EXPECT_FALSE(all.contains(QStringLiteral("gal"), Qt::CaseInsensitive));
}

// Top-ups deleted one by one from a km log: each deletion leaves every row,
// the printed average, the main screen and the figures in the file as the
// readings that remain give them.
TEST_F(ViewGasTest, deletingTopUpsLeavesEveryFigureRight)
{
    m_state.CurrentVehicle.Units = {store::UnitSystem::KilometresLitres, true};
    writeFile(gasFile(), "#2026-12-01#,10000,0,0\r\n#2026-12-02#,10500,40,12.5\r\n#2026-12-03#,10900,19.67,0\r\n"
                         "#2026-12-04#,11300,12.71,0\r\n#2026-12-05#,11871,53.8,15.9085634\r\n"
                         "#2026-12-06#,12471,12,0\r\n#2026-12-07#,12651,42,14.4444444\r\n");
    const QString stem = QStringLiteral("My Truck");
    QList<fuel::FillFacts> facts(7);
    facts[2].full = facts[3].full = facts[5].full = false;
    ASSERT_TRUE(fuel::rewriteFillFacts(stem, fuel::readFuelLog(stem).records, facts));
    FuelLogView *f = open();
    QTableView *g = grid(f);
    const auto figures = [g] {
        QStringList texts;
        for (int row = 0; row < g->model()->rowCount(); ++row)
            texts << g->model()->index(row, 3).data().toString();
        return texts;
    };
    EXPECT_EQ(figures(), (QStringList{"", "8.00", "", "", "6.29", "", "6.92"}));

    const struct {
        int row; // of the top-up, in the grid as it then stands
        QStringList figures;
        QString average;
    } steps[] = {
        {3, {"", "8.00", "", "4.85", "", "6.92"}, "6.05"},
        {5, {"", "8.00", "", "4.85", "5.38"}, "5.60"},
        {3, {"", "8.00", "3.92", "5.38"}, "5.12"},
    };
    MsgBoxScript boxes;
    for (const auto &s : steps) {
        clickRow(g, s.row);
        boxes.expectWithReason(kSure, ui::Yes);
        f->deleteSelectedEntry();
        ASSERT_TRUE(boxes.allConsumed()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(figures(), s.figures) << s.average.toStdString();
        // The file's own figures agree, for every other reader of it.
        const QList<fuel::FuelRecord> stored = fuel::readFuelLog(stem).records;
        for (qsizetype i = 1; i < stored.size(); ++i) {
            const QString shown = s.figures.at(i);
            EXPECT_EQ(shown.isEmpty() ? QString() : fuel::economyFigureText(100 / stored.at(i).Mpg), shown)
                << "line " << i + 1 << " after " << s.average.toStdString();
        }
        boxes.expect(kPrinterReady, ui::Ok);
        f->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        const QStringList printed = m_printer->texts().filter(QStringLiteral("Average Fuel Use:"));
        EXPECT_EQ(printed, QStringList{QStringLiteral("Average Fuel Use: %1 L/100 km").arg(s.average)});
    }
    // The main screen, read afresh: the last stretch and the average
    // between the stretches (5.12 lies between 3.92 and 8).
    status::FuelSummary summary;
    ASSERT_TRUE(m_state.summariseFuel(summary));
    EXPECT_EQ(summary.current, QStringLiteral("5.38"));
    EXPECT_EQ(summary.average, QStringLiteral("5.12"));
}

// Why there is no chart, in true words: too few fill-ups, or fill-ups that
// measure no two stretches (top-ups only).
TEST_F(ViewGasTest, theTextInsteadOfAChartSaysWhy)
{
    const QString stem = QStringLiteral("My Truck");
    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n#2026-11-01#,45300,10,30\r\n");
    FuelLogView *f = open();
    auto *label = f->findChild<QLabel *>(QStringLiteral("lblnochart"));
    EXPECT_EQ(label->text(), QStringLiteral("The chart of miles per gallon needs at least two fuel-ups."));
    ui::Unload(f);
    processEvents();

    writeFile(gasFile(), "#2026-10-01#,45000,0,0\r\n#2026-11-01#,45300,10,0\r\n#2026-11-20#,45600,12,0\r\n");
    QList<fuel::FillFacts> facts(3);
    facts[1].full = facts[2].full = false;
    ASSERT_TRUE(fuel::rewriteFillFacts(stem, fuel::readFuelLog(stem).records, facts));
    f = open();
    EXPECT_TRUE(saysNoChart(f));
    EXPECT_EQ(f->findChild<QLabel *>(QStringLiteral("lblnochart"))->text(),
              QStringLiteral("The chart of miles per gallon needs two stretches measured from a full tank to the "
                             "next full tank, with no fill-up missed."));
}
