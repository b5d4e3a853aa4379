/*
 * Builds the names and paths of one vehicle's files in the data folder from its FileStem, and
 * finds which of those names are already there, comparing without letter case.
 */
#include "store/vehiclefiles.h"

#include "store/datafiles.h"

#include <QDir>

namespace store {

QStringList vehicleFileNames(const QString &stem)
{
    return {stem, stem + QLatin1String(".gas"), stem + QLatin1String(".log"), stem + QLatin1String(".uni")};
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
    // Hidden and system files are listed as well, so a file of the stem is found whatever its
    // attributes; found names keep the folder's own spelling, sorted by name.
    const QStringList present =
        QDir(dataDirName()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : present) {
        if (wanted.contains(name, Qt::CaseInsensitive))
            found << name;
    }
    return found;
}

} // namespace store
