#pragma once
// The record line: the one text encoding of every data file. Fields are
// separated by commas; text in double quotes (no escape), dates as
// #yyyy-mm-dd# with an optional " hh:mm:ss", numbers in plain decimal.
// Lines end with CRLF when written; CRLF or LF are accepted when read.
// Fields run across lines like a stream: after the last field of a line the
// next read takes the next line, and an empty line reads as one empty field.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace store {

class RecordWriter {
public:
    // A double quote, which the line cannot carry, is written as an
    // apostrophe; a line break as a blank.
    RecordWriter &text(const QString &value);
    RecordWriter &integer(qint64 value);
    // Up to 15 significant digits, no exponent; a whole value without point.
    RecordWriter &real(double value);
    // A single-precision value: up to 7 significant digits.
    RecordWriter &single(float value);
    RecordWriter &date(const QDate &value);        // a null date is written as zeroDate()
    RecordWriter &dateTime(const QDateTime &value); // with its time of day
    // The finished line, ending in CRLF.
    QString line() const;

private:
    QString m_line;
    bool m_first = true;
};

// One untyped field, as a reader that does not know the target type sees it:
// a quoted field is Text, a #...# field a Date, an unquoted field a Number
// when the whole of it is a decimal number and Text otherwise (an empty
// line or field is an empty Text).
struct Field {
    enum Kind { Text, Date, Number };
    Kind kind = Text;
    QString text;   // the text of a quoted field, or the raw text of any other
    QDate date;     // for Date fields (and quoted text that reads as a date)
    QTime time;     // the date's time of day when the field gives one, else null
    double number = 0; // for Number fields
};

// Reads fields one after another from a whole file's text. Every read returns
// false on a read error (past the end of the file, a value out of range, a
// damaged field); after an error the reader stays failed.
class RecordReader {
public:
    RecordReader() = default;
    explicit RecordReader(const QString &content);

    // Reads a whole file (UTF-8, or Windows-1252 when not valid UTF-8).
    // False with an error text when it cannot be opened or read.
    static bool open(const QString &path, RecordReader &reader, QString *error = nullptr);

    // True when nothing but line ends and blanks remain.
    bool atEnd() const;
    bool failed() const { return m_failed; }
    // What the first read error was, with its line number.
    QString errorString() const { return m_error; }

    bool readText(QString &out);
    bool readInt16(qint16 &out);
    bool readInt32(qint32 &out);
    bool readReal(double &out);
    bool readDate(QDate &out);
    // A date and its time of day (null when the field gives none).
    bool readDateTime(QDate &out, QTime &time);
    bool readField(Field &out);

private:
    // What the caller takes from the field, so that nothing else is built.
    enum class Want { Any, Text, Number, Date };
    bool nextRaw(Field &out, Want want = Want::Any);
    bool fail(const QString &why);
    bool readNumber(double &out);
    void skipBlanks();
    void skipToSeparator();
    void consumeSeparator();

    QString m_text;
    qsizetype m_pos = 0;
    bool m_failed = false;
    QString m_error;
};

// A numeric or date target's view of an untyped field. Text holding a
// number reads as that number (blank text as 0; a number ends at the first
// blank); text holding a date reads as that date. False otherwise.
bool fieldToNumber(const Field &field, double &out);
bool fieldToDate(const Field &field, QDate &out, QTime *time = nullptr);

// A date written as text: yyyy-mm-dd, mm/dd/yyyy or mm-dd-yy (two-digit
// years in 1930..2029), optionally followed by a blank and hh:mm[:ss].
// A null date when the text is not a real date; time, when given, receives
// the time of day (null when the text has none).
QDate parseRecordDate(const QString &text, QTime *time = nullptr);
QDate parseRecordDate(QStringView text, QTime *time = nullptr);

// Text decoding used by every reader: UTF-8, or Windows-1252 for files that
// are not valid UTF-8 (utf8, when given, tells which).
QString decodeText(const QByteArray &bytes, bool *utf8 = nullptr);

} // namespace store
