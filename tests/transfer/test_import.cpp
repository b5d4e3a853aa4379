/*
 * Tests transfer::Import, which opens a CSV file for one vehicle's fuel or maintenance log and
 * builds a preview. The preview holds refused rows, rows to check, notes, and any question the
 * file leaves open. The owner's answers (date order, a column, a vehicle, rows left out) are set
 * on the Import and the preview is read again, then commit() writes the merged log. A table of
 * ImportCase values drives the parameterised suite, and the other tests cover column and unit
 * detection, refusals, export-then-import round trips, failed or stale commits and very large
 * files.
 */
#include "transfertest.h"

#include "core/fuel/fillfacts.h"
#include "core/maintlog/entryfacts.h"
#include "core/store/units.h"
#include "core/transfer/importing.h"
#include "core/transfer/tables.h"

#include <QFile>
#include <QMap>

#include <functional>

using namespace transfertest;
using transfer::DateOrder;
using transfer::Import;
using transfer::LogKind;
using transfer::Need;

namespace {

// Each refusal becomes "line: reason", so a whole preview can be compared, in order, with one
// expected list.
QStringList refusals(const transfer::ImportPreview &p)
{
    QStringList out;
    for (const transfer::Refusal &r : p.refused)
        out << QStringLiteral("%1: %2").arg(r.line).arg(r.reason);
    return out;
}

// "line: reason", and "line (left): reason" for a row the owner leaves out.
QStringList checks(const transfer::ImportPreview &p)
{
    QStringList out;
    for (const transfer::Check &c : p.checks)
        out << QStringLiteral("%1%2: %3").arg(c.line).arg(c.included ? QString() : QStringLiteral(" (left)"), c.reason);
    return out;
}

// The bytes with a NUL for each "~".
QByteArray withNul(QByteArray bytes)
{
    // Taken by value so the caller's bytes are untouched; a NUL cannot stand inside the string
    // literal, because QByteArray built from a const char * stops at the first NUL.
    return bytes.replace('~', '\0');
}

// A truck log whose average is 30 MPG, as the main screen computes it.
const QByteArray kTruckLog30 = "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,10,30\r\n";

// Helpers shared by the import tests, on top of TransferTest's files and paths.
class ImportTest : public TransferTest {
protected:
    QString csvFile(const QByteArray &content)
    {
        // Every call writes the same path, so each new file replaces the one before; the returned
        // path is what Import::open takes.
        const QString path = at(QStringLiteral("import.csv"));
        write(path, content);
        return path;
    }
    // Both logs are left as files of zero bytes, not removed, so a round trip starts from an
    // existing but empty log.
    void emptyTheLogs()
    {
        write(at(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".gas")), {});
        write(at(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".log")), {});
    }
};

// The smallest file of each case: the preview it gives, and the log the
// import leaves (nothing written when `after` is empty).
struct ImportCase {
    // Printed by PrintTo and used as the generated test name, so it must be a valid, unique gtest
    // name.
    const char *name;
    // Picks the log file written and compared: ".gas" for fuel, ".log" for maintenance.
    LogKind kind;
    QString stem;
    // Written before the import even when empty, so the log file always exists.
    QByteArray logBefore; // the log file as it stands ("" for empty)
    QByteArray csv;
    // Applied after open() and before preview() is read, as the owner's answers would be.
    std::function<void(Import &)> choose; // the owner's choices in the preview
    // Expected as "line: reason" and also counted against refusedCount.
    QStringList refused;
    // Expected in the form that checks() gives, including " (left)" for rows the owner leaves out.
    QStringList checks;
    QStringList notes;
    // The whole log file after commit; when empty, the case expects commit() to fail and the log
    // to keep logBefore.
    QByteArray after;
    // Runs before the log is written, so it can set the vehicle's units or the locale the import
    // reads.
    std::function<void()> setUp = {};
};

// gtest prints a failing parameter through this, so only the case name is shown, not the whole
// struct.
void PrintTo(const ImportCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImportCases : public ImportTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportCases, giveTheirPreviewAndLeaveTheirLog)
{
    const ImportCase &c = GetParam();
    // Must come before Import is built, since units and locale set here decide how the file is
    // read.
    if (c.setUp)
        c.setUp();
    const QString logFile = c.stem + (c.kind == LogKind::Fuel ? QStringLiteral(".gas") : QStringLiteral(".log"));
    write(at(QStringLiteral("TVNDATA/") + logFile), c.logBefore);
    Import import(c.kind, c.stem);
    ASSERT_TRUE(import.open(csvFile(c.csv))) << import.problem().toStdString();
    if (c.choose)
        c.choose(import);
    // Read only after the choices, so the preview reflects them.
    const transfer::ImportPreview &p = import.preview();
    ASSERT_TRUE(p.ready) << p.problem.toStdString();
    EXPECT_EQ(refusals(p), c.refused);
    EXPECT_EQ(checks(p), c.checks);
    EXPECT_EQ(p.notes, c.notes);
    // These files refuse few rows, so every refusal is listed and the count equals the list.
    EXPECT_EQ(p.refusedCount, c.refused.size());
    // With no expected log the commit must fail and leave the log byte for byte; otherwise the
    // commit's reason is shown if it fails.
    if (c.after.isEmpty()) {
        EXPECT_FALSE(import.commit());
        EXPECT_EQ(readData(logFile), c.logBefore);
    } else {
        QString why;
        ASSERT_TRUE(import.commit(&why)) << why.toStdString();
        EXPECT_EQ(readData(logFile), c.after);
    }
}

// Builds a choose function that only sets the date order, for cases whose dates fit both orders.
const auto chooseOrder = [](DateOrder order) { return [order](Import &i) { i.setDateOrder(order); }; };

INSTANTIATE_TEST_SUITE_P(
    Files, ImportCases,
    ::testing::Values(
        // A German spreadsheet read 10.125 as ten thousand: no tank holds
        // it, and the row after it is named, its distance spanning it.
        ImportCase{"thousandsReadVolumes", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons,mpg\r\n"
                   "2026-01-05,45000,0,0\r\n"
                   "2026-01-19,45300,10125,29.62963\r\n"
                   "2026-02-02,45600,10.5,28.57143\r\n"
                   "2026-02-20,45900,9.875,30.37975\r\n",
                   {},
                   {"3: no tank holds 10125 gallons (a spreadsheet may have read 10.125 as 10125)"},
                   {"4: economy 57.14 MPG: 88% above the average 30.38 MPG; its economy runs across line 3, which "
                    "is not imported"},
                   {},
                   "#2026-01-05#,45000,0,0\r\n#2026-02-02#,45600,10.5,57.1428571428571\r\n"
                   "#2026-02-20#,45900,9.875,30.379746835443\r\n"},
        ImportCase{"semicolonsWithDecimalCommas", LogKind::Fuel, kTruck, {},
                   "date;odometer;litres;km_per_litre\r\n"
                   "05.01.2026;72000;0;0\r\n"
                   "19.01.2026;72450;38,5;11,69\r\n"
                   "02.02.2026;72900;40,25;11,18\r\n",
                   {}, {}, {},
                   {"Dates are read day first, as line 3 shows (\"19.01.2026\").", "The file is semicolon separated.",
                    "Volumes are read with a decimal comma (line 3: \"38,5\")."},
                   "#2026-01-05#,72000,0,0\r\n#2026-01-19#,72450,38.5,11.6883116883117\r\n"
                   "#2026-02-02#,72900,40.25,11.1801242236025\r\n",
                   [] { ASSERT_TRUE(store::writeVehicleUnits(kTruck, {store::UnitSystem::KilometresLitres, true})); }},
        ImportCase{"monthFirstDatesUnderAGermanLocale", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons\r\n1/5/2026,45000,0\r\n1/19/2026,45300,10\r\n2/3/2026,45600,10\r\n",
                   {}, {}, {},
                   {"Dates are read month first, as line 3 shows (\"1/19/2026\")."},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-03#,45600,10,30\r\n",
                   [] {
                       // The default locale and the short date format are day first, but
                       // "1/19/2026" can only be month first, so the file's own evidence decides
                       // the order.
                       QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
                       ui::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
                   }},
        ImportCase{"datesTheFileCannotTellReadAsChosen", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons\r\n2/3/2026,45300,10\r\n", chooseOrder(DateOrder::DayFirst), {}, {},
                   {"Dates are read day first, as chosen."}, "#2026-03-02#,45300,10,0\r\n"},
        ImportCase{"litresIntoAGallonsVehicle", LogKind::Fuel, kTruck, {},
                   "date,odometer,litres\r\n2026-01-05,45000,0\r\n2026-01-19,45300,37.85411784\r\n"
                   "2026-02-02,45600,41.639529624\r\n",
                   {}, {}, {},
                   {"Volumes are in litres, as column \"litres\" shows, and are converted to US gallons."},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,11,27.2727272727273\r\n"},
        ImportCase{"kilometresIntoAMilesVehicle", LogKind::Fuel, kTruck, {},
                   "date,odometer_km,gallons\r\n2026-01-05,72420,0\r\n2026-01-19,72903,10\r\n", {}, {}, {},
                   {"Odometer readings are in km, as column \"odometer_km\" shows, and are converted to miles."},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n"},
        // Our own export of a kilometre vehicle says so by its economy column.
        ImportCase{"unitsSaidByTheEconomyColumn", LogKind::Fuel, kTruck, {},
                   "date,odometer,volume,km_per_litre\r\n2026-01-05,72420,0,0\r\n2026-01-19,72903,37.85411784,12.76\r\n",
                   {}, {}, {},
                   {"Odometer readings are in km, as column \"km_per_litre\" shows, and are converted to miles.",
                    "Volumes are in litres, as column \"km_per_litre\" shows, and are converted to US gallons."},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n"},
        ImportCase{"aVolumeWithoutUnitIsTheVehicles", LogKind::Fuel, kTruck, {},
                   "date,odometer,volume\r\n2026-01-19,45300,10\r\n", {}, {}, {},
                   {"The column \"volume\" names no unit; its volumes are taken as US gallons, the vehicle's unit."},
                   "#2026-01-19#,45300,10,0\r\n"},
        ImportCase{"newestFirst", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons\r\n2026-02-02,45600,10\r\n2026-01-19,45300,10\r\n2026-01-05,45000,0\r\n",
                   {}, {}, {},
                   {"The rows are taken in odometer order, not in the order of the file."},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,10,30\r\n"},
        ImportCase{"duplicates", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons\r\n2026-01-05,45000,0\r\n2026-01-19,45300,10\r\n2026-01-19,45300,10\r\n"
                   "2026-02-02,45600,10\r\n2026-02-03,45600,12\r\n",
                   {}, {"6: the same odometer as line 5"}, {}, {"line 4: repeats line 3; added once"},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,10,30\r\n"},
        // The log's records are written back as a rewrite writes what was read.
        ImportCase{"aRowInsideTheLogsRange", LogKind::Fuel, kStem, kGasFile,
                   "date,odometer,gallons\r\n2026-02-10,45650,5\r\n2026-03-04,46100,19\r\n", {},
                   {"2: between two fill-ups of the log (45000 to 45800), whose economy already counts its distance"},
                   // The log's own average, its readings in odometer order.
                   {"3: economy 15.79 MPG: 37% below the average 25.26 MPG"}, {},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45210,11.5,18.26087\r\n#2026-02-02#,45500,10.37,27.96528\r\n"
                   "#2026-02-20#,45800,9.8,30.61225\r\n#2026-03-04#,46100,19,15.7894736842105\r\n"},
        // The log's lowest fill-up counts from a reading deleted since.
        ImportCase{"aRowInTheDistanceOfTheLogsLowestFillUp", LogKind::Fuel, kTruck,
                   "#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,10,30\r\n",
                   "date,odometer,gallons\r\n2025-12-20,44900,10\r\n2026-01-01,45100,5\r\n", {},
                   {"3: between two fill-ups of the log (45000 to 45600), whose economy already counts its distance"},
                   {}, {},
                   "#2025-12-20#,44900,10,0\r\n#2026-01-19#,45300,10,30\r\n#2026-02-02#,45600,10,30\r\n"},
        ImportCase{"severalVehiclesTheOneOfThisName", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons,car name\r\n2026-01-05,45000,0,My Truck\r\n2026-01-20,80000,12,Other car\r\n"
                   "2026-01-19,45300,10,My Truck\r\n",
                   {}, {}, {},
                   {"Only the rows of \"My Truck\" (column \"car name\") are read: 2 of 3."},
                   "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45300,10,30\r\n"},
        ImportCase{"severalVehiclesTheOneChosen", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons,Vehicle\r\n2026-01-05,45000,0,My Truck\r\n2026-01-20,80000,12,Other car\r\n"
                   ",80300,10,\r\n",
                   [](Import &i) { i.setVehicle(QStringLiteral("Other car")); },
                   {"4: names no vehicle in column \"Vehicle\""}, {},
                   {"Only the rows of \"Other car\" (column \"Vehicle\") are read: 1 of 3."},
                   "#2026-01-20#,80000,12,0\r\n"},
        // What the fuel-up dialog would ask about is added unless left out;
        // what the log's line cannot carry is refused.
        ImportCase{"implausibleEconomiesAndVolumes", LogKind::Fuel, kTruck, kTruckLog30,
                   "date,odometer,gallons\r\n2026-03-01,45900,10\r\n2026-03-15,46200,3\r\n2026-04-01,46500,10\r\n"
                   "2026-04-15,46800,20\r\n2026-05-01,47100,99999\r\n2026-05-02,47101,1e308\r\n"
                   "2026-05-03,47102,1e-300\r\n",
                   {},
                   {"6: no tank holds 99999 gallons (a spreadsheet may have read 99.999 as 99999)",
                    "7: no tank holds 1e+308 gallons", "8: 1e-300 gallons: less than 0.01, too little for a fill-up"},
                   {"3: economy 100.00 MPG: more than 80.00 MPG", "5: economy 15.00 MPG: 50% below the average 30.00 MPG"},
                   {},
                   kTruckLog30 + "#2026-03-01#,45900,10,30\r\n#2026-03-15#,46200,3,100\r\n#2026-04-01#,46500,10,30\r\n"
                                 "#2026-04-15#,46800,20,15\r\n"},
        ImportCase{"aRowToCheckLeftOut", LogKind::Fuel, kTruck, kTruckLog30,
                   "date,odometer,gallons\r\n2026-03-01,45900,10\r\n2026-03-15,46200,3\r\n2026-04-01,46500,10\r\n",
                   [](Import &i) { i.setIncluded(3, false); }, {},
                   {"3 (left): economy 100.00 MPG: more than 80.00 MPG",
                    "4: economy 60.00 MPG: 100% above the average 30.00 MPG; its economy runs across line 3, which is "
                    "not imported"},
                   {}, kTruckLog30 + "#2026-03-01#,45900,10,30\r\n#2026-04-01#,46500,10,60\r\n"},
        ImportCase{"datesOutsideTheVehiclesLife", LogKind::Fuel, kTruck, {},
                   "date,odometer,gallons\r\n2026-12-14,45000,0\r\n2002-12-31,44000,0\r\n1899-12-30,44100,0\r\n"
                   "2003-01-01,44200,0\r\n2026-03-01,44500,10\r\n2026-02-25,44800,10\r\n",
                   {},
                   {"2: dated 12/14/2026, after today",
                    "3: dated 12/31/2002, more than a year before the vehicle's model year 2004",
                    "4: the date 12/30/1899 is the program's empty date, not a day"},
                   {"7: dated 2/25/2026, before line 6 (3/1/2026) at a lower odometer"}, {},
                   "#2003-01-01#,44200,0,0\r\n#2026-03-01#,44500,10,30\r\n#2026-02-25#,44800,10,30\r\n"},
        ImportCase{"partialAndMissedFillUps", LogKind::Fuel, kTruck, kTruckLog30,
                   "date,odometer,gallons,full,missed\r\n2026-03-01,45900,10,yes,\r\n2026-03-10,46000,4,no,\r\n"
                   "2026-03-20,46200,10,,\r\n2026-04-01,46500,10,yes,yes\r\n2026-04-15,46800,10,maybe,\r\n",
                   {},
                   {"6: column \u201Cfull\u201D says \u201Cmaybe\u201D, neither yes nor no"},
                   // The top-up has no economy of its own; the full tank after
                   // it counts both volumes over 300 miles (300 / 14); the one
                   // after a missed fill-up has none.
                   {"4: economy 21.43 MPG: 29% below the average 30.00 MPG"}, {},
                   kTruckLog30 + "#2026-03-01#,45900,10,30\r\n#2026-03-10#,46000,4,0\r\n"
                                 "#2026-03-20#,46200,10,21.4285714285714\r\n#2026-04-01#,46500,10,0\r\n"},
        ImportCase{"maintenanceNewestFirstRepeatedAndControlCharacters", LogKind::Maintenance, kTruck, {},
                   withNul("date,odometer,description\r\n2026-03-01,45300,'=SUM(A1)\r\n"
                           "2026-02-01,45200,\"Oil~change\"\r\n2026-02-01,45200,\"Oil~change\"\r\n"
                           "2026-01-05,45000,Started\r\n"),
                   {}, {}, {},
                   {"The file lists the newest entry first; the entries are added oldest first.",
                    "line 3: repeats line 4; added once",
                    "line 4: control characters in the description become blanks"},
                   "#2026-01-05#,\"Started\",45000\r\n#2026-02-01#,\"Oil change\",45200\r\n"
                   "#2026-03-01#,\"=SUM(A1)\",45300\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

// "Odo meter" matches the odometer once blanks are dropped, and "MPG" is not taken for the volume.
// A maintenance header with no date column leaves Need::Date unplaced.
TEST(FindColumns, byHeaderNamesIgnoringCaseAndBlanks)
{
    const QStringList header{" Date ", "MPG", "Odo meter", "VOLUME"};
    const transfer::ColumnMap fuel = transfer::findColumns(header, LogKind::Fuel);
    EXPECT_EQ(fuel.date, 0);
    EXPECT_EQ(fuel.odometer, 2);
    EXPECT_EQ(fuel.gallons, 3);
    // unplaced() lists the needs no column was found for; for this fuel header every need is
    // placed.
    EXPECT_TRUE(transfer::unplaced(fuel, LogKind::Fuel).isEmpty());

    const transfer::ColumnMap maint = transfer::findColumns({"when", "Mileage", "Notes"}, LogKind::Maintenance);
    EXPECT_EQ(maint.odometer, 1);
    EXPECT_EQ(maint.description, 2);
    EXPECT_EQ(transfer::unplaced(maint, LogKind::Maintenance), QList<Need>{Need::Date});
    // A lone "Quantity" header is taken as the volume column.
    EXPECT_EQ(transfer::findColumns({"Quantity"}, LogKind::Fuel).gallons, 0);
}

// An economy or price column is never the volume; of two volume columns the
// vehicle's own unit wins; a column names its unit however it is spelt.
TEST(FindColumns, volumesAndTheirUnits)
{
    // A vehicle kept in kilometres and litres, used to show that the vehicle's unit picks between
    // two volume columns.
    const store::VehicleUnits km{store::UnitSystem::KilometresLitres, true};
    const QStringList header{"Date", "Odometer (km)", "L/100km", "Price per litre", "Gallons", "Fuel (l)", "Car"};
    // Without vehicle units the US "Gallons" at index 4 is chosen; "L/100km" and "Price per litre"
    // are never the volume.
    const transfer::ColumnMap us = transfer::findColumns(header, LogKind::Fuel);
    EXPECT_EQ(us.gallons, 4);
    // With the metric vehicle "Fuel (l)" at index 5 wins instead.
    const transfer::ColumnMap metric = transfer::findColumns(header, LogKind::Fuel, km);
    EXPECT_EQ(metric.gallons, 5);
    const transfer::FileUnits units = transfer::fileUnits(header, metric);
    EXPECT_EQ(units.distance, transfer::DistanceUnit::Kilometres);
    EXPECT_EQ(units.volume, transfer::VolumeUnit::Litres);
    // "Car" at index 6 is found as the column naming the vehicle of each row.
    EXPECT_EQ(transfer::vehicleColumn(header), 6);

    // Each header spelling paired with the unit fileUnits() should read from it; "quantity" names
    // none, so it is Unnamed.
    const struct {
        const char *header;
        transfer::VolumeUnit unit;
    } volumes[] = {{"imperial_gallons", transfer::VolumeUnit::ImperialGallons},
                   {"Gallons (US)", transfer::VolumeUnit::UsGallons},
                   {"Liters", transfer::VolumeUnit::Litres},
                   {"quantity", transfer::VolumeUnit::Unnamed}};
    for (const auto &v : volumes) {
        const QStringList h{"date", "odometer", QString::fromLatin1(v.header)};
        EXPECT_EQ(transfer::fileUnits(h, transfer::findColumns(h, LogKind::Fuel)).volume, v.unit) << v.header;
    }
    // "mpg" says miles and US gallons for the columns that say nothing.
    const QStringList ours{"date", "odometer", "volume", "mpg"};
    // "volume" names no unit, so the unit comes from "mpg", and volumeFrom records that column for
    // the note shown to the owner.
    const transfer::FileUnits said = transfer::fileUnits(ours, transfer::findColumns(ours, LogKind::Fuel));
    EXPECT_EQ(said.distance, transfer::DistanceUnit::Miles);
    EXPECT_EQ(said.volume, transfer::VolumeUnit::UsGallons);
    EXPECT_EQ(said.volumeFrom, QStringLiteral("mpg"));
    // A price per litre says the volumes beside it are litres.
    const QStringList priced{"Datum", "Kilometerstand", "Menge", "Gesamtpreis", "Preis/l"};
    // The volume column "Menge" names no unit, so the price column "Preis/l" supplies litres.
    const transfer::FileUnits litres = transfer::fileUnits(priced, transfer::findColumns(priced, LogKind::Fuel));
    EXPECT_EQ(litres.volume, transfer::VolumeUnit::Litres);
    EXPECT_EQ(litres.volumeFrom, QStringLiteral("Preis/l"));
    const QStringList perGallon{"date", "odometer", "quantity", "price per imperial gallon"};
    // A price per imperial gallon likewise makes the unnamed "quantity" imperial gallons.
    EXPECT_EQ(transfer::fileUnits(perGallon, transfer::findColumns(perGallon, LogKind::Fuel)).volume,
              transfer::VolumeUnit::ImperialGallons);
}

TEST_F(ImportTest, aColumnNotFoundByNameIsPickedByTheOwner)
{
    // "Day" is not recognised as a date header, so the preview waits for the owner to name the
    // column.
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile("Day,Odometer,Gallons\r\n2026-02-01,45300,10\r\n")));
    EXPECT_FALSE(import.preview().ready);
    EXPECT_EQ(import.preview().problem, QStringLiteral("Choose the column that holds: date."));
    import.setColumn(Need::Date, 0);
    ASSERT_TRUE(import.preview().ready);
    EXPECT_EQ(import.preview().acceptedLines, QList<int>{2});
}

// Every kind of bad row, each refused with its line and reason; the good
// rows are merged by odometer with their Mpg from the fuel-up before, and
// those the fuel-up dialog would ask about are named.
TEST_F(ImportTest, fuelRowsRefusedWithLineAndReason)
{
    // The log's own average is 210 miles on 11.5 gallons, 18.26 MPG, the figure the checks below
    // compare against.
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-01-05#,45000,0,0\r\n#2026-01-19#,45210,11.5,18.2608695652174\r\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile(" Date ,Odometer,Volume,MPG\r\n"       // 1
                                    "2026-02-02,45500,10.37,99\r\n"        // 2 accepted; its mpg is computed
                                    "2026-02-30,45600,10,\r\n"             // 3
                                    "2026-03-01,4x600,10\r\n"              // 4
                                    "2026-03-02,45700,ten\r\n"             // 5
                                    "1/19/2026,45210,11.5,18.26\r\n"       // 6 already in the log
                                    "2026-03-05,45400,9\r\n"               // 7 accepted, before line 2
                                    "2026-03-09,45900,-3\r\n"              // 8
                                    ",,,\r\n"                              // 9 blank, passed over
                                    "\"2026-03-12\",\"45,950\",9.5\r\n"    // 10
                                    "2026-03-15,46000,\"9.5\"\r\n"         // 11 accepted
                                    "3/20/2026,46300,10\r\n"               // 12 accepted, month first as line 6 shows
                                    "2026-04-01,45.000,10\r\n"             // 13 45 or 45000?
                                    "2026-04-02,46600,10,30,x\r\n"         // 14
                                    "2026-04-03,46900,\"10\r\n")));        // 15 never closed
    const transfer::ImportPreview &p = import.preview();
    ASSERT_TRUE(p.ready) << p.problem.toStdString();
    // Numbers with a thousands separator ("45,950", "45.000") are refused, not guessed; a negative
    // volume gets its own reason, and an unclosed quote is reported at the line it opens.
    EXPECT_EQ(refusals(p), (QStringList{
                               "3: unreadable date \"2026-02-30\"",
                               "4: unreadable odometer \"4x600\"",
                               "5: unreadable gallons \"ten\"",
                               "6: the log already holds a fuel-up on this date at this odometer",
                               "8: gallons below zero \"-3\"",
                               "10: unreadable odometer \"45,950\"",
                               "13: unreadable odometer \"45.000\"",
                               "14: the row has more fields than the header: a number with a decimal comma must "
                               "stand in quotes in a comma separated file",
                               "15: a quoted field is not closed before the end of the file",
                           }));
    // Accepted lines come in odometer order, 45400, 45500, 46000, 46300, not in file order.
    EXPECT_EQ(p.acceptedLines, (QList<int>{7, 2, 11, 12}));
    ASSERT_EQ(p.fuelAdded.size(), 4);
    EXPECT_DOUBLE_EQ(p.fuelAdded[0].Mpg, 190 / 9.0);
    EXPECT_DOUBLE_EQ(p.fuelAdded[1].Mpg, 100 / 10.37);
    EXPECT_DOUBLE_EQ(p.fuelAdded[2].Mpg, 500 / 9.5);
    EXPECT_DOUBLE_EQ(p.fuelAdded[3].Mpg, 300 / 10.0);
    EXPECT_EQ(p.fuelAdded[3].FuelDate, QDate(2026, 3, 20));
    EXPECT_EQ(checks(p), (QStringList{"2: economy 9.64 MPG: 47% below the average 18.26 MPG; dated 2/2/2026, before line "
                                      "7 (3/5/2026) at a lower odometer",
                                      "11: economy 52.63 MPG: 188% above the average 18.26 MPG",
                                      "12: economy 30.00 MPG: 64% above the average 18.26 MPG"}));
    ASSERT_TRUE(import.commit());
    // The log is rewritten, not appended to: its own record comes back as 18.26087, while the
    // added rows carry the longer economy.
    EXPECT_EQ(readData(QStringLiteral("My Truck.gas")), QByteArray("#2026-01-05#,45000,0,0\r\n"
                                                                   "#2026-01-19#,45210,11.5,18.26087\r\n"
                                                                   "#2026-03-05#,45400,9,21.1111111111111\r\n"
                                                                   "#2026-02-02#,45500,10.37,9.64320154291225\r\n"
                                                                   "#2026-03-15#,46000,9.5,52.6315789473684\r\n"
                                                                   "#2026-03-20#,46300,10,30\r\n"));
    // The odometer rises to the last fuel-up, as the fuel-up dialog raises it.
    EXPECT_TRUE(readData(QStringLiteral("carinfo.dat"))
                    .contains("\"2004\",\"My Truck\",\"46300\",\"YES\",\"YES\",\"My Truck\",#2026-03-20#\r\n"))
        << readData(QStringLiteral("carinfo.dat")).toStdString();
}

// Fuel-ups of earlier years come before the log's first record; each takes
// its Mpg from the one before it, the first of all none.
TEST_F(ImportTest, earlierFuelUpsAreMergedInOdometerOrder)
{
    // The log holds only a starting reading at 45000 with 0 gallons.
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-01-05#,45000,0,0\r\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile("date,mileage,gallons\r\n2025-06-01,44000,12\r\n2025-09-01,44300,10\r\n")));
    ASSERT_TRUE(import.commit());
    // The first imported row has no reading before it and gets 0; the next gets (44300 - 44000) /
    // 10 = 30. The log's own record keeps its zeros.
    EXPECT_EQ(readData(QStringLiteral("My Truck.gas")), QByteArray("#2025-06-01#,44000,12,0\r\n"
                                                                   "#2025-09-01#,44300,10,30\r\n"
                                                                   "#2026-01-05#,45000,0,0\r\n"));
    // The imported readings all lie below the log's highest, 45000, and the registry keeps its
    // bytes.
    EXPECT_EQ(readData(QStringLiteral("carinfo.dat")), kRegistry);
}

TEST_F(ImportTest, rowsPastTheLogsLimitAreRefused)
{
    QByteArray gas;
    // Fills the log one short of its limit, so exactly one more row fits.
    for (int i = 0; i < transfer::importLimit(LogKind::Fuel) - 1; ++i)
        gas += "#2026-01-05#," + QByteArray::number(10000 + i) + ",1,1\r\n";
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), gas);
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile("date,odometer,gallons\r\n2026-02-01,20000,10\r\n2026-02-02,20100,10\r\n")));
    EXPECT_EQ(import.preview().acceptedLines, QList<int>{2});
    // The limit named in the message shows importLimit(LogKind::Fuel) is 1500 here.
    EXPECT_EQ(refusals(import.preview()), QStringList{"3: the log is full: it can hold at most 1500 fuel-ups"});
}

TEST_F(ImportTest, maintenanceRowsRefusedCutAndNoted)
{
    // Five characters over the 70 that a description keeps, as the note below says.
    const QString longText = QString(75, u'x');
    Import import(LogKind::Maintenance, kStem);
    ASSERT_TRUE(import.open(csvFile(("Date,Mileage,Notes\r\n"
                                     "2026-07-01,46100,\"Wipers, both; \"\"Bosch\"\"\"\r\n"
                                     "2026-07-02,46150," + longText + "\r\n"
                                     "1/5/2026,45000,Maintenance log started\r\n"
                                     "2026-07-32,46200,Tyres\r\n"
                                     "2026-08-01,-5,Tyres\r\n"
                                     "2026-08-02,46300,\"Two\r\nlines\"\r\n"
                                     "2026-08-03,46100,Back to an older mileage\r\n").toUtf8())));
    // Its one short date could be 5 January or 1 May.
    EXPECT_FALSE(import.preview().ready);
    import.setDateOrder(DateOrder::MonthFirst);
    const transfer::ImportPreview &p = import.preview();
    EXPECT_EQ(refusals(p), (QStringList{"4: the log already holds this entry", "5: unreadable date \"2026-07-32\"",
                                        "6: unreadable odometer \"-5\""}));
    EXPECT_EQ(p.acceptedLines, (QList<int>{2, 3, 7, 9}));
    EXPECT_EQ(p.notes, (QStringList{"Dates are read month first, as chosen.",
                                    "line 2: double quotes in the description become apostrophes",
                                    "line 3: description cut to its first 70 characters",
                                    "line 7: line breaks in the description become blanks"}));
    ASSERT_TRUE(import.commit());
    // The new entries follow the log's existing ones in file order, so 8/3 at 46100 comes after
    // 8/2 at 46300.
    QList<maintlog::LogEntry> expected = maintEntries();
    expected << maintlog::LogEntry{QDate(2026, 7, 1), 46100, QStringLiteral("Wipers, both; 'Bosch'")}
             << maintlog::LogEntry{QDate(2026, 7, 2), 46150, QString(70, u'x')}
             << maintlog::LogEntry{QDate(2026, 8, 2), 46300, QStringLiteral("Two lines")}
             << maintlog::LogEntry{QDate(2026, 8, 3), 46100, QStringLiteral("Back to an older mileage")};
    QStringList lines;
    for (const maintlog::LogEntry &e : expected)
        lines << maintlog::logEntryLine(e);
    EXPECT_EQ(readData(kStem + QStringLiteral(".log")), lines.join(QString()).toUtf8());
}

// What is exported from a log imports back into an empty log unchanged: the
// same records, and the file as the fuel-up dialog wrote it (in odometer
// order) or the maintenance log's file itself, formula-like descriptions
// and all.
TEST_F(ImportTest, exportThenImportIntoAnEmptyLogGivesTheSameLog)
{
    QList<maintlog::LogEntry> entries = maintEntries();
    // Descriptions a spreadsheet could take for formulas or that begin with an apostrophe, to see
    // them leave and return unchanged.
    for (const char *text : {"=SUM(A1:A9)", "+1 wiper blade", "-5 degrees: antifreeze", "@garage", "\tTabbed",
                             "'=already quoted", "'plain apostrophe"})
        entries << maintlog::LogEntry{QDate(2026, 7, 1), 46100, QString::fromLatin1(text)};
    ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, entries));
    // Only the fields the export reads are set: the description, the file stem and both logs
    // switched on.
    store::CurrentVehicleState v;
    v.Description = kCar;
    v.FileStem = kStem;
    v.GasLogOn = v.MaintLogOn = true;
    const QString fuelCsv = transfer::exportTable(transfer::Table::Fuel, v, ui::today()).csv;
    const QString maintCsvText = transfer::exportTable(transfer::Table::Maintenance, v, ui::today()).csv;
    // A spreadsheet keeps these as text.
    EXPECT_TRUE(maintCsvText.endsWith(QStringLiteral("2026-07-01,46100,\"'=SUM(A1:A9)\",\r\n"
                                                     "2026-07-01,46100,\"'+1 wiper blade\",\r\n"
                                                     "2026-07-01,46100,\"'-5 degrees: antifreeze\",\r\n"
                                                     "2026-07-01,46100,\"'@garage\",\r\n"
                                                     "2026-07-01,46100,\"'\tTabbed\",\r\n"
                                                     "2026-07-01,46100,\"''=already quoted\",\r\n"
                                                     "2026-07-01,46100,\"'plain apostrophe\",\r\n")))
        << maintCsvText.toStdString();
    const QByteArray maintFile = readData(kStem + QStringLiteral(".log"));
    // Read before the logs are emptied, for the comparison after the fuel import.
    const fuel::FuelLogRead before = fuel::readFuelLog(kStem);
    emptyTheLogs();

    Import fuelImport(LogKind::Fuel, kStem);
    ASSERT_TRUE(fuelImport.open(csvFile(fuelCsv.toUtf8())));
    EXPECT_TRUE(fuelImport.preview().refused.isEmpty());
    ASSERT_TRUE(fuelImport.commit());
    // The import writes in odometer order, so the original records are compared after sorting by
    // mileage.
    QList<fuel::FuelRecord> sorted = before.records;
    fuel::sortByMileage(sorted);
    EXPECT_EQ(fuel::readFuelLog(kStem).records, sorted);
    EXPECT_EQ(readData(kStem + QStringLiteral(".gas")), kGasFileSorted);
    // Exporting the re-ordered log gives the same CSV as exporting the original.
    EXPECT_EQ(transfer::exportTable(transfer::Table::Fuel, v, ui::today()).csv.toUtf8(), kFuelCsv);

    Import maintImport(LogKind::Maintenance, kStem);
    ASSERT_TRUE(maintImport.open(csvFile(maintCsvText.toUtf8())));
    // No notes: the apostrophes, order and text of our own export call for no remark.
    EXPECT_TRUE(maintImport.preview().notes.isEmpty()) << maintImport.preview().notes.join(u'\n').toStdString();
    ASSERT_TRUE(maintImport.commit());
    EXPECT_EQ(readData(kStem + QStringLiteral(".log")), maintFile);
}

// Partial and missed fill-ups, prices and costs travel with their rows: an
// export imported into an empty vehicle gives back every file byte for byte.
TEST_F(ImportTest, factsTravelThroughExportAndImport)
{
    using fuel::FillFacts;
    // Builds the facts of a priced fill-up; a total is optional.
    const auto priced = [](bool full, double price, std::optional<double> total) {
        FillFacts f;
        f.full = full;
        f.price = price;
        f.total = total;
        return f;
    };
    FillFacts afterMissed;
    afterMissed.missedBefore = true;
    // 300 miles on 4 + 6 gallons after the top-up; none after the missed one.
    const QList<fuel::FuelRecord> fuel{{QDate(2025, 3, 1), 10000, 0, 0},
                                       {QDate(2025, 3, 15), 10300, 10, 30},
                                       {QDate(2025, 4, 1), 10450, 4, 0},
                                       {QDate(2025, 4, 10), 10600, 6, 30},
                                       {QDate(2025, 5, 1), 11000, 10, 0},
                                       {QDate(2025, 5, 20), 11300, 10, 30}};
    // One FillFacts per record, at the same index; the first record carries none.
    const QList<FillFacts> fillFacts{{},
                                     priced(true, 3.2, 32.0),
                                     priced(false, 3.25, 13.0),
                                     priced(true, 3.299, 19.794),
                                     afterMissed,
                                     priced(true, 3.1, 31.05)};
    // The files as the fuel-up and entry dialogs write them, one at a time.
    emptyTheLogs();
    // Each record is added and committed separately, as the fuel-up dialog would, so the files are
    // those the program writes itself.
    for (qsizetype i = 0; i < fuel.size(); ++i) {
        const fuel::FuelRecord &r = fuel.at(i);
        QList<store::FileChange> changes;
        ASSERT_TRUE(fuel::addFillUp(changes, kStem, {r.FuelDate, r.Mileage, r.Gallons, r.Mpg}, fillFacts.at(i)));
        ASSERT_TRUE(store::commitChanges(QStringLiteral("a fuel-up"), changes).done());
    }
    const QList<maintlog::LogEntry> entries = maintEntries();
    // Only the second maintenance entry gets a cost, 45.5.
    const QList<maintlog::EntryFacts> costs{{}, {45.5, {}}, {}};
    for (qsizetype i = 0; i < entries.size(); ++i)
        ASSERT_TRUE(maintlog::recordLogEntry(QStringLiteral("an entry"), kStem, entries.at(i), costs.at(i)).done());
    // The bytes of the two logs and of the .gfc and .lfc files beside them, which every import
    // below must reproduce.
    QMap<QString, QByteArray> files;
    for (const char *ext : {".gas", ".gfc", ".log", ".lfc"})
        files[QString::fromLatin1(ext)] = readData(kStem + QString::fromLatin1(ext));

    store::CurrentVehicleState v;
    v.Description = kCar;
    v.FileStem = kStem;
    v.GasLogOn = v.MaintLogOn = true;
    const QString fuelCsv = transfer::exportTable(transfer::Table::Fuel, v, ui::today()).csv;
    // Rows without an economy of their own leave mpg empty. The price 3.299 goes out as "3.2990"
    // and 3.2 as "3.2", and the row after the missed fill-up says "yes" under missed.
    EXPECT_EQ(fuelCsv.toUtf8(), QByteArray("date,odometer,gallons,mpg,full,missed,price,total\r\n"
                                           "2025-03-01,10000,0,,yes,no,,\r\n"
                                           "2025-03-15,10300,10,30,yes,no,3.2,32\r\n"
                                           "2025-04-01,10450,4,,no,no,3.25,13\r\n"
                                           "2025-04-10,10600,6,30,yes,no,3.2990,19.7940\r\n"
                                           "2025-05-01,11000,10,,yes,yes,,\r\n"
                                           "2025-05-20,11300,10,30,yes,no,3.1,31.05\r\n"));
    const QString maintCsvText = transfer::exportTable(transfer::Table::Maintenance, v, ui::today()).csv;
    EXPECT_TRUE(maintCsvText.contains(QStringLiteral("2026-03-02,45520,\"Brakes, front; Jürgen's garage\",45.5\r\n")))
        << maintCsvText.toStdString();
    // Empties both logs and removes the .gfc and .lfc files, so whatever comes back can only come
    // from the imported CSV.
    const auto importInto = [&](const QString &what, const QByteArray &fuelFile, const QByteArray &maintFile) {
        emptyTheLogs();
        for (const char *ext : {".gfc", ".lfc"})
            QFile::remove(at(QStringLiteral("TVNDATA/") + kStem + QString::fromLatin1(ext)));
        Import fuelImport(LogKind::Fuel, kStem);
        ASSERT_TRUE(fuelImport.open(csvFile(fuelFile))) << fuelImport.problem().toStdString();
        EXPECT_TRUE(fuelImport.preview().refused.isEmpty()) << what.toStdString();
        EXPECT_TRUE(fuelImport.preview().checks.isEmpty()) << what.toStdString();
        QString why;
        ASSERT_TRUE(fuelImport.commit(&why)) << why.toStdString();
        Import maintImport(LogKind::Maintenance, kStem);
        ASSERT_TRUE(maintImport.open(csvFile(maintFile))) << maintImport.problem().toStdString();
        ASSERT_TRUE(maintImport.commit(&why)) << why.toStdString();
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            EXPECT_EQ(readData(kStem + it.key()), it.value()) << what.toStdString() << " " << it.key().toStdString();
    };
    importInto(QStringLiteral("export"), fuelCsv.toUtf8(), maintCsvText.toUtf8());
    // The same export after LibreOffice Calc opened and saved it in English
    // and in German (fixtures/README.md).
    for (const char *folder : {"calc-en-facts", "calc-de-facts"}) {
        // The fixture folders hold the same two tables after a spreadsheet saved them in an
        // English and a German locale.
        const QString dir = QStringLiteral(TRANSFER_FIXTURES "/") + QString::fromLatin1(folder);
        QFile fuelFile(dir + QStringLiteral("/fuel.csv")), maintFile(dir + QStringLiteral("/maintenance.csv"));
        ASSERT_TRUE(fuelFile.open(QIODevice::ReadOnly) && maintFile.open(QIODevice::ReadOnly)) << folder;
        importInto(QString::fromLatin1(folder), fuelFile.readAll(), maintFile.readAll());
    }
}

TEST_F(ImportTest, aFailedWriteOrAChangedLogLeavesTheLogByteForByte)
{
    // The log as it stands before the import, which both failures below must leave intact.
    const QByteArray gas = readData(kStem + QStringLiteral(".gas"));
    Import import(LogKind::Fuel, kStem);
    ASSERT_TRUE(import.open(csvFile("date,odometer,gallons\r\n2026-03-01,46100,10\r\n")));
    {
        // While the limit is in scope the commit fails and gives a reason; after it the .gas file
        // must still hold its original bytes.
        testsupport::WriteLimit limit(32);
        ASSERT_TRUE(limit.ok());
        QString why;
        EXPECT_FALSE(import.commit(&why));
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_EQ(readData(kStem + QStringLiteral(".gas")), gas);

    // A fuel-up added while the preview was open is not written over.
    ASSERT_TRUE(fuel::appendFuelRecord(kStem, {QDate(2026, 3, 2), 46200, 10, 40}));
    const QByteArray appended = readData(kStem + QStringLiteral(".gas"));
    QString why;
    // The import compares against the log as read at open(), so the commit is refused rather than
    // writing over the new record.
    EXPECT_FALSE(import.commit(&why));
    EXPECT_EQ(why, QStringLiteral("The log changed while the preview was open. Nothing was added; please import "
                                  "the file again."));
    EXPECT_EQ(readData(kStem + QStringLiteral(".gas")), appended);
}

TEST_F(ImportTest, aLogNotReadWholeTakesNoImport)
{
    // The second record cannot be read, so open() itself fails and nothing is previewed.
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-01-05#,45000,0,0\r\n#2026-01-19#,oops\r\n");
    Import import(LogKind::Fuel, kTruck);
    EXPECT_FALSE(import.open(csvFile("date,odometer,gallons\r\n2026-03-01,46100,10\r\n")));
    EXPECT_TRUE(import.problem().startsWith(QStringLiteral("The fuel log could not be read whole")))
        << import.problem().toStdString();
}

// What the file leaves open is said, and nothing is imported until the
// owner has decided it.
TEST_F(ImportTest, whatTheFileLeavesOpenWaitsForTheOwner)
{
    Import import(LogKind::Fuel, kTruck);
    // Both dates have day and month no greater than 12, so neither order can be ruled out.
    ASSERT_TRUE(import.open(csvFile("date,odometer,gallons\r\n2/3/2026,45300,10\r\n4/5/2026,45600,10\r\n")));
    EXPECT_EQ(import.preview().problem,
              QStringLiteral("The dates of this file can be read day first or month first (line 2: \"2/3/2026\" is "
                             "2 March 2026 or 3 February 2026). Choose the order in which to read them."));
    {
        // The two readings are named in the owner's own month names.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Import german(LogKind::Fuel, kTruck);
        // The locale is put back before the preview is read, yet the German month names are
        // expected, so the locale at open() decides them.
        german.open(csvFile("date,odometer,gallons\r\n2/3/2026,45300,10\r\n"));
        QLocale::setDefault(before);
        EXPECT_TRUE(german.preview().problem.contains(QStringLiteral("2 März 2026 or 3 Februar 2026")))
            << german.preview().problem.toStdString();
    }
    // Nothing is written while the date order is undecided.
    EXPECT_FALSE(import.commit());
    import.setDateOrder(DateOrder::MonthFirst);
    ASSERT_TRUE(import.preview().ready);
    EXPECT_EQ(import.preview().fuelAdded.constFirst().FuelDate, QDate(2026, 2, 3));

    // Both orders in one file: one is chosen, the dates that do not read so are refused.
    ASSERT_TRUE(import.open(csvFile("date,odometer,gallons\r\n19/1/2026,45300,10\r\n1/20/2026,45600,10\r\n")));
    EXPECT_EQ(import.preview().problem,
              QStringLiteral("The dates of this file are written both day first (line 2: \"19/1/2026\") and month "
                             "first (line 3: \"1/20/2026\"). Choose the order in which to read them; a date that "
                             "cannot be read so is refused."));
    import.setDateOrder(DateOrder::DayFirst);
    EXPECT_EQ(refusals(import.preview()), QStringList{"3: unreadable date \"1/20/2026\""});

    // The rows of which vehicle.
    Import citroen(LogKind::Fuel, kStem);
    // Two vehicle names in column "car" and none chosen yet, so the preview asks which.
    ASSERT_TRUE(citroen.open(csvFile("date,odometer,gallons,car\r\n2026-03-01,46100,10,A\r\n2026-03-02,46200,10,B\r\n")));
    EXPECT_EQ(citroen.preview().problem,
              QStringLiteral("The file holds the rows of 2 vehicles (column \"car\"). Choose the vehicle whose rows to "
                             "import."));
    EXPECT_EQ(citroen.preview().vehicles, (QStringList{"A", "B"}));
    citroen.setVehicle(QStringLiteral("B"));
    EXPECT_EQ(citroen.preview().acceptedLines, QList<int>{3});
}

// A file of a million columns, or of rows refused by the hundred thousand,
// keeps only what the preview lists.
TEST_F(ImportTest, hugeFilesListTheFirstRefusalsAndCountTheRest)
{
    QByteArray wide = "date,odometer,gallons";
    // Two million commas make the header 2,000,003 columns, of which only kMaxColumns are kept.
    wide += QByteArray(2 * 1000 * 1000, ',');
    wide += "\r\n2026-03-01,45300,10\r\n";
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(csvFile(wide)));
    EXPECT_EQ(import.header().size(), transfer::kMaxColumns);
    EXPECT_TRUE(import.preview().notes.contains(QStringLiteral("The file has more than 256 columns; the first 256 are read.")));
    // The data row has fewer fields than the header and is still accepted.
    EXPECT_EQ(import.preview().acceptedLines, QList<int>{2});

    QByteArray many = "date,odometer,gallons\r\n";
    // Every row has the unreadable date "x", so all 200,000 are refused.
    for (int i = 0; i < 200000; ++i)
        many += "x,1,1\r\n";
    ASSERT_TRUE(import.open(csvFile(many)));
    const transfer::ImportPreview &p = import.preview();
    EXPECT_EQ(p.refusedCount, 200000);
    ASSERT_EQ(p.refused.size(), transfer::kListedRows);
    EXPECT_EQ(p.refused.constFirst().line, 2);
    EXPECT_EQ(p.refused.constLast().line, transfer::kListedRows + 1);
}
