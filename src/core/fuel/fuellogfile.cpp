#include "core/fuel/fuellogfile.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace fuel {

namespace {

void setError(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = store::fileError(path, why);
}

} // namespace

bool operator==(const FuelRecord &a, const FuelRecord &b)
{
    return a.FuelDate == b.FuelDate && a.Mileage == b.Mileage && a.Gallons == b.Gallons
        && a.Mpg == b.Mpg;
}

void sortByMileage(QList<FuelRecord> &table)
{
    std::stable_sort(table.begin(), table.end(),
                     [](const FuelRecord &x, const FuelRecord &y) { return x.Mileage < y.Mileage; });
}

QString fuelLogPath(const store::Stem &stem)
{
    return store::vehicleFilePath(stem, store::VehicleFile::FuelLog);
}

FuelLogRead readFuelLog(const QString &stem, int maxRecords)
{
    FuelLogRead result;
    static_cast<store::RecordsRead &>(result) = store::readRecords(
        fuelLogPath(stem), maxRecords, QCoreApplication::translate("FuelLog", "records"),
        [&result](store::RecordReader &reader) {
            FuelRecord record;
            double gallons = 0, mpg = 0;
            if (!reader.readDate(record.FuelDate) || !reader.readInt32(record.Mileage)
                || !reader.readReal(gallons) || !reader.readReal(mpg))
                return false;
            record.Gallons = static_cast<float>(gallons);
            record.Mpg = static_cast<float>(mpg);
            result.records.append(record);
            result.volumes.append(gallons);
            return true;
        });
    return result;
}

QString fuelLineDouble(const FuelUpRecord &record)
{
    return store::RecordWriter()
        .date(record.FuelDate)
        .integer(record.Mileage)
        .real(record.Gallons)
        .real(record.Mpg)
        .line();
}

QString fuelLineSingle(const FuelRecord &record)
{
    return store::RecordWriter()
        .date(record.FuelDate)
        .integer(record.Mileage)
        .single(record.Gallons)
        .single(record.Mpg)
        .line();
}

QString fuelNumberText(double value)
{
    return store::RecordWriter().single(static_cast<float>(value)).line().chopped(2);
}

bool appendFuelRecord(const QString &stem, const FuelUpRecord &record, QString *error)
{
    const QString path = fuelLogPath(stem);
    QString why;
    if (!store::appendLine(path, fuelLineDouble(record), &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

bool createFuelLog(const QString &stem, const FuelRecord &first, QString *error)
{
    const QString path = fuelLogPath(stem);
    QString why;
    if (!store::rewriteFile(path, {fuelLineDouble(first)}, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

bool rewriteFuelLog(const QString &stem, const QList<FuelRecord> &records, QString *error)
{
    QStringList lines;
    for (const FuelRecord &record : records)
        lines << fuelLineSingle(record);
    return rewriteFuelLogLines(stem, lines, error);
}

bool rewriteFuelLogLines(const QString &stem, const QStringList &lines, QString *error)
{
    const QString path = fuelLogPath(stem);
    QString why;
    if (!store::rewriteFile(path, lines, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

} // namespace fuel
