#pragma once
// The files a vehicle keeps in the data directory, all named after its file
// stem: the schedule <stem>, the fuel log .gas, the maintenance log .log,
// the units .uni, and the facts the two logs cannot hold in their own lines
// (partial fill-ups, prices, costs): .gfc beside the .gas, .lfc beside the
// .log. Whatever deletes, backs up or renames a vehicle goes through this list.
#include <QString>
#include <QStringList>

namespace store {

enum class VehicleFile { Schedule, FuelLog, MaintLog, Units, FuelFacts, MaintFacts };

QString vehicleFilePath(const QString &stem, VehicleFile file);

// Every file a vehicle may have, in the order above (whether it exists or not).
QStringList vehicleFilePaths(const QString &stem);

} // namespace store
