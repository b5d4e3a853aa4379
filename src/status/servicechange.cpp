/*
 * Records a performed service or a new mileage by gathering every file change first and committing
 * them together under a label that names the vehicle.
 */
#include "status/servicechange.h"

#include "maintlog/maintlogfile.h"
#include "store/registrychanges.h"

namespace status {

store::ChangeResult recordServicePerformed(const QString &description, const QString &stem,
                                           const store::Schedule &schedule, const maintlog::LogEntry *logEntry)
{
    store::ChangeResult result;
    QList<store::FileChange> changes{store::replacement(store::scheduleFilePath(stem), store::scheduleLines(schedule))};
    if (logEntry) {
        store::FileChange log;
        // If the log line cannot be prepared, nothing is committed, and the result carries only
        // the error.
        if (!store::withLineAppended(maintlog::maintLogPath(stem), maintlog::logEntryLine(*logEntry), log,
                                     &result.error))
            return result;
        changes << log;
    }
    // The schedule is replaced and the log line appended in one commit.
    return store::commitChanges(QStringLiteral("the service of %1").arg(description), changes);
}

store::ChangeResult recordMileage(const QString &description, const QString &typed, const QDate &today,
                                  QList<store::VehicleRecord> *written)
{
    store::ChangeResult result;
    store::FileChange registry;
    // A mileage that cannot be turned into a registry change returns before any commit.
    if (!store::mileageChange(description, typed, today, registry, written, &result.error))
        return result;
    return store::commitChanges(QStringLiteral("the mileage update of %1").arg(description), {registry});
}

} // namespace status
