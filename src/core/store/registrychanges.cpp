#include "core/store/registrychanges.h"

#include "core/store/datafiles.h"

#include <QCoreApplication>

namespace store {

bool mileageChange(const QString &description, const QString &mileage, const QDate &date, FileChange &out,
                   QList<VehicleRecord> *written, QString *error)
{
    QList<VehicleRecord> records;
    if (!readVehicles(records, error))
        return false;
    qsizetype index = -1;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).Description == description)
            index = i;
    }
    if (index < 0) {
        if (error)
            *error = fileError(registryPath(), QCoreApplication::translate("Registry", "no such vehicle"));
        return false;
    }
    records[index].Mileage = mileage;
    records[index].MileageDate = date;
    QStringList lines;
    for (const VehicleRecord &r : std::as_const(records))
        lines << vehicleLine(r);
    out = replacement(registryPath(), lines);
    if (written)
        *written = records;
    return true;
}

bool registrationChange(const VehicleRecord &record, FileChange &out, QString *error)
{
    return withLineAppended(registryPath(), vehicleLine(record), out, error);
}

} // namespace store
