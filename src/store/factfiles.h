#pragma once
// What the two files of facts (fuel-ups' and maintenance entries', beside
// their logs) share: amounts that may be absent, how a file is read, the
// rule that a log without facts needs no file, and the file's part in a
// change of its log.
#include "store/changes.h"
#include "store/recordline.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace store {

// An amount of money, or "" for none.
RecordWriter &writeAmount(RecordWriter &writer, const std::optional<double> &amount);
// False (the reader failed, or `bad` set) for anything but a number that is
// not negative or an empty field.
bool readAmount(RecordReader &reader, std::optional<double> &out, QString &bad);
// "YES" or "NO".
bool readYesNo(RecordReader &reader, bool &out, QString &bad);
QString yesNo(bool value);

// How a facts file was read.
struct FactsRead {
    bool exists = false;
    bool readable = true; // false: the file exists but cannot be read
    QString error;        // the file and why
};
// Reads each line with readLine, which sets `bad` for a field that reads
// but holds no fact.
FactsRead readFactsFile(const QString &path, const std::function<bool(RecordReader &, QString &bad)> &readLine);

// Replaces a facts file with these lines, on its own; when none of them says
// more than the defaults and there is no file yet, writes nothing.
bool rewriteFacts(const QString &path, const QStringList &lines, bool anyFacts, QString *error);

// A facts file's part in a change of its log. One line added: none when it
// says no more than the defaults and there is no file yet; false when the
// file exists but cannot be read as bytes. An unreadable file (facts that
// do not parse) is only ever added to.
bool addFactsLine(QList<FileChange> &changes, const QString &path, const QString &line, bool isDefault,
                  QString *error);
// The file rewritten with these lines: none when none says more than the
// defaults and there is no file yet, or when the file cannot be read (it
// keeps what it holds; its lines of rows removed match nothing any more).
void addFactsRewrite(QList<FileChange> &changes, const QString &path, const QStringList &lines, bool anyFacts,
                     bool readable);

} // namespace store
