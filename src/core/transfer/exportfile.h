#pragma once
// Where any export may write its file, and how it is written.
#include <QString>

namespace transfer {

// Why an export must not write to path, or "" when it may: the data folder
// (links resolved) holds the program's own files, which a CSV would replace.
QString exportTargetProblem(const QString &path);

// Writes an export's CSV to path, unless exportTargetProblem refuses it. A
// regular file (or a new one) is replaced whole or not at all; anything
// else (a pipe, a terminal, a device) is written into, never replaced.
bool writeExportFile(const QString &path, const QString &csv, QString *error = nullptr);

} // namespace transfer
