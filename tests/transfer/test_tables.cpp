/*
 * Tests for the CSV layer and the table export built on it. csvRecord, spreadsheetText and
 * fromSpreadsheetText write cells. decodeCsv, detectSeparator and parseCsv read them, and
 * readImportFile tells a readable file from one that is not CSV text. exportTable is checked byte
 * for byte against kFuelCsv, maintCsv() and scheduleCsv() under three locales, together with its
 * failures, the unit names in its headers and how it writes volumes. writeCsvFile must leave
 * nothing behind when a write fails. The tests use TransferTest's temporary folder through at,
 * write, read and m_dir.
 */
#include "transfertest.h"

#include "core/transfer/csv.h"
#include "core/transfer/importing.h"
#include "core/transfer/tables.h"

#include <QDir>

using namespace transfertest;
using transfer::Table;

namespace {

// The vehicle every export here describes: both logs kept and a reading of 46000. The mileage
// statuses in scheduleCsv are measured against it: item 2, due at 45000, is overdue; item 1, due
// at 46000, is due; item 3, due at 46500, is due soon.
store::CurrentVehicleState citroen()
{
    store::CurrentVehicleState v;
    v.Description = kCar;
    v.FileStem = kStem;
    v.Mileage = 46000;
    v.GasLogOn = v.MaintLogOn = true;
    return v;
}

// The expected schedule export for citroen(), with 35 items and CRLF after every row. Untracked
// items leave their due fields and statuses empty. Item 12 has only a month interval and item 14
// only a mileage interval, so the other due field and status stay empty. Item 6 is quoted because
// its description holds a comma.
QByteArray scheduleCsv()
{
    QString csv = QStringLiteral(
        "item,description,tracked,every_miles,every_months,last_mileage,last_date,due_mileage,due_date,"
        "mileage_status,date_status\r\n"
        "1,Service item 1,yes,3000,6,43000,2026-06-13,46000,2026-12-13,due,due\r\n"
        "2,Service item 2,yes,5000,24,40000,2026-09-01,45000,2028-09-01,overdue,not due\r\n"
        "3,Service item 3,yes,1500,6,45000,2026-07-20,46500,2027-01-20,due soon,not due\r\n"
        "4,Service item 4,no,5000,6,1000,2020-01-01,,,,\r\n"
        "5,Service item 5,no,5000,6,1000,2020-01-01,,,,\r\n"
        "6,\"Zoë's hoses, clamps & belts\",yes,4000,1,44000,2026-12-01,48000,2027-01-01,not due,due soon\r\n");
    // Items 7 to 11 and 17 to 23 are untracked with both intervals; items 24 to 35 are untracked
    // and have no month interval or last date.
    for (int n = 7; n <= 11; ++n)
        csv += QStringLiteral("%1,Service item %1,no,5000,6,1000,2020-01-01,,,,\r\n").arg(n);
    csv += QStringLiteral("12,Service item 12,yes,,24,,2024-10-01,,2026-10-01,,overdue\r\n"
                          "13,Service item 13,no,,6,,2020-01-01,,,,\r\n"
                          "14,Service item 14,yes,50000,,0,,50000,,not due,\r\n"
                          "15,Service item 15,no,,6,,2020-01-01,,,,\r\n"
                          "16,Service item 16,no,,6,,2020-01-01,,,,\r\n");
    for (int n = 17; n <= 23; ++n)
        csv += QStringLiteral("%1,Service item %1,no,5000,6,1000,2020-01-01,,,,\r\n").arg(n);
    for (int n = 24; n <= 35; ++n)
        csv += QStringLiteral("%1,Service item %1,no,5000,,1000,,,,,\r\n").arg(n);
    return csv.toUtf8();
}

} // namespace

// The expected record quotes only the fields holding a comma, a quote or a line break, and doubles
// the inner quotes. An empty field is nothing between two commas, the apostrophe inside "Zoë's"
// needs no quotes, and the record ends in CRLF.
TEST(Csv, quotesOnlyFieldsThatNeedItAndDoublesQuotes)
{
    EXPECT_EQ(transfer::csvRecord({QStringLiteral("plain"), QStringLiteral("a,b"), QStringLiteral("say \"hi\""),
                                   QStringLiteral("two\r\nlines"), QString(), QStringLiteral("Zoë's")}),
              QStringLiteral("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",,Zoë's\r\n"));
}

TEST(Csv, readsQuotedCommasQuotesAndLineBreaksWithTheLineEachRecordStartsOn)
{
    const QList<transfer::CsvRow> rows = transfer::parseCsv(
        QStringLiteral("a,b,c\r\n\"1,5\",\"say \"\"hi\"\"\",\"two\nlines\"\n\r\nx,,\"\"\rlast,\"open"));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].fields, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(rows[1].line, 2);
    EXPECT_EQ(rows[1].fields, (QStringList{"1,5", "say \"hi\"", "two\nlines"}));
    EXPECT_EQ(rows[2].line, 4); // the empty line
    // An empty line is one empty field, not a record with no fields.
    EXPECT_EQ(rows[2].fields, QStringList{QString()});
    EXPECT_EQ(rows[3].line, 5);
    EXPECT_EQ(rows[3].fields, (QStringList{"x", "", ""}));
    // An empty quoted field is a closed quote. The last record reaches the end of the text inside
    // a quote, so it is marked unclosed and keeps the text read so far.
    EXPECT_FALSE(rows[3].unclosed);
    EXPECT_EQ(rows[4].line, 6);
    EXPECT_EQ(rows[4].fields, (QStringList{"last", "open"}));
    EXPECT_TRUE(rows[4].unclosed);
}

TEST(Csv, decodesUtf8WithOrWithoutByteOrderMarkAndWindows1252)
{
    // The UTF-8 byte order mark is dropped. Bytes that are not valid UTF-8 are read as
    // Windows-1252, which gives the same text.
    EXPECT_EQ(transfer::decodeCsv("\xEF\xBB\xBF" "date,Zo\xC3\xAB"), QStringLiteral("date,Zoë"));
    EXPECT_EQ(transfer::decodeCsv("date,Zo\xC3\xAB"), QStringLiteral("date,Zoë"));
    EXPECT_EQ(transfer::decodeCsv("date,Zo\xEB"), QStringLiteral("date,Zoë"));
}

TEST(Csv, readsWithTheSeparatorTheFileUses)
{
    // Each case pins one choice. A tab wins over a comma inside a column name, and a "sep=" first
    // line decides. Leading blank lines are skipped, a separator inside quotes does not count, and
    // a header with no separator gives a comma.
    const struct {
        const char *text;
        QChar separator;
    } cases[] = {{"date;odometer;gallons\r\n", u';'},   {"date\todometer\tgallons, US\r\n", u'\t'},
                 {"date,odometer;gallons,mpg\r\n", u','}, {"sep=;\r\ndate,odometer,gallons\r\n", u';'},
                 {"\r\n\r\ndate;odometer\r\n", u';'},   {"\"a;b\",c\r\n", u','},
                 {"date\r\n", u','}};
    for (const auto &c : cases)
        EXPECT_EQ(transfer::detectSeparator(QString::fromLatin1(c.text)), c.separator) << c.text;
    // Given the separator, the comma in "11,5" stays part of the cell, as a decimal comma would.
    const QList<transfer::CsvRow> rows = transfer::parseCsv(QStringLiteral("a;\"b;c\";11,5\r\n"), u';');
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].fields, (QStringList{"a", "b;c", "11,5"}));
}

TEST(Csv, keepsAtMostTheColumnsAPreviewLists)
{
    // 300 commas make 301 fields. That row keeps only kMaxColumns of them and is marked cut; the
    // short row after it is not.
    const QList<transfer::CsvRow> rows = transfer::parseCsv(QString(300, u',') + QStringLiteral("\r\nx,y\r\n"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].fields.size(), transfer::kMaxColumns);
    EXPECT_TRUE(rows[0].cut);
    EXPECT_FALSE(rows[1].cut);
}

// OWASP's advice: a cell a spreadsheet would run as a formula is written
// after an apostrophe and in quotes, and reads back as the same text.
TEST(Csv, formulaCellsAreWrittenAsTextAndReadBackAsThemselves)
{
    // The cases fit one rule: an apostrophe is added only when the text, after any leading
    // apostrophes, starts with =, +, -, @, tab or CR. So "'=quoted" gains one, while "'plain" and
    // "''" stay unchanged, and reading back removes exactly what was added.
    const struct {
        const char *text;
        const char *cell;
    } cases[] = {{"=SUM(A1)", "'=SUM(A1)"}, {"+1 wiper", "'+1 wiper"}, {"-5 degrees", "'-5 degrees"},
                 {"@home", "'@home"},       {"\tTab", "'\tTab"},      {"\rCR", "'\rCR"},
                 {"'=quoted", "''=quoted"}, {"'plain", "'plain"},      {"''", "''"},
                 {"a=b", "a=b"},            {"", ""}};
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(transfer::spreadsheetText(text), QString::fromLatin1(c.cell)) << c.text;
        EXPECT_EQ(transfer::fromSpreadsheetText(transfer::spreadsheetText(text)), text) << c.text;
    }
    // Besides the usual reasons, a field is quoted when it starts with an apostrophe or holds a
    // semicolon or a tab.
    EXPECT_EQ(transfer::csvRecord({QStringLiteral("'=SUM(A1)"), QStringLiteral("a;b"), QStringLiteral("a\tb")}),
              QStringLiteral("\"'=SUM(A1)\",\"a;b\",\"a\tb\"\r\n"));
}

// What a file is when it is no CSV file, each in its own words.
TEST(Csv, eachFormOfFileIsToldApart)
{
    // The same tab-separated text, encoded as little-endian UTF-16 after an FF FE mark and as
    // big-endian UTF-16 with no mark. Both must be read as UTF-16, with a tab separator and the
    // same header.
    const QString utf16Text = QStringLiteral("date\todometer\tgallons\r\n2026-01-19\t45300\t10\r\n");
    QByteArray littleEndian("\xFF\xFE");
    QByteArray bigEndianPlain;
    for (const QChar c : utf16Text) {
        littleEndian += char(c.unicode() & 0xFF);
        littleEndian += char(c.unicode() >> 8);
        bigEndianPlain += char(c.unicode() >> 8);
        bigEndianPlain += char(c.unicode() & 0xFF);
    }
    const struct {
        const char *name;
        QByteArray bytes;
        // nullptr means readImportFile must succeed; any other value is the exact message it must
        // give. The byte counts passed to QByteArray keep the embedded zero bytes as data.
        const char *problem; // nullptr: read
    } cases[] = {
        {"empty", "", "The file is empty."},
        {"blank lines", "\r\n \r\n\t\r\n", "The file holds only blank lines."},
        {"workbook", QByteArray("PK\x03\x04\x14\0\x06\0", 8),
         "The file is a spreadsheet workbook, not CSV text. Save it from the spreadsheet as CSV (comma or semicolon "
         "separated) and import that file."},
        {"picture", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20),
         "The file is not text: it holds binary data, as a picture or a program does. Choose a CSV file."},
        {"utf-16 with byte order mark", littleEndian, nullptr},
        {"utf-16 without", bigEndianPlain, nullptr},
        {"one column", "date|odometer|gallons\r\n2026-01-19|45300|10\r\n",
         "The file has one column: its first line (\"date|odometer|gallons\") holds no comma, semicolon or tab "
         "between the names of its columns."},
        {"lines in quotes", "\"date;odometer;gallons\"\r\n\"2026-01-19;45300;10\"\r\n",
         "The file has one column, whose cells hold whole lines (\"date;odometer;gallons\"): each line was saved "
         "as one quoted text. Save it again as CSV with the semicolon as separator."},
    };
    for (const auto &c : cases) {
        transfer::ImportFile file;
        QString problem;
        EXPECT_EQ(transfer::readImportFile(c.bytes, file, &problem), c.problem == nullptr) << c.name;
        if (c.problem) {
            EXPECT_EQ(problem, QString::fromUtf8(c.problem)) << c.name;
            continue;
        }
        // Only the readable cases reach here: both are the UTF-16 files.
        EXPECT_TRUE(file.utf16) << c.name;
        EXPECT_EQ(file.separator, u'\t') << c.name;
        EXPECT_EQ(file.header, (QStringList{"date", "odometer", "gallons"})) << c.name;
    }
}

// Each table, byte for byte, whatever the locale's dates and decimal point.
struct LocaleCase {
    const char *name;
    QLocale locale;
    // The short date format handed to ui::setShortDateFormat, so user-facing dates differ per
    // case.
    const char *shortDate;
};

class ExportTable : public TransferTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(ExportTable, isTheSameBytesInEveryLocale)
{
    // The default locale and the short date format change before exporting, so any
    // locale-dependent formatting in the export would break the byte comparisons below.
    QLocale::setDefault(GetParam().locale);
    ui::setShortDateFormat(QString::fromLatin1(GetParam().shortDate));
    const QDate today = ui::today();

    const transfer::Exported fuel = transfer::exportTable(Table::Fuel, citroen(), today);
    ASSERT_TRUE(fuel.ok) << fuel.error.toStdString();
    EXPECT_EQ(fuel.csv.toUtf8(), kFuelCsv);

    const transfer::Exported maint = transfer::exportTable(Table::Maintenance, citroen(), today);
    ASSERT_TRUE(maint.ok) << maint.error.toStdString();
    EXPECT_EQ(maint.csv.toUtf8(), maintCsv());

    const transfer::Exported schedule = transfer::exportTable(Table::Schedule, citroen(), today);
    ASSERT_TRUE(schedule.ok) << schedule.error.toStdString();
    EXPECT_EQ(schedule.csv.toUtf8(), scheduleCsv());

    // And so is the file written from it.
    const QString path = at(QStringLiteral("out.csv"));
    // Writing adds nothing to the text and changes nothing in it: the file's bytes equal the
    // expected export.
    ASSERT_TRUE(transfer::writeCsvFile(path, fuel.csv));
    EXPECT_EQ(read(path), kFuelCsv);
}

INSTANTIATE_TEST_SUITE_P(Locales, ExportTable,
                         ::testing::Values(LocaleCase{"C", QLocale::c(), "M/d/yyyy"},
                                           LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany), "dd.MM.yyyy"},
                                           LocaleCase{"French", QLocale(QLocale::French, QLocale::France), "dd/MM/yyyy"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TransferTest, exportOfAMissingOrDamagedLogSaysWhyAndGivesNoCsv)
{
    store::CurrentVehicleState v = citroen();
    // The second line has an impossible date and too few fields. Reading the log fails, so the
    // export gives ok false, no CSV and an error naming the fuel log.
    write(at(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".gas")), "#2026-01-05#,45000,0,0\r\n#2026-13-40#,x\r\n");
    const transfer::Exported damaged = transfer::exportTable(Table::Fuel, v, ui::today());
    EXPECT_FALSE(damaged.ok);
    EXPECT_TRUE(damaged.csv.isEmpty());
    EXPECT_TRUE(damaged.error.startsWith(QStringLiteral("The fuel log could not be read:"))) << damaged.error.toStdString();

    // With the maintenance log off, the export fails with a fixed message rather than an empty
    // table.
    v.MaintLogOn = false;
    const transfer::Exported none = transfer::exportTable(Table::Maintenance, v, ui::today());
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.error, QStringLiteral("This vehicle keeps no maintenance log."));
}

TEST_F(TransferTest, aFailedWriteLeavesNoFileAndAnEarlierFileWhole)
{
    const QString fresh = at(QStringLiteral("fresh.csv"));
    const QString earlier = at(QStringLiteral("earlier.csv"));
    write(earlier, "old\r\n");
    {
        // While limit is in scope, both writes of kFuelCsv fail, and the new file's failure gives
        // a reason.
        testsupport::WriteLimit limit(16);
        ASSERT_TRUE(limit.ok());
        QString why;
        EXPECT_FALSE(transfer::writeCsvFile(fresh, QString::fromLatin1(kFuelCsv), &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(transfer::writeCsvFile(earlier, QString::fromLatin1(kFuelCsv)));
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(read(earlier), QByteArray("old\r\n"));
    // Only earlier.csv remains: neither failed write leaves a temporary or partial file in the
    // folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), (QStringList{"earlier.csv"}));
}

TEST(SuggestedFileName, namesTheVehicleAndTheTableWithoutPathCharacters)
{
    // The slash and the colon become hyphens, while commas, apostrophes and accented letters stay.
    // Each table adds its own suffix: "fuel log", "maintenance log" or "schedule".
    EXPECT_EQ(transfer::suggestedFileName(Table::Fuel, kCar), QStringLiteral("Zoë's Citroën, 2CV fuel log.csv"));
    EXPECT_EQ(transfer::suggestedFileName(Table::Maintenance, QStringLiteral("A/B: C")),
              QStringLiteral("A-B- C maintenance log.csv"));
    EXPECT_EQ(transfer::suggestedFileName(Table::Schedule, QStringLiteral("My Truck")),
              QStringLiteral("My Truck schedule.csv"));
}

TEST_F(TransferTest, aKilometreVehiclesTablesNameItsUnits)
{
    store::CurrentVehicleState golf = citroen();
    const struct {
        store::VehicleUnits units;
        const char *fuelHeader;
        const char *scheduleHeader;
    } cases[] = {
        {{store::UnitSystem::KilometresLitres, true}, "date,odometer,litres,km_per_litre,full,missed,price,total\r\n",
         "item,description,tracked,every_km,every_months,last_km,last_date,due_km,due_date,km_status,date_status\r\n"},
        {{store::UnitSystem::MilesImperialGallons, true}, "date,odometer,imperial_gallons,mpg_imperial,full,missed,price,total\r\n",
         "item,description,tracked,every_miles,every_months,last_mileage,last_date,due_mileage,due_date,"
         "mileage_status,date_status\r\n"},
    };
    for (const auto &c : cases) {
        golf.Units = c.units;
        const transfer::Exported fuel = transfer::exportTable(Table::Fuel, golf, ui::today());
        ASSERT_TRUE(fuel.ok) << fuel.error.toStdString();
        // The figures stay as stored: only the names say what they are.
        EXPECT_EQ(fuel.csv.toUtf8(), c.fuelHeader + kFuelCsv.mid(kFuelCsv.indexOf('\n') + 1));
        const transfer::Exported schedule = transfer::exportTable(Table::Schedule, golf, ui::today());
        ASSERT_TRUE(schedule.ok) << schedule.error.toStdString();
        EXPECT_TRUE(schedule.csv.startsWith(QString::fromLatin1(c.scheduleHeader))) << schedule.csv.toStdString();
    }
    // A current reading 500 past the due 46000 is due in km (800 past) and
    // overdue in miles (500 past).
    golf.Mileage = 46501;
    golf.Units = {store::UnitSystem::KilometresLitres, true};
    const transfer::Exported km = transfer::exportTable(Table::Schedule, golf, ui::today());
    // The expected row is the same line as item 1 in scheduleCsv: intervals and readings are
    // written as stored.
    EXPECT_TRUE(km.csv.contains(QStringLiteral("\r\n1,Service item 1,yes,3000,6,43000,2026-06-13,46000,2026-12-13,due,due\r\n")))
        << km.csv.toStdString();
}

// A volume converted there and back is written as the pump showed it, not
// with the digits single precision adds.
TEST_F(TransferTest, volumesAreExportedAsTyped)
{
    // The check matches the row only up to the volume, so it does not pin how the economy field is
    // written.
    writeBytes(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".gas"),
               "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45210,8.899999,23.5955\r\n");
    const transfer::Exported fuel = transfer::exportTable(Table::Fuel, citroen(), ui::today());
    ASSERT_TRUE(fuel.ok) << fuel.error.toStdString();
    EXPECT_TRUE(fuel.csv.contains(QStringLiteral("\r\n2026-01-19,45210,8.9,"))) << fuel.csv.toStdString();
}
