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
// Reads past lines that cannot be used (each named in `refused` with its
// line and reason, and left out). False only when the file itself cannot be
// read. A writer keeps such lines through RegistryLines.
bool readUsableVehicles(QList<VehicleRecord> &out, QStringList &refused, QString *error = nullptr);

// How a change of one vehicle's line ended.
enum class VehicleEdit { Done, NotFound, Failed };

// carinfo.dat as it stands, line by line: each line that can be used with
// its record, each that cannot with its bytes and the reason, so that a
// rewrite puts a refused line back exactly where it stood, never following
// it. Blank lines are left out.
struct RegistryLines {
    struct Line {
        QByteArray bytes; // its text in UTF-8, without its line break
        VehicleRecord record;
        QString refusal; // "path: line n: why", empty for a usable line
        qsizetype number = 0; // its line in the file, from 1
    };
    QList<Line> lines;

    QList<VehicleRecord> usable() const;
    QStringList refused() const;
    // The file again: the usable records written anew, the refused lines as
    // they stood.
    QByteArray fileBytes() const;
};
// False only when the file itself cannot be read.
bool readRegistryLines(RegistryLines &out, QString *error = nullptr);

// Removes the refused line whose bytes are `bytes` (the last such), and
// nothing else: the files it names are not touched, since its file name
// cannot be trusted. NotFound when no refused line has these bytes.
VehicleEdit removeRefusedLine(const QByteArray &bytes, QString *error = nullptr);

// Completes current from the last of these records whose Description equals
// current.Description exactly (RegistryIndex: its 1-based place among them).
// False when its mileage is out of range.
bool completeVehicle(const QList<VehicleRecord> &registry, CurrentVehicleState &current, QString *error = nullptr);

// Fills registry with all usable records (a refused line is left out and
// never followed) and completes current from the record whose Description
// equals current.Description exactly. False when the file cannot be read,
// holds no usable record, or more than 50 records.
bool completeVehicleFromRegistry(QList<VehicleRecord> &registry, CurrentVehicleState &current,
                                 QString *error = nullptr);

// Rewrites carinfo.dat with these records, atomically.
bool WriteRegistry(const QList<VehicleRecord> &registry, QString *error = nullptr);

// The one way a vehicle's line is changed or removed: carinfo.dat is read
// again as it is on disk, the line of the vehicle that `matches` picks is
// changed by `change` (removed when `change` is empty), and the file is
// rewritten atomically; every other record is written back as read, and a
// refused line as it stood, so no writer puts back lines from an older copy. When several records match, the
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
