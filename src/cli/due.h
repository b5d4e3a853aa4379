#pragma once
// torvane --due: what is due on every vehicle of the data folder below the
// working directory, as text or JSON. Reads, never writes.
#include "cli/status.h"

#include <QDate>
#include <QStringList>

class QTextStream;

namespace status {
struct DueOverview;
}

namespace cli {

// Prints the overview: every vehicle that could be read, and for the
// others (or a registry that could not be read whole) the reason, on err
// and in the JSON; then the conflict copies a sync service left in the
// data folder (store::conflictCopies), which Torvane does not read. 0 when
// nothing is due or overdue, 1 when something is, 2 when anything could
// not be read.
int printDue(const status::DueOverview &overview, const QDate &today, bool json, QTextStream &out,
             QTextStream &err, const QStringList &conflictCopies = {});

} // namespace cli
