/*
 * Loads the open vehicle's registry record, units, schedule and fuel log into the session's public
 * fields, and works out its due lists and fuel summary. Each read returns false through failed(),
 * which keeps the reason in m_readError and copies it to the caller when asked. readUnits,
 * readSchedule and summariseFuel find their files by CurrentVehicle.FileStem, so it must be set
 * before they run. listDue works on whatever Schedule, Mileage and Units the earlier reads left.
 */
#include "core/status/vehiclesession.h"

#include "core/fuel/fuellogfile.h"
#include "core/store/datafiles.h"
#include "core/store/units.h"
#include "core/store/values.h"

#include <QCoreApplication>

namespace status {

VehicleSession::VehicleSession(qint16 year, const QString &description)
{
    CurrentVehicle.Year = year;
    CurrentVehicle.Description = description;
}

// Always returns false, so callers can write `return failed(...)` or `read || failed(...)`.
// m_readError is set even when error is null.
bool VehicleSession::failed(const QString &why, QString *error)
{
    m_readError = why;
    if (error)
        *error = why;
    return false;
}

bool VehicleSession::readRegistry(QString *error)
{
    // Without a matching record the vehicle would be another vehicle's
    // files; a registry that did not load whole is never written back.
    CurrentVehicle.RegistryIndex = 0;
    QString why;
    // A successful call that leaves RegistryIndex at 0 means no record matched. The index is
    // 1-based: index 3 reads Registry.at(2).
    if (!store::completeVehicleFromRegistry(Registry, CurrentVehicle, &why) || CurrentVehicle.RegistryIndex < 1) {
        // A reason given by completeVehicleFromRegistry is kept; only a silent miss gets the "no
        // vehicle" text.
        if (CurrentVehicle.RegistryIndex < 1 && why.isEmpty())
            why = store::fileError(store::registryPath(),
                                   QCoreApplication::translate("VehicleSession",
                                                               "no vehicle \"%1\"").arg(CurrentVehicle.Description));
        Registry.clear();
        CurrentVehicle.RegistryIndex = 0;
        return failed(why, error);
    }
    const store::VehicleRecord &record = Registry.at(CurrentVehicle.RegistryIndex - 1);
    // On this failure, Registry and RegistryIndex stay filled; only the return value and
    // m_readError report it.
    if (!isReadableMileage(record.Mileage))
        return failed(store::fileError(store::registryPath(),
                                       QCoreApplication::translate("VehicleSession",
                                                                   "mileage \"%1\" is not a number").arg(record.Mileage)),
                      error);
    return true;
}

bool VehicleSession::readUnits(QString *error)
{
    QString why;
    if (store::readVehicleUnits(CurrentVehicle.FileStem, CurrentVehicle.Units, &why))
        return true;
    // Resetting to the default units keeps a half-read file from leaving mixed units behind.
    CurrentVehicle.Units = {};
    return failed(why, error);
}

bool VehicleSession::readSchedule(QString *error)
{
    QString why;
    // A damaged list of estimates only loses its marks.
    Estimated = store::readEstimatedItems(CurrentVehicle.FileStem);
    // Estimated is read whether or not the schedule reads; failed() runs only when
    // readScheduleFile returns false.
    return store::readScheduleFile(CurrentVehicle.FileStem, Schedule, &why) || failed(why, error);
}

DueListing VehicleSession::listDue(const QDate &today)
{
    // The sorted copies and tables are stored even when the listing is incomplete. That case is
    // only recorded in m_readError; the caller still gets the listing and can check its complete
    // flag.
    const DueListing listing = status::listDue(Schedule, CurrentVehicle.Mileage, today, CurrentVehicle.Units);
    MileOrder = listing.mileOrder;
    DateOrder = listing.dateOrder;
    Due = listing.due;
    if (!listing.complete)
        failed(store::fileError(store::scheduleFilePath(CurrentVehicle.FileStem),
                                QCoreApplication::translate("VehicleSession",
                                                            "a due mileage is beyond the largest number Torvane keeps")),
               nullptr);
    return listing;
}

bool VehicleSession::summariseFuel(FuelSummary &out, bool *tooMany, QString *error)
{
    const fuel::FuelLogRead read = fuel::readFuelLog(CurrentVehicle.FileStem);
    // Set before any failure, so the caller learns of an overlong log even when the read fails.
    if (tooMany)
        *tooMany = read.tooMany;
    // Cleared on every call, so facts from an earlier summary never sit beside a newer log.
    FuelFacts.clear();
    FuelFactsError.clear();
    if (!read.complete) {
        // The records that were read are still kept for display; AvgMpg is left as it was.
        FuelLog = read.records;
        return failed(read.error, error);
    }
    const fuel::LogFacts facts = fuel::fillFactsOf(CurrentVehicle.FileStem, read.records);
    // Unreadable facts are noted but do not fail the summary.
    if (facts.unreadable)
        FuelFactsError = facts.error;
    QString why;
    int count = 0; // always the log's length
    if (summariseFuelLog(read.records, facts.facts, {FuelLog, count, AvgMpg, &FuelFacts}, out,
                         CurrentVehicle.Units, &why))
        return true;
    // What the log's figures could not give is the log's fault.
    return failed(store::fileError(fuel::fuelLogPath(CurrentVehicle.FileStem), why), error);
}

fuel::FuelRecord VehicleSession::lastFuelRecord() const
{
    if (!FuelLog.isEmpty())
        return FuelLog.last();
    fuel::FuelRecord none;
    none.FuelDate = store::zeroDate();
    return none;
}

} // namespace status
