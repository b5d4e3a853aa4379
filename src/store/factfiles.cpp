/*
 * Reads and writes what the fuel-up and maintenance facts files have in common: optional money
 * amounts and YES/NO flags as record fields, and whole-file rewrites or one-line appends that are
 * skipped while no file exists and nothing beyond the defaults needs saving. KeptFile records a
 * file's bytes, or that it was absent, so that putBack can restore exactly that state after a
 * change; keep has to run before the change that putBack undoes. Every error comes back prefixed
 * with the file's path through fileError.
 */
#include "store/factfiles.h"

#include "store/datafiles.h"

#include <QFile>

#include <cmath>

namespace store {

RecordWriter &writeAmount(RecordWriter &writer, const std::optional<double> &amount)
{
    // An absent amount becomes an empty text field, which readAmount reads back as no amount.
    return amount ? writer.real(*amount) : writer.text(QString());
}

bool readAmount(RecordReader &reader, std::optional<double> &out, QString &bad)
{
    Field field;
    if (!reader.readField(field))
        return false;
    // Negative numbers, infinities and NaN are refused; zero is a valid amount.
    if (field.kind == Field::Number && std::isfinite(field.number) && field.number >= 0) {
        out = field.number;
        return true;
    }
    // A blank or whitespace-only text field means no amount; any other text, such as "abc", is
    // reported through bad.
    if (field.kind == Field::Text && field.text.trimmed().isEmpty()) {
        out.reset();
        return true;
    }
    bad = QStringLiteral("not an amount: %1").arg(field.text);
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
    // Surrounding blanks are allowed, but letter case is not: "yes" is refused.
    text = text.trimmed();
    if (text != yesNo(true) && text != yesNo(false)) {
        bad = QStringLiteral("not YES or NO: %1").arg(text);
        return false;
    }
    out = text == yesNo(true);
    return true;
}

bool rewriteFacts(const QString &path, const QStringList &lines, bool anyFacts, QString *error)
{
    // No file yet and every line holds only defaults: such a file would add nothing, so this
    // succeeds without touching the disk.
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

bool appendFacts(const QString &path, const QString &line, bool isDefault, QString *error)
{
    // The same rule as rewriteFacts: a default line is not worth creating the file for.
    if (isDefault && !QFile::exists(path))
        return true;
    QString why;
    if (!appendLine(path, line, &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    return true;
}

bool KeptFile::keep(const QString &path, QString *error)
{
    m_path = path;
    QFile file(path);
    m_existed = file.exists();
    // Cleared so that keeping a missing file does not hold bytes from an earlier keep.
    m_bytes.clear();
    if (!m_existed)
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileError(path, file.errorString());
        return false;
    }
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = fileError(path, file.errorString());
        return false;
    }
    return true;
}

void KeptFile::putBack() const
{
    // A file that was absent at keep time is removed again; otherwise its kept bytes go back whole
    // through the atomic rewrite.
    if (m_existed)
        rewriteBytes(m_path, m_bytes);
    else
        QFile::remove(m_path);
}

} // namespace store
