#include "core/store/vehiclefiles.h"

#include "core/store/datafiles.h"

#include <QDir>

namespace store {

namespace {

QString fileName(const QString &stem, VehicleFile file)
{
    switch (file) {
    case VehicleFile::Schedule:
        return stem;
    case VehicleFile::FuelLog:
        return stem + QLatin1String(".gas");
    case VehicleFile::MaintLog:
        return stem + QLatin1String(".log");
    case VehicleFile::Units:
        return stem + QLatin1String(".uni");
    case VehicleFile::FuelFacts:
        return stem + QLatin1String(".gfc");
    case VehicleFile::MaintFacts:
        return stem + QLatin1String(".lfc");
    case VehicleFile::FuelImport:
        return stem + QLatin1String(".gim");
    case VehicleFile::MaintImport:
        return stem + QLatin1String(".lim");
    }
    return stem;
}

} // namespace

QString vehicleFilePath(const QString &stem, VehicleFile file)
{
    return dataPath(fileName(stem, file));
}

QStringList vehicleFileNames(const QString &stem)
{
    QStringList names;
    for (VehicleFile file : {VehicleFile::Schedule, VehicleFile::FuelLog, VehicleFile::MaintLog, VehicleFile::Units,
                             VehicleFile::FuelFacts, VehicleFile::MaintFacts, VehicleFile::FuelImport,
                             VehicleFile::MaintImport})
        names << fileName(stem, file);
    return names;
}

QStringList vehicleFilePaths(const QString &stem)
{
    QStringList paths;
    for (const QString &name : vehicleFileNames(stem))
        paths << dataPath(name);
    return paths;
}

QStringList existingVehicleFiles(const QString &stem)
{
    const QStringList wanted = vehicleFileNames(stem);
    QStringList found;
    const QStringList present =
        QDir(dataDirName()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : present) {
        if (wanted.contains(name, Qt::CaseInsensitive))
            found << name;
    }
    return found;
}

} // namespace store
