/*
 * Turns a vehicle's fuel log, maintenance log, schedule and costs into CSV text, one csvRecord per
 * row. exportTable checks that the chosen table exists for the vehicle and reads it whole,
 * together with its facts. It refuses on any read that fails, then hands the data to fuelCsv,
 * maintenanceCsv, scheduleCsv or costsCsv. Numbers with exactly three decimals gain a trailing
 * zero, so that comma-decimal spreadsheets do not read them as thousands. suggestedFileName and
 * writeCsvFile then name and save the result.
 */
#include "core/transfer/tables.h"

#include "core/fuel/fuellogfile.h"
#include "core/fuel/economy.h"
#include "core/fuel/fuelrules.h"
#include "core/maintlog/maintlogfile.h"
#include "core/status/dueoverview.h"
#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/transfer/csv.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace transfer {

namespace {

QString isoDate(const QDate &date)
{
    // A fixed pattern, independent of the locale, so the import can read it back.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString yesNo(bool value)
{
    // Lowercase and untranslated, since these are cell values and not text for the owner.
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// A German or French spreadsheet reads 1.459 as 1459 (a thousands group)
// and writes it back so; 1.4590 it keeps as it is, and the import reads
// either exactly.
QString withoutThousandsForm(QString text)
{
    const qsizetype point = text.indexOf(u'.');
    // Only exactly three digits after the first point trigger the extra zero: "1.459" becomes
    // "1.4590", while "12.5", "1459" and "1.2345" stay as they are.
    if (point >= 0 && text.size() - point - 1 == 3)
        text += u'0';
    return text;
}

// An amount as the facts files hold it, so that it comes back the same.
QString amountText(const std::optional<double> &amount)
{
    if (!amount)
        return {};
    // The figure is taken from the writer the facts files use, without the last two characters of
    // its line; an empty optional gives an empty cell.
    return withoutThousandsForm(store::RecordWriter().real(*amount).line().chopped(2));
}

} // namespace

bool tableFromName(const QString &name, Table &table)
{
    // " Fuel " and "FUEL" both match; "costs" and anything else return false and leave `table`
    // unchanged.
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

QString fuelCsv(const QList<fuel::FuelRecord> &records, const QList<fuel::FillFacts> &facts,
                const store::VehicleUnits &units)
{
    QStringList header{QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("gallons"),
                       QStringLiteral("mpg")};
    // Metric is checked first; US gallons with mpg is the default when neither branch applies.
    if (units.metric())
        header = QStringList{QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("litres"),
                             QStringLiteral("km_per_litre")};
    else if (units.system == store::UnitSystem::MilesImperialGallons)
        header = QStringList{QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("imperial_gallons"),
                             QStringLiteral("mpg_imperial")};
    // These four columns follow whatever units the first four are named in.
    header << QStringLiteral("full") << QStringLiteral("missed") << QStringLiteral("price") << QStringLiteral("total");
    QString csv = csvRecord(header);
    const fuel::FuelEconomy economy = fuel::fuelEconomy(records, facts);
    // `row` indexes the economy's odometer order, and `i` is the record's place in the log;
    // rowEconomy is read by `row`, not by `i`.
    for (qsizetype row = 0; row < economy.order.size(); ++row) {
        const qsizetype i = economy.order.at(row);
        const fuel::FuelRecord &r = records.at(i);
        // value() gives a default-constructed FillFacts when facts has no entry at i, as when none
        // were passed.
        const fuel::FillFacts f = facts.value(i);
        const std::optional<double> mpg = economy.rowEconomy.at(row);
        // Volumes as a pump shows them; the log's single precision would
        // add digits nobody typed (8.9 as 8.899999). A stored 0 (the
        // starting reading's) is no figure, as an empty cell is.
        csv += csvRecord({isoDate(r.FuelDate), QString::number(r.Mileage),
                          withoutThousandsForm(fuel::volumeText(r.Gallons, QLocale::c())),
                          mpg && *mpg != 0 ? withoutThousandsForm(fuel::fuelNumberText(*mpg)) : QString(),
                          yesNo(f.full), yesNo(f.missedBefore), amountText(f.price), amountText(f.total)});
    }
    return csv;
}

QString maintenanceCsv(const QList<maintlog::LogEntry> &entries, const QList<maintlog::EntryFacts> &facts)
{
    QString csv = csvRecord({QStringLiteral("date"), QStringLiteral("odometer"), QStringLiteral("description"),
                             QStringLiteral("cost")});
    // Rows follow the log's own order, not odometer order, and a missing facts entry gives an
    // empty cost.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const maintlog::LogEntry &e = entries.at(i);
        csv += csvRecord({isoDate(e.EntryDate), QString::number(e.Mileage), spreadsheetText(e.Description),
                          amountText(facts.value(i).cost)});
    }
    return csv;
}

QString costsCsv(const status::VehicleCosts &costs, const store::VehicleUnits &units)
{
    // The costs view builds the table, so the CSV has exactly its header and rows.
    const status::CostTable table = status::plainCostTable(costs, units);
    QString csv = csvRecord(table.header);
    for (const QStringList &row : table.rows)
        csv += csvRecord(row);
    return csv;
}

QString scheduleCsv(const store::Schedule &schedule, qint64 currentMileage, const QDate &today,
                    const store::VehicleUnits &units)
{
    // Kilometres change only the column names; the figures are written as the schedule holds them.
    const bool km = units.metric();
    QString csv = csvRecord({QStringLiteral("item"), QStringLiteral("description"), QStringLiteral("tracked"),
                             km ? QStringLiteral("every_km") : QStringLiteral("every_miles"),
                             QStringLiteral("every_months"),
                             km ? QStringLiteral("last_km") : QStringLiteral("last_mileage"),
                             QStringLiteral("last_date"),
                             km ? QStringLiteral("due_km") : QStringLiteral("due_mileage"), QStringLiteral("due_date"),
                             km ? QStringLiteral("km_status") : QStringLiteral("mileage_status"),
                             QStringLiteral("date_status")});
    // Items are numbered from 1 through kCatalogueItems inclusive, and every item gets a row,
    // tracked or not.
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        const store::ServiceItem &item = schedule[n];
        // Only an Enabled of exactly 1 counts as tracked.
        const bool tracked = item.Enabled == 1;
        const bool byMiles = status::mileListHolds(item.ItemNo);
        const bool byDate = status::dateListHolds(item.ItemNo);
        QStringList row{QString::number(item.ItemNo), spreadsheetText(item.trimmedDescription()),
                        tracked ? QStringLiteral("yes") : QStringLiteral("no")};
        // Intervals and last values show wherever the item can be tracked by distance or by date,
        // even when it is not tracked now.
        row << (byMiles ? QString::number(item.MileInterval) : QString())
            << (byDate ? QString::number(item.MonthInterval) : QString())
            << (byMiles ? QString::number(item.LastMileage) : QString())
            << (byDate ? isoDate(item.LastDate) : QString());
        const qint64 dueMileage = status::dueMileage(item);
        const QDate dueDate = status::dueDate(item);
        // Due figures and classes need both: tracking switched on and the item being measurable
        // that way. Distance is classed against the vehicle's current mileage, and dates against
        // `today`.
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

Exported exportTable(Table table, const store::CurrentVehicleState &vehicle, const QDate &today)
{
    Exported result;
    switch (table) {
    case Table::Fuel: {
        if (!vehicle.GasLogOn) {
            result.error = QCoreApplication::translate("Export", "This vehicle keeps no fuel log.");
            return result;
        }
        // A log read that is not complete refuses the export rather than sending part of the log.
        const fuel::FuelLogRead log = fuel::readFuelLog(vehicle.FileStem, -1);
        if (!log.complete) {
            result.error = QCoreApplication::translate("Export", "The fuel log could not be read: %1").arg(log.error);
            return result;
        }
        const fuel::LogFacts facts = fuel::fillFactsOf(vehicle.FileStem, log.records);
        if (facts.unreadable) {
            result.error = QCoreApplication::translate("Export",
                                                       "Its partial fill-ups and prices could not be read: %1").arg(facts.error);
            return result;
        }
        result.csv = fuelCsv(log.records, facts.facts, vehicle.Units);
        break;
    }
    case Table::Maintenance: {
        if (!vehicle.MaintLogOn) {
            result.error = QCoreApplication::translate("Export", "This vehicle keeps no maintenance log.");
            return result;
        }
        const maintlog::MaintLogRead log = maintlog::readMaintLog(vehicle.FileStem, -1);
        if (!log.complete) {
            result.error = QCoreApplication::translate("Export",
                                                       "The maintenance log could not be read: %1").arg(log.error);
            return result;
        }
        const maintlog::LogFacts facts = maintlog::entryFactsOf(vehicle.FileStem, log.entries);
        if (facts.unreadable) {
            result.error = QCoreApplication::translate("Export", "Its costs could not be read: %1").arg(facts.error);
            return result;
        }
        result.csv = maintenanceCsv(log.entries, facts.facts);
        break;
    }
    case Table::Schedule: {
        store::Schedule schedule;
        QString why;
        if (!store::readScheduleFile(vehicle.FileStem, schedule, &why)) {
            result.error = QCoreApplication::translate("Export", "The schedule could not be read: %1").arg(why);
            return result;
        }
        // The vehicle's stored mileage is the one the due classes are measured against.
        result.csv = scheduleCsv(schedule, vehicle.Mileage, today, vehicle.Units);
        break;
    }
    case Table::Costs: {
        const status::CostsRead read = status::readVehicleCosts(vehicle);
        if (!read.complete) {
            result.error = QCoreApplication::translate("Export", "The logs could not be read: %1").arg(read.error);
            return result;
        }
        result.csv = costsCsv(read.costs, vehicle.Units);
        break;
    }
    }
    // Every failure returns early with ok left false, so ok is true only once a CSV has been made.
    result.ok = true;
    return result;
}

QString suggestedFileName(Table table, const QString &description)
{
    // This covers backslash, slash, colon, star, question mark, quote, angle brackets, pipe and
    // control characters 0 to 31; "Van 2/3" becomes "Van 2-3".
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = description.trimmed();
    name.replace(unsafe, QStringLiteral("-"));
    // The names an export suggests, %1 the vehicle.
    switch (table) {
    case Table::Fuel: return QCoreApplication::translate("Export", "%1 fuel log.csv").arg(name);
    case Table::Maintenance: return QCoreApplication::translate("Export", "%1 maintenance log.csv").arg(name);
    case Table::Costs: return QCoreApplication::translate("Export", "%1 costs.csv").arg(name);
    // Schedule falls through to the final return, which also answers any other value.
    case Table::Schedule: break;
    }
    return QCoreApplication::translate("Export", "%1 schedule.csv").arg(name);
}

bool writeCsvFile(const QString &path, const QString &csv, QString *error)
{
    QString why;
    // The whole CSV goes to the writer as a single piece, and a failure is reported together with
    // its path.
    if (!store::rewriteFile(path, {csv}, &why)) {
        if (error)
            *error = store::fileError(path, why);
        return false;
    }
    return true;
}

} // namespace transfer
