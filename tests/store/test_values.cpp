/*
 * Checks the store's value helpers against tables of inputs and expected results. It covers digit
 * tests, Val's reading of a leading number, and half-to-even rounding for plain doubles, shown
 * decimals and integer fields. It also covers reading and writing decimals in a locale, month
 * arithmetic, the zero date, and character counts that treat a surrogate pair as one. Each row's
 * input goes into its failure message so a failing row names itself.
 */
#include "core/store/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace store;

// An empty text passes. A sign, a blank, a separator, '/' or ':' (the characters just outside
// '0'..'9') or a non-ASCII digit each make it fail.
TEST(IsAllDigits, acceptsOnlyAsciiDigits)
{
    const struct {
        const char16_t *text;
        bool expected;
    } cases[] = {
        {u"", true},         {u"0123456789", true}, {u"27999", true},
        {u"12a", false},     {u"-1", false},        {u"+1", false},
        {u"1 2", false},     {u" 12", false},       {u"1,000", false},
        {u"1.5", false},     {u"/", false},         {u":", false},
        {u"\u0663", false}, // Arabic-Indic digit three
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsAllDigits(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(Val, readsTheNumberAtTheStart)
{
    const struct {
        const char *text;
        double expected;
    } cases[] = {
        {"27,999", 27},   {"abc", 0},       {"", 0},         {" 1 2 3 ", 123},
        {"-45", -45},     {"+7", 7},        {"- 5", -5},     {"3.5.1", 3.5},
        {".5", 0.5},      {"5.", 5},        {"-.25", -0.25}, {"12abc", 12},
        {"--5", 0},       {"1e3", 1},       {"\t42", 42},    {"0045000", 45000},
        {"1 234.5 6", 1234.56}, {".", 0},   {"-", 0},        {"5-3", 5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// Overflow gives infinity with its sign kept, even when letters follow. toInt32 refuses that
// infinity and leaves wide at its earlier 7, while 300 nines stay finite.
TEST(Val, digitsPastADoubleAreTooLargeForEveryFieldNotZero)
{
    // A box without a limit holds far more digits than a double can carry;
    // read as 0, such a mileage would pass as a plausible reading.
    const QString digits(400, u'9');
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Val(digits), inf);
    EXPECT_EQ(Val(QStringLiteral("-") + digits), -inf);
    EXPECT_EQ(Val(digits + QStringLiteral("abc")), inf);
    qint32 wide = 7;
    EXPECT_FALSE(toInt32(Val(digits), wide));
    EXPECT_EQ(wide, 7);
    // The largest digits a double still holds keep their value.
    EXPECT_DOUBLE_EQ(Val(QString(300, u'9')), 1e300);
}

// Only an exact half goes to the even integer, on either sign. 1e15 + 0.5 is exactly
// representable, so it is a true half. The last two rows sit on either side of qint16's top.
TEST(RoundHalfEven, halvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        double expected;
    } cases[] = {
        {2.5, 2},   {3.5, 4},   {0.5, 0},      {1.5, 2},      {-2.5, -2},
        {-3.5, -4}, {-0.5, 0},  {2.4999, 2},   {2.5001, 3},   {-2.6, -3},
        {7, 7},     {1e15 + 0.5, 1e15}, {32766.5, 32766}, {32767.5, 32768},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
}

// readDecimal takes the locale's mark or a period and trims blanks. It refuses empty text,
// trailing letters, two marks, grouping and "nan", so German "1.459" is 1.459. leadingDecimal
// ignores whatever follows the number.
TEST(DecimalBoxes, readTheLocalesFormAndThePeriod)
{
    const QLocale c = QLocale::c(), de(QLocale::German, QLocale::Germany), fr(QLocale::French, QLocale::France);
    const struct {
        QLocale locale;
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {de, "42,5", true, 42.5},   {de, "42.5", true, 42.5},  {fr, "42,5", true, 42.5},
        {fr, " 42.5 ", true, 42.5}, {c, "42.5", true, 42.5},   {c, "42,5", false, 0},
        {de, "1.459", true, 1.459}, {de, "1.234,5", false, 0}, // no grouping in a volume
        {de, "", false, 0},         {de, "5x", false, 0},      {de, "4,5,6", false, 0},
        {de, "nan", false, 0},
    };
    for (const auto &k : cases) {
        double value = -1;
        EXPECT_EQ(readDecimal(QString::fromLatin1(k.text), value, k.locale), k.ok)
            << k.locale.name().toStdString() << " " << k.text;
        if (k.ok) {
            EXPECT_EQ(value, k.value) << k.text;
        }
    }
    EXPECT_EQ(leadingDecimal(QStringLiteral("42,5x"), de), 42.5);
}

TEST(DecimalFigures, halvesGoToTheEvenDigitWhereverTheyAreShown)
{
    // Judged on the decimal the owner sees: 27.35 is a half though the
    // double nearest it lies below; a single-precision field's value on
    // its seven digits.
    const struct {
        double value;
        int decimals;
        int digits;
        double expected;
    } cases[] = {
        {5.625, 2, 15, 5.62},  {6.625, 2, 15, 6.62},   {5.635, 2, 15, 5.64}, {27.35, 1, 15, 27.4},
        {27.25, 1, 15, 27.2},  {27.251, 1, 15, 27.3},  {-2.5, 0, 15, -2},    {9.995, 2, 15, 10},
        {double(float(8.899999)), 3, 7, 8.9},           {double(float(1.065)), 2, 7, 1.06},
    };
    for (const auto &k : cases)
        EXPECT_EQ(roundDecimal(k.value, k.decimals, k.digits), k.expected) << k.value << " to " << k.decimals;

    // UpTo drops trailing zeros and a bare mark, while Exactly pads to the count. Both use the
    // locale's mark and no grouping.
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(decimalText(7.08, 1, Places::UpTo, de), QStringLiteral("7,1"));
    EXPECT_EQ(decimalText(7.0, 1, Places::UpTo, de), QStringLiteral("7"));
    EXPECT_EQ(decimalText(1234.5, 2, Places::Exactly, de), QStringLiteral("1234,50")); // no grouping
    EXPECT_EQ(decimalText(5.625, 2, Places::Exactly, QLocale::c()), QStringLiteral("5.62"));
    EXPECT_EQ(decimalText(6.625, 2, Places::Exactly, QLocale::c()), QStringLiteral("6.62"));
}

// Rounding comes before the range check: -32768.5 rounds to -32768 and fits, while 32767.5 rounds
// to 32768 and is refused. small is reset to 99 so the closing check shows that no refusal wrote
// to it.
TEST(IntegerFields, roundThenRefuseWhatDoesNotFit)
{
    qint16 small = 99;
    EXPECT_TRUE(toInt16(32767, small));
    EXPECT_EQ(small, 32767);
    EXPECT_TRUE(toInt16(-32768.5, small)); // rounds to the even -32768
    EXPECT_EQ(small, -32768);
    EXPECT_TRUE(toInt16(2.5, small));
    EXPECT_EQ(small, 2);
    small = 99;
    EXPECT_FALSE(toInt16(32767.5, small)); // rounds to 32768
    EXPECT_FALSE(toInt16(-32769, small));
    EXPECT_FALSE(toInt16(std::nan(""), small));
    EXPECT_FALSE(toInt16(std::numeric_limits<double>::infinity(), small));
    EXPECT_EQ(small, 99) << "a refused value leaves the field alone";

    qint32 wide = 0;
    EXPECT_TRUE(toInt32(2147483647, wide));
    EXPECT_EQ(wide, 2147483647);
    EXPECT_TRUE(toInt32(-2147483648.0, wide));
    EXPECT_EQ(wide, std::numeric_limits<qint32>::min());
    EXPECT_FALSE(toInt32(2147483648.0, wide));
    EXPECT_FALSE(toInt32(-2147483649.0, wide));
    EXPECT_TRUE(toInt32(44999.5, wide));
    EXPECT_EQ(wide, 45000);
}

// A day the target month lacks becomes that month's last day, so 31 January 2100 plus one month is
// 28 February (2100 is no leap year). The day is taken from the start date, so 31 May minus two
// months is 31 March, not 30.
TEST(AddMonths, keepsTheDayOrTakesTheLastDayOfTheMonth)
{
    const struct {
        QDate from;
        int months;
        QDate expected;
    } cases[] = {
        {QDate(2003, 1, 31), 1, QDate(2003, 2, 28)},
        {QDate(2004, 1, 31), 1, QDate(2004, 2, 29)},
        {QDate(2000, 2, 29), 12, QDate(2001, 2, 28)},
        {QDate(2000, 2, 29), 48, QDate(2004, 2, 29)},
        {QDate(2100, 1, 31), 1, QDate(2100, 2, 28)},
        {QDate(1999, 12, 31), 2, QDate(2000, 2, 29)},
        {QDate(2003, 10, 15), 6, QDate(2004, 4, 15)},
        {QDate(2003, 8, 31), 1, QDate(2003, 9, 30)},
        {QDate(2004, 3, 31), -1, QDate(2004, 2, 29)},
        {QDate(2003, 1, 15), -13, QDate(2001, 12, 15)},
        {QDate(2003, 5, 31), -2, QDate(2003, 3, 31)},
        {QDate(2003, 10, 31), 0, QDate(2003, 10, 31)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(addMonths(c.from, c.months), c.expected)
            << c.from.toString(Qt::ISODate).toStdString() << " + " << c.months;
}

TEST(ZeroDate, isThe30thOfDecember1899)
{
    EXPECT_EQ(zeroDate(), QDate(1899, 12, 30));
}

// Seven UTF-16 units count as five characters. Taking two from either end keeps the pair whole, a
// count past the end returns the whole text, and zero returns empty.
TEST(Characters, countSurrogatePairsOnce)
{
    const QString car = QString::fromUtf8("\xF0\x9F\x9A\x97"); // U+1F697, two UTF-16 units
    const QString text = car + QStringLiteral("abc") + car;
    EXPECT_EQ(characterCount(text), 5);
    EXPECT_EQ(firstCharacters(text, 2), car + QStringLiteral("a"));
    EXPECT_EQ(lastCharacters(text, 2), QStringLiteral("c") + car);
    EXPECT_EQ(firstCharacters(text, 9), text);
    EXPECT_EQ(lastCharacters(text, 9), text);
    EXPECT_EQ(firstCharacters(text, 0), QString());
}
