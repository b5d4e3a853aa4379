/*
 * Checks how the transfer layer reads cells of imported logs. It covers dates under a known or
 * unknown day/month order, and the evidence gathered line by line to decide that order. It also
 * covers volumes and odometer readings with either decimal mark, how numbers appear in an import
 * preview, and how fill-up columns are found from header names and read from a row. Most checks
 * walk a table and put the cell text into the failure message.
 */
#include "core/transfer/cells.h"
#include "core/transfer/fillupcolumns.h"
#include "core/platform/dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>

using transfer::DateOrder;

// Found by GoogleTest beside QDate, so that a failure shows the date.
void PrintTo(const QDate &date, std::ostream *os)
{
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(no date)"));
}

// One reading for every date of a file: the year first needs no order, day
// and month before it are read in the file's order, and a date that reads
// as two days is no date while the order is unknown.
TEST(DateCells, areReadInTheFilesOneOrder)
{
    // A four-digit year in front reads under any order, with '-', '/' or '.' as separator and a
    // time after a blank or 'T' ignored. "2/3/2026" reads two ways, so it is no date while the
    // order is Unknown, whereas "5/5/26" reads because both orders agree. Here 29 becomes 2029 and
    // 30 becomes 1930. Impossible days, five-digit years, a leading minus, trailing words or mixed
    // separators give an invalid QDate.
    const struct {
        const char *cell;
        DateOrder order;
        QDate date;
    } cases[] = {
        {"2026-01-19", DateOrder::Unknown, {2026, 1, 19}},
        {"2026/01/19", DateOrder::DayFirst, {2026, 1, 19}},
        {"2026.01.19", DateOrder::MonthFirst, {2026, 1, 19}},
        {"2026-01-19 10:30", DateOrder::Unknown, {2026, 1, 19}},
        {"2026-01-19T10:30:00", DateOrder::Unknown, {2026, 1, 19}},
        {"19.01.2026", DateOrder::DayFirst, {2026, 1, 19}},
        {"19.01.2026", DateOrder::MonthFirst, {}},
        {"1/19/2026", DateOrder::MonthFirst, {2026, 1, 19}},
        {"1/19/2026", DateOrder::DayFirst, {}},
        {"2/3/2026", DateOrder::DayFirst, {2026, 3, 2}},
        {"2/3/2026", DateOrder::MonthFirst, {2026, 2, 3}},
        {"2/3/2026", DateOrder::Unknown, {}},
        {"5/5/26", DateOrder::Unknown, {2026, 5, 5}},
        {"3/4/29", DateOrder::MonthFirst, {2029, 3, 4}},
        {"3/4/30", DateOrder::MonthFirst, {1930, 3, 4}},
        {"19.01.26", DateOrder::DayFirst, {2026, 1, 19}},
        {"2026-02-30", DateOrder::Unknown, {}},
        {"12026-01-05", DateOrder::Unknown, {}},
        {"-2026-01-05", DateOrder::Unknown, {}},
        {"2026-01-19 noon", DateOrder::Unknown, {}},
        {"19.01-2026", DateOrder::DayFirst, {}},
        {"", DateOrder::DayFirst, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(transfer::readDateCell(QString::fromLatin1(c.cell), c.order), c.date)
            << c.cell << " order " << int(c.order);

    // A month spelt out, in the system's short form.
    ui::setShortDateFormat(QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(transfer::readDateCell(QStringLiteral("19 Jan 2026"), DateOrder::Unknown), QDate(2026, 1, 19));
    // The format is cleared again, so the English month names below are read without any system
    // form that names months.
    ui::setShortDateFormat(QString());
    // A month in English as other trackers write it, in any system form.
    for (const char *cell : {"Dec 1, 2026", "December 1, 2026", "1 Dec 2026", "1-Dec-2026"})
        EXPECT_EQ(transfer::readDateCell(QString::fromLatin1(cell), DateOrder::Unknown), QDate(2026, 12, 1)) << cell;
}

TEST(DateCells, theFileShowsItsOrderOrNot)
{
    transfer::DateEvidence iso;
    iso.see(QStringLiteral("2026-01-19"), 2);
    iso.see(QStringLiteral("5/5/2026"), 3);
    EXPECT_EQ(iso.order(), DateOrder::Unknown);
    EXPECT_FALSE(iso.needsOrder());

    transfer::DateEvidence german;
    german.see(QStringLiteral("02.03.2026"), 2);
    german.see(QStringLiteral("19.03.2026"), 3);
    german.see(QStringLiteral("20.03.2026"), 4);
    EXPECT_EQ(german.order(), DateOrder::DayFirst);
    EXPECT_EQ(german.dayFirstLine, 3);
    EXPECT_EQ(german.unclearText, QStringLiteral("02.03.2026"));

    transfer::DateEvidence mixed = german;
    mixed.see(QStringLiteral(" 3/19/2026 "), 5);
    EXPECT_TRUE(mixed.conflicting());
    EXPECT_EQ(mixed.order(), DateOrder::Unknown);
    EXPECT_EQ(mixed.monthFirstText, QStringLiteral("3/19/2026"));
}

// A period or a single comma serves as the decimal mark, and an exponent is read. Grouped
// thousands, several marks, words and empty cells are refused, while a negative volume passes.
TEST(NumberCells, volumesWithAPointOrACommaOdometersWhole)
{
    const struct {
        const char *cell;
        std::optional<double> value;
    } volumes[] = {{"11.948", 11.948}, {"11,948", 11.948}, {" 10,5 ", 10.5}, {"1e3", 1000}, {"-3", -3},
                   {"1.234,5", {}},    {"1,2,3", {}},      {"ten", {}},     {"", {}},      {"11.9.4", {}}};
    for (const auto &v : volumes) {
        double out = 0;
        EXPECT_EQ(transfer::readVolumeCell(QString::fromLatin1(v.cell), out), v.value.has_value()) << v.cell;
        if (v.value) {
            EXPECT_DOUBLE_EQ(out, *v.value) << v.cell;
        }
    }
    // An odometer is whole: where the file's decimal mark is a comma, a dot
    // between groups of three groups digits; a blank of any kind always does.
    using transfer::DecimalMark;
    // The reading must be whole and non-negative, so "45210.0" and "4.5e4" pass but "45.5" and
    // "-5" fail. Under Comma, periods group only a first run of at most three digits followed by
    // runs of exactly three, so "12.500" passes but "12.5", "12.5000" and "1234.500" fail. Under
    // Unknown or Point, "45,950" and "45.000" could be fractions and are refused. Plain, no-break
    // and narrow no-break blanks group in threes under any mark, but not beside a fraction or a
    // minus sign.
    const struct {
        const char *cell;
        DecimalMark mark;
        std::optional<double> value;
    } odometers[] = {{"45210", DecimalMark::Unknown, 45210},
                     {"045210", DecimalMark::Unknown, 45210},
                     {"45210.0", DecimalMark::Unknown, 45210},
                     {"4.5e4", DecimalMark::Unknown, 45000},
                     {"45,950", DecimalMark::Unknown, {}},
                     {"45,950", DecimalMark::Point, {}},
                     {"45.000", DecimalMark::Unknown, {}},
                     {"45.000", DecimalMark::Point, {}},
                     {"12.500", DecimalMark::Comma, 12500},
                     {"1.012.500", DecimalMark::Comma, 1012500},
                     {"12.5", DecimalMark::Comma, {}},
                     {"12.5000", DecimalMark::Comma, {}},
                     {"1234.500", DecimalMark::Comma, {}},
                     {"14 100", DecimalMark::Unknown, 14100},
                     {"14\u00a0100", DecimalMark::Comma, 14100},
                     {" 14\u202f100 ", DecimalMark::Comma, 14100},
                     {"1 014 100", DecimalMark::Point, 1014100},
                     {"14 10", DecimalMark::Comma, {}},
                     {"14 100,5", DecimalMark::Comma, {}},
                     {"-14 100", DecimalMark::Comma, {}},
                     {"45.5", DecimalMark::Unknown, {}},
                     {"-5", DecimalMark::Unknown, {}},
                     {"", DecimalMark::Unknown, {}}};
    for (const auto &o : odometers) {
        double out = 0;
        const QString cell = QString::fromUtf8(o.cell);
        EXPECT_EQ(transfer::readOdometerCell(cell, out, o.mark), o.value.has_value()) << o.cell;
        if (o.value) {
            EXPECT_DOUBLE_EQ(out, *o.value) << o.cell;
        }
    }
}

// Without a place count, a value is shown to seven significant figures at most, and very small or
// large values appear in exponent form. With a count, the value is padded to that many places, yet
// a smaller non-zero figure is shown in full rather than as 0.00.
TEST(PreviewNumber, showsEveryFigureAndNoneAsZero)
{
    EXPECT_EQ(transfer::previewNumber(45210), QStringLiteral("45210"));
    EXPECT_EQ(transfer::previewNumber(11.948), QStringLiteral("11.948"));
    EXPECT_EQ(transfer::previewNumber(10.566882094326), QStringLiteral("10.56688"));
    EXPECT_EQ(transfer::previewNumber(1e-300), QStringLiteral("1e-300"));
    EXPECT_EQ(transfer::previewNumber(1e308), QStringLiteral("1e+308"));
    EXPECT_EQ(transfer::previewNumber(400.0 / 7, 2), QStringLiteral("57.14"));
    EXPECT_EQ(transfer::previewNumber(0.001, 2), QStringLiteral("0.001"));
    EXPECT_EQ(transfer::previewNumber(0, 2), QStringLiteral("0.00"));
    // As the viewer shows the figures: a half to the even digit, the
    // locale's separator.
    EXPECT_EQ(transfer::previewNumber(5.625, 2), QStringLiteral("5.62"));
    // The default locale is saved and restored because setDefault is process-wide. Under French
    // the mark becomes a comma, yet a whole number gets no grouping.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(transfer::previewNumber(400.0 / 7, 2), QStringLiteral("57,14"));
    EXPECT_EQ(transfer::previewNumber(11.948), QStringLiteral("11,948"));
    EXPECT_EQ(transfer::previewNumber(45210), QStringLiteral("45210"));
    QLocale::setDefault(before);
}

// Partial and missed fill-ups and their costs as other trackers write them.
TEST(FillUpColumns, readPartialAndMissedFillUpsAndTheirCosts)
{
    // Header names are matched in other trackers' wording and land at their indexes. A header with
    // no fill-up column reports none through any().
    const QStringList header{"Date", "Odometer", "Gallons", "Partial Fill", "Is Full?", "Missed fill-up",
                             "Price per unit", "Total cost"};
    const transfer::FillUpColumns columns = transfer::findFillUpColumns(header);
    EXPECT_EQ(columns.partial, 3);
    EXPECT_EQ(columns.full, 4);
    EXPECT_EQ(columns.missed, 5);
    EXPECT_EQ(columns.price, 6);
    EXPECT_EQ(columns.total, 7);
    EXPECT_FALSE(transfer::findFillUpColumns({"date", "odometer", "fuel"}).any());
    // Our own export's names, and a price column that names its unit.
    const transfer::FillUpColumns ours =
        transfer::findFillUpColumns({"date", "odometer", "litres", "km_per_litre", "full", "missed", "price", "total"});
    EXPECT_EQ(std::tuple(ours.full, ours.missed, ours.price, ours.total), std::tuple(4, 5, 6, 7));
    // "Price/gal" names US gallons, which wins over the litres passed in as the file's volume
    // unit.
    const QStringList perGallon{"Date", "Odometer", "Litres", "Price/gal"};
    EXPECT_EQ(transfer::priceUnit(perGallon, transfer::findFillUpColumns(perGallon), transfer::VolumeUnit::Litres),
              transfer::VolumeUnit::UsGallons);
    // A price per litre is no volume column.
    EXPECT_EQ(transfer::findColumns({"Date", "Odometer", "Price/L", "Litres"}, transfer::LogKind::Fuel).gallons, 3);
    // Both a bare "cost" and "Total Cost" are found as the cost column.
    EXPECT_EQ(transfer::costColumn({"date", "odometer", "description", "cost"}), 3);
    EXPECT_EQ(transfer::costColumn({"Date", "Mileage", "Notes", "Total Cost"}), 3);

    const auto none = std::optional<double>();
    // Empty cells give a full fill-up with no price or total. A partial flag such as "Yes" or "x",
    // or a full flag of "0", makes the fill-up not full, and "ja" counts as yes for missed.
    // Currency signs and codes around amounts are dropped, and "14,59 €" reads with a comma mark.
    // A "?" flag, a negative price, the ambiguous "1,234" or an oversized amount makes the row
    // unreadable.
    const struct {
        QStringList cells; // partial, full, missed, price, total
        bool readable;
        bool full;
        bool missed;
        std::optional<double> price;
        std::optional<double> total;
    } rows[] = {
        {{"", "", "", "", ""}, true, true, false, none, none},
        {{"no", "yes", "no", "", ""}, true, true, false, none, none},
        {{"Yes", "", "", "$1.459", ""}, true, false, false, 1.459, none},
        {{"", "0", "", "", "14,59 \u20ac"}, true, false, false, none, 14.59},
        // A top-up after a missed fill-up is both.
        {{"x", "", "ja", "", "EUR 20"}, true, false, true, none, 20.0},
        {{"", "?", "", "", ""}, false, true, false, none, none},
        {{"", "", "", "-1.5", ""}, false, true, false, none, none},
        // Thousands grouped by their own form.
        {{"", "", "", "", "1,234.50"}, true, true, false, none, 1234.5},
        // "1,234" reads two ways; this file's other amounts do not say which.
        {{"", "", "", "", "1,234"}, false, true, false, none, none},
        // More than any amount kept: refused as the dialogs refuse it.
        {{"", "", "", "", "99999999999999999999"}, false, true, false, none, none},
        {{"", "", "", "", "99,999,999,999.99"}, true, true, false, none, 99999999999.99},
    };
    // Date, odometer and volume stay fixed, so only the five fill-up cells vary. A refused row
    // checks only that its reason opens with the column's name in curly quotes, then skips the
    // field checks.
    for (const auto &r : rows) {
        transfer::CsvRow row;
        row.fields = QStringList{"2026-01-19", "45300", "10"} + r.cells;
        QString why;
        fuel::FillFacts f;
        const std::string name = r.cells.join(u'|').toStdString();
        ASSERT_EQ(transfer::readFillFacts(columns, header, row, f, &why), r.readable) << name;
        if (!r.readable) {
            EXPECT_TRUE(why.startsWith(QStringLiteral("column \u201C"))) << why.toStdString();
            continue;
        }
        EXPECT_EQ(f.full, r.full) << name;
        EXPECT_EQ(f.missedBefore, r.missed) << name;
        EXPECT_EQ(f.price, r.price) << name;
        EXPECT_EQ(f.total, r.total) << name;
    }
}
