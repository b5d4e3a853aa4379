/*
 * Turns each vehicle's due service items into calendar events and writes them as iCalendar text.
 * calendarVehicle gathers what an event needs from either vehicle type, calendarEvents picks one
 * date per enabled item, and calendarText writes the events with every text value escaped by
 * escapedText and folded by appendFolded.
 */
#include "core/status/calendar.h"

#include "core/platform/dates.h"
#include "core/status/duelists.h"
#include "core/store/catalogue.h"

#include <QCoreApplication>
#include <QUrl>

namespace status {

namespace {

// The longest line in bytes, not counting its CRLF; longer lines are folded.
constexpr int kFoldAt = 75;

QString dateValue(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// The UID depends only on the stem and the item number, so each export gives the same item the
// same UID. Percent-encoding keeps it ASCII: stem "My Car" with item 3 gives
// "item-3-My%20Car@torvane".
QString uidOf(const QString &stem, int item)
{
    // A stem may hold any character a file name may; the UID keeps to ASCII.
    return QStringLiteral("item-%1-%2@torvane")
        .arg(item)
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(stem)));
}

QString distanceText(qint64 mileage, const store::VehicleUnits &units)
{
    return store::byUnits(units, QCoreApplication::translate("Calendar", "%1 miles"),
                          QCoreApplication::translate("Calendar", "%1 km"))
        .arg(mileage);
}

} // namespace

CalendarVehicle calendarVehicle(const VehicleDue &v)
{
    return {v.record.FileStem, v.record.Year + u' ' + v.record.Description, v.mileage, v.record.MileageDate,
            v.units, v.schedule, v.estimate};
}

CalendarVehicle calendarVehicle(const Vehicle &v)
{
    // Year is a number here, so it is converted before the description is joined to it.
    const store::CurrentVehicleState &c = v.current();
    return {c.FileStem, QString::number(c.Year) + u' ' + c.Description, c.Mileage, c.MileageDate, c.Units,
            v.state().Schedule, v.estimate()};
}

// Backslash, semicolon and comma get a backslash before them, and a CRLF, lone CR or lone LF each
// become the two characters \n. For example "a,b\r\nc" becomes "a\,b\nc".
QString escapedText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // Other controls are not allowed in a text value.
            out += u' ';
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray foldedLine(const QByteArray &line)
{
    QByteArray out;
    appendFolded(out, line);
    return out;
}

// Cuts whole bytes, never inside a UTF-8 character, and starts each continuation line with a
// blank. A 200-byte line gives pieces of 75, 74 and 51 bytes.
void appendFolded(QByteArray &out, QByteArrayView line)
{
    qsizetype start = 0;
    qsizetype room = kFoldAt;
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Never between the bytes of one UTF-8 character.
        while (end > start && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        out += line.sliced(start, end - start);
        out += "\r\n ";
        start = end;
        room = kFoldAt - 1; // the leading blank counts
    }
    out += line.sliced(start);
    out += "\r\n";
}

// An item gets an event only when it is enabled and a date can be found. A due date by date
// replaces a mileage date when it is earlier or the same day.
QList<CalendarEvent> calendarEvents(const CalendarVehicle &v, const QDate &today)
{
    QList<CalendarEvent> events;
    // Said the same in every event of the vehicle: made once.
    const QString estimate = estimateText(v.estimate, v.units);
    const QString rate = v.estimate.valid() ? rateText(v.estimate.ratePerDay, v.units) : QString();
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        const store::ServiceItem &item = v.schedule[n];
        if (item.Enabled != 1)
            continue;
        const QString what = store::shownDescription(item.trimmedDescription());
        CalendarEvent e;
        e.uid = uidOf(v.stem, n);
        QString byMileage;
        if (mileListHolds(n)) {
            const qint64 at = dueMileage(item);
            // A mileage already passed is dated on the day the mileage was recorded, not
            // estimated.
            if (v.mileage >= at && v.mileageDate.isValid()) {
                e.date = v.mileageDate;
                e.summary = QCoreApplication::translate("Calendar", "%1: %2 (due at %3, reached)")
                                .arg(v.name, what, distanceText(at, v.units));
            } else if (const std::optional<QDate> when = v.estimate.dateAt(at, today)) {
                e.date = *when;
                e.summary = QCoreApplication::translate("Calendar", "%1: %2 (estimated from %3)")
                                .arg(v.name, what, rate);
            }
            // Set even when no date came from mileage, so the description still states the due
            // mileage.
            byMileage = QCoreApplication::translate("Calendar", "Due at %1.").arg(distanceText(at, v.units));
        }
        if (dateListHolds(n)) {
            const QDate due = dueDate(item);
            if (due.isValid() && (!e.date.isValid() || due <= e.date)) {
                e.date = due;
                e.summary = QCoreApplication::translate("Calendar", "%1: %2").arg(v.name, what);
            }
        }
        // Neither list gave a valid date: the item has no event.
        if (!e.date.isValid())
            continue;
        QStringList lines;
        if (!byMileage.isEmpty())
            lines << byMileage;
        if (dateListHolds(n))
            lines << QCoreApplication::translate("Calendar", "Due by date on %1.").arg(ui::formatShortDate(dueDate(item)));
        lines << estimate;
        e.description = lines.join(u'\n');
        events.append(e);
    }
    return events;
}

QString calendarText(const QList<CalendarEvent> &events, const QDateTime &stamp)
{
    const QDateTime utc = stamp.toUTC();
    // The same in every event: made once.
    const QByteArray head = "DTSTAMP:" + utc.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1()
        + "\r\nSEQUENCE:" + QByteArray::number(std::max<qint64>(0, QDate(2000, 1, 1).daysTo(utc.date())))
        + "\r\n";
    QByteArray out;
    out.reserve(160 + events.size() * 640);
    out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Torvane//Torvane//EN\r\nCALSCALE:GREGORIAN\r\n"
           "METHOD:PUBLISH\r\n";
    const auto text = [&out](const char *name, const QString &value) {
        appendFolded(out, QByteArray(name) + escapedText(value).toUtf8());
    };
    for (const CalendarEvent &e : events) {
        out += "BEGIN:VEVENT\r\n";
        text("UID:", e.uid);
        out += head;
        out += "DTSTART;VALUE=DATE:" + dateValue(e.date).toLatin1() + "\r\n";
        // All-day events end on the next day, because DTEND is exclusive.
        out += "DTEND;VALUE=DATE:" + dateValue(e.date.addDays(1)).toLatin1() + "\r\n";
        text("SUMMARY:", e.summary);
        text("DESCRIPTION:", e.description);
        // TRANSP:TRANSPARENT keeps the day free, and the alarm fires seven days before the start.
        out += "TRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P7D\r\n";
        text("DESCRIPTION:", e.summary);
        out += "END:VALARM\r\nEND:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    // Every byte written is ASCII or UTF-8, so it decodes back without loss.
    return QString::fromUtf8(out);
}

} // namespace status
