#include "core/setup/unitchange.h"
#include "core/store/catalogue.h"

#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/values.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>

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

QString distanceCode(const store::VehicleUnits &units)
{
    return units.metric() ? QStringLiteral("KM") : QStringLiteral("MI");
}

// Odometer readings as they stood before the last change of distance unit,
// kept after the units line of the units file: a kilometre reading rounded
// to whole miles cannot be told from its neighbour (20000 and 19999 km both
// give 12427 miles), so changing back takes each reading it still finds
// from there, and converts only the readings made since.
class ReadingMemory {
public:
    ReadingMemory(const QString &stem, const store::VehicleUnits &from, const store::VehicleUnits &to)
        : m_from(from), m_to(to), m_changes(!sameDistance(from, to))
    {
        store::RecordReader reader;
        QString system, economy, code;
        if (!store::RecordReader::open(store::unitsFilePath(stem), reader) || !reader.readText(system)
            || !reader.readText(economy) || reader.atEnd() || !reader.readText(code))
            return;
        QList<std::pair<qint32, qint32>> pairs;
        while (!reader.atEnd()) {
            qint32 before = 0, now = 0;
            if (!reader.readInt32(before) || !reader.readInt32(now))
                return;
            pairs.append({before, now});
        }
        m_keptCode = code;
        m_kept = pairs;
        if (m_changes && code == distanceCode(to)) {
            for (const auto &[before, now] : pairs)
                m_back.insert(now, before);
        }
    }

    // A reading in the new units: the one it was, when it is remembered.
    bool convert(qint32 value, qint32 &out)
    {
        if (!m_changes) {
            out = value;
            return true;
        }
        const auto back = m_back.constFind(value);
        if (back != m_back.cend())
            out = *back;
        else if (!converted(store::convertDistance(value, m_from, m_to), out))
            return false;
        // Two readings that became one cannot be told apart on the way back.
        const auto seen = m_now.constFind(out);
        if (seen != m_now.cend() && *seen != value)
            m_ambiguous.insert(out);
        m_now.insert(out, value);
        return true;
    }

    // The units file's lines after its units line.
    QStringList lines() const
    {
        QStringList out;
        if (!m_changes) {
            if (!m_keptCode.isEmpty()) {
                out << store::RecordWriter().text(m_keptCode).line();
                for (const auto &[before, now] : m_kept)
                    out << store::RecordWriter().integer(before).integer(now).line();
            }
            return out;
        }
        out << store::RecordWriter().text(distanceCode(m_from)).line();
        for (auto it = m_now.cbegin(); it != m_now.cend(); ++it) {
            if (!m_ambiguous.contains(it.key()))
                out << store::RecordWriter().integer(it.value()).integer(it.key()).line();
        }
        return out;
    }

private:
    store::VehicleUnits m_from, m_to;
    bool m_changes;
    QString m_keptCode;
    QList<std::pair<qint32, qint32>> m_kept;
    QHash<qint32, qint32> m_back;  // a reading now -> the reading it was
    QMap<qint32, qint32> m_now;    // a reading after this change -> before it
    QSet<qint32> m_ambiguous;
};

// A converted volume, kept to the last digit a line holds; one that lies
// within a rounding error of a short figure (a volume converted back to the
// units it was typed in) is that figure, so a change and its reverse give
// back the volume as it was.
double exactVolume(double value)
{
    const double typed = QString::number(value, 'g', 9).toDouble();
    return std::abs(typed - value) <= 1e-12 * std::abs(value) ? typed : value;
}

QString factsUnreadable(const QString &error)
{
    return QCoreApplication::translate("UnitChange",
                                       "%1 (the prices and partial fill-ups it holds would not follow the new "
                                       "units; restore it from a backup first)")
        .arg(error);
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
            lines << QCoreApplication::translate("UnitChange", "%1: %2 %3 -> %4 %5")
                         .arg(store::shownDescription(c.description))
                         .arg(c.before)
                         .arg(store::distanceUnit(from))
                         .arg(c.after)
                         .arg(store::distanceUnit(to));
        }
    }
    if (lines.isEmpty())
        return {};
    return QCoreApplication::translate("UnitChange",
                                       "\n\nThese service intervals become round numbers in the new units:\n")
        + lines.join(u'\n');
}

UnitChange changeVehicleUnits(const QString &description, const store::VehicleUnits &from,
                              const store::VehicleUnits &to)
{
    UnitChange result;
    const auto distance = [&](double value) { return store::convertDistance(value, from, to); };
    const QString tooLarge = QCoreApplication::translate("UnitChange", "a reading is too large for the new units");
    const bool distanceChanges = !sameDistance(from, to);
    // Gallons, litres and the economy stored as distance per volume.
    const bool fuelChanges = from.system != to.system;

    // A line that cannot be used is never this vehicle's: it is passed by.
    QList<store::VehicleRecord> vehicles;
    QStringList refused;
    if (!store::readUsableVehicles(vehicles, refused, &result.error)) {
        if (result.error.isEmpty())
            result.error = store::fileError(store::registryPath(), QCoreApplication::translate("UnitChange",
                "cannot be read"));
        return result;
    }
    const store::VehicleRecord *record = nullptr;
    for (const store::VehicleRecord &r : vehicles) {
        if (r.Description == description)
            record = &r; // the last one, as the main screen takes it
    }
    if (!record) {
        result.error = store::fileError(store::registryPath(), QCoreApplication::translate("UnitChange",
            "the vehicle is not registered"));
        return result;
    }
    const QString stem = record->FileStem;
    ReadingMemory readings(stem, from, to);
    const double mileage = store::Val(record->Mileage);
    qint32 whole = 0;
    if (!(store::toInt32(mileage, whole) && whole == mileage ? readings.convert(whole, result.mileage)
                                                               : converted(distance(mileage), result.mileage))) {
        result.error = tooLarge;
        return result;
    }

    // Everything is read and converted before anything is written.
    QList<store::FileChange> changes;
    if (distanceChanges) {
        store::Schedule schedule;
        if (!store::readScheduleFile(stem, schedule, &result.error)) {
            if (result.error.isEmpty())
                result.error = store::fileError(store::scheduleFilePath(stem), QCoreApplication::translate("UnitChange",
                    "cannot be read"));
            return result;
        }
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            store::ServiceItem &item = schedule[n];
            const qint64 interval = convertedInterval(item.MileInterval, from, to);
            if (interval > std::numeric_limits<qint32>::max()
                || !readings.convert(item.LastMileage, item.LastMileage)) {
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
        // Volumes from their lines in double precision and written so, so
        // that a change and its reverse give each back as it was typed.
        QList<fuel::FuelRecord> records;
        QList<double> volumes;
        for (qsizetype i = 0; i < read.records.size(); ++i) {
            fuel::FuelRecord r = read.records.at(i);
            if (!readings.convert(r.Mileage, r.Mileage)) {
                result.error = tooLarge;
                return result;
            }
            volumes << exactVolume(store::convertVolume(read.volumes.value(i, r.Gallons), from, to));
            r.Gallons = float(volumes.last());
            records << r;
        }
        // Each figure from the converted readings, as every screen takes it;
        // the lowest reading measures nothing and keeps its own, converted.
        const fuel::FuelEconomy economy = fuel::fuelEconomy(records, facts.facts);
        QStringList lines;
        for (qsizetype i = 0; i < records.size(); ++i) {
            const fuel::FuelRecord &r = records.at(i);
            const double figure = i == economy.order.value(0)
                ? store::convertEconomy(read.records.at(i).Mpg, from, to)
                : economy.figureOf(i).value_or(0);
            lines << fuel::fuelLineDouble({r.FuelDate, r.Mileage, volumes.at(i), figure});
        }
        changes << store::replacement(fuel::fuelLogPath(stem), lines);
        QList<fuel::FillFacts> convertedFacts = facts.facts;
        fuel::convertFillFacts(convertedFacts, from, to);
        QStringList factLines;
        for (qsizetype i = 0; i < records.size(); ++i)
            factLines << fuel::fillFactsLine(fuel::FuelUpRecord(records.at(i).FuelDate, records.at(i).Mileage,
                                                                volumes.at(i), 0),
                                             convertedFacts.at(i));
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
            if (!readings.convert(e.Mileage, e.Mileage)) {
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
    changes << store::replacement(store::unitsFilePath(stem), QStringList{store::unitsLine(to)} + readings.lines());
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
        QCoreApplication::translate("Changes", "the change of %1 to %2").arg(description, store::unitChoiceText(to)),
        changes);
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
        return store::changeFailureMessage(QCoreApplication::translate("Changes", "The change of units"), left);
    }
    return QCoreApplication::translate("UnitChange",
                                       "Error. The units could not be changed, and nothing was changed: %1")
        .arg(change.error);
}

} // namespace setup
