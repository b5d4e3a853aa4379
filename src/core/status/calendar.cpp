#include "core/status/calendar.h"

#include "core/platform/dates.h"
#include "core/status/duelists.h"
#include "core/store/catalogue.h"

#include <QCoreApplication>
#include <QUrl>

namespace status {

namespace {

constexpr int kFoldAt = 75;

QString dateValue(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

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
    const store::CurrentVehicleState &c = v.current();
    return {c.FileStem, QString::number(c.Year) + u' ' + c.Description, c.Mileage, c.MileageDate, c.Units,
            v.state().Schedule, v.estimate()};
}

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
    qsizetype start = 0;
    int room = kFoldAt;
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Never between the bytes of one UTF-8 character.
        while (end > start && (uchar(line.at(end)) & 0xC0) == 0x80)
            --end;
        out += line.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = kFoldAt - 1; // the leading blank counts
    }
    out += line.mid(start);
    out += "\r\n";
    return out;
}

QList<CalendarEvent> calendarEvents(const CalendarVehicle &v, const QDate &today)
{
    QList<CalendarEvent> events;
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
            if (v.mileage >= at && v.mileageDate.isValid()) {
                e.date = v.mileageDate;
                e.summary = QCoreApplication::translate("Calendar", "%1: %2 (due at %3, reached)")
                                .arg(v.name, what, distanceText(at, v.units));
            } else if (const std::optional<QDate> when = v.estimate.dateAt(at, today)) {
                e.date = *when;
                e.summary = QCoreApplication::translate("Calendar", "%1: %2 (estimated from %3)")
                                .arg(v.name, what, rateText(v.estimate.ratePerDay, v.units));
            }
            byMileage = QCoreApplication::translate("Calendar", "Due at %1.").arg(distanceText(at, v.units));
        }
        if (dateListHolds(n)) {
            const QDate due = dueDate(item);
            if (due.isValid() && (!e.date.isValid() || due <= e.date)) {
                e.date = due;
                e.summary = QCoreApplication::translate("Calendar", "%1: %2").arg(v.name, what);
            }
        }
        if (!e.date.isValid())
            continue;
        QStringList lines;
        if (!byMileage.isEmpty())
            lines << byMileage;
        if (dateListHolds(n))
            lines << QCoreApplication::translate("Calendar", "Due by date on %1.").arg(ui::formatShortDate(dueDate(item)));
        lines << estimateText(v.estimate, v.units);
        e.description = lines.join(u'\n');
        events.append(e);
    }
    return events;
}

QString calendarText(const QList<CalendarEvent> &events, const QDateTime &stamp)
{
    const QDateTime utc = stamp.toUTC();
    const QString dtstamp = utc.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const qint64 sequence = QDate(2000, 1, 1).daysTo(utc.date());
    QByteArray out;
    const auto line = [&out](const QString &text) { out += foldedLine(text.toUtf8()); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Torvane//Torvane//EN"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    line(QStringLiteral("METHOD:PUBLISH"));
    for (const CalendarEvent &e : events) {
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + escapedText(e.uid));
        line(QStringLiteral("DTSTAMP:") + dtstamp);
        line(QStringLiteral("SEQUENCE:%1").arg(std::max<qint64>(0, sequence)));
        line(QStringLiteral("DTSTART;VALUE=DATE:") + dateValue(e.date));
        line(QStringLiteral("DTEND;VALUE=DATE:") + dateValue(e.date.addDays(1)));
        line(QStringLiteral("SUMMARY:") + escapedText(e.summary));
        line(QStringLiteral("DESCRIPTION:") + escapedText(e.description));
        line(QStringLiteral("TRANSP:TRANSPARENT"));
        line(QStringLiteral("BEGIN:VALARM"));
        line(QStringLiteral("ACTION:DISPLAY"));
        line(QStringLiteral("TRIGGER:-P7D"));
        line(QStringLiteral("DESCRIPTION:") + escapedText(e.summary));
        line(QStringLiteral("END:VALARM"));
        line(QStringLiteral("END:VEVENT"));
    }
    line(QStringLiteral("END:VCALENDAR"));
    return QString::fromUtf8(out);
}

} // namespace status
