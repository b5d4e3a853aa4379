#pragma once
// The vehicle registry TVNDATA/carinfo.dat: one VehicleRecord per line in
// registration order, at most 50.
#include <QDate>
#include <QList>
#include <QString>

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
};

QString registryPath();

// The record line of one vehicle.
QString vehicleLine(const VehicleRecord &record);

// Reads every line of carinfo.dat (any number of lines; an empty file gives
// none). False on a missing or damaged file; records read so far stay in out.
bool readVehicles(QList<VehicleRecord> &out, QString *error = nullptr);

// Fills registry with all records and completes current from the record
// whose Description equals current.Description exactly. False on a read
// error, an empty file, or more than 50 records.
bool ReadRegistry(QList<VehicleRecord> &registry, CurrentVehicleState &current,
                  QString *error = nullptr);

// Rewrites carinfo.dat with these records, atomically.
bool WriteRegistry(const QList<VehicleRecord> &registry, QString *error = nullptr);

// Appends one vehicle's line to carinfo.dat.
bool AppendVehicle(const VehicleRecord &record, QString *error = nullptr);

} // namespace store
