/*
 * Tests the conversions and wording that follow a vehicle's units. Mile figures from rules and the
 * catalogue become round kilometre figures, and stored distances, volumes and economy convert
 * exactly. Economy is shown as litres per 100 km or as stored, program and owner texts are
 * reworded, units are preset from a locale's measurement system, and each vehicle keeps a one-line
 * .uni file. VehicleUnits pairs a UnitSystem with a litres-per-100 flag, and its default is miles
 * with US gallons.
 */
#include "storetest.h"

#include "core/store/units.h"

#include <QLocale>

using namespace store;

namespace {

// The default VehicleUnits is what a vehicle without a units file gets, and what the US
// measurement system maps to.
const VehicleUnits kUs{};
const VehicleUnits kImperial{UnitSystem::MilesImperialGallons, true};
// Both kilometre constants use KilometresLitres and differ only in whether economy is given as
// litres per 100 km or as km per litre.
const VehicleUnits kPer100{UnitSystem::KilometresLitres, true};
const VehicleUnits kKmPerLitre{UnitSystem::KilometresLitres, false};

class UnitsFileTest : public storetest::StoreTest {};

} // namespace

// For kilometre units scaledDistance converts miles to km and rounds the result to a round figure:
// 3000 miles is 4828.032 km, given as 5000. Mile units, US or imperial, keep the figure unchanged.
TEST(Units, MilesBecomeRoundKilometres)
{
    // The distances the rules and the catalogue count in miles, and what a
    // kilometre vehicle is offered instead.
    const struct {
        qint64 miles;
        qint64 km;
    } cases[] = {
        {0, 0},         {5, 8},         {100, 150},     {250, 400},     {500, 800},
        {750, 1200},    {1000, 1500},   {3000, 5000},   {5000, 8000},   {6000, 10000},
        {7500, 12000},  {10000, 15000}, {12000, 20000}, {15000, 25000}, {24000, 40000},
        {30000, 50000}, {60000, 100000}, {100000, 150000},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scaledDistance(c.miles, kPer100), c.km) << c.miles << " miles";
        EXPECT_EQ(scaledDistance(c.miles, kKmPerLitre), c.km) << c.miles << " miles";
        EXPECT_EQ(scaledDistance(c.miles, kUs), c.miles);
        EXPECT_EQ(scaledDistance(c.miles, kImperial), c.miles);
    }
}

// The figure keeps its sign (-4828 gives -5000). Small values go to a whole number (9.4 gives 9,
// 0.4 gives 0), and larger ones to a round figure near them: 4400 gives 4000, 4600 gives 5000 and
// 1399 gives 1500.
TEST(Units, RoundNumbersAreTheNearestStep)
{
    const struct {
        double value;
        qint64 expected;
    } cases[] = {
        {4828.032, 5000}, {4400, 4000}, {4600, 5000}, {1207, 1200}, {1399, 1500}, {9.4, 9},
        {-4828, -5000},   {96.1, 100},  {34.0, 30},   {0.4, 0},     {999999, 1000000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundNumber(c.value), c.expected) << c.value;
}

TEST(Units, ExactConversionsOfStoredValues)
{
    // The factors are 1.609344 km per mile, 3.785411784 litres per US gallon and 4.54609 litres
    // per imperial gallon.
    EXPECT_DOUBLE_EQ(convertDistance(100, kUs, kPer100), 160.9344);
    EXPECT_DOUBLE_EQ(convertDistance(160.9344, kKmPerLitre, kImperial), 100);
    EXPECT_DOUBLE_EQ(convertDistance(100, kUs, kImperial), 100);
    EXPECT_DOUBLE_EQ(convertVolume(10, kUs, kPer100), 37.85411784);
    EXPECT_DOUBLE_EQ(convertVolume(4.54609, kPer100, kImperial), 1);
    // 30 miles per US gallon: 12.75 km per litre, 36.03 miles per imperial gallon.
    EXPECT_NEAR(convertEconomy(30, kUs, kPer100), 12.7543, 1e-4);
    EXPECT_NEAR(convertEconomy(30, kUs, kImperial), 36.0285, 1e-4);
    EXPECT_NEAR(convertEconomy(convertEconomy(30, kUs, kPer100), kPer100, kUs), 30, 1e-12);
}

TEST(Units, EconomyShownAsLitresPer100KilometresOrAsStored)
{
    // 100 / 12.5 km per litre gives 8 litres per 100 km. Other units show the stored figure.
    EXPECT_DOUBLE_EQ(displayedEconomy(12.5, kPer100), 8);
    EXPECT_DOUBLE_EQ(displayedEconomy(12.5, kKmPerLitre), 12.5);
    EXPECT_DOUBLE_EQ(displayedEconomy(30, kUs), 30);
    // The baseline record holds 0: there is no use to show, and no infinity.
    EXPECT_DOUBLE_EQ(displayedEconomy(0, kPer100), 0);
    EXPECT_EQ(economyUnit(kUs), QStringLiteral("MPG"));
    EXPECT_EQ(economyUnit(kImperial), QStringLiteral("MPG (imp.)"));
    EXPECT_EQ(economyUnit(kPer100), QStringLiteral("L/100 km"));
    EXPECT_EQ(economyUnit(kKmPerLitre), QStringLiteral("km/L"));
}

// Program texts have their words and figures replaced. For kilometres, 3000 miles becomes 5000 km
// through scaledDistance. Imperial keeps mile figures but says imperial gallons and fuel instead
// of gas. A word that was put in is not replaced again, so "Gallons used" gets "Imperial" only
// once.
TEST(Units, TextsSayTheVehiclesUnits)
{
    const struct {
        const char *miles;
        VehicleUnits units;
        const char *said;
    } cases[] = {
        {"Current Mileage:", kUs, "Current Mileage:"},
        {"Current Mileage:", kPer100, "Current Odometer:"},
        {"Enter # of gallons used:", kPer100, "Enter # of litres used:"},
        {"Enter # of gallons used:", kImperial, "Enter # of imperial gallons used:"},
        {"Gas Mileage is:", kPer100, "Fuel Use is:"},
        {"Gas Mileage is:", kKmPerLitre, "Economy is:"},
        {"View/Print Gas Log", kPer100, "View/Print Fuel Log"},
        {"Gas Mileage is:", kImperial, "Economy is:"},
        {"Update Gas Usage", kImperial, "Update Fuel Usage"},
        {"View/Print Gas Log", kImperial, "View/Print Fuel Log"},
        {"GAS MILEAGE (only if the vehicle keeps a gas log)", kImperial,
         "FUEL ECONOMY (only if the vehicle keeps a fuel log)"},
        {"Fatal Error: Unable to open gas file.", kImperial, "Fatal Error: Unable to open fuel log file."},
        {"The gas log was not read completely", kKmPerLitre, "The fuel log was not read completely"},
        // A word put in is not replaced again.
        {"Gallons used", kImperial, "Imperial gallons used"},
        {"Miles per gallon", kPer100, "Litres per 100 km"},
        {"Miles per gallon", kKmPerLitre, "Kilometres per litre"},
        {"Miles per gallon", kImperial, "Miles per imperial gallon"},
        {"MPG", kPer100, "L/100 km"},
        {"MPG", kImperial, "MPG (imp.)"},
        {"Increment (Miles)", kPer100, "Increment (km)"},
        {"Odometer (miles)", kPer100, "Odometer (kilometres)"},
        {"You entered a substantially higher mileage. Is this correct?", kPer100,
         "You entered a substantially higher odometer reading. Is this correct?"},
        {"every 6 months or 3000 miles; last serviced at 0 miles", kPer100,
         "every 6 months or 5000 km; last serviced at 0 km"},
        {"every 6 months or 3000 miles", kImperial, "every 6 months or 3000 miles"},
        {"every 5000 to 10000 miles", kPer100, "every 8000 to 15000 km"},
        {"the last multiple of a 3000 mile interval", kPer100, "the last multiple of a 5000 km interval"},
        {"Your updated fuel mileage will not be displayed", kPer100, "Your updated fuel use will not be displayed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inUnitsOrAsWritten(QString::fromUtf8(c.miles), c.units), QString::fromUtf8(c.said)) << c.miles;
}

TEST(Units, NoMileOrGallonLeftForAKilometreVehicle)
{
    const char *const texts[] = {
        "Mileage last updated on:", "Service Due By Mileage", "MILEAGE", "GALLONS", "GALS",
        "Miles travelled since last update:", "Wait until due by mileage", "interval in miles",
        "This program has a Gas Mileage Tracking feature.", "gas mileage log",
        "Error. Gallons used must be greater than zero",
    };
    // Both kilometre unit sets are checked with a case-insensitive substring test, so no word
    // containing "mile" or "gal" may remain.
    for (const VehicleUnits &units : {kPer100, kKmPerLitre}) {
        for (const char *text : texts) {
            const QString said = inUnitsOrAsWritten(QString::fromUtf8(text), units);
            EXPECT_FALSE(said.contains(QStringLiteral("mile"), Qt::CaseInsensitive)) << said.toStdString();
            EXPECT_FALSE(said.contains(QStringLiteral("gal"), Qt::CaseInsensitive)) << said.toStdString();
        }
    }
}

// Outside the US units the fuel log speaks of fuel, as it does for a
// kilometre vehicle.
TEST(Units, NoGasLeftOutsideTheUsUnits)
{
    const char *const texts[] = {"Gas Mileage", "Current Gas Mileage:", "Update Gas Usage", "View/Print Gas Log",
                                 "The gas log is full", "This program has a Gas Mileage Tracking feature.",
                                 "GAS MILEAGE"};
    // Imperial is checked along with the two kilometre sets, since any unit set other than US
    // speaks of fuel.
    for (const VehicleUnits &units : {kImperial, kPer100, kKmPerLitre}) {
        for (const char *text : texts) {
            const QString said = inUnitsOrAsWritten(QString::fromUtf8(text), units);
            EXPECT_FALSE(said.contains(QStringLiteral("gas"), Qt::CaseInsensitive)) << said.toStdString();
        }
    }
}

// An owner's own text (a help file) is said in the vehicle's units where
// every figure in it can be; a figure that cannot keeps the text as written.
TEST(Units, OwnTextsInUnitsOrAsWritten)
{
    const struct {
        const char *text;
        VehicleUnits units;
        const char *said;
    } cases[] = {
        {"At least 1000 miles.", kPer100, "At least 1500 km."},
        {"due soon from 750 miles before its due mileage", kKmPerLitre,
         "due soon from 1200 km before its due odometer reading"},
        {"View/Print Gas Log shows every fill-up", kImperial, "View/Print Fuel Log shows every fill-up"},
        {"At least 1000 miles.", kImperial, "At least 1000 miles."},
        {"Change the oil every 5,000 miles", kPer100, "Change the oil every 5,000 miles"},
        {"Every 12000-15000 miles or so", kPer100, "Every 12000-15000 miles or so"},
        {"About 10k miles", kKmPerLitre, "About 10k miles"},
        {"The tank holds 12.5 gallons", kPer100, "The tank holds 12.5 gallons"},
        {"The tank holds 12.5 gallons", kImperial, "The tank holds 12.5 gallons"},
        {"Expect 30 miles per gallon", kPer100, "Expect 30 miles per gallon"},
        {"Expect 30 MPG on the Gas Mileage line", kImperial, "Expect 30 MPG on the Gas Mileage line"},
        {"Change the oil every 5,000 miles", kUs, "Change the oil every 5,000 miles"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inUnitsOrAsWritten(QString::fromUtf8(c.text), c.units), QString::fromUtf8(c.said)) << c.text;
}

TEST(Units, PresetFromTheMeasurementSystem)
{
    // Metric maps to litres per 100 km and the UK system to imperial gallons. A German locale
    // reports the metric system.
    EXPECT_EQ(unitsForMeasurementSystem(QLocale::MetricSystem), kPer100);
    EXPECT_EQ(unitsForMeasurementSystem(QLocale::ImperialUKSystem), kImperial);
    EXPECT_EQ(unitsForMeasurementSystem(QLocale::ImperialUSSystem), kUs);
    EXPECT_EQ(unitsForMeasurementSystem(QLocale(QLocale::German, QLocale::Germany).measurementSystem()), kPer100);
    // Every choice is offered once, each under its own name.
    const QList<VehicleUnits> choices = unitChoices();
    ASSERT_EQ(choices.size(), 4);
    // indexOf returns the first match, so each choice being found at its own index shows the four
    // choices are distinct.
    for (qsizetype i = 0; i < choices.size(); ++i)
        EXPECT_EQ(choices.indexOf(choices.at(i)), i);
}

TEST_F(UnitsFileTest, WrittenAsOneRecordLineAndReadBack)
{
    const struct {
        VehicleUnits units;
        QByteArray bytes;
    } cases[] = {
        {kUs, "\"MI-US\",\"MPG\"\r\n"},
        {kImperial, "\"MI-IMP\",\"MPG\"\r\n"},
        {kPer100, "\"KM\",\"L/100KM\"\r\n"},
        {kKmPerLitre, "\"KM\",\"KM/L\"\r\n"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeVehicleUnits(QStringLiteral("Camrmry1"), c.units));
        EXPECT_EQ(readBytes(QStringLiteral("TVNDATA/Camrmry1.uni")), c.bytes);
        // back starts from a different value so that a passing check shows the read set it.
        VehicleUnits back{UnitSystem::MilesImperialGallons, false};
        ASSERT_TRUE(readVehicleUnits(QStringLiteral("Camrmry1"), back));
        EXPECT_EQ(back, c.units);
        EXPECT_EQ(back.litresPer100, c.units.litresPer100);
    }
}

TEST_F(UnitsFileTest, AVehicleWithoutTheFileCountsInMilesAndUsGallons)
{
    // A missing file is not an error. The read sets US units, overwriting the kilometre value the
    // caller passed in.
    VehicleUnits units = kPer100;
    ASSERT_TRUE(readVehicleUnits(QStringLiteral("Fords GL"), units));
    EXPECT_EQ(units, kUs);
}

TEST_F(UnitsFileTest, AnUnknownOrDamagedFileIsAnErrorNotMiles)
{
    // An unknown token, a missing second field, lowercase tokens and an empty file each fail with
    // an error naming the file, rather than falling back to miles. Token matching is
    // case-sensitive.
    for (const QByteArray &bytes : {QByteArray("\"LEAGUES\",\"MPG\"\r\n"), QByteArray("\"KM\"\r\n"),
                                    QByteArray("\"km\",\"l/100km\"\r\n"), QByteArray()}) {
        writeBytes(QStringLiteral("TVNDATA/Fords GL.uni"), bytes);
        VehicleUnits units;
        QString error;
        EXPECT_FALSE(readVehicleUnits(QStringLiteral("Fords GL"), units, &error)) << bytes.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("Fords GL.uni"))) << error.toStdString();
    }
}
