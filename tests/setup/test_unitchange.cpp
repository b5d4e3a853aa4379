/*
 * Tests that setup::changeVehicleUnits rewrites one vehicle's files into new units and can bring
 * them back. The fixture builds a registry of two vehicles plus a schedule, fuel log and
 * maintenance log for the Golf. Each test then changes units and compares bytes or parsed records.
 * The tests cover the exact conversions, the round trip through the kept readings in Golfiant.uni,
 * the fill and entry facts, and interval rounding. They also check that a failed read, write or
 * put-back leaves every file as it was, or that a later recovery restores it.
 */
#include "coretest.h"

#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/setup/unitchange.h"
#include "core/store/changes.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QDir>

#include <cmath>

namespace {

// Default units are the miles and US gallons the fixture data is written in; kKm is the same
// vehicle in kilometres and litres.
const store::VehicleUnits kMiles{};
const store::VehicleUnits kKm{store::UnitSystem::KilometresLitres, true};

// The Bomber's schedule file "Bob'r LX" is never written by the fixture, so tests only compare it
// before and after to prove the other vehicle is left alone.
const QByteArray kRegistry = "\"1999\",\"Bob's Bomber LX\",\"88000\",\"YES\",\"NO\",\"Bob'r LX\",#2026-10-01#\r\n"
                             "\"2019\",\"Golf Variant\",\"30000\",\"YES\",\"YES\",\"Golfiant\",#2026-11-02#\r\n";
const QByteArray kGas = "#2026-01-01#,20000,0,0\r\n"
                        "#2026-02-01#,20300,10,30\r\n"
                        "#2026-03-01#,20600,12.5,24\r\n";
const QByteArray kLog = "#2026-01-01#,\"Maintenance log started\",20000\r\n"
                        "#2026-06-01#,\"Oil, filter\",29500\r\n";

class UnitChangeTest : public DataDirTest {
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        write(QStringLiteral("TVNDATA/carinfo.dat"), kRegistry);
        store::Schedule s;
        // Every catalogue item gets the same last service at 27000 miles, so converted readings
        // can be checked on any item; item 1 alone has a 3000-mile interval.
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            s[n].ItemNo = qint16(n);
            s[n].Enabled = 1;
            s[n].setDescription(QStringLiteral("Item %1").arg(n));
            s[n].MileInterval = n == 1 ? 3000 : 7500;
            s[n].MonthInterval = 6;
            s[n].LastMileage = 27000;
            s[n].LastDate = QDate(2026, 5, 1);
        }
        ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Golfiant"), s));
        write(QStringLiteral("TVNDATA/Golfiant.gas"), kGas);
        write(QStringLiteral("TVNDATA/Golfiant.log"), kLog);
    }

    // Every file of the data folder with its bytes.
    static QMap<QString, QByteArray> files()
    {
        QMap<QString, QByteArray> out;
        // Hidden files are included so any extra file a change leaves behind shows up when two
        // snapshots are compared.
        for (const QString &name : QDir(QStringLiteral("TVNDATA")).entryList(QDir::Files | QDir::Hidden))
            out.insert(name, read(QStringLiteral("TVNDATA/") + name));
        return out;
    }
};

} // namespace

TEST_F(UnitChangeTest, milesToKilometresConvertsEveryFileOfTheVehicle)
{
    const QByteArray bomberSchedule = read(QStringLiteral("TVNDATA/Bob'r LX"));
    const setup::UnitChange c = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
    ASSERT_TRUE(c.done) << c.error.toStdString();
    // 30000 miles × 1.609344 = 48280.32, rounded to 48280.
    EXPECT_EQ(c.mileage, 48280);
    // Readings exactly, to the nearest kilometre; the other vehicle untouched.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"1999\",\"Bob's Bomber LX\",\"88000\",\"YES\",\"NO\",\"Bob'r LX\",#2026-10-01#\r\n"
                         "\"2019\",\"Golf Variant\",\"48280\",\"YES\",\"YES\",\"Golfiant\",#2026-11-02#\r\n"));
    // 20000 × 1.609344 = 32186.88 → 32187 and 29500 × 1.609344 = 47475.648 → 47476.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.log")),
              QByteArray("#2026-01-01#,\"Maintenance log started\",32187\r\n"
                         "#2026-06-01#,\"Oil, filter\",47476\r\n"));
    // Litres in double precision, and km per litre from the readings in km.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.gas")).toStdString(),
              std::string("#2026-01-01#,32187,0,0\r\n"
                          "#2026-02-01#,32670,37.85411784,12.7595094008261\r\n"
                          "#2026-03-01#,33152,47.3176473,10.1864737576782\r\n"));
    // The readings in miles kept after the units, for the way back.
    EXPECT_TRUE(read(QStringLiteral("TVNDATA/Golfiant.uni"))
                    .startsWith("\"KM\",\"L/100KM\"\r\n\"MI\"\r\n20000,32187\r\n"))
        << read(QStringLiteral("TVNDATA/Golfiant.uni")).constData();
    // Intervals as round numbers, months as they were.
    store::Schedule s;
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), s));
    // 3000 miles is 4828 km exactly but is stored as 5000; 7500 (12070 km) becomes 12000.
    // LastMileage 27000 is a reading, so it gets the exact 43452.288 → 43452.
    EXPECT_EQ(s[1].MileInterval, 5000);
    EXPECT_EQ(s[2].MileInterval, 12000);
    EXPECT_EQ(s[1].LastMileage, 43452);
    EXPECT_EQ(s[1].MonthInterval, 6);
    EXPECT_EQ(s[1].LastDate, QDate(2026, 5, 1));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob'r LX")), bomberSchedule);

    // And back: readings return to within a unit, intervals to round miles.
    const setup::UnitChange back = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kKm, kMiles);
    ASSERT_TRUE(back.done) << back.error.toStdString();
    EXPECT_EQ(back.mileage, 30000);
    // Readings come back byte for byte, because the kept mile/kilometre pairs map 32187 back to
    // 20000 instead of dividing.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.log")), kLog);
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), s));
    // Intervals go through the same rounding again, and 5000 km lands on 3000 miles.
    EXPECT_EQ(s[1].MileInterval, 3000);
    EXPECT_EQ(s[2].MileInterval, 7500);
    EXPECT_EQ(s[1].LastMileage, 27000);
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.gas")), kGas);
    EXPECT_TRUE(read(QStringLiteral("TVNDATA/Golfiant.uni")).startsWith("\"MI-US\",\"MPG\"\r\n\"KM\"\r\n"));
}

// Kilometres to miles and back: whole miles cannot hold every kilometre
// (20000 and 19999 km are both 12427 miles), yet every reading, volume and
// figure comes back as it was; a reading made in miles between the two
// changes is converted.
TEST_F(UnitChangeTest, kilometresToMilesAndBackGiveBackEveryReading)
{
    const QString stem = QStringLiteral("Golfiant");
    write(QStringLiteral("TVNDATA/carinfo.dat"),
          "\"2019\",\"Golf Variant\",\"22300\",\"YES\",\"YES\",\"Golfiant\",#2026-11-02#\r\n");
    write(QStringLiteral("TVNDATA/Golfiant.uni"), "\"KM\",\"L/100KM\"\r\n");
    // 1600 km on 80 L and 700 km on 35 L: 5 L/100 km each.
    const QByteArray gas = "#2026-01-01#,20000,0,0\r\n#2026-02-01#,21600,80,20\r\n#2026-03-01#,22300,35,20\r\n";
    write(QStringLiteral("TVNDATA/Golfiant.gas"), gas);
    write(QStringLiteral("TVNDATA/Golfiant.log"), "#2026-01-01#,\"Maintenance log started\",20000\r\n");
    store::Schedule s;
    ASSERT_TRUE(store::readScheduleFile(stem, s));
    // The schedule reading is set to one of the fuel log's readings; after the round trip it must
    // still be 21600.
    s[1].LastMileage = 21600;
    ASSERT_TRUE(store::writeScheduleFile(stem, s));
    // Intervals become round numbers each way, by design; readings do not.
    QMap<QString, QByteArray> km = files();
    // The kept-readings file and the schedule (whose intervals are rounded) are left out; every
    // other file must come back byte for byte.
    km.remove(QStringLiteral("Golfiant.uni"));
    km.remove(stem);

    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kKm, kMiles).done);
    const fuel::FuelLogRead miles = fuel::readFuelLog(stem, -1);
    ASSERT_EQ(miles.records.size(), 3);
    // 20000 / 1.609344 = 12427.4 → 12427, 21600 → 13421.8 → 13422, and 22300 → 13856.7 → 13857.
    EXPECT_EQ(miles.records.at(0).Mileage, 12427);
    EXPECT_EQ(miles.records.at(1).Mileage, 13422);
    EXPECT_EQ(miles.records.at(2).Mileage, 13857);

    const setup::UnitChange back = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
    ASSERT_TRUE(back.done) << back.error.toStdString();
    EXPECT_EQ(back.mileage, 22300);
    QMap<QString, QByteArray> now = files();
    now.remove(QStringLiteral("Golfiant.uni"));
    now.remove(stem);
    for (auto it = km.cbegin(); it != km.cend(); ++it)
        EXPECT_EQ(now.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    // The same file names, so the round trip neither adds nor removes files.
    EXPECT_EQ(now.keys(), km.keys());
    ASSERT_TRUE(store::readScheduleFile(stem, s));
    EXPECT_EQ(s[1].LastMileage, 21600);

    // A fill-up logged in miles has no kilometre reading to go back to.
    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kKm, kMiles).done);
    // Appended while in miles, so this reading has no kept kilometre pair.
    write(QStringLiteral("TVNDATA/Golfiant.gas"), read(QStringLiteral("TVNDATA/Golfiant.gas"))
                                                      + "#2026-04-01#,14000,5,28.6\r\n");
    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm).done);
    const fuel::FuelLogRead after = fuel::readFuelLog(stem, -1);
    ASSERT_EQ(after.records.size(), 4);
    // The old last reading still maps back exactly to 22300. The new 14000 miles is multiplied
    // instead: 14000 × 1.609344 = 22530.8 → 22531.
    EXPECT_EQ(after.records.at(2).Mileage, 22300);
    EXPECT_EQ(after.records.at(3).Mileage, 22531);
}

// Each fill-up and entry keeps its facts, keyed by its new reading and
// volume; a price per gallon becomes one per litre, totals stay.
TEST_F(UnitChangeTest, theFactsFollowTheirRecordsIntoTheNewUnits)
{
    const QString stem = QStringLiteral("Golfiant");
    const fuel::FuelLogRead gas = fuel::readFuelLog(stem, -1);
    ASSERT_TRUE(gas.complete);
    fuel::FillFacts topUp, afterMissed;
    topUp.full = false;
    topUp.price = 3.0;
    topUp.total = 30.0;
    afterMissed.missedBefore = true;
    afterMissed.total = 40.0;
    // The first fill-up has default facts; the second has a partial fill with a price per gallon
    // and a total, the third a missed fill-up before it and a total only.
    const QList<fuel::FillFacts> facts{{}, topUp, afterMissed};
    ASSERT_TRUE(fuel::rewriteFillFacts(stem, gas.records, facts));
    const maintlog::MaintLogRead log = maintlog::readMaintLog(stem, -1);
    ASSERT_TRUE(log.complete);
    const QList<maintlog::EntryFacts> costs{{}, {80.0, {}}};
    ASSERT_TRUE(maintlog::rewriteEntryFacts(stem, log.entries, costs));

    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm).done);
    const fuel::FuelLogRead kmGas = fuel::readFuelLog(stem, -1);
    ASSERT_EQ(kmGas.records.size(), 3);
    EXPECT_EQ(kmGas.records.at(1).Mileage, 32670);
    const fuel::LogFacts kmFacts = fuel::fillFactsOf(stem, kmGas.records);
    ASSERT_FALSE(kmFacts.unreadable);
    EXPECT_FALSE(kmFacts.facts.at(1).full);
    // A price per gallon is divided by litres per gallon: 3.0 / 3.785411784 ≈ 0.7925 per litre.
    // The total of 30.0 is money and stays.
    EXPECT_NEAR(*kmFacts.facts.at(1).price, 3.0 / 3.785411784, 1e-9);
    EXPECT_EQ(kmFacts.facts.at(1).total, 30.0);
    EXPECT_TRUE(kmFacts.facts.at(2).missedBefore);
    EXPECT_EQ(kmFacts.facts.at(2).total, 40.0);
    // No price was set, so none is invented by the conversion.
    EXPECT_FALSE(kmFacts.facts.at(2).price);
    const maintlog::MaintLogRead kmLog = maintlog::readMaintLog(stem, -1);
    EXPECT_EQ(maintlog::entryFactsOf(stem, kmLog.entries).facts, (QList<maintlog::EntryFacts>{{}, {80.0, {}}}));

    // And back: the same facts on the same records as before.
    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kKm, kMiles).done);
    const fuel::FuelLogRead back = fuel::readFuelLog(stem, -1);
    const fuel::LogFacts backFacts = fuel::fillFactsOf(stem, back.records);
    ASSERT_EQ(backFacts.facts.size(), 3);
    // Multiplying back by 3.785411784 returns the price to 3.0 within rounding; the missed-fill
    // record compares equal as a whole.
    EXPECT_NEAR(*backFacts.facts.at(1).price, 3.0, 1e-9);
    EXPECT_EQ(backFacts.facts.at(2), afterMissed);
    EXPECT_EQ(maintlog::entryFactsOf(stem, maintlog::readMaintLog(stem, -1).entries).facts, costs);

    // A facts file that cannot be read would lose its facts: no change.
    for (const QString &path : {fuel::fillFactsPath(stem), maintlog::entryFactsPath(stem)}) {
        const QByteArray good = read(path);
        write(path, good + "#2026-07-01#,\"garbled");
        const QMap<QString, QByteArray> before = files();
        const setup::UnitChange c = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
        EXPECT_FALSE(c.done) << path.toStdString();
        EXPECT_TRUE(c.error.contains(path)) << c.error.toStdString();
        EXPECT_EQ(files(), before) << path.toStdString();
        write(path, good);
    }
}

TEST_F(UnitChangeTest, aFailedWriteLeavesEveryFileAsItWas)
{
    // The fuel log grows past the limit, so its rewrite fails after the
    // schedule was replaced; or the registry does, the last of all.
    QByteArray longGas = kGas;
    // 150 repeated fill-up lines make the fuel log far larger than the schedule; 80 spare vehicles
    // do the same for the registry.
    for (int i = 0; i < 150; ++i)
        longGas += "#2026-03-02#,20700,12.5,24\r\n";
    QByteArray longRegistry = kRegistry;
    for (int i = 0; i < 80; ++i)
        longRegistry += "\"2001\",\"Spare car " + QByteArray::number(i) + "\",\"1000\",\"NO\",\"NO\",\"Sparr " +
                        QByteArray::number(i % 10) + "\",#2026-11-02#\r\n";
    const struct {
        const char *what;
        QByteArray gas, registry;
    } cases[] = {{"fuel log", longGas, kRegistry}, {"registry", kGas, longRegistry}};
    for (const auto &c : cases) {
        write(QStringLiteral("TVNDATA/Golfiant.gas"), c.gas);
        write(QStringLiteral("TVNDATA/carinfo.dat"), c.registry);
        const QMap<QString, QByteArray> before = files();
        const qsizetype schedule = before.value(QStringLiteral("Golfiant")).size();
        // The grown file must exceed the schedule by over 200 bytes. The limit of schedule + 100
        // then lets the schedule be written but not the grown file.
        ASSERT_GT(qMax(c.gas.size(), c.registry.size()), schedule + 200) << c.what;
        setup::UnitChange change;
        {
            // The limit is scoped to this block, so the snapshot comparison below runs without it.
            testsupport::WriteLimit limit(rlim_t(schedule + 100));
            ASSERT_TRUE(limit.ok());
            change = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
        }
        EXPECT_FALSE(change.done) << c.what;
        EXPECT_FALSE(change.error.isEmpty()) << c.what;
        EXPECT_EQ(files(), before) << c.what;
    }
}

TEST_F(UnitChangeTest, aVehicleThatCannotBeReadWholeIsNotTouched)
{
    // A non-numeric reading makes the fuel log unreadable as a whole, and the change is refused
    // before any file is written.
    write(QStringLiteral("TVNDATA/Golfiant.gas"), kGas + "#2026-04-01#,oops,10,30\r\n");
    const QMap<QString, QByteArray> before = files();
    const setup::UnitChange c = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
    EXPECT_FALSE(c.done);
    EXPECT_TRUE(c.error.contains(QStringLiteral("Golfiant.gas"))) << c.error.toStdString();
    EXPECT_EQ(files(), before);
    // An unknown description is refused too, with no files touched.
    EXPECT_FALSE(setup::changeVehicleUnits(QStringLiteral("No such car"), kMiles, kKm).done);
    EXPECT_EQ(files(), before);
}

TEST_F(UnitChangeTest, aChangeOfGallonsOrOfTheEconomyViewLeavesEveryIntervalAndReadingAsItWas)
{
    const store::VehicleUnits imperial{store::UnitSystem::MilesImperialGallons, true};
    const store::VehicleUnits kmPerLitre{store::UnitSystem::KilometresLitres, false};
    // Intervals a coarse rounding would move: 105000 and 90000 and 3500.
    store::Schedule s;
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), s));
    s[3].MileInterval = 105000;
    s[4].MileInterval = 90000;
    s[5].MileInterval = 3500;
    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Golfiant"), s));
    const QMap<QString, QByteArray> miles = files();

    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, imperial).done);
    QMap<QString, QByteArray> now = files();
    // US to imperial gallons touches only volumes: the schedule, maintenance log and registry stay
    // byte for byte.
    for (const char *same : {"Golfiant", "Golfiant.log", "carinfo.dat"})
        EXPECT_EQ(now.value(QLatin1String(same)), miles.value(QLatin1String(same))) << same;
    // Gallons change; the odometer column stays as it was.
    const fuel::FuelLogRead gas = fuel::readFuelLog(QStringLiteral("Golfiant"));
    ASSERT_TRUE(gas.complete);
    EXPECT_EQ(gas.records.at(1).Mileage, 20300);
    // 10 US gal × 3.785411784 / 4.54609 ≈ 8.3267 imperial gallons.
    EXPECT_NEAR(gas.records.at(1).Gallons, 8.3267, 0.001);

    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), imperial, kMiles).done);
    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm).done);
    const QMap<QString, QByteArray> km = files();
    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kKm, kmPerLitre).done);
    now = files();
    // The readings in miles stay kept for a way back to them.
    EXPECT_EQ(now.value(QStringLiteral("Golfiant.uni")),
              QByteArray("\"KM\",\"KM/L\"\r\n") + km.value(QStringLiteral("Golfiant.uni")).mid(16));
    now.remove(QStringLiteral("Golfiant.uni"));
    QMap<QString, QByteArray> expected = km;
    expected.remove(QStringLiteral("Golfiant.uni"));
    EXPECT_EQ(now, expected);
    // Neither a gallon change nor an economy-view change lists any interval change.
    EXPECT_TRUE(setup::intervalChanges(s, kMiles, imperial).isEmpty());
    EXPECT_TRUE(setup::intervalChangeText(s, kKm, kmPerLitre).isEmpty());
}

TEST(UnitChangeIntervals, aDistanceChangeRoundsEachIntervalWithinAFewPerCent)
{
    // Expected round kilometre values for interval miles, including the extremes 1 and 999999.
    const struct {
        qint32 miles;
        qint64 km;
    } table[] = {{3000, 5000},     {3500, 5500},     {5000, 8000},      {7500, 12000},     {10000, 16000},
                 {15000, 25000},   {24000, 40000},   {30000, 50000},    {45000, 70000},    {60000, 100000},
                 {90000, 150000},  {100000, 160000}, {105000, 170000},  {120000, 200000},  {150000, 250000},
                 {1, 2},           {12, 20},         {250, 400},        {999999, 1600000}};
    for (const auto &row : table) {
        const qint64 km = setup::convertedInterval(row.miles, kMiles, kKm);
        EXPECT_EQ(km, row.km) << row.miles;
        const double exact = row.miles * store::kKilometresPerMile;
        // Rounding may stray at most 4% plus half a unit. For example 105000 × 1.609344 = 168981,
        // stored as 170000, is 0.6% off, and 3500 → 5632.7 → 5500 is 2.4% off.
        EXPECT_LE(std::abs(km - exact), 0.04 * exact + 0.5) << row.miles;
        // Back again: within a few per cent of where it started.
        const qint64 back = setup::convertedInterval(qint32(km), kKm, kMiles);
        // Rounding twice can compound, so the way back is allowed 8% plus one mile.
        EXPECT_LE(std::abs(back - row.miles), 0.08 * row.miles + 1) << row.miles;
    }
    // Zero stays zero rather than being rounded up to a minimum.
    EXPECT_EQ(setup::convertedInterval(0, kMiles, kKm), 0);
}

TEST_F(UnitChangeTest, theIntervalsThatChangeAreListedBeforeTheChangeAndStoredAsListed)
{
    store::Schedule s;
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), s));
    s[2].Enabled = 0;
    s[3].MileInterval = 105000;
    const QList<setup::IntervalChange> changes = setup::intervalChanges(s, kMiles, kKm);
    // Item 2 is disabled yet still in the list: index 2 holds item 3's 170000. Only the text below
    // leaves the untracked item out.
    ASSERT_EQ(changes.size(), 35);
    EXPECT_EQ(changes.at(0).item, 1);
    EXPECT_EQ(changes.at(0).before, 3000);
    EXPECT_EQ(changes.at(0).after, 5000);
    EXPECT_EQ(changes.at(2).after, 170000);
    const QString text = setup::intervalChangeText(s, kMiles, kKm);
    EXPECT_TRUE(text.contains(QStringLiteral("Item 3: 105000 miles -> 170000 km"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Item 2:"))) << "an item that is not tracked";

    ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Golfiant"), s));
    ASSERT_TRUE(setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm).done);
    store::Schedule converted;
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), converted));
    // The stored intervals are exactly the values the list showed beforehand.
    for (const setup::IntervalChange &c : changes)
        EXPECT_EQ(converted[c.item].MileInterval, c.after) << c.item;
}

TEST_F(UnitChangeTest, aPutBackThatFailsSaysWhatIsLeftAndTheNextStartPutsItBack)
{
    const QMap<QString, QByteArray> before = files();
    // The registry, switched last, cannot be replaced; then the schedule,
    // switched first, cannot be put back.
    store::changeseam::setHook([](store::changeseam::Step step, const QString &path) -> QString {
        using store::changeseam::Step;
        if ((step == Step::Switch && path == store::registryPath())
            || (step == Step::PutBack && path == store::scheduleFilePath(QStringLiteral("Golfiant"))))
            return QStringLiteral("Read-only file system");
        return {};
    });
    const setup::UnitChange c = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
    // Cleared before any assertion, so a failed check cannot leave the hook on for later tests.
    store::changeseam::setHook({});
    EXPECT_FALSE(c.done);
    EXPECT_EQ(c.outcome, setup::UnitChange::LeftUnfinished);
    const QString message = setup::unitChangeFailure(c);
    // The message must not claim nothing changed, since the schedule is still in its new form; it
    // names both failures.
    EXPECT_FALSE(message.contains(QStringLiteral("nothing was changed"), Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("TVNDATA/carinfo.dat: Read-only file system"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("could not be put back yet: TVNDATA/Golfiant"))) << message.toStdString();

    // Recovery, as run at the next start, finds the change unfinished and puts every file back as
    // it was.
    const std::optional<store::Recovery> recovery = store::recoverChanges();
    ASSERT_TRUE(recovery.has_value());
    EXPECT_TRUE(recovery->complete);
    EXPECT_FALSE(recovery->finished);
    EXPECT_TRUE(recovery->label.contains(QStringLiteral("Golf Variant")));
    EXPECT_EQ(files(), before);
}
