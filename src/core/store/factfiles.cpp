#include "core/store/factfiles.h"

#include "core/store/datafiles.h"
#include "core/store/money.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace store {

RecordWriter &writeAmount(RecordWriter &writer, const std::optional<double> &amount)
{
    return amount ? writer.real(*amount) : writer.text(QString());
}

bool readAmount(RecordReader &reader, std::optional<double> &out, QString &bad)
{
    Field field;
    if (!reader.readField(field))
        return false;
    if (field.kind == Field::Number && field.number >= 0 && field.number < kLargestAmount) {
        out = field.number;
        return true;
    }
    if (field.kind == Field::Text && field.text.trimmed().isEmpty()) {
        out.reset();
        return true;
    }
    bad = QCoreApplication::translate("FactFiles", "not an amount: %1").arg(field.text);
    return false;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

bool readYesNo(RecordReader &reader, bool &out, QString &bad)
{
    QString text;
    if (!reader.readText(text))
        return false;
    text = text.trimmed();
    if (text != yesNo(true) && text != yesNo(false)) {
        bad = QCoreApplication::translate("FactFiles", "not YES or NO: %1").arg(text);
        return false;
    }
    out = text == yesNo(true);
    return true;
}

FactsRead readFactsFile(const QString &path, const std::function<bool(RecordReader &, QString &bad)> &readLine)
{
    FactsRead result;
    result.exists = standsThere(path);
    if (!result.exists)
        return result;
    QString bad;
    int lines = 0;
    const RecordsRead read = readRecords(path, -1, QStringLiteral("lines"), [&](RecordReader &reader) {
        if (!readLine(reader, bad))
            return false;
        ++lines;
        return true;
    });
    if (!read.complete) {
        result.readable = false;
        result.error = bad.isEmpty() ? read.error
                                     : fileError(path, QStringLiteral("line %1: %2").arg(lines + 1).arg(bad));
    }
    return result;
}

bool rewriteFacts(const QString &path, const QStringList &lines, bool anyFacts, QString *error)
{
    if (!anyFacts && !QFile::exists(path))
        return true;
    QString why;
    if (!rewriteFile(path, lines, &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    return true;
}

bool addFactsLine(QList<FileChange> &changes, const QString &path, const QString &line, bool isDefault,
                  QString *error)
{
    if (isDefault && !QFile::exists(path))
        return true;
    FileChange change;
    if (!withLineAppended(path, line, change, error))
        return false;
    changes << change;
    return true;
}

void addFactsRewrite(QList<FileChange> &changes, const QString &path, const QStringList &lines, bool anyFacts,
                     bool readable)
{
    if (!readable || (!anyFacts && !QFile::exists(path)))
        return;
    changes << replacement(path, lines);
}

bool addLineWithFacts(QList<FileChange> &changes, const QString &logPath, const QString &logLine,
                      const QString &factsPath, const QString &factsLine, bool isDefault, QString *error)
{
    FileChange log;
    if (!withLineAppended(logPath, logLine, log, error))
        return false;
    changes << log;
    return addFactsLine(changes, factsPath, factsLine, isDefault, error);
}

ChangeResult rewriteLogWithFacts(const QString &label, const QString &logPath, const QStringList &logLines,
                                 const QString &factsPath, const QStringList &factsLines, bool anyFacts,
                                 bool factsReadable)
{
    QList<FileChange> changes{replacement(logPath, logLines)};
    addFactsRewrite(changes, factsPath, factsLines, anyFacts, factsReadable);
    return commitChanges(label, changes);
}

} // namespace store
