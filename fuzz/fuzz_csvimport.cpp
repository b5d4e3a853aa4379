// A CSV file brought into both logs, its bytes read as the import reads a
// file: every record written back as CSV reads as the same fields, and every
// text written for a spreadsheet reads back as itself; refusals are listed
// by line within their bound; a fuel import leaves a log in odometer order,
// within its limit, without a volume no tank holds, that the viewer reads
// back whole; a row to check that is left out is not added.
#include "fuzzsupport.h"

#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "core/maintlog/maintlogfile.h"
#include "core/transfer/importing.h"

#include <algorithm>
#include <cmath>

using namespace transfer;

namespace {

ImportPreview preview(LogKind kind, const ImportFile &file, const ImportChoices &choices, const ImportVehicle &vehicle,
                      const QList<fuel::FuelRecord> &log)
{
    return kind == LogKind::Fuel
               ? previewFuelImport(file, choices, vehicle, log)
               : previewMaintenanceImport(file, choices, vehicle, {{QDate(2026, 1, 5), 45000, QStringLiteral("Started")}});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<CsvRow> rows = parseCsv(decodeCsv(bytes));
    int lastLine = 0;
    for (const CsvRow &row : rows) {
        FUZZ_CHECK(row.line > lastLine);
        lastLine = row.line;
        FUZZ_CHECK(!row.fields.isEmpty() && row.fields.size() <= kMaxColumns);
        for (const QString &f : row.fields)
            FUZZ_CHECK(fromSpreadsheetText(spreadsheetText(f)) == f);
        if (row.unclosed || row.cut)
            continue;
        const QList<CsvRow> again = parseCsv(csvRecord(row.fields));
        FUZZ_CHECK(again.size() == 1);
        FUZZ_CHECK(again.constFirst().fields == row.fields);
    }

    ImportFile file;
    if (!readImportFile(bytes, file, nullptr))
        return 0;
    FUZZ_CHECK(file.header.size() >= 2 && file.header.size() <= kMaxColumns);
    ImportVehicle vehicle;
    vehicle.stem = fuzzsupport::stem();
    vehicle.description = QStringLiteral("FUZZ CAR");
    vehicle.year = 2000;
    const QList<fuel::FuelRecord> log{{QDate(2026, 1, 5), 45000, 0, 0}, {QDate(2026, 2, 1), 45300, 10, 30}};
    for (LogKind kind : {LogKind::Fuel, LogKind::Maintenance}) {
        ImportChoices choices;
        choices.columns = findColumns(file.header, kind);
        // Unplaced needs take the first columns, as an owner might pick them.
        int next = 0;
        for (Need need : unplaced(choices.columns, kind))
            choices.columns.at(need) = next++;
        choices.dateOrder = DateOrder::DayFirst;
        ImportPreview p = preview(kind, file, choices, vehicle, log);
        if (!p.ready && !p.vehicles.isEmpty()) {
            choices.vehicle = p.vehicles.constFirst();
            p = preview(kind, file, choices, vehicle, log);
        }
        if (!p.ready)
            continue;
        FUZZ_CHECK(p.refused.size() <= kListedRows && p.refused.size() <= p.refusedCount);
        FUZZ_CHECK(std::is_sorted(p.refused.begin(), p.refused.end(),
                                  [](const Refusal &a, const Refusal &b) { return a.line < b.line; }));
        if (kind == LogKind::Maintenance) {
            FUZZ_CHECK(p.maintLog.size() == 1 + p.entriesAdded.size());
            FUZZ_CHECK(p.maintLog.size() <= importLimit(kind));
            continue;
        }
        FUZZ_CHECK(p.fuelLog.size() == log.size() + p.fuelAdded.size());
        FUZZ_CHECK(p.fuelLog.size() <= importLimit(kind));
        for (qsizetype i = 1; i < p.fuelLog.size(); ++i)
            FUZZ_CHECK(p.fuelLog.at(i - 1).Mileage < p.fuelLog.at(i).Mileage);
        for (const fuel::FuelUpRecord &r : std::as_const(p.fuelAdded)) {
            FUZZ_CHECK(r.Gallons == 0 || (r.Gallons >= kSmallestFillUp && r.Gallons <= fuel::largestFillUp(vehicle.units)));
            FUZZ_CHECK(std::isfinite(r.Mpg) && r.Mpg >= 0);
        }
        FUZZ_CHECK(fuel::rewriteFuelLogLines(fuzzsupport::stem(), p.fuelLines));
        const fuel::FuelLogRead read = fuel::readFuelLog(fuzzsupport::stem());
        FUZZ_CHECK(read.complete);
        FUZZ_CHECK(read.records.size() == p.fuelLog.size());
        if (p.checks.isEmpty())
            continue;
        const int leave = p.checks.constFirst().line;
        choices.left.insert(leave);
        const ImportPreview without = preview(kind, file, choices, vehicle, log);
        FUZZ_CHECK(!without.acceptedLines.contains(leave));
        FUZZ_CHECK(without.acceptedLines.size() == p.acceptedLines.size() - 1);
    }
    return 0;
}
