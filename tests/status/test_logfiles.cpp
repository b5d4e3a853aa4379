/*
 * Tests that the fuel log, the maintenance log and the vehicle registry survive a round trip
 * through their files, working on the fixture's data folder. Each test writes a file, either
 * through the library's append or rewrite calls or with the fixture's raw `write`, then checks the
 * exact bytes with `read` and parses them back. The tests cover how numbers are formatted, read
 * limits, damaged and missing files, and older Windows-1252 files that lack a final line end. The
 * last test checks that the displayed fuel figures follow single-precision values.
 */
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/registry.h"
#include "core/fuel/fuelsummary.h"
#include "datadir.h"

#include <QDir>

#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LogFileTest : public testsupport::DataDirTest {
protected:
    // The apostrophe and space in the stem go straight into the file names, such as TVNDATA/Bob'r
    // LX.gas, so these tests also check that such names work on disk.
    const QString stem = QStringLiteral("Bob'r LX");
};

} // namespace

TEST_F(LogFileTest, FuelNumberFormsOfAppendAndRewrite)
{
    ASSERT_TRUE(fuel::createFuelLog(stem, {QDate(2003, 10, 5), 45000, 0, 0}));
    // Miles per gallon is given as computed, not looked up: 315 / 11.5 = 27.3913043478261…, and
    // the append writes that double with 15 significant digits.
    const fuel::FuelUpRecord fillUp{QDate(2003, 10, 19), 45210, 11.5, (45210.0 - 44895.0) / 11.5};
    ASSERT_TRUE(fuel::appendFuelRecord(stem, fillUp));
    const QString path = QStringLiteral("TVNDATA/Bob'r LX.gas");
    EXPECT_EQ(read(path), QByteArray("#2003-10-05#,45000,0,0\r\n#2003-10-19#,45210,11.5,27.3913043478261\r\n"));

    const fuel::FuelLogRead first = fuel::readFuelLog(stem);
    ASSERT_TRUE(first.complete) << first.error.toStdString();
    ASSERT_EQ(first.records.size(), 2);
    // The reader narrows to float, so the double that comes back equals the float rounding of the
    // written text, not the text itself.
    EXPECT_EQ(first.records.at(1).Mpg, double(27.3913043478261f)) << "read in single precision";

    ASSERT_TRUE(fuel::rewriteFuelLog(stem, first.records));
    // The rewrite writes the float-read value with fewer digits (27.3913), whereas the append kept
    // the full double text.
    EXPECT_EQ(read(path), QByteArray("#2003-10-05#,45000,0,0\r\n#2003-10-19#,45210,11.5,27.3913\r\n"));
    const fuel::FuelLogRead again = fuel::readFuelLog(stem);
    ASSERT_TRUE(again.complete);
    // The shortened text reads back within 1e-5 of the first read, while 11.5 gallons stays exact
    // because it has an exact float form.
    EXPECT_NEAR(again.records.at(1).Mpg, first.records.at(1).Mpg, 1e-5);
    EXPECT_EQ(again.records.at(1).Gallons, 11.5);
}

TEST_F(LogFileTest, FuelReadStopsAtTheLimitAndAtDamage)
{
    QByteArray lines;
    for (int i = 0; i < 4; ++i)
        lines += QByteArray("#2026-01-0") + QByteArray::number(i + 1) + "#," + QByteArray::number(1000 + i) + ",10,30\r\n";
    write(QStringLiteral("TVNDATA/car.gas"), lines);
    // The limit counts records. With 4 lines and a limit of 3, reading stops after 3 and flags
    // tooMany. A limit of 4 reads all of them and is complete.
    const fuel::FuelLogRead limited = fuel::readFuelLog(QStringLiteral("car"), 3);
    EXPECT_FALSE(limited.complete);
    EXPECT_TRUE(limited.tooMany);
    EXPECT_EQ(limited.records.size(), 3);
    const fuel::FuelLogRead whole = fuel::readFuelLog(QStringLiteral("car"), 4);
    EXPECT_TRUE(whole.complete);

    // A mileage of "abc" on the fifth line ends the read. The 4 good records before it are kept,
    // and this is reported as damage, not as too many records.
    write(QStringLiteral("TVNDATA/car.gas"), lines + "#2026-02-01#,abc,10,30\r\n");
    const fuel::FuelLogRead damaged = fuel::readFuelLog(QStringLiteral("car"));
    EXPECT_FALSE(damaged.complete);
    EXPECT_FALSE(damaged.tooMany);
    EXPECT_EQ(damaged.records.size(), 4);

    const fuel::FuelLogRead missing = fuel::readFuelLog(QStringLiteral("nothere"));
    EXPECT_FALSE(missing.complete);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST_F(LogFileTest, MaintenanceLogLinesKeepTextWholeAndOrder)
{
    // Padding to 70 characters adds trailing spaces, which must survive the quoted field
    // unchanged.
    const QString longDescription = QStringLiteral("Change oil and filter").leftJustified(70);
    ASSERT_TRUE(maintlog::rewriteMaintLog(stem, {{QDate(2000, 1, 14), 27999, QStringLiteral("Maintenance log started")}}));
    ASSERT_TRUE(maintlog::appendLogEntry(stem, {QDate(2000, 1, 14), 28000, longDescription}));
    ASSERT_TRUE(maintlog::appendLogEntry(stem, {QDate(2000, 1, 14), 28001, QStringLiteral("Wipers, front and rear")}));
    // In the file, each line holds the date, then the quoted description, then the mileage last.
    // The comma inside "Wipers, front and rear" stays inside the quotes.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob'r LX.log")),
              QByteArray("#2000-01-14#,\"Maintenance log started\",27999\r\n"
                         "#2000-01-14#,\"") + longDescription.toLatin1() + "\",28000\r\n"
                         "#2000-01-14#,\"Wipers, front and rear\",28001\r\n");

    const maintlog::MaintLogRead log = maintlog::readMaintLog(stem);
    ASSERT_TRUE(log.complete) << log.error.toStdString();
    ASSERT_EQ(log.entries.size(), 3);
    EXPECT_EQ(log.entries.at(1).Description, longDescription);
    EXPECT_EQ(log.entries.at(2).Description, QStringLiteral("Wipers, front and rear"));
    EXPECT_EQ(log.entries.at(2).Mileage, 28001);

    ASSERT_TRUE(maintlog::rewriteMaintLog(stem, log.entries));
    // Reading with a limit of 2 from the rewritten 3-entry log flags tooMany and keeps the first 2
    // entries.
    const maintlog::MaintLogRead again = maintlog::readMaintLog(stem, 2);
    EXPECT_TRUE(again.tooMany);
    EXPECT_EQ(again.entries.size(), 2);
}

// Data files of an older installation, written by hand: Windows-1252 text and
// no line end after the last record. Every appending writer leaves the old
// record and the new one whole, in UTF-8, and both read back as typed.
TEST_F(LogFileTest, EveryAppendOntoAnOlderFileKeepsBothRecordsWhole)
{
    // Registry: an unended last line, then Windows-1252 as well.
    write(QStringLiteral("TVNDATA/carinfo.dat"),
          "\"1998\",\"Citro\xEBn Xsara\",\"120000\",\"NO\",\"NO\",\"Citrsara\",#2025-05-01#");
    // The non-Latin-1 Š checks that the appended line is written as UTF-8.
    store::VehicleRecord skoda{QStringLiteral("2015"), QStringLiteral(u"\u0160koda Fabia"), QStringLiteral("5000"),
                               QStringLiteral("NO"), QStringLiteral("NO"), QStringLiteral(u"\u0160kodabia"),
                               QDate(2026, 12, 13)};
    ASSERT_TRUE(store::AppendVehicle(skoda));
    // The append also rewrites the old line: its Windows-1252 ë (0xEB) becomes UTF-8 C3 AB, and it
    // gains the CRLF it lacked.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"1998\",\"Citro\xC3\xABn Xsara\",\"120000\",\"NO\",\"NO\",\"Citrsara\",#2025-05-01#\r\n"
                         "\"2015\",\"\xC5\xA0koda Fabia\",\"5000\",\"NO\",\"NO\",\"\xC5\xA0kodabia\",#2026-12-13#\r\n"));
    QList<store::VehicleRecord> registry;
    store::CurrentVehicleState current;
    current.Description = skoda.Description;
    // The current vehicle is matched by Description only. The call fills the registry list and
    // copies the matching record's index and FileStem into current.
    ASSERT_TRUE(store::completeVehicleFromRegistry(registry, current));
    ASSERT_EQ(registry.size(), 2);
    EXPECT_EQ(registry.at(0).Description, QStringLiteral(u"Citro\u00ebn Xsara"));
    // The index counts from 1: the appended Škoda is the second line.
    EXPECT_EQ(current.RegistryIndex, 2);
    EXPECT_EQ(current.FileStem, skoda.FileStem);

    // Maintenance log: Windows-1252 without the last line end.
    write(QStringLiteral("TVNDATA/Bob'r LX.log"), "#2025-05-01#,\"Vidange \xE0 120000\",120000");
    // The same rules hold for the maintenance log: the unended Windows-1252 à line is converted
    // and ended before the new entry follows.
    ASSERT_TRUE(maintlog::appendLogEntry(stem, {QDate(2025, 6, 1), 121000, QStringLiteral(u"Pneus \u00e9t\u00e9")}));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob'r LX.log")),
              QByteArray("#2025-05-01#,\"Vidange \xC3\xA0 120000\",120000\r\n"
                         "#2025-06-01#,\"Pneus \xC3\xA9t\xC3\xA9\",121000\r\n"));
    const maintlog::MaintLogRead log = maintlog::readMaintLog(stem);
    ASSERT_TRUE(log.complete) << log.error.toStdString();
    ASSERT_EQ(log.entries.size(), 2);
    EXPECT_EQ(log.entries.at(0).Description, QStringLiteral(u"Vidange \u00e0 120000"));
    EXPECT_EQ(log.entries.at(1).Description, QStringLiteral(u"Pneus \u00e9t\u00e9"));

    // Fuel log: the first record without its line end.
    write(QStringLiteral("TVNDATA/Bob'r LX.gas"), "#2025-05-01#,120000,0,0");
    // The fuel log has no non-ASCII text, so only the missing line end matters here.
    ASSERT_TRUE(fuel::appendFuelRecord(stem, {QDate(2025, 5, 20), 120300, 10, 30}));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob'r LX.gas")), QByteArray("#2025-05-01#,120000,0,0\r\n#2025-05-20#,120300,10,30\r\n"));
    const fuel::FuelLogRead gas = fuel::readFuelLog(stem);
    ASSERT_TRUE(gas.complete) << gas.error.toStdString();
    EXPECT_EQ(gas.records.size(), 2);
}

// Gallons and miles per gallon are single-precision values: what the screens
// show of them follows the float, in every build (an optimiser that drops
// the rounding of a double through a float shows other figures).
TEST_F(LogFileTest, FuelFiguresOfAFileAreThoseOfItsSinglePrecisionValues)
{
    write(QStringLiteral("TVNDATA/car.gas"), "#2026-01-01#,10000,0,0\r\n"
                                             "#2026-01-10#,10300,1.065,20.055\r\n"
                                             "#2026-01-20#,10600,10.97,27.3499951\r\n");
    const fuel::FuelLogRead log = fuel::readFuelLog(QStringLiteral("car"));
    ASSERT_TRUE(log.complete) << log.error.toStdString();
    ASSERT_EQ(log.records.size(), 3);
    const fuel::FuelRecord &r = log.records.at(1);
    EXPECT_EQ(fuel::volumeText(r.Gallons), QStringLiteral("1.065"));
    // Economy is shown with two decimals of the float value that was read, so the 20.055 stored in
    // the file shows as 20.06.
    EXPECT_EQ(fuel::economyText(r.Mpg, {}), QStringLiteral("20.06"));

    QList<fuel::FuelRecord> sorted;
    int count = 0;
    double average = 0;
    status::FuelSummary summary;
    // The empty braces pass a default-constructed argument. The sorted list, count and average are
    // outputs that the call fills.
    ASSERT_TRUE(status::summariseFuelLog(log.records, {sorted, count, average}, summary, {}));
    // The current figure is computed from the odometer difference and the gallons, 300 / 10.97 =
    // 27.347 → 27.35, so the stored 27.3499951 does not decide it.
    EXPECT_EQ(summary.current, QStringLiteral("27.35")) << "300 miles on 10.97 gallons, whatever the line stores";

    // Earlier half 31.5 (315 miles on 10 gallons), later half 30, whatever
    // the lines stored: 31.5 / 30 is 1.05.
    QByteArray trend = "#2026-01-01#,10000,0,0\r\n";
    const char *mpg[] = {"31.5", "31.5", "31.5", "31.5", "30.0000009", "30.0000011", "30.0000009", "30.0000011"};
    // The odometer rises 315 per fill-up for the first four lines and 300 per fill-up for the last
    // four, with 10 gallons each time. For example, the fifth line is 10000 + 1260 + 300 = 11560.
    for (int i = 0; i < 8; ++i)
        trend += "#2026-02-0" + QByteArray::number(i + 1) + "#," + QByteArray::number(10000 + 315 * std::min(i + 1, 4) + 300 * std::max(i - 3, 0)) + ",10," + mpg[i] + "\r\n";
    write(QStringLiteral("TVNDATA/car.gas"), trend);
    const fuel::FuelLogRead halves = fuel::readFuelLog(QStringLiteral("car"));
    ASSERT_TRUE(halves.complete) << halves.error.toStdString();
    ASSERT_TRUE(status::summariseFuelLog(halves.records, {sorted, count, average}, summary, {}));
    // The earlier half exceeds the later half by the ratio 31.5 / 30 = 1.05, which gives the
    // falling label, with a trailing space, in the red trend colour.
    EXPECT_EQ(summary.trend.text, QStringLiteral("FALLING "));
    EXPECT_EQ(summary.trend.colour, status::kTrendRed);
}
