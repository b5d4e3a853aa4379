#pragma once
// The main screen's fuel economy summary: current and average gas mileage
// and the long-term trend of the vehicle's fuel log.
#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/store/units.h"

#include <QList>
#include <QString>

namespace status {

// Colour numbers of the trend text.
constexpr qint64 kTrendBlack = 0;
constexpr qint64 kTrendRed = 255;
constexpr qint64 kTrendWhite = 16777215;
constexpr qint64 kTrendButtonText = -2147483630;

struct Trend {
    QString text;
    qint64 colour = kTrendBlack;
};

// The trend of two halves; false when the needed ratio divides by zero.
bool trendFromHalves(double earlier, double later, Trend &out);

// The trend as an owner of these units reads it: shown as fuel use
// (L/100 km), rising economy is falling use, and the colours stay with the
// news (good news keeps the colour of rising economy).
Trend trendInUnits(const Trend &economyTrend, const store::VehicleUnits &units);

// The four groups of the trend over records sorted by odometer. Group q
// holds sorted[first[q]] .. sorted[last[q] - 1]; the first record (the
// lowest reading) takes no part. When the records after the first make only
// three whole groups, the fourth holds the records that remain.
struct TrendGroups {
    qsizetype first[4] = {0, 0, 0, 0};
    qsizetype last[4] = {0, 0, 0, 0};
    // Single precision, as floats so that no build drops the rounding.
    float averages[4] = {0, 0, 0, 0};
    float earlier = 0; // (first + second group average) / 2
    float later = 0;   // (third + fourth group average) / 2
};

// False for eight records or fewer, which have no trend.
bool fuelTrendGroups(const QList<fuel::FuelRecord> &sorted, TrendGroups &out);

// The trend of records sorted by odometer ("N/A" for eight or fewer).
bool fuelTrend(const QList<fuel::FuelRecord> &sorted, Trend &out);

// The shared fuel state the summary fills.
struct FuelState {
    QList<fuel::FuelRecord> &log;
    int &count;
    double &avgMpg;
    // When given, the facts of the log's fill-ups, sorted with it.
    QList<fuel::FillFacts> *facts = nullptr;
};

struct FuelSummary {
    QString current;
    QString average;
    Trend trend;
};

// What the figures say when no stretch from a full tank to a full tank
// could be measured (every fill-up partial, or each stretch missing one).
QString notMeasuredText();

// Runs the summary over the records of the log in file order: fills the
// state (the log ends sorted by odometer) and the texts, in the economy of
// the vehicle's units. On a failure (a division by zero) the state keeps
// what was set up to that point.
bool summariseFuelLog(const QList<fuel::FuelRecord> &fileOrder, FuelState state, FuelSummary &out,
                      const store::VehicleUnits &units, QString *error = nullptr);

// The same with the facts of the fill-ups, aligned with the records in file
// order (without them every fill-up is a full tank). Every figure follows the
// full-tank rules in odometer order (fuel/economy.h), as every other screen
// takes them: the current figure is the last measured stretch's, the average
// the measured stretches' distance over their volume, the trend that of the
// stretches; AvgMpg holds that average (0 when none). A log of more than one
// record without any volume is a failure.
bool summariseFuelLog(const QList<fuel::FuelRecord> &fileOrder, const QList<fuel::FillFacts> &facts,
                      FuelState state, FuelSummary &out, const store::VehicleUnits &units,
                      QString *error = nullptr);

} // namespace status
