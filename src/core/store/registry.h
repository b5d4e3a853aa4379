#pragma once
// The vehicle registry TVNDATA/carinfo.dat: one VehicleRecord per line in
// registration order, at most 50.
#include "core/store/units.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace store {

constexpr int kMaxVehicles = 50;

struct VehicleRecord {
    QString Year;
    QString Description;
    QString Mileage;
    QString GasLog;     // "YES" or "NO"
    QString MaintLog;   // "YES" or "NO"
    QString FileStem;
    QDate MileageDate;
};

struct CurrentVehicleState {
    qint16 Year = 0;
    QString Description;
    QString FileStem;
    qint32 Mileage = 0;
    QDate MileageDate;
    bool GasLogOn = false;
    bool MaintLogOn = false;
    qint32 RegistryIndex = 0; // 1-based line of carinfo.dat
    VehicleUnits Units;        // from the vehicle's units file
};

QString registryPath();

// The record line of one vehicle.
QString vehicleLine(const VehicleRecord &record);

// Reads every line of carinfo.dat (any number of lines; an empty file gives
// none). False on a missing or damaged file; records read so far stay in out.
bool readVehicles(QList<VehicleRecord> &out, QString *error = nullptr);
// The same for a registry file elsewhere (a backup's).
bool readVehiclesFrom(const QString &path, QList<VehicleRecord> &out, QString *error = nullptr);
// For a reader of one vehicle: reads past lines that cannot be used (each
// named in `refused` with its line and reason, and left out). False only
// when the file itself cannot be read. Never for a writer: a registry with
// a refused line is not rewritten by the program.
bool readUsableVehicles(QList<VehicleRecord> &out, QStringList &refused, QString *error = nullptr);

// Completes current from the last of these records whose Description equals
// current.Description exactly (RegistryIndex: its 1-based place among them).
// False when its mileage is out of range.
bool completeVehicle(const QList<VehicleRecord> &registry, CurrentVehicleState &current, QString *error = nullptr);

// Fills registry with all records and completes current from the record
// whose Description equals current.Description exactly. False on a read
// error, an empty file, or more than 50 records.
bool completeVehicleFromRegistry(QList<VehicleRecord> &registry, CurrentVehicleState &current,
                                 QString *error = nullptr);

// Rewrites carinfo.dat with these records, atomically.
bool WriteRegistry(const QList<VehicleRecord> &registry, QString *error = nullptr);

// How a change of one vehicle's line ended.
enum class VehicleEdit { Done, NotFound, Failed };

// The one way a vehicle's line is changed or removed: carinfo.dat is read
// again as it is on disk, the line of the vehicle that `matches` picks is
// changed by `change` (removed when `change` is empty), and the file is
// rewritten atomically; every other record is written back as read, so no
// writer puts back lines from an older copy. When several records match, the
// last is taken: it is the one completeVehicleFromRegistry completes the
// current vehicle from. `found` receives the record as it was on disk, `written` the records
// now in the file. NotFound and Failed leave the file untouched.
VehicleEdit editVehicle(const std::function<bool(const VehicleRecord &)> &matches,
                        const std::function<void(VehicleRecord &)> &change, VehicleRecord *found = nullptr,
                        QList<VehicleRecord> *written = nullptr, QString *error = nullptr);

// A new odometer reading of the vehicle with this description.
VehicleEdit setVehicleMileage(const QString &description, const QString &mileage, const QDate &date,
                              QList<VehicleRecord> *written = nullptr, QString *error = nullptr);

// Appends one vehicle's line to carinfo.dat.
bool AppendVehicle(const VehicleRecord &record, QString *error = nullptr);

} // namespace store
