#include "core/app/selection.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/vehiclefiles.h"
#include "core/store/values.h"

#include <QFile>

#include <utility>

namespace app {

QString setupNewCarEntry()
{
    return QStringLiteral("<Setup New Car>");
}

QString vehicleEntry(const store::VehicleRecord &record)
{
    return record.Year + QLatin1Char(' ') + record.Description;
}

void parseVehicleEntry(const QString &entry, qint16 &year, QString &description)
{
    qint16 y = 0;
    store::toInt16(store::Val(entry.left(4)), y);
    year = y;
    description = entry.mid(5);
}

QStringList vehicleFiles(const store::VehicleRecord &record)
{
    QStringList files{store::scheduleFilePath(record.FileStem)};
    if (record.GasLog == QLatin1String("YES"))
        files << store::dataPath(record.FileStem + QLatin1String(".gas"));
    if (record.MaintLog == QLatin1String("YES"))
        files << store::dataPath(record.FileStem + QLatin1String(".log"));
    return files;
}

store::VehicleEdit deleteVehicle(const QString &entry, QString *error)
{
    store::VehicleRecord gone;
    const store::VehicleEdit outcome = store::editVehicle(
        [&](const store::VehicleRecord &r) { return vehicleEntry(r) == entry; }, {}, &gone, nullptr, error);
    if (outcome != store::VehicleEdit::Done)
        return outcome;
    for (const QString &file : vehicleFiles(gone)) {
        if (!QFile::exists(file))
            break;
        QFile f(file);
        if (!f.remove()) {
            if (error)
                *error = store::fileError(file, f.errorString());
            break;
        }
    }
    // The units go with the vehicle whatever became of its other files, and
    // each log's facts with their log: a later vehicle of the same stem must
    // not inherit them (one whose log stays cannot take the stem).
    QFile::remove(store::unitsFilePath(gone.FileStem));
    using store::VehicleFile;
    for (const auto &[log, facts] : {std::pair{VehicleFile::FuelLog, VehicleFile::FuelFacts},
                                     std::pair{VehicleFile::MaintLog, VehicleFile::MaintFacts}}) {
        const QString factsPath = store::vehicleFilePath(gone.FileStem, facts);
        if (QFile::exists(store::vehicleFilePath(gone.FileStem, log)) || !QFile::exists(factsPath))
            continue;
        QFile f(factsPath);
        if (!f.remove() && error && error->isEmpty())
            *error = store::fileError(factsPath, f.errorString());
    }
    return outcome;
}

bool readHelpRows(const QString &path, QStringList &rows)
{
    store::RecordReader reader;
    if (!store::RecordReader::open(path, reader))
        return false;
    while (!reader.atEnd()) {
        store::Field field;
        if (!reader.readField(field))
            return false;
        switch (field.kind) {
        case store::Field::Number:
            rows << QString::number(field.number, 'g', 15);
            break;
        default:
            rows << field.text;
            break;
        }
    }
    return true;
}

} // namespace app
