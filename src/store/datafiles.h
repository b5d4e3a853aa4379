#pragma once
// Where the data files live, and the two ways a data file changes: a whole
// rewrite that replaces the file atomically, or an append of one line.
#include <QString>
#include <QStringList>

namespace store {

// "TVNDATA" below the current working directory.
QString dataDirName();
// Path of a file in the data directory, relative to the working directory.
QString dataPath(const QString &fileName);

// Replaces the file with these lines (each already ending in CRLF) through a
// temporary file renamed over it: on failure the previous file stays whole.
bool rewriteFile(const QString &path, const QStringList &lines, QString *error = nullptr);

// Appends one line (ending in CRLF), creating the file if absent.
bool appendLine(const QString &path, const QString &line, QString *error = nullptr);

} // namespace store
