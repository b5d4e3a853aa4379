#pragma once
// The rules of the vehicle selection screen and the help viewer.
#include "store/registry.h"

#include <QString>
#include <QStringList>

namespace app {

// "<Setup New Car>", the entry after the vehicles.
QString setupNewCarEntry();

// A vehicle's list entry: its year, one blank and its description.
QString vehicleEntry(const store::VehicleRecord &record);

// Turns an entry back into the vehicle's identity by position: the number
// at the start of its first four characters, and the text from the sixth on.
void parseVehicleEntry(const QString &entry, qint16 &year, QString &description);

// The vehicle's files in the order they are deleted: the schedule file, then
// the fuel log and the maintenance log when its flags say they exist.
QStringList vehicleFiles(const store::VehicleRecord &record);

// Removes vehicle `index` (0-based) from carinfo.dat, then deletes its files.
// The registry is rewritten first, so a failed rewrite deletes nothing; file
// deletion stops at the first file that cannot be deleted.
bool deleteVehicle(const QList<store::VehicleRecord> &records, int index, QString *error = nullptr);

// The rows of a help file: one per field, quotes not shown, numbers written
// plainly. False when the file is missing or damaged (rows read so far stay).
bool readHelpRows(const QString &path, QStringList &rows);

} // namespace app
