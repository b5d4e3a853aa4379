#include "core/fuel/fuelrules.h"
#include "core/fuel/fuelsummary.h"

#include <gtest/gtest.h>

using fuel::FuelRecord;
using namespace status;

namespace {

// Records at rising odometer readings with these miles per gallon; the
// first is the baseline.
QList<FuelRecord> withMpg(const QList<double> &mpg)
{
    QList<FuelRecord> out;
    for (int i = 0; i < mpg.size(); ++i)
        out.append({QDate(2026, 1, 1).addDays(i), 10000 + 300 * i, i == 0 ? 0.0f : 10.0f, float(mpg.at(i))});
    return out;
}

struct SummaryRun {
    QList<FuelRecord> log;
    int count = -1;
    double avg = 0;
    FuelSummary summary;
    bool ok = false;
};

SummaryRun summarise(const QList<FuelRecord> &records, double avgBefore = 42)
{
    SummaryRun r;
    r.avg = avgBefore;
    r.ok = summariseFuelLog(records, {r.log, r.count, r.avg}, r.summary, {});
    return r;
}

} // namespace

TEST(FuelFigures, TwoPlacesHalvesToEven)
{
    const struct {
        double value;
        int digits;
        const char *text;
    } cases[] = {
        {27.245, 15, "27.24"},        {double(27.355f), 7, "27.36"}, {double(27.355f), 15, "27.35"},
        {25, 15, "25.00"},            {29.996, 15, "30.00"},         {0.004, 15, "0.00"},
        {-3.245, 15, "-3.24"},        {27.3913043478261, 15, "27.39"}, {double(31.04f), 7, "31.04"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fuel::economyFigureText(c.value, QLocale::c(), c.digits), QString::fromLatin1(c.text)) << c.value;
}

TEST(FuelTrend, HalvesAndTheirColours)
{
    const struct {
        double earlier, later;
        const char *text;
        qint64 colour;
    } cases[] = {
        {30.0, 28.6, "STEADY ", kTrendButtonText},
        {30.0, 28.5, "FALLING ", kTrendRed},
        {28.5, 30.0, "RISING ", kTrendWhite},
        {21.0, 20.0, "FALLING ", kTrendRed}, // exactly 1.05 is enough
        {25.0, 25.0, "STEADY ", kTrendButtonText},
    };
    for (const auto &c : cases) {
        Trend t;
        ASSERT_TRUE(trendFromHalves(c.earlier, c.later, t));
        EXPECT_EQ(t.text, QString::fromLatin1(c.text)) << c.earlier << " / " << c.later;
        EXPECT_EQ(t.colour, c.colour);
    }
    Trend t;
    EXPECT_FALSE(trendFromHalves(30.0, 0.0, t));
}

TEST(FuelTrend, GroupsByRecordCount)
{
    const double x = 1000; // a value that would swing the trend if it counted
    const struct {
        QList<double> mpg;
        const char *text;
    } cases[] = {
        // Eight records: no trend.
        {{0, 30, 30, 30, 30, 20, 20, 20}, "N/A"},
        // Nine: g = 2, groups 2-3, 4-5, 6-7, 8-9; record 1 takes no part.
        {{x, 25, 25, 25, 25, 25, 25, 25, 25}, "STEADY "},
        {{0, 30, 30, 30, 30, 25, 25, 25, 25}, "FALLING "},
        // Ten: record 10 does not count.
        {{0, 30, 30, 30, 30, 30, 30, 30, 30, x}, "STEADY "},
        // Eleven: records 10-11 form a fifth group that does not count.
        {{0, 30, 30, 30, 30, 30, 30, 30, 30, x, x}, "STEADY "},
        // Twelve: g = 3, the fourth group is records 11-12 only.
        {{0, 30, 30, 30, 30, 30, 30, 30, 30, 30, 40, 40}, "RISING "},
    };
    for (const auto &c : cases) {
        Trend t;
        ASSERT_TRUE(fuelTrend(withMpg(c.mpg), t));
        EXPECT_EQ(t.text, QString::fromLatin1(c.text)) << c.mpg.size() << " records";
    }
}

TEST(FuelSummary, ShortLogsShowNotAvailableAndClearTheAverage)
{
    for (int n : {0, 1}) {
        const SummaryRun r = summarise(withMpg(QList<double>(n, 0)));
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.count, n);
        EXPECT_EQ(r.summary.current, QStringLiteral("N/A"));
        EXPECT_EQ(r.summary.average, QStringLiteral("N/A"));
        EXPECT_EQ(r.summary.trend.text, QStringLiteral("N/A"));
        EXPECT_EQ(r.summary.trend.colour, kTrendBlack);
        EXPECT_EQ(r.avg, 0) << "no figure of another vehicle stays";
    }
}

TEST(FuelSummary, TwoRecords)
{
    const SummaryRun r = summarise({{QDate(2026, 1, 1), 10000, 0, 0}, {QDate(2026, 1, 9), 10300, 10, 30}});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.summary.current, QStringLiteral("30.00"));
    EXPECT_EQ(r.summary.average, QStringLiteral("30.00"));
    EXPECT_DOUBLE_EQ(r.avg, 30.0);
}

TEST(FuelSummary, OdometerOrderForTheFiguresAndTheLog)
{
    // The last line of the file was entered late, at a lower reading: the
    // main screen says what the viewer says (500 km on 40 L twice).
    const QList<FuelRecord> file = {
        {QDate(2026, 1, 1), 10000, 0, 0},
        {QDate(2026, 1, 9), 11000, 40, 25},
        {QDate(2026, 1, 5), 10500, 40, 12.5},
    };
    QList<FuelRecord> log;
    int count = 0;
    double avg = 0;
    FuelSummary summary;
    ASSERT_TRUE(summariseFuelLog(file, {log, count, avg}, summary, {store::UnitSystem::KilometresLitres, true}));
    EXPECT_EQ(summary.current, QStringLiteral("8.00"));
    EXPECT_EQ(summary.average, QStringLiteral("8.00")); // not 500 km over 80 L (16)
    EXPECT_DOUBLE_EQ(avg, 12.5);
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log.at(1).Mileage, 10500);
    EXPECT_EQ(log.at(2).Mileage, 11000);
}

TEST(FuelSummary, NoGallonsToDivideByIsAFailure)
{
    const SummaryRun r = summarise({{QDate(2026, 1, 1), 10000, 0, 0}, {QDate(2026, 1, 9), 10300, 0, 0}}, 17);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.avg, 17);
    EXPECT_EQ(r.count, 2);
}

namespace {

// A kilometre vehicle's log as its owner typed it: odometer in km, litres,
// and the economy field in km per litre. Ten records, the first the
// baseline; 500 km on 40 litres is 12.5 km/L (8 L/100 km), and the last
// three fuel-ups use more (500 km on 50 litres: 10 km/L, 10 L/100 km).
QList<FuelRecord> metricLog()
{
    QList<FuelRecord> out{{QDate(2026, 1, 1), 20000, 0, 0}};
    for (int i = 1; i <= 9; ++i) {
        const float litres = i <= 6 ? 40 : 50;
        out.append({QDate(2026, 1, 1).addDays(7 * i), 20000 + 500 * i, litres, 500 / litres});
    }
    return out;
}

} // namespace

TEST(FuelSummary, AKilometreVehicleInLitresPer100KilometresAndKilometresPerLitre)
{
    const store::VehicleUnits per100{store::UnitSystem::KilometresLitres, true};
    const store::VehicleUnits kmPerLitre{store::UnitSystem::KilometresLitres, false};
    // 4500 km on 390 litres: 11.538 km/L, 8.667 L/100 km.
    const struct {
        store::VehicleUnits units;
        const char *current, *average, *trend;
        qint64 colour;
    } cases[] = {
        {per100, "10.00", "8.67", "RISING ", kTrendRed},
        {kmPerLitre, "10.00", "11.54", "FALLING ", kTrendRed},
    };
    for (const auto &c : cases) {
        QList<FuelRecord> log;
        int count = 0;
        double avg = 0;
        FuelSummary summary;
        ASSERT_TRUE(summariseFuelLog(metricLog(), {log, count, avg}, summary, c.units));
        EXPECT_EQ(summary.current, QString::fromLatin1(c.current));
        EXPECT_EQ(summary.average, QString::fromLatin1(c.average));
        EXPECT_EQ(summary.trend.text, QString::fromLatin1(c.trend));
        EXPECT_EQ(summary.trend.colour, c.colour);
        // The shared average stays distance per volume, as stored.
        EXPECT_NEAR(avg, 4500.0 / 390, 1e-9);
        EXPECT_EQ(count, 10);
    }
}

TEST(FuelTrend, FuelUseTurnsTheWordsAndKeepsTheNewsInItsColour)
{
    const store::VehicleUnits per100{store::UnitSystem::KilometresLitres, true};
    const store::VehicleUnits kmPerLitre{store::UnitSystem::KilometresLitres, false};
    const store::VehicleUnits imperial{store::UnitSystem::MilesImperialGallons, true};
    const struct {
        Trend economy;
        store::VehicleUnits units;
        Trend shown;
    } cases[] = {
        // Rising economy is good news: fuel use falls, still white on green.
        {{QStringLiteral("RISING "), kTrendWhite}, per100, {QStringLiteral("FALLING "), kTrendWhite}},
        {{QStringLiteral("FALLING "), kTrendRed}, per100, {QStringLiteral("RISING "), kTrendRed}},
        {{QStringLiteral("STEADY "), kTrendButtonText}, per100, {QStringLiteral("STEADY "), kTrendButtonText}},
        {{QStringLiteral("N/A"), kTrendBlack}, per100, {QStringLiteral("N/A"), kTrendBlack}},
        {{QStringLiteral("RISING "), kTrendWhite}, kmPerLitre, {QStringLiteral("RISING "), kTrendWhite}},
        {{QStringLiteral("FALLING "), kTrendRed}, imperial, {QStringLiteral("FALLING "), kTrendRed}},
    };
    for (const auto &c : cases) {
        const Trend t = trendInUnits(c.economy, c.units);
        EXPECT_EQ(t.text, c.shown.text) << c.economy.text.toStdString();
        EXPECT_EQ(t.colour, c.shown.colour) << c.economy.text.toStdString();
    }
}

// ---- Fill-ups as owners make them ----

#include "../fuel/workedlogs.h"

namespace {

const store::VehicleUnits kMpg{};
const store::VehicleUnits kImperial{store::UnitSystem::MilesImperialGallons, true};
const store::VehicleUnits kKmPerLitre{store::UnitSystem::KilometresLitres, false};
const store::VehicleUnits kPer100{store::UnitSystem::KilometresLitres, true};

SummaryRun summariseWithFacts(const workedlogs::Log &log, const store::VehicleUnits &units, double avgBefore = 42)
{
    SummaryRun r;
    r.avg = avgBefore;
    r.ok = summariseFuelLog(log.records, log.facts, {r.log, r.count, r.avg}, r.summary, units);
    return r;
}

} // namespace

TEST(FuelSummaryByTanks, WorkedLogsInEveryUnitSystem)
{
    // Distance per volume as worked out by hand (workedlogs.h), shown in each
    // unit system: the same number as MPG, MPG (imp.) and km/L; 100 over it
    // as L/100 km.
    const QString none = notMeasuredText();
    const struct {
        const char *what;
        const char *current, *average;       // MPG, MPG (imp.), km/L
        const char *current100, *average100; // L/100 km
    } cases[] = {
        {"a top-up between two full tanks", "12.50", "12.50", "8.00", "8.00"},
        {"a forgotten fill-up", "10.00", "11.25", "10.00", "8.89"}, // 100 / 11.25 = 8.89
        {"a forgotten fill-up before a top-up", "10.00", "11.43", "10.00", "8.75"}, // 800/70; 8.75
        {"nothing but top-ups", nullptr, nullptr, nullptr, nullptr},
        {"top-ups alone, not even a full tank to start from", nullptr, nullptr, nullptr, nullptr},
        {"figures of per fill-up averaging would leave the range", "12.00", "12.82", "8.33", "7.80"},
        {"the last fill-up a top-up: current is the last measured stretch", "8.00", "8.75", "12.50", "11.43"},
    };
    const auto text = [&](const char *figure) { return figure ? QString::fromLatin1(figure) : none; };
    ASSERT_EQ(std::size(cases), size_t(workedlogs::workedLogs().size()));
    for (const workedlogs::Worked &w : workedlogs::workedLogs()) {
        const auto c = std::find_if(std::begin(cases), std::end(cases),
                                    [&](const auto &k) { return qstrcmp(k.what, w.what) == 0; });
        ASSERT_NE(c, std::end(cases)) << w.what;
        const workedlogs::Log log = workedlogs::entered(w.fills);
        for (const store::VehicleUnits &units : {kMpg, kImperial, kKmPerLitre, kPer100}) {
            const SummaryRun r = summariseWithFacts(log, units);
            const bool per100 = units.consumption();
            ASSERT_TRUE(r.ok) << w.what;
            EXPECT_EQ(r.summary.current, text(per100 ? c->current100 : c->current))
                << w.what << " in " << store::economyUnit(units).toStdString();
            EXPECT_EQ(r.summary.average, text(per100 ? c->average100 : c->average))
                << w.what << " in " << store::economyUnit(units).toStdString();
            // The shared average is distance per volume, or 0 when nothing
            // was measured: never a figure of another vehicle, never NaN.
            EXPECT_EQ(r.avg, w.average.value_or(0)) << w.what;
            EXPECT_EQ(r.summary.trend.text, QStringLiteral("N/A")) << w.what;
        }
    }
}

TEST(FuelSummaryByTanks, TheTrendComparesMeasuredStretchesAndSkipsTheMissed)
{
    // Nine full tanks, each after a top-up: eight stretches, 300 on 2 + 18
    // (15) then 300 on 2 + 23 (12). A stretch with a forgotten fill-up in the
    // middle (300 on 3, "100") must not swing it.
    QList<workedlogs::Fill> fills{{10000, 0}};
    qint32 odo = 10000;
    for (int i = 0; i < 8; ++i) {
        fills.append({odo + 100, 2, false});
        fills.append({odo + 300, i < 4 ? 18.0f : 23.0f});
        odo += 300;
        if (i == 3) {
            fills.append({odo + 300, 3, true, true});
            odo += 300;
        }
    }
    const workedlogs::Log log = workedlogs::entered(fills);
    const struct {
        store::VehicleUnits units;
        const char *trend;
        qint64 colour;
    } cases[] = {{kMpg, "FALLING ", kTrendRed}, {kPer100, "RISING ", kTrendRed}};
    for (const auto &c : cases) {
        const SummaryRun r = summariseWithFacts(log, c.units);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.summary.trend.text, QString::fromLatin1(c.trend));
        EXPECT_EQ(r.summary.trend.colour, c.colour);
        EXPECT_EQ(r.summary.current, c.units.consumption() ? QStringLiteral("8.33") : QStringLiteral("12.00"));
        // 2400 on 80 + 100 = 13.33 MPG; 7.5 L/100 km.
        EXPECT_EQ(r.summary.average, c.units.consumption() ? QStringLiteral("7.50") : QStringLiteral("13.33"));
    }
}

TEST(FuelSummaryByTanks, ALogOfFullTanksGivesTheSameFiguresWithFactsAsWithout)
{
    // Prices alone change nothing, to the last digit: a log as entered in
    // double precision, one out of odometer order, one too short to
    // measure, in two unit systems.
    QList<FuelRecord> entered{{QDate(2026, 1, 1), 45000, 0, 0}};
    for (int i = 1; i < 12; ++i) {
        const double miles = 250 + (i * 37) % 120, gallons = 9.5 + (i * 13) % 40 / 10.0;
        entered.append({QDate(2026, 1, 1).addDays(3 * i), entered.last().Mileage + qint32(miles), float(gallons),
                        float(miles / gallons)});
    }
    QList<FuelRecord> shuffled = entered;
    std::swap(shuffled[4], shuffled[9]);
    for (const QList<FuelRecord> &records : {entered, shuffled, entered.mid(0, 1), QList<FuelRecord>{}}) {
        QList<fuel::FillFacts> priced(records.size());
        for (fuel::FillFacts &f : priced)
            f.price = 3.459;
        for (const store::VehicleUnits &units : {kMpg, kPer100}) {
            SummaryRun without, with;
            without.ok = summariseFuelLog(records, {without.log, without.count, without.avg}, without.summary, units);
            with.ok = summariseFuelLog(records, priced, {with.log, with.count, with.avg}, with.summary, units);
            ASSERT_TRUE(without.ok && with.ok);
            EXPECT_EQ(with.summary.current, without.summary.current);
            EXPECT_EQ(with.summary.average, without.summary.average);
            EXPECT_EQ(with.summary.trend.text, without.summary.trend.text);
            EXPECT_EQ(with.avg, without.avg); // bit for bit
            EXPECT_EQ(with.log, without.log);
        }
    }
}

TEST(FuelSummaryByTanks, TheFactsAreSortedWithTheLog)
{
    workedlogs::Log log = workedlogs::entered({{10000, 0}, {10600, 48}, {11150, 4, false}, {11400, 60}});
    std::reverse(log.records.begin(), log.records.end());
    std::reverse(log.facts.begin(), log.facts.end());
    QList<FuelRecord> sorted;
    QList<fuel::FillFacts> sortedFacts;
    int count = 0;
    double avg = 0;
    FuelSummary summary;
    ASSERT_TRUE(summariseFuelLog(log.records, log.facts, {sorted, count, avg, &sortedFacts}, summary, kMpg));
    ASSERT_EQ(sortedFacts.size(), 4);
    EXPECT_EQ(sorted.at(2).Mileage, 11150);
    EXPECT_FALSE(sortedFacts.at(2).full);
    EXPECT_TRUE(sortedFacts.at(3).full);
    // What a fill-up to come would close: from 11400 with nothing since.
    const fuel::OpenTank tank = fuel::openTank(sorted, sortedFacts);
    EXPECT_EQ(tank.fromMileage, 11400);
    EXPECT_EQ(tank.volume, 0);
}
