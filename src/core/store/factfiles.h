#pragma once
// What the two files of facts (fuel-ups' and maintenance entries', beside
// their logs) share: amounts that may be absent, how a file is read, the
// rule that a log without facts needs no file, and the file's part in a
// change of its log.
#include "core/store/changes.h"
#include "core/store/recordline.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace store {

// An amount of money, or "" for none.
RecordWriter &writeAmount(RecordWriter &writer, const std::optional<double> &amount);
// A trailing field of facts: a line that ends before it (written by a build
// that did not know it) leaves `out` as it is, the default. False (the line
// failed) for anything but a number that is not negative or an empty field.
bool readAmount(LineRecord &line, std::optional<double> &out);
// "YES" or "NO".
bool readYesNo(LineRecord &line, bool &out);
QString yesNo(bool value);

// How a facts file was read: a line that cannot be read is named and kept,
// the others are read.
using FactsRead = OwnLinesRead;
// Reads each line with readLine (see readOwnLines).
FactsRead readFactsFile(const QString &path, const std::function<bool(LineRecord &)> &readLine);

// Replaces a facts file with these lines and the lines of it that could not
// be read (`now`), on its own; when none of them says more than the defaults
// and there is no file yet, writes nothing. A file whose bytes cannot be read
// is left as it is (false).
bool rewriteFacts(const QString &path, const QStringList &lines, bool anyFacts, const FactsRead &now,
                  QString *error);

// A facts file's part in a change of its log. One line added: none when it
// says no more than the defaults and there is no file yet; false when the
// file exists but cannot be read as bytes. An unreadable file (facts that
// do not parse) is only ever added to.
bool addFactsLine(QList<FileChange> &changes, const QString &path, const QString &line, bool isDefault,
                  QString *error);
// The file rewritten with these lines and those of it that could not be read
// (`now`): none when none says more than the defaults and there is no file
// yet, or when the file's bytes cannot be read (it keeps what it holds; its
// lines of rows removed match nothing any more).
void addFactsRewrite(QList<FileChange> &changes, const QString &path, const QStringList &lines, bool anyFacts,
                     const FactsRead &now);

// A log's facts as read for its rows.
template <class Facts> struct LogFacts {
    QList<Facts> facts; // aligned with the rows given
    // Some of the file cannot be read: its bytes (every row has the
    // defaults) or some of its lines (their rows have the defaults). A
    // rewrite of the log keeps those lines; a change that cannot keep them
    // is not made.
    bool unreadable = false;
    QString error; // the file and why
};

// A log's facts from a read of its file and the facts matched to its rows.
template <class Facts> LogFacts<Facts> logFacts(const FactsRead &read, QList<Facts> matched)
{
    return {std::move(matched), !read.readable || !read.kept.isEmpty(), read.error};
}

// Gives each row the facts of a line that matches it: rows and lines of one
// key are paired in their order wherever `same` holds; a row without a line
// keeps the defaults.
template <class Facts, class Row, class Line, class KeyOfRow, class KeyOfLine, class Same>
QList<Facts> matchFacts(const QList<Row> &rows, const QList<Line> &lines, KeyOfRow keyOfRow, KeyOfLine keyOfLine,
                        Same same)
{
    QList<Facts> facts(rows.size());
    if (lines.isEmpty())
        return facts;
    QHash<decltype(keyOfRow(rows.first())), QList<qsizetype>> byKey;
    for (qsizetype i = 0; i < rows.size(); ++i)
        byKey[keyOfRow(rows.at(i))].append(i);
    for (const Line &line : lines) {
        const auto it = byKey.find(keyOfLine(line));
        if (it == byKey.end())
            continue;
        QList<qsizetype> &waiting = it.value();
        for (qsizetype k = 0; k < waiting.size(); ++k) {
            const qsizetype i = waiting.at(k);
            if (same(rows.at(i), line)) {
                facts[i] = line.facts;
                waiting.removeAt(k);
                break;
            }
        }
    }
    return facts;
}

// The facts file's lines of a log's rows, each with its facts (the defaults
// past the end of `facts`); anyFacts: some line says more than the defaults.
template <class Row, class Facts, class LineOf>
QStringList factsLines(const QList<Row> &rows, const QList<Facts> &facts, LineOf lineOf, bool &anyFacts)
{
    anyFacts = false;
    QStringList lines;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Facts f = i < facts.size() ? facts.at(i) : Facts();
        anyFacts = anyFacts || !f.isDefault();
        lines << lineOf(rows.at(i), f);
    }
    return lines;
}

// A log line and its facts line appended, as one change's part; false when
// a file cannot be read to add to.
bool addLineWithFacts(QList<FileChange> &changes, const QString &logPath, const QString &logLine,
                      const QString &factsPath, const QString &factsLine, bool isDefault, QString *error);
// A log rewritten with these lines and its facts file with theirs (and the
// lines of it that could not be read, `now`), as one change; a facts file
// whose bytes cannot be read is left as it is.
ChangeResult rewriteLogWithFacts(const QString &label, const QString &logPath, const QStringList &logLines,
                                 const QString &factsPath, const QStringList &factsLines, bool anyFacts,
                                 const FactsRead &now);

} // namespace store
