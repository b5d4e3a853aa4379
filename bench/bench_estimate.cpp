// (g) Today's reading estimated and the due lists with their estimated days
// for the whole fleet, 50 vehicles each at its logs' limits, and their
// calendar: held against one frame at 60 Hz. (g') the same as --due and
// --calendar do it, every file of the fleet read as well.
#include "benchdata.h"
#include "ratios.h"

#include "core/fuel/fuellogfile.h"
#include "core/status/calendar.h"
#include "core/status/dueoverview.h"
#include "core/status/odometerestimate.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/values.h"

#include <benchmark/benchmark.h>

namespace {

// Registers the in-memory figure for the fleet: estimate, due lists and calendar, with every file
// already read before timing starts.
benchratio::Within frameG("(g) estimate, due lists and calendar of 50 vehicles at their logs' limits",
                          "BM_FleetEstimateAndListing", 16);
// Registers the same work with the reading included, so the two figures together show how much of
// it is file reading.
benchratio::Within frameG2("(g') the same with every file of the fleet read", "BM_FleetOverviewFromFiles", 16);

// A day just after the last fill-up, so that every window is full.
QDate dayAfterTheLogs(const QString &stem)
{
    // Only the fuel log's records are used; its complete flag is not checked here.
    const QList<fuel::FuelRecord> log = fuel::readFuelLog(stem).records;
    // Starts as a null date, so on an empty log the result stays invalid.
    QDate last;
    for (const fuel::FuelRecord &r : log)
        last = std::max(last, r.FuelDate);
    // Twenty days after the last fill-up. For example, a last fill-up on 1 March gives 21 March.
    return last.addDays(20);
}

// Everything one vehicle needs for its estimate and due list. It is read once before the timed
// loop, so the loop measures only computation.
struct Read {
    store::VehicleRecord record;
    qint32 mileage = 0;
    store::Schedule schedule;
    store::VehicleUnits units;
    QList<status::DatedReading> readings;
};

void BM_FleetEstimateAndListing(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    // Must come before reading the registry's vehicles, so that every vehicle's schedule and logs
    // exist and are full.
    data.fillFleet();
    const QDate today = dayAfterTheLogs(data.stem());
    QList<store::VehicleRecord> records;
    if (!store::readVehicles(records)) {
        state.SkipWithError("the registry did not read");
        return;
    }
    QList<Read> fleet;
    for (const store::VehicleRecord &r : records) {
        Read v;
        v.record = r;
        // The registry keeps mileage as text. It is converted through store::Val and narrowed to
        // qint32.
        v.mileage = qint32(store::Val(r.Mileage));
        if (!store::readScheduleFile(r.FileStem, v.schedule)) {
            state.SkipWithError("a schedule did not read");
            return;
        }
        // The readings come from the vehicle's logs on both sides, because both flags are true.
        v.readings = status::readVehicleReadings(r.FileStem, v.mileage, r.MileageDate, v.schedule, true, true);
        fleet << v;
    }
    // Only this loop is timed. The registry, schedules and readings above are not.
    for (auto _ : state) {
        QList<status::CalendarEvent> events;
        int estimated = 0;
        for (const Read &v : fleet) {
            const status::OdometerEstimate e = status::estimateOdometer(v.readings, today, v.units);
            const status::VehicleDue due = status::vehicleDue(v.record, v.mileage, v.schedule, today, v.units, e);
            events << status::calendarEvents(status::calendarVehicle(due), today);
            // Adds one for each vehicle whose estimate is valid. The check below then needs every
            // vehicle of the fleet to have one.
            estimated += e.valid();
        }
        // A fixed noon time on today's date keeps the calendar text the same from one iteration to
        // the next.
        const QString text = status::calendarText(events, QDateTime(today, QTime(12, 0)));
        if (estimated != fleet.size() || events.isEmpty()) {
            state.SkipWithError("a vehicle had no estimate");
            break;
        }
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FleetEstimateAndListing)->Unit(benchmark::kMicrosecond);

void BM_FleetOverviewFromFiles(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    data.fillFleet();
    const QDate today = dayAfterTheLogs(data.stem());
    for (auto _ : state) {
        // Reads the registry and every vehicle's files inside the timed loop, unlike the benchmark
        // above.
        const status::DueOverview o = status::dueOverview(today);
        QList<status::CalendarEvent> events;
        for (const status::VehicleDue &v : o.vehicles)
            events << status::calendarEvents(status::calendarVehicle(v), today);
        // Passes only when the registry holds exactly store::kMaxVehicles vehicles. benchdata
        // writes 50.
        if (!o.complete() || o.vehicles.size() != store::kMaxVehicles) {
            state.SkipWithError("the fleet did not read");
            break;
        }
        benchmark::DoNotOptimize(status::calendarText(events, QDateTime(today, QTime(12, 0))));
    }
}
BENCHMARK(BM_FleetOverviewFromFiles)->Unit(benchmark::kMicrosecond);

} // namespace
