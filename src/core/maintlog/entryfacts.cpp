/*
 * Reads, matches and writes the maintenance log's cost facts, and folds an entry's log line and
 * facts line into shared store changes. Reading parses each facts line into a keyed entry.
 * Matching ties those lines to log entries by full equality. Writing rebuilds a line from an entry
 * and its facts in the same form that reading parses. Every path comes from entryFactsPath, so
 * reads and writes touch the same file.
 */
#include "core/maintlog/entryfacts.h"

#include "core/maintlog/maintlogfile.h"
#include "core/store/datafiles.h"
#include "core/store/factfiles.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace maintlog {

bool operator==(const EntryFacts &a, const EntryFacts &b)
{
    // Two absent costs compare equal; *a.cost is only read once both costs are known to be
    // present.
    return a.cost.has_value() == b.cost.has_value() && (!a.cost || *a.cost == *b.cost) && a.more == b.more;
}

QString entryFactsPath(const store::Stem &stem)
{
    return store::vehicleFilePath(stem, store::VehicleFile::MaintFacts);
}

EntryFactsRead readEntryFacts(const QString &stem)
{
    EntryFactsRead result;
    // The callback fills result.lines while the file is read; assigning only the FactsRead base
    // afterwards leaves those lines in place.
    static_cast<store::FactsRead &>(result) =
        store::readFactsFile(entryFactsPath(stem), [&result](store::LineRecord &record) {
            KeyedEntryFacts line;
            // A field that fails to read returns false and keeps the line out of lines; the fields
            // after the cost go into more without being interpreted.
            if (!record.readDate(line.entry.EntryDate) || !record.readText(line.entry.Description)
                || !record.readInt32(line.entry.Mileage) || !store::readAmount(record, line.facts.cost))
                return false;
            line.facts.more = record.rest();
            result.lines.append(line);
            return true;
        });
    return result;
}

// Each candidate line with the entry's Julian day must also match its description and mileage
// through LogEntry's ==.
QList<EntryFacts> matchEntryFacts(const QList<LogEntry> &entries, const QList<KeyedEntryFacts> &lines)
{
    // Keyed by date; few entries share one.
    return store::matchFacts<EntryFacts>(
        entries, lines, [](const LogEntry &e) { return e.EntryDate.toJulianDay(); },
        [](const KeyedEntryFacts &l) { return l.entry.EntryDate.toJulianDay(); },
        [](const LogEntry &e, const KeyedEntryFacts &l) { return e == l.entry; });
}

LogFacts entryFactsOf(const QString &stem, const QList<LogEntry> &entries)
{
    const EntryFactsRead read = readEntryFacts(stem);
    return store::logFacts(read, matchEntryFacts(entries, read.lines));
}

QString unreadableEntryFactsMessage()
{
    return QCoreApplication::translate("EntryFacts",
                                       "The costs of this vehicle's maintenance log cannot be read, so its costs "
                                       "leave out "
                          "maintenance. You may need to restore from backup.");
}

QString entryFactsLine(const LogEntry &entry, const EntryFacts &facts)
{
    store::RecordWriter writer;
    writer.date(entry.EntryDate).text(entry.Description).integer(entry.Mileage);
    // The field order follows readEntryFacts (date, description, mileage, amount, then more), so a
    // line written here reads back as the same facts.
    return store::writeAmount(writer, facts.cost).fields(facts.more).line();
}

bool rewriteEntryFacts(const QString &stem, const QList<LogEntry> &entries, const QList<EntryFacts> &facts,
                       QString *error)
{
    bool anyFacts = false;
    const QStringList lines = store::factsLines(entries, facts, entryFactsLine, anyFacts);
    // factsLines reports through anyFacts whether any entry has facts; rewriteFacts also receives
    // a fresh read of the file as it stands.
    return store::rewriteFacts(entryFactsPath(stem), lines, anyFacts, readEntryFacts(stem), error);
}

bool addLogEntry(QList<store::FileChange> &changes, const QString &stem, const LogEntry &entry,
                 const EntryFacts &facts, QString *error)
{
    // facts.isDefault() tells the store call that the entry carries no cost and no extra fields.
    return store::addLineWithFacts(changes, maintLogPath(stem), logEntryLine(entry), entryFactsPath(stem),
                                   entryFactsLine(entry, facts), facts.isDefault(), error);
}

store::ChangeResult recordLogEntry(const QString &label, const QString &stem, const LogEntry &entry,
                                   const EntryFacts &facts)
{
    store::ChangeResult result;
    QList<store::FileChange> changes;
    if (!addLogEntry(changes, stem, entry, facts, &result.error))
        return result;
    return store::commitChanges(label, changes);
}

store::ChangeResult rewriteMaintLogWithFacts(const QString &label, const QString &stem,
                                             const QList<LogEntry> &entries, const QList<EntryFacts> &facts)
{
    QStringList logLines;
    for (const LogEntry &entry : entries)
        logLines << logEntryLine(entry);
    bool anyFacts = false;
    const QStringList lines = store::factsLines(entries, facts, entryFactsLine, anyFacts);
    return store::rewriteLogWithFacts(label, maintLogPath(stem), logLines, entryFactsPath(stem), lines, anyFacts,
                                      readEntryFacts(stem));
}

} // namespace maintlog
