// A CSV file brought into both logs: every record written back as CSV reads
// as the same fields; every data row is accepted, refused or blank; a fuel
// import leaves a log in odometer order, within its limit, that the viewer
// reads back whole.
#include "fuzzsupport.h"

#include "fuel/fuellogfile.h"
#include "maintlog/maintlogfile.h"
#include "transfer/importing.h"

using namespace transfer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    const QList<CsvRow> rows = parseCsv(decodeCsv(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))));
    int lastLine = 0;
    for (const CsvRow &row : rows) {
        FUZZ_CHECK(row.line > lastLine);
        lastLine = row.line;
        FUZZ_CHECK(!row.fields.isEmpty());
        if (row.unclosed)
            continue;
        const QList<CsvRow> again = parseCsv(csvRecord(row.fields));
        FUZZ_CHECK(again.size() == 1);
        FUZZ_CHECK(again.constFirst().fields == row.fields);
    }
    if (rows.isEmpty())
        return 0;

    const QList<fuel::FuelRecord> log{{QDate(2026, 1, 5), 45000, 0, 0}, {QDate(2026, 2, 1), 45300, 10, 30}};
    for (LogKind kind : {LogKind::Fuel, LogKind::Maintenance}) {
        ColumnMap map = findColumns(rows.constFirst().fields, kind);
        // Unplaced needs take the first columns, as an owner might pick them.
        int next = 0;
        for (Need need : unplaced(map, kind))
            map.at(need) = next++;
        const ImportPreview p = kind == LogKind::Fuel
                                    ? previewFuelImport(rows, map, log)
                                    : previewMaintenanceImport(rows, map, {{QDate(2026, 1, 5), 45000, QStringLiteral("Started")}});
        if (!p.ready)
            continue;
        FUZZ_CHECK(p.acceptedLines.size() + p.refused.size() <= rows.size() - 1);
        if (kind == LogKind::Maintenance) {
            FUZZ_CHECK(p.maintLog.size() == 1 + p.entriesAdded.size());
            FUZZ_CHECK(p.maintLog.size() <= importLimit(kind));
            continue;
        }
        FUZZ_CHECK(p.fuelLog.size() == log.size() + p.fuelAdded.size());
        FUZZ_CHECK(p.fuelLog.size() <= importLimit(kind));
        for (qsizetype i = 1; i < p.fuelLog.size(); ++i)
            FUZZ_CHECK(p.fuelLog.at(i - 1).Mileage <= p.fuelLog.at(i).Mileage);
        FUZZ_CHECK(fuel::rewriteFuelLogLines(fuzzsupport::stem(), p.fuelLines));
        const fuel::FuelLogRead read = fuel::readFuelLog(fuzzsupport::stem());
        FUZZ_CHECK(read.complete);
        FUZZ_CHECK(read.records.size() == p.fuelLog.size());
    }
    return 0;
}
