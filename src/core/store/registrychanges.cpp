/*
 * Builds the registry file's part in a change of several files: each function starts from the
 * registry file as it is on disk and puts that file's complete new contents into `out` for the
 * caller to commit. mileageChange edits one parsed line and re-serialises the whole file, while
 * registrationChange appends one vehicle line.
 */
#include "core/store/registrychanges.h"

#include "core/store/datafiles.h"

#include <QCoreApplication>

namespace store {

bool mileageChange(const QString &description, const QString &mileage, const QDate &date, FileChange &out,
                   QList<VehicleRecord> *written, QString *error)
{
    RegistryLines file;
    if (!readRegistryLines(file, error))
        return false;
    // The loop does not stop at the first match, so `index` ends on the last line without a
    // refusal whose description matches; lines carrying a refusal are never chosen.
    qsizetype index = -1;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (file.lines.at(i).refusal.isEmpty() && file.lines.at(i).record.Description == description)
            index = i;
    }
    if (index < 0) {
        if (error)
            *error = fileError(registryPath(), QCoreApplication::translate("Registry", "no such vehicle"));
        return false;
    }
    // Only the odometer value and its date change; `out` then receives the whole file rebuilt from
    // every parsed line.
    file.lines[index].record.Mileage = mileage;
    file.lines[index].record.MileageDate = date;
    out = {registryPath(), file.fileBytes()};
    // `written` gets the usable records after the edit, so the caller need not parse the file
    // again.
    if (written)
        *written = file.usable();
    return true;
}

bool registrationChange(const VehicleRecord &record, FileChange &out, QString *error)
{
    return withLineAppended(registryPath(), vehicleLine(record), out, error);
}

} // namespace store
