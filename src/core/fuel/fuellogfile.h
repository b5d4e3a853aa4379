#pragma once
// The fuel log file TVNDATA/<stem>.gas: read, append one fuel-up, rewrite.
#include "core/fuel/fuellog.h"
#include "core/store/datafiles.h"
#include "core/store/vehiclefiles.h"

#include <QList>
#include <QString>

namespace fuel {

QString fuelLogPath(const store::Stem &stem);

struct FuelLogRead : store::RecordsRead {
    QList<FuelRecord> records; // in file order; what was read before a failure stays
    QList<double> volumes;     // each record's volume as its line writes it, for exact conversions
};

// Reads at most maxRecords records (no limit when negative). Gallons and
// Mpg are taken in single precision.
FuelLogRead readFuelLog(const QString &stem, int maxRecords = kMaxFuelRecords);

// Record lines: double precision (up to 15 significant digits) as a fuel-up
// appends it, or single precision (up to 7) as a rewrite writes what was read.
QString fuelLineDouble(const FuelUpRecord &record);
QString fuelLineSingle(const FuelRecord &record);
// A gallons or miles-per-gallon figure as a rewrite of the log writes it.
QString fuelNumberText(double value);
// The number that text reads as (fuelNumberText(value).toDouble()), worked
// out without making the text.
double fuelNumberValue(double value);

// Appends one fuel-up in double precision, creating the file if absent.
bool appendFuelRecord(const QString &stem, const FuelUpRecord &record, QString *error = nullptr);

// Creates (or replaces) a log holding only its first record.
bool createFuelLog(const QString &stem, const FuelRecord &first, QString *error = nullptr);

// Replaces the whole log, atomically, with these records in single precision.
bool rewriteFuelLog(const QString &stem, const QList<FuelRecord> &records, QString *error = nullptr);
// Replaces the whole log, atomically, with record lines made by the two
// line functions above.
bool rewriteFuelLogLines(const QString &stem, const QStringList &lines, QString *error = nullptr);

} // namespace fuel
