#pragma once
// Comma-separated values as RFC 4180 has them: a header row, fields quoted
// when they hold a comma, a double quote or a line break, quotes doubled,
// each record ending in CRLF.
#include <QList>
#include <QString>
#include <QStringList>

namespace transfer {

// One record, ending in CRLF.
QString csvRecord(const QStringList &fields);

struct CsvRow {
    int line = 0;       // line of the file on which the record starts, from 1
    QStringList fields;
    bool unclosed = false; // a quoted field ran to the end of the file
};

// Splits a whole file's text into records. CRLF, LF or CR end a record
// outside quotes; inside quotes they belong to the field. A text after a
// closing quote is kept as part of the field.
QList<CsvRow> parseCsv(const QString &text);

// A CSV file's text: UTF-8 without or with a byte order mark, or Windows-1252
// when it is not valid UTF-8.
QString decodeCsv(const QByteArray &bytes);

} // namespace transfer
