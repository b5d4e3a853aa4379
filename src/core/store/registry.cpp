#include "core/store/registry.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/values.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace store {

namespace {

void setError(QString *error, const QString &why)
{
    if (error)
        *error = registryPath() + QStringLiteral(": ") + why;
}

bool readVehicle(RecordReader &reader, VehicleRecord &record)
{
    return reader.readText(record.Year) && reader.readText(record.Description)
        && reader.readText(record.Mileage) && reader.readText(record.GasLog)
        && reader.readText(record.MaintLog) && reader.readText(record.FileStem)
        && reader.readDate(record.MileageDate);
}

} // namespace

QString registryPath()
{
    return dataPath(QStringLiteral("carinfo.dat"));
}

QString vehicleLine(const VehicleRecord &record)
{
    return RecordWriter()
        .text(record.Year)
        .text(record.Description)
        .text(record.Mileage)
        .text(record.GasLog)
        .text(record.MaintLog)
        .text(record.FileStem)
        .date(record.MileageDate)
        .line();
}

bool readVehicles(QList<VehicleRecord> &out, QString *error)
{
    return readVehiclesFrom(registryPath(), out, error);
}

namespace {

// Reads the registry line by line; a line that cannot be used stops the
// read, or, with `refused`, is named there and left out.
bool readLines(const QString &path, QList<VehicleRecord> &out, QStringList *refused, QString *error)
{
    out.clear();
    QByteArray bytes;
    QString why;
    if (!readWholeFile(path, bytes, &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    // One vehicle a line: a damaged line is named as itself, not as the
    // fields it would take from the lines after it.
    const QStringList lines = decodeText(bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        RecordReader reader(line);
        VehicleRecord record;
        if (!readVehicle(reader, record) || !reader.atEnd()) {
            why = reader.failed() && !reader.errorString().endsWith(QCoreApplication::translate("RecordLine",
                "input past end of file"))
                ? reader.errorString().section(QStringLiteral(": "), 1)
                : QCoreApplication::translate("Registry",
                                              "not a vehicle's line (year, description, mileage, gas log, maintenance "
                                 "log, file name, date)");
        } else {
            why = Stem::problem(record.FileStem);
        }
        if (!why.isEmpty()) {
            const QString named = fileError(path, QCoreApplication::translate("Registry",
                "line %1: %2").arg(i + 1).arg(why));
            if (!refused) {
                if (error)
                    *error = named;
                return false;
            }
            *refused << named;
            continue;
        }
        out.append(record);
    }
    return true;
}

} // namespace

bool readVehiclesFrom(const QString &path, QList<VehicleRecord> &out, QString *error)
{
    return readLines(path, out, nullptr, error);
}

bool readUsableVehicles(QList<VehicleRecord> &out, QStringList &refused, QString *error)
{
    refused.clear();
    return readLines(registryPath(), out, &refused, error);
}

bool completeVehicle(const QList<VehicleRecord> &registry, CurrentVehicleState &current, QString *error)
{
    // Up to the most kept; the last record of its description is the vehicle's.
    const qsizetype kept = std::min<qsizetype>(registry.size(), kMaxVehicles);
    for (qsizetype i = 0; i < kept; ++i) {
        const VehicleRecord &record = registry.at(i);
        if (record.Description != current.Description)
            continue;
        qint32 mileage = 0;
        if (!toInt32(Val(record.Mileage), mileage)) {
            setError(error, QCoreApplication::translate("Registry", "line %1: mileage out of range").arg(i + 1));
            return false;
        }
        current.RegistryIndex = qint32(i + 1);
        current.Mileage = mileage;
        current.FileStem = record.FileStem;
        current.GasLogOn = record.GasLog == QLatin1String("YES");
        current.MaintLogOn = record.MaintLog == QLatin1String("YES");
        current.MileageDate = record.MileageDate;
    }
    return true;
}

bool completeVehicleFromRegistry(QList<VehicleRecord> &registry, CurrentVehicleState &current, QString *error)
{
    const bool read = readVehicles(registry, error);
    // The records read before a fault still complete the vehicle.
    if (!completeVehicle(registry, current, error) || !read)
        return false;
    if (registry.isEmpty()) {
        setError(error, QCoreApplication::translate("Registry", "no vehicle registered"));
        return false;
    }
    if (registry.size() > kMaxVehicles) {
        setError(error, QCoreApplication::translate("Registry", "more than %1 vehicles").arg(kMaxVehicles));
        return false;
    }
    return true;
}

bool WriteRegistry(const QList<VehicleRecord> &registry, QString *error)
{
    QStringList lines;
    for (const VehicleRecord &record : registry)
        lines << vehicleLine(record);
    QString why;
    if (!rewriteFile(registryPath(), lines, &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

VehicleEdit editVehicle(const std::function<bool(const VehicleRecord &)> &matches,
                        const std::function<void(VehicleRecord &)> &change, VehicleRecord *found,
                        QList<VehicleRecord> *written, QString *error)
{
    QList<VehicleRecord> records;
    if (!readVehicles(records, error))
        return VehicleEdit::Failed;
    qsizetype index = -1;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (matches(records.at(i)))
            index = i;
    }
    if (index < 0) {
        setError(error, QCoreApplication::translate("Registry", "no such vehicle"));
        return VehicleEdit::NotFound;
    }
    if (found)
        *found = records.at(index);
    if (change)
        change(records[index]);
    else
        records.removeAt(index);
    if (!WriteRegistry(records, error))
        return VehicleEdit::Failed;
    if (written)
        *written = records;
    return VehicleEdit::Done;
}

VehicleEdit setVehicleMileage(const QString &description, const QString &mileage, const QDate &date,
                              QList<VehicleRecord> *written, QString *error)
{
    return editVehicle([&](const VehicleRecord &r) { return r.Description == description; },
                       [&](VehicleRecord &r) {
                           r.Mileage = mileage;
                           r.MileageDate = date;
                       },
                       nullptr, written, error);
}

bool AppendVehicle(const VehicleRecord &record, QString *error)
{
    QString why;
    if (!appendLine(registryPath(), vehicleLine(record), &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

} // namespace store
