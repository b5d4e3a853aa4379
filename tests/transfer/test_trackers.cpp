// Files in the layouts other trackers and spreadsheets in other languages
// write, imported into an empty log: every row with its volume, full and
// missed marks, price and total, and each amount of money as it was meant.
#include "transfertest.h"

#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/store/changes.h"
#include "core/store/registrychanges.h"
#include "core/store/units.h"
#include "core/transfer/csv.h"
#include "core/transfer/tables.h"
#include "core/transfer/fillupcolumns.h"
#include "core/transfer/importing.h"
#include "core/transfer/importundo.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTranslator>

#include <optional>

using namespace transfertest;
using transfer::Import;
using transfer::LogKind;

namespace {

// One fill-up the import must yield, in the order of the file's rows. Volume, marks, price and
// total are always compared. Odometer and date are compared only when they are set.
struct Row {
    double volume; // in the vehicle's unit
    bool full;
    bool missed;
    // An empty price or total means the import must give none either; a value means it must give
    // one within 1e-9.
    std::optional<double> price;
    std::optional<double> total;
    qint32 odometer = 0; // in the vehicle's unit; 0: not compared
    QDate date = {};     // null: not compared
};

// Reads a file from the TRANSFER_FIXTURES directory. If the file cannot be opened, it gives an
// empty array, and the layout test asserts against an empty CSV.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TRANSFER_FIXTURES "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One parameter of the layout test. The unit system is written to the truck before import, so the
// expected volumes, prices and odometers are in that unit.
struct Layout {
    const char *name;
    store::UnitSystem units;
    QByteArray csv;
    QList<Row> rows;
    // The preview may hold more notes than these; each listed one must be among them.
    QStringList notes = {}; // each among the preview's notes
};

// The hook googletest uses to print a parameter. Printing only the name keeps the CSV bytes out of
// test names and failure messages.
void PrintTo(const Layout &l, std::ostream *os)
{
    *os << l.name;
}

// Each Layout instance gets TransferTest's own setup, so every layout is imported into an empty
// log.
class TrackerLayouts : public TransferTest, public ::testing::WithParamInterface<Layout> {};

// The order matters: set the units, write the file, open it, and demand a ready preview with
// nothing refused and nothing to check. Then the row count must match before each row is compared
// by index.
TEST_P(TrackerLayouts, giveEveryRowItsVolumeMarksAndMoney)
{
    const Layout &l = GetParam();
    // The aCar layouts give each row's units in the file, so the same fixture yields different
    // expected figures under kilometres/litres and miles/US gallons.
    ASSERT_TRUE(store::writeVehicleUnits(kTruck, {l.units, true}));
    const QString path = at(QStringLiteral("export.csv"));
    write(path, l.csv);
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(path)) << import.problem().toStdString();
    const transfer::ImportPreview &p = import.preview();
    ASSERT_TRUE(p.ready) << p.problem.toStdString();
    // value(0) gives a default Refused when the list is empty, so building the message never
    // indexes past the end.
    EXPECT_TRUE(p.refused.isEmpty()) << p.refused.value(0).reason.toStdString();
    EXPECT_TRUE(p.checks.isEmpty()) << p.checks.value(0).reason.toStdString();
    for (const QString &note : l.notes)
        EXPECT_TRUE(p.notes.contains(note)) << note.toStdString() << "\n  in: " << p.notes.join(u'\n').toStdString();
    // This is an ASSERT rather than an EXPECT, so that the loop below never reads past the
    // preview's list.
    ASSERT_EQ(p.fuelAdded.size(), l.rows.size());
    ASSERT_FALSE(l.csv.isEmpty());
    // A match means both are absent, or both are present and differ by less than 1e-9. Expected
    // 1.8 against 72.00 / 40 = 1.8 matches; a total the file lacks must not be made up.
    const auto same = [](std::optional<double> a, std::optional<double> b) {
        return a.has_value() == b.has_value() && (!a || std::abs(*a - *b) < 1e-9);
    };
    for (qsizetype i = 0; i < l.rows.size(); ++i) {
        const Row &want = l.rows.at(i);
        // The facts list is read by the same index as fuelAdded; the two run in parallel.
        const fuel::FillFacts &got = p.fuelAddedFacts.at(i);
        const std::string row = "row " + std::to_string(i + 1);
        // Gallons holds the volume in the vehicle's unit: litres for kLitres layouts, US gallons
        // for kGallons.
        EXPECT_NEAR(p.fuelAdded.at(i).Gallons, want.volume, 1e-9) << row;
        // Zero means the layout does not pin the odometer.
        if (want.odometer > 0) {
            EXPECT_EQ(p.fuelAdded.at(i).Mileage, want.odometer) << row;
        }
        if (want.date.isValid()) {
            EXPECT_EQ(p.fuelAdded.at(i).FuelDate, want.date) << row;
        }
        EXPECT_EQ(got.full, want.full) << row;
        EXPECT_EQ(got.missedBefore, want.missed) << row;
        EXPECT_TRUE(same(got.price, want.price)) << row << " price " << got.price.value_or(-1);
        EXPECT_TRUE(same(got.total, want.total)) << row << " total " << got.total.value_or(-1);
    }
}

constexpr auto kLitres = store::UnitSystem::KilometresLitres;
constexpr auto kGallons = store::UnitSystem::MilesUsGallons;

// Worked figures follow. In the older Fuelio log, the price is the total over the volume: 72.00 /
// 40 = 1.8, 36.20 / 20 = 1.81, 62.65 / 35 = 1.79. In Fuelly, the total is the volume times the
// price, kept to whole cents: 10.5 × 3.459 = 36.3195 gives 36.32, 4.2 × 3.459 = 14.5278 gives
// 14.53, and 9.25 × 3.399 = 31.44075 gives 31.44. In aCar into gallons, the km readings arrive as
// whole miles, 20400 becoming 12676. German "12.500" and French "14 100" with any of the three
// blanks are read as 12500 and 14100.
INSTANTIATE_TEST_SUITE_P(
    Trackers, TrackerLayouts,
    ::testing::Values(
        // A backup: the vehicle's block, then the log, whose "Price" is the
        // total paid beside the price per litre, then another section.
        Layout{"fuelioBackup", kLitres,
               "\"## Vehicle\"\n"
               "\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\",\"Make\",\"Model\",\"Year\"\n"
               "\"Golf\",\"\",\"0\",\"0\",\"0\",\"VW\",\"Golf\",\"2015\"\n"
               "\"## Log\"\n"
               "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"l/100km (optional)\","
               "\"latitude (optional)\",\"longitude (optional)\",\"City (optional)\",\"Notes (optional)\",\"Missed\","
               "\"TankNumber\",\"FuelType\",\"VolumePrice\"\n"
               "\"2026-11-01\",\"20000\",\"40.5\",\"1\",\"72.45\",\"0\",\"\",\"\",\"\",\"\",\"0\",\"1\",\"100\",\"1.789\"\n"
               "\"2026-11-15\",\"20600\",\"20.0\",\"0\",\"35.80\",\"0\",\"\",\"\",\"\",\"\",\"0\",\"1\",\"100\",\"1.79\"\n"
               "\"2026-11-29\",\"21200\",\"38.2\",\"1\",\"68.38\",\"0\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"100\",\"1.79\"\n"
               "\"## CostCategories\"\n"
               "\"CostTypeID\",\"Name\",\"priority\",\"color\"\n"
               "\"1\",\"Service\",\"0\",\"#FF0000\"\n",
               {{40.5, true, false, 1.789, 72.45}, {20.0, false, false, 1.79, 35.80}, {38.2, true, true, 1.79, 68.38}},
               {"The rows are read from the section \"Log\" (line 4)."}},
        // An older log section without the price per litre: the plain
        // "Price" follows the volumes, so it is the total.
        Layout{"fuelioLogWithoutVolumePrice", kLitres,
               "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"Missed\"\n"
               "\"2026-11-01\",\"20000\",\"40\",\"1\",\"72.00\",\"0\"\n"
               "\"2026-11-15\",\"20600\",\"20\",\"0\",\"36.20\",\"0\"\n"
               "\"2026-11-29\",\"21200\",\"35\",\"1\",\"62.65\",\"0\"\n",
               {{40, true, false, 1.8, 72.00}, {20, false, false, 1.81, 36.20}, {35, true, false, 1.79, 62.65}},
               {"Column \"Price (optional)\" holds the total paid: its figures follow the volumes."}},
        Layout{"lubeLogger", kGallons,
               "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes\n"
               "11/2/2026,20400,10.5,36.75,0,True,False,\n"
               "11/9/2026,20610,4.2,14.70,0,False,False,top-up\n"
               "11/16/2026,20700,9.0,31.50,0,True,False,\n",
               {{10.5, true, false, 3.5, 36.75}, {4.2, false, false, 3.5, 14.70}, {9.0, true, false, 3.5, 31.50}}},
        // A title line before the refuelling section; "Fuel amount" is money.
        Layout{"titledRefuellingSection", kLitres,
               "##Refuelling\n"
               "Odometer,Date,Fuel type,Price,Fuel amount,Volume,Tank full,Notes\n"
               "20000,2026-11-01,Gasoline,1.789,72.45,40.5,Yes,\n"
               "20600,2026-11-15,Gasoline,1.79,35.80,20,No,\n",
               {{40.5, true, false, 1.789, 72.45}, {20, false, false, 1.79, 35.80}},
               {"The rows are read from the section \"Refuelling\" (line 1)."}},
        Layout{"fuelly", kGallons,
               "Car Name,Model,MPG,Odometer,Miles,Gallons,Price,City Percentage,Fuelup Date,Date Added,Tags,Notes,"
               "MissedFuelUp,PartialFuelUp\n"
               "Truck,F-150,0,20400,0,10.5,3.459,50,2026-11-02,2026-11-02,,,0,0\n"
               "Truck,F-150,0,20610,210,4.2,3.459,50,2026-11-09,2026-11-09,,,0,1\n"
               "Truck,F-150,0,20700,90,9.25,3.399,50,2026-11-16,2026-11-16,,,1,0\n",
               // A total worked out from a price is money paid: whole cents.
               {{10.5, true, false, 3.459, 36.32},
                {4.2, false, false, 3.459, 14.53},
                {9.25, true, true, 3.399, 31.44}},
               {"Column \"Price\" holds the price per US gallon: its figures do not follow the volumes."}},
        // aCar's export: titled blocks set apart by blank lines, the date
        // form named in its metadata (every date here reads either way),
        // and each row's units in cells of their own.
        Layout{"aCarIntoLitres", kLitres, fixture("acar/fill-ups.csv"),
               {{40.5, true, false, 1.789, 72.45, 20400, {2026, 11, 2}},
                {15.2, false, false, 1.799, 27.34, 20610, {2026, 11, 9}},
                {10.5 * store::kLitresPerUsGallon, true, false, 6.49 / store::kLitresPerUsGallon, 68.15, 21301,
                 {2026, 11, 12}},
                {38, true, true, 1.749, 66.46, 21900, {2026, 12, 1}}},
               {"The rows are read from the section \"Fill-Up Records\" (line 9).",
                "Dates are read month first, as the file names their form (line 3: \"M/d/yyyy\").",
                "Column \"Distance Unit\" names the unit of each row; figures in another unit are converted to km.",
                "Column \"Volume Unit\" names the unit of each row; figures in another unit are converted to "
                "litres."}},
        Layout{"aCarIntoGallons", kGallons, fixture("acar/fill-ups.csv"),
               {{40.5 / store::kLitresPerUsGallon, true, false, 1.789 * store::kLitresPerUsGallon, 72.45, 12676},
                {15.2 / store::kLitresPerUsGallon, false, false, 1.799 * store::kLitresPerUsGallon, 27.34, 12806},
                {10.5, true, false, 6.49, 68.15, 13236},
                {38 / store::kLitresPerUsGallon, true, true, 1.749 * store::kLitresPerUsGallon, 66.46, 13608}}},
        // LibreOffice Calc in German groups the odometer's thousands with a
        // dot once the column has a thousands format; in French with a
        // narrow no-break space, a no-break space or a blank.
        Layout{"calcGermanGroupedOdometer", kLitres,
               "Datum;Kilometerstand;Liter;Preis/l;Betrag;Volltankung\n"
               "01.11.2026;12.500;40,50;1,789;72,45;ja\n"
               "15.11.2026;13.100;20,00;1,790;35,80;nein\n"
               "29.11.2026;13.700;38,20;1,790;68,38;ja\n",
               {{40.5, true, false, 1.789, 72.45, 12500}, {20, false, false, 1.79, 35.80, 13100},
                {38.2, true, false, 1.79, 68.38, 13700}}},
        Layout{"calcFrenchGroupedOdometer", kLitres,
               "Date;Kilom\u00e9trage;Quantit\u00e9;Prix au litre;Montant;Plein\n"
               "01/11/2026;14\u202f100;40,5;1,789;72,45;oui\n"
               "15/11/2026;14\u00a0700;20;1,790;35,80;non\n"
               "29/11/2026;15 300;38,2;1,790;68,38;oui\n",
               {{40.5, true, false, 1.789, 72.45, 14100}, {20, false, false, 1.79, 35.80, 14700},
                {38.2, true, false, 1.79, 68.38, 15300}}},
        Layout{"aCarLike", kGallons,
               "Date,Odometer Reading,Volume,Price per Volume Unit,Total Cost,Partial Fill-Up?,Previous Missed "
               "Fill-Ups?\n"
               "2026-11-02,20400,10.5,3.5,36.75,N,N\n"
               "2026-11-09,20610,4.2,3.5,14.70,Y,N\n",
               {{10.5, true, false, 3.5, 36.75}, {4.2, false, false, 3.5, 14.70}}},
        Layout{"simplyAutoLike", kGallons,
               "Date,Odometer,Qty,Price/Unit,Total Cost,Partial Tank,Missed\n"
               "2026-11-02,20400,10.5,$3.50,$36.75,No,No\n",
               {{10.5, true, false, 3.5, 36.75}},
               {}},
        Layout{"spritmonitorGerman", kLitres,
               "Datum;Kilometerstand;Menge;Gesamtpreis;Preis/l;Volltankung;Bemerkung\n"
               "01.11.2026;20000;40,50;72,45;1,789;ja;\n"
               "15.11.2026;20600;20,00;35,80;1,790;nein;\n"
               "29.11.2026;21200;38,20;68,38;1,790;ja;\n",
               {{40.5, true, false, 1.789, 72.45}, {20, false, false, 1.79, 35.80}, {38.2, true, false, 1.79, 68.38}}},
        Layout{"germanWithPartialAndPlainPrice", kLitres,
               "Datum;Kilometerstand;Liter;Kosten;Preis;Teilbetankung\n"
               "01.11.2026;20000;40,5;72,45 \u20ac;1,789;\n"
               "15.11.2026;20600;20;35,80 \u20ac;1,79;x\n",
               {{40.5, true, false, 1.789, 72.45}, {20, false, false, 1.79, 35.80}}},
        Layout{"french", kLitres,
               "Date;Kilom\u00e9trage;Quantit\u00e9;Prix au litre;Montant;Plein\n"
               "01/11/2026;20000;40,5;1,789;72,45;oui\n"
               "15/11/2026;20600;20;1,790;35,80;non\n"
               "29/11/2026;21200;38,2;1,790;68,38 \u20ac;oui\n",
               {{40.5, true, false, 1.789, 72.45}, {20, false, false, 1.79, 35.80}, {38.2, true, false, 1.79, 68.38}}},
        Layout{"frenchTotalAndPlainPrice", kLitres,
               "Date;Kilom\u00e9trage;Litres;Prix;Co\u00fbt total;Plein;Montant\n"
               "2026-11-01;20000;40,5;1,789;72,45;1;\n",
               {{40.5, true, false, 1.789, 72.45}},
               {"Column \"Montant\" is not read: column \"Co\u00fbt total\" gives the same."}}));

// Every tracker starts its figures at its first fill-up: imported after the
// registration's reading, whose tank nobody measured, that fill-up starts
// the first stretch, in the preview, in the stored figures and in the one
// economy, unless the owner says the tank was full there.
TEST_F(TransferTest, anImportedHistoryStartsItsFiguresAtItsFirstFillUp)
{
    // The truck's log holds only the registration's reading, 20000 on 2026-10-01 with no fuel,
    // which the preview reports as startReading.
    const QString gas = at(QStringLiteral("TVNDATA/My Truck.gas"));
    write(gas, "#2026-10-01#,20000,0,0\r\n");
    const QString path = at(QStringLiteral("lube.csv"));
    // Four rows: full at 20400, a partial at 20610, then full at 20700 and at 21000.
    write(path, "Date,Odometer,FuelConsumed,IsFillToFull\n"
                "2026-10-08,20400,10.5,True\n2026-10-15,20610,4.2,False\n"
                "2026-10-22,20700,3.0,True\n2026-10-29,21000,7.2,True\n");
    // Runs the one economy calculation over a log and its facts. It returns each row's figure and
    // the average as a single pair, so the preview and the stored log can be compared whole.
    const auto figures = [](const QList<fuel::FuelRecord> &log, const QList<fuel::FillFacts> &facts) {
        const fuel::FuelEconomy e = fuel::fuelEconomy(log, facts);
        QList<std::optional<double>> byRow;
        for (qsizetype i = 0; i < log.size(); ++i)
            byRow << e.figureOf(i);
        return std::pair{byRow, e.average};
    };
    {
        Import import(LogKind::Fuel, kTruck);
        ASSERT_TRUE(import.open(path));
        import.setFullAtStart(true);
        const transfer::ImportPreview &p = import.preview();
        EXPECT_EQ(p.startReading, 20000);
        EXPECT_DOUBLE_EQ(p.fuelAdded.at(0).Mpg, 400 / 10.5);
        EXPECT_DOUBLE_EQ(*figures(p.fuelLog, p.fuelLogFacts).second, 1000 / 24.9);
    }
    // This is a fresh import without the full-at-start choice. The first fill-up now only starts
    // the stretch, so it gets no figure of its own.
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(path));
    const transfer::ImportPreview &p = import.preview();
    EXPECT_EQ(p.startReading, 20000);
    EXPECT_EQ(p.startDate, QDate(2026, 10, 1));
    EXPECT_EQ(p.fuelAdded.at(0).Mpg, 0);
    const auto [rows, average] = figures(p.fuelLog, p.fuelLogFacts);
    // The partial at 20610 closes no stretch, so it has no figure.
    EXPECT_EQ(rows.at(1), std::nullopt);
    // From the full tank at 20700 to 21000 is 300 miles on 7.2 gallons. The average runs 20400 to
    // 21000, 600 miles on 4.2 + 3.0 + 7.2 = 14.4 gallons.
    EXPECT_DOUBLE_EQ(*rows.at(3), 300 / 7.2);
    EXPECT_DOUBLE_EQ(*average, 600 / 14.4);
    QString why;
    ASSERT_TRUE(import.commit(&why)) << why.toStdString();

    // stored.complete must hold before its records are trusted for the comparison below.
    fuel::FuelLogRead stored = fuel::readFuelLog(kTruck, -1);
    ASSERT_TRUE(stored.complete);
    const fuel::LogFacts facts = fuel::fillFactsOf(kTruck, stored.records);
    // After commit, the stored records and facts must yield exactly the pair the preview showed.
    EXPECT_EQ(figures(stored.records, facts.facts), std::pair(rows, average));
    // The Mpg written at commit must agree with what the economy derives; a true result is
    // reported as a differing stored figure.
    EXPECT_FALSE(fuel::withFiguresStored(stored.records, facts.facts)) << "a stored figure differs";
    // The fuel-up after it measures from the last full tank, as always.
    EXPECT_TRUE(fuel::openTank(stored.records, facts.facts).started);

    // A history that ends below the log's reading starts itself.
    QFile::remove(transfer::lastImportPath(LogKind::Fuel, kTruck));
    // This starts over. The import record and the facts file are removed, and the log's single
    // reading is now dated 2026-11-30, so nothing left from the first import affects this one.
    write(gas, "#2026-11-30#,20000,0,0\r\n");
    QFile::remove(at(QStringLiteral("TVNDATA/My Truck.gfc")));
    // Both rows lie below 20000, so the registration reading cannot start them, and startReading
    // comes back as -1.
    write(path, "Data,Odo,Gallons,Full\n2026-11-10,18000,10,1\n2026-11-20,18450,10,1\n");
    Import below(LogKind::Fuel, kTruck);
    ASSERT_TRUE(below.open(path));
    EXPECT_EQ(below.preview().startReading, -1);
}

// Rows below the log's lowest reading dated after it belong to another
// vehicle or another odometer: each is listed to check.
TEST_F(TransferTest, rowsBelowTheLogDatedAfterItAreListedToCheck)
{
    // The log's only reading is 20000, dated 2026-11-30.
    write(at(QStringLiteral("TVNDATA/My Truck.gas")), "#2026-11-30#,20000,0,0\r\n");
    write(at(QStringLiteral("fuelio.csv")), "Data,Odo,Gallons,Full\n"
                                            "2026-11-10,18000,10,1\n"
                                            "2026-12-02,18450,10,1\n"
                                            "2026-12-05,18900,10,1\n"
                                            "2026-12-09,20400,10,1\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(at(QStringLiteral("fuelio.csv"))));
    QStringList listed;
    for (const transfer::Check &check : import.preview().checks)
        listed << QStringLiteral("%1: %2").arg(check.line).arg(check.reason);
    EXPECT_EQ(listed, (QStringList{"3: dated 12/2/2026, after the log's reading of 20000 (11/30/2026), which is higher",
                                   "4: dated 12/5/2026, after the log's reading of 20000 (11/30/2026), which is higher"}));
    // Listing a row for checking does not drop it: all four rows stay in the preview.
    EXPECT_EQ(import.preview().fuelAdded.size(), 4);
}

// A line of one cell after a blank line is a section's title only when a
// header follows it; among the rows it ends nothing.
TEST_F(TransferTest, aBlankLineAmongTheRowsLosesNone)
{
    write(at(QStringLiteral("log.csv")), "Date,Odometer,Gallons\n2026-11-01,45300,10\n\nOil change\n"
                                         "2026-11-10,45600,10\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(at(QStringLiteral("log.csv"))));
    EXPECT_EQ(import.preview().acceptedLines, (QList<int>{2, 5}));
    ASSERT_EQ(import.preview().refused.size(), 1);
    EXPECT_EQ(import.preview().refused.at(0).line, 4);
}

// The same export into the maintenance log reads its event block, never
// the fill-ups beside it.
TEST_F(TransferTest, aCarsEventsGoToTheMaintenanceLog)
{
    // The fixture's dates and readings are expected in km, so the truck is set to
    // kilometres/litres first.
    ASSERT_TRUE(store::writeVehicleUnits(kTruck, {store::UnitSystem::KilometresLitres, true}));
    const QString path = at(QStringLiteral("acar.csv"));
    write(path, fixture("acar/fill-ups.csv"));
    Import import(LogKind::Maintenance, kTruck);
    ASSERT_TRUE(import.open(path)) << import.problem().toStdString();
    const transfer::ImportPreview &p = import.preview();
    ASSERT_TRUE(p.ready) << p.problem.toStdString();
    EXPECT_TRUE(p.notes.contains("The rows are read from the section \"Event Records\" (line 16)."))
        << p.notes.join(u'\n').toStdString();
    // Only the event block's single entry arrives, dated 2026-11-25 at 21300; the fill-up rows of
    // the same file are not taken.
    ASSERT_EQ(p.entriesAdded.size(), 1);
    EXPECT_EQ(p.entriesAdded.at(0).EntryDate, QDate(2026, 11, 25));
    EXPECT_EQ(p.entriesAdded.at(0).Mileage, 21300);
}

// The notes quote the file's names with the translation's quotation marks.
TEST_F(TransferTest, theNotesQuoteTheFilesNamesInTheOwnersLanguage)
{
    // A translator that answers only the "Import" context's quoting pattern "\"%1\"", turning it
    // into guillemets with no-break spaces. Every other lookup returns a null string and so falls
    // through to the source text.
    class Quotes : public QTranslator {
    public:
        // No catalogue is loaded into this translator; translate alone supplies its text.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *text, const char *, int) const override
        {
            return qstrcmp(context, "Import") == 0 && qstrcmp(text, "\"%1\"") == 0
                ? QStringLiteral("\u00ab\u00a0%1\u00a0\u00bb")
                : QString();
        }
    } french;
    // This suite runs without an application; a translator needs one.
    int argc = 1;
    // QCoreApplication keeps references to argc and argv, so both live on the stack for as long as
    // the optional application does.
    char name[] = "test_transfer_core";
    char *argv[] = {name, nullptr};
    std::optional<QCoreApplication> app;
    // An application is created only when none exists, and the optional destroys it at the end of
    // the test.
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    QCoreApplication::installTranslator(&french);
    // The guard is declared after the application, so it runs before the application is destroyed.
    // It also runs when an ASSERT returns early, so no later test sees guillemets.
    const auto removed = qScopeGuard([&french] { QCoreApplication::removeTranslator(&french); });
    ASSERT_TRUE(store::writeVehicleUnits(kTruck, {store::UnitSystem::KilometresLitres, true}));
    const QString path = at(QStringLiteral("acar.csv"));
    write(path, fixture("acar/fill-ups.csv"));
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(path)) << import.problem().toStdString();
    const QString notes = import.preview().notes.join(u'\n');
    EXPECT_TRUE(notes.contains(QStringLiteral("\u00ab\u00a0Fill-Up Records\u00a0\u00bb"))) << notes.toStdString();
    EXPECT_TRUE(notes.contains(QStringLiteral("\u00ab\u00a0M/d/yyyy\u00a0\u00bb"))) << notes.toStdString();
    // Not one straight double quote is left. Every quoted name in the notes went through the
    // translated pattern.
    EXPECT_FALSE(notes.contains(u'"')) << notes.toStdString();
}

// A lone plain "Price" whose figures cannot tell: read as the price per
// unit, said so, and taken as the total when the owner says.
TEST_F(TransferTest, aPlainPriceTheFiguresCannotTellIsTheOwnersChoice)
{
    const QString path = at(QStringLiteral("export.csv"));
    // Ten gallons at 35 fits both readings: 35 per gallon, or a 35 total at 3.5 per gallon. The
    // figures alone cannot decide.
    write(path, "Date,Odometer,Gallons,Price\n2026-11-02,20400,10,35\n2026-11-09,20700,10,35\n");
    Import import(LogKind::Fuel, kTruck);
    ASSERT_TRUE(import.open(path));
    EXPECT_TRUE(import.preview().plainPriceUnclear);
    EXPECT_TRUE(import.preview().notes.contains(
        "Column \"Price\" may hold the price per US gallon or the total paid; it is read as the price per US gallon "
        "until you choose."));
    // value(1) is the second row; it gives default facts if the row is missing.
    EXPECT_EQ(import.preview().fuelAddedFacts.value(1).price, 35.0);
    import.setPlainPriceIsTotal(true);
    EXPECT_EQ(import.preview().fuelAddedFacts.value(1).price, 3.5);
    EXPECT_EQ(import.preview().fuelAddedFacts.value(1).total, 35.0);
    EXPECT_TRUE(import.preview().notes.contains("Column \"Price\" holds the total paid, as chosen."));
}

// A maintenance cost as the file's other amounts write it: never a thousand
// times off in silence.
TEST_F(TransferTest, maintenanceCostsAreReadAsTheFileWritesAmounts)
{
    // One maintenance file per case. The last row's expected cost is given, or the exact refusal
    // text when that row is refused.
    const struct {
        const char *name;
        QByteArray csv;
        std::optional<double> cost; // of the last row; none when it is refused
        QString refusal;
    } cases[] = {
        {"commaGroupsBesideDecimalPoints", "Date,Odometer,Description,Cost\n2026-11-01,1200,Oil,45.20\n"
                                           "2026-11-07,1360,Timing belt,\"1,234\"\n",
         1234.0, {}},
        {"pointGroupsBesideDecimalCommas", "Datum;Kilometerstand;Beschreibung;Kosten\n13.10.2026;1200;\u00d6l;45,20\n"
                                           "07.11.2026;1360;Zahnriemen;1.234\n",
         1234.0, {}},
        {"decimalCommaBesideDecimalCommas", "Datum;Kilometerstand;Beschreibung;Kosten\n13.10.2026;1200;\u00d6l;45,20\n"
                                            "07.11.2026;1360;Zahnriemen;1,234\n",
         1.234, {}},
        {"germanThousands", "Datum;Kilometerstand;Beschreibung;Kosten\n17.11.2026;1360;Zahnriemen;\"1.234,50\"\n",
         1234.5, {}},
        {"dollarsWithGroups", "Date,Odometer,Description,Cost\n2026-11-07,1360,Timing belt,\"$1,250.00\"\n", 1250.0, {}},
        {"frenchBlanks", "Date;Kilom\u00e9trage;Description;Montant\n2026-11-07;1360;Courroie;1\u00a0234,50 \u20ac\n",
         1234.5, {}},
        {"nothingTellsWhich", "Date,Odometer,Description,Cost\n2026-11-07,1360,Timing belt,\"1,234\"\n", std::nullopt,
         "2: column \u201CCost\u201D says \u201C1,234\u201D, which reads as 1.234 or as 1234; the file's other amounts "
         "do not show which"},
    };
    // Every case overwrites the same path, so each import sees only that case's file.
    for (const auto &c : cases) {
        const QString path = at(QStringLiteral("costs.csv"));
        write(path, c.csv);
        Import import(LogKind::Maintenance, kTruck);
        ASSERT_TRUE(import.open(path)) << c.name;
        const transfer::ImportPreview &p = import.preview();
        ASSERT_TRUE(p.ready) << c.name << p.problem.toStdString();
        // Expected results by case. "1,234" beside "45.20" is a comma group, 1234. "1.234" beside
        // "45,20" is a dot group, 1234. "1,234" beside "45,20" is a decimal comma, 1.234. A lone
        // "1,234" has nothing to compare against and is refused.
        if (c.cost) {
            ASSERT_FALSE(p.entriesAddedFacts.isEmpty()) << c.name;
            // constLast is the second row in the cases that have two rows, and the only row
            // otherwise.
            EXPECT_EQ(p.entriesAddedFacts.constLast().cost, c.cost) << c.name;
        } else {
            ASSERT_EQ(p.refused.size(), 1) << c.name;
            EXPECT_EQ(QStringLiteral("%1: %2").arg(p.refused.at(0).line).arg(p.refused.at(0).reason), c.refusal);
        }
    }
}

// readMoney reads one cell alone. A currency sign or code with no figure is Empty. Both "1,234"
// and "$3.459" are Unclear: value holds the decimal reading and grouped holds the thousands
// reading.
TEST(MoneyCells, readInEitherConvention)
{
    using transfer::MoneyCell;
    const struct {
        const char *cell;
        MoneyCell::Kind kind;
        double value;
        // Compared only for Unclear cells, where it holds the reading with the separator taken as
        // a thousands group.
        double grouped;
    } cells[] = {
        {"", MoneyCell::Empty, 0, 0},
        {"  \u20ac ", MoneyCell::Empty, 0, 0},
        {"72.45", MoneyCell::Amount, 72.45, 0},
        {"72,45", MoneyCell::Amount, 72.45, 0},
        {"1.234,50", MoneyCell::Amount, 1234.5, 0},
        {"$1,250.00", MoneyCell::Amount, 1250, 0},
        {"1 234,50 \u20ac", MoneyCell::Amount, 1234.5, 0},
        {"1\u202f234,50", MoneyCell::Amount, 1234.5, 0},
        {"CHF 1'250.50", MoneyCell::Amount, 1250.5, 0},
        {"EUR 20", MoneyCell::Amount, 20, 0},
        {"1,234,567", MoneyCell::Amount, 1234567, 0},
        {"1.234.567,89", MoneyCell::Amount, 1234567.89, 0},
        {"0.125", MoneyCell::Amount, 0.125, 0},
        {"1234.567", MoneyCell::Amount, 1234.567, 0},
        {"1,234", MoneyCell::Unclear, 1.234, 1234},
        {"$3.459", MoneyCell::Unclear, 3.459, 3459},
        {"12,34,5", MoneyCell::Invalid, 0, 0},
        {"1.234,5.6", MoneyCell::Invalid, 0, 0},
        {"-1.50", MoneyCell::Invalid, 0, 0},
        {"1e3", MoneyCell::Invalid, 0, 0},
        {"twelve", MoneyCell::Invalid, 0, 0},
    };
    // Each cell's printed text labels its own failures.
    for (const auto &c : cells) {
        const MoneyCell m = transfer::readMoney(QString::fromUtf8(c.cell));
        EXPECT_EQ(m.kind, c.kind) << c.cell;
        // Invalid and Empty cells carry no value worth comparing, so only Amount and Unclear are
        // checked.
        if (m.kind == MoneyCell::Amount || m.kind == MoneyCell::Unclear) {
            EXPECT_DOUBLE_EQ(m.value, c.value) << c.cell;
        }
        if (m.kind == MoneyCell::Unclear) {
            EXPECT_DOUBLE_EQ(m.grouped, c.grouped) << c.cell;
        }
    }
}

} // namespace

namespace {

// One volume a German spreadsheet read as thousands (0.125 as 125) among
// good fill-ups: that row is listed, and none of its neighbours.
TEST_F(TransferTest, theRowThatSpoilsTheAverageIsTheOneListed)
{
    // Volumes in litres, so the economy and the messages read in L/100 km.
    ASSERT_TRUE(store::writeVehicleUnits(kTruck, {store::UnitSystem::KilometresLitres, true}));
    const struct {
        const char *name;
        QByteArray csv;
        // For aFullTank, 125 litres over 500 km is 25.00, which is (25 − 8) / 8 = 212.5%, shown as
        // 213%. The rows around it, 40 litres per 500 km, stay unlisted.
        QStringList checks;
    } cases[] = {
        {"aTopUp",
         "date,odometer,litres,full\n2026-10-01,20000,40,yes\n2026-10-08,20500,40,yes\n2026-10-15,21000,125,no\n"
         "2026-10-16,21020,40,yes\n2026-10-23,21520,40,yes\n2026-10-30,22020,40,yes\n",
         {"4: its 125 litres bring line 5 to economy 31.73 L/100 km: 297% above the average 8.00 L/100 km (a "
          "spreadsheet may have read 0.125 as 125)"}},
        {"aFullTank",
         "date,odometer,litres\n2026-10-01,20000,40\n2026-10-08,20500,40\n2026-10-15,21000,125\n"
         "2026-10-22,21500,40\n2026-10-29,22000,40\n",
         {"4: economy 25.00 L/100 km: 213% above the average 8.00 L/100 km (a spreadsheet may have read 0.125 as "
          "125)"}},
    };
    // Each case overwrites fuel.csv and opens a fresh Import. Only the checks are compared, all of
    // them and in order.
    for (const auto &c : cases) {
        const QString path = at(QStringLiteral("fuel.csv"));
        write(path, c.csv);
        Import import(LogKind::Fuel, kTruck);
        ASSERT_TRUE(import.open(path)) << c.name;
        QStringList listed;
        for (const transfer::Check &check : import.preview().checks)
            listed << QStringLiteral("%1: %2").arg(check.line).arg(check.reason);
        EXPECT_EQ(listed, c.checks) << c.name;
    }
}

} // namespace

namespace {

// One fill-up as typed into the dialog. Either the price or the total may be left out for withCost
// to work out.
struct TypedFillUp {
    QDate date;
    qint32 odometer;
    double gallons;
    bool full;
    std::optional<double> price;
    std::optional<double> total;
};

// The fill-ups as the fuel-up dialog records them into the truck's log, one
// after the other: the price or the total worked out from the other, the
// economy by the tank.
void typeFillUps(const QList<TypedFillUp> &typed)
{
    // The open tank is carried from one fill-up to the next. Each economy is computed against the
    // tank before that fill-up, and only then is the tank moved past it.
    fuel::OpenTank tank;
    for (const TypedFillUp &f : typed) {
        fuel::FillFacts fact;
        fact.full = f.full;
        fact.price = f.price;
        fact.total = f.total;
        // withCost fills the missing price or total from the other and the volume.
        fact = fuel::withCost(fact, f.gallons);
        const double mpg = fuel::newFillUpEconomy({f.odometer, f.gallons, f.full, false}, tank).economy;
        tank = fuel::afterFillUp(tank, f.odometer, f.gallons, fact);
        QList<store::FileChange> changes;
        // Each fill-up is committed on its own, as one dialog save. Fatal failures here end only
        // this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(fuel::addFillUp(changes, kTruck, {f.date, f.odometer, f.gallons, mpg}, fact));
        ASSERT_TRUE(store::commitChanges(QStringLiteral("a fuel-up"), changes).done());
    }
}

// A file as a spreadsheet in `locale` opens and saves it: a cell its number
// form reads (9.875 as a German thousands group) becomes that number,
// written back in that form; any other cell stays text as it was.
QByteArray resavedUnder(const QLocale &locale, const QString &csv)
{
    // A copy of the locale with grouping turned off. Numbers written back carry no thousands
    // separators, only that locale's decimal sign.
    QLocale form = locale;
    form.setNumberOptions(QLocale::OmitGroupSeparator);
    QString out;
    for (const transfer::CsvRow &row : transfer::parseCsv(csv)) {
        QStringList fields;
        for (const QString &field : row.fields) {
            bool number = false;
            // The cell is parsed as that locale would read it. Under de_DE, "9.875" is a group and
            // gives 9875, which is then written back as 9875.
            const double value = locale.toDouble(field, &number);
            // 'g' with 15 significant digits writes the parsed value back without an exponent or
            // padding at these magnitudes. Cells that are not numbers keep their text unchanged.
            fields << (number ? form.toString(value, 'g', 15) : field);
        }
        out += transfer::csvRecord(fields);
    }
    return out.toUtf8();
}

// The fuel log exported, opened and saved by a German and a French
// spreadsheet, and imported into the emptied log: the same files, to the
// last digit, a top-up of 0.125 included.
TEST_F(TransferTest, anExportComesBackExactlyUnderEveryNumberForm)
{
    // Five fill-ups are typed in. The first, with no fuel, only starts the tank. The 0.125 top-up
    // has a price and no total, so the dialog derives 0.125 × 3.459 = 0.432, kept as 0.43. The
    // fourth has only a total, so its price is derived.
    const QList<TypedFillUp> typed{{{2025, 3, 1}, 10000, 0, true, {}, {}},
                                   {{2025, 3, 15}, 10300, 9.875, true, 3.459, 34.16},
                                   {{2025, 3, 20}, 10310, 0.125, false, 3.459, {}},
                                   {{2025, 4, 1}, 10600, 10.37, true, {}, 35.87},
                                   {{2025, 4, 15}, 10900, 10.125, true, 1.459, 14.77}};
    const QString gas = QStringLiteral("TVNDATA/My Truck.gas"), facts = QStringLiteral("TVNDATA/My Truck.gfc");
    // The log starts empty, and the dialog's files are kept as the reference bytes.
    write(at(gas), {});
    ASSERT_NO_FATAL_FAILURE(typeFillUps(typed));
    const QByteArray gasFile = read(at(gas)), factsFile = read(at(facts));
    store::CurrentVehicleState truck;
    truck.FileStem = kTruck;
    truck.GasLogOn = true;
    const QString csv = transfer::exportTable(transfer::Table::Fuel, truck, ui::today()).csv;
    // The top-up is exported with four decimals for the volume and price and whole cents for the
    // total. That is the form each spreadsheet then reads under its own number rules.
    EXPECT_TRUE(csv.contains(QStringLiteral("2025-03-20,10310,0.1250,,no,no,3.4590,0.43\r\n")))
        << csv.toStdString();
    // "C" leaves the file as a plain reader would. The others turn every cell their locale parses
    // into that locale's form before import.
    for (const char *name : {"C", "de_DE", "fr_FR"}) {
        const QByteArray file = resavedUnder(QLocale(QString::fromLatin1(name)), csv);
        // The log is emptied and the facts file removed for each locale, so every import starts
        // from nothing.
        write(at(gas), {});
        QFile::remove(at(facts));
        write(at(QStringLiteral("fuel.csv")), file);
        Import import(LogKind::Fuel, kTruck);
        ASSERT_TRUE(import.open(at(QStringLiteral("fuel.csv")))) << name;
        EXPECT_TRUE(import.preview().refused.isEmpty()) << name << import.preview().refused.value(0).reason.toStdString();
        EXPECT_TRUE(import.preview().checks.isEmpty()) << name << import.preview().checks.value(0).reason.toStdString();
        QString why;
        ASSERT_TRUE(import.commit(&why)) << name << why.toStdString();
        // The files must match byte for byte what typing the fill-ups produced.
        EXPECT_EQ(read(at(gas)), gasFile) << name;
        EXPECT_EQ(read(at(facts)), factsFile) << name;
    }
}

} // namespace

namespace {

// An owner's export from another tracker imported, taken back, and imported
// again: the same files as the fill-ups typed one by one; and once a
// fuel-up is recorded after an import, it is no longer taken back.
TEST_F(TransferTest, anImportTakenBackAndImportedAgainIsTheFillUpsTypedByHand)
{
    // The same LubeLogger rows as in the layout test; they are typed by hand first to get the
    // reference bytes.
    const QString gas = QStringLiteral("TVNDATA/My Truck.gas"), facts = QStringLiteral("TVNDATA/My Truck.gfc");
    const QByteArray file = "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes\n"
                            "11/2/2026,20400,10.5,36.75,0,True,False,\n"
                            "11/9/2026,20610,4.2,14.70,0,False,False,top-up\n"
                            "11/16/2026,20700,9.0,31.50,0,True,False,\n";
    write(at(gas), {});
    // The totals are given and the prices left out, as the Cost column gives them.
    ASSERT_NO_FATAL_FAILURE(typeFillUps({{{2026, 11, 2}, 20400, 10.5, true, {}, 36.75},
                                         {{2026, 11, 9}, 20610, 4.2, false, {}, 14.70},
                                         {{2026, 11, 16}, 20700, 9.0, true, {}, 31.50}}));
    const QByteArray byHand = read(at(gas)), byHandFacts = read(at(facts));
    // The log is emptied before the import. No import record exists yet, so the state is None.
    write(at(gas), {});
    QFile::remove(at(facts));
    EXPECT_EQ(transfer::lastImport(LogKind::Fuel, kTruck).state, transfer::LastImport::None);

    write(at(QStringLiteral("lube.csv")), file);
    // Committing writes both logs and the record of the last import. A failed ASSERT inside this
    // lambda leaves only the lambda.
    const auto importOnce = [&] {
        Import import(LogKind::Fuel, kTruck);
        ASSERT_TRUE(import.open(at(QStringLiteral("lube.csv"))));
        QString why;
        ASSERT_TRUE(import.commit(&why)) << why.toStdString();
    };
    importOnce();
    EXPECT_EQ(read(at(gas)), byHand);
    EXPECT_EQ(read(at(facts)), byHandFacts);
    const transfer::LastImport last = transfer::lastImport(LogKind::Fuel, kTruck);
    // The record names the three rows it added, and nothing has been recorded after them, so the
    // import can be taken back.
    EXPECT_EQ(last.state, transfer::LastImport::Possible);
    EXPECT_EQ(last.rows, 3);

    QString why;
    // Taking it back restores the empty log, removes the facts file the import created, and
    // deletes the record itself.
    ASSERT_TRUE(transfer::undoLastImport(LogKind::Fuel, kTruck, &why)) << why.toStdString();
    EXPECT_EQ(read(at(gas)), QByteArray());
    EXPECT_FALSE(QFile::exists(at(facts)));
    EXPECT_FALSE(QFile::exists(transfer::lastImportPath(LogKind::Fuel, kTruck)));
    EXPECT_EQ(transfer::lastImport(LogKind::Fuel, kTruck).state, transfer::LastImport::None);

    // Importing again gives the same bytes, so taking the import back left nothing behind that
    // changes a later import.
    importOnce();
    EXPECT_EQ(read(at(gas)), byHand);
    EXPECT_EQ(read(at(facts)), byHandFacts);

    // A fuel-up recorded after it: the import stays.
    QList<store::FileChange> changes;
    // A fill-up added after the import, with empty facts, is enough to make the import state
    // Overtaken.
    ASSERT_TRUE(fuel::addFillUp(changes, kTruck, {QDate(2026, 12, 1), 21000, 10, 30}, {}));
    ASSERT_TRUE(store::commitChanges(QStringLiteral("a fuel-up"), changes).done());
    const QByteArray after = read(at(gas));
    EXPECT_EQ(transfer::lastImport(LogKind::Fuel, kTruck).state, transfer::LastImport::Overtaken);
    // The refusal leaves the log exactly as it was after the later fill-up.
    EXPECT_FALSE(transfer::undoLastImport(LogKind::Fuel, kTruck, &why));
    EXPECT_EQ(why, "The last import can no longer be taken back: the fuel log changed after it.");
    EXPECT_EQ(read(at(gas)), after);
}

// A maintenance import taken back leaves the log and its costs byte for
// byte as they were, the log's own entries and costs kept.
TEST_F(TransferTest, aMaintenanceImportTakenBackLeavesTheLogAsItWas)
{
    const QString log = QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".log");
    const QString costs = QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".lfc");
    // An entry with a cost of 12.5 already in the log; taking the import back must keep it and its
    // cost.
    ASSERT_TRUE(maintlog::recordLogEntry(QStringLiteral("an entry"), kStem,
                                         {QDate(2026, 7, 1), 46100, QStringLiteral("Wipers")}, {12.5, {}})
                    .done());
    const QByteArray logBefore = read(at(log)), costsBefore = read(at(costs));
    // "1,234" sits beside "45.20", so it is read as a thousands group, 1234.
    write(at(QStringLiteral("service.csv")), "Date,Odometer,Description,Cost\n2026-11-01,46200,Oil,45.20\n"
                                              "2026-11-07,46360,Timing belt,\"1,234\"\n");
    Import import(LogKind::Maintenance, kStem);
    ASSERT_TRUE(import.open(at(QStringLiteral("service.csv"))));
    ASSERT_TRUE(import.commit());
    // This confirms the import changed the log, so the restore compared below is a real one.
    EXPECT_NE(read(at(log)), logBefore);
    QString why;
    ASSERT_TRUE(transfer::undoLastImport(LogKind::Maintenance, kStem, &why)) << why.toStdString();
    EXPECT_EQ(read(at(log)), logBefore);
    EXPECT_EQ(read(at(costs)), costsBefore);
    // The first undo consumed the record, so a second undo finds nothing to take back.
    EXPECT_FALSE(transfer::undoLastImport(LogKind::Maintenance, kStem, &why));
    EXPECT_EQ(why, "There is no import into the maintenance log to take back.");
}

// The odometer an import raised goes back down when it is taken back, as
// the rest of it does; a newer reading the owner gave since stands, and a
// record that names no plain reading puts nothing into carinfo.dat.
TEST_F(TransferTest, anImportTakenBackLowersTheOdometerItRaised)
{
    // The registry holds each vehicle's current reading and its date.
    const QString registry = QStringLiteral("TVNDATA/carinfo.dat");
    // The last row, 45600 on 2026-03-09, is higher than the registry's reading, so the import
    // raises it.
    write(at(QStringLiteral("past.csv")), "date,odometer,gallons\r\n2026-03-01,45300,10\r\n2026-03-09,45600,10\r\n");
    const auto importOnce = [&] {
        Import import(LogKind::Fuel, kTruck);
        ASSERT_TRUE(import.open(at(QStringLiteral("past.csv"))));
        QString why;
        ASSERT_TRUE(import.commit(&why)) << why.toStdString();
    };
    const auto undo = [] {
        QString why;
        EXPECT_TRUE(transfer::undoLastImport(LogKind::Fuel, kTruck, &why)) << why.toStdString();
    };
    const QByteArray before = read(at(registry));
    importOnce();
    EXPECT_TRUE(read(at(registry)).contains("\"My Truck\",\"45600\",\"YES\",\"YES\",\"My Truck\",#2026-03-09#"));
    undo();
    // Taking the import back restores the registry to its exact earlier bytes.
    EXPECT_EQ(read(at(registry)), before);

    importOnce();
    store::FileChange newer;
    // A newer reading of 45900 is given after the import. Taking the import back must keep it,
    // while still emptying the fuel log.
    ASSERT_TRUE(store::mileageChange(kTruck, QStringLiteral("45900"), QDate(2026, 12, 13), newer));
    ASSERT_TRUE(store::commitChanges(QStringLiteral("a reading"), {newer}).done());
    const QByteArray withNewer = read(at(registry));
    undo();
    EXPECT_EQ(read(at(registry)), withNewer);
    EXPECT_EQ(read(at(QStringLiteral("TVNDATA/My Truck.gas"))), QByteArray());

    // The registry is put back to its starting bytes before the third import.
    write(at(registry), before);
    importOnce();
    const QString record = transfer::lastImportPath(LogKind::Fuel, kTruck);
    QByteArray hostile = read(record);
    // The record's earlier reading, "45000", is replaced with text holding escaped quotes and a
    // line break, so it no longer names a plain reading.
    hostile.replace("\"before\":\"45000\"", "\"before\":\"1\\\"\\r\\n\\\"evil\"");
    // This proves the replacement matched, so the case below really runs against an altered
    // record.
    ASSERT_NE(hostile, read(record));
    write(record, hostile);
    const QByteArray raised = read(at(registry));
    undo();
    // The undo still succeeds but writes nothing into the registry. The raised reading stays as it
    // was.
    EXPECT_EQ(read(at(registry)), raised);
}

} // namespace
