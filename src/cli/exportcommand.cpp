/*
 * Runs the export without a window. It checks the output target, resolves the table name, reads
 * the registry's usable vehicles, picks exactly one by name, completes it and its units from the
 * data folder, and hands it to exportTable with today's date. The CSV goes to out when no output
 * path is given, otherwise through writeExportFile. Each failure writes a "torvane:" line (plus a
 * vehicle list when a name misses or is ambiguous) to err and returns a cli status at once, so no
 * later step runs.
 */
#include "cli/exportcommand.h"
#include "core/transfer/exportfile.h"

#include "core/app/selection.h"
#include "cli/status.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/units.h"
#include "core/transfer/tables.h"
#include "core/platform/clock.h"
#include "core/platform/filesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace transfer {

QList<int> vehiclesNamed(const QList<store::VehicleRecord> &records, const QString &wanted)
{
    // Both forms are compared trimmed and case ignored: a record with Year "2004" and Description
    // "Civic" matches "civic" and " 2004 CIVIC ", since vehicleEntry joins year and description
    // with one space.
    const QString name = wanted.trimmed();
    QList<int> matches;
    for (int i = 0; i < records.size(); ++i) {
        const store::VehicleRecord &r = records.at(i);
        // A record matching by either form adds its index once; two records sharing a description
        // both land in the list, which exportCommand treats as ambiguous.
        if (r.Description.trimmed().compare(name, Qt::CaseInsensitive) == 0
            || app::vehicleEntry(r).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            matches << i;
    }
    return matches;
}

int exportCommand(const QString &tableName, const QString &vehicle, const QString &output, QTextStream &out,
                  QTextStream &err)
{
    // The target is checked before anything is read, so a refused output path costs no registry
    // read; an empty output means standard output and skips the check.
    if (const QString problem = output.isEmpty() ? QString() : ui::fs::dataFolderTargetProblem(output); !problem.isEmpty()) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "the file could not be written: %1").arg(problem) << '\n';
        return cli::kNotWritten;
    }
    Table table;
    if (!tableFromName(tableName, table)) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "unknown table \"%1\"; choose fuel, maintenance or schedule").arg(tableName) << '\n';
        return cli::kCannotRead;
    }
    QList<store::VehicleRecord> records;
    QStringList refused;
    QString why;
    // Only a registry that cannot be read as a whole stops here; refused lines come back in
    // refused and are reported below without stopping the export.
    if (!store::readUsableVehicles(records, refused, &why)) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "the vehicle registry could not be read: %1").arg(why) << '\n';
        return cli::kCannotRead;
    }
    // A line that cannot be used is named; the other vehicles stay exportable.
    for (const QString &line : std::as_const(refused))
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "a line of the vehicle registry is left out: %1").arg(line) << '\n';
    const QList<int> matches = vehiclesNamed(records, vehicle);
    if (matches.isEmpty()) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "no vehicle \"%1\"; the vehicles are:").arg(vehicle) << '\n';
        for (const store::VehicleRecord &r : records)
            err << QStringLiteral("  %1\n").arg(app::vehicleEntry(r));
        return cli::kCannotRead;
    }
    // A bare description shared by vehicles of different years matches them all; "year
    // description" narrows it to one.
    if (matches.size() > 1) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "\"%1\" names more than one vehicle; give its year too:").arg(vehicle) << '\n';
        for (int i : matches)
            err << QStringLiteral("  %1\n").arg(app::vehicleEntry(records.at(i)));
        return cli::kCannotRead;
    }

    // The registry completes the vehicle as the main screen's load does.
    store::CurrentVehicleState current;
    // Only the description is set; completeVehicle fills the rest from records, and a
    // RegistryIndex below 1 counts as a failure.
    current.Description = records.at(matches.constFirst()).Description;
    if (!store::completeVehicle(records, current, &why) || current.RegistryIndex < 1) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "the vehicle registry could not be read: %1").arg(why) << '\n';
        return cli::kCannotRead;
    }
    if (!store::readVehicleUnits(current.FileStem, current.Units, &why)) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "the vehicle's units could not be read: %1").arg(why) << '\n';
        return cli::kCannotRead;
    }
    // ui::today() supplies the date the exported table is computed for.
    const Exported exported = exportTable(table, current, ui::today());
    if (!exported.ok) {
        err << "torvane: " << exported.error << '\n';
        return cli::kCannotRead;
    }
    // Without an output path the CSV goes to out unchanged, and no newline is added.
    if (output.isEmpty()) {
        out << exported.csv;
        return cli::kDone;
    }
    if (!writeExportFile(output, exported.csv, &why)) {
        err << "torvane: "
            << QCoreApplication::translate("ExportCommand", "the file could not be written: %1").arg(why) << '\n';
        return cli::kNotWritten;
    }
    return cli::kDone;
}

} // namespace transfer
