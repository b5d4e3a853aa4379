// Runs the benchmarks inside one QApplication (offscreen unless told
// otherwise) and prints each figure against its floor.
#include "ratios.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace benchratio {

// Function-local statics exist on first use, so objects in other files can register figures during
// static initialisation in any order.
std::vector<Ratio> &ratios()
{
    static std::vector<Ratio> list;
    return list;
}

std::vector<Memory> &memoryFigures()
{
    static std::vector<Memory> list;
    return list;
}

std::vector<Budget> &budgets()
{
    static std::vector<Budget> list;
    return list;
}

} // namespace benchratio

namespace {

// Passes every result on to the console and keeps each benchmark's time per
// iteration (the median when repeated).
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    // Prints as the console reporter does, then keeps a time per benchmark for the tables after
    // the run.
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // A failed or skipped benchmark keeps no time, so its figure is left out of the table.
            if (run.error_occurred)
                continue;
            std::string name = run.benchmark_name();
            // Of the aggregates, only the median counts. It overwrites whatever a single
            // repetition stored under the same name.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median")
                    continue;
                name = name.substr(0, name.rfind("_median"));
            } else if (realTimes.count(name.substr(0, name.find("/real_time")))) {
                continue;
            }
            const std::string::size_type suffix = name.find("/real_time");
            if (suffix != std::string::npos)
                name.erase(suffix);
            // Converts to nanoseconds. For example, 250 in kMicrosecond becomes 250000.
            realTimes[name] = run.GetAdjustedRealTime() * unitToNs(run.time_unit);
            cpuTimes[name] = run.GetAdjustedCPUTime() * unitToNs(run.time_unit);
        }
    }
    // Time per iteration of each benchmark (the median when repeated).
    std::map<std::string, double> realTimes, cpuTimes;

private:
    static double unitToNs(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        // Nanoseconds are already the unit.
        default: return 1;
        }
    }
};

// The offscreen platform says for every window what it cannot do; that
// is not news in a benchmark's output.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Drops only the offscreen plugin's notices about unsupported features. Every other message is
    // still printed.
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

int main(int argc, char **argv)
{
    // Forces offscreen only when no platform was chosen, so a platform set from outside still
    // applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    // QApplication is built before the benchmarks run, and takes its own arguments from argv
    // first. The window benchmarks need it to exist.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Whatever neither Qt nor the benchmark library recognised ends the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-58s %12s %12s %7s %5s %5s\n", "figure", "measured", "floor", "ratio", "goal", "time");
    for (const benchratio::Ratio &r : benchratio::ratios()) {
        // The figures for whole processes compare wall-clock time. The others compare CPU time.
        const auto &times = r.wallClock ? reporter.realTimes : reporter.cpuTimes;
        const auto m = times.find(r.measured), f = times.find(r.floor);
        // A figure whose benchmark was filtered out or failed is silently left out.
        if (m == times.end() || f == times.end())
            continue;
        // For example, 900 µs measured against a 300 µs floor gives 3.00, which meets a goal of 3.
        const double ratio = m->second / f->second;
        // A goal of zero or less marks a reference row, printed with no goal and no verdict.
        if (r.goal <= 0) {
            std::printf("%-58s %9.1f us %9.1f us %7.2f %5s %5s  %s\n", r.what, m->second / 1e3, f->second / 1e3,
                        ratio, "-", r.wallClock ? "real" : "cpu", "reference");
            continue;
        }
        std::printf("%-58s %9.1f us %9.1f us %7.2f %5.1f %5s  %s\n", r.what, m->second / 1e3, f->second / 1e3,
                    ratio, r.goal, r.wallClock ? "real" : "cpu", ratio <= r.goal ? "met" : "MISSED");
    }
    for (const benchratio::Budget &b : benchratio::budgets()) {
        const auto m = reporter.cpuTimes.find(b.measured);
        if (m == reporter.cpuTimes.end())
            continue;
        // Budgets compare CPU time in milliseconds. For example, 8 ms against 16 ms prints 50.0%
        // and met.
        const double ms = m->second / 1e6;
        std::printf("%-58s %9.2f ms  budget %.0f ms  %5.1f%%  %s\n", b.what, ms, b.budgetMs, 100 * ms / b.budgetMs,
                    ms <= b.budgetMs ? "met" : "MISSED");
    }
    for (const benchratio::Memory &m : benchratio::memoryFigures()) {
        // The difference above the floor, in MB. For example, 80000 kB against 60000 kB gives
        // +19.5 MB.
        const double above = (m.measuredKb - m.floorKb) / 1024;
        std::printf("%-58s %9.1f MB %9.1f MB %+7.1f MB  goal +%.0f MB  %s\n", m.what, m.measuredKb / 1024,
                    m.floorKb / 1024, above, m.goalMb, above <= m.goalMb ? "met" : "MISSED");
    }
    return 0;
}
