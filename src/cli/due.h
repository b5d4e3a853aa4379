#pragma once
// torvane --due: what is due on every vehicle of the data folder below the
// working directory, as text or JSON. Reads, never writes.
#include <QDate>

class QTextStream;

namespace cli {

// Exit statuses of the command-line modes.
enum Status { kNothingDue = 0, kSomethingDue = 1, kCannotRead = 2 };

// 0 when nothing is due or overdue, 1 when something is, 2 when a file
// cannot be read (each reason on err).
int printDue(const QDate &today, bool json, QTextStream &out, QTextStream &err);

} // namespace cli
