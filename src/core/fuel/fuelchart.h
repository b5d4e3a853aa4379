#pragma once
// What the fuel log viewer's chart draws: the miles per gallon of each
// fuel-up against its odometer reading, the average gas mileage and the two
// halves of the main screen's trend.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/store/units.h"

#include <QList>
#include <QPointF>

namespace status {

// A level line over a stretch of odometer readings.
struct ChartLevel {
    double fromMileage = 0;
    double toMileage = 0;
    double mpg = 0;
};

struct FuelChartSeries {
    // (odometer, miles per gallon) of each fuel-up, in odometer order; the
    // lowest reading, the log's baseline, takes no part.
    QList<QPointF> points;
    // Two fuel-ups or more: anything less is no chart.
    bool enough = false;
    // The average gas mileage across the fuel-ups' readings.
    bool hasAverage = false;
    ChartLevel average;
    // The trend's halves (more than eight records): the earlier half over
    // its first two groups' readings, the later over the last two.
    bool hasHalves = false;
    ChartLevel earlierHalf;
    ChartLevel laterHalf;
};

// The series of a fuel log given in file order, figured as the main
// screen's fuel economy summary figures them; the mpg figures are in the
// economy the vehicle's units show (L/100 km for a kilometre vehicle).
// With facts (aligned with the records) that put the full-tank rules in
// charge, the points are the measured stretches, each at the reading that
// ends it; partial fill-ups and stretches with a missed one have none.
FuelChartSeries fuelChartSeries(const QList<fuel::FuelRecord> &fileOrder,
                                const store::VehicleUnits &units);
FuelChartSeries fuelChartSeries(const QList<fuel::FuelRecord> &fileOrder, const QList<fuel::FillFacts> &facts,
                                const store::VehicleUnits &units);

} // namespace status
