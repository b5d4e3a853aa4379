// (f) The largest vehicle's fuel summary and costs, as the main screen, the
// fuel log viewer and the costs view compute them from the files: both logs
// and their facts read and matched, the summary by tanks, each row's figure,
// the chart's series, and the costs with their table. Held against one
// frame at 60 Hz.
#include "benchdata.h"
#include "ratios.h"

#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/status/costs.h"
#include "core/fuel/fuelchart.h"
#include "core/fuel/fuelsummary.h"

#include <benchmark/benchmark.h>

namespace {

benchratio::Within frame("(f) fuel summary and costs of the largest vehicle", "BM_FuelSummaryAndCosts", 16);

void BM_FuelSummaryAndCosts(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    const QString stem = data.stem();
    const store::VehicleUnits units{store::UnitSystem::KilometresLitres, true};
    const QLocale locale(QStringLiteral("de_DE"));
    store::CurrentVehicleState vehicle;
    vehicle.FileStem = stem;
    vehicle.GasLogOn = vehicle.MaintLogOn = true;
    vehicle.Units = units;
    for (auto _ : state) {
        const fuel::FuelLogRead fuelLog = fuel::readFuelLog(stem);
        const maintlog::MaintLogRead maintLog = maintlog::readMaintLog(stem);
        const fuel::LogFacts fillFacts = fuel::fillFactsOf(stem, fuelLog.records);
        const maintlog::LogFacts entryFacts = maintlog::entryFactsOf(stem, maintLog.entries);
        if (!fuelLog.complete || !maintLog.complete || fillFacts.unreadable || entryFacts.unreadable) {
            state.SkipWithError("the largest vehicle did not read");
            break;
        }
        QList<fuel::FuelRecord> sorted;
        QList<fuel::FillFacts> sortedFacts;
        int count = 0;
        double avg = 0;
        status::FuelSummary summary;
        if (!status::summariseFuelLog(fuelLog.records, fillFacts.facts, {sorted, count, avg, &sortedFacts}, summary,
                                      units)) {
            state.SkipWithError("the fuel summary failed");
            break;
        }
        const fuel::FuelEconomy rows = fuel::fuelEconomy(fuelLog.records, fillFacts.facts);
        const status::FuelChartSeries chart = status::fuelChartSeries(fuelLog.records, fillFacts.facts, units);
        // The costs view reads the files again, as it opens on its own.
        const status::CostsRead read = status::readVehicleCosts(vehicle);
        const status::CostTable table = status::costTable(read.costs, units, locale);
        const QString note = status::costsNote(read.costs);
        if (rows.segments.isEmpty() || !read.complete || read.costs.months.isEmpty()) {
            state.SkipWithError("the facts were not taken");
            break;
        }
        benchmark::DoNotOptimize(summary);
        benchmark::DoNotOptimize(chart);
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(note);
    }
}
BENCHMARK(BM_FuelSummaryAndCosts)->Unit(benchmark::kMicrosecond);

} // namespace
