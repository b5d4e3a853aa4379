// The record line reader: every typed read over the same file, and what the
// reader hands back must survive being written and read again. The same bytes
// read a line at a time: every line not blank is read or kept whole, a line
// read and written back with its rest reads the same, and the kept lines are
// the file's own bytes.
#include "fuzzsupport.h"

#include "core/store/recordline.h"
#include "core/store/values.h"

#include <QRegularExpression>

#include <cmath>

using namespace store;

namespace {

const QString kPath = QStringLiteral("TVNDATA/record.dat");

RecordReader openReader()
{
    RecordReader reader;
    FUZZ_CHECK(RecordReader::open(kPath, reader));
    return reader;
}

// Reads with one kind of read until the end or the first error; a failed
// reader stays failed.
template <typename T, typename Read>
void readAll(Read read)
{
    RecordReader reader = openReader();
    int guard = 0;
    while (!reader.atEnd()) {
        T value{};
        if (!(reader.*read)(value)) {
            FUZZ_CHECK(reader.failed());
            FUZZ_CHECK(!reader.errorString().isEmpty());
            FUZZ_CHECK(!(reader.*read)(value));
            return;
        }
        FUZZ_CHECK(++guard < 1000000);
    }
}

// A field written back by the writer reads as the same field.
void checkRoundTrip(const Field &field)
{
    RecordWriter writer;
    switch (field.kind) {
    case Field::Text:
        writer.text(field.text);
        break;
    case Field::Number:
        writer.real(field.number);
        break;
    case Field::Date:
        writer.date(field.date);
        break;
    }
    RecordReader again(writer.line());
    Field back;
    FUZZ_CHECK(again.readField(back));
    FUZZ_CHECK(again.atEnd());
    switch (field.kind) {
    case Field::Text:
        FUZZ_CHECK(back.kind == Field::Text);
        FUZZ_CHECK(back.text == fuzzsupport::asWritten(field.text));
        break;
    case Field::Number: {
        FUZZ_CHECK(back.kind == Field::Number);
        // Fifteen significant digits: writing what was read back changes nothing.
        FUZZ_CHECK(RecordWriter().real(back.number).line() == writer.line());
        break;
    }
    case Field::Date:
        FUZZ_CHECK(back.kind == Field::Date);
        FUZZ_CHECK(back.date == field.date);
        break;
    }
    // A text field reads as a number exactly when its first word is one in
    // the record line's grammar (or it is blank), and never as anything
    // that no double holds.
    static const QRegularExpression grammar(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    double number = 0;
    const bool isNumber = fieldToNumber(field, number);
    if (field.kind == Field::Text) {
        const QString trimmed = field.text.trimmed();
        qsizetype end = 0;
        while (end < trimmed.size() && trimmed.at(end) != u' ' && trimmed.at(end) != u'\t')
            ++end;
        const QString word = trimmed.left(end);
        if (trimmed.isEmpty())
            FUZZ_CHECK(isNumber && number == 0);
        else if (!grammar.match(word).hasMatch())
            FUZZ_CHECK(!isNumber);
        else {
            bool ok = false;
            const double reference = word.toDouble(&ok);
            FUZZ_CHECK(isNumber == (ok && std::isfinite(reference)));
            FUZZ_CHECK(!isNumber || number == reference);
        }
    }
    if (isNumber)
        FUZZ_CHECK(std::isfinite(number));
    QDate date;
    fieldToDate(field, date);
}

// Reads the first `known` fields of each line, keeping the rest.
void readOwnLinesOf(const QByteArray &bytes, int known)
{
    qsizetype read = 0;
    const OwnLinesRead result = readOwnLineBytes(bytes, [&](LineRecord &line) {
        QList<Field> fields;
        for (int i = 0; i < known && !line.atEnd(); ++i) {
            Field field;
            if (!line.readField(field)) {
                FUZZ_CHECK(line.failed() && line.errorString().startsWith(QStringLiteral("line ")));
                return false;
            }
            fields << field;
        }
        ++read;
        // The fields not known come back as they were written: read again,
        // the line gives the same rest.
        const QString rest = line.rest();
        LineRecord again(RecordWriter().fields(rest).line().chopped(2), line.number());
        FUZZ_CHECK(again.rest() == rest);
        return true;
    });
    FUZZ_CHECK(result.exists && result.readable);
    FUZZ_CHECK(result.kept.isEmpty() == result.error.isEmpty());
    qsizetype nonBlank = 0;
    for (const QByteArray &line : bytes.split('\n'))
        nonBlank += decodeText(line).trimmed().isEmpty() ? 0 : 1;
    FUZZ_CHECK(read + result.kept.size() == nonBlank);
    for (const QByteArray &line : result.kept) {
        FUZZ_CHECK(line.endsWith('\n'));
        const QByteArray content = line.endsWith("\r\n") ? line.chopped(2) : line.chopped(1);
        FUZZ_CHECK(bytes.contains(content));
    }
    FUZZ_CHECK(withKeptLines({}, result.kept).size() >= result.kept.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(kPath, data, size);

    {
        RecordReader reader = openReader();
        int guard = 0;
        while (!reader.atEnd()) {
            Field field;
            if (!reader.readField(field))
                break;
            checkRoundTrip(field);
            FUZZ_CHECK(++guard < 1000000);
        }
    }
    readAll<QString>(&RecordReader::readText);
    readAll<qint16>(&RecordReader::readInt16);
    readAll<qint32>(&RecordReader::readInt32);
    readAll<double>(&RecordReader::readReal);
    readAll<QDate>(&RecordReader::readDate);
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    readOwnLinesOf(bytes, 0);
    readOwnLinesOf(bytes, 3);

    // The helpers the readers build on, line by line.
    const QString text = decodeText(QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                            static_cast<qsizetype>(size)));
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        QTime time;
        const QDate date = parseRecordDate(line, &time);
        if (date.isValid())
            FUZZ_CHECK(parseRecordDate(RecordWriter().date(date).line().mid(1).chopped(3)) == date);
        if (time.isValid()) {
            // A time of day read with a date is written back and read the same.
            QTime again;
            const QString written = RecordWriter().dateTime(QDateTime(date, time, Qt::UTC)).line();
            FUZZ_CHECK(parseRecordDate(written.mid(1).chopped(3), &again) == date && again == time);
        }
        const double value = Val(line);
        qint16 i16 = 0;
        qint32 i32 = 0;
        toInt16(value, i16);
        toInt32(value, i32);
        IsAllDigits(line);
    }
    return 0;
}
