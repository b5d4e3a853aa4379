/*
 * Turns a fuel log into chart data: one point of miles per gallon for each fill-up in mileage
 * order, an average line spanning those points, and, when the log is long enough, lines for its
 * earlier and later halves.
 */
#include "status/fuelchart.h"

#include "status/fuelsummary.h"

namespace status {

FuelChartSeries fuelChartSeries(const QList<fuel::FuelRecord> &fileOrder)
{
    FuelChartSeries series;
    QList<fuel::FuelRecord> sorted = fileOrder;
    fuel::sortByMileage(sorted);
    // Starts at 1, so the lowest-mileage record never becomes a point; three records give two
    // points.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        series.points.append(QPointF(sorted.at(i).Mileage, sorted.at(i).Mpg));
    series.enough = series.points.size() >= 2;
    if (series.points.isEmpty())
        return series;

    const double from = series.points.first().x();
    const double to = series.points.last().x();
    double average = 0;
    // The average is taken over the log in file order, as the summary takes it.
    if (averageMpg(fileOrder, average)) {
        series.hasAverage = true;
        series.average = {from, to, average};
    }

    TrendGroups groups;
    if (fuelTrendGroups(sorted, groups)) {
        series.hasHalves = true;
        // The group ends are exclusive indices, hence the -1; the earlier half runs from group 0's
        // first record to group 1's last, the later from group 2 to group 3.
        series.earlierHalf = {double(sorted.at(groups.first[0]).Mileage), double(sorted.at(groups.last[1] - 1).Mileage),
                              groups.earlier};
        series.laterHalf = {double(sorted.at(groups.first[2]).Mileage), double(sorted.at(groups.last[3] - 1).Mileage),
                            groups.later};
    }
    return series;
}

} // namespace status
