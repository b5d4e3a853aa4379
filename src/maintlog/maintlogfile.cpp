/*
 * Reads and writes a vehicle's maintenance log file, one record line per entry holding date,
 * description and mileage in that order. readMaintLog stops at the first bad record or at the
 * entry limit, and marks the result complete only when the whole file was read. Both writers build
 * their lines with logEntryLine, so what they write is what the reader parses.
 */
#include "maintlog/maintlogfile.h"

#include "store/datafiles.h"
#include "store/recordline.h"

namespace maintlog {

namespace {

void setError(QString *error, const QString &path, const QString &why)
{
    // error may be null for callers that need no message.
    if (error)
        *error = path + QStringLiteral(": ") + why;
}

} // namespace

QString maintLogPath(const QString &stem)
{
    return store::dataPath(stem + QStringLiteral(".log"));
}

MaintLogRead readMaintLog(const QString &stem, int maxEntries)
{
    MaintLogRead result;
    const QString path = maintLogPath(stem);
    store::RecordReader reader;
    QString why;
    if (!store::RecordReader::open(path, reader, &why)) {
        setError(&result.error, path, why);
        return result;
    }
    while (!reader.atEnd()) {
        // A negative maxEntries means no limit; with a limit of 10 the check fires before an 11th
        // record is read, leaving 10 entries, tooMany set and complete false.
        if (maxEntries >= 0 && result.entries.size() >= maxEntries) {
            result.tooMany = true;
            setError(&result.error, path, QStringLiteral("more than %1 entries").arg(maxEntries));
            return result;
        }
        LogEntry entry;
        // Fields are read in the order logEntryLine writes them.
        if (!reader.readDate(entry.EntryDate) || !reader.readText(entry.Description)
            || !reader.readInt32(entry.Mileage)) {
            setError(&result.error, path, reader.errorString());
            // Entries read before the bad record stay in the result, but complete stays false.
            return result;
        }
        result.entries.append(entry);
    }
    result.complete = true;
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
    if (!store::rewriteFile(path, lines, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

} // namespace maintlog
