#pragma once
// Comma-separated values as RFC 4180 has them when written: a header row,
// fields quoted when they hold a comma, a double quote or a line break,
// quotes doubled, each record ending in CRLF. Read with whichever of comma,
// semicolon or tab the file uses, as spreadsheets write them.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace transfer {

// The most fields read of one record; what stands past them is dropped, so
// that a line of a million fields costs no more than one of this many.
constexpr int kMaxColumns = 256;

// One record, ending in CRLF. A field that holds a semicolon or a tab, or
// begins with an apostrophe, is quoted too, so that a spreadsheet guessing
// another separator keeps it whole.
QString csvRecord(const QStringList &fields);

// A text cell as a spreadsheet must keep it: one beginning with "=", "+",
// "-", "@", a tab or a carriage return would be taken for a formula, so it
// is written after an apostrophe, as is one whose apostrophes come before
// such a character; fromSpreadsheetText takes exactly that apostrophe off
// again, so every text comes back as it was.
QString spreadsheetText(const QString &text);
QString fromSpreadsheetText(const QString &cell);

struct CsvRow {
    int line = 0;       // line of the file on which the record starts, from 1
    QStringList fields;
    bool unclosed = false; // a quoted field ran to the end of the file
    bool cut = false;      // held more than kMaxColumns fields
};

// Goes through a whole file's text record by record, with `separator`
// between fields; `take` returns false to stop. CRLF, LF or CR end a record
// outside quotes; inside quotes they belong to the field. A text after a
// closing quote is kept as part of the field.
void readCsvRows(QStringView text, QChar separator, const std::function<bool(const CsvRow &)> &take);
// All records at once.
QList<CsvRow> parseCsv(const QString &text, QChar separator = u',');

// The separator of a file: the one of comma, semicolon and tab that splits
// its first record into the most fields (a comma when none does; blank lines
// and "##" section titles before it passed over), or the one
// a first line "sep=;" names.
QChar detectSeparator(QStringView text);
// True for the first record of a file that names its separator ("sep=;").
bool isSeparatorLine(const CsvRow &row, QChar separator);
// A row whose cells hold nothing but blanks.
bool isBlankRow(const CsvRow &row);
// "comma", "semicolon" or "tab".
QString separatorName(QChar separator);

// A CSV file's text: UTF-8 without or with a byte order mark, or
// Windows-1252 when it is not valid UTF-8.
QString decodeCsv(const QByteArray &bytes);

// A file's bytes read as text, or why they are no CSV file: empty, blank
// lines only, a spreadsheet workbook or other binary data. UTF-16 (with a
// byte order mark, or plain by its zero bytes) is read as such.
struct CsvText {
    bool ok = false;
    QString text;
    QString problem; // a sentence for the owner when not ok
    bool utf16 = false;
};
CsvText decodeCsvFile(const QByteArray &bytes);

} // namespace transfer
