/*
 * Reads, appends to and rewrites a vehicle's maintenance log. Every line is built by logEntryLine
 * in date, description, mileage order, the same order readMaintLog parses. Write failures are
 * reported as store::fileError text naming the log's path.
 */
#include "core/maintlog/maintlogfile.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>

namespace maintlog {

namespace {

// Leaves *error untouched when the caller passed null.
void setError(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = store::fileError(path, why);
}

} // namespace

QString maintLogPath(const store::Stem &stem)
{
    return store::vehicleFilePath(stem, store::VehicleFile::MaintLog);
}

MaintLogRead readMaintLog(const QString &stem, int maxEntries)
{
    MaintLogRead result;
    // The reader appends each entry during readRecords; only the RecordsRead base is assigned
    // afterwards, so the entries survive.
    static_cast<store::RecordsRead &>(result) = store::readRecords(
        maintLogPath(stem), maxEntries, QCoreApplication::translate("MaintLog", "entries"),
        [&result](store::RecordReader &reader) {
            LogEntry entry;
            // A field that fails to read returns false before the entry is appended.
            if (!reader.readDate(entry.EntryDate) || !reader.readText(entry.Description)
                || !reader.readInt32(entry.Mileage))
                return false;
            result.entries.append(entry);
            return true;
        });
    return result;
}

QString logEntryLine(const LogEntry &entry)
{
    return store::RecordWriter()
        .date(entry.EntryDate)
        .text(entry.Description)
        .integer(entry.Mileage)
        .line();
}

bool appendLogEntry(const QString &stem, const LogEntry &entry, QString *error)
{
    const QString path = maintLogPath(stem);
    QString why;
    if (!store::appendLine(path, logEntryLine(entry), &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

bool rewriteMaintLog(const QString &stem, const QList<LogEntry> &entries, QString *error)
{
    QStringList lines;
    for (const LogEntry &entry : entries)
        lines << logEntryLine(entry);
    const QString path = maintLogPath(stem);
    QString why;
    // The store's reason is wrapped with the path only on failure; on success, error is left as it
    // was.
    if (!store::rewriteFile(path, lines, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

} // namespace maintlog
