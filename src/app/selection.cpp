/*
 * Builds and parses the selection list's entries, lists a vehicle's files, removes a vehicle from
 * the registry, and reads help text rows. An entry joins the year and the description with one
 * blank, and parseVehicleEntry undoes this by position, so it expects a year of exactly four
 * characters.
 */
#include "app/selection.h"

#include "store/datafiles.h"
#include "store/recordline.h"
#include "store/schedule.h"
#include "store/values.h"

#include <QFile>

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
    // For "1998 Ford Ranger", entry.left(4) is "1998", which becomes the year, and mid(5) is "Ford
    // Ranger".
    store::toInt16(store::Val(entry.left(4)), y);
    year = y;
    description = entry.mid(5);
}

QStringList vehicleFiles(const store::VehicleRecord &record)
{
    QStringList files{store::scheduleFilePath(record.FileStem)};
    // Only the exact text "YES" adds the fuel log; any other flag value leaves it out of the list.
    if (record.GasLog == QLatin1String("YES"))
        files << store::dataPath(record.FileStem + QLatin1String(".gas"));
    if (record.MaintLog == QLatin1String("YES"))
        files << store::dataPath(record.FileStem + QLatin1String(".log"));
    return files;
}

bool deleteVehicle(const QList<store::VehicleRecord> &records, int index, QString *error)
{
    if (index < 0 || index >= records.size())
        return false;
    QList<store::VehicleRecord> kept = records;
    const store::VehicleRecord gone = kept.takeAt(index);
    if (!store::WriteRegistry(kept, error))
        return false;
    for (const QString &file : vehicleFiles(gone)) {
        // A missing file also ends the loop, so any later files stay where they are; the result is
        // still true because the registry has already been rewritten.
        if (!QFile::exists(file) || !QFile::remove(file))
            break;
    }
    return true;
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
            // Numbers are written in 'g' format with up to 15 significant digits, so 2.5 gives
            // "2.5" and 100 gives "100".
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
