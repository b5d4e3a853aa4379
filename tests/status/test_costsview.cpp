/*
 * Checks the costs view that the main screen's "View/Print Costs" button opens. The fixture writes
 * a vehicle whose fuel and maintenance logs carry prices and costs, then opens the main screen and
 * clicks the button. The tests read the grid, note, chart, CSV export and printout under different
 * default locales. Message boxes, file dialogs and the printer are scripted or captured, so each
 * test can see exactly what the user would be told. TearDown restores the default locale that the
 * tests change.
 */
#include "statustest.h"
#include "gui/widgets/chart.h"
#include "gui/widgets/controls.h"

#include "core/fuel/fillfacts.h"
#include "core/maintlog/entryfacts.h"
#include "gui/status/costsview.h"

#include <QDir>
#include <QLocale>
#include <QTableWidget>

using namespace statustest;

namespace {

class CostsViewTest : public StatusFormTest {
protected:
    void SetUp() override
    {
        StatusFormTest::SetUp();
        // The tests call QLocale::setDefault, so the fixture saves the default here and TearDown
        // puts it back. Otherwise later tests would inherit a German locale.
        m_locale = QLocale();
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        StatusFormTest::TearDown();
    }

    // A year of monthly fill-ups of 10 gallons, 300 miles apart, from July
    // 2025, at $3.00 a gallon but the last; an oil change in 2025 and brakes
    // in 2026 with their costs.
    void writeCosts()
    {
        // writeVehicle writes the registry, the schedule and plain logs. Both logs are then
        // rewritten, this time with facts.
        writeVehicle();
        QList<fuel::FuelRecord> log;
        QList<fuel::FillFacts> facts;
        for (int i = 0; i < 12; ++i) {
            // The first record is the baseline, with no volume. The odometer goes up 300 a month
            // from 26700, so June 2026 (i = 11) stands at 30000, the registry's reading.
            log.append({QDate(2025, 7, 1).addMonths(i), 26700 + 300 * i, i == 0 ? 0.0f : 10.0f, i < 2 ? 0.0f : 30.0f});
            fuel::FillFacts f;
            // Only records 1 to 10 are priced. They run from August to December 2025 and January
            // to May 2026, five at $30 in each year. Record 11 (June 2026) is the one fill-up
            // without a price.
            if (i > 0 && i < 11) {
                f.price = 3.0;
                f.total = 30.0;
            }
            facts.append(f);
        }
        ASSERT_TRUE(fuel::rewriteFuelLogWithFacts(QStringLiteral("a test"), kStem, log, facts).done());
        // The costs pair with the entries by position. The start entry has none, the oil change
        // $45.50 and the brakes $320.00.
        ASSERT_TRUE(maintlog::rewriteMaintLogWithFacts(
            QStringLiteral("a test"), kStem,
            {{QDate(2025, 7, 1), 26700, QStringLiteral("Maintenance log started")},
             {QDate(2025, 10, 20), 27700, QStringLiteral("Oil change")},
             {QDate(2026, 4, 10), 29500, QStringLiteral("Brakes")}},
            {{}, {45.5, {}}, {320.0, {}}})
                        .done());
    }

    // Returns null when the main screen does not open. Otherwise it checks the button's caption,
    // with the mnemonic removed, before clicking, and then looks up the costs view by type.
    CostsView *openCosts()
    {
        VehicleWindow *main = openMain();
        if (!main)
            return nullptr;
        auto *button = child<QPushButton>(main, "Command11");
        EXPECT_EQ(ui::withoutMnemonic(button->text()), QStringLiteral("View/Print Costs"));
        button->click();
        return ui::FindAs<CostsView>();
    }

    // Row 0 holds the header texts and each later row one grid row, so one comparison covers the
    // whole table.
    static QList<QStringList> grid(CostsView *f)
    {
        QList<QStringList> out;
        auto *g = child<QTableWidget>(f, "grdcosts");
        QStringList header;
        for (int c = 0; c < g->columnCount(); ++c)
            header << g->horizontalHeaderItem(c)->text();
        out << header;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < g->columnCount(); ++c)
                row << g->item(r, c)->text();
            out << row;
        }
        return out;
    }

    QLocale m_locale;
};

} // namespace

// Worked by hand: 2025 runs 26700 to 28200 (1500 miles), 2026 on from 28200
// to the registry's 30000 (1800), all time 3300. Fuel 5 x $30 a year, the
// June 2026 fill-up without a price; oil $45.50, brakes $320.00.
TEST_F(CostsViewTest, showsEachYearAndAllTimeInTheOwnersLocale)
{
    writeCosts();
    const QString euro = QStringLiteral("\u00a0\u20ac");
    const struct {
        const char *locale;
        QList<QStringList> grid;
    } cases[] = {
        {"en_US",
         {{"Year", "Fuel", "Maintenance", "Total", "Miles", "Fuel per mile", "Maintenance per mile",
           "Total per mile", "Price per gallon", "Fill-ups without price"},
          // 150 / 1500 = 0.100; 45.5 / 1500 = 0.0303; 195.5 / 1500 = 0.1303.
          {"2025", "$150.00", "$45.50", "$195.50", "1,500", "$0.100", "$0.030", "$0.130", "$3.000", ""},
          // 320 / 1800 = 0.1778; no fuel per mile with a fill-up unpriced.
          {"2026", "$150.00 *", "$320.00", "$470.00 *", "1,800", "Not all priced", "$0.178", "Not all priced",
           "$3.000", "1"},
          // 365.5 / 3300 = 0.1108.
          {"All time", "$300.00 *", "$365.50", "$665.50 *", "3,300", "Not all priced", "$0.111", "Not all priced",
           "$3.000", "1"}}},
        {"de_DE",
         {{"Year", "Fuel", "Maintenance", "Total", "Miles", "Fuel per mile", "Maintenance per mile",
           "Total per mile", "Price per gallon", "Fill-ups without price"},
          {"2025", "150,00" + euro, "45,50" + euro, "195,50" + euro, "1.500", "0,100" + euro, "0,030" + euro,
           "0,130" + euro, "3,000" + euro, ""},
          {"2026", "150,00" + euro + " *", "320,00" + euro, "470,00" + euro + " *", "1.800", "Not all priced",
           "0,178" + euro, "Not all priced", "3,000" + euro, "1"},
          {"All time", "300,00" + euro + " *", "365,50" + euro, "665,50" + euro + " *", "3.300", "Not all priced",
           "0,111" + euro, "Not all priced", "3,000" + euro, "1"}}},
    };
    // The CSV file is the same in every locale.
    const QByteArray csv = "year,fuel,maintenance,total,miles,fuel_per_mile,maintenance_per_mile,total_per_mile,"
                           "price_per_gallon,unpriced_fill_ups\r\n"
                           "2025,150.00,45.50,195.50,1500,0.1000,0.0303,0.1303,3.0000,0\r\n"
                           "2026,150.00,320.00,470.00,1800,,0.1778,,3.0000,1\r\n"
                           "all,300.00,365.50,665.50,3300,,0.1108,,3.0000,1\r\n";
    // The default locale is set before the view opens, because the view formats money and numbers
    // when it fills in.
    for (const auto &c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        testsupport::MsgBoxScript boxes;
        CostsView *f = openCosts();
        ASSERT_NE(f, nullptr) << c.locale;
        // An empty script means opening the view raised no message box at all.
        EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(grid(f), c.grid) << c.locale;
        EXPECT_EQ(caption(f, "lblnote"), QStringLiteral("* Leaves out 1 fill-up without a price."));
        // A bar for each month from August 2025 to May 2026.
        auto *chart = child<ui::Chart>(f, "chtcosts");
        EXPECT_TRUE(chart->isVisibleTo(f));
        EXPECT_TRUE(chart->accessibleDescription().startsWith(QStringLiteral("Money spent each month from ")))
            << chart->accessibleDescription().toStdString();
        // Ten months, August 2025 to May 2026. Only priced months count, so July 2025 (the
        // baseline) and the unpriced June 2026 are left out.
        EXPECT_EQ(f->costs().months.size(), 10);
        // A label beneath each month's own bar; the first and January with
        // their year, across the New Year.
        const QList<ui::Chart::Category> months = chart->categories();
        ASSERT_EQ(months.size(), 10);
        const auto label = [](int year, int month, const char *form) {
            // The labels are built with the current default locale, so month names match the case
            // under test.
            return QLocale().toString(QDate(year, month, 1), QString::fromLatin1(form));
        };
        EXPECT_EQ(months.first(), (ui::Chart::Category{label(2025, 8, "MMM yyyy"), 0, 0}));
        EXPECT_EQ(months.at(4), (ui::Chart::Category{label(2025, 12, "MMM"), 4, 4}));
        EXPECT_EQ(months.at(5), (ui::Chart::Category{label(2026, 1, "MMM yyyy"), 5, 5}));
        EXPECT_EQ(months.last(), (ui::Chart::Category{label(2026, 5, "MMM"), 9, 9}));

        // The scripted dialog answers the save prompt with a path in the working folder. The test
        // expects exactly one prompt.
        testsupport::FileDialogScript files;
        const QString out = QDir::current().filePath(QStringLiteral("costs %1.csv").arg(QLatin1String(c.locale)));
        files.answer(out);
        child<QPushButton>(f, "cmdExport")->click();
        ASSERT_EQ(files.calls.size(), 1);
        // The CSV is compared with the same bytes for both locales.
        EXPECT_EQ(readFile(QFileInfo(out).fileName()), csv) << c.locale;
        ASSERT_FALSE(boxes.calls.isEmpty());
        EXPECT_TRUE(boxes.calls.last().text.startsWith(QStringLiteral("The table of costs was exported to ")));
        // Unloading both forms and processing events clears them away. The next locale's openMain
        // and FindAs then meet new forms, not these.
        ui::Unload(f);
        ui::Unload(mainScreen());
        processEvents();
    }
}

TEST_F(CostsViewTest, printsTheTableInTwoPartsWithItsNote)
{
    writeCosts();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    testsupport::MsgBoxScript boxes;
    CostsView *f = openCosts();
    ASSERT_NE(f, nullptr);
    // Printing asks for a ready printer first. Answering OK lets the print run, and allConsumed
    // proves the prompt came up.
    boxes.expect(QStringLiteral("Make sure printer is ready to print, then press OK"), ui::Ok);
    child<QPushButton>(f, "Command1")->click();
    EXPECT_TRUE(boxes.allConsumed());
    const QStringList printed = m_printer->texts();
    EXPECT_TRUE(m_printer->ended);
    ASSERT_GE(printed.size(), 14) << printed.join(u'\n').toStdString();
    EXPECT_EQ(printed.at(1), QStringLiteral("Torvane -- Vehicle Costs: 12/13/2026"));
    EXPECT_EQ(printed.at(2), kCar);
    // The money and the distance, then the figures per mile and per gallon.
    // Figures stand under each other whether marked or not.
    EXPECT_TRUE(printed.contains(QStringLiteral("2025        $150.00         $45.50  $195.50    1,500")))
        << printed.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("All time    $300.00 *      $365.50  $665.50 *  3,300")))
        << printed.join(u'\n').toStdString();
    // The second part of the table holds the per-mile columns, the price per gallon and the count
    // of unpriced fill-ups.
    EXPECT_TRUE(printed.contains(QStringLiteral("All time    Not all priced                $0.111  Not all priced"
                                                "            $3.000                       1")))
        << printed.join(u'\n').toStdString();
    EXPECT_EQ(printed.last(), QStringLiteral("* Leaves out 1 fill-up without a price."));
}

// More than a year of months: a label per year beneath its own months, and
// a bar for every month.
TEST_F(CostsViewTest, moreThanAYearOfMonthsIsLabelledByYear)
{
    writeVehicle();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // A baseline on 15 October 2024, then 16 priced monthly fill-ups from November 2024 to
    // February 2026. That gives bars 0–1 for 2024, 2–13 for 2025 and 14–15 for 2026.
    QList<fuel::FuelRecord> log{{QDate(2024, 10, 15), 10000, 0.0f, 0.0f}};
    QList<fuel::FillFacts> facts{{}};
    for (int i = 1; i <= 16; ++i) {
        log.append({QDate(2024, 10, 15).addMonths(i), 10000 + 300 * i, 10.0f, 30.0f});
        fuel::FillFacts f;
        f.price = 3.0;
        f.total = 30.0;
        facts.append(f);
    }
    ASSERT_TRUE(fuel::rewriteFuelLogWithFacts(QStringLiteral("a test"), kStem, log, facts).done());
    testsupport::MsgBoxScript boxes;
    CostsView *f = openCosts();
    ASSERT_NE(f, nullptr);
    auto *chart = child<ui::Chart>(f, "chtcosts");
    EXPECT_EQ(chart->categories(), (QList<ui::Chart::Category>{{"2024", 0, 1}, {"2025", 2, 13}, {"2026", 14, 15}}));
    EXPECT_EQ(chart->barCount(), 16);
    // Each bar is $30, so the y axis starts at 0 and reaches at least 30.
    EXPECT_EQ(chart->yAxis().low, 0);
    EXPECT_GE(chart->yAxis().high, 30);
}

// Nothing priced yet: words, never a figure of 0, and no chart.
TEST_F(CostsViewTest, aLogWithoutPricesSaysSo)
{
    // writeVehicle's logs carry no facts file, so nothing is priced. All its fill-ups fall in
    // 2026, which is why the grid has one year row.
    writeVehicle();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    testsupport::MsgBoxScript boxes;
    CostsView *f = openCosts();
    ASSERT_NE(f, nullptr);
    const QList<QStringList> g = grid(f);
    ASSERT_EQ(g.size(), 3); // header, 2026, all time
    EXPECT_EQ(g.last().mid(0, 4),
              (QStringList{"All time", "No prices recorded", "No costs recorded", "No prices recorded"}));
    // No all-time cell may show a zero amount in place of the words.
    EXPECT_FALSE(g.last().join(u'|').contains(QStringLiteral("$0")));
    EXPECT_TRUE(caption(f, "lblnote").startsWith(QStringLiteral("No prices recorded.")));
    // With nothing priced the chart is hidden, and the lblnochart label shows in its place.
    EXPECT_FALSE(child<ui::Chart>(f, "chtcosts")->isVisibleTo(f));
    EXPECT_TRUE(child<QLabel>(f, "lblnochart")->isVisibleTo(f));
}

// An unreadable facts file is said once in a visit and its amounts left out; a log
// that cannot be read shows no figure at all and nothing to print.
TEST_F(CostsViewTest, filesThatCannotBeReadAreSaidAndShowNoFigures)
{
    writeCosts();
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // The facts file's line holds MAYBE where YES or NO must stand, so the file as a whole cannot
    // be read.
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.gfc"), "#2025-08-01#,27000,10,\"MAYBE\",\"NO\",3,30\r\n");
    {
        testsupport::MsgBoxScript boxes;
        CostsView *f = openCosts();
        ASSERT_NE(f, nullptr);
        // Said once, by the main screen that opened the view, with its reason.
        EXPECT_EQ(boxes.texts(),
                  QStringList{fuel::unreadableFillFactsMessage()
                              + QStringLiteral("\nTVNDATA/Bob'r LX.gfc: line 1: not YES or NO: MAYBE")});
        // Fuel amounts from the unreadable file are dropped, while the maintenance costs still
        // show. The total carries the mark because it leaves the fuel out.
        EXPECT_EQ(grid(f).last().mid(0, 4),
                  (QStringList{"All time", "No prices recorded", "$365.50", "$365.50 *"}));
        ui::Unload(f);
        ui::Unload(mainScreen());
        processEvents();
    }
    // A mileage that is not a number makes the maintenance log itself unreadable.
    writeFile(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2025-07-01#,\"Maintenance log started\",oops\r\n");
    testsupport::MsgBoxScript boxes;
    VehicleWindow *main = openMain();
    ASSERT_NE(main, nullptr);
    // Boxes from opening the main screen are cleared, so the checks below see only what clicking
    // the button raises.
    boxes.calls.clear();
    child<QPushButton>(main, "Command11")->click();
    CostsView *f = ui::FindAs<CostsView>();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(boxes.calls.isEmpty());
    EXPECT_TRUE(boxes.calls.last().text.startsWith(
        QStringLiteral("Fatal Error: Unable to read the logs of this vehicle. You may need to restore from backup.")))
        << boxes.calls.last().text.toStdString();
    // With the logs unreadable the grid stays empty and printing is disabled.
    EXPECT_EQ(child<QTableWidget>(f, "grdcosts")->rowCount(), 0);
    EXPECT_FALSE(child<QPushButton>(f, "Command1")->isEnabled());
}
