/*
 * Checks the record line format of the data files and the readers built on it. RecordWriter chains
 * typed fields into one line ended by CR LF, quoting text, wrapping dates in # signs and writing
 * numbers in plain decimal; RecordReader reads them back, typed or as untyped Field values, with
 * fields running on across line ends. After its first error every read fails and errorString names
 * the line. Further tests tie parseRecordDate to a reference pattern and cover decodeText's choice
 * between UTF-8 and Windows-1252, opening files, and the one-record-per-line reading of
 * readOwnLineBytes and LineRecord, whose unreadable lines are kept for withKeptLines to write
 * back.
 */
#include "core/store/recordline.h"
#include "core/store/values.h"
#include "storetest.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>

using namespace store;

namespace {

const QString kOilChange = QStringLiteral("Change oil and replace filter");

// Appends blanks up to width; the 29-character oil-change text gets 70 − 29 = 41 blanks, the count
// the expected line spells out inside the quotes.
QString padded(const QString &text, int width = 70)
{
    return text + QString(width - text.size(), u' ');
}

} // namespace

// ---- writing ----

TEST(RecordWriter, writesTheLinesOfTheDataFiles)
{
    // Numbers go unquoted and a zero real is written as 0.
    EXPECT_EQ(RecordWriter().date(QDate(2003, 10, 5)).integer(45000).real(0).real(0).line(),
              QStringLiteral("#2003-10-05#,45000,0,0\r\n"));
    // (45210 − 44895) / 11.5 = 27.391304347826…, written with 15 significant digits as
    // 27.3913043478261.
    EXPECT_EQ(RecordWriter()
                  .date(QDate(2003, 10, 19))
                  .integer(45210)
                  .real(11.5)
                  .real((45210.0 - 44895.0) / 11.5)
                  .line(),
              QStringLiteral("#2003-10-19#,45210,11.5,27.3913043478261\r\n"));
    // Text fields are always quoted, digits included; the reader still takes them as numbers when
    // asked.
    EXPECT_EQ(RecordWriter()
                  .text(QStringLiteral("1999"))
                  .text(QStringLiteral("Bob's Bomber LX"))
                  .text(QStringLiteral("27999"))
                  .text(QStringLiteral("YES"))
                  .text(QStringLiteral("YES"))
                  .text(QStringLiteral("Bob'r LX"))
                  .date(QDate(2000, 1, 14))
                  .line(),
              QStringLiteral("\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\","
                             "#2000-01-14#\r\n"));
    EXPECT_EQ(RecordWriter()
                  .integer(1)
                  .integer(1)
                  .text(padded(kOilChange))
                  .integer(3000)
                  .integer(6)
                  .integer(0)
                  .date(QDate(1999, 10, 2))
                  .line(),
              QStringLiteral("1,1,\"Change oil and replace filter") + QString(41, u' ')
                  + QStringLiteral("\",3000,6,0,#1999-10-02#\r\n"));
}

TEST(RecordWriter, writesNegativeIntegersAndEmptyRecords)
{
    // -32768 is the lowest 16-bit value; a record with no fields is just CR LF, while an empty
    // text field is written as two quotes so it still counts as a field.
    EXPECT_EQ(RecordWriter().integer(-32768).integer(0).line(), QStringLiteral("-32768,0\r\n"));
    EXPECT_EQ(RecordWriter().line(), QStringLiteral("\r\n"));
    EXPECT_EQ(RecordWriter().text(QString()).line(), QStringLiteral("\"\"\r\n"));
}

TEST(RecordWriter, writesRealsInPlainDecimal)
{
    // Reals never use exponent notation and keep up to 15 significant digits (1/3 gives fifteen
    // 3s); negative zero, NaN and infinity are all written as 0.
    const struct {
        double value;
        const char *expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {100, "100"},
        {-2.25, "-2.25"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e15, "1000000000000000"},
        {1.5e20, "150000000000000000000"},
        {0.00001234, "0.00001234"},
        {-0.000025, "-0.000025"},
        {std::nan(""), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecordWriter().real(c.value).line(), QString::fromUtf8(c.expected) + "\r\n")
            << c.expected;
}

TEST(RecordWriter, writesSinglesWithSevenDigits)
{
    // single() keeps 7 significant digits: 27.39130, with the trailing zero dropped, gives
    // 27.3913.
    EXPECT_EQ(RecordWriter().single(27.3913043478261f).single(11.5f).single(0.f).line(),
              QStringLiteral("27.3913,11.5,0\r\n"));
}

TEST(RecordWriter, neverWritesALineItCannotReadBack)
{
    // A double quote would end the text early; a line break would split the record.
    EXPECT_EQ(RecordWriter().text(QStringLiteral("15\" wheels\r\nnew")).integer(7).line(),
              QStringLiteral("\"15' wheels  new\",7\r\n"));

    // Fifteen digits would round the largest doubles past the largest one.
    const double largest = std::numeric_limits<double>::max();
    // Both signs and values just below the largest are written, read back through a reader built
    // on the line, and must come back exactly.
    for (const double value : {largest, -largest, 1.797693134862315e308, 1.79769313486231e308}) {
        RecordReader reader(RecordWriter().real(value).line());
        double back = 0;
        EXPECT_TRUE(reader.readReal(back)) << value;
        EXPECT_EQ(back, value);
    }
}

TEST(RecordWriter, writesDatesWithTheZeroDateForNoDate)
{
    // An invalid QDate is written as the zero date, a date-time adds hours, minutes and seconds
    // inside the same # signs, and years below 1000 are padded to four digits.
    EXPECT_EQ(RecordWriter().date(QDate()).line(), QStringLiteral("#1899-12-30#\r\n"));
    EXPECT_EQ(RecordWriter().dateTime(QDateTime(QDate(2003, 10, 5), QTime(14, 3, 9))).line(),
              QStringLiteral("#2003-10-05 14:03:09#\r\n"));
    EXPECT_EQ(RecordWriter().date(QDate(987, 6, 5)).line(), QStringLiteral("#0987-06-05#\r\n"));
}

// ---- reading ----

TEST(RecordReader, readsBackWhatTheWriterWrote)
{
    // The description keeps its inner and trailing blanks and is padded to 70; readText must
    // return it unchanged, as it must the leading blanks of the second line's text.
    const QString description = QStringLiteral("Inspect, and replace if worn, the brake pads; rotors too  ")
                                    .leftJustified(70, u' ');
    ASSERT_EQ(description.size(), 70);
    // Two lines: the reads run from the first into the second with no call to move on, and atEnd
    // is false between them.
    const QString content = RecordWriter()
                                .integer(-12)
                                .text(description)
                                .real(27.3913043478261)
                                .date(QDate(2003, 10, 19))
                                .line()
        + RecordWriter().integer(2147483647).text(QStringLiteral("  lead")).line();
    RecordReader reader(content);
    qint16 small = 0;
    QString text;
    double real = 0;
    QDate date;
    qint32 wide = 0;
    ASSERT_TRUE(reader.readInt16(small));
    ASSERT_TRUE(reader.readText(text));
    ASSERT_TRUE(reader.readReal(real));
    ASSERT_TRUE(reader.readDate(date));
    EXPECT_EQ(small, -12);
    EXPECT_EQ(text, description);
    EXPECT_DOUBLE_EQ(real, 27.3913043478261);
    EXPECT_EQ(date, QDate(2003, 10, 19));
    EXPECT_FALSE(reader.atEnd());
    ASSERT_TRUE(reader.readInt32(wide));
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(wide, 2147483647);
    EXPECT_EQ(text, QStringLiteral("  lead"));
    EXPECT_TRUE(reader.atEnd());
}

// Three line-end styles, the last mixed and without a final end; the five numbers are read across
// the three lines as one stream, and a sixth read fails and leaves the reader failed.
TEST(RecordReader, acceptsCrLfAndLfAndRunsAcrossLines)
{
    for (const QString &content : {QStringLiteral("1,2\r\n3\r\n4,5\r\n"), QStringLiteral("1,2\n3\n4,5\n"),
                                   QStringLiteral("1,2\n3\r\n4,5")}) {
        RecordReader reader(content);
        for (int expected = 1; expected <= 5; ++expected) {
            qint32 value = 0;
            ASSERT_TRUE(reader.readInt32(value)) << reader.errorString().toStdString();
            EXPECT_EQ(value, expected);
        }
        EXPECT_TRUE(reader.atEnd());
        qint32 value = 0;
        EXPECT_FALSE(reader.readInt32(value)) << "input past end of file";
        EXPECT_TRUE(reader.failed());
    }
}

TEST(RecordReader, quotedYearAndMileageStillReadAsNumbers)
{
    // Year and mileage are quoted in this line, yet readInt16 and readInt32 take them; text reads
    // of the quoted fields drop the quotes.
    RecordReader reader(QStringLiteral(
        "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n"));
    qint16 year = 0;
    QString description, gas, maint, stem;
    qint32 mileage = 0;
    QDate date;
    ASSERT_TRUE(reader.readInt16(year));
    ASSERT_TRUE(reader.readText(description));
    ASSERT_TRUE(reader.readInt32(mileage));
    ASSERT_TRUE(reader.readText(gas));
    ASSERT_TRUE(reader.readText(maint));
    ASSERT_TRUE(reader.readText(stem));
    ASSERT_TRUE(reader.readDate(date));
    EXPECT_EQ(year, 1999);
    EXPECT_EQ(description, QStringLiteral("Bob's Bomber LX"));
    EXPECT_EQ(mileage, 27999);
    EXPECT_EQ(stem, QStringLiteral("Bob'r LX"));
    EXPECT_EQ(date, QDate(2000, 1, 14));
    EXPECT_TRUE(reader.atEnd());
}

TEST(RecordReader, skipsBlanksAndWhatFollowsAClosingQuote)
{
    // A quoted field ends at its closing quote and the rest up to the comma is skipped; blanks
    // around an unquoted field are dropped, so "  x y  " reads as "x y". After 12, the 34 is
    // skipped with the rest of its field.
    RecordReader reader(QStringLiteral("  \"a, b \"junk , 7 ,  12 34,  x y  \r\n"));
    QString text;
    qint32 number = 0;
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, QStringLiteral("a, b "));
    ASSERT_TRUE(reader.readInt32(number));
    EXPECT_EQ(number, 7);
    ASSERT_TRUE(reader.readInt32(number)); // a number ends at the first blank
    EXPECT_EQ(number, 12);
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, QStringLiteral("x y"));
    EXPECT_TRUE(reader.atEnd());
}

TEST(RecordReader, emptyLinesAndFieldsReadAsEmpty)
{
    // The empty line gives one empty field and the lone comma two, so four lines give five reads;
    // text starts as "unchanged" to show an empty field overwrites it, and the trailing empty and
    // blank lines are not fields.
    RecordReader reader(QStringLiteral("first\r\n\r\n,\r\nlast\r\n\r\n \r\n"));
    const QStringList expected = {QStringLiteral("first"), QString(), QString(), QString(),
                                  QStringLiteral("last")};
    for (const QString &want : expected) {
        QString text = QStringLiteral("unchanged");
        ASSERT_TRUE(reader.readText(text));
        EXPECT_EQ(text, want);
    }
    EXPECT_TRUE(reader.atEnd()) << "only blank lines remain";

    // An empty numeric field reads as 0, overwriting the 99 it started with.
    RecordReader numbers(QStringLiteral(",5\r\n"));
    qint16 value = 99;
    ASSERT_TRUE(numbers.readInt16(value));
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(numbers.readInt16(value));
    EXPECT_EQ(value, 5);
}

TEST(RecordReader, atEndOnlyWhenNothingButBlanksAndLineEndsRemain)
{
    // A quoted empty string is a field, so it is not the end, while blanks, tabs and line ends
    // alone are.
    EXPECT_TRUE(RecordReader(QString()).atEnd());
    EXPECT_TRUE(RecordReader(QStringLiteral(" \r\n\n\t ")).atEnd());
    EXPECT_FALSE(RecordReader(QStringLiteral("\r\n\r\nx")).atEnd());
    EXPECT_FALSE(RecordReader(QStringLiteral("\"\"")).atEnd());
}

TEST(RecordReader, readErrors)
{
    // Each row must fail, leave failed() set and give a message. 16-bit reads take -32768 to 32767
    // and 32-bit ones up to 2147483647, quoted or not; a date must be in # signs or a quoted date
    // text, and its closing # cannot lie past the line end.
    const struct {
        const char *name;
        const char *content;
        std::function<bool(RecordReader &)> read;
    } cases[] = {
        {"past end", "", [](RecordReader &r) { QString t; return r.readText(t); }},
        {"past end after blanks", " \r\n", [](RecordReader &r) { qint32 v; return r.readInt32(v) && r.readInt32(v); }},
        {"16-bit too big", "32768", [](RecordReader &r) { qint16 v; return r.readInt16(v); }},
        {"16-bit too small", "-32769", [](RecordReader &r) { qint16 v; return r.readInt16(v); }},
        {"16-bit quoted too big", "\"40000\"", [](RecordReader &r) { qint16 v; return r.readInt16(v); }},
        {"32-bit too big", "2147483648", [](RecordReader &r) { qint32 v; return r.readInt32(v); }},
        {"text into integer", "abc", [](RecordReader &r) { qint32 v; return r.readInt32(v); }},
        {"text with digits into integer", "12abc", [](RecordReader &r) { qint32 v; return r.readInt32(v); }},
        {"quoted text into real", "\"n/a\"", [](RecordReader &r) { double v; return r.readReal(v); }},
        {"date into integer", "#2003-10-05#", [](RecordReader &r) { qint32 v; return r.readInt32(v); }},
        {"impossible date", "#2003-02-30#", [](RecordReader &r) { QDate d; return r.readDate(d); }},
        {"unclosed date", "#2003-02-03\r\n#", [](RecordReader &r) { QDate d; return r.readDate(d); }},
        {"number into date", "37000", [](RecordReader &r) { QDate d; return r.readDate(d); }},
        {"text into date", "\"soon\"", [](RecordReader &r) { QDate d; return r.readDate(d); }},
        {"bad time", "#2003-10-05 25:00:00#", [](RecordReader &r) { QDate d; return r.readDate(d); }},
    };
    for (const auto &c : cases) {
        RecordReader reader(QString::fromUtf8(c.content));
        EXPECT_FALSE(c.read(reader)) << c.name;
        EXPECT_TRUE(reader.failed()) << c.name;
        EXPECT_FALSE(reader.errorString().isEmpty()) << c.name;
    }
    // A refused date is named as the file holds it.
    RecordReader reader(QStringLiteral("#2003-02-30#"));
    QDate date;
    EXPECT_FALSE(reader.readDate(date));
    // The message is "line", the 1-based line number, a colon, then the field as written.
    EXPECT_EQ(reader.errorString(), QStringLiteral("line 1: bad date #2003-02-30#"));
    // A damaged field is quoted short, its control characters made visible:
    // a message box cannot lay out two megabytes, nor a terminal show a NUL.
    const struct {
        QString content;
        bool date;
        QString error;
    } damaged[] = {
        {QStringLiteral("#2026-06-01") + QString(2000000, u'9') + u'#', true,
         QStringLiteral("line 1: bad date #2026-06-01") + QString(30, u'9') + QStringLiteral(u"…#")},
        {QStringLiteral("28") + QChar(0) + QStringLiteral("00,1"), false, QStringLiteral(u"line 1: not a number: 28\uFFFD00")},
    };
    // Each damaged field goes to readDate or readReal by its flag: the two million nines are cut
    // to the first 30, then an ellipsis and the closing #, and the NUL becomes U+FFFD.
    for (const auto &d : damaged) {
        RecordReader r(d.content);
        double number = 0;
        EXPECT_FALSE(d.date ? r.readDate(date) : r.readReal(number));
        EXPECT_EQ(r.errorString().toStdString(), d.error.toStdString());
    }
}

// Unquoted numbers in every form the reader takes, and the ones it leaves
// as text because no double holds them.
TEST(RecordReader, numberFormsAndLimits)
{
    // readField takes an optional sign, digits with a point on either side or none, and an
    // exponent, ignoring leading zeros; 1e400 and a value just past the largest double overflow
    // and 1e-400 underflows, so those stay text, while the smallest subnormal is a number. Only
    // ASCII digits count.
    const struct {
        const char *text;
        bool number;
        double value;
    } cases[] = {
        {"5.", true, 5},
        {"-5.", true, -5},
        {".5", true, 0.5},
        {"+7", true, 7},
        {"1.5e3", true, 1500},
        {"0000000000000000000000001.5", true, 1.5},
        {"123456789012345678901234567890", true, 1.2345678901234568e29},
        {"1e308", true, 1e308},
        {"4.9e-324", true, 4.9406564584124654e-324},
        {"1e400", false, 0},
        {"1.7976931348623159e308", false, 0},
        {"1e-400", false, 0},
        {"1.2.3", false, 0},
        {"\u0663", false, 0}, // an Arabic-Indic digit three
    };
    for (const auto &c : cases) {
        RecordReader reader(QString::fromUtf8(c.text));
        Field field;
        ASSERT_TRUE(reader.readField(field)) << c.text;
        EXPECT_EQ(field.kind == Field::Number, c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(field.number, c.value) << c.text;
        }
    }
}

TEST(RecordReader, numbersReadToTheNearestDouble)
{
    // Decimal texts of every length around the 15-digit boundary, with the
    // point anywhere, against the C library's correctly rounded conversion.
    std::mt19937_64 random(2026);
    for (int k = 0; k < 20000; ++k) {
        const int length = 1 + int(random() % 19);
        std::string text = random() % 3 == 0 ? "-" : "";
        for (int d = 0; d < length; ++d)
            text += char('0' + random() % 10);
        const int point = int(random() % (length + 2));
        if (point <= length)
            text.insert(text.size() - size_t(point), ".");
        RecordReader reader(QString::fromStdString(text));
        double value = 0;
        ASSERT_TRUE(reader.readReal(value)) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::signbit(value), std::signbit(expected)) << text;
        ASSERT_EQ(value, expected) << text;
    }
}

TEST(RecordReader, staysFailedAfterAnError)
{
    // 99999 is beyond 16 bits, so the first read fails with the line-1 prefix; every later read,
    // even of the valid 1 and "a", fails as well.
    RecordReader reader(QStringLiteral("99999,1,\"a\"\r\n"));
    qint16 value = 0;
    EXPECT_FALSE(reader.readInt16(value));
    EXPECT_TRUE(reader.errorString().startsWith(QStringLiteral("line 1:")));
    EXPECT_FALSE(reader.readInt16(value));
    QString text;
    EXPECT_FALSE(reader.readText(text));
    Field field;
    EXPECT_FALSE(reader.readField(field));
}

TEST(RecordReader, dateTargetsReadDateTexts)
{
    // readDate takes # dates, dropping any time, and quoted texts in year-first or month-first
    // order; a two-digit year below 30 goes to the 2000s and from 30 up to the 1900s, so 29 gives
    // 2029 and 30 gives 1930. Blanks around and inside the quotes are dropped.
    const struct {
        const char *content;
        QDate expected;
    } cases[] = {
        {"#2003-10-05#", QDate(2003, 10, 5)},
        {"#2003-10-05 14:03:09#", QDate(2003, 10, 5)},
        {"#1899-12-30#", QDate(1899, 12, 30)},
        {"\"2003-10-05\"", QDate(2003, 10, 5)},
        {"\"10/05/2003\"", QDate(2003, 10, 5)},
        {"\"10-05-03\"", QDate(2003, 10, 5)},
        {"\"2/9/2004\"", QDate(2004, 2, 9)},
        {"\"12-31-29\"", QDate(2029, 12, 31)},
        {"\"01-01-30\"", QDate(1930, 1, 1)},
        {"\"02-29-00\"", QDate(2000, 2, 29)},
        {" \" 2003-10-05 \" ", QDate(2003, 10, 5)},
    };
    for (const auto &c : cases) {
        RecordReader reader(QString::fromUtf8(c.content));
        QDate date;
        ASSERT_TRUE(reader.readDate(date)) << c.content << ": " << reader.errorString().toStdString();
        EXPECT_EQ(date, c.expected) << c.content;
    }
}

TEST(ParseRecordDate, acceptsExactlyTheFormsOfItsPattern)
{
    // The pattern the scanner must agree with, kept here as the reference.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})|(\\d{1,2})[-/](\\d{1,2})[-/](\\d{4}|\\d{2}))"
        "(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    // Year first with four digits, or month and day first with a two- or four-digit year, then
    // optional whitespace and h:mm or h:mm:ss; the time is only checked for validity and never
    // changes the date. QDate rejects impossible days, so the reference yields an invalid date for
    // those.
    const auto reference = [](const QString &text) {
        const QRegularExpressionMatch m = pattern.match(text.trimmed());
        if (!m.hasMatch())
            return QDate();
        QDate date;
        if (m.capturedLength(1) > 0) {
            date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        } else {
            int year = m.captured(6).toInt();
            if (m.capturedLength(6) == 2)
                year += year < 30 ? 2000 : 1900;
            date = QDate(year, m.captured(4).toInt(), m.captured(5).toInt());
        }
        if (m.capturedLength(7) > 0
            && !QTime::isValid(m.captured(7).toInt(), m.captured(8).toInt(),
                               m.capturedLength(9) > 0 ? m.captured(9).toInt() : 0))
            return QDate();
        return date;
    };

    // Every combination is tried: 13 numbers for each of three parts, three separators for each of
    // two places and 14 time tails give 13 × 13 × 13 × 3 × 3 × 14 = 276,822 texts. The pattern
    // never matches the period separator or the "1x" part.
    const QStringList numbers = {"", "1", "01", "12", "13", "123", "2024", "0000",
                                 "32", "00", "99", "20245", "1x"};
    const QStringList separators = {"-", "/", "."};
    const QStringList times = {"", " ", " 9:05", "\t23:59:59", "  24:00", " 12:60", " 1:5",
                               " 10:30:", " 10:30:61", "10:30", " 10:305", " 123:00",
                               " 7:00 ", "\u00a0"};
    for (const QString &a : numbers)
        for (const QString &s1 : separators)
            for (const QString &b : numbers)
                for (const QString &s2 : separators)
                    for (const QString &c : numbers)
                        for (const QString &t : times) {
                            const QString text = a + s1 + b + s2 + c + t;
                            ASSERT_EQ(parseRecordDate(text), reference(text)) << qPrintable(text);
                        }
    // The table must reach both forms that are real dates.
    EXPECT_EQ(parseRecordDate(QStringLiteral("2024-2-29 23:59")), QDate(2024, 2, 29));
    EXPECT_EQ(parseRecordDate(QStringLiteral(" 12/31/99 ")), QDate(1999, 12, 31));
    EXPECT_FALSE(parseRecordDate(QStringLiteral("2023-02-29")).isValid());
    EXPECT_FALSE(parseRecordDate(QStringLiteral("\uff11/2/2024")).isValid()); // a full-width digit
}

TEST(RecordReader, untypedFieldsKeepTheirKind)
{
    // A quoted field stays text even when it is digits, an unquoted one becomes a number only when
    // it is wholly one, # signs make a date, and unquoted text is split at commas and trimmed.
    RecordReader reader(QStringLiteral("\"007\",007,#2003-10-05#,Hello, world ,-1.5e2,12 34\r\n\r\n"));
    Field field;
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Text);
    EXPECT_EQ(field.text, QStringLiteral("007"));
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Number);
    EXPECT_EQ(field.number, 7);
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Date);
    EXPECT_EQ(field.date, QDate(2003, 10, 5));
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Text);
    EXPECT_EQ(field.text, QStringLiteral("Hello"));
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.text, QStringLiteral("world"));
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Number);
    EXPECT_EQ(field.number, -150);
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Text) << "not wholly a number";
    EXPECT_EQ(field.text, QStringLiteral("12 34"));
    // Only an empty line remains, and reading it still gives one empty text field; after that
    // atEnd holds.
    ASSERT_TRUE(reader.readField(field));
    EXPECT_EQ(field.kind, Field::Text);
    EXPECT_TRUE(field.text.isEmpty());
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldConversions, numbersAndDatesFromUntypedFields)
{
    // fieldToNumber trims text and takes an empty text as 0 but refuses a text that is not wholly
    // a number; fieldToDate parses text in the forms parseRecordDate takes, month first here. A
    // date field is refused as a number and a number field as a date.
    double number = -1;
    QDate date;
    Field text;
    text.text = QStringLiteral(" 3000 ");
    EXPECT_TRUE(fieldToNumber(text, number));
    EXPECT_EQ(number, 3000);
    text.text = QString();
    EXPECT_TRUE(fieldToNumber(text, number));
    EXPECT_EQ(number, 0);
    text.text = QStringLiteral("x1");
    EXPECT_FALSE(fieldToNumber(text, number));
    text.text = QStringLiteral("10/05/2003");
    EXPECT_TRUE(fieldToDate(text, date));
    EXPECT_EQ(date, QDate(2003, 10, 5));

    Field dateField;
    dateField.kind = Field::Date;
    dateField.date = QDate(2000, 1, 14);
    EXPECT_FALSE(fieldToNumber(dateField, number));
    EXPECT_TRUE(fieldToDate(dateField, date));
    EXPECT_EQ(date, QDate(2000, 1, 14));

    Field numberField;
    numberField.kind = Field::Number;
    numberField.number = 2.5;
    EXPECT_TRUE(fieldToNumber(numberField, number));
    EXPECT_EQ(number, 2.5);
    EXPECT_FALSE(fieldToDate(numberField, date));
}

// ---- text encodings ----

TEST(DecodeText, utf8OrWindows1252)
{
    // Valid UTF-8 is decoded as such, a leading byte-order mark dropped; anything else is read as
    // Windows-1252, where 0x80 to 0x9F give the code page's punctuation and 0x81, which it leaves
    // unassigned, maps to U+0081.
    EXPECT_EQ(decodeText(QByteArray("Cr\xC3\xA8me \xE2\x82\xAC")), QStringLiteral(u"Crème €"));
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBFplain")), QStringLiteral("plain")) << "BOM dropped";
    // Not valid UTF-8: the Windows code page, including its 0x80..0x9F range.
    EXPECT_EQ(decodeText(QByteArray("Cr\xE8me \x80 \x93q\x94 \x85 \x9F \x81")),
              QStringLiteral(u"Crème € “q” … Ÿ \u0081"));
    // A UTF-8 sequence cut short at the end is not UTF-8 either.
    EXPECT_EQ(decodeText(QByteArray("ab\xC3")), QStringLiteral(u"abÃ"));
    // One damaged line leaves the UTF-8 of the others as it is.
    bool utf8 = true;
    // The optional flag reports whether every line was UTF-8; a line with invalid bytes is decoded
    // as Windows-1252 on its own.
    EXPECT_EQ(decodeText(QByteArray("\xC3\x96lwechsel bei M\xC3\xBCller\r\n5W\xFF\xFE" "30\r\nCitro\xEBn\n\xE2\x82\xAC 5"), &utf8),
              QStringLiteral(u"Ölwechsel bei Müller\r\n5Wÿþ30\r\nCitroën\n€ 5"));
    EXPECT_FALSE(utf8) << "the file as a whole is no UTF-8: an append rewrites it";
}

class RecordFileTest : public storetest::StoreTest {};

// The same text stored as UTF-8 and as Windows-1252 must open and read as identical characters.
TEST_F(RecordFileTest, opensUtf8AndWindows1252Files)
{
    writeBytes(QStringLiteral("utf8.dat"), QByteArray("\"Citro\xC3\xABn C5 \xE2\x80\x94 blue\",1\r\n"));
    writeBytes(QStringLiteral("cp1252.dat"), QByteArray("\"Citro\xEBn C5 \x97 blue\",1\r\n"));
    for (const QString &path : {QStringLiteral("utf8.dat"), QStringLiteral("cp1252.dat")}) {
        RecordReader reader;
        QString error;
        ASSERT_TRUE(RecordReader::open(path, reader, &error)) << error.toStdString();
        QString text;
        ASSERT_TRUE(reader.readText(text));
        EXPECT_EQ(text, QStringLiteral(u"Citroën C5 — blue")) << path.toStdString();
        EXPECT_EQ(text.size(), 17) << "lengths count characters, not bytes";
    }
}

TEST_F(RecordFileTest, openingAMissingFileFailsWithAReason)
{
    RecordReader reader;
    QString error;
    EXPECT_FALSE(RecordReader::open(QStringLiteral("TVNDATA/nothing.dat"), reader, &error));
    EXPECT_FALSE(error.isEmpty());
}

// ---- a line at a time ----

// The program's own files: a line is a whole record. A short line leaves the
// fields it lacks missing (never taken from the next line), what follows the
// known fields comes back as written, and a line that cannot be read is
// named by its number and kept byte for byte while the others are read.
TEST(LineRecords, eachLineIsAWholeRecord)
{
    // Six lines: one with extra fields, one with only a date, an empty one, one ended by LF alone,
    // one with an impossible date, and one whose number field holds Windows-1252 bytes and has no
    // line end. Line numbers count every line, the empty one included, so the LF line is number 4.
    const QByteArray bytes = "#2026-03-02#,45210,\"a newer field\",#2026-03-02 08:00:00#\r\n"
                             "#2026-03-03#\r\n"
                             "\r\n"
                             "#2026-03-04#,45900\n"
                             "#2026-13-40#,1\r\n"
                             "#2026-03-05#,\xe9t\xe9";
    struct Read {
        int number;
        QDate date;
        qint32 mileage;
        QString rest;
    };
    QList<Read> read;
    // The callback gets one LineRecord per non-empty line and returns false to reject it: the
    // blank line is neither passed nor kept, three lines are read and two are kept. Kept lines are
    // the original bytes, the last with CR LF added, and their messages are joined by "; ".
    const OwnLinesRead result = readOwnLineBytes(bytes, [&](LineRecord &line) {
        Read r{line.number(), {}, -1, {}};
        if (!line.readDate(r.date))
            return false;
        // Mileage is read only when the line has more, so a date-only line keeps the -1 default;
        // rest() returns the unread fields as written.
        if (!line.atEnd() && !line.readInt32(r.mileage))
            return false;
        r.rest = line.rest();
        read << r;
        return true;
    });
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read.at(0).mileage, 45210);
    EXPECT_EQ(read.at(0).rest, QStringLiteral("\"a newer field\",#2026-03-02 08:00:00#"));
    EXPECT_EQ(read.at(1).date, QDate(2026, 3, 3));
    EXPECT_EQ(read.at(1).mileage, -1) << "a missing trailing field keeps its default";
    EXPECT_EQ(read.at(2).number, 4);
    EXPECT_EQ(read.at(2).mileage, 45900);
    EXPECT_TRUE(read.at(2).rest.isEmpty());
    EXPECT_EQ(result.kept, (QList<QByteArray>{"#2026-13-40#,1\r\n", "#2026-03-05#,\xe9t\xe9\r\n"}));
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("line 5: bad date"))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(QStringLiteral("; line 6: not a number: \u00e9t\u00e9")))
        << result.error.toStdString();

    // A required field the line lacks is missing, not the next line's.
    LineRecord shortLine(QStringLiteral("#2026-03-03#"), 9);
    QDate date;
    qint32 mileage = 0;
    EXPECT_TRUE(shortLine.readDate(date));
    EXPECT_FALSE(shortLine.readInt32(mileage));
    EXPECT_EQ(shortLine.errorString(), QStringLiteral("line 9: a field is missing"));

    // Written back: the known fields, then the rest as it was.
    EXPECT_EQ(RecordWriter().date(QDate(2026, 3, 2)).integer(45210).fields(read.at(0).rest).line(),
              QStringLiteral("#2026-03-02#,45210,\"a newer field\",#2026-03-02 08:00:00#\r\n"));
    EXPECT_EQ(RecordWriter().integer(1).fields(QString()).line(), QStringLiteral("1\r\n"));
    EXPECT_EQ(withKeptLines({QStringLiteral("1\r\n")}, result.kept),
              QByteArray("1\r\n#2026-13-40#,1\r\n#2026-03-05#,\xe9t\xe9\r\n"));
}
