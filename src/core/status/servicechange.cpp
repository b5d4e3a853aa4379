/*
 * Builds each update as a list of file changes and commits it as one labelled store change, so
 * that the files it names are stored together or not at all. The service, schedule and setup
 * writes each start from a replacement of the schedule file. The service and schedule writes add
 * the settled items to the same list. The service write also adds the log entry when one is given.
 * Labels carry the vehicle's description for the owner.
 */
#include "core/status/servicechange.h"

#include "core/store/registrychanges.h"

#include <QCoreApplication>

namespace status {

store::ChangeResult recordServicePerformed(const QString &description, const QString &stem,
                                           const store::Schedule &schedule, const maintlog::LogEntry *logEntry,
                                           const maintlog::EntryFacts &facts, const store::ItemSet &settled)
{
    // Kept so that a failure to build the log entry's change can hand back its error without any
    // commit.
    store::ChangeResult result;
    QList<store::FileChange> changes{store::replacement(store::scheduleFilePath(stem), store::scheduleLines(schedule))};
    store::addSettledItems(changes, stem, settled);
    // A null `logEntry` stores the schedule alone. If the entry cannot be added, nothing is
    // committed, so the schedule is not written without its log line.
    if (logEntry && !maintlog::addLogEntry(changes, stem, *logEntry, facts, &result.error))
        return result;
    return store::commitChanges(QCoreApplication::translate("Changes", "the service of %1").arg(description), changes);
}

store::ChangeResult recordSchedule(const QString &description, const QString &stem, const store::Schedule &schedule,
                                   const store::ItemSet &settled)
{
    QList<store::FileChange> changes{store::replacement(store::scheduleFilePath(stem), store::scheduleLines(schedule))};
    store::addSettledItems(changes, stem, settled);
    return store::commitChanges(
        QCoreApplication::translate("ServiceChange", "the schedule of %1").arg(description), changes);
}

store::ChangeResult recordSetup(const QString &description, const QString &stem, const store::Schedule &schedule,
                                const store::ItemSet &estimated)
{
    // The setup replaces the list of estimated items in the same commit as the schedule, with no
    // settled items.
    return store::commitChanges(QCoreApplication::translate("ServiceChange", "the setup of %1").arg(description),
                                {store::replacement(store::scheduleFilePath(stem), store::scheduleLines(schedule)),
                                 store::estimatedItemsChange(stem, estimated)});
}

store::ChangeResult recordMileage(const QString &description, const QString &typed, const QDate &today,
                                  QList<store::VehicleRecord> *written)
{
    store::ChangeResult result;
    store::FileChange registry;
    // `registry` and `written` are filled only here; on failure the error comes back in the result
    // and nothing is committed.
    if (!store::mileageChange(description, typed, today, registry, written, &result.error))
        return result;
    return store::commitChanges(QCoreApplication::translate("Changes",
                                                            "the mileage update of %1").arg(description), {registry});
}

} // namespace status
