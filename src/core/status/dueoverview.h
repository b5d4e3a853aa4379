#pragma once
// What is due on every registered vehicle at once, by the main screen's own
// lists and classes: the one computation behind the command-line overview
// and the login reminder.
#include "core/status/duelists.h"
#include "core/status/odometerestimate.h"
#include "core/store/registry.h"

#include <QDate>
#include <QList>
#include <QString>

namespace status {

enum class DueBy { Mileage, Date };

// One row of a due list that is overdue, due or due soon.
struct DueItem {
    qint16 itemNo = 0;
    QString description; // without its trailing blanks
    DueClass dueClass = DueClass::NotDue;
    DueBy by = DueBy::Mileage;
    qint32 dueMileage = 0; // by mileage
    QDate dueDate;         // by date
    // The item's last service, which a change of units leaves as it is.
    QDate lastDate;
    QTime lastTime; // invalid when the service has no time of day
    // By mileage: the day the estimated reading reaches the due mileage
    // (null without one), and whether that lies within the due-soon window of
    // an item the readings do not call due yet. Neither changes the class.
    QDate estimatedDate;
    bool likelyDue = false;
};

struct VehicleDue {
    store::VehicleRecord record;
    QString error; // why the vehicle's files could not be read; empty when they were
    qint32 mileage = 0;
    store::VehicleUnits units; // of the mileage and every due mileage
    DueCounts counts;
    ServiceNotice notice;
    OdometerEstimate estimate; // today's reading, or why there is none
    store::Schedule schedule;  // as read, for the calendar
    // Overdue first, then due, then due soon, then the items only estimated
    // to fall due soon (class not due, likelyDue); each list in due order.
    QList<DueItem> items;

    bool readable() const { return error.isEmpty(); }
    int overdue() const { return counts.mileOverdue + counts.dateOverdue; }
    int due() const { return counts.mileDue + counts.dateDue; }
    int dueSoon() const { return counts.mileSoon + counts.dateSoon; }
    int likelyDue() const;
};

struct DueOverview {
    // Why the registry could not be read (the vehicles read before the
    // fault are still listed); empty when it was.
    QString registryError;
    QList<VehicleDue> vehicles; // in registry order

    bool complete() const;  // the registry and every vehicle were read
    bool anythingDue() const; // a row is due or overdue
};

// The overview of the data folder below the working directory.
DueOverview dueOverview(const QDate &today);

// The overview of one vehicle, its schedule already read. With an estimate,
// each mileage row has its estimated date.
VehicleDue vehicleDue(const store::VehicleRecord &record, qint32 mileage, const store::Schedule &schedule,
                      const QDate &today, const store::VehicleUnits &units,
                      const OdometerEstimate &estimate = OdometerEstimate());

// "overdue", "due", "due soon" or "not due": the one name of each class in
// what other programs read (--due --json, the notification's state file).
QString dueClassName(DueClass c);
// The same name in the owner's language, for people to read.
QString shownDueClassName(DueClass c);

} // namespace status
