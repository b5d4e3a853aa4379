#pragma once
// The last import into a log, kept so that it can be taken back: the log
// and its facts file as they stood before it, the odometer reading it
// raised, and a fingerprint of the two files as it left them, in a small
// file beside the log named after the vehicle's stem. It can be taken back
// while the two files are still as the import left them: a fuel-up or an
// entry recorded, deleted or changed since, or the units converted, ends
// that.
#include "core/store/changes.h"
#include "core/transfer/columns.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace transfer {

// The file that keeps the last import into the log of `kind`.
QString lastImportPath(LogKind kind, const QString &stem);

// The odometer reading an import raised: taking the import back lowers it
// again while it stands as the import left it.
struct RaisedMileage {
    QString before;
    QDate beforeDate;
    QString after;
    QDate afterDate;
};

// The record of an import, made part of the import's own change: `changes`
// are the import's files as it leaves them, read as they stand now for the
// record of before. False when a file cannot be read.
bool recordImport(LogKind kind, const QString &stem, int rows, QList<store::FileChange> &changes,
                  const std::optional<RaisedMileage> &raised, QString *error = nullptr);

struct LastImport {
    enum State { None, Possible, Overtaken };
    State state = None;
    int rows = 0; // the rows it added
    // A sentence for the owner when it cannot be taken back.
    QString why;
};
LastImport lastImport(LogKind kind, const QString &stem);

// Puts the log and its facts back as they were before the last import, and
// the odometer reading it raised unless a newer one came since, and drops
// its record, as one change. False with `error` the owner's sentence
// when it can no longer be done or the change fails; `unfinished` then says
// whether some files are left for the next start to put back.
bool undoLastImport(LogKind kind, const QString &stem, QString *error = nullptr, bool *unfinished = nullptr);

} // namespace transfer
