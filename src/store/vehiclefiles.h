#pragma once
// The files of one vehicle in the data folder, all named after its FileStem.
// A new kind of vehicle file is added here: the unit change, the test of a
// new vehicle's stem and the restore all go through this list.
#include <QString>
#include <QStringList>

namespace store {

// "<stem>" (the schedule), "<stem>.gas", "<stem>.log", "<stem>.uni".
QStringList vehicleFileNames(const QString &stem);
// The same as paths: TVNDATA/<name>.
QStringList vehicleFilePaths(const QString &stem);

// The names of the files in the data folder that belong to this stem,
// letter case ignored (two such names are one file on many disks).
QStringList existingVehicleFiles(const QString &stem);

} // namespace store
