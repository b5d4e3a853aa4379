// Reading the largest vehicle: (a) through what the main screen's load
// computes, against reading the same files' bytes; (b) the record line
// reader alone, against splitting the same bytes into lines.
#include "benchdata.h"
#include "ratios.h"

#include "core/fuel/fuellogfile.h"
#include "core/status/duelists.h"
#include "core/fuel/fuelsummary.h"
#include "core/store/recordline.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Names the measured benchmark, its floor and a goal of 3. In main's table this is met when the
// load's time per iteration is at most three times that of reading the same files' bytes.
benchratio::Add ratioA("(a) largest vehicle through the main screen's load", "BM_MainScreenComputations",
                       "BM_ReadBytesFloor", 3);
// Compares the readers alone against the same floor. Together with the figure above, this
// separates file reading from the due-list and summary work.
benchratio::Add ratioA2("(a') the same, file readers only", "BM_StoreReaders", "BM_ReadBytesFloor", 3);
// The goal is 4: parsing record fields may cost up to four times as much as splitting the same
// bytes at newlines.
benchratio::Add ratioB("(b) record line reader on the same files", "BM_RecordLineReader",
                       "BM_SplitLinesFloor", 4);

// Returns an empty array when the file cannot be opened, so a missing file adds nothing to the
// floor instead of failing it.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The floor for (a): the raw bytes of the registry, the schedule and the fuel log, read with no
// parsing.
void BM_ReadBytesFloor(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    const QStringList files = data.files();
    for (auto _ : state) {
        for (const QString &f : files) {
            QByteArray bytes = readBytes(f);
            // Passing the data pointer keeps the read from being optimised away.
            benchmark::DoNotOptimize(bytes.data());
        }
    }
}
BENCHMARK(BM_ReadBytesFloor)->Unit(benchmark::kMicrosecond);

// Uses the same registry, schedule and fuel log readers as the main screen's load, without the due
// lists, row texts or fuel summary.
void BM_StoreReaders(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    for (auto _ : state) {
        // The registry list and current state are fresh each iteration, so no read is reused. The
        // registry call is expected to fill in current.FileStem from the description, because the
        // later readers use it.
        QList<store::VehicleRecord> registry;
        store::CurrentVehicleState current;
        current.Description = data.description();
        store::Schedule schedule;
        // The && chain stops at the first reader that fails, and the later files are then not
        // read.
        const bool ok = store::completeVehicleFromRegistry(registry, current)
            && store::readScheduleFile(current.FileStem, schedule)
            && fuel::readFuelLog(current.FileStem).complete;
        if (!ok)
            state.SkipWithError("the largest vehicle did not read");
        benchmark::DoNotOptimize(schedule);
    }
}
BENCHMARK(BM_StoreReaders)->Unit(benchmark::kMicrosecond);

// What the main screen's load computes, without the screen: registry,
// schedule, both sorted copies, the due tables with each row's text and
// class, the notice, and the fuel summary with its sort.
void BM_MainScreenComputations(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    // A fixed date, so that classifying the date rows does not change with the real clock.
    const QDate today(2026, 12, 13);
    for (auto _ : state) {
        QList<store::VehicleRecord> registry;
        store::CurrentVehicleState current;
        current.Description = data.description();
        store::Schedule schedule, mileOrder, dateOrder;
        if (!store::completeVehicleFromRegistry(registry, current)
            || !store::readScheduleFile(current.FileStem, schedule)) {
            state.SkipWithError("the largest vehicle did not read");
            break;
        }
        // Sorts two copies, one by due mileage and one by due date. The schedule itself keeps its
        // order, because the due tables' item numbers index into it below.
        status::CopySchedule(schedule, mileOrder);
        status::CopySchedule(schedule, dateOrder);
        status::sortByDueMileage(mileOrder);
        status::sortByDueDate(dateOrder);
        status::DueTables due;
        status::BuildDueLists(mileOrder, dateOrder, due);
        status::DueCounts counts;
        QStringList rows;
        // DueMiLast is an inclusive last index, hence <=. The same holds for DueDtLast below.
        for (int k = 0; k <= due.DueMiLast; ++k) {
            // The row's value comes from the sorted table. Its description is looked up in the
            // unsorted schedule by item number.
            rows << status::mileageRowText(due.DueMiValues[size_t(k)], schedule[due.DueMiItems[size_t(k)]].Description);
            counts.addMileageRow(status::classifyMileage(due.DueMiValues[size_t(k)], current.Mileage, current.Units));
        }
        for (int k = 0; k <= due.DueDtLast; ++k) {
            rows << status::dateRowText(due.DueDtValues[size_t(k)], schedule[due.DueDtItems[size_t(k)]].Description);
            counts.addDateRow(status::classifyDateRow(due, k, today));
        }
        const status::ServiceNotice notice = status::serviceNotice(counts);

        const fuel::FuelLogRead read = fuel::readFuelLog(current.FileStem);
        QList<fuel::FuelRecord> log;
        int count = 0;
        double avg = 0;
        status::FuelSummary summary;
        // This summary is given the records alone, without the fill-up facts.
        if (!read.complete || !status::summariseFuelLog(read.records, {log, count, avg}, summary, current.Units)) {
            state.SkipWithError("the fuel summary failed");
            break;
        }
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(notice);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(BM_MainScreenComputations)->Unit(benchmark::kMicrosecond);

// The floor for (b): the same files read and split at each newline, with no field parsing.
void BM_SplitLinesFloor(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    const QStringList files = data.files();
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const QString &f : files)
            lines += readBytes(f).split('\n').size();
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_SplitLinesFloor)->Unit(benchmark::kMicrosecond);

void BM_RecordLineReader(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    const QStringList files = data.files();
    for (auto _ : state) {
        qsizetype fields = 0;
        for (const QString &f : files) {
            // A new reader for each file. Opening it is part of the timed work.
            store::RecordReader reader;
            if (!store::RecordReader::open(f, reader)) {
                state.SkipWithError("cannot open");
                break;
            }
            store::Field field;
            // Counts fields until the file ends or a field fails to read.
            while (!reader.atEnd() && reader.readField(field))
                ++fields;
        }
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_RecordLineReader)->Unit(benchmark::kMicrosecond);

} // namespace
