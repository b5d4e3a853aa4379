/*
 * Builds a vehicle's two due lists from its service schedule: items sorted by the mileage they
 * fall due at, and by the day they fall due. listDue copies the schedule twice, sorts one copy
 * each way, and BuildDueLists picks the enabled items each list holds into DueTables. It then
 * classes every row as not due, due soon, due or overdue and counts the classes. serviceNotice
 * turns those counts into one message and its picture. The remaining functions format rows and
 * mileages, place the main form and check typed mileage.
 */
#include "core/status/duelists.h"

#include "core/platform/dates.h"
#include "core/store/values.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace status {

bool mileListHolds(int itemNo)
{
    // The item numbers each list takes; the two sets differ, and 14 is only in the mileage list.
    return (itemNo >= 1 && itemNo <= 11) || itemNo == 14 || (itemNo >= 17 && itemNo <= 35);
}

bool dateListHolds(int itemNo)
{
    return itemNo >= 1 && itemNo <= 23 && itemNo != 14;
}

qint64 dueMileage(const store::ServiceItem &item)
{
    // Summed in 64 bits, so a large last mileage plus its interval cannot overflow; BuildDueLists
    // checks the range afterwards.
    return qint64(item.LastMileage) + item.MileInterval;
}

QDate dueDate(const store::ServiceItem &item)
{
    return store::addMonths(item.LastDate, item.MonthInterval);
}

namespace {

// Wall-clock moments: no time zone or daylight saving shifts them.
QDateTime at(const QDate &date, const QTime &time)
{
    // A time of day that is not valid becomes midnight.
    return QDateTime(date, time.isValid() ? time : QTime(0, 0), Qt::UTC);
}

} // namespace

QDateTime dueDateTime(const store::ServiceItem &item)
{
    return at(dueDate(item), item.lastTimeOfDay());
}

void CopySchedule(const store::Schedule &source, store::Schedule &target)
{
    // Only slots 1 to kScheduleSlots are copied; slot 0 of the target is left as it was.
    for (int n = 1; n <= store::kScheduleSlots; ++n)
        target[n] = source[n];
}

namespace {

template <class Key>
void sortCatalogue(store::Schedule &table, Key key)
{
    // Slot 0 and every slot past kCatalogueItems stay in place. The stable sort keeps items with
    // equal keys in schedule order.
    auto first = table.items.begin() + 1;
    auto last = first + store::kCatalogueItems;
    std::stable_sort(first, last, [&key](const store::ServiceItem &a, const store::ServiceItem &b) {
        return key(a) < key(b);
    });
}

} // namespace

void sortByDueMileage(store::Schedule &table)
{
    sortCatalogue(table, dueMileage);
}

void sortByDueDate(store::Schedule &table)
{
    sortCatalogue(table, dueDateTime);
}

bool BuildDueLists(const store::Schedule &mileOrder, const store::Schedule &dateOrder, DueTables &due)
{
    int k = 0;
    bool fits = true;
    for (int i = 1; i <= store::kCatalogueItems; ++i) {
        const store::ServiceItem &item = mileOrder[i];
        if (item.Enabled != 1 || !mileListHolds(item.ItemNo))
            continue;
        const qint64 value = dueMileage(item);
        // The first due mileage outside qint32 stops the mileage list: the rows before it stay,
        // and false is returned. The date list is still built.
        if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min()) {
            fits = false;
            break;
        }
        due.DueMiValues[size_t(k)] = qint32(value);
        due.DueMiItems[size_t(k)] = item.ItemNo;
        ++k;
    }
    // The index of the last row, so it is -1 for an empty list, and the loops that run k up to it
    // then do nothing.
    due.DueMiLast = qint16(k - 1);
    k = 0;
    for (int i = 1; i <= store::kCatalogueItems; ++i) {
        const store::ServiceItem &item = dateOrder[i];
        if (item.Enabled != 1 || !dateListHolds(item.ItemNo))
            continue;
        due.DueDtValues[size_t(k)] = dueDate(item);
        due.DueDtTimes[size_t(k)] = item.lastTimeOfDay();
        due.DueDtItems[size_t(k)] = item.ItemNo;
        ++k;
    }
    due.DueDtLast = qint16(k - 1);
    return fits;
}

QString withSignPlace(qint64 value)
{
    // A space holds the minus sign's place, so a positive value lines up with a negative one: 300
    // gives " 300" and -300 gives "-300".
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString mileageRowText(qint32 dueMileage, const QString &description)
{
    return withSignPlace(dueMileage) + u' ' + description;
}

QString dateRowText(const QDate &dueDate, const QString &description)
{
    // The month and year in the order the screen shows its dates.
    return u' ' + ui::formatMonthYear(dueDate) + u' ' + description;
}

DueClass classifyMileage(qint64 due, qint64 current, const store::VehicleUnits &units)
{
    // Taking the three scaled values as 250, 500 and 750, a row due at 30000 is Due from 29750 to
    // 30500, Overdue from 30501 on, DueSoon from 29250 to 29749, and NotDue below that.
    const qint64 before = store::scaledDistance(250, units);
    const qint64 past = store::scaledDistance(500, units);
    const qint64 soon = store::scaledDistance(750, units);
    if (due - before <= current && current <= due + past)
        return DueClass::Due;
    if (current > due + past)
        return DueClass::Overdue;
    if (current >= due - soon)
        return DueClass::DueSoon;
    return DueClass::NotDue;
}

DueClass classifyDate(const QDateTime &due, const QDate &today)
{
    // One rule whatever the date's form: the time of day an older file may
    // carry (#2026-10-13 10:00:00#) moves no row into another class.
    const QDate day = due.date();
    // A row due 13 Oct 2026 is overdue from the day store::addMonths gives one month later. It is
    // due from 1 Oct on, and due soon from the day one month back.
    if (today >= store::addMonths(day, 1))
        return DueClass::Overdue;
    // Once its month has begun a row stays due until it is overdue, across
    // a month's or a year's end.
    if (today >= QDate(day.year(), day.month(), 1))
        return DueClass::Due;
    if (today >= store::addMonths(day, -1))
        return DueClass::DueSoon;
    return DueClass::NotDue;
}

DueClass classifyDate(const QDate &due, const QDate &today)
{
    return classifyDate(at(due, QTime()), today);
}

DueClass classifyDateRow(const DueTables &due, int k, const QDate &today)
{
    // The stored time of day rides along, but classifyDate looks only at the date.
    return classifyDate(at(due.DueDtValues[size_t(k)], due.DueDtTimes[size_t(k)]), today);
}

void DueCounts::addMileageRow(DueClass c)
{
    switch (c) {
    case DueClass::Due: ++mileDue; break;
    case DueClass::Overdue: ++mileOverdue; break;
    case DueClass::DueSoon: ++mileSoon; break;
    case DueClass::NotDue: break;
    }
}

void DueCounts::addDateRow(DueClass c)
{
    switch (c) {
    case DueClass::Due: ++dateDue; break;
    case DueClass::Overdue: ++dateOverdue; break;
    case DueClass::DueSoon: ++dateSoon; break;
    case DueClass::NotDue: break;
    }
}

ServiceNotice serviceNotice(const DueCounts &c)
{
    // The worst class wins: any overdue row, mileage or date, outranks due rows, and due rows
    // outrank due-soon rows. Every message but the last starts with a space.
    if (const int n = c.mileOverdue + c.dateOverdue; n > 0)
        return {u' ' + QCoreApplication::translate("DueLists", "%n service item(s) are OVERDUE!", nullptr, n),
                QStringLiteral("mybomb.bmp")};
    if (const int n = c.mileDue + c.dateDue; n > 0)
        return {u' ' + QCoreApplication::translate("DueLists", "%n service item(s) are DUE!", nullptr, n),
                QStringLiteral("stop.bmp")};
    if (const int n = c.mileSoon + c.dateSoon; n > 0)
        return {u' ' + QCoreApplication::translate("DueLists", "%n service item(s) are due soon", nullptr, n),
                QStringLiteral("slow.bmp")};
    return {QCoreApplication::translate("DueLists", "No service items are due"), QStringLiteral("go!.bmp")};
}

DueListing listDue(const store::Schedule &schedule, qint32 currentMileage, const QDate &today,
                   const store::VehicleUnits &units)
{
    DueListing l;
    CopySchedule(schedule, l.mileOrder);
    CopySchedule(schedule, l.dateOrder);
    sortByDueMileage(l.mileOrder);
    sortByDueDate(l.dateOrder);
    l.complete = BuildDueLists(l.mileOrder, l.dateOrder, l.due);
    for (int k = 0; k <= l.due.DueMiLast; ++k) {
        l.mileClass[size_t(k)] = classifyMileage(l.due.DueMiValues[size_t(k)], currentMileage, units);
        l.counts.addMileageRow(l.mileClass[size_t(k)]);
    }
    // When the mileage list stopped short, no date row is classed, and the date counts stay zero.
    if (!l.complete)
        return l;
    for (int k = 0; k <= l.due.DueDtLast; ++k) {
        l.dateClass[size_t(k)] = classifyDateRow(l.due, k, today);
        l.counts.addDateRow(l.dateClass[size_t(k)]);
    }
    return l;
}

QString paddedMileage(qint32 mileage)
{
    // Six digits with leading zeros: 1234 gives "001234", and -42 gives "-000042". The value is
    // widened before qAbs, so the lowest qint32 does not overflow.
    const QString digits = QString::number(qAbs(qint64(mileage))).rightJustified(6, u'0');
    return mileage < 0 ? u'-' + digits : digits;
}

Placement mainScreenPlacement(int screenWidth, int screenHeight, int formWidth, int formHeight)
{
    // Below these sizes the form goes to 1, 1 instead of being centred.
    if (screenWidth < 12000 || screenHeight < 9000)
        return {1, 1};
    return {(screenWidth - formWidth) / 2, (screenHeight - formHeight) / 2};
}

bool isReadableMileage(const QString &text)
{
    bool ok = false;
    // Text that parses as a number is readable only if store::toInt32 also accepts its value.
    const double value = text.trimmed().toDouble(&ok);
    qint32 out = 0;
    return ok && store::toInt32(value, out);
}

} // namespace status
