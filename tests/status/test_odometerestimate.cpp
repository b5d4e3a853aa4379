#include "core/status/odometerestimate.h"

#include "core/store/values.h"

#include <gtest/gtest.h>

using namespace status;

namespace {

const QDate kToday(2027, 3, 1);
const store::VehicleUnits kMiles{};
const store::VehicleUnits kKilometres{store::UnitSystem::KilometresLitres, true};

DatedReading daysAgo(int days, qint64 reading, ReadingSource source = ReadingSource::FuelUp)
{
    return {kToday.addDays(-days), reading, source};
}

struct RateCase {
    const char *name;
    QList<DatedReading> readings;
    store::VehicleUnits units;
    double rate;         // worked out by hand
    qint64 today;        // the last reading kept plus the rate times the days since
    int windowDays;
    QList<IgnoredWhy> ignored;
};

// The rate is the median of the slopes between every two weekly samples of
// the line through the readings; where the readings run at one pace, that
// pace is the rate, worked out by hand in the comment beside each case.
TEST(OdometerEstimate, rateAndTodayByHand)
{
    QList<DatedReading> weeksThenPause;
    for (int i = 0; i < 12; ++i)
        weeksThenPause << daysAgo(340 - 7 * i, 26700 + 300 * i);
    weeksThenPause << daysAgo(40, 30000, ReadingSource::Registry);
    const RateCase cases[] = {
        // 41 a day every ten days; 42050 + 41 * 10.
        {"steady driving",
         {daysAgo(60, 40000), daysAgo(50, 40410), daysAgo(40, 40820), daysAgo(30, 41230), daysAgo(20, 41640),
          daysAgo(10, 42050, ReadingSource::Registry)},
         kMiles, 41, 42460, kRecentDays, {}},
        // Parked for the last 200 days: the recent window's line is flat.
        {"a long pause",
         {daysAgo(300, 30000), daysAgo(250, 32000), daysAgo(200, 34000), daysAgo(60, 34000),
          daysAgo(30, 34000, ReadingSource::Registry)},
         kMiles, 0, 34000, kRecentDays, {}},
        // Twelve weekly fill-ups 300 apart, then 300 days without a mile: 32
        // of the year's 43 weekly samples lie on the flat, so more than half
        // of the pairs are flat and the median is 0, not the fill-ups' 42.9.
        {"weeks of fill-ups, then a long pause", weeksThenPause, kMiles, 0, 30000, kFallbackDays, {}},
        // One reading in the last 90 days: the year's window, 30 a day;
        // 38400 + 30 * 20.
        {"few recent readings",
         {daysAgo(300, 30000), daysAgo(200, 33000), daysAgo(100, 36000), daysAgo(20, 38400)},
         kMiles, 30, 39000, kFallbackDays, {}},
        // 12000 typed for 41230 goes backwards: left out, the rest is steady.
        {"a reading that goes backwards",
         {daysAgo(60, 40000), daysAgo(50, 40410), daysAgo(40, 40820), daysAgo(35, 12000), daysAgo(30, 41230),
          daysAgo(20, 41640), daysAgo(10, 42050)},
         kMiles, 41, 42460, kRecentDays, {IgnoredWhy::OutOfStep}},
        // Three readings 30 days ago count as the day's highest, 41030:
        // 1230 / 30 and 820 / 20 are both 41 (the lowest, 41000, would give
        // 40 and 42.5). 41850 + 410.
        {"readings on one day",
         {daysAgo(60, 39800), daysAgo(30, 41000, ReadingSource::Registry), daysAgo(30, 41030, ReadingSource::Service),
          daysAgo(30, 41000), daysAgo(10, 41850)},
         kMiles, 41, 42260, kRecentDays, {}},
        // Miles 40000 and 41230 converted to whole km at the change (64374,
        // 66353), then 67673 typed in km: 1979 / 30 = 65.97 and 1320 / 20 =
        // 66 km a day, the rate between them; 67673 + 660.
        {"a change of units in between",
         {daysAgo(60, 64374), daysAgo(30, 66353), daysAgo(10, 67673, ReadingSource::Registry)},
         kKilometres, 65.98, 68333, kRecentDays, {}},
        // 9,999,999 as the newest reading, 5,000 miles in one day, a date in
        // 2099, a first reading of 0: each left out, the steady rate stays.
        {"readings the files cannot vouch for",
         {daysAgo(70, 0), daysAgo(60, 40000), daysAgo(50, 40410), daysAgo(40, 40820), daysAgo(40, 45820),
          daysAgo(30, 41230), {QDate(2099, 1, 1), 41300, ReadingSource::Registry}, daysAgo(20, 41640),
          daysAgo(10, 42050), daysAgo(5, 9999999, ReadingSource::MaintenanceEntry)},
         kMiles, 41, 42460, kRecentDays,
         {IgnoredWhy::TooFast, IgnoredWhy::OutOfStep, IgnoredWhy::TooFast, IgnoredWhy::AfterToday}},
    };
    for (const RateCase &c : cases) {
        SCOPED_TRACE(c.name);
        const OdometerEstimate e = estimateOdometer(c.readings, kToday, c.units);
        ASSERT_TRUE(e.valid());
        EXPECT_NEAR(e.ratePerDay, c.rate, 0.01);
        EXPECT_EQ(e.today, c.today);
        EXPECT_EQ(e.windowDays, c.windowDays);
        QList<IgnoredWhy> why;
        for (const IgnoredReading &r : e.ignored)
            why << r.why;
        EXPECT_EQ(why, c.ignored);
    }
}

TEST(OdometerEstimate, tooFewReadingsGiveNoEstimate)
{
    const struct {
        const char *name;
        QList<DatedReading> readings;
        NoEstimateWhy why;
    } cases[] = {
        {"none", {}, NoEstimateWhy::TooFewReadings},
        {"one", {daysAgo(3, 45000, ReadingSource::Registry)}, NoEstimateWhy::TooFewReadings},
        {"two on one day", {daysAgo(3, 45000), daysAgo(3, 45010)}, NoEstimateWhy::TooFewReadings},
        {"13 days apart", {daysAgo(20, 45000), daysAgo(7, 45500)}, NoEstimateWhy::TooClose},
        {"older than a year", {daysAgo(500, 30000), daysAgo(400, 34000)}, NoEstimateWhy::TooFewReadings},
        {"the second dated after today", {daysAgo(30, 45000), {QDate(2099, 1, 1), 46000}},
         NoEstimateWhy::TooFewReadings},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const OdometerEstimate e = estimateOdometer(c.readings, kToday, kMiles);
        EXPECT_FALSE(e.valid());
        EXPECT_EQ(e.noEstimate, c.why);
        EXPECT_FALSE(e.dateAt(50000, kToday).has_value());
        EXPECT_TRUE(estimateText(e, kMiles).startsWith(QStringLiteral("No estimate of today's reading")));
    }
}

// 14 days exactly is enough.
TEST(OdometerEstimate, fourteenDaysApartAreEnough)
{
    const OdometerEstimate e = estimateOdometer({daysAgo(21, 45000), daysAgo(7, 45700)}, kToday, kMiles);
    ASSERT_TRUE(e.valid());
    EXPECT_DOUBLE_EQ(e.ratePerDay, 50);
    EXPECT_EQ(e.today, 46050);
}

TEST(OdometerEstimate, estimatedDatesByHand)
{
    const OdometerEstimate steady = estimateOdometer(
        {daysAgo(60, 40000), daysAgo(40, 40820), daysAgo(10, 42050)}, kToday, kMiles);
    ASSERT_DOUBLE_EQ(steady.ratePerDay, 41);
    // 2950 to go at 41 a day is 71.95 days, so the 72nd day after 19 Feb.
    EXPECT_EQ(steady.dateAt(45000, kToday), QDate(2027, 5, 2));
    // 450 to go: 10.98 days, the 11th after 19 Feb, tomorrow.
    EXPECT_EQ(steady.dateAt(42500, kToday), QDate(2027, 3, 2));
    // Already reached by the newest reading: the readings say it, not the estimate.
    EXPECT_FALSE(steady.dateAt(42050, kToday).has_value());
    // The horizon is 730 days from today, 740 from the newest reading.
    EXPECT_TRUE(steady.dateAt(42050 + 41 * 730, kToday).has_value());
    EXPECT_FALSE(steady.dateAt(42050 + 41 * 741, kToday).has_value());

    const OdometerEstimate parked = estimateOdometer({daysAgo(60, 34000), daysAgo(30, 34000)}, kToday, kMiles);
    ASSERT_TRUE(parked.valid());
    EXPECT_FALSE(parked.dateAt(34001, kToday).has_value());
}

// A rate is never above what a car is driven in a day, even where every
// reading agrees on more, so no item moves by more than that.
TEST(OdometerEstimate, rateIsBounded)
{
    const OdometerEstimate miles = estimateOdometer({daysAgo(60, 0), daysAgo(30, 29000), daysAgo(1, 58000)},
                                                    kToday, kMiles);
    ASSERT_TRUE(miles.valid());
    EXPECT_LE(miles.ratePerDay, 1000);
    // 1500 km a day is under 1000 miles.
    const OdometerEstimate km = estimateOdometer({daysAgo(30, 0), daysAgo(15, 22500), daysAgo(1, 43500)}, kToday,
                                                 kKilometres);
    ASSERT_TRUE(km.valid());
    EXPECT_NEAR(km.ratePerDay, 1500, 1e-9);
    EXPECT_TRUE(km.ignored.isEmpty());
}

TEST(OdometerEstimate, dailyFillUpsAndATypo)
{
    // A fill-up every day for a year at 30 a day, one typo among them.
    QList<DatedReading> readings;
    for (int d = 365; d >= 0; --d)
        readings << daysAgo(d, 100000 - 30 * d);
    readings << daysAgo(45, 1234);
    const OdometerEstimate e = estimateOdometer(readings, kToday, kMiles);
    ASSERT_TRUE(e.valid());
    EXPECT_DOUBLE_EQ(e.ratePerDay, 30);
    EXPECT_EQ(e.today, 100000);
    EXPECT_EQ(e.used.size(), kRecentDays + 1);
    ASSERT_EQ(e.ignored.size(), 1);
    EXPECT_EQ(e.ignored.at(0).reading.reading, 1234);
}

TEST(OdometerEstimate, readingsOfTheFiles)
{
    store::Schedule schedule;
    for (int n = 1; n <= 4; ++n)
        schedule[n].Enabled = 1;
    schedule[4].LastDate = QDate(2027, 1, 5); // not tracked
    schedule[4].LastMileage = 40000;
    schedule[4].Enabled = 0;
    schedule[1].LastDate = QDate(2027, 1, 10);
    schedule[1].LastMileage = 41000;
    schedule[2].LastDate = QDate(2026, 12, 1); // estimated at setup
    schedule[2].LastMileage = 30000;
    // schedule[3]: never done (the zero date)
    schedule[3].LastDate = store::zeroDate();
    const QList<DatedReading> r =
        vehicleReadings(42050, QDate(2027, 2, 19), schedule, {2}, {{QDate(2027, 1, 20), 41400, 10, 30}},
                        {{QDate(2027, 2, 1), 41700, QStringLiteral("Wipers")}});
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r.at(0).source, ReadingSource::Registry);
    EXPECT_EQ(r.at(1).source, ReadingSource::Service);
    EXPECT_EQ(r.at(1).reading, 41000);
    EXPECT_EQ(r.at(2).source, ReadingSource::FuelUp);
    EXPECT_EQ(r.at(3).source, ReadingSource::MaintenanceEntry);
}

TEST(OdometerEstimate, likelyDueWithinAMonth)
{
    EXPECT_TRUE(likelyDueSoon(QDate(2027, 2, 20), kToday)); // passed already
    EXPECT_TRUE(likelyDueSoon(QDate(2027, 4, 1), kToday));
    EXPECT_FALSE(likelyDueSoon(QDate(2027, 4, 2), kToday));
    EXPECT_FALSE(likelyDueSoon(QDate(), kToday));
}

} // namespace
