/*
 * Checks the two service history estimates against hand-worked dates and mileages. scheduleWith
 * fills every catalogue item with marker values, a last mileage of -1 and a last date in 1999, and
 * sets intervals only for the listed items, so an assertion can tell a field the estimate wrote
 * from one it left alone. EstimateServiceHistory changes the schedule in place and
 * EstimateLastServiceDate returns a date; both take today's date as an argument, which keeps the
 * expected values fixed.
 */
#include "core/setup/estimates.h"
#include "core/store/values.h"

#include <gtest/gtest.h>

using setup::EstimateLastServiceDate;
using setup::EstimateServiceHistory;

namespace {

store::Schedule scheduleWith(std::initializer_list<std::tuple<int, qint32, qint16>> items)
{
    store::Schedule s;
    // The catalogue is indexed from 1 to kCatalogueItems, so the loop marks every item, including
    // those given no interval.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        s[n].ItemNo = qint16(n);
        s[n].LastMileage = -1;
        s[n].LastDate = QDate(1999, 1, 1);
    }
    for (const auto &[n, miles, months] : items) {
        s[n].MileInterval = miles;
        s[n].MonthInterval = months;
    }
    return s;
}

} // namespace

// Model year 2000, today in 2024: an age of 288 months.
TEST(EstimateServiceHistory, phaseTwoDatesGoBackHalfAStretchedInterval)
{
    // Only items 12 to 16 have month intervals here; item 14 has a mile interval but no month one.
    store::Schedule s = scheduleWith({{12, 0, 6}, {13, 0, 5}, {14, 6000, 0}, {15, 0, 12}, {16, 0, 500}});
    const QDate today(2024, 5, 31);
    EstimateServiceHistory(s, 27999, 2000, today);
    // Three months back from 31 May lands on 29 February, since 2024 is a leap year.
    EXPECT_EQ(s[12].LastDate, QDate(2024, 2, 29)); // 6 months: R 48, E 6, B 3; the 31st clamps
    EXPECT_EQ(s[13].LastDate, QDate(2024, 3, 31)); // 5 months: R 57.6, E 5.05, B 2
    EXPECT_EQ(s[15].LastDate, QDate(2023, 11, 30)); // 12 months: B 6
    EXPECT_EQ(s[14].LastDate, QDate(2000, 6, 1));  // month interval 0: R 0
    EXPECT_EQ(s[16].LastDate, QDate(2000, 6, 1));  // 500 months: R below 1
}

TEST(EstimateServiceHistory, mileagesAreTheLastMultipleOfTheInterval)
{
    // Item 3 has a negative mile interval, and items 24 and 25 sit just above and exactly at the
    // current mileage.
    store::Schedule s = scheduleWith({{1, 3000, 6}, {2, 0, 60}, {3, -5, 12}, {24, 28000, 0}, {25, 27999, 0}});
    EstimateServiceHistory(s, 27999, 2000, QDate(2024, 5, 31));
    // 27999 divided by 3000 is 9 whole intervals, and 9 times 3000 is 27000.
    EXPECT_EQ(s[1].LastMileage, 27000);
    EXPECT_EQ(s[2].LastMileage, -1); // no interval: left as it was
    EXPECT_EQ(s[3].LastMileage, -1);
    // An interval of 28000 fits no whole time into 27999 miles, so the last multiple is 0.
    EXPECT_EQ(s[24].LastMileage, 0);
    EXPECT_EQ(s[25].LastMileage, 27999);
    // Only items 12 to 16 get a date here.
    EXPECT_EQ(s[1].LastDate, QDate(1999, 1, 1));
    EXPECT_EQ(s[24].LastDate, QDate(1999, 1, 1));
}

TEST(EstimateServiceHistory, zeroMileageMeansNeverServiced)
{
    store::Schedule s = scheduleWith({{1, 3000, 6}, {12, 0, 6}, {35, 30000, 0}});
    // With no miles driven every item, even those without intervals, counts as never serviced
    // since June of the model year.
    EstimateServiceHistory(s, 0, 1995, QDate(2024, 5, 31));
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        EXPECT_EQ(s[n].LastMileage, 0) << n;
        EXPECT_EQ(s[n].LastDate, QDate(1995, 6, 1)) << n;
    }
}

TEST(EstimateServiceHistory, aModelYearFromNowOnGivesJuneOfThatYear)
{
    // The model year is both this year and next year here, so the age is zero or negative.
    for (const qint16 year : {qint16(2024), qint16(2025)}) {
        store::Schedule s = scheduleWith({{12, 0, 6}});
        EstimateServiceHistory(s, 500, year, QDate(2024, 5, 31));
        EXPECT_EQ(s[12].LastDate, QDate(year, 6, 1)) << year;
    }
}

TEST(EstimateLastServiceDate, countsBackAtTheYearlyMileage)
{
    const QDate today(2024, 6, 15);
    const struct {
        qint32 base, mileage;
        qint16 year;
        QDate expected;
        const char *why;
    } cases[] = {
        {27000, 27999, 2019, QDate(2024, 4, 15), "5599.8 a year: 2.14 months"},
        {24000, 27999, 2019, QDate(2023, 9, 15), "8.57 months"},
        {5500, 8000, 2010, QDate(2024, 4, 15), "12000 a year at most 12000 miles: 2.5 goes to 2"},
        {3500, 8000, 1990, QDate(2024, 2, 15), "4.5 goes to 4"},
        {27999, 27999, 2019, today, "serviced now"},
        {9000, 8000, 2010, QDate(2024, 7, 15), "above the current mileage: the future"},
        {100, 0, 2019, today, "no mileage"},
        {12000, 24000, 2024, QDate(2023, 6, 15), "this year's model: 12000 a year"},
        {20000, 24000, 2025, QDate(2024, 8, 15), "next year's model: a negative yearly mileage"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EstimateLastServiceDate(c.base, c.mileage, c.year, today), c.expected) << c.why;
}

TEST(EstimateLastServiceDate, keepsTheDayOrTakesTheMonthsLast)
{
    // One month back from 31 March at 1000 miles a month.
    EXPECT_EQ(EstimateLastServiceDate(7000, 8000, 2010, QDate(2024, 3, 31)), QDate(2024, 2, 29));
}
