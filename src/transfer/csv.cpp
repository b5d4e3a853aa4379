/*
 * Writes and parses CSV. csvRecord quotes only the fields that need it and ends each record with
 * CRLF. parseCsv walks the whole text once, with an in-quotes flag deciding whether commas and
 * line breaks end fields or belong to them, and notes the physical line each record starts on.
 * decodeCsv drops a UTF-8 byte order mark before passing the bytes to the record line's text
 * decoding.
 */
#include "transfer/csv.h"

#include "store/recordline.h"

namespace transfer {

namespace {

bool needsQuotes(const QString &field)
{
    for (const QChar c : field) {
        // Leading or trailing blanks alone do not cause quoting; only a comma, a quote or a line
        // break does.
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n')
            return true;
    }
    return false;
}

} // namespace

QString csvRecord(const QStringList &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        const QString &field = fields.at(i);
        if (needsQuotes(field)) {
            QString doubled = field;
            // a"b is written as "a""b".
            doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            line += u'"' + doubled + u'"';
        } else {
            line += field;
        }
    }
    return line + QStringLiteral("\r\n");
}

QList<CsvRow> parseCsv(const QString &text)
{
    QList<CsvRow> rows;
    CsvRow row;
    QString field;
    bool inQuotes = false;
    // With this flag a final line break adds no empty record, while a blank line in the middle
    // gives a record with one empty field.
    bool rowStarted = false; // any character of this record seen
    int line = 1;
    row.line = 1;

    const auto endField = [&] {
        row.fields << field;
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows << row;
        row = CsvRow();
        rowStarted = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (!rowStarted) {
            row.line = line;
            rowStarted = true;
        }
        if (inQuotes) {
            if (c == u'"') {
                // A doubled quote inside quotes stands for one quote character.
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            // Breaks inside a quoted field still advance the line count, so later records report
            // their real starting line; CRLF counts once, since its CR is skipped here.
            if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text.at(i + 1) == u'\n')))
                ++line;
            field += c;
            continue;
        }
        // A quote opens quoting only at the start of a field; in 5"x it is kept as text, and after
        // a closing quote, "ab"c gives abc.
        if (c == u'"' && field.isEmpty()) {
            inQuotes = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CRLF is taken as one break.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            ++line;
            endRow();
        } else {
            field += c;
        }
    }
    // Text with no final line break still yields its last record; unclosed tells whether a quoted
    // field was still open at the end.
    if (rowStarted) {
        row.unclosed = inQuotes;
        endRow();
    }
    return rows;
}

QString decodeCsv(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    return store::decodeText(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes);
}

} // namespace transfer
