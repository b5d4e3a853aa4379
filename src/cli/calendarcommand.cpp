/*
 * Writes the `--calendar` iCalendar output. It turns a due overview into calendar events for every
 * vehicle, or for the single vehicle a name picks out. The text goes to standard output, or to a
 * file through the export writer. A problem with the output path is refused before any vehicle is
 * looked at. Read errors are reported on err but do not stop the readable vehicles from being
 * written. The returned status is the worst outcome seen.
 */
#include "cli/calendarcommand.h"

#include "cli/exportcommand.h"
#include "cli/status.h"
#include "core/platform/filesystem.h"
#include "core/status/calendar.h"
#include "core/status/dueoverview.h"
#include "core/transfer/exportfile.h"

#include <QCoreApplication>
#include <QTextStream>

namespace cli {

int writeCalendar(const status::DueOverview &o, const QString &vehicle, const QString &output, const QDateTime &now,
                  QTextStream &out, QTextStream &err)
{
    // Refused before anything is read: the answer does not depend on it.
    if (const QString problem = output.isEmpty() ? QString() : ui::fs::dataFolderTargetProblem(output);
        !problem.isEmpty()) {
        err << "torvane: "
            << QCoreApplication::translate("CalendarCommand", "the file could not be written: %1").arg(problem) << '\n';
        return kNotWritten;
    }
    int status = kDone;
    // A registry error does not stop the command: the vehicles that were read are still written,
    // but the status becomes kCannotRead.
    if (!o.registryError.isEmpty()) {
        err << "torvane: " << o.registryError << '\n';
        status = kCannotRead;
    }
    QList<int> chosen;
    if (vehicle.isEmpty()) {
        for (int i = 0; i < o.vehicles.size(); ++i)
            chosen << i;
    } else {
        QList<store::VehicleRecord> records;
        for (const status::VehicleDue &v : o.vehicles)
            records << v.record;
        // Anything other than exactly one match is refused. Two records both described "Golf" give
        // two indices, so the owner must add the year.
        chosen = transfer::vehiclesNamed(records, vehicle);
        if (chosen.size() != 1) {
            err << "torvane: "
                << (chosen.isEmpty()
                        ? QCoreApplication::translate("CalendarCommand", "no vehicle \"%1\"; the vehicles are:")
                        : QCoreApplication::translate("CalendarCommand",
                                                      "\"%1\" names more than one vehicle; give its year too:"))
                       .arg(vehicle)
                << '\n';
            // The index comes from pointer arithmetic on the list's own storage, which the const
            // range-for walks in place. When nothing matched, every vehicle is listed. When
            // several matched, only the matching ones are listed.
            for (const status::VehicleDue &v : o.vehicles)
                if (chosen.isEmpty() || chosen.contains(int(&v - o.vehicles.constData())))
                    err << "  " << v.record.Year << ' ' << v.record.Description << '\n';
            return kCannotRead;
        }
    }
    QList<status::CalendarEvent> events;
    for (int i : std::as_const(chosen)) {
        const status::VehicleDue &v = o.vehicles.at(i);
        // An unreadable vehicle is named with its error and left out, while the others still go
        // into the calendar.
        if (!v.readable()) {
            err << "torvane: " << v.record.Year << ' ' << v.record.Description << ": " << v.error << '\n';
            status = kCannotRead;
            continue;
        }
        // Events are dated from `now`'s date, which the caller sets to the context's today.
        events << status::calendarEvents(status::calendarVehicle(v), now.date());
    }
    const QString text = status::calendarText(events, now);
    if (output.isEmpty()) {
        out << text;
        return status;
    }
    QString why;
    // A write failure outranks any earlier kCannotRead, so the status is kNotWritten.
    if (!transfer::writeExportFile(output, text, &why)) {
        err << "torvane: "
            << QCoreApplication::translate("CalendarCommand", "the file could not be written: %1").arg(why) << '\n';
        return kNotWritten;
    }
    return status;
}

} // namespace cli
