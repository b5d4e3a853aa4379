#include "core/store/money.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/vehiclefiles.h"

#include <gtest/gtest.h>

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
