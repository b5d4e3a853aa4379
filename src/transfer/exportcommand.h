#pragma once
// The export as a command: no window, the CSV on standard output or in a file.
#include <QString>
#include <QTextStream>

namespace transfer {

// Exports one table ("fuel", "maintenance" or "schedule") of the vehicle
// named by its description or by its year and description (case ignored),
// to the output file or, when it is "", to out. Returns the exit status:
// 0 done, 1 a file that cannot be read or written, 2 an unknown vehicle or
// table; every failure is explained on err.
int exportCommand(const QString &table, const QString &vehicle, const QString &output, QTextStream &out,
                  QTextStream &err);

} // namespace transfer
