/*
 * Holds the open vehicle's session state together with the views derived from it: the due listing,
 * the fuel summary and the odometer estimate. read() clears those views, then reads registry,
 * units, schedule, due lists, fuel summary and estimate in that order, stopping at the first
 * failure. Each change hands its file writes to the store rule that owns them. It then passes the
 * result to stored(), which on success rereads only the Parts the change touched through refresh()
 * and readParts(). After that it emits changed(), then warned() for any leftover warning.
 */
#include "core/status/vehicle.h"

#include "core/fuel/fuelupchange.h"
#include "core/maintlog/maintlogfile.h"
#include "core/status/servicechange.h"
#include "core/store/datafiles.h"
#include "core/store/schedule.h"

#include <QCoreApplication>

namespace status {

Vehicle::Vehicle(qint16 year, const QString &description, QObject *parent)
    : QObject(parent), m_state(year, description)
{
}

Vehicle::Vehicle(VehicleSession state, QObject *parent) : QObject(parent), m_state(std::move(state))
{
}

DueListing Vehicle::notListed()
{
    // `complete` is false, so dueListed() reports nothing listed until readDue succeeds.
    DueListing listing;
    listing.complete = false;
    return listing;
}

Vehicle::ReadResult Vehicle::read(const QDate &today)
{
    // Cleared first, so that a read that fails part-way leaves isRead() false and no stale listing
    // or summary.
    m_read = false;
    m_dueListing = notListed();
    m_fuelSummary = {};
    // Units are read only after the registry, and the schedule only after both; any failure stops
    // the read.
    if (!m_state.readRegistry() || !m_state.readUnits())
        return ReadResult::Failed;
    if (!m_state.readSchedule())
        return ReadResult::ScheduleUnreadable;
    if (!readDue(today))
        return ReadResult::Failed;
    ReadResult result = ReadResult::Read;
    bool tooMany = false;
    // The summary is read only when the fuel log is on. `tooMany` separates an overfull log from a
    // log that could not be read.
    if (m_state.CurrentVehicle.GasLogOn && !m_state.summariseFuel(m_fuelSummary, &tooMany)) {
        // Its viewer can bring an overfull log back under the limit.
        if (!tooMany)
            return ReadResult::Failed;
        result = ReadResult::FuelLogOverfull;
    }
    // A full read always rereads the maintenance log for the estimate.
    readEstimate(today, true);
    // Set only after every step succeeded, counting an overfull fuel log as read.
    m_read = true;
    return result;
}

void Vehicle::readEstimate(const QDate &today, bool rereadMaintLog)
{
    // A change of a log alone names no day: the estimate keeps the last one.
    if (today.isValid())
        m_estimatedOn = today;
    const store::CurrentVehicleState &c = m_state.CurrentVehicle;
    if (!c.MaintLogOn)
        m_maintEntries.reset();
    else if (rereadMaintLog || !m_maintEntries)
        m_maintEntries = maintlog::readMaintLog(c.FileStem).entries;
    const QList<fuel::FuelRecord> fuelLog = c.GasLogOn ? m_state.FuelLog : QList<fuel::FuelRecord>();
    // Runs to m_estimatedOn, which stays at the last valid day when a log change passes an invalid
    // date.
    m_estimate = estimateOdometer(
        vehicleReadings(c.Mileage, c.MileageDate, m_state.Schedule, m_state.Estimated, fuelLog,
                        m_maintEntries.value_or(QList<maintlog::LogEntry>())),
        m_estimatedOn, c.Units);
}

bool Vehicle::readDue(const QDate &today)
{
    m_dueListing = m_state.listDue(today);
    return m_dueListing.complete;
}

bool Vehicle::readParts(Parts parts, const QDate &today)
{
    // Each step runs only if the one before it succeeded, in the same order as read().
    bool read = true;
    if (parts & Mileage)
        read = m_state.readRegistry();
    if (read && (parts & Units))
        read = m_state.readUnits();
    if (read && (parts & Schedule))
        read = m_state.readSchedule();
    // The due values count from the mileage and the schedule alike.
    if (read && (parts & (Mileage | Schedule)))
        read = readDue(today);
    if (read && (parts & FuelLog) && m_state.CurrentVehicle.GasLogOn) {
        bool tooMany = false;
        FuelSummary summary;
        // An overfull log counts as read. The summary is stored even when the read failed.
        read = m_state.summariseFuel(summary, &tooMany) || tooMany;
        m_fuelSummary = summary;
    }
    if (read)
        readEstimate(today, parts & (MaintenanceLog | Units)); // a change of units converts the log's readings
    // This can only clear m_read; only read() sets it true.
    m_read = m_read && read;
    return read;
}

bool Vehicle::refresh(Parts parts, const QDate &today)
{
    const bool read = readParts(parts, today);
    // changed() is emitted even when a part failed to read, so screens show whatever state was
    // read.
    emit changed(parts);
    return read;
}

store::ChangeResult Vehicle::stored(const store::ChangeResult &result, Parts parts, const QDate &today)
{
    // A change that was not stored triggers no reread and no signal.
    if (result.done()) {
        refresh(parts, today);
        // Stored, but the owner should hear of what is left (a journal that
        // could not be removed).
        if (!result.warning.isEmpty())
            emit warned(result.warning);
    }
    return result;
}

QString Vehicle::changeLabel(const char *what) const
{
    // `what` is marked with QT_TRANSLATE_NOOP in the "Changes" context by its callers, so this
    // lookup finds its translation.
    return QCoreApplication::translate("Changes", what).arg(m_state.CurrentVehicle.Description);
}

store::ChangeResult Vehicle::recordMileage(const QString &typed, const QDate &today)
{
    return stored(status::recordMileage(m_state.CurrentVehicle.Description, typed, today), Mileage, today);
}

store::ChangeResult Vehicle::recordFuelUp(const fuel::FuelUpRecord &record, const fuel::FillFacts &facts,
                                          const QString &newMileage, const QDate &today)
{
    const store::CurrentVehicleState &v = m_state.CurrentVehicle;
    // An empty `newMileage` touches the fuel log alone. Otherwise the registry's reading is reread
    // as well.
    return stored(fuel::recordFuelUp(v.Description, v.FileStem, record, facts, newMileage, today),
                  newMileage.isEmpty() ? Parts(FuelLog) : FuelLog | Mileage, today);
}

store::ChangeResult Vehicle::recordService(const store::Schedule &schedule, const maintlog::LogEntry *logEntry,
                                           const maintlog::EntryFacts &facts, const QDate &today)
{
    const store::CurrentVehicleState &v = m_state.CurrentVehicle;
    store::ItemSet serviced;
    // Items 1 through kCatalogueItems are compared. For example, if item 3's last mileage goes
    // from 40000 to 45000, it lands in `serviced` and is settled in the same commit.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        const store::ServiceItem &was = m_state.Schedule[n];
        if (schedule[n].LastMileage != was.LastMileage || schedule[n].LastDate != was.LastDate)
            serviced.insert(n);
    }
    return stored(recordServicePerformed(v.Description, v.FileStem, schedule, logEntry, facts, serviced),
                  logEntry ? Schedule | MaintenanceLog : Parts(Schedule), today);
}

bool Vehicle::writeSchedule(const store::Schedule &schedule, const QDate &today, QString *why, int settledItem)
{
    // Through the one commit even when nothing was estimated: a change left
    // unfinished must be put right before the schedule is written, and the
    // list of estimates on disk, not the one read at open, says whether the
    // reset item leaves it.
    const store::CurrentVehicleState &v = m_state.CurrentVehicle;
    // A `settledItem` of 0 or less settles nothing.
    const store::ItemSet settled = settledItem > 0 ? store::ItemSet{settledItem} : store::ItemSet{};
    const store::ChangeResult result = recordSchedule(v.Description, v.FileStem, schedule, settled);
    // stored() is bypassed here because this returns a bool with `why`. On success warned() comes
    // before the reread, the reverse of stored().
    if (!result.done()) {
        if (why)
            *why = result.error;
        return false;
    }
    if (!result.warning.isEmpty())
        emit warned(result.warning);
    refresh(Schedule, today);
    return true;
}

store::ChangeResult Vehicle::recordSetup(const store::Schedule &schedule, const store::ItemSet &estimated,
                                         const QDate &today)
{
    const store::CurrentVehicleState &v = m_state.CurrentVehicle;
    // Only the schedule is reread. The estimated list is not one of the Parts.
    return stored(status::recordSetup(v.Description, v.FileStem, schedule, estimated), Schedule, today);
}

store::ChangeResult Vehicle::addMaintenanceEntry(const maintlog::LogEntry &entry, const maintlog::EntryFacts &facts)
{
    // An invalid date leaves m_estimatedOn as it was. MaintenanceLog does not relist the due
    // values, so no day is needed.
    return stored(maintlog::recordLogEntry(changeLabel(QT_TRANSLATE_NOOP("Changes", "the maintenance log entry of %1")),
                                           m_state.CurrentVehicle.FileStem, entry, facts),
                  MaintenanceLog, QDate());
}

store::ChangeResult Vehicle::rewriteFuelLog(const QList<fuel::FuelRecord> &rows, const QList<fuel::FillFacts> &facts)
{
    return stored(fuel::rewriteFuelLogWithFacts(changeLabel(QT_TRANSLATE_NOOP("Changes", "the deletion from the fuel log of %1")),
                                                m_state.CurrentVehicle.FileStem, rows, facts),
                  FuelLog, QDate());
}

store::ChangeResult Vehicle::rewriteMaintenanceLog(const QList<maintlog::LogEntry> &rows,
                                                   const QList<maintlog::EntryFacts> &facts)
{
    return stored(maintlog::rewriteMaintLogWithFacts(changeLabel(QT_TRANSLATE_NOOP("Changes", "the deletion from the maintenance log of %1")),
                                                     m_state.CurrentVehicle.FileStem, rows, facts),
                  MaintenanceLog, QDate());
}

void Vehicle::close()
{
    emit closing();
}

bool Vehicle::tellOnce(const QString &error)
{
    // An empty error is never told, and the same error is told only once in a row. A different
    // error replaces it, so an earlier error that comes back is told again.
    if (error.isEmpty() || error == m_factsTold)
        return false;
    m_factsTold = error;
    return true;
}

} // namespace status
