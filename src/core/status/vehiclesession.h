#pragma once
// The open vehicle's data as read from its files: what status::Vehicle
// holds and a setup run edits before its schedule is stored.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/status/duelists.h"
#include "core/status/duetables.h"
#include "core/fuel/fuelsummary.h"
#include "core/store/estimated.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QDate>
#include <QList>
#include <QString>

namespace status {

struct VehicleSession {
    VehicleSession() = default;
    // The vehicle the selection screen names by its year and description.
    VehicleSession(qint16 year, const QString &description);

    // The vehicle data store.
    store::CurrentVehicleState CurrentVehicle;
    QList<store::VehicleRecord> Registry;
    store::Schedule Schedule;
    // The items whose last service was estimated at setup (its .est file).
    store::ItemSet Estimated;
    int RegistryCount() const { return int(Registry.size()); }

    // The due computation: the sorted copies and the tables behind the rows
    // of the two due lists.
    store::Schedule MileOrder;
    store::Schedule DateOrder;
    DueTables Due;

    // The fuel summary: the log sorted by odometer, and its average.
    QList<fuel::FuelRecord> FuelLog;
    double AvgMpg = 0;
    // The facts of FuelLog's fill-ups (full tank, missed fill-up, price),
    // sorted with it. FuelFactsError: the facts file cannot be read, and
    // why; every fill-up then counts as a full tank, as logs always did.
    QList<fuel::FillFacts> FuelFacts;
    QString FuelFactsError;

    // Reads carinfo.dat into Registry and completes CurrentVehicle from the
    // record of its description. False when the registry cannot be read whole
    // or holds no such record (Registry is then empty), or when that record's
    // mileage is no number.
    bool readRegistry(QString *error = nullptr);
    // The vehicle's units file into CurrentVehicle.Units. A file that
    // cannot be read leaves miles and US gallons, never units read before.
    bool readUnits(QString *error = nullptr);
    // The vehicle's schedule file into Schedule, and the items estimated at
    // setup into Estimated (none when that file cannot be read).
    bool readSchedule(QString *error = nullptr);
    // The two due lists against the current mileage and today: MileOrder,
    // DateOrder and Due, and the class of every row; an incomplete listing
    // counts as a failed read of the schedule.
    DueListing listDue(const QDate &today);
    // The fuel log (at most its limit) and its facts into FuelLog,
    // FuelFacts and AvgMpg, and the summary in this vehicle's
    // units. False when the log cannot be
    // read whole (tooMany: it holds more than the limit) or not summed up.
    bool summariseFuel(FuelSummary &out, bool *tooMany = nullptr, QString *error = nullptr);

    // The fuel-up with the highest odometer reading (the last of the sorted
    // FuelLog); with an empty log the never-filled record: the zero date at
    // odometer 0.
    fuel::FuelRecord lastFuelRecord() const;


    // The file and the reason of the last read above that failed, also when
    // the caller asked for no error; empty while none has.
    const QString &readError() const { return m_readError; }

private:
    bool failed(const QString &why, QString *error);

    QString m_readError;
};

} // namespace status
