/*
 * Builds the due overview of every registered vehicle. dueOverview checks for the data folder,
 * reads the registry, and for each record tests the mileage, schedule and units in turn. A vehicle
 * that fails any test is listed with only its record and an error, and the loop goes on. The
 * others get their readings gathered and their odometer estimated, then vehicleDue. vehicleDue
 * turns the main screen's due listing into the due, overdue, due-soon and likely-due rows, sorted
 * by urgency, which complete and anythingDue sum up.
 */
#include "core/status/dueoverview.h"

#include "core/store/datafiles.h"
#include "core/store/values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace status {

namespace {

// Sort rank of a row; within vehicleDue's items a NotDue row is always a mileage row kept only for
// being likely due, so it ranks last.
int urgency(const DueItem &item)
{
    const DueClass c = item.dueClass;
    switch (c) {
    case DueClass::Overdue: return 0;
    case DueClass::Due: return 1;
    case DueClass::DueSoon: return 2;
    case DueClass::NotDue: break;
    }
    return 3;
}

} // namespace

// Fixed, untranslated names for machine-read output; any value past the switch reads as "not due".
QString dueClassName(DueClass c)
{
    switch (c) {
    case DueClass::Overdue: return QStringLiteral("overdue");
    case DueClass::Due: return QStringLiteral("due");
    case DueClass::DueSoon: return QStringLiteral("due soon");
    case DueClass::NotDue: break;
    }
    return QStringLiteral("not due");
}

QString shownDueClassName(DueClass c)
{
    switch (c) {
    case DueClass::Overdue: return QCoreApplication::translate("DueReport", "overdue");
    case DueClass::Due: return QCoreApplication::translate("DueReport", "due");
    case DueClass::DueSoon: return QCoreApplication::translate("DueReport", "due soon");
    case DueClass::NotDue: break;
    }
    return QCoreApplication::translate("DueReport", "not due");
}

// Only rows the readings call not due are counted; a due-soon row with likelyDue set is already
// counted as due soon.
int VehicleDue::likelyDue() const
{
    return int(std::count_if(items.cbegin(), items.cend(),
                             [](const DueItem &i) { return i.likelyDue && i.dueClass == DueClass::NotDue; }));
}

// No vehicles and no registry error also counts as complete.
bool DueOverview::complete() const
{
    return registryError.isEmpty()
        && std::all_of(vehicles.cbegin(), vehicles.cend(), [](const VehicleDue &v) { return v.readable(); });
}

// Works from the counts, so due-soon and likely-due rows never make this true, and an unreadable
// vehicle's zero counts never do.
bool DueOverview::anythingDue() const
{
    return std::any_of(vehicles.cbegin(), vehicles.cend(),
                       [](const VehicleDue &v) { return v.overdue() + v.due() > 0; });
}

VehicleDue vehicleDue(const store::VehicleRecord &record, qint32 mileage, const store::Schedule &schedule,
                      const QDate &today, const store::VehicleUnits &units, const OdometerEstimate &estimate)
{
    // The record, mileage, units, estimate and schedule are stored before the listing, so even a
    // failed listing returns them beside its error.
    VehicleDue v;
    v.record = record;
    v.mileage = mileage;
    v.units = units;
    v.estimate = estimate;
    v.schedule = schedule;
    const DueListing l = listDue(schedule, mileage, today, units);
    // On failure the counts, notice and items stay empty.
    if (!l.complete) {
        v.error = QCoreApplication::translate("DueReport", "a due mileage is out of range");
        return v;
    }
    v.counts = l.counts;
    v.notice = serviceNotice(l.counts);
    // DueMiLast is -1 when the list is empty, so the loop then does not run.
    for (int k = 0; k <= l.due.DueMiLast; ++k) {
        const DueClass c = l.mileClass[size_t(k)];
        const qint32 at = l.due.DueMiValues[size_t(k)];
        // A null date, when there is no estimate or it lies beyond the horizon, never counts as
        // likely due soon.
        const QDate estimated = estimate.dateAt(at, today).value_or(QDate());
        // Due and overdue rows are never marked likely. For example, with today 1 Mar, a due-soon
        // row estimated for 25 Mar lies within a month and is marked likely.
        const bool likely = (c == DueClass::NotDue || c == DueClass::DueSoon) && likelyDueSoon(estimated, today);
        if (c == DueClass::NotDue && !likely)
            continue;
        const qint16 n = l.due.DueMiItems[size_t(k)];
        v.items.append({n, schedule[n].trimmedDescription(), c, DueBy::Mileage, at, {}, schedule[n].LastDate,
                        schedule[n].lastTimeOfDay(), estimated, likely});
    }
    for (int k = 0; k <= l.due.DueDtLast; ++k) {
        const DueClass c = l.dateClass[size_t(k)];
        if (c == DueClass::NotDue)
            continue;
        const qint16 n = l.due.DueDtItems[size_t(k)];
        v.items.append({n, schedule[n].trimmedDescription(), c, DueBy::Date, 0, l.due.DueDtValues[size_t(k)],
                        schedule[n].LastDate, schedule[n].lastTimeOfDay(), {}, false});
    }
    // Stable, so within one class mileage rows stay before date rows, each in its list's due
    // order.
    std::stable_sort(v.items.begin(), v.items.end(), [](const DueItem &a, const DueItem &b) {
        return urgency(a) < urgency(b);
    });
    return v;
}

DueOverview dueOverview(const QDate &today)
{
    DueOverview o;
    if (!QFileInfo(store::dataDirName()).isDir()) {
        o.registryError = QCoreApplication::translate("DueReport",
                                                      "no data folder %1 in %2; start Torvane once to make one")
                              .arg(store::dataDirName(), QDir::toNativeSeparators(QDir::currentPath()));
        return o;
    }
    QList<store::VehicleRecord> records;
    // readVehicles may fill in the error itself; the generic message is used only when it fails
    // without one. Records read before the fault are still processed.
    if (!store::readVehicles(records, &o.registryError) && o.registryError.isEmpty())
        o.registryError = store::fileError(store::registryPath(), QCoreApplication::translate("DueReport",
            "cannot be read"));
    for (const store::VehicleRecord &record : records) {
        // The same tests as the main screen's load: a mileage it would refuse
        // or a schedule it could not read makes the vehicle unreadable here.
        qint32 mileage = 0;
        // Both the main screen's text test and the conversion to 32 bits must pass.
        if (!isReadableMileage(record.Mileage) || !store::toInt32(store::Val(record.Mileage), mileage)) {
            VehicleDue v;
            v.record = record;
            v.error = store::fileError(store::registryPath(),
                                       QCoreApplication::translate("DueReport", "mileage \"%1\" is not a number")
                                           .arg(record.Mileage));
            o.vehicles.append(v);
            continue;
        }
        store::Schedule schedule;
        QString why;
        if (!store::readScheduleFile(record.FileStem, schedule, &why)) {
            VehicleDue v;
            v.record = record;
            v.error = why.isEmpty() ? store::fileError(store::scheduleFilePath(record.FileStem),
                                                       QCoreApplication::translate("DueReport", "cannot be read"))
                                    : why;
            o.vehicles.append(v);
            continue;
        }
        store::VehicleUnits units;
        if (!store::readVehicleUnits(record.FileStem, units, &why)) {
            VehicleDue v;
            v.record = record;
            v.error = why;
            o.vehicles.append(v);
            continue;
        }
        // A log is read only when its registry flag is exactly "YES".
        const QList<DatedReading> readings =
            readVehicleReadings(record.FileStem, mileage, record.MileageDate, schedule,
                                record.GasLog == QLatin1String("YES"), record.MaintLog == QLatin1String("YES"));
        o.vehicles.append(vehicleDue(record, mileage, schedule, today, units, estimateOdometer(readings, today, units)));
    }
    return o;
}

} // namespace status
