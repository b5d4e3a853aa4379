#pragma once
// The due computation behind the main screen: the schedule ordered by due
// mileage and by due date, the rows of the two due lists, their classes and
// the service notice.
#include "core/status/duetables.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

namespace status {

// Which list can hold a catalogue item (items without a date or without a
// mileage interval stay out of the list they cannot fall due in).
bool mileListHolds(int itemNo);
bool dateListHolds(int itemNo);

qint64 dueMileage(const store::ServiceItem &item);
QDate dueDate(const store::ServiceItem &item);
// The due date at the time of day of the last service (midnight when it has
// none): the moment the date classes are measured from.
QDateTime dueDateTime(const store::ServiceItem &item);

// Copies slots 1..36.
void CopySchedule(const store::Schedule &source, store::Schedule &target);

// Slots 1..35 in ascending order of their key; equal keys keep catalogue order.
void sortByDueMileage(store::Schedule &table);
void sortByDueDate(store::Schedule &table);

// Fills the due tables from the two sorted copies. False when a listed
// item's due mileage does not fit a 32-bit number (the tables then hold the
// rows up to it).
bool BuildDueLists(const store::Schedule &mileOrder, const store::Schedule &dateOrder,
                   DueTables &due);

// A number preceded by a blank when not negative, by "-" when negative.
QString withSignPlace(qint64 value);

QString mileageRowText(qint32 dueMileage, const QString &description);
QString dateRowText(const QDate &dueDate, const QString &description);

enum class DueClass { NotDue, DueSoon, Due, Overdue };

// Due from 250 before to 500 past, due soon from 750 before: miles, scaled
// to the vehicle's distance unit.
DueClass classifyMileage(qint64 dueMileage, qint64 currentMileage, const store::VehicleUnits &units);
DueClass classifyDate(const QDateTime &dueDate, const QDate &today);
DueClass classifyDate(const QDate &dueDate, const QDate &today);
// The class of date row k of the due tables.
DueClass classifyDateRow(const DueTables &due, int k, const QDate &today);

struct DueCounts {
    int mileDue = 0, mileSoon = 0, mileOverdue = 0;
    int dateDue = 0, dateSoon = 0, dateOverdue = 0;

    void addMileageRow(DueClass c);
    void addDateRow(DueClass c);
    // What lbldumi and lbldudt show: due and overdue rows of each list.
    int dueByMileage() const { return mileDue + mileOverdue; }
    int dueByDate() const { return dateDue + dateOverdue; }
};

struct ServiceNotice {
    QString text;
    QString picture; // a file name in the working directory
};

ServiceNotice serviceNotice(const DueCounts &counts);

// The two due lists of one vehicle as the main screen shows them: the sorted
// copies, the due tables, the class of every row and the notice's counts.
struct DueListing {
    store::Schedule mileOrder;
    store::Schedule dateOrder;
    DueTables due;
    std::array<DueClass, kDueEntries> mileClass{};
    std::array<DueClass, kDueEntries> dateClass{};
    DueCounts counts;
    // False when a due mileage does not fit a 32-bit number: the mileage rows
    // stop before it and the date rows are neither classed nor counted.
    bool complete = true;
};

DueListing listDue(const store::Schedule &schedule, qint32 currentMileage, const QDate &today,
                   const store::VehicleUnits &units);

// lblCurMi: the mileage padded with zeros to six digits.
QString paddedMileage(qint32 mileage);

// Where the main screen goes, in layout units: centred on a screen of at
// least 12000 by 9000 units, otherwise at the top-left corner (1, 1).
struct Placement {
    int left;
    int top;
};
Placement mainScreenPlacement(int screenWidth, int screenHeight, int formWidth, int formHeight);

// A registry mileage that the load can take as a number.
bool isReadableMileage(const QString &text);

} // namespace status
