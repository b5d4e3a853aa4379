/*
 * Builds the benchmarks' data in a fresh temporary folder, which becomes the working folder. The
 * constructor writes the registry of 50 vehicles, then gives only the 50th a full schedule, a fuel
 * log with its fill-up facts, and a maintenance log with its costs. It also copies the status
 * pictures. Every write goes through require, so the process exits with status 2 rather than
 * benchmarking partial data. fillFleet is called afterwards, when a benchmark needs every vehicle
 * to carry the 50th's files. The destructor restores the previous working folder, and
 * QTemporaryDir removes the folder itself.
 */
#include "benchdata.h"

#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/vehiclefiles.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace benchdata {

namespace {

// These counts fix the size of the data. The fuel log gets one opening record plus 1498 fuel-ups.
constexpr int kVehicles = 50;
constexpr int kFuelUps = 1499;
constexpr int kLogEntries = 1499;

// Exits the whole process on any failure, naming the step on standard error.
void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "benchmark data: %s failed\n", what);
        std::exit(2);
    }
}

QString descriptionOf(int n)
{
    // Two digits with zero padding: 7 gives "Family car 07" and 50 gives "Family car 50".
    return QStringLiteral("Family car %1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

LargestVehicle::LargestVehicle()
{
    require(m_dir.isValid(), "temporary folder");
    // Saved so that the destructor can return to it.
    m_previous = QDir::currentPath();
    // The data folder is made relative to the new working folder, which is empty, so mkdir does
    // not meet an existing folder.
    require(QDir::setCurrent(m_dir.path()) && QDir().mkdir(store::dataDirName()), "data folder");

    QList<store::VehicleRecord> vehicles;
    for (int n = 1; n <= kVehicles; ++n) {
        store::VehicleRecord v;
        // For n = 50 this gives 1980 + 5 = 1985, matching year().
        v.Year = QString::number(1980 + n % 45);
        v.Description = descriptionOf(n);
        // For n = 50: 20000 + 49850 = 69850.
        v.Mileage = QString::number(20000 + 997 * n);
        v.GasLog = QStringLiteral("YES");
        v.MaintLog = QStringLiteral("YES");
        v.FileStem = store::MakeFileStem(v.Description);
        // Vehicle n's mileage date lies n days before 1 November 2026.
        v.MileageDate = QDate(2026, 11, 1).addDays(-n);
        vehicles << v;
    }
    require(store::WriteRegistry(vehicles), "registry");

    store::Schedule schedule;
    // Items are indexed from 1 to kCatalogueItems. Slot 0 is left as constructed.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = schedule[n];
        item.ItemNo = static_cast<qint16>(n);
        item.Enabled = 1;
        item.setDescription(QStringLiteral("Service item number %1 of the catalogue").arg(n));
        // For n = 1: an interval of 4500 miles and 4 months, last done at 60211 miles on 10
        // January 2025.
        item.MileInterval = 3000 + 1500 * n;
        item.MonthInterval = static_cast<qint16>(3 + n % 48);
        item.LastMileage = 60000 + 211 * n;
        item.LastDate = QDate(2025, 1, 1).addDays(9 * n);
    }
    require(store::writeScheduleFile(stem(), schedule), "schedule");

    // The first record of a new vehicle, then fuel-ups in double precision
    // as the fuel-up dialog appends them (a volume as typed, not widened
    // from a float), each with a price; every seventh a top-up, one after a
    // forgotten fill-up.
    QStringList lines, factLines;
    // r carries over between fuel-ups. Each date and mileage builds on the one before.
    fuel::FuelUpRecord r;
    r.FuelDate = QDate(2019, 1, 5);
    r.Mileage = 45000;
    lines << fuel::fuelLineDouble(r);
    // The opening record has no fill-up facts.
    factLines << fuel::fillFactsLine(r, {});
    for (int i = 1; i < kFuelUps; ++i) {
        // Between 250 and 369 miles. For i = 1: 250 + 37 = 287.
        const double miles = 250 + (i * 37) % 120;
        // Each fuel-up comes 1 to 4 days after the last.
        r.FuelDate = r.FuelDate.addDays(1 + i % 4);
        r.Mileage += static_cast<qint32>(miles);
        // The modulo is applied before dividing by 10.0, giving 9.5 to 13.4 gallons. For i = 1: 13
        // / 10.0 = 1.3, so 10.8 gallons.
        r.Gallons = 9.5 + (i * 13) % 40 / 10.0;
        r.Mpg = miles / r.Gallons;
        fuel::FillFacts facts;
        // Every seventh fuel-up (i = 7, 14, …) is a top-up, not a full tank.
        facts.full = i % 7 != 0;
        // Only fuel-up 749 (1499 / 2) follows a forgotten fill-up.
        facts.missedBefore = i == kFuelUps / 2;
        // Between 2.50 and 3.99 per gallon. For i = 1: 17 / 100 gives 2.67.
        facts.price = 2.5 + (i * 17) % 150 / 100.0;
        // The cost is derived from the price and this fuel-up's gallons.
        facts = fuel::withCost(facts, r.Gallons);
        lines << fuel::fuelLineDouble(r);
        factLines << fuel::fillFactsLine(r, facts);
    }
    require(store::rewriteFile(fuel::fuelLogPath(stem()), lines), "fuel log");
    require(store::rewriteFile(fuel::fillFactsPath(stem()), factLines), "fill-up facts");

    QList<maintlog::LogEntry> log;
    for (int i = 0; i < kLogEntries; ++i) {
        maintlog::LogEntry e;
        // One entry every three days, 250 miles apart, starting at the fuel log's first record.
        e.EntryDate = QDate(2019, 1, 5).addDays(3 * i);
        e.Mileage = 45000 + 250 * i;
        e.Description = i == 0 ? QStringLiteral("Maintenance log started")
                               : schedule[1 + i % store::kCatalogueItems].Description;
        log << e;
    }
    require(maintlog::rewriteMaintLog(stem(), log), "maintenance log");
    QList<maintlog::EntryFacts> costs;
    for (int i = 0; i < kLogEntries; ++i) {
        maintlog::EntryFacts facts;
        // The opening entry has no cost. Every other entry costs 20 to 419.
        if (i > 0)
            facts.cost = 20 + (i * 31) % 400;
        costs << facts;
    }
    require(maintlog::rewriteEntryFacts(stem(), log, costs), "maintenance costs");

    // The main screen's status pictures lie in the working folder.
    for (const char *picture : {"go!.bmp", "slow.bmp", "stop.bmp", "mybomb.bmp"}) {
        const QString name = QString::fromLatin1(picture);
        // Copied from the source tree into the working folder, which is where the main screen
        // looks for them.
        require(QFile::copy(QStringLiteral(TORVANE_SOURCE_DATA "/") + name, name), picture);
    }
}

LargestVehicle::~LargestVehicle()
{
    // Runs before m_dir is destroyed, so the temporary folder is no longer current when it is
    // removed.
    QDir::setCurrent(m_previous);
}

QString LargestVehicle::description() const
{
    return descriptionOf(kVehicles);
}

QString LargestVehicle::stem() const
{
    return store::MakeFileStem(description());
}

QStringList LargestVehicle::files() const
{
    // The maintenance log is left out, because only its viewer reads it.
    return {store::registryPath(), store::scheduleFilePath(stem()), fuel::fuelLogPath(stem())};
}

void LargestVehicle::fillFleet() const
{
    QList<store::VehicleRecord> vehicles;
    require(store::readVehicles(vehicles), "registry");
    // The largest vehicle's file names. Each is paired by position with the same file of another
    // vehicle.
    const QStringList names = store::vehicleFileNames(stem());
    for (const store::VehicleRecord &v : vehicles) {
        // Skips the largest vehicle itself, so no file is copied onto itself.
        if (v.FileStem == stem())
            continue;
        const QStringList copies = store::vehicleFileNames(v.FileStem);
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString from = store::dataPath(names.at(i));
            // Files the largest vehicle does not have are skipped. QFile::copy does not overwrite,
            // so a second call on one instance would fail at require.
            if (QFile::exists(from))
                require(QFile::copy(from, store::dataPath(copies.at(i))), "a vehicle of the fleet");
        }
    }
}

QString LargestVehicle::year() const
{
    // Uses the same formula as the registry record for vehicle 50.
    return QString::number(1980 + kVehicles % 45);
}

} // namespace benchdata
