/*
 * Checks money handling: readMoney sorts typed text into empty, an amount or invalid by the rules
 * of a QLocale; formatMoney, formatUnitPrice and moneyBoxText render amounts, and box text must
 * read back unchanged. wholeCents rounds to cents with halves going to the even cent, judged on
 * the amount's 15-digit decimal form, and is checked against a table and against roundDecimal on
 * random amounts. The file paths built from a vehicle's stem are checked too.
 */
#include "core/store/money.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/vehiclefiles.h"

#include "core/store/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <random>

// Only Amount rows compare the value. A lone period stays a decimal point even in a locale that
// groups with periods, so the same text reads as 1.459 in either locale; negative, parenthesised
// and non-numeric texts are invalid, and the last rows put the largest accepted amount at
// 99,999,999,999.99.
TEST(Money, ReadAsTypedInTheLocale)
{
    const struct {
        const char *locale;
        const char *text;
        store::MoneyText kind;
        double value;
    } cases[] = {
        {"en_US", "", store::MoneyText::Empty, 0},
        {"en_US", "   ", store::MoneyText::Empty, 0},
        {"en_US", "$", store::MoneyText::Empty, 0},
        {"en_US", "3.459", store::MoneyText::Amount, 3.459},
        {"en_US", "$ 1,234.50", store::MoneyText::Amount, 1234.5},
        {"en_US", "USD 52", store::MoneyText::Amount, 52},
        {"en_US", "0", store::MoneyText::Amount, 0},
        {"de_DE", "1,459", store::MoneyText::Amount, 1.459},
        {"de_DE", "1.234,50 €", store::MoneyText::Amount, 1234.5},
        {"de_DE", "1.37", store::MoneyText::Amount, 1.37}, // a period where the locale has none to group
        {"de_DE", "1.459", store::MoneyText::Amount, 1.459}, // a receipt's period, never 1459
        {"fr_FR", "1,459", store::MoneyText::Amount, 1.459},
        {"fr_FR", "1\u202f089,90\u00a0\u20ac", store::MoneyText::Amount, 1089.9},
        {"de_DE", "89,9\u00a0EUR", store::MoneyText::Amount, 89.9},
        {"en_US", "-5", store::MoneyText::Invalid, 0},
        {"en_US", "($5.00)", store::MoneyText::Invalid, 0},
        {"en_US", "abc", store::MoneyText::Invalid, 0},
        {"en_US", "12,34", store::MoneyText::Invalid, 0},
        {"en_US", "inf", store::MoneyText::Invalid, 0},
        // Beyond every amount kept, whichever box takes it (a maintenance cost, a price).
        {"en_US", "1e300", store::MoneyText::Invalid, 0},
        {"de_DE", "100.000.000.000", store::MoneyText::Invalid, 0},
        {"de_DE", "99.999.999.999,99", store::MoneyText::Amount, 99999999999.99},
    };
    for (const auto &c : cases) {
        // Starting from -1 shows that an Amount row really set the value, zero included.
        double value = -1;
        const store::MoneyText kind = store::readMoney(QString::fromUtf8(c.text), value, QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(kind, c.kind) << c.locale << " \"" << c.text << "\"";
        if (c.kind == store::MoneyText::Amount) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.locale << " \"" << c.text << "\"";
        }
    }
}

TEST(Money, ShownInTheLocalesCurrencyForm)
{
    const QLocale us(QStringLiteral("en_US")), de(QStringLiteral("de_DE"));
    // formatMoney gives two decimals with the currency sign and grouping, formatUnitPrice three
    // decimals (3.4589 becomes 3.459), and moneyBoxText the given decimals with neither sign nor
    // grouping, in the locale's decimal mark.
    EXPECT_EQ(store::formatMoney(1234.5, us), QStringLiteral("$1,234.50"));
    EXPECT_EQ(store::formatMoney(1234.5, de), QStringLiteral("1.234,50\u00a0\u20ac"));
    EXPECT_EQ(store::formatUnitPrice(3.4589, us), QStringLiteral("$3.459"));
    EXPECT_EQ(store::formatUnitPrice(1.459, de), QStringLiteral("1,459\u00a0\u20ac"));
    EXPECT_EQ(store::moneyBoxText(1234.5, 2, de), QStringLiteral("1234,50"));
    // What a box shows reads back as the same amount.
    double back = 0;
    ASSERT_EQ(store::readMoney(store::moneyBoxText(1234.5, 2, de), back, de), store::MoneyText::Amount);
    EXPECT_EQ(back, 1234.5);
}

// Nine paths in a fixed order, the first being the bare stem in the data folder; the schedule file
// is that first one and the units file the ".uni" at index 3.
TEST(VehicleFiles, EveryFileOfAVehicleIsNamedAfterItsStem)
{
    const QString stem = QStringLiteral("Bob'r LX");
    const QStringList paths = store::vehicleFilePaths(stem);
    EXPECT_EQ(paths, (QStringList{"TVNDATA/Bob'r LX", "TVNDATA/Bob'r LX.gas", "TVNDATA/Bob'r LX.log",
                                  "TVNDATA/Bob'r LX.uni", "TVNDATA/Bob'r LX.gfc", "TVNDATA/Bob'r LX.lfc",
                                  "TVNDATA/Bob'r LX.gim", "TVNDATA/Bob'r LX.lim", "TVNDATA/Bob'r LX.est"}));
    EXPECT_EQ(store::scheduleFilePath(stem), paths.at(0));
    EXPECT_EQ(store::unitsFilePath(stem), paths.at(3));
}

// Money paid is rounded to the cent once, a half to the even cent, judged
// on the amount written with 15 digits (2.675 is a half though the double
// nearest it lies below). The results are those rounding through text gave.
TEST(Money, WholeCentsOfTrickyHalves)
{
    // A half is decided on the 15-digit text: 2.675 prints as 2.67500000000000, a half, so it goes
    // to the even 2.68, while 0.125 goes down to 0.12 and 0.135 up to 0.14. 4503599627370495.5 has
    // 16 digits, which the 15-digit form already rounds to 4503599627370500.
    const struct {
        double amount;
        double cents;
    } cases[] = {
        {0.125, 0.12},
        {0.135, 0.14},
        {1.005, 1},
        {1.015, 1.02},
        {2.675, 2.68},
        {-2.675, -2.68},
        {0.045, 0.04},
        {0.285, 0.28},
        {0.015, 0.02},
        {0.025, 0.02},
        {1.455 * 10, 14.55},
        {5.5442, 5.54},
        {3.459 * 12.5, 43.24},
        {43.2375, 43.24},
        {1.25 * 0.9, 1.12},
        {0.1 + 0.2, 0.3},
        {double(27.35f), 27.35},
        {12345678.905, 12345678.9},
        {99999999999.995, 1e11},
        {999999999999.995, 1e12},
        {4503599627370495.5, 4503599627370500},
        {0.005, 0},
        {-0.005, 0},
        {1e-6, 0},
        {0, 0},
    };
    for (const auto &c : cases) {
        const double got = store::wholeCents(c.amount);
        EXPECT_EQ(got, c.cents) << std::setprecision(17) << c.amount;
        // Signs are compared too: -0.005 must round to positive zero, while -2.675 keeps its
        // minus.
        EXPECT_EQ(std::signbit(got), std::signbit(c.cents)) << std::setprecision(17) << c.amount;
    }
    // NaN and negative infinity pass through unchanged.
    EXPECT_TRUE(std::isnan(store::wholeCents(std::nan(""))));
    EXPECT_EQ(store::wholeCents(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
}

// The same cents as rounding the amount's 15 digits as text, over the
// amounts a log makes: prices times volumes, halves, single-precision
// values and doubles of every magnitude.
TEST(Money, WholeCentsAreTheCentsOfTheAmountsDigits)
{
    // The fixed seed repeats the same 100,000 amounts each run: 20,000 rounds of five kinds, the
    // last a random integer of up to 53 bits scaled by a power of two from 2^-80 to 2^10, reaching
    // doubles far below a cent and far above a thousand trillion.
    std::mt19937_64 random(7);
    const auto up = [&](long long high) { return std::uniform_int_distribution<long long>(0, high)(random); };
    for (int i = 0; i < 20000; ++i) {
        const double price = double(up(99999)) / 1000;
        const double volume = double(up(99999)) / 1000;
        const double bits = std::ldexp(double(up(1LL << 53)), int(up(90)) - 80);
        for (const double amount : {price * volume, -price * volume, double(up(100000000)) / 1000 + 0.005,
                                    double(float(double(up(10000000)) / 1000)), bits}) {
            EXPECT_EQ(store::wholeCents(amount), store::roundDecimal(amount, 2)) << std::setprecision(17) << amount;
        }
    }
}
