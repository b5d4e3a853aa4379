#pragma once
// The maintenance log file TVNDATA/<stem>.log: read, append one entry,
// rewrite. In the file the fields stand as date, description, mileage.
#include "core/maintlog/maintlog.h"
#include "core/store/datafiles.h"
#include "core/store/vehiclefiles.h"

#include <QList>
#include <QString>

namespace maintlog {

QString maintLogPath(const store::Stem &stem);

struct MaintLogRead : store::RecordsRead {
    QList<LogEntry> entries; // in file order; what was read before a failure stays
};

// Reads at most maxEntries entries (no limit when negative).
MaintLogRead readMaintLog(const QString &stem, int maxEntries = kMaxLogEntries);

QString logEntryLine(const LogEntry &entry);

// Appends one entry, creating the file if absent.
bool appendLogEntry(const QString &stem, const LogEntry &entry, QString *error = nullptr);

// Replaces the whole log, atomically (also how a new log is created).
bool rewriteMaintLog(const QString &stem, const QList<LogEntry> &entries, QString *error = nullptr);

} // namespace maintlog
