#pragma once
// The rules of the vehicle selection screen and the help viewer.
#include "core/store/registry.h"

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

// Removes from carinfo.dat, as it is on disk now, the vehicle whose list
// entry is `entry`, then deletes its files as that record names them. The
// registry is rewritten first, so a failed rewrite deletes nothing (error
// says why); file deletion stops at the first file that is missing or cannot
// be deleted, and error, also when Done, says why such a file stays. The
// units file goes in any case, and the facts file of each log whose log is
// gone (error names one that stays).
// NotFound when no record gives that entry (the list is older than the file).
store::VehicleEdit deleteVehicle(const QString &entry, QString *error = nullptr);

// The rows of a help file: one per field, quotes not shown, numbers written
// plainly. False when the file is missing or damaged (rows read so far stay).
bool readHelpRows(const QString &path, QStringList &rows);

} // namespace app
