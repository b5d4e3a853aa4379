#pragma once
// Where the data files live, and the two ways a data file changes: a whole
// rewrite that replaces the file atomically, or an append of one line.
#include <QString>
#include <QStringList>

#include <functional>

class QFileDevice;

namespace store {

// "TVNDATA" below the current working directory.
QString dataDirName();
// Path of a file in the data directory, relative to the working directory.
QString dataPath(const QString &fileName);

// Replaces the file with these lines (each already ending in CRLF) through a
// temporary file renamed over it: on failure the previous file stays whole.
bool rewriteFile(const QString &path, const QStringList &lines, QString *error = nullptr);

// The same for bytes as they are, e.g. to put a file back as it was.
bool rewriteBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Writes all of bytes to an open file. A write that stops part way (the
// disk filled up) sets no error in QFile; the rest is written again, so that
// a failure always leaves the system's reason in errorString().
bool writeWhole(QFileDevice &file, const QByteArray &bytes);

// Adds one line (ending in CRLF), creating the file if absent; the file is
// replaced whole, so that it is as before or as intended.
bool appendLine(const QString &path, const QString &line, QString *error = nullptr);

// A file's bytes with one line (ending in CRLF) added, as appendLine leaves them.
QByteArray bytesWithLine(const QByteArray &old, const QString &line);

class RecordReader;

// The largest data file any of the formats allows: a full log of its
// longest lines, with room to spare. A larger file is no data file.
constexpr qint64 kMaxDataFileBytes = 16 * 1024 * 1024;

// Reads a whole file that is a regular file of at most maxBytes, without
// waiting: a pipe, device, folder or oversized file is refused with its
// reason, and so is a data file that is a link (see writeRefusal).
bool readWholeFile(const QString &path, QByteArray &bytes, QString *error = nullptr,
                   qint64 maxBytes = kMaxDataFileBytes);

// The one rule of every writer of the data folder, "" when the file may be
// replaced or removed: a file made read-only is the owner's word that it
// must not change, and a link is refused rather than replaced (which would
// split the data in two) or followed (which would write outside the folder).
QString writeRefusal(const QString &path);
// The names of files in the data folder that look like the conflict copies
// a sync service leaves beside a file two computers changed (Dropbox,
// Nextcloud, ownCloud: "(conflicted copy ...)", "(Case Conflict)";
// Syncthing: ".sync-conflict-..."; OneDrive: "carinfo-<computer>.dat").
// Torvane reads none of them; the owner decides what to keep.
QStringList conflictCopies();
// True for a name such a service gives its copies.
bool isConflictCopyName(const QString &name);
// The name of the file a conflict copy was made of, its service's mark taken
// out ("Car.sync-conflict-20261212-101010-ABC.gas" and "Car (conflicted copy
// 2026-12-12).gas" are copies of "Car.gas"); "" for a name that is none, or
// whose original cannot be told (another computer's registry).
QString conflictCopyOriginal(const QString &name);
// The owner's message naming them, "" when there are none.
QString conflictCopiesMessage(const QStringList &names);

// True for the name of the temporary file of a whole-file write left behind
// by an interruption: the target's name, a period and six letters or digits,
// while the target (a name of at least 8 characters, as every data file
// has) is in `names`.
bool isWriteTemporaryName(const QString &name, const QStringList &names);

// True when anything stands at the path, a link that leads nowhere
// included: such a link is a file to be named, not a missing one.
bool standsThere(const QString &path);

// A text from a file's content as a message quotes it: control characters
// (a NUL byte ends a terminal's line) shown as a replacement mark, and at
// most `shown` characters.
QString visibleText(QStringView text, qsizetype shown = 40);

// True for a path whose folder is the data folder.
bool isDataFolderFile(const QString &path);

// "path: why", the form of every file error the store reports.
QString fileError(const QString &path, const QString &why);

// How a file of like records was read.
struct RecordsRead {
    bool complete = false; // every record was read and fitted the limit
    bool tooMany = false;  // the limit was reached with records left over
    QString error;         // why it is not complete
};

// Reads records one after another with readOne until the end of the file,
// at most `limit` of them (no limit when negative); noun names them in the
// error of a file that holds more.
RecordsRead readRecords(const QString &path, int limit, const QString &noun,
                        const std::function<bool(RecordReader &)> &readOne);

} // namespace store
