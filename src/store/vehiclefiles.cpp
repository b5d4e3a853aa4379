#include "store/vehiclefiles.h"

#include "store/datafiles.h"

namespace store {

QString vehicleFilePath(const QString &stem, VehicleFile file)
{
    switch (file) {
    case VehicleFile::Schedule:
        return dataPath(stem);
    case VehicleFile::FuelLog:
        return dataPath(stem + QLatin1String(".gas"));
    case VehicleFile::MaintLog:
        return dataPath(stem + QLatin1String(".log"));
    case VehicleFile::Units:
        return dataPath(stem + QLatin1String(".uni"));
    case VehicleFile::FuelFacts:
        return dataPath(stem + QLatin1String(".gfc"));
    case VehicleFile::MaintFacts:
        return dataPath(stem + QLatin1String(".lfc"));
    }
    return dataPath(stem);
}

QStringList vehicleFilePaths(const QString &stem)
{
    QStringList paths;
    for (VehicleFile file : {VehicleFile::Schedule, VehicleFile::FuelLog, VehicleFile::MaintLog, VehicleFile::Units,
                             VehicleFile::FuelFacts, VehicleFile::MaintFacts})
        paths << vehicleFilePath(stem, file);
    return paths;
}

} // namespace store
