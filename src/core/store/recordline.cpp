/*
 * Writes and reads the comma-separated record lines of the data files. RecordWriter appends fields
 * to one line (quoted texts, plain numbers, dates between # signs) and ends it with CRLF.
 * RecordReader walks decoded text field by field: each read moves a position past the field and
 * its separator, and the first failure records a message naming the line and makes every later
 * read fail. LineRecord wraps a reader over one line and refuses to read past its end.
 * readOwnLines splits a file into lines, passes each to a callback, and keeps the raw bytes of
 * every line that fails, so withKeptLines can write them back unchanged.
 */
#include "core/store/recordline.h"

#include "core/store/datafiles.h"
#include "core/store/values.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace store {

namespace {

// Every written line ends in CRLF; the reader accepts CR, LF or both.
const QString kLineEnd = QStringLiteral("\r\n");

// Only space and tab are blanks inside a line; line ends are checked separately, so a field always
// stops at one.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Moves the point of a "d.ddde+XX" text so that no exponent remains.
QString withoutExponent(const QString &text)
{
    // Called only on text that contains an e, so e is a valid index.
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith(u'-')) {
        sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    qsizetype point = mantissa.indexOf(u'.');
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa;
    digits.remove(u'.');
    // For "1.5e-03": point 1, digits "15", newPoint -2, giving "0.0015". For "1.2e+05": newPoint 6
    // is past the two digits, giving "120000".
    const qsizetype newPoint = point + exponent;
    QString result;
    if (newPoint <= 0)
        result = QStringLiteral("0.") + QString(-newPoint, u'0') + digits;
    else if (newPoint >= digits.size())
        result = digits + QString(newPoint - digits.size(), u'0');
    else
        result = digits.left(newPoint) + u'.' + digits.mid(newPoint);
    return sign + result;
}

QString formatReal(double value, int precision)
{
    // Nothing the program computes is infinite or undefined; a reader could
    // not take such a field back, so it is stored as 0.
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    // Rounded to so few digits, a value next to the largest double would
    // become one past it; all 17 digits keep it a double.
    const int digits = std::fabs(value) >= 1.797693134862315e308 ? 17 : precision;
    const QString text = QString::number(value, 'g', digits);
    // Files hold no exponents: 1e20, which 'g' writes as "1e+20", is stored as
    // "100000000000000000000".
    return text.contains(u'e') ? withoutExponent(text) : text;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The whole text is a decimal number: an optional sign, digits with at most
// one point (one digit at least), and an optional exponent with its digits.
// Checked by hand: a regular expression match costs more than the reading.
bool isDecimalNumber(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(text[i]))
            ++i;
        return i - from;
    };
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = skipDigits();
    if (i < n && text[i] == u'.') {
        ++i;
        digits += skipDigits();
    }
    // A lone sign or point, such as "-" or ".", has no digit and fails; ".5" and "5." both pass.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (skipDigits() == 0)
            return false;
    }
    // Anything left over, such as "12abc" or a blank inside the text, fails the number.
    return i == n;
}

bool parseNumber(QStringView text, double &out)
{
    if (!isDecimalNumber(text))
        return false;
    // Up to 15 digits and no exponent: the digits and the power of ten are
    // both exact doubles, so one division rounds correctly. Every number the
    // program writes takes this way.
    {
        static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        qint64 digits = 0;
        int count = 0, fraction = -1;
        bool negative = false, plain = true;
        for (const QChar c : text) {
            if (isDigit(c)) {
                digits = digits * 10 + (c.unicode() - u'0');
                // A sixteenth digit leaves the fast path before digits grows past what a double
                // holds exactly. Leading zeros count as digits too.
                if (++count > 15) {
                    plain = false;
                    break;
                }
                // fraction counts the digits after the point. For "-12.50": digits 1250, fraction
                // 2, so 1250 / 100 = 12.5, then negated.
                if (fraction >= 0)
                    ++fraction;
            } else if (c == u'.') {
                fraction = 0;
            } else if (c == u'-') {
                negative = true;
            } else if (c != u'+') {
                plain = false; // an exponent
                break;
            }
        }
        if (plain) {
            // With no point, fraction is -1 and the divisor is 1e0.
            const double value = double(digits) / kPow10[std::max(fraction, 0)];
            out = negative ? -value : value;
            return true;
        }
    }
    // Longer texts go to the general conversion; QString::toDouble would take
    // them through the locale machinery at some thousand instructions a number.
    char small[64];
    QByteArray large;
    char *first = small;
    // Texts longer than 64 characters get a heap buffer. isDecimalNumber has limited every
    // character to ASCII, so narrowing each one to char loses nothing.
    if (text.size() > qsizetype(sizeof small)) {
        large.resize(text.size());
        first = large.data();
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        first[i] = char(text[i].unicode());
    const char *last = first + text.size();
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (*first == '+')
        ++first;
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value);
    // A result out of range (ec set), a partial parse or an infinite value all fail the field.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

int windowYear(int year, qsizetype digits)
{
    if (digits > 2)
        return year;
    // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930.
    return year < 30 ? 2000 + year : 1900 + year;
}

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned
// codes pass through as the control characters of the same value.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A field as a message quotes it: a damaged file's field may be megabytes
// long or hold control characters, which no message box or terminal shows.
QString quotedField(QStringView text)
{
    return visibleText(text, 40);
}

QString decodeCp1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Bytes below 0x80 and from 0xA0 upward keep their own value as the code point; only
        // 0x80..0x9F are looked up in the table.
        text += (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

} // namespace

// ---- writer ----

RecordWriter &RecordWriter::text(const QString &value)
{
    // The reader ends a quoted text at the next quote or line end and knows no escapes, so quotes
    // become apostrophes and line breaks become spaces.
    QString safe = value;
    safe.replace(u'"', u'\'');
    safe.replace(u'\r', u' ');
    safe.replace(u'\n', u' ');
    // m_first puts a comma before every field except the first, in every writer method.
    if (!m_first)
        m_line += u',';
    m_first = false;
    m_line += u'"' + safe + u'"';
    return *this;
}

RecordWriter &RecordWriter::integer(qint64 value)
{
    if (!m_first)
        m_line += u',';
    m_first = false;
    m_line += QString::number(value);
    return *this;
}

RecordWriter &RecordWriter::real(double value)
{
    if (!m_first)
        m_line += u',';
    m_first = false;
    // Doubles keep 15 significant digits; single() keeps 7 for floats.
    m_line += formatReal(value, 15);
    return *this;
}

RecordWriter &RecordWriter::single(float value)
{
    if (!m_first)
        m_line += u',';
    m_first = false;
    m_line += formatReal(static_cast<double>(value), 7);
    return *this;
}

RecordWriter &RecordWriter::date(const QDate &value)
{
    if (!m_first)
        m_line += u',';
    m_first = false;
    // An invalid date is replaced by zeroDate() before it is formatted.
    const QDate d = value.isValid() ? value : zeroDate();
    m_line += u'#' + d.toString(QStringLiteral("yyyy-MM-dd")) + u'#';
    return *this;
}

RecordWriter &RecordWriter::dateTime(const QDateTime &value)
{
    // An invalid date-time is handed to date(QDate()), which writes zeroDate() and places the
    // comma itself.
    if (!value.isValid())
        return date(QDate());
    if (!m_first)
        m_line += u',';
    m_first = false;
    m_line += u'#' + value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + u'#';
    return *this;
}

RecordWriter &RecordWriter::fields(const QString &written)
{
    // An empty run adds no comma, so a record with nothing after its leading fields is written the
    // same as before.
    if (written.isEmpty())
        return *this;
    if (!m_first)
        m_line += u',';
    m_first = false;
    // Appended as it is: these are already fields, such as the text LineRecord::rest() returns.
    m_line += written;
    return *this;
}

QString RecordWriter::line() const
{
    return m_line + kLineEnd;
}

// ---- reader ----

RecordReader::RecordReader(const QString &content, int firstLine)
    : m_text(content)
    , m_firstLine(firstLine)
{
}

bool RecordReader::open(const QString &path, RecordReader &reader, QString *error)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes, error))
        return false;
    reader = RecordReader(decodeText(bytes));
    return true;
}

bool RecordReader::atEnd() const
{
    // Only blanks and line ends may remain for the reader to be at its end; a comma that remains
    // means another field.
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        if (!isBlank(c) && !isLineEnd(c))
            return false;
    }
    return true;
}

bool RecordReader::fail(const QString &why)
{
    if (!m_failed) {
        m_failed = true;
        const qsizetype upTo = std::min(m_pos, m_text.size());
        const qsizetype line = QStringView(m_text).left(upTo).count(u'\n') + m_firstLine;
        m_error = QCoreApplication::translate("RecordLine", "line %1: %2").arg(line).arg(why);
    }
    return false;
}

void RecordReader::skipBlanks()
{
    while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
        ++m_pos;
}

void RecordReader::skipToSeparator()
{
    // Anything between a closing quote or # and the next comma or line end is skipped.
    while (m_pos < m_text.size() && m_text.at(m_pos) != u',' && !isLineEnd(m_text.at(m_pos)))
        ++m_pos;
}

void RecordReader::consumeSeparator()
{
    if (m_pos >= m_text.size())
        return;
    const QChar c = m_text.at(m_pos);
    if (c == u',') {
        ++m_pos;
    } else if (c == u'\r') {
        ++m_pos;
        if (m_pos < m_text.size() && m_text.at(m_pos) == u'\n')
            ++m_pos;
    } else if (c == u'\n') {
        ++m_pos;
    }
}

bool RecordReader::nextRaw(Field &out, Want want)
{
    // Once the reader has failed, every further read fails at once.
    if (m_failed)
        return false;
    skipBlanks();
    if (m_pos >= m_text.size())
        return fail(QCoreApplication::translate("RecordLine", "input past end of file"));

    Field field;
    const QChar first = m_text.at(m_pos);
    // A quoted text ends at the next quote or line end. An unclosed quote takes the rest of the
    // line rather than failing.
    if (first == u'"') {
        const qsizetype start = m_pos + 1;
        qsizetype end = start;
        while (end < m_text.size() && m_text.at(end) != u'"' && !isLineEnd(m_text.at(end)))
            ++end;
        field.kind = Field::Text;
        field.text = m_text.mid(start, end - start);
        // A quoted field is also tried as a date when the caller wants a date or any field, so a
        // date written between quotes reads as a date.
        if (want == Want::Any || want == Want::Date)
            field.date = parseRecordDate(QStringView(field.text), &field.time);
        m_pos = end;
        skipToSeparator();
    } else if (first == u'#') {
        const qsizetype start = m_pos + 1;
        qsizetype end = start;
        while (end < m_text.size() && m_text.at(end) != u'#' && !isLineEnd(m_text.at(end)))
            ++end;
        // Unlike a quote, an unclosed # fails the read.
        if (end >= m_text.size() || m_text.at(end) != u'#')
            return fail(QCoreApplication::translate("RecordLine", "date without closing #"));
        field.kind = Field::Date;
        const QStringView raw = QStringView(m_text).mid(start, end - start);
        field.date = parseRecordDate(raw, &field.time);
        if (!field.date.isValid())
            return fail(QCoreApplication::translate("RecordLine", "bad date #%1#").arg(quotedField(raw)));
        // A date read as a date needs no copy of its text.
        if (want != Want::Date)
            field.text = raw.toString();
        m_pos = end + 1;
        skipToSeparator();
    } else {
        const qsizetype start = m_pos;
        skipToSeparator();
        // An unquoted field is trimmed, then read as a number if it is one and as text otherwise,
        // so "12 kg" stays text.
        const QStringView raw = QStringView(m_text).mid(start, m_pos - start).trimmed();
        double value = 0;
        if (parseNumber(raw, value)) {
            field.kind = Field::Number;
            field.number = value;
            // A number read as a number needs no copy of its text.
            if (want != Want::Number)
                field.text = raw.toString();
        } else {
            field.kind = Field::Text;
            field.text = raw.toString();
        }
    }
    // Every successful field consumes its comma or line end, so the next read starts at the
    // following field.
    consumeSeparator();
    out = std::move(field);
    return true;
}

bool RecordReader::readField(Field &out)
{
    return nextRaw(out);
}

QStringView RecordReader::remaining() const
{
    return QStringView(m_text).mid(std::min(m_pos, m_text.size()));
}

bool RecordReader::readText(QString &out)
{
    Field field;
    if (!nextRaw(field, Want::Text))
        return false;
    out = std::move(field.text);
    return true;
}

bool RecordReader::readNumber(double &out)
{
    Field field;
    if (!nextRaw(field, Want::Number))
        return false;
    // fieldToNumber also accepts a text whose first word is a number, and an empty text as 0.
    if (!fieldToNumber(field, out))
        return fail(QCoreApplication::translate("RecordLine", "not a number: %1").arg(quotedField(field.text)));
    return true;
}

bool RecordReader::readInt16(qint16 &out)
{
    double value = 0;
    if (!readNumber(value))
        return false;
    // A number that toInt16 rejects fails the line and quotes the value.
    if (!toInt16(value, out))
        return fail(QCoreApplication::translate("RecordLine", "value out of range: %1").arg(value));
    return true;
}

bool RecordReader::readInt32(qint32 &out)
{
    double value = 0;
    if (!readNumber(value))
        return false;
    if (!toInt32(value, out))
        return fail(QCoreApplication::translate("RecordLine", "value out of range: %1").arg(value));
    return true;
}

bool RecordReader::readReal(double &out)
{
    return readNumber(out);
}

bool RecordReader::readDate(QDate &out)
{
    QTime time;
    return readDateTime(out, time);
}

bool RecordReader::readDateTime(QDate &out, QTime &time)
{
    Field field;
    if (!nextRaw(field, Want::Date))
        return false;
    if (!fieldToDate(field, out, &time))
        return fail(QCoreApplication::translate("RecordLine", "not a date: %1").arg(quotedField(field.text)));
    return true;
}

// ---- a line at a time ----

LineRecord::LineRecord(const QString &text, int number)
    : m_reader(text, number)
    , m_number(number)
{
}

bool LineRecord::atEnd() const
{
    return m_reader.atEnd();
}

bool LineRecord::present()
{
    if (m_reader.failed())
        return false;
    // Every LineRecord read checks for a remaining field first, so a short line fails with "a
    // field is missing" instead of "input past end of file".
    if (atEnd())
        return m_reader.fail(QCoreApplication::translate("RecordLine", "a field is missing"));
    return true;
}

bool LineRecord::readText(QString &out)
{
    return present() && m_reader.readText(out);
}

bool LineRecord::readInt32(qint32 &out)
{
    return present() && m_reader.readInt32(out);
}

bool LineRecord::readReal(double &out)
{
    return present() && m_reader.readReal(out);
}

bool LineRecord::readDate(QDate &out)
{
    return present() && m_reader.readDate(out);
}

bool LineRecord::readField(Field &out)
{
    return present() && m_reader.readField(out);
}

QString LineRecord::rest() const
{
    // Everything after the fields read so far, unparsed; a null string when only blanks remain.
    return atEnd() ? QString() : m_reader.remaining().toString();
}

OwnLinesRead readOwnLineBytes(const QByteArray &bytes, const std::function<bool(LineRecord &)> &readLine)
{
    // A damaged file may hold thousands of bad lines; the owner is told of
    // the first few, and every one of them is kept.
    constexpr int kNamed = 5;
    OwnLinesRead result;
    result.exists = true;
    QStringList reasons;
    QByteArrayView rest(bytes);
    // number counts every line, blank ones included, so a message names the line's place in the
    // file.
    for (int number = 1; !rest.isEmpty(); ++number) {
        const qsizetype end = rest.indexOf('\n');
        // whole keeps its line end, so a kept line is written back byte for byte.
        const QByteArrayView whole = end < 0 ? rest : rest.first(end + 1);
        rest = rest.sliced(whole.size());
        QByteArrayView content = whole;
        while (!content.isEmpty() && (content.back() == '\n' || content.back() == '\r'))
            content.chop(1);
        // Each line is decoded on its own, so one line's encoding does not affect the next.
        const QString text = decodeText(content.toByteArray());
        // Blank lines are skipped; they are neither read nor kept.
        if (text.trimmed().isEmpty())
            continue;
        LineRecord line(text, number);
        // A line counts as read only when the callback returns true and no read on it failed;
        // otherwise its raw bytes are kept.
        if (readLine(line) && !line.failed())
            continue;
        // The first five reasons are named and then a single ellipsis; later bad lines are still
        // kept, without a reason.
        if (reasons.size() < kNamed)
            reasons << line.errorString();
        else if (reasons.size() == kNamed)
            reasons << QStringLiteral("…");
        QByteArray kept = whole.toByteArray();
        // A last line that had no newline gets CRLF, so lines written after it do not run onto it.
        if (!kept.endsWith('\n'))
            kept += "\r\n";
        result.kept << kept;
    }
    if (!reasons.isEmpty())
        result.error = reasons.join(QStringLiteral("; "));
    return result;
}

OwnLinesRead readOwnLines(const QString &path, const std::function<bool(LineRecord &)> &readLine, qint64 maxBytes)
{
    OwnLinesRead result;
    result.exists = standsThere(path);
    // A missing file returns at once, with nothing read or kept and no error.
    if (!result.exists)
        return result;
    QByteArray bytes;
    QString why;
    // A file that cannot be read or is over maxBytes is marked unreadable with nothing kept;
    // callers check readable and leave such a file alone.
    if (!readWholeFile(path, bytes, &why, maxBytes)) {
        result.readable = false;
        result.error = fileError(path, why);
        return result;
    }
    result = readOwnLineBytes(bytes, readLine);
    // Line errors are prefixed with the file through fileError.
    if (!result.error.isEmpty())
        result.error = fileError(path, result.error);
    return result;
}

QByteArray withKeptLines(const QStringList &lines, const QList<QByteArray> &kept)
{
    // Each line already ends in CRLF from RecordWriter::line, so they are joined with nothing, and
    // the kept lines follow them.
    QByteArray bytes = lines.join(QString()).toUtf8();
    for (const QByteArray &line : kept)
        bytes += line;
    return bytes;
}

// ---- conversions ----

bool fieldToNumber(const Field &field, double &out)
{
    switch (field.kind) {
    case Field::Number:
        out = field.number;
        return true;
    // A date field never reads as a number.
    case Field::Date:
        return false;
    case Field::Text:
        break;
    }
    // An empty text reads as 0. Otherwise only the part before the first blank is parsed, so "12
    // km" gives 12.
    const QString text = field.text.trimmed();
    if (text.isEmpty()) {
        out = 0;
        return true;
    }
    qsizetype end = 0;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    return parseNumber(text.left(end), out);
}

bool fieldToDate(const Field &field, QDate &out, QTime *time)
{
    // A number field never reads as a date.
    if (field.kind == Field::Number)
        return false;
    QTime timeOfDay = field.time;
    // nextRaw has already parsed the date of a date field or a quoted field it tried; any other
    // field is parsed from its text here.
    const QDate date = field.date.isValid() ? field.date : parseRecordDate(field.text, &timeOfDay);
    if (!date.isValid())
        return false;
    out = date;
    if (time)
        *time = timeOfDay;
    return true;
}

QDate parseRecordDate(const QString &text, QTime *time)
{
    return parseRecordDate(QStringView(text), time);
}

QDate parseRecordDate(QStringView text, QTime *time)
{
    if (time)
        *time = QTime();
    // Scanned by hand: every quoted field is tried as a date, and a regular
    // expression with captured texts cost a third of reading a file.
    const QStringView t = text.trimmed();
    const qsizetype n = t.size();
    qsizetype i = 0;
    const auto digits = [&](int minCount, int maxCount, int &value, int &count) {
        value = 0;
        count = 0;
        while (i < n && count < maxCount && isDigit(t[i])) {
            value = value * 10 + (t[i].unicode() - u'0');
            ++i;
            ++count;
        }
        // Reading stops at maxCount, but another digit right after it fails, so five digits are
        // never split into four and one.
        return count >= minCount && !(i < n && isDigit(t[i]));
    };
    const auto separator = [&] {
        if (i < n && (t[i] == u'-' || t[i] == u'/')) {
            ++i;
            return true;
        }
        return false;
    };

    int first = 0, second = 0, third = 0;
    int firstCount = 0, count = 0, thirdCount = 0;
    // A first group of four digits means year, month, day. One or two digits mean month and day
    // first, then a year of two or four digits, which windowYear completes. Three digits are
    // refused in either place.
    if (!digits(1, 4, first, firstCount) || firstCount == 3 || !separator()
        || !digits(1, 2, second, count) || !separator())
        return QDate();
    QDate date;
    if (firstCount == 4) {
        if (!digits(1, 2, third, count))
            return QDate();
        date = QDate(first, second, third);
    } else {
        if (!digits(2, 4, third, thirdCount) || thirdCount == 3)
            return QDate();
        // Components out of range, such as month 13, give an invalid QDate, which is returned as
        // it is.
        date = QDate(windowYear(third, thirdCount), first, second);
    }
    // Nothing after the date means no time; *time stays invalid.
    if (i == n)
        return date;

    // An optional time of day after blanks: h:mm or h:mm:ss.
    const qsizetype timeStart = i;
    while (i < n && (t[i] == u' ' || t[i] == u'\t' || t[i] == u'\n' || t[i] == u'\v'
                     || t[i] == u'\f' || t[i] == u'\r'))
        ++i;
    const auto colon = [&] {
        if (i < n && t[i] == u':') {
            ++i;
            return true;
        }
        return false;
    };
    int hour = 0, minute = 0, secs = 0;
    // The time needs at least one blank before it, an hour of one or two digits and minutes of
    // exactly two. Seconds are optional but must have two digits.
    if (i == timeStart || !digits(1, 2, hour, count) || !colon() || !digits(2, 2, minute, count))
        return QDate();
    if (colon() && !digits(2, 2, secs, count))
        return QDate();
    // Trailing text or an impossible time such as 25:00 makes the whole field invalid, not just
    // the time.
    if (i != n || !QTime::isValid(hour, minute, secs))
        return QDate();
    // The time is set only with a valid date, so an invalid date never comes with a time.
    if (time && date.isValid())
        *time = QTime(hour, minute, secs);
    return date;
}

QString decodeText(const QByteArray &bytes, bool *utf8)
{
    // Stateless: a sequence cut short at the end of the file is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    // The whole buffer is tried as UTF-8 first; the line-by-line fallback runs only if that fails.
    QString text = decoder(bytes);
    if (utf8)
        *utf8 = !decoder.hasError();
    if (!decoder.hasError())
        return text;
    // Each line in its own code: an older installation's file is Windows-1252
    // throughout, but one damaged byte in a UTF-8 file must not turn every
    // accented letter of its other lines into two.
    text.clear();
    text.reserve(bytes.size());
    QByteArrayView rest(bytes);
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line = end < 0 ? rest : rest.first(end + 1);
        // The error state is reset for each line, so one bad line does not mark the following
        // lines as errors.
        decoder.resetState();
        const QString decoded = decoder(line);
        // Each line is kept as UTF-8 if it decodes cleanly, and decoded as Windows-1252 otherwise.
        text += decoder.hasError() ? decodeCp1252(line) : decoded;
        rest = rest.sliced(line.size());
    }
    return text;
}

} // namespace store
