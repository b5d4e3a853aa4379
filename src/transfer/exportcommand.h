#pragma once
// The export as a command: no window, the CSV on standard output or in a
// file; and where any export may write its file.
#include <QString>
#include <QTextStream>

namespace transfer {

// Why an export must not write to path, or "" when it may: the data folder
// (links resolved) holds the program's own files, which a CSV would replace.
QString exportTargetProblem(const QString &path);

// Writes an export's CSV to path, unless exportTargetProblem refuses it. A
// regular file (or a new one) is replaced whole or not at all; anything
// else (a pipe, a terminal, a device) is written into, never replaced.
bool writeExportFile(const QString &path, const QString &csv, QString *error = nullptr);

// Exports one table ("fuel", "maintenance" or "schedule") of the vehicle
// named by its description or by its year and description (case ignored),
// to the output file or, when it is "", to out. Returns the command line's
// exit status: 0 done, 2 the data cannot be read or the vehicle or table is
// unknown, 3 the output file cannot be written; every failure is explained
// on err.
int exportCommand(const QString &table, const QString &vehicle, const QString &output, QTextStream &out,
                  QTextStream &err);

} // namespace transfer
