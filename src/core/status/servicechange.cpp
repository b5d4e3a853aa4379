#include "core/status/servicechange.h"

#include "core/store/registrychanges.h"

#include <QCoreApplication>

namespace status {

store::ChangeResult recordServicePerformed(const QString &description, const QString &stem,
                                           const store::Schedule &schedule, const maintlog::LogEntry *logEntry,
                                           const maintlog::EntryFacts &facts)
{
    store::ChangeResult result;
    QList<store::FileChange> changes{store::replacement(store::scheduleFilePath(stem), store::scheduleLines(schedule))};
    if (logEntry && !maintlog::addLogEntry(changes, stem, *logEntry, facts, &result.error))
        return result;
    return store::commitChanges(QCoreApplication::translate("Changes", "the service of %1").arg(description), changes);
}

store::ChangeResult recordMileage(const QString &description, const QString &typed, const QDate &today,
                                  QList<store::VehicleRecord> *written)
{
    store::ChangeResult result;
    store::FileChange registry;
    if (!store::mileageChange(description, typed, today, registry, written, &result.error))
        return result;
    return store::commitChanges(QCoreApplication::translate("Changes",
                                                            "the mileage update of %1").arg(description), {registry});
}

} // namespace status
