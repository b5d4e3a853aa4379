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
// entry is `entry`, together with its files as one change: the schedule, the
// units, each log its flag says it keeps, and the facts of each log that is
// then gone. All of it goes, or nothing does (a stop in between is finished
// or undone by the next start). Files of a stem another line still names
// stay. Failed with error saying why.
// NotFound when no record gives that entry (the list is older than the file).
store::VehicleEdit deleteVehicle(const QString &entry, QString *error = nullptr);

// The rows of a help file: one per field, quotes not shown, numbers written
// plainly. False when the file is missing or damaged (rows read so far stay).
bool readHelpRows(const QString &path, QStringList &rows);
// The rows of a translated help file: one per line, written as sentences
// are (commas and all), a line between double quotes shown without them.
bool readHelpLines(const QString &path, QStringList &rows);

} // namespace app
