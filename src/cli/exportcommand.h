#pragma once
// The export as a command: no window, the CSV on standard output or in a
// file.
#include <QList>
#include <QString>
#include <QTextStream>

namespace store {
struct VehicleRecord;
}

namespace transfer {

// The indexes of the records that `wanted` names: by description, or by
// year and description, case ignored, blanks around it left out.
QList<int> vehiclesNamed(const QList<store::VehicleRecord> &records, const QString &wanted);

// Exports one table ("fuel", "maintenance" or "schedule") of the vehicle
// named by its description or by its year and description (case ignored),
// to the output file or, when it is "", to out. Returns the command line's
// exit status: 0 done, 2 the data cannot be read or the vehicle or table is
// unknown, 3 the output file cannot be written; every failure is explained
// on err.
int exportCommand(const QString &table, const QString &vehicle, const QString &output, QTextStream &out,
                  QTextStream &err);

} // namespace transfer
