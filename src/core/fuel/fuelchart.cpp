/*
 * Builds what the fuel log viewer's chart draws by running the records through fuel::fuelEconomy
 * and reading its measured stretches, its average and its trend groups. Every economy figure
 * passes through store::displayedEconomy, so the points and levels are in the vehicle's own unit.
 * The overload without facts passes an empty list.
 */
#include "core/fuel/fuelchart.h"

#include "core/fuel/fuelsummary.h"

namespace status {

FuelChartSeries fuelChartSeries(const QList<fuel::FuelRecord> &fileOrder, const store::VehicleUnits &units)
{
    return fuelChartSeries(fileOrder, {}, units);
}

FuelChartSeries fuelChartSeries(const QList<fuel::FuelRecord> &fileOrder, const QList<fuel::FillFacts> &facts,
                                const store::VehicleUnits &units)
{
    FuelChartSeries series;
    const fuel::FuelEconomy economy = fuel::fuelEconomy(fileOrder, facts);
    // What the trend reads: one record per measured stretch; the first
    // stands for the start.
    const QList<fuel::FuelRecord> sorted = economy.segmentRecords();
    // Starts at 1 because the first segment record marks the start and closes no stretch: five
    // segment records give four points.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        series.points.append(QPointF(sorted.at(i).Mileage, store::displayedEconomy(sorted.at(i).Mpg, units)));
    series.enough = series.points.size() >= 2;
    if (series.points.isEmpty())
        return series;

    const double from = series.points.first().x();
    const double to = series.points.last().x();
    if (economy.average) {
        series.hasAverage = true;
        series.average = {from, to, store::displayedEconomy(*economy.average, units)};
    }

    TrendGroups groups;
    // Each level spans the readings of its groups; last[n] is read as one past the group's final
    // record, hence the - 1.
    if (fuelTrendGroups(sorted, groups)) {
        series.hasHalves = true;
        series.earlierHalf = {double(sorted.at(groups.first[0]).Mileage), double(sorted.at(groups.last[1] - 1).Mileage),
                              store::displayedEconomy(groups.earlier, units)};
        series.laterHalf = {double(sorted.at(groups.first[2]).Mileage), double(sorted.at(groups.last[3] - 1).Mileage),
                            store::displayedEconomy(groups.later, units)};
    }
    return series;
}

} // namespace status
