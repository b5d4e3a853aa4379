#include "core/fuel/fuelchart.h"
#include "core/fuel/fuelsummary.h"

#include <gtest/gtest.h>

using fuel::FuelRecord;
using namespace status;

namespace {

FuelRecord rec(int mileage, double gallons, double mpg)
{
    return {QDate(2026, 1, 1).addDays(mileage / 100), mileage, float(gallons), float(mpg)};
}

// A baseline and nine fuel-ups; the last two were entered out of odometer
// order, so the file's last line is not its highest reading (its stored
// figure, 32, is what it was entered with, not what its stretch gives).
const QList<FuelRecord> kTenRecords = {
    rec(10000, 0, 0),   rec(10300, 10, 30), rec(10600, 10, 30), rec(10900, 10, 30), rec(11200, 10, 30),
    rec(11500, 12, 25), rec(11800, 12, 25), rec(12100, 12, 25), rec(12700, 10, 32), rec(12400, 12, 25),
};

// What the main screen shows for the same log.
struct MainScreenFigures {
    double avgMpg = 0;
    Trend trend;
};

MainScreenFigures mainScreen(const QList<FuelRecord> &fileOrder)
{
    QList<FuelRecord> log;
    int count = 0;
    MainScreenFigures figures;
    FuelSummary summary;
    EXPECT_TRUE(summariseFuelLog(fileOrder, {log, count, figures.avgMpg}, summary, {}));
    figures.trend = summary.trend;
    return figures;
}

QList<double> xs(const QList<QPointF> &points)
{
    QList<double> out;
    for (const QPointF &p : points)
        out << p.x();
    return out;
}

} // namespace

TEST(FuelChartSeries, PointsAverageAndHalvesAsTheMainScreenFiguresThem)
{
    const FuelChartSeries s = fuelChartSeries(kTenRecords, {});
    ASSERT_TRUE(s.enough);
    // Odometer order, the baseline left out.
    EXPECT_EQ(xs(s.points), (QList<double>{10300, 10600, 10900, 11200, 11500, 11800, 12100, 12400, 12700}));
    EXPECT_EQ(s.points.at(7).y(), 25);
    EXPECT_EQ(s.points.at(8).y(), 30);

    // Every mile over every gallon, as AvgMpg.
    ASSERT_TRUE(s.hasAverage);
    const MainScreenFigures main = mainScreen(kTenRecords);
    EXPECT_DOUBLE_EQ(s.average.mpg, main.avgMpg);
    EXPECT_DOUBLE_EQ(s.average.mpg, 2700.0 / 98);
    EXPECT_EQ(s.average.fromMileage, 10300);
    EXPECT_EQ(s.average.toMileage, 12700);

    // Ten records: groups of two, records 2-3, 4-5, 6-7, 8-9; record 10
    // (12700 at 32) counts in no group.
    ASSERT_TRUE(s.hasHalves);
    EXPECT_EQ(s.earlierHalf.fromMileage, 10300);
    EXPECT_EQ(s.earlierHalf.toMileage, 11200);
    EXPECT_DOUBLE_EQ(s.earlierHalf.mpg, 30);
    EXPECT_EQ(s.laterHalf.fromMileage, 11500);
    EXPECT_EQ(s.laterHalf.toMileage, 12400);
    EXPECT_DOUBLE_EQ(s.laterHalf.mpg, 25);
    // The halves drawn are the ones the trend text judges.
    Trend fromHalves;
    ASSERT_TRUE(trendFromHalves(float(s.earlierHalf.mpg), float(s.laterHalf.mpg), fromHalves));
    EXPECT_EQ(fromHalves.text, main.trend.text);
    EXPECT_EQ(main.trend.text, QStringLiteral("FALLING "));
}

TEST(FuelChartSeries, AShortFourthGroupRunsToTheLastReading)
{
    // Twelve records: groups of three; the fourth has the two that remain.
    QList<FuelRecord> log = {rec(20000, 0, 0)};
    const double mpg[] = {20, 20, 20, 22, 22, 22, 24, 24, 24, 27, 29};
    for (int i = 0; i < 11; ++i)
        log << rec(20300 + 300 * i, 300 / mpg[i], mpg[i]);
    const FuelChartSeries s = fuelChartSeries(log, {});
    ASSERT_TRUE(s.hasHalves);
    EXPECT_EQ(s.earlierHalf.fromMileage, 20300);
    EXPECT_EQ(s.earlierHalf.toMileage, 21800);
    EXPECT_NEAR(s.earlierHalf.mpg, 21, 1e-5);
    EXPECT_EQ(s.laterHalf.fromMileage, 22100);
    EXPECT_EQ(s.laterHalf.toMileage, 23300);
    EXPECT_NEAR(s.laterHalf.mpg, (24 + 28) / 2.0, 1e-5);
}

TEST(FuelChartSeries, AfterADeletionTheSeriesFollowsTheRemainingRecords)
{
    // What the viewer holds after deleting the 12100 fuel-up: the rest, in
    // odometer order, as the rewritten file now holds them.
    QList<FuelRecord> rest = kTenRecords;
    fuel::sortByMileage(rest);
    rest.removeAt(7);
    const FuelChartSeries s = fuelChartSeries(rest, {});
    EXPECT_EQ(xs(s.points), (QList<double>{10300, 10600, 10900, 11200, 11500, 11800, 12400, 12700}));
    EXPECT_DOUBLE_EQ(s.average.mpg, mainScreen(rest).avgMpg);
    EXPECT_DOUBLE_EQ(s.average.mpg, 2700.0 / 86);
    EXPECT_EQ(s.average.toMileage, 12700);
    // Nine records: groups 2-3, 4-5, 6-7, 8-9; 12400 now closes 600 miles
    // on its 12 gallons (50).
    ASSERT_TRUE(s.hasHalves);
    EXPECT_DOUBLE_EQ(s.laterHalf.mpg, (25 + (50 + 30) / 2.0) / 2);
    EXPECT_EQ(s.laterHalf.toMileage, 12700);

    // One more deletion leaves eight records: no trend, so no halves.
    rest.removeAt(1);
    const FuelChartSeries eight = fuelChartSeries(rest, {});
    EXPECT_TRUE(eight.enough);
    EXPECT_FALSE(eight.hasHalves);
}

TEST(FuelChartSeries, FewerThanTwoFuelUpsAreNoChart)
{
    const struct {
        const char *what;
        QList<FuelRecord> log;
        bool enough;
        bool hasAverage;
        qsizetype points;
    } cases[] = {
        {"an empty log", {}, false, false, 0},
        {"the baseline alone", {rec(10000, 0, 0)}, false, false, 0},
        {"one fuel-up", {rec(10000, 0, 0), rec(10300, 10, 30)}, false, true, 1},
        {"two fuel-ups", {rec(10000, 0, 0), rec(10300, 10, 30), rec(10600, 10, 28)}, true, true, 2},
        // Readings without fuel measure nothing, whatever their lines say.
        {"two fuel-ups without gallons", {rec(10000, 0, 0), rec(10300, 0, 30), rec(10600, 0, 30)}, false, false, 0},
    };
    for (const auto &c : cases) {
        const FuelChartSeries s = fuelChartSeries(c.log, {});
        EXPECT_EQ(s.enough, c.enough) << c.what;
        EXPECT_EQ(s.hasAverage, c.hasAverage) << c.what;
        EXPECT_FALSE(s.hasHalves) << c.what;
        EXPECT_EQ(s.points.size(), c.points) << c.what;
    }
}

#include "../fuel/workedlogs.h"

TEST(FuelChartSeries, ByTanksEachMeasuredStretchIsAPointAtTheReadingThatEndsIt)
{
    // 500 on 40 to 10500 (8 L/100 km); the stretch to 11100, over a top-up,
    // lost a fill-up: no point. 400 on 30 to 11500 (7.5), 400 on 40 to 11900
    // (10).
    const workedlogs::Log log = workedlogs::entered(
        {{10000, 0}, {10500, 40}, {10750, 10, false}, {11100, 30, true, true}, {11500, 30}, {11900, 40}});
    const store::VehicleUnits per100{store::UnitSystem::KilometresLitres, true};
    const FuelChartSeries s = fuelChartSeries(log.records, log.facts, per100);
    ASSERT_TRUE(s.enough);
    EXPECT_EQ(xs(s.points), (QList<double>{10500, 11500, 11900}));
    // Drawn in single precision, as the trend takes them.
    EXPECT_NEAR(s.points.at(0).y(), 8, 1e-5);
    EXPECT_NEAR(s.points.at(1).y(), 7.5, 1e-5);
    EXPECT_NEAR(s.points.at(2).y(), 10, 1e-5);
    ASSERT_TRUE(s.hasAverage);
    EXPECT_DOUBLE_EQ(s.average.mpg, 100.0 / (1300.0 / 110)); // the main screen's average
    EXPECT_EQ(s.average.fromMileage, 10500);
    EXPECT_EQ(s.average.toMileage, 11900);
    EXPECT_FALSE(s.hasHalves);

    const workedlogs::Log topUps = workedlogs::entered({{10000, 0}, {10300, 10, false}, {10600, 12, false}});
    const FuelChartSeries none = fuelChartSeries(topUps.records, topUps.facts, per100);
    EXPECT_FALSE(none.enough);
    EXPECT_FALSE(none.hasAverage);
    EXPECT_TRUE(none.points.isEmpty());
}
