#pragma once
// The files a vehicle keeps in the data directory, all named after its file
// stem: the schedule <stem>, the fuel log .gas, the maintenance log .log,
// the units .uni, and the facts the two logs cannot hold in their own lines
// (partial fill-ups, prices, costs): .gfc beside the .gas, .lfc beside the
// .log; and the last import into each log, to take it back: .gim, .lim. A
// new kind of vehicle file is added here: deletion, the unit change, the
// test of a new vehicle's stem and the restore all go through this list.
#include <QString>
#include <QStringList>

namespace store {

enum class VehicleFile { Schedule, FuelLog, MaintLog, Units, FuelFacts, MaintFacts, FuelImport, MaintImport };

QString vehicleFilePath(const QString &stem, VehicleFile file);

// Every file a vehicle may have, in the order above (whether it exists or
// not): names, and the same as paths TVNDATA/<name>.
QStringList vehicleFileNames(const QString &stem);
QStringList vehicleFilePaths(const QString &stem);

// The names of the files in the data folder that belong to this stem,
// letter case ignored (two such names are one file on many disks).
QStringList existingVehicleFiles(const QString &stem);

} // namespace store
