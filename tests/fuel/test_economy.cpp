#include "core/fuel/economy.h"
#include "core/fuel/fuellogfile.h"
#include "core/store/units.h"
#include "workedlogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using namespace workedlogs;

namespace {

void expectFigure(const Figure &actual, const Figure &expected, const char *what, const char *which)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what << ": " << which;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-12) << what << ": " << which;
    }
}

} // namespace

TEST(FuelEconomy, WorkedLogsFromFullTankToFullTank)
{
    for (const Worked &w : workedLogs()) {
        const Log log = entered(w.fills);
        const fuel::FuelEconomy e = fuel::fuelEconomy(log.records, log.facts);
        ASSERT_EQ(e.rowEconomy.size(), w.rows.size()) << w.what;
        for (qsizetype row = 0; row < w.rows.size(); ++row)
            expectFigure(e.rowEconomy.at(row), w.rows.at(row), w.what, "row");
        expectFigure(e.average, w.average, w.what, "average");
        expectFigure(e.current, w.current, w.what, "current");

        // The average lies between the lowest and the highest stretch.
        QList<double> known;
        for (const fuel::Segment &s : e.segments) {
            if (s.known())
                known << s.economy();
        }
        if (e.average) {
            ASSERT_FALSE(known.isEmpty()) << w.what;
            EXPECT_GE(*e.average, *std::min_element(known.begin(), known.end()) - 1e-12) << w.what;
            EXPECT_LE(*e.average, *std::max_element(known.begin(), known.end()) + 1e-12) << w.what;
        } else {
            EXPECT_TRUE(known.isEmpty()) << w.what;
        }
    }
}

TEST(FuelEconomy, WhatAFillUpStoresIsTheFigureItWillShow)
{
    // Entered in odometer order, a full tank's economy field holds its
    // stretch's figure and a fill-up without a figure holds 0, so that a
    // reader of the fuel log alone is never shown a top-up's own volume.
    for (const Worked &w : workedLogs()) {
        const Log log = entered(w.fills);
        for (qsizetype i = 1; i < log.records.size(); ++i) {
            const Figure row = w.rows.at(i);
            EXPECT_FLOAT_EQ(log.records.at(i).Mpg, row ? float(*row) : 0.0f) << w.what << ", fill-up " << i;
        }
    }
}

TEST(FuelEconomy, FileOrderDoesNotMatterOnlyTheOdometer)
{
    for (const Worked &w : workedLogs()) {
        Log log = entered(w.fills);
        std::reverse(log.records.begin(), log.records.end());
        std::reverse(log.facts.begin(), log.facts.end());
        const fuel::FuelEconomy e = fuel::fuelEconomy(log.records, log.facts);
        for (qsizetype row = 0; row < w.rows.size(); ++row)
            expectFigure(e.rowEconomy.at(row), w.rows.at(row), w.what, "row");
        expectFigure(e.average, w.average, w.what, "average");
        expectFigure(e.current, w.current, w.what, "current");
        EXPECT_EQ(e.order.first(), log.records.size() - 1) << w.what;
    }
}

TEST(FuelEconomy, FiguresComeFromTheReadingsNeverFromWhatALineStored)
{
    // Entered out of odometer order, the stored figures are not what the
    // distances give: every screen reads the readings in odometer order.
    const QList<fuel::FuelRecord> file = {
        {QDate(2026, 1, 1), 10000, 0, 0},
        {QDate(2026, 1, 9), 11000, 40, 25},
        {QDate(2026, 1, 5), 10500, 40, -12.5f},
    };
    fuel::FillFacts priced;
    priced.price = 3.5;
    for (const QList<fuel::FillFacts> &facts : {QList<fuel::FillFacts>{}, QList<fuel::FillFacts>{{}, priced, priced}}) {
        const fuel::FuelEconomy e = fuel::fuelEconomy(file, facts);
        ASSERT_EQ(e.rowEconomy.size(), 3);
        EXPECT_EQ(*e.rowEconomy.at(1), 12.5);
        EXPECT_EQ(*e.rowEconomy.at(2), 12.5);
        EXPECT_EQ(*e.average, 12.5); // 1000 / 80, not 500 / 80
        EXPECT_EQ(*e.current, 12.5);
    }
}

// The owner's log in km and L/100 km, and what each deletion leaves: every
// row and the average as the viewer writes them, worked by hand.
TEST(FuelEconomy, DeletionsLeaveFiguresOfTheReadingsThatRemain)
{
    const store::VehicleUnits per100{store::UnitSystem::KilometresLitres, true};
    const Fill base{10000, 0}, first{10500, 40.0f}, topUp1{10900, 19.67f, false}, topUp2{11300, 12.71f, false},
        full2{11871, 53.8f}, topUp3{12471, 12.0f, false}, full3{12651, 42.0f};
    const struct {
        const char *what;
        QList<Fill> fills;
        QStringList rows; // odometer order; "" where a row has no figure
        QString average;
    } cases[] = {
        {"as entered", {base, first, topUp1, topUp2, full2, topUp3, full3},
         {"0.00", "8.00", "", "", "6.29", "", "6.92"}, "6.80"},
        {"19,67 deleted", {base, first, topUp2, full2, topUp3, full3}, {"0.00", "8.00", "", "4.85", "", "6.92"}, "6.05"},
        {"and 12 deleted", {base, first, topUp2, full2, full3}, {"0.00", "8.00", "", "4.85", "5.38"}, "5.60"},
        {"and 12,71 deleted", {base, first, full2, full3}, {"0.00", "8.00", "3.92", "5.38"}, "5.12"},
    };
    const auto text = [&](const Figure &f) {
        return f ? QString::number(store::displayedEconomy(*f, per100), 'f', 2) : QString();
    };
    for (const auto &c : cases) {
        const Log log = entered(c.fills);
        const fuel::FuelEconomy e = fuel::fuelEconomy(log.records, log.facts);
        QStringList rows;
        for (const Figure &f : e.rowEconomy)
            rows << text(f);
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(text(e.average), c.average) << c.what;
    }
}

TEST(FuelEconomy, StoredFiguresAreRewrittenToWhatTheScreensShow)
{
    // The first full tank deleted from a log of full tanks: the next row's
    // stored figure is its stretch's figure no longer.
    Log log = entered({{10000, 0}, {10300, 10}, {10600, 10}, {10900, 12}});
    log.records.removeAt(1);
    log.facts.removeAt(1);
    EXPECT_EQ(log.records.at(1).Mpg, 30.0f);
    EXPECT_TRUE(fuel::withFiguresStored(log.records, log.facts));
    EXPECT_EQ(log.records.at(0).Mpg, 0.0f) << "the baseline keeps what it holds";
    EXPECT_EQ(log.records.at(1).Mpg, 60.0f);
    EXPECT_EQ(log.records.at(2).Mpg, 25.0f);
    EXPECT_FALSE(fuel::withFiguresStored(log.records, log.facts)) << "right figures stay as they are";
}

// An imported log's own start (a reading without fuel) among the fill-ups:
// the distance to it counts in no figure, the average stays among the
// stretches, and its row shows no figure rather than 0.
TEST(FuelEconomy, AReadingWithoutFuelAmongTheFillUpsStartsAfresh)
{
    const QList<fuel::FuelRecord> file = {
        {QDate(2026, 12, 1), 10000, 0, 0},
        {QDate(2026, 2, 1), 20000, 0, 0},
        {QDate(2026, 2, 8), 20300, 10, 30},
        {QDate(2026, 2, 15), 20550, 10, 25},
    };
    const fuel::FuelEconomy e = fuel::fuelEconomy(file, {});
    ASSERT_EQ(e.rowEconomy.size(), 4);
    EXPECT_FALSE(e.rowEconomy.at(1).has_value());
    EXPECT_EQ(*e.rowEconomy.at(2), 30.0);
    EXPECT_EQ(*e.rowEconomy.at(3), 25.0);
    EXPECT_EQ(*e.average, 27.5); // 550 / 20, not 10550 / 20
    EXPECT_EQ(*e.current, 25.0);
}

TEST(FuelEconomy, OpenTankOfAFillUpToCome)
{
    const Log log = entered({{10000, 0}, {10500, 40}, {10700, 8, false}, {10900, 6, false, true}});
    const fuel::OpenTank tank = fuel::openTank(log.records, log.facts);
    EXPECT_TRUE(tank.started);
    EXPECT_EQ(tank.fromMileage, 10500);
    EXPECT_EQ(tank.volume, 14);
    EXPECT_TRUE(tank.missed);
    // A full tank now closes a stretch with a missed fill-up: no figure.
    EXPECT_FALSE(fuel::newFillUpEconomy({11000, 26, true, false}, tank).measured);

    const Log topUps = entered({{10000, 10, false}, {10300, 10, false}});
    EXPECT_FALSE(fuel::openTank(topUps.records, topUps.facts).started);
    EXPECT_FALSE(fuel::newFillUpEconomy({10600, 30, true, false}, fuel::openTank(topUps.records, topUps.facts)).measured);
}

// A volume is worked out without its text, so it must be the very number the
// text reads as: ties of the 8th digit (rounded away from zero), powers of
// ten, the ends of the range and a sweep over the floats of both signs.
TEST(FuelEconomy, AVolumeIsTheNumberItsTextReadsAs)
{
    const auto expectSame = [](double value) {
        const double text = fuel::fuelNumberText(value).toDouble();
        const double number = fuel::fuelNumberValue(value);
        EXPECT_EQ(std::memcmp(&text, &number, sizeof text), 0)
            << value << ": " << fuel::fuelNumberText(value).toStdString() << " reads as " << text << ", not "
            << number;
    };
    constexpr double kInf = std::numeric_limits<double>::infinity();
    for (const double v : {0.0, -0.0, 10.8, 12.125, 123.03125, -123.03125, 1234.0625, 12345.125, 123456.25,
                           1234567.5, 12345675.0, 99999995.0, 9999999.5, 0.5, 1e-7, 1e-3, 1e6, 1e7, 9.999999e6,
                           3.4e38, 1e39, 1e-45, 1.2e-38, kInf, -kInf, std::nan("")})
        expectSame(v);
    for (std::uint64_t bits = 0; bits < 0x7f800000; bits += 65521) {
        const auto b = std::uint32_t(bits);
        float f = 0;
        std::memcpy(&f, &b, sizeof f);
        expectSame(f);
        expectSame(-f);
    }
}
