/*
 * Holds one vehicle's data as the main screen reads it: the registry record, units, schedule, due
 * lists and fuel log. Each read method fills fields of the session and reports its failure through
 * an error string. listDue and summariseFuel cache what they compute, so lastFuelRecord, the due
 * orders and the average stay valid until the next read.
 */
#include "status/vehiclesession.h"

#include "fuel/fuellogfile.h"
#include "store/datafiles.h"
#include "store/units.h"
#include "store/values.h"

namespace status {

VehicleSession::VehicleSession(qint16 year, const QString &description)
{
    CurrentVehicle.Year = year;
    CurrentVehicle.Description = description;
}

bool VehicleSession::readRegistry(QString *error)
{
    // Without a matching record the vehicle would be another vehicle's
    // files; a registry that did not load whole is never written back.
    CurrentVehicle.RegistryIndex = 0;
    // RegistryIndex counts from 1, so a result below 1 means no record matched.
    if (!store::ReadRegistry(Registry, CurrentVehicle, error) || CurrentVehicle.RegistryIndex < 1) {
        // A reason from the read itself is kept; a missing vehicle gets one only when none was
        // given.
        if (error && CurrentVehicle.RegistryIndex < 1 && error->isEmpty())
            *error = store::fileError(store::registryPath(),
                                      QStringLiteral("no vehicle \"%1\"").arg(CurrentVehicle.Description));
        Registry.clear();
        CurrentVehicle.RegistryIndex = 0;
        return false;
    }
    const store::VehicleRecord &record = Registry.at(CurrentVehicle.RegistryIndex - 1);
    // Unlike a failed match, a bad mileage keeps the registry loaded.
    if (!isReadableMileage(record.Mileage)) {
        if (error)
            *error = store::fileError(store::registryPath(),
                                      QStringLiteral("mileage \"%1\" is not a number").arg(record.Mileage));
        return false;
    }
    return true;
}

bool VehicleSession::readUnits(QString *error)
{
    return store::readVehicleUnits(CurrentVehicle.FileStem, CurrentVehicle.Units, error);
}

bool VehicleSession::readSchedule(QString *error)
{
    return store::readScheduleFile(CurrentVehicle.FileStem, Schedule, error);
}

DueListing VehicleSession::listDue(const QDate &today)
{
    // The orders and due flags are cached for the list clicks that follow.
    const DueListing listing = status::listDue(Schedule, CurrentVehicle.Mileage, today, CurrentVehicle.Units);
    MileOrder = listing.mileOrder;
    DateOrder = listing.dateOrder;
    Due = listing.due;
    return listing;
}

bool VehicleSession::summariseFuel(FuelSummary &out, bool *tooMany, QString *error)
{
    const fuel::FuelLogRead read = fuel::readFuelLog(CurrentVehicle.FileStem);
    if (tooMany)
        *tooMany = read.tooMany;
    // Cleared first so that facts from an earlier read never outlive a failed one.
    FuelFacts.clear();
    FuelFactsError.clear();
    // An incomplete read keeps the records it got and their count, but no summary or average is
    // made from them.
    if (!read.complete) {
        FuelLog = read.records;
        FuelCount = int(read.records.size());
        if (error)
            *error = read.error;
        return false;
    }
    const fuel::LogFacts facts = fuel::fillFactsOf(CurrentVehicle.FileStem, read.records);
    // An unreadable facts file is recorded as an error, but the summary still goes ahead.
    if (facts.unreadable)
        FuelFactsError = facts.error;
    return summariseFuelLog(read.records, facts.facts, {FuelLog, FuelCount, AvgMpg, &FuelFacts}, out,
                            CurrentVehicle.Units, error);
}

fuel::FuelRecord VehicleSession::lastFuelRecord() const
{
    // A count outside the log, such as 0 for an empty one, gives an empty record dated with the
    // zero date.
    if (FuelCount >= 1 && FuelCount <= FuelLog.size())
        return FuelLog.at(FuelCount - 1);
    fuel::FuelRecord none;
    none.FuelDate = store::zeroDate();
    return none;
}

QString VehicleSession::inUnits(const QString &text) const
{
    return store::inUnits(text, CurrentVehicle.Units);
}

} // namespace status
