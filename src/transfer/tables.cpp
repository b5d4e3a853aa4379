/*
 * Builds CSV text for a vehicle's fuel log, maintenance log and schedule, and names and writes the
 * resulting files. exportTable checks that the vehicle keeps the chosen log, reads the data whole
 * and passes it to fuelCsv, maintenanceCsv or scheduleCsv. Each of these emits a header record and
 * then one csvRecord per row, with dates in ISO form. suggestedFileName and writeCsvFile then give
 * the text a name and store it.
 */
#include "transfer/tables.h"

#include "fuel/fuellogfile.h"
#include "maintlog/maintlogfile.h"
#include "status/dueoverview.h"
#include "store/datafiles.h"
#include "transfer/csv.h"

#include <QRegularExpression>

namespace transfer {

namespace {

// An invalid date gives an empty string, so an unset date becomes an empty cell.
QString isoDate(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Trims and lowercases before comparing; on false, table is left untouched.
bool tableFromName(const QString &name, Table &table)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("fuel"))
        table = Table::Fuel;
    else if (n == QLatin1String("maintenance"))
        table = Table::Maintenance;
    else if (n == QLatin1String("schedule"))
        table = Table::Schedule;
    else
        return false;
    return true;
}

// records is taken by value, so sorting by mileage does not reorder the caller's list.
QString fuelCsv(QList<fuel::FuelRecord> records, const store::VehicleUnits &units)
{
    fuel::sortByMileage(records);
    QStringList header{QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("gallons"),
                       QStringLiteral("mpg")};
    // Metric is tested before imperial, so a metric vehicle always gets litres and km_per_litre;
    // every other system keeps the gallons/mpg header.
    if (units.metric())
        header = QStringList{QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("litres"),
                             QStringLiteral("km_per_litre")};
    else if (units.system == store::UnitSystem::MilesImperialGallons)
        header = QStringList{QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("imperial_gallons"),
                             QStringLiteral("mpg_imperial")};
    QString csv = csvRecord(header);
    // Cells follow the header's order; gallons and economy go through fuel::fuelNumberText
    // whatever the units.
    for (const fuel::FuelRecord &r : records)
        csv += csvRecord({isoDate(r.FuelDate), QString::number(r.Mileage), fuel::fuelNumberText(r.Gallons),
                          fuel::fuelNumberText(r.Mpg)});
    return csv;
}

QString maintenanceCsv(const QList<maintlog::LogEntry> &entries)
{
    QString csv = csvRecord({QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("description")});
    for (const maintlog::LogEntry &e : entries)
        csv += csvRecord({isoDate(e.EntryDate), QString::number(e.Mileage), spreadsheetText(e.Description)});
    return csv;
}

// Emits one header record and then one row per catalogue item; the distance columns are named in
// km for a metric vehicle.
QString scheduleCsv(const store::Schedule &schedule, qint64 currentMileage, const QDate &today,
                    const store::VehicleUnits &units)
{
    const bool km = units.metric();
    QString csv = csvRecord({QStringLiteral("item"), QStringLiteral("description"), QStringLiteral("tracked"),
                             km ? QStringLiteral("every_km") : QStringLiteral("every_miles"),
                             QStringLiteral("every_months"),
                             km ? QStringLiteral("last_km") : QStringLiteral("last_mileage"),
                             QStringLiteral("last_date"),
                             km ? QStringLiteral("due_km") : QStringLiteral("due_mileage"), QStringLiteral("due_date"),
                             km ? QStringLiteral("km_status") : QStringLiteral("mileage_status"),
                             QStringLiteral("date_status")});
    // Items are indexed 1 to kCatalogueItems inclusive.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        const store::ServiceItem &item = schedule[n];
        // Only Enabled == 1 counts as tracked; any other value is not.
        const bool tracked = item.Enabled == 1;
        // Interval and last-value cells depend only on these two lists, while due cells also need
        // tracked, so an untracked item still shows its intervals with empty due cells.
        const bool byMiles = status::mileListHolds(item.ItemNo);
        const bool byDate = status::dateListHolds(item.ItemNo);
        QStringList row{QString::number(item.ItemNo), spreadsheetText(item.trimmedDescription()),
                        tracked ? QStringLiteral("yes") : QStringLiteral("no")};
        row << (byMiles ? QString::number(item.MileInterval) : QString())
            << (byDate ? QString::number(item.MonthInterval) : QString())
            << (byMiles ? QString::number(item.LastMileage) : QString())
            << (byDate ? isoDate(item.LastDate) : QString());
        // Due values are computed for every item but written only where the item is tracked that
        // way.
        const qint64 dueMileage = status::dueMileage(item);
        const QDate dueDate = status::dueDate(item);
        row << (tracked && byMiles ? QString::number(dueMileage) : QString())
            << (tracked && byDate ? isoDate(dueDate) : QString())
            << (tracked && byMiles ? status::dueClassName(status::classifyMileage(dueMileage, currentMileage, units))
                                   : QString())
            << (tracked && byDate ? status::dueClassName(status::classifyDate(status::dueDateTime(item), today))
                                  : QString());
        csv += csvRecord(row);
    }
    return csv;
}

// ok is set only at the end, so every early return leaves ok false with an error and an empty csv.
Exported exportTable(Table table, const store::CurrentVehicleState &vehicle, const QDate &today)
{
    Exported result;
    switch (table) {
    case Table::Fuel: {
        if (!vehicle.GasLogOn) {
            result.error = QStringLiteral("This vehicle keeps no fuel log.");
            return result;
        }
        const fuel::FuelLogRead log = fuel::readFuelLog(vehicle.FileStem, -1);
        if (!log.complete) {
            result.error = QStringLiteral("The fuel log could not be read: %1").arg(log.error);
            return result;
        }
        result.csv = fuelCsv(log.records, vehicle.Units);
        break;
    }
    case Table::Maintenance: {
        if (!vehicle.MaintLogOn) {
            result.error = QStringLiteral("This vehicle keeps no maintenance log.");
            return result;
        }
        const maintlog::MaintLogRead log = maintlog::readMaintLog(vehicle.FileStem, -1);
        if (!log.complete) {
            result.error = QStringLiteral("The maintenance log could not be read: %1").arg(log.error);
            return result;
        }
        result.csv = maintenanceCsv(log.entries);
        break;
    }
    case Table::Schedule: {
        store::Schedule schedule;
        QString why;
        // The schedule is read whatever the vehicle's log switches say.
        if (!store::readScheduleFile(vehicle.FileStem, schedule, &why)) {
            result.error = QStringLiteral("The schedule could not be read: %1").arg(why);
            return result;
        }
        result.csv = scheduleCsv(schedule, vehicle.Mileage, today, vehicle.Units);
        break;
    }
    }
    result.ok = true;
    return result;
}

QString suggestedFileName(Table table, const QString &description)
{
    // The static pattern is compiled once; path separators, characters Windows forbids and control
    // characters each become "-", so "Car 1/2" gives "Car 1-2 fuel log.csv".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = description.trimmed();
    name.replace(unsafe, QStringLiteral("-"));
    switch (table) {
    case Table::Fuel: return name + QStringLiteral(" fuel log.csv");
    case Table::Maintenance: return name + QStringLiteral(" maintenance log.csv");
    case Table::Schedule: break;
    }
    return name + QStringLiteral(" schedule.csv");
}

bool writeCsvFile(const QString &path, const QString &csv, QString *error)
{
    QString why;
    // The whole text is passed to store::rewriteFile as a one-element list; on failure
    // store::fileError builds the message from the path and the reason.
    if (!store::rewriteFile(path, {csv}, &why)) {
        if (error)
            *error = store::fileError(path, why);
        return false;
    }
    return true;
}

} // namespace transfer
