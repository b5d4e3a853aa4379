#pragma once
// The tables a vehicle's data travel in as CSV: the fuel log, the
// maintenance log, the schedule with its due values, and what the vehicle
// costs. Dates are written yyyy-mm-dd and numbers with a "." and no
// grouping, whatever the locale.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlog.h"
#include "core/status/costs.h"
#include "core/status/duelists.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QDate>
#include <QList>
#include <QString>

namespace transfer {

enum class Table { Fuel, Maintenance, Schedule, Costs };

// "fuel", "maintenance" or "schedule", without regard to case (the costs
// are exported from their view).
bool tableFromName(const QString &name, Table &table);

// date,odometer,gallons,mpg,full,missed,price,total in odometer order (facts
// aligned with the records, or none): the volume as the log file is
// rewritten with it, the economy as the full-tank rules give it (empty for
// a partial fill-up or a stretch with a missed one), full and missed as yes
// or no, price and total as the facts file holds them (empty for none). The
// volume and economy columns are named in the vehicle's units
// (litres,km_per_litre; imperial_gallons,mpg_imperial).
QString fuelCsv(const QList<fuel::FuelRecord> &records, const QList<fuel::FillFacts> &facts,
                const store::VehicleUnits &units);
// date,odometer,description,cost in the log's order, descriptions as stored
// (one a spreadsheet would take for a formula kept as text, see csv.h).
QString maintenanceCsv(const QList<maintlog::LogEntry> &entries, const QList<maintlog::EntryFacts> &facts = {});
// The costs view's table (status::plainCostTable).
QString costsCsv(const status::VehicleCosts &costs, const store::VehicleUnits &units);
// One row per catalogue item. Intervals and last values stand only where the
// item can be tracked that way; due values and classes only where it is.
// A kilometre vehicle's distance columns say km (every_km, last_km, ...).
QString scheduleCsv(const store::Schedule &schedule, qint64 currentMileage, const QDate &today,
                    const store::VehicleUnits &units);

struct Exported {
    bool ok = false;
    QString csv;
    QString error; // why not, in a sentence for the owner
};

// Reads the vehicle's file of that table whole, with its facts, and makes
// its CSV; the due classes are measured against the vehicle's mileage and
// today, in its units. A facts file that cannot be read refuses the export:
// without it partial fill-ups would travel as full tanks.
Exported exportTable(Table table, const store::CurrentVehicleState &vehicle, const QDate &today);

// "<description> fuel log.csv", "<description> maintenance log.csv",
// "<description> schedule.csv" or "<description> costs.csv", characters that cannot stand in a file name
// replaced by "-".
QString suggestedFileName(Table table, const QString &description);

// Writes the CSV through the atomic writer: a failure leaves no partial file.
bool writeCsvFile(const QString &path, const QString &csv, QString *error = nullptr);

} // namespace transfer
