#pragma once
// The three tables a vehicle's data travel in as CSV: the fuel log, the
// maintenance log and the schedule with its due values. Dates are written
// yyyy-mm-dd and numbers with a "." and no grouping, whatever the locale.
#include "fuel/fuellog.h"
#include "maintlog/maintlog.h"
#include "status/duelists.h"
#include "store/registry.h"
#include "store/schedule.h"

#include <QDate>
#include <QList>
#include <QString>

namespace transfer {

enum class Table { Fuel, Maintenance, Schedule };

// "fuel", "maintenance" or "schedule", without regard to case.
bool tableFromName(const QString &name, Table &table);

// date,odometer,gallons,mpg in odometer order, the figures as the log file
// is rewritten with them; the volume and economy columns are named in the
// vehicle's units (litres,km_per_litre; imperial_gallons,mpg_imperial).
QString fuelCsv(QList<fuel::FuelRecord> records, const store::VehicleUnits &units);
// date,odometer,description in the log's order, descriptions as stored
// (one a spreadsheet would take for a formula kept as text, see csv.h).
QString maintenanceCsv(const QList<maintlog::LogEntry> &entries);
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

// Reads the vehicle's file of that table whole and makes its CSV; the due
// classes are measured against the vehicle's mileage and today, in its units.
Exported exportTable(Table table, const store::CurrentVehicleState &vehicle, const QDate &today);

// "<description> fuel log.csv", "<description> maintenance log.csv" or
// "<description> schedule.csv", characters that cannot stand in a file name
// replaced by "-".
QString suggestedFileName(Table table, const QString &description);

// Writes the CSV through the atomic writer: a failure leaves no partial file.
bool writeCsvFile(const QString &path, const QString &csv, QString *error = nullptr);

} // namespace transfer
