/*
 * Keeps per-entry facts of a maintenance log, at present a cost, in a side file next to the log,
 * matched to entries by date, description and mileage rather than by position. readEntryFacts
 * parses that file, matchEntryFacts pairs its lines with log entries, and the write functions keep
 * log and facts in step. Each write first keeps the log with a KeptFile, then changes it, then
 * writes the facts file, and puts the log back if that last step fails.
 */
#include "maintlog/entryfacts.h"

#include "maintlog/maintlogfile.h"
#include "store/datafiles.h"
#include "store/factfiles.h"
#include "store/recordline.h"
#include "store/vehiclefiles.h"

#include <QFile>
#include <QHash>

namespace maintlog {

bool operator==(const EntryFacts &a, const EntryFacts &b)
{
    // Only the cost is compared: facts are equal when both lack a cost or both hold the same one.
    return a.cost.has_value() == b.cost.has_value() && (!a.cost || *a.cost == *b.cost);
}

QString entryFactsPath(const QString &stem)
{
    return store::vehicleFilePath(stem, store::VehicleFile::MaintFacts);
}

EntryFactsRead readEntryFacts(const QString &stem)
{
    EntryFactsRead result;
    const QString path = entryFactsPath(stem);
    result.exists = QFile::exists(path);
    // A missing facts file returns at once with no lines and no error text.
    if (!result.exists)
        return result;
    // Filled by readAmount when an amount is malformed, so the message can name the line instead
    // of giving the reader's own error.
    QString bad;
    const store::RecordsRead read =
        store::readRecords(path, -1, QStringLiteral("lines"), [&](store::RecordReader &reader) {
            KeyedEntryFacts line;
            if (!reader.readDate(line.entry.EntryDate) || !reader.readText(line.entry.Description)
                || !reader.readInt32(line.entry.Mileage) || !store::readAmount(reader, line.facts.cost, bad))
                return false;
            result.lines.append(line);
            return true;
        });
    if (!read.complete) {
        result.readable = false;
        result.error = bad.isEmpty()
            ? read.error
            : store::fileError(path, QStringLiteral("line %1: %2").arg(result.lines.size() + 1).arg(bad));
        // A partly read file yields no lines at all, so no entry gets facts from a file that was
        // not read whole.
        result.lines.clear();
    }
    return result;
}

QList<EntryFacts> matchEntryFacts(const QList<LogEntry> &entries, const QList<KeyedEntryFacts> &lines)
{
    // Every entry starts with default facts; an entry that no line matches keeps them.
    QList<EntryFacts> facts(entries.size());
    if (lines.isEmpty())
        return facts;
    // The entries of each date, in their order; few share one.
    QHash<qint64, QList<qsizetype>> byDate;
    for (qsizetype i = 0; i < entries.size(); ++i)
        byDate[entries.at(i).EntryDate.toJulianDay()].append(i);
    for (const KeyedEntryFacts &line : lines) {
        const auto it = byDate.find(line.entry.EntryDate.toJulianDay());
        if (it == byDate.end())
            continue;
        QList<qsizetype> &waiting = it.value();
        for (qsizetype k = 0; k < waiting.size(); ++k) {
            const qsizetype i = waiting.at(k);
            if (entries.at(i) == line.entry) {
                facts[i] = line.facts;
                // A matched entry leaves its date's list, so two identical entries take the first
                // and second equal lines in order; a line with no equal entry left is skipped.
                waiting.removeAt(k);
                break;
            }
        }
    }
    return facts;
}

LogFacts entryFactsOf(const QString &stem, const QList<LogEntry> &entries)
{
    LogFacts result;
    const EntryFactsRead read = readEntryFacts(stem);
    result.unreadable = !read.readable;
    result.error = read.error;
    result.facts = matchEntryFacts(entries, read.lines);
    return result;
}

QString unreadableEntryFactsMessage()
{
    return QStringLiteral("The costs of this vehicle's maintenance log cannot be read, so its costs leave out "
                          "maintenance. You may need to restore from backup.");
}

QString entryFactsLine(const LogEntry &entry, const EntryFacts &facts)
{
    store::RecordWriter writer;
    writer.date(entry.EntryDate).text(entry.Description).integer(entry.Mileage);
    return store::writeAmount(writer, facts.cost).line();
}

bool rewriteEntryFacts(const QString &stem, const QList<LogEntry> &entries, const QList<EntryFacts> &facts,
                       QString *error)
{
    bool anyFacts = false;
    QStringList lines;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // When facts is shorter than entries, the rest get default facts, so every entry still
        // gets a line.
        const EntryFacts f = i < facts.size() ? facts.at(i) : EntryFacts();
        // anyFacts tells rewriteFacts whether any line carries a non-default fact.
        anyFacts = anyFacts || !f.isDefault();
        lines << entryFactsLine(entries.at(i), f);
    }
    return store::rewriteFacts(entryFactsPath(stem), lines, anyFacts, error);
}

bool appendLogEntryWithFacts(const QString &stem, const LogEntry &entry, const EntryFacts &facts, QString *error)
{
    store::KeptFile log;
    // The log's current content is kept before the append, so a failed facts write can restore it
    // and the two files do not disagree.
    if (!log.keep(maintLogPath(stem), error) || !appendLogEntry(stem, entry, error))
        return false;
    if (!store::appendFacts(entryFactsPath(stem), entryFactsLine(entry, facts), facts.isDefault(), error)) {
        log.putBack();
        return false;
    }
    return true;
}

bool rewriteMaintLogWithFacts(const QString &stem, const QList<LogEntry> &entries, const QList<EntryFacts> &facts,
                              QString *error)
{
    store::KeptFile log;
    if (!log.keep(maintLogPath(stem), error) || !rewriteMaintLog(stem, entries, error))
        return false;
    // An unreadable facts file is left untouched, since rewriting it would replace costs that
    // could not be read; the log change stands and the call succeeds.
    if (!readEntryFacts(stem).readable)
        return true;
    if (!rewriteEntryFacts(stem, entries, facts, error)) {
        log.putBack();
        return false;
    }
    return true;
}

} // namespace maintlog
