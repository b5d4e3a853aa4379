/*
 * Turns a file's bytes into text, text into rows of fields, and fields back into CSV lines.
 * decodeCsvFile refuses empty, workbook and binary input and decodes either as UTF-16 or through
 * store::decodeText; detectSeparator then picks comma, semicolon or tab from the first meaningful
 * row, and readCsvRows hands records one at a time to a callback that may stop it, with parseCsv
 * collecting them all. On the way out, csvRecord quotes fields, and spreadsheetText and
 * fromSpreadsheetText add and remove a leading apostrophe that keeps a spreadsheet from reading
 * text as a formula.
 */
#include "core/transfer/csv.h"

#include "core/store/recordline.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace transfer {

namespace {

bool needsQuotes(const QString &field)
{
    if (field.startsWith(u'\''))
        return true;
    for (const QChar c : field) {
        // Any of the three separators detectSeparator chooses from is quoted, so a written file
        // reads back the same whichever of them is detected.
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n' || c == u';' || c == u'\t')
            return true;
    }
    return false;
}

bool startsLikeFormula(QStringView text)
{
    qsizetype i = 0;
    // Leading apostrophes are skipped, so "'=1" counts as formula-like: spreadsheetText makes it
    // "''=1", and fromSpreadsheetText strips one back to "'=1". Text made only of apostrophes does
    // not count.
    while (i < text.size() && text[i] == u'\'')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text[i];
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// Not text: a control character other than the tab and the line ends.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    // DEL and the C1 range count as controls as well as the C0 range.
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u <= 0x9F);
}

// Text with a zero byte in every other place: UTF-16 without a byte order
// mark, in the byte order the zeros show.
std::optional<QStringDecoder::Encoding> plainUtf16(const QByteArray &bytes)
{
    // At most the first 1024 bytes are looked at, giving up to 512 pairs; fewer than 2 pairs
    // decide nothing.
    const qsizetype pairs = std::min<qsizetype>(bytes.size(), 1024) / 2;
    if (pairs < 2)
        return std::nullopt;
    qsizetype zeroFirst = 0, zeroSecond = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        zeroFirst += bytes.at(2 * i) == 0;
        zeroSecond += bytes.at(2 * i + 1) == 0;
    }
    // Little-endian when at least 30% of pairs have a zero second byte and under 5% a zero first
    // byte. ASCII "Date" in UTF-16LE has all of its second bytes zero and none of its first.
    if (zeroSecond * 10 >= pairs * 3 && zeroFirst * 20 < pairs)
        return QStringDecoder::Utf16LE;
    if (zeroFirst * 10 >= pairs * 3 && zeroSecond * 20 < pairs)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

// Binary data decoded as text: a control character in the first line that
// holds anything, or in most of the lines.
bool looksBinary(QStringView text)
{
    qsizetype lines = 0, controlLines = 0;
    bool hasText = false, hasControl = false;
    // Only lines holding a non-space character or a control are counted. A CRLF ends one line and
    // then an empty one, which is not counted. Returns true only for the first counted line when
    // it holds a control.
    const auto endLine = [&] {
        if (hasText) {
            ++lines;
            controlLines += hasControl;
        }
        const bool firstHasControl = hasText && hasControl && lines == 1;
        hasText = hasControl = false;
        return firstHasControl;
    };
    for (const QChar c : text.left(64 * 1024)) {
        if (c == u'\n' || c == u'\r') {
            if (endLine())
                return true;
        } else if (isControl(c)) {
            hasText = hasControl = true;
        } else if (!c.isSpace()) {
            hasText = true;
        }
    }
    // The last line is closed too. With 10 counted lines of which 6 hold a control, 12 > 10 and
    // the text is binary.
    return endLine() || controlLines * 2 > lines;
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
            // Inner quotes are doubled, so a"b is written "a""b".
            doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            line += u'"' + doubled + u'"';
        } else {
            line += field;
        }
    }
    return line + QStringLiteral("\r\n");
}

QString spreadsheetText(const QString &text)
{
    return startsLikeFormula(text) ? u'\'' + text : text;
}

QString fromSpreadsheetText(const QString &cell)
{
    return cell.startsWith(u'\'') && startsLikeFormula(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

void readCsvRows(QStringView text, QChar separator, const std::function<bool(const CsvRow &)> &take)
{
    // One row, its fields written in place: while `take` keeps no copy, no
    // record after the first allocates anything.
    CsvRow row;
    int column = 0;
    // Past kMaxColumns characters are still counted in fieldSize, so quotes are handled alike, but
    // they are not stored, and row.cut is set.
    QString *field = nullptr; // nullptr past kMaxColumns
    qsizetype fieldSize = 0;
    bool inQuotes = false;
    bool rowStarted = false; // any character of this record seen
    int line = 1;

    const auto startField = [&] {
        fieldSize = 0;
        if (column >= kMaxColumns) {
            field = nullptr;
            row.cut = true;
            return;
        }
        if (column == row.fields.size())
            row.fields.append(QString());
        field = &row.fields[column];
        // An existing string is reused and truncated rather than replaced, which keeps its
        // capacity for later records.
        field->truncate(0);
    };
    const auto add = [&](QStringView part) {
        fieldSize += part.size();
        if (field)
            field->append(part);
    };
    const auto endRow = [&] {
        // Fields left over from a longer earlier record are dropped; a blank line yields one empty
        // field.
        row.fields.resize(std::min(column + 1, kMaxColumns));
        // A false return from `take` stops all reading at once.
        const bool more = take(row);
        column = 0;
        row.unclosed = row.cut = false;
        rowStarted = false;
        return more;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!rowStarted) {
            row.line = line;
            rowStarted = true;
            startField();
        }
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    add(u"\"");
                    ++i;
                } else {
                    inQuotes = false;
                }
                continue;
            }
            // A quoted line end still advances `line`, so the next record's line stays right; a CR
            // followed by LF counts once, at the LF.
            if (c == u'\n' || (c == u'\r' && !(i + 1 < n && text[i + 1] == u'\n')))
                ++line;
            add(text.mid(i, 1));
            continue;
        }
        // A quote opens only where the field has nothing yet: in a"b, or in a field starting with
        // a blank, it is plain text. After a closing quote further characters join the field, so
        // "ab"c reads as abc.
        if (c == u'"' && fieldSize == 0) {
            inQuotes = true;
        } else if (c == separator) {
            ++column;
            startField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            ++line;
            if (!endRow())
                return;
        } else {
            // The rest of an unquoted field at once.
            qsizetype end = i + 1;
            while (end < n && text[end] != separator && text[end] != u'\r' && text[end] != u'\n')
                ++end;
            add(text.mid(i, end - i));
            i = end - 1;
        }
    }
    // A last record without a line end is still delivered, marked unclosed when its quote never
    // closed. Text ending in a line end gives no extra empty record.
    if (rowStarted) {
        row.unclosed = inQuotes;
        endRow();
    }
}

QList<CsvRow> parseCsv(const QString &text, QChar separator)
{
    QList<CsvRow> rows;
    readCsvRows(text, separator, [&rows](const CsvRow &row) {
        rows << row;
        return true;
    });
    return rows;
}

QChar detectSeparator(QStringView text)
{
    // Only a first line that is exactly "sep=" and one character, as written for spreadsheets,
    // names the separator.
    if (text.startsWith(QLatin1String("sep="), Qt::CaseInsensitive) && text.size() >= 5
        && (text.size() == 5 || text[5] == u'\r' || text[5] == u'\n'))
        return text[4];
    QChar best = u',';
    qsizetype most = 1;
    // Each candidate splits the first row that is not blank or a "##" title. The most fields win,
    // at least 2; ties go to the earlier candidate. "Date;Odometer;Gallons" gives 1, 3 and 1
    // field, so a semicolon.
    for (const QChar candidate : {u',', u';', u'\t'}) {
        qsizetype fields = 0;
        readCsvRows(text, candidate, [&fields](const CsvRow &row) {
            // Blank lines and section titles ("##Refuelling") say nothing.
            const QString &first = row.fields.constFirst();
            if (row.fields.size() == 1 && (first.trimmed().isEmpty() || first.startsWith(QLatin1String("##"))))
                return true;
            fields = row.fields.size();
            return false;
        });
        if (fields > most) {
            most = fields;
            best = candidate;
        }
    }
    return best;
}

bool isSeparatorLine(const CsvRow &row, QChar separator)
{
    // Parsed with its own separator, "sep=," splits into "sep=" and ""; joining them back gives
    // "sep=," again.
    return row.line == 1 && row.fields.join(separator).compare(QStringLiteral("sep=") + separator, Qt::CaseInsensitive) == 0;
}

QString separatorName(QChar separator)
{
    if (separator == u';')
        return QCoreApplication::translate("Import", "semicolon");
    if (separator == u'\t')
        return QCoreApplication::translate("Import", "tab");
    if (separator == u',')
        return QCoreApplication::translate("Import", "comma");
    return u'"' + QString(separator) + u'"';
}

QString decodeCsv(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    // Only a UTF-8 byte order mark is stripped here; UTF-16 is told apart by decodeCsvFile.
    return store::decodeText(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes);
}

CsvText decodeCsvFile(const QByteArray &bytes)
{
    CsvText result;
    const auto refuse = [&result](const QString &why) {
        result.problem = why;
        return result;
    };
    if (bytes.isEmpty())
        return refuse(QCoreApplication::translate("Import", "The file is empty."));
    // Workbooks are refused from their leading bytes, before any decoding.
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return refuse(QCoreApplication::translate("Import",
                                                  "The file is a spreadsheet workbook, not CSV text. Save it from the "
                                     "spreadsheet as CSV (comma or semicolon separated) and import that file."));
    std::optional<QStringDecoder::Encoding> utf16;
    if (bytes.startsWith("\xFF\xFE"))
        utf16 = QStringDecoder::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        utf16 = QStringDecoder::Utf16BE;
    else
        utf16 = plainUtf16(bytes);
    if (utf16) {
        QStringDecoder decoder(*utf16);
        result.text = decoder(bytes);
        result.utf16 = true;
    } else {
        result.text = decodeCsv(bytes);
    }
    // Binary data is judged from the decoded text, so UTF-16 files are tested after decoding, not
    // by their zero bytes.
    if (looksBinary(result.text))
        return refuse(QCoreApplication::translate("Import",
                                                  "The file is not text: it holds binary data, as a picture or a "
                                                  "program "
                                     "does. Choose a CSV file."));
    // Whitespace-only text gets its own message, distinct from a file with no characters at all.
    if (result.text.trimmed().isEmpty())
        return refuse(result.text.isEmpty() ? QCoreApplication::translate("Import", "The file is empty.")
                                            : QCoreApplication::translate("Import",
                                                                          "The file holds only blank lines."));
    result.ok = true;
    return result;
}

bool isBlankRow(const CsvRow &row)
{
    // A row with no fields counts as blank as well.
    return std::all_of(row.fields.begin(), row.fields.end(), [](const QString &f) {
        return std::all_of(f.begin(), f.end(), [](QChar c) { return c.isSpace(); });
    });
}

} // namespace transfer
