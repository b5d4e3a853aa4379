#include "core/status/costs.h"
#include "core/store/money.h"

#include <gtest/gtest.h>

using namespace status;

namespace {

fuel::FillFacts priced(std::optional<double> price, std::optional<double> total, bool full = true)
{
    fuel::FillFacts f;
    f.full = full;
    f.price = price;
    f.total = total;
    return f;
}

maintlog::EntryFacts cost(std::optional<double> amount)
{
    maintlog::EntryFacts f;
    f.cost = amount;
    return f;
}

// Two years of a vehicle, worked out by hand below.
CostInput preparedLog()
{
    CostInput in;
    in.fuel = {
        {QDate(2025, 1, 5), 45000, 0, 0},      // the baseline: no volume, no price
        {QDate(2025, 3, 10), 45300, 10, 30},   // price 3.00: total 30.00
        {QDate(2025, 11, 20), 45600, 12, 25},  // total 42.00: price 3.50
        {QDate(2026, 2, 1), 45900, 10, 30},    // price 3.20: total 32.00
        {QDate(2026, 2, 20), 46000, 5, 0},     // a top-up without a price
    };
    in.fillFacts = {{}, priced(3.00, std::nullopt), priced(std::nullopt, 42.00), priced(3.20, std::nullopt),
                    priced(std::nullopt, std::nullopt, false)};
    in.maintenance = {
        {QDate(2025, 1, 5), 45000, QStringLiteral("Maintenance log started")},
        {QDate(2025, 6, 15), 45400, QStringLiteral("Oil change")},
        {QDate(2026, 2, 10), 45950, QStringLiteral("Brakes")},
    };
    in.entryFacts = {{}, cost(60.00), cost(240.00)};
    // The registry's reading, the highest of all.
    in.readings = {{QDate(2026, 3, 1), 46100}};
    return in;
}

} // namespace

TEST(VehicleCosts, PerYearAndAllTimeByHand)
{
    const VehicleCosts c = vehicleCosts(preparedLog());
    ASSERT_EQ(c.years.size(), 2);
    const CostPeriod &y25 = c.years.at(0), &y26 = c.years.at(1), &all = c.allTime;

    // 2025: fuel 30 + 42, maintenance 60; driven from 45000 to 45600.
    EXPECT_EQ(y25.year, 2025);
    EXPECT_DOUBLE_EQ(y25.fuel, 72);
    EXPECT_DOUBLE_EQ(y25.maintenance, 60);
    EXPECT_DOUBLE_EQ(y25.total(), 132);
    EXPECT_EQ(y25.distance, 600);
    EXPECT_DOUBLE_EQ(*y25.averagePrice(), 72.0 / 22);
    EXPECT_EQ(y25.unpricedFillUps, 0);
    // 2026: fuel 32, maintenance 240; from 45600 (the end of 2025) to 46100.
    EXPECT_DOUBLE_EQ(y26.fuel, 32);
    EXPECT_DOUBLE_EQ(y26.maintenance, 240);
    EXPECT_EQ(y26.distance, 500);
    EXPECT_DOUBLE_EQ(*y26.averagePrice(), 3.2);
    EXPECT_EQ(y26.unpricedFillUps, 1); // the top-up: its year's fuel is not all there
    // All time: 104 and 300 over 1100 miles; 104 over 32 gallons.
    EXPECT_DOUBLE_EQ(all.fuel, 104);
    EXPECT_DOUBLE_EQ(all.maintenance, 300);
    EXPECT_EQ(all.distance, 1100);
    EXPECT_DOUBLE_EQ(*all.averagePrice(), 3.25);

    const store::VehicleUnits miles, km{store::UnitSystem::KilometresLitres, true};
    EXPECT_DOUBLE_EQ(*costPerDistance(y25.fuel, y25.distance, miles), 0.12);
    EXPECT_DOUBLE_EQ(*costPerDistance(y26.total(), y26.distance, miles), 0.544);
    EXPECT_DOUBLE_EQ(*costPerDistance(all.maintenance, all.distance, km), 300.0 / 11);
    EXPECT_FALSE(costPerDistance(10, std::nullopt, miles));
    EXPECT_FALSE(costPerDistance(10, 0.0, miles));
}

TEST(VehicleCosts, EveryMonthFromTheFirstCostToTheLast)
{
    const VehicleCosts c = vehicleCosts(preparedLog());
    ASSERT_EQ(c.months.size(), 12); // March 2025 to February 2026
    EXPECT_EQ(c.months.first().month, QDate(2025, 3, 1));
    EXPECT_EQ(c.months.last().month, QDate(2026, 2, 1));
    double fuel = 0, maintenance = 0;
    for (const CostMonth &m : c.months) {
        fuel += m.fuel;
        maintenance += m.maintenance;
    }
    EXPECT_DOUBLE_EQ(fuel, 104);
    EXPECT_DOUBLE_EQ(maintenance, 300);
    EXPECT_DOUBLE_EQ(c.months.at(3).maintenance, 60); // June 2025
    EXPECT_EQ(c.months.at(5).fuel + c.months.at(5).maintenance, 0); // August: nothing
    EXPECT_DOUBLE_EQ(c.months.last().fuel, 32);
    EXPECT_DOUBLE_EQ(c.months.last().maintenance, 240);
}

// Fill-ups and entries without money are words, never a figure of 0.
TEST(VehicleCosts, AVehicleWithoutCostsSaysSoInWords)
{
    CostInput in = preparedLog();
    in.fillFacts.clear();
    in.entryFacts.clear();
    const VehicleCosts c = vehicleCosts(in);
    EXPECT_EQ(c.years.size(), 2);
    EXPECT_TRUE(c.months.isEmpty());
    EXPECT_FALSE(c.allTime.hasCost());
    EXPECT_EQ(c.allTime.unpricedFillUps, 4);
    EXPECT_FALSE(c.allTime.averagePrice());
    EXPECT_EQ(c.allTime.distance, 1100);
    const CostTable t = costTable(c, {}, QLocale(QStringLiteral("en_US")));
    ASSERT_EQ(t.rows.size(), 3);
    EXPECT_EQ(t.rows.last(), (QStringList{"All time", "No prices recorded", "No costs recorded", "No prices recorded",
                                          "1,100", "", "", "", "", "4"}));
    EXPECT_TRUE(costsNote(c).startsWith(QStringLiteral("No prices recorded.")));
    EXPECT_EQ(plainCostTable(c, {}).rows.last(), (QStringList{"all", "", "", "", "1100", "", "", "", "", "4"}));

    // Maintenance costs alone: the total leaves out the fuel, and says so;
    // no total per mile, which would be the maintenance's alone.
    in.entryFacts = {{}, cost(60.00), cost(240.00)};
    const VehicleCosts m = vehicleCosts(in);
    EXPECT_EQ(costTable(m, {}, QLocale(QStringLiteral("en_US"))).rows.last(),
              (QStringList{"All time", "No prices recorded", "$300.00", "$300.00 *", "1,100", "", "$0.273",
                           "Not all priced", "", "4"}));
    EXPECT_EQ(costsNote(m), QStringLiteral("* Leaves out 4 fill-ups without a price."));

    // A vehicle without a gas log has no fuel to speak of.
    in.fuel.clear();
    in.fillFacts.clear();
    const VehicleCosts noFuel = vehicleCosts(in);
    EXPECT_EQ(costTable(noFuel, {}, QLocale(QStringLiteral("en_US"))).rows.last(),
              (QStringList{"All time", "", "$300.00", "$300.00", "1,100", "", "$0.273", "$0.273", "", ""}));
    EXPECT_EQ(costsNote(noFuel), QString());
}

TEST(VehicleCosts, TheTableInTheOwnersLocale)
{
    const VehicleCosts c = vehicleCosts(preparedLog());
    const QString euro = QStringLiteral("\u00a0\u20ac");
    const struct {
        const char *locale;
        store::VehicleUnits units;
        QStringList header;
        QList<QStringList> rows;
    } cases[] = {
        // 2026 and all time leave out the top-up without a price, and give no
        // fuel per mile: its money over all the miles would be too low.
        {"en_US",
         {},
         {"Year", "Fuel", "Maintenance", "Total", "Miles", "Fuel per mile", "Maintenance per mile",
          "Total per mile", "Price per gallon", "Fill-ups without price"},
         {{"2025", "$72.00", "$60.00", "$132.00", "600", "$0.120", "$0.100", "$0.220", "$3.273", ""},
          {"2026", "$32.00 *", "$240.00", "$272.00 *", "500", "Not all priced", "$0.480", "Not all priced",
           "$3.200", "1"},
          // 300 / 1100 = 0.2727.
          {"All time", "$104.00 *", "$300.00", "$404.00 *", "1,100", "Not all priced", "$0.273", "Not all priced",
           "$3.250", "1"}}},
        // The same numbers as kilometres and litres, under a German locale.
        {"de_DE",
         {store::UnitSystem::KilometresLitres, true},
         {"Year", "Fuel", "Maintenance", "Total", "Kilometres", "Fuel per 100 km", "Maintenance per 100 km",
          "Total per 100 km", "Price per litre", "Fill-ups without price"},
         {{"2025", "72,00" + euro, "60,00" + euro, "132,00" + euro, "600", "12,00" + euro, "10,00" + euro,
           "22,00" + euro, "3,273" + euro, ""},
          {"2026", "32,00" + euro + " *", "240,00" + euro, "272,00" + euro + " *", "500", "Not all priced",
           "48,00" + euro, "Not all priced", "3,200" + euro, "1"},
          {"All time", "104,00" + euro + " *", "300,00" + euro, "404,00" + euro + " *", "1.100", "Not all priced",
           "27,27" + euro, "Not all priced", "3,250" + euro, "1"}}},
    };
    for (const auto &k : cases) {
        const CostTable t = costTable(c, k.units, QLocale(QString::fromLatin1(k.locale)));
        EXPECT_EQ(t.header, k.header) << k.locale;
        ASSERT_EQ(t.rows.size(), k.rows.size()) << k.locale;
        for (qsizetype i = 0; i < t.rows.size(); ++i)
            EXPECT_EQ(t.rows.at(i), k.rows.at(i)) << k.locale << " row " << i;
    }
    EXPECT_EQ(costsNote(c), QStringLiteral("* Leaves out 1 fill-up without a price."));
    // A CSV file takes the plain form: no symbol, no grouping, a period,
    // never three decimals (a German spreadsheet's thousands), and the
    // count of fill-ups left out as a figure of its own.
    const CostTable plain = plainCostTable(c, {});
    EXPECT_EQ(plain.header, (QStringList{"year", "fuel", "maintenance", "total", "miles", "fuel_per_mile",
                                         "maintenance_per_mile", "total_per_mile", "price_per_gallon",
                                         "unpriced_fill_ups"}));
    EXPECT_EQ(plain.rows.first(),
              (QStringList{"2025", "72.00", "60.00", "132.00", "600", "0.1200", "0.1000", "0.2200", "3.2727", "0"}));
    EXPECT_EQ(plain.rows.last(),
              (QStringList{"all", "104.00", "300.00", "404.00", "1100", "", "0.2727", "", "3.2500", "1"}));
    EXPECT_EQ(plainCostTable(c, {store::UnitSystem::KilometresLitres, true}).header.at(8),
              QStringLiteral("price_per_litre"));
}

// Money paid is whole cents: two fill-ups of 25 L at 1.799 are 44.98 each
// and 89.96 together, whether the total was worked out now from the price or
// an older file kept it unrounded (44.975).
TEST(VehicleCosts, FuelAddsTheCentsEachFillUpShows)
{
    for (const std::optional<double> &stored : {std::optional<double>(), std::optional<double>(44.975)}) {
        CostInput in;
        in.fuel = {{QDate(2026, 3, 1), 20000, 0, 0},
                   {QDate(2026, 3, 10), 20400, 25, 16},
                   {QDate(2026, 3, 20), 20800, 25, 16}};
        in.fillFacts = {{}, priced(1.799, stored), priced(1.799, stored)};
        in.readings = {{QDate(2026, 3, 31), 20800}};
        const VehicleCosts c = vehicleCosts(in);
        EXPECT_DOUBLE_EQ(c.allTime.fuel, 89.96) << (stored ? "stored" : "worked out");
        EXPECT_EQ(store::formatMoney(c.allTime.fuel, QLocale(QLocale::German, QLocale::Germany)),
                  QStringLiteral("89,96\u00A0€"));
    }
}
