#pragma once
// What a maintenance entry's record line cannot say: what the work cost.
// It lives in TVNDATA/<stem>.lfc beside the log, one record line per entry:
//
//   #2026-03-02#,"Oil change",45210,89.9
//   date, description, mileage (the entry's own fields, as its .log line
//   holds them), cost ("" where none was given).
//
// A line belongs to the entry with the same date, description and mileage,
// so it stays with it whatever rewrites the log; an entry without a line has
// no cost, which is how every log written before these facts reads.
// Lines are read one at a time, as the fill-ups' facts are: a missing cost
// is none, the fields after it (a newer build's) are kept and written back
// with the entry's facts, a line that cannot be read is named and kept.
#include "core/maintlog/maintlog.h"
#include "core/store/changes.h"
#include "core/store/vehiclefiles.h"
#include "core/store/factfiles.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace maintlog {

struct EntryFacts {
    std::optional<double> cost;
    // The fields after the cost, as a newer build wrote them.
    QString more;

    bool isDefault() const { return !cost && more.isEmpty(); }
};

bool operator==(const EntryFacts &a, const EntryFacts &b);
inline bool operator!=(const EntryFacts &a, const EntryFacts &b) { return !(a == b); }

QString entryFactsPath(const store::Stem &stem);

struct KeyedEntryFacts {
    LogEntry entry;
    EntryFacts facts;
};

struct EntryFactsRead : store::FactsRead {
    QList<KeyedEntryFacts> lines; // those that could be read
};

EntryFactsRead readEntryFacts(const QString &stem);

// The facts of each entry, aligned with them: lines are matched in their
// order to the first entry of the same date, description and mileage not yet
// matched; lines of entries no longer in the log are left out.
QList<EntryFacts> matchEntryFacts(const QList<LogEntry> &entries, const QList<KeyedEntryFacts> &lines);

// An entry whose line cannot be read has no cost.
using LogFacts = store::LogFacts<EntryFacts>;
LogFacts entryFactsOf(const QString &stem, const QList<LogEntry> &entries);

QString unreadableEntryFactsMessage();

QString entryFactsLine(const LogEntry &entry, const EntryFacts &facts);

// Replaces the file with a line for each entry (entries and facts aligned);
// a log without costs and without a file gets none.
bool rewriteEntryFacts(const QString &stem, const QList<LogEntry> &entries, const QList<EntryFacts> &facts,
                       QString *error = nullptr);

// An entry's part in a change (the entry dialog's, "Service performed"'s):
// its line at the end of the log and its line at the end of the facts file
// (none without a cost while there is no file). False when a file cannot be
// read to add to.
bool addLogEntry(QList<store::FileChange> &changes, const QString &stem, const LogEntry &entry,
                 const EntryFacts &facts, QString *error = nullptr);

// The entry dialog's entry with its cost, as one change; `label` names it.
store::ChangeResult recordLogEntry(const QString &label, const QString &stem, const LogEntry &entry,
                                   const EntryFacts &facts);

// A viewer's deletion: the log and the facts file rewritten without the
// entries removed (and with the lines that cannot be read), as one change;
// a facts file whose bytes cannot be read is left as it is.
store::ChangeResult rewriteMaintLogWithFacts(const QString &label, const QString &stem,
                                             const QList<LogEntry> &entries, const QList<EntryFacts> &facts);

} // namespace maintlog
