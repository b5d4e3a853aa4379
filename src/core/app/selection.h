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
// or undone by the next start). A file that another line's stem makes stays,
// and so do all of them when a line that cannot be read mentions the stem.
// The conflict copies named in conflictCopies go too, those of them that
// vehicleConflictCopies still gives. Failed with error saying why.
// NotFound when no record gives that entry (the list is older than the file).
store::VehicleEdit deleteVehicle(const QString &entry, QString *error = nullptr,
                                 const QStringList &conflictCopies = {});

// The conflict copies a sync service left of the files that deleting the
// vehicle of this entry would remove (their names in the data folder).
QStringList vehicleConflictCopies(const QString &entry);

// The first `shown` of many items, one a line, each cut to `longest`
// characters, and how many more there are: a message that named them all,
// whole, would not fit the screen.
QString firstOfMany(const QStringList &items, int shown, qsizetype longest = 160);

// The rows of a help file: one per field, quotes not shown, numbers written
// plainly. False when the file is missing or damaged (rows read so far stay).
bool readHelpRows(const QString &path, QStringList &rows);
// The rows of a translated help file: one per line, written as sentences
// are (commas and all), a line between double quotes shown without them.
bool readHelpLines(const QString &path, QStringList &rows);

} // namespace app
