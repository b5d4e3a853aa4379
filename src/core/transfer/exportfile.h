#pragma once
// How an export's file is written.
#include <QString>

namespace transfer {

// Writes an export's CSV to path, unless ui::fs::dataFolderTargetProblem
// refuses it. A regular file (or a new one) is replaced whole or not at
// all; anything else (a pipe, a terminal, a device) is written into, never
// replaced.
bool writeExportFile(const QString &path, const QString &csv, QString *error = nullptr);

} // namespace transfer
