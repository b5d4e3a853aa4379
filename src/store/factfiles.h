#pragma once
// What the two files of facts (fuel-ups' and maintenance entries', beside
// their logs) share: amounts that may be absent, the rule that a log
// without facts needs no file, and putting a log back when its facts
// cannot follow it.
#include "store/recordline.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Replaces a facts file with these lines; when none of them says more than
// the defaults and there is no file yet, writes nothing.
bool rewriteFacts(const QString &path, const QStringList &lines, bool anyFacts, QString *error);
// Appends one line, the same way: defaults alone start no file.
bool appendFacts(const QString &path, const QString &line, bool isDefault, QString *error);

// A file as it was, to put back after a later write of the same change fails.
class KeptFile {
public:
    // False with an error when the file exists but cannot be read.
    bool keep(const QString &path, QString *error);
    void putBack() const;

private:
    QString m_path;
    bool m_existed = false;
    QByteArray m_bytes;
};

} // namespace store
