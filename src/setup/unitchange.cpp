/*
 * Converts one registered vehicle to new units in two passes. First it reads the registry, the
 * schedule and any existing logs and converts every figure in memory, stopping with an error
 * before any write if a read fails or a converted reading leaves the qint32 range. Then it runs a
 * list of write steps, saving each file's bytes just before replacing it, and on any failure puts
 * every saved file back or removes one that did not exist.
 */
#include "setup/unitchange.h"

#include "fuel/fuellogfile.h"
#include "maintlog/maintlogfile.h"
#include "store/datafiles.h"
#include "store/registry.h"
#include "store/schedule.h"
#include "store/values.h"

#include <QFile>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace setup {

namespace {

// A file as it was before the change, to put back.
struct Original {
    QString path;
    std::optional<QByteArray> bytes; // none: the file did not exist
};

// Yields the file's bytes, or no bytes when there is no file, so putBack can delete what the step
// created; only an existing file that cannot be opened gives nullopt and an error.
std::optional<Original> keep(const QString &path, QString *error)
{
    Original o{path, std::nullopt};
    if (!QFile::exists(path))
        return o;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = store::fileError(path, f.errorString());
        return std::nullopt;
    }
    o.bytes = f.readAll();
    return o;
}

// Undoes every step saved so far, including the one that failed, since its original was saved
// before it wrote.
void putBack(const QList<Original> &written)
{
    for (const Original &o : written) {
        if (o.bytes)
            store::rewriteBytes(o.path, *o.bytes);
        else
            QFile::remove(o.path);
    }
}

// Rounds to the nearest whole unit before the range check: a converted 4828.4 becomes 4828, and a
// value outside qint32 makes the caller report tooLarge.
bool converted(double value, qint32 &out)
{
    return store::toInt32(std::nearbyint(value), out);
}

} // namespace

UnitChange changeVehicleUnits(const QString &description, const store::VehicleUnits &from,
                              const store::VehicleUnits &to)
{
    UnitChange result;
    const auto distance = [&](double value) { return store::convertDistance(value, from, to); };
    const QString tooLarge = QStringLiteral("a reading is too large for the new units");

    QList<store::VehicleRecord> vehicles;
    if (!store::readVehicles(vehicles, &result.error)) {
        if (result.error.isEmpty())
            result.error = store::fileError(store::registryPath(), QStringLiteral("cannot be read"));
        return result;
    }
    const store::VehicleRecord *record = nullptr;
    for (const store::VehicleRecord &r : vehicles) {
        if (r.Description == description)
            record = &r; // the last one, as the main screen takes it
    }
    if (!record) {
        result.error = store::fileError(store::registryPath(), QStringLiteral("the vehicle is not registered"));
        return result;
    }
    const QString stem = record->FileStem;
    // The new registry mileage is kept in result, where the registry step later writes it and the
    // caller reads it.
    if (!converted(distance(store::Val(record->Mileage)), result.mileage)) {
        result.error = tooLarge;
        return result;
    }

    // Everything is read and converted before anything is written.
    store::Schedule schedule;
    if (!store::readScheduleFile(stem, schedule, &result.error)) {
        if (result.error.isEmpty())
            result.error = store::fileError(store::scheduleFilePath(stem), QStringLiteral("cannot be read"));
        return result;
    }
    // Schedule items are numbered from 1. An interval goes to a round number in qint64 and is
    // checked before narrowing; the last mileage is converted to the nearest unit like any
    // reading.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = schedule[n];
        const qint64 interval = store::roundNumber(distance(item.MileInterval));
        if (interval > std::numeric_limits<qint32>::max() || !converted(distance(item.LastMileage), item.LastMileage)) {
            result.error = tooLarge;
            return result;
        }
        item.MileInterval = qint32(interval);
    }

    // A log is converted and rewritten only if its file exists; a vehicle without one gets none
    // created.
    const bool hasFuelLog = QFile::exists(fuel::fuelLogPath(stem));
    QList<fuel::FuelRecord> fuelLog;
    if (hasFuelLog) {
        const fuel::FuelLogRead read = fuel::readFuelLog(stem, -1);
        // A log not read whole stops the change, so a rewrite cannot drop records that were never
        // read.
        if (!read.complete) {
            result.error = read.error;
            return result;
        }
        fuelLog = read.records;
        for (fuel::FuelRecord &r : fuelLog) {
            if (!converted(distance(r.Mileage), r.Mileage)) {
                result.error = tooLarge;
                return result;
            }
            r.Gallons = store::convertVolume(r.Gallons, from, to);
            r.Mpg = store::convertEconomy(r.Mpg, from, to);
        }
    }
    const bool hasMaintLog = QFile::exists(maintlog::maintLogPath(stem));
    QList<maintlog::LogEntry> maintLog;
    if (hasMaintLog) {
        const maintlog::MaintLogRead read = maintlog::readMaintLog(stem, -1);
        if (!read.complete) {
            result.error = read.error;
            return result;
        }
        maintLog = read.entries;
        for (maintlog::LogEntry &e : maintLog) {
            if (!converted(distance(e.Mileage), e.Mileage)) {
                result.error = tooLarge;
                return result;
            }
        }
    }

    // Each step keeps the file it replaces, then writes; the registry goes
    // last, as the one edit that finds the vehicle's line again.
    struct Step {
        QString path;
        std::function<bool(QString *)> write;
    };
    // The lambdas hold references to this function's locals, which stay alive because every step
    // runs before it returns.
    QList<Step> steps{
        {store::scheduleFilePath(stem), [&](QString *e) { return store::writeScheduleFile(stem, schedule, e); }},
    };
    if (hasFuelLog)
        steps.append({fuel::fuelLogPath(stem), [&](QString *e) { return fuel::rewriteFuelLog(stem, fuelLog, e); }});
    if (hasMaintLog)
        steps.append({maintlog::maintLogPath(stem),
                      [&](QString *e) { return maintlog::rewriteMaintLog(stem, maintLog, e); }});
    steps.append({store::unitsFilePath(stem), [&](QString *e) { return store::writeVehicleUnits(stem, to, e); }});
    // The registry line is found again by description and only its mileage changed; anything but
    // Done counts as a failed write.
    steps.append({store::registryPath(), [&](QString *e) {
                      const store::VehicleEdit edit = store::editVehicle(
                          [&](const store::VehicleRecord &r) { return r.Description == description; },
                          [&](store::VehicleRecord &r) { r.Mileage = QString::number(result.mileage); }, nullptr,
                          nullptr, e);
                      return edit == store::VehicleEdit::Done;
                  }});

    QList<Original> written;
    for (const Step &step : std::as_const(steps)) {
        // The original is saved before the write and kept even if the write then fails, so a
        // half-written file is restored too.
        std::optional<Original> before = keep(step.path, &result.error);
        if (!before) {
            putBack(written);
            return result;
        }
        written.append(*before);
        QString why;
        if (!step.write(&why)) {
            // A step that gives no reason is reported as its path that cannot be written.
            result.error = why.isEmpty() ? store::fileError(step.path, QStringLiteral("cannot be written")) : why;
            putBack(written);
            return result;
        }
    }
    result.done = true;
    return result;
}

} // namespace setup
