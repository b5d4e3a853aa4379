#pragma once
// The record line: the one text encoding of every data file. Fields are
// separated by commas; text in double quotes (no escape), dates as
// #yyyy-mm-dd# with an optional " hh:mm:ss", numbers in plain decimal.
// Lines end with CRLF when written; CRLF or LF are accepted when read.
// The registry, schedules, catalogue and logs are read by RecordReader, in
// which fields run across lines like a stream: after the last field of a
// line the next read takes the next line, and an empty line reads as one
// empty field. The program's own side files are read a line at a time
// (LineRecord, readOwnLines), so that they can take a new field.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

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
    // Fields as another reader left them (LineRecord::rest()), written as
    // they are; nothing for "".
    RecordWriter &fields(const QString &written);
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
    // firstLine: the number errors give the content's first line.
    explicit RecordReader(const QString &content, int firstLine = 1);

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

    // What is left after the fields read, as written.
    QStringView remaining() const;
    // Fails with this reason (the first failure stands).
    bool fail(const QString &why);

private:
    // What the caller takes from the field, so that nothing else is built.
    enum class Want { Any, Text, Number, Date };
    bool nextRaw(Field &out, Want want = Want::Any);
    bool readNumber(double &out);
    void skipBlanks();
    void skipToSeparator();
    void consumeSeparator();

    QString m_text;
    qsizetype m_pos = 0;
    bool m_failed = false;
    QString m_error;
    int m_firstLine = 1;
};

// One line of a file of the program's own: a whole record, its fields read
// within the line. A field past the line's end is missing (never taken from
// the next line); the fields after those this build knows, which a newer
// build wrote, are kept as written (rest()) for the line's rewrite.
class LineRecord {
public:
    LineRecord(const QString &text, int number);

    int number() const { return m_number; }
    // No field left on the line: a field read now is missing, and a
    // trailing field keeps its default.
    bool atEnd() const;
    bool failed() const { return m_reader.failed(); }
    // "line N: why" for the first failure.
    QString errorString() const { return m_reader.errorString(); }
    // A field that reads but holds nothing the caller can use.
    bool fail(const QString &why) { return m_reader.fail(why); }

    // As RecordReader's; false for a missing field.
    bool readText(QString &out);
    bool readInt32(qint32 &out);
    bool readReal(double &out);
    bool readDate(QDate &out);
    bool readField(Field &out);

    // The fields not read, as written ("" when none).
    QString rest() const;

private:
    bool present();

    RecordReader m_reader;
    int m_number;
};

// A file of the program's own, read a line at a time.
struct OwnLinesRead {
    bool exists = false;
    // False: the file's bytes cannot be read (a folder, a link, too large);
    // nothing may be written over it.
    bool readable = true;
    QString error; // the file and why, naming the first few lines that cannot be read
    // The lines that cannot be read, byte for byte with their line ends: a
    // rewrite keeps them, after its own lines.
    QList<QByteArray> kept;
};

// Reads each line that is not blank with readLine, which returns false for a
// line it cannot read (a failed read, or the record's fail()). Each line is
// decoded on its own (UTF-8, or Windows-1252 when not valid UTF-8).
OwnLinesRead readOwnLines(const QString &path, const std::function<bool(LineRecord &)> &readLine,
                          qint64 maxBytes);
// The same for a file's bytes.
OwnLinesRead readOwnLineBytes(const QByteArray &bytes, const std::function<bool(LineRecord &)> &readLine);

// A file's new bytes: these lines (each ending in CRLF), then the kept ones.
QByteArray withKeptLines(const QStringList &lines, const QList<QByteArray> &kept);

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
