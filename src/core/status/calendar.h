#pragma once
// The due dates as an iCalendar file (RFC 5545) for the owner's calendar:
// one all-day event per tracked item, at its due date or, by mileage, the
// day the estimated reading reaches it (whichever comes first), with a
// reminder a week before.
//
// Each event's UID is made of the vehicle's file stem and the item number,
// so that a calendar importing the file again updates the event instead of
// adding a second. SEQUENCE is the number of days from 1 Jan 2000 to the day
// of the export: a client that weighs a copy by its SEQUENCE (and then its
// DTSTAMP) takes every later export as the newer one, whichever way a date
// moved. A number taken from the due date itself would fall when an estimate
// moves earlier and the client would keep the stale day; remembering the
// last dates would mean a file of our own in the owner's synced data folder
// written by every export, which --calendar, like --due, never writes.
#include "core/status/dueoverview.h"
#include "core/status/odometerestimate.h"
#include "core/status/vehicle.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace status {

// One vehicle as the calendar needs it.
struct CalendarVehicle {
    QString stem;
    QString name; // year and description
    qint32 mileage = 0;
    QDate mileageDate;
    store::VehicleUnits units;
    store::Schedule schedule;
    OdometerEstimate estimate;
};

CalendarVehicle calendarVehicle(const VehicleDue &v);
CalendarVehicle calendarVehicle(const Vehicle &v);

struct CalendarEvent {
    QString uid;
    QDate date;
    QString summary;
    QString description;
};

// The events of one vehicle's tracked items, in item order. An item by
// mileage that the current reading has reached stands on the reading's day;
// one without an estimated day (no estimate, not driven lately, beyond the
// horizon) and without a due date has no event.
QList<CalendarEvent> calendarEvents(const CalendarVehicle &vehicle, const QDate &today);

// The file: CRLF line ends, lines folded at 75 octets without splitting a
// character, texts escaped. `stamp` is the moment of the export.
QString calendarText(const QList<CalendarEvent> &events, const QDateTime &stamp);

// A property's text value escaped as RFC 5545 says (backslash, semicolon,
// comma, line break), and a content line folded.
QString escapedText(const QString &text);
QByteArray foldedLine(const QByteArray &line);
// The same, added to `out`.
void appendFolded(QByteArray &out, QByteArrayView line);

} // namespace status
