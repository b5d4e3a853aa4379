/*
 * Shared helpers for the facts files that sit beside the fuel and maintenance logs: reading and
 * writing a line's optional amount and YES/NO fields, reading a whole facts file line by line, and
 * building the file's part of a change to its log. A facts file is read first with readFactsFile,
 * whose FactsRead holds the raw lines that did not parse; that same read is then handed to
 * rewriteFacts or addFactsRewrite, which write those lines back after the new ones. Appends go
 * through addFactsLine, which creates no file for a line of defaults. addLineWithFacts and
 * rewriteLogWithFacts put the log and its facts file into one list of changes.
 */
#include "core/store/factfiles.h"

#include "core/store/datafiles.h"
#include "core/store/money.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace store {

RecordWriter &writeAmount(RecordWriter &writer, const std::optional<double> &amount)
{
    // An absent amount becomes an empty text field, which readAmount reads back as no amount.
    return amount ? writer.real(*amount) : writer.text(QString());
}

bool readAmount(LineRecord &line, std::optional<double> &out)
{
    if (line.atEnd())
        return true;
    Field field;
    if (!line.readField(field))
        return false;
    // Only 0 up to, but not including, kLargestAmount is taken: 12.5 sets out, while -1 or 1e11
    // fails the line.
    if (field.kind == Field::Number && field.number >= 0 && field.number < kLargestAmount) {
        out = field.number;
        return true;
    }
    // An empty or blank field clears an amount the caller had set. A line that ends before the
    // field returns earlier and keeps the caller's value.
    if (field.kind == Field::Text && field.text.trimmed().isEmpty()) {
        out.reset();
        return true;
    }
    return line.fail(QCoreApplication::translate("FactFiles", "not an amount: %1").arg(field.text));
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

bool readYesNo(LineRecord &line, bool &out)
{
    if (line.atEnd())
        return true;
    QString text;
    if (!line.readText(text))
        return false;
    // Blanks around the word are allowed, but the comparison is case-sensitive, so "yes" fails the
    // line.
    text = text.trimmed();
    if (text != yesNo(true) && text != yesNo(false))
        return line.fail(QCoreApplication::translate("FactFiles", "not YES or NO: %1").arg(text));
    out = text == yesNo(true);
    return true;
}

FactsRead readFactsFile(const QString &path, const std::function<bool(LineRecord &)> &readLine)
{
    return readOwnLines(path, readLine, kMaxDataFileBytes);
}

bool rewriteFacts(const QString &path, const QStringList &lines, bool anyFacts, const FactsRead &now,
                  QString *error)
{
    if (!now.readable) {
        if (error)
            *error = now.error;
        return false;
    }
    // With nothing to write, nothing kept and no file, nothing touches the disk, so no empty file
    // is created.
    if (!anyFacts && now.kept.isEmpty() && !QFile::exists(path))
        return true;
    QString why;
    if (!rewriteBytes(path, withKeptLines(lines, now.kept), &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    return true;
}
bool addFactsLine(QList<FileChange> &changes, const QString &path, const QString &line, bool isDefault,
                  QString *error)
{
    // A default line adds nothing until the file exists; after that, even default lines are
    // appended.
    if (isDefault && !QFile::exists(path))
        return true;
    FileChange change;
    if (!withLineAppended(path, line, change, error))
        return false;
    changes << change;
    return true;
}

void addFactsRewrite(QList<FileChange> &changes, const QString &path, const QStringList &lines, bool anyFacts,
                     const FactsRead &now)
{
    // The same rule as rewriteFacts, except that a file that cannot be read adds nothing and
    // reports no error.
    if (!now.readable || (!anyFacts && now.kept.isEmpty() && !QFile::exists(path)))
        return;
    changes << FileChange{path, withKeptLines(lines, now.kept)};
}

bool addLineWithFacts(QList<FileChange> &changes, const QString &logPath, const QString &logLine,
                      const QString &factsPath, const QString &factsLine, bool isDefault, QString *error)
{
    FileChange log;
    // The log line goes in first. If the facts line then fails, changes still holds the log's part
    // and the caller gets false.
    if (!withLineAppended(logPath, logLine, log, error))
        return false;
    changes << log;
    return addFactsLine(changes, factsPath, factsLine, isDefault, error);
}

ChangeResult rewriteLogWithFacts(const QString &label, const QString &logPath, const QStringList &logLines,
                                 const QString &factsPath, const QStringList &factsLines, bool anyFacts,
                                 const FactsRead &now)
{
    // The log is always replaced; the facts file joins only when addFactsRewrite adds it, and both
    // are committed as one change.
    QList<FileChange> changes{replacement(logPath, logLines)};
    addFactsRewrite(changes, factsPath, factsLines, anyFacts, now);
    return commitChanges(label, changes);
}

} // namespace store
