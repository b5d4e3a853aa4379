#include "core/setup/unitchange.h"

#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/values.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace setup {

namespace {

bool converted(double value, qint32 &out)
{
    return store::toInt32(std::nearbyint(value), out);
}

// The same distance unit: no odometer reading or interval changes.
bool sameDistance(const store::VehicleUnits &from, const store::VehicleUnits &to)
{
    return from.metric() == to.metric();
}

QString factsUnreadable(const QString &error)
{
    return error + QStringLiteral(" (the prices and partial fill-ups it holds would not follow the new units; "
                                  "restore it from a backup first)");
}

} // namespace

qint64 convertedInterval(qint32 interval, const store::VehicleUnits &from, const store::VehicleUnits &to)
{
    if (sameDistance(from, to))
        return interval;
    return store::roundInterval(store::convertDistance(interval, from, to));
}

QList<IntervalChange> intervalChanges(const store::Schedule &schedule, const store::VehicleUnits &from,
                                      const store::VehicleUnits &to)
{
    QList<IntervalChange> changes;
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        const store::ServiceItem &item = schedule[n];
        const qint64 after = convertedInterval(item.MileInterval, from, to);
        if (after == item.MileInterval)
            continue;
        IntervalChange change;
        change.item = n;
        change.description = item.trimmedDescription();
        change.enabled = item.Enabled != 0;
        change.before = item.MileInterval;
        change.after = qint32(std::clamp<qint64>(after, 0, std::numeric_limits<qint32>::max()));
        changes.append(change);
    }
    return changes;
}

QString intervalChangeText(const store::Schedule &schedule, const store::VehicleUnits &from,
                           const store::VehicleUnits &to)
{
    QStringList lines;
    for (const IntervalChange &c : intervalChanges(schedule, from, to)) {
        if (c.enabled) {
            lines << QStringLiteral("%1: %2 %3 -> %4 %5")
                         .arg(c.description)
                         .arg(c.before)
                         .arg(store::distanceUnit(from))
                         .arg(c.after)
                         .arg(store::distanceUnit(to));
        }
    }
    if (lines.isEmpty())
        return {};
    return QStringLiteral("\n\nThese service intervals become round numbers in the new units:\n")
        + lines.join(u'\n');
}

UnitChange changeVehicleUnits(const QString &description, const store::VehicleUnits &from,
                              const store::VehicleUnits &to)
{
    UnitChange result;
    const auto distance = [&](double value) { return store::convertDistance(value, from, to); };
    const QString tooLarge = QStringLiteral("a reading is too large for the new units");
    const bool distanceChanges = !sameDistance(from, to);
    // Gallons, litres and the economy stored as distance per volume.
    const bool fuelChanges = from.system != to.system;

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
    if (!converted(distance(store::Val(record->Mileage)), result.mileage)) {
        result.error = tooLarge;
        return result;
    }

    // Everything is read and converted before anything is written.
    QList<store::FileChange> changes;
    if (distanceChanges) {
        store::Schedule schedule;
        if (!store::readScheduleFile(stem, schedule, &result.error)) {
            if (result.error.isEmpty())
                result.error = store::fileError(store::scheduleFilePath(stem), QStringLiteral("cannot be read"));
            return result;
        }
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            store::ServiceItem &item = schedule[n];
            const qint64 interval = convertedInterval(item.MileInterval, from, to);
            if (interval > std::numeric_limits<qint32>::max()
                || !converted(distance(item.LastMileage), item.LastMileage)) {
                result.error = tooLarge;
                return result;
            }
            item.MileInterval = qint32(interval);
        }
        changes << store::replacement(store::scheduleFilePath(stem), store::scheduleLines(schedule));
    }

    // The facts of each fill-up and entry are keyed by its odometer reading
    // and volume: they follow their records into the new units, or the
    // change is not made (an unreadable file would lose them).
    if (fuelChanges && QFile::exists(fuel::fuelLogPath(stem))) {
        const fuel::FuelLogRead read = fuel::readFuelLog(stem, -1);
        if (!read.complete) {
            result.error = read.error;
            return result;
        }
        const fuel::LogFacts facts = fuel::fillFactsOf(stem, read.records);
        if (facts.unreadable) {
            result.error = factsUnreadable(facts.error);
            return result;
        }
        QList<fuel::FuelRecord> records;
        QStringList lines;
        for (fuel::FuelRecord r : read.records) {
            if (!converted(distance(r.Mileage), r.Mileage)) {
                result.error = tooLarge;
                return result;
            }
            r.Gallons = store::convertVolume(r.Gallons, from, to);
            r.Mpg = store::convertEconomy(r.Mpg, from, to);
            lines << fuel::fuelLineSingle(r);
            records << r;
        }
        changes << store::replacement(fuel::fuelLogPath(stem), lines);
        QList<fuel::FillFacts> convertedFacts = facts.facts;
        fuel::convertFillFacts(convertedFacts, from, to);
        QStringList factLines;
        for (qsizetype i = 0; i < records.size(); ++i)
            factLines << fuel::fillFactsLine(records.at(i), convertedFacts.at(i));
        if (QFile::exists(fuel::fillFactsPath(stem)))
            changes << store::replacement(fuel::fillFactsPath(stem), factLines);
    }
    if (distanceChanges && QFile::exists(maintlog::maintLogPath(stem))) {
        const maintlog::MaintLogRead read = maintlog::readMaintLog(stem, -1);
        if (!read.complete) {
            result.error = read.error;
            return result;
        }
        const maintlog::LogFacts facts = maintlog::entryFactsOf(stem, read.entries);
        if (facts.unreadable) {
            result.error = factsUnreadable(facts.error);
            return result;
        }
        QStringList lines, factLines;
        for (qsizetype i = 0; i < read.entries.size(); ++i) {
            maintlog::LogEntry e = read.entries.at(i);
            if (!converted(distance(e.Mileage), e.Mileage)) {
                result.error = tooLarge;
                return result;
            }
            lines << maintlog::logEntryLine(e);
            factLines << maintlog::entryFactsLine(e, facts.facts.at(i));
        }
        changes << store::replacement(maintlog::maintLogPath(stem), lines);
        if (QFile::exists(maintlog::entryFactsPath(stem)))
            changes << store::replacement(maintlog::entryFactsPath(stem), factLines);
    }
    changes << store::replacement(store::unitsFilePath(stem), {store::unitsLine(to)});
    if (distanceChanges) {
        // The registry as it is on disk, only this vehicle's mileage changed.
        QStringList lines;
        for (const store::VehicleRecord &r : std::as_const(vehicles)) {
            store::VehicleRecord line = r;
            if (&r == record)
                line.Mileage = QString::number(result.mileage);
            lines << store::vehicleLine(line);
        }
        changes << store::replacement(store::registryPath(), lines);
    }

    const store::ChangeResult commit = store::commitChanges(
        QStringLiteral("the change of %1 to %2").arg(description, store::unitChoiceText(to)), changes);
    result.done = commit.done();
    result.outcome = commit.done() ? UnitChange::Done
        : commit.outcome == store::ChangeResult::LeftUnfinished ? UnitChange::LeftUnfinished
                                                                : UnitChange::NothingChanged;
    result.error = commit.error;
    result.left = commit.left;
    return result;
}

QString unitChangeFailure(const UnitChange &change)
{
    if (change.outcome == UnitChange::LeftUnfinished) {
        store::ChangeResult left;
        left.outcome = store::ChangeResult::LeftUnfinished;
        left.error = change.error;
        left.left = change.left;
        return store::changeFailureMessage(QStringLiteral("The change of units"), left);
    }
    return QStringLiteral("Error. The units could not be changed, and nothing was changed: ") + change.error;
}

} // namespace setup
