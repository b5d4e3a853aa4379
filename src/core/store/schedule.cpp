/*
 * Reads and writes a vehicle's service schedule, a fixed array of ServiceItem slots indexed from
 * 1. Two readers fill slots 1 to 35 in order, one from the vehicle's schedule file with typed
 * fields and one from the default catalogue with untyped fields that are range-checked. Both stop
 * at the first bad line and leave the earlier slots already replaced. The writer turns all 36
 * slots into record lines and rewrites the file through rewriteFile. A time of day read with a
 * date is kept in LastDateTime and is written back only while its date still equals LastDate.
 */
#include "core/store/schedule.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/values.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>

namespace store {

namespace {

void setError(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = fileError(path, why);
}

// Opens a schedule's file for its reader; false with the reason when it cannot.
bool openSchedule(const QString &path, RecordReader &reader, QString *error)
{
    QString why;
    if (RecordReader::open(path, reader, &why))
        return true;
    setError(error, path, why);
    return false;
}

// Reads the seven fields in file order straight into `item`, so a failure part way leaves some
// members changed; callers pass a copy for that reason.
bool readItem(RecordReader &reader, ServiceItem &item)
{
    QString description;
    QTime time;
    if (!reader.readInt16(item.ItemNo) || !reader.readInt16(item.Enabled)
        || !reader.readText(description) || !reader.readInt32(item.MileInterval)
        || !reader.readInt16(item.MonthInterval) || !reader.readInt32(item.LastMileage)
        || !reader.readDateTime(item.LastDate, time))
        return false;
    // The description goes through setDescription to keep it at exactly 70 characters, and
    // setLastTime must follow the date read so that the time attaches to that date.
    item.setDescription(description);
    item.setLastTime(time);
    return true;
}

// Catalogue fields are untyped, so the text is parsed as a number first and then checked against
// the qint16 range; false when either step fails.
bool toInt16Field(const Field &field, qint16 &out)
{
    double value = 0;
    return fieldToNumber(field, value) && toInt16(value, out);
}

bool toInt32Field(const Field &field, qint32 &out)
{
    double value = 0;
    return fieldToNumber(field, value) && toInt32(value, out);
}

} // namespace

// An unfilled item holds 70 NULs rather than blanks, so it compares unequal to an item whose
// description was set to an empty text.
ServiceItem::ServiceItem()
    : Description(kDescriptionLength, QChar(0))
    , LastDate(zeroDate())
{
}

void ServiceItem::setDescription(const QString &text)
{
    // Cut to 70 characters, then padded with blanks to 70: "Oil" becomes "Oil" followed by 67
    // spaces.
    const QString cut = firstCharacters(text, kDescriptionLength);
    Description = cut + QString(kDescriptionLength - characterCount(cut), u' ');
}

QString ServiceItem::trimmedDescription() const
{
    qsizetype end = Description.size();
    // Trailing blanks and NULs are both stripped, so a blank-padded item and an unfilled one both
    // trim to an empty text.
    while (end > 0 && (Description.at(end - 1) == u' ' || Description.at(end - 1).isNull()))
        --end;
    return Description.left(end);
}

QTime ServiceItem::lastTimeOfDay() const
{
    // The time counts only while its date equals LastDate; once LastDate is changed without a new
    // setLastTime, this returns a null time.
    return LastDateTime.isValid() && LastDateTime.date() == LastDate ? LastDateTime.time() : QTime();
}

void ServiceItem::setLastTime(const QTime &time)
{
    // Captures the current LastDate, so it has to be called after LastDate is set. An invalid time
    // clears LastDateTime.
    LastDateTime = time.isValid() ? QDateTime(LastDate, time, Qt::UTC) : QDateTime();
}

bool operator==(const ServiceItem &a, const ServiceItem &b)
{
    // The time is compared through lastTimeOfDay, so two items whose stored times have both lapsed
    // compare equal even if those times differ.
    return a.ItemNo == b.ItemNo && a.Enabled == b.Enabled && a.Description == b.Description
        && a.MileInterval == b.MileInterval && a.MonthInterval == b.MonthInterval
        && a.LastMileage == b.LastMileage && a.LastDate == b.LastDate
        && a.lastTimeOfDay() == b.lastTimeOfDay();
}

bool operator!=(const ServiceItem &a, const ServiceItem &b)
{
    return !(a == b);
}

QString scheduleFilePath(const store::Stem &stem)
{
    return vehicleFilePath(stem, VehicleFile::Schedule);
}

bool readScheduleFile(const QString &stem, Schedule &schedule, QString *error)
{
    const QString path = scheduleFilePath(stem);
    RecordReader reader;
    if (!openSchedule(path, reader, error))
        return false;
    for (int n = 1; n <= kCatalogueItems; ++n) {
        // Each line is read into a copy and stored only on success, so a failed line leaves its
        // own slot as it was.
        ServiceItem item = schedule[n];
        if (!readItem(reader, item)) {
            setError(error, path, reader.errorString());
            return false;
        }
        schedule[n] = item;
    }
    return true;
}

QStringList scheduleLines(const Schedule &schedule)
{
    QStringList lines;
    // All 36 slots are written, including slot 36, which no reader fills, so the file always has
    // 36 lines.
    for (int n = 1; n <= kScheduleSlots; ++n) {
        const ServiceItem &item = schedule[n];
        RecordWriter line;
        line.integer(item.ItemNo)
            .integer(item.Enabled)
            .text(item.Description)
            .integer(item.MileInterval)
            .integer(item.MonthInterval)
            .integer(item.LastMileage);
        // A time of day read with the date goes back with it.
        const QTime time = item.lastTimeOfDay();
        // A valid time is written back as a date-time and otherwise as a bare date, so a file read
        // with times keeps them.
        if (time.isValid())
            line.dateTime(QDateTime(item.LastDate, time, Qt::UTC));
        else
            line.date(item.LastDate);
        lines << line.line();
    }
    return lines;
}

bool writeScheduleFile(const QString &stem, const Schedule &schedule, QString *error)
{
    const QStringList lines = scheduleLines(schedule);
    const QString path = scheduleFilePath(stem);
    QString why;
    if (!rewriteFile(path, lines, &why)) {
        setError(error, path, why);
        return false;
    }
    return true;
}

bool readDefaultCatalogue(Schedule &schedule, QString *error)
{
    const QString path = dataPath(QStringLiteral("srcfile.txt"));
    RecordReader reader;
    if (!openSchedule(path, reader, error))
        return false;
    for (int n = 1; n <= kCatalogueItems; ++n) {
        // Each catalogue line holds seven fields in readItem's order; field 2, the description, is
        // taken as text without any number check.
        Field fields[7];
        for (Field &field : fields) {
            if (!reader.readField(field)) {
                setError(error, path, reader.errorString());
                return false;
            }
        }
        ServiceItem item = schedule[n];
        QTime time;
        if (!toInt16Field(fields[0], item.ItemNo) || !toInt16Field(fields[1], item.Enabled)
            || !toInt32Field(fields[3], item.MileInterval)
            || !toInt16Field(fields[4], item.MonthInterval)
            || !toInt32Field(fields[5], item.LastMileage)
            || !fieldToDate(fields[6], item.LastDate, &time)) {
            setError(error, path, QCoreApplication::translate("Schedule",
                                                              "line %1: a value does not fit its field").arg(n));
            return false;
        }
        item.setDescription(fields[2].text);
        item.setLastTime(time);
        schedule[n] = item;
    }
    return true;
}

QString MakeFileStem(const QString &description)
{
    // "Ford Focus" gives "Ford" followed by "ocus", that is "Fordocus".
    return firstCharacters(description, 4) + lastCharacters(description, 4);
}

} // namespace store
