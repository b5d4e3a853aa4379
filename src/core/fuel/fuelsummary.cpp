/*
 * Turns a vehicle's fuel log into the main screen's current and average economy texts and a trend
 * label. summariseFuelLog asks fuel::fuelEconomy for the odometer order and the measured figures,
 * and rewrites the caller's FuelState through its references. It then takes the trend from the
 * economy's segment records: fuelTrendGroups averages four groups, trendFromHalves compares the
 * two halves, and trendInUnits relabels the result for consumption units. Every text passes
 * through QCoreApplication::translate under the FuelSummary context.
 */
#include "core/fuel/fuelsummary.h"

#include "core/fuel/fuelrules.h"
#include "core/store/values.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace status {

bool trendFromHalves(double earlier, double later, Trend &out)
{
    // A change of at least 5% either way names a trend. Earlier 20 and later 18 give 20 / 18 ≈
    // 1.11, so FALLING. Earlier 20 and later 20.5 give 1.025, which falls through to STEADY, as
    // equal halves do.
    if (earlier > later) {
        if (later == 0)
            return false;
        if (earlier / later >= 1.05) {
            out = {QCoreApplication::translate("FuelSummary", "FALLING "), kTrendRed};
            return true;
        }
    } else if (later > earlier) {
        if (earlier == 0)
            return false;
        if (later / earlier >= 1.05) {
            out = {QCoreApplication::translate("FuelSummary", "RISING "), kTrendWhite};
            return true;
        }
    }
    out = {QCoreApplication::translate("FuelSummary", "STEADY "), kTrendButtonText};
    return true;
}

Trend trendInUnits(const Trend &economyTrend, const store::VehicleUnits &units)
{
    if (!units.consumption())
        return economyTrend;
    // Known by its colour, which stays: the text is in the owner's language.
    Trend shown = economyTrend;
    // The trend is matched by colour, not text, so STEADY and N/A, whose colours are neither, pass
    // through unchanged.
    if (economyTrend.colour == kTrendWhite)
        shown.text = QCoreApplication::translate("FuelSummary", "FALLING ");
    else if (economyTrend.colour == kTrendRed)
        shown.text = QCoreApplication::translate("FuelSummary", "RISING ");
    return shown;
}

bool fuelTrendGroups(const QList<fuel::FuelRecord> &sorted, TrendGroups &out)
{
    const qsizetype n = sorted.size();
    if (n <= 8)
        return false;
    // n > 8 makes g at least 2, so no group is empty. With n = 12, g = 3 and the groups are [1,4),
    // [4,7), [7,10) and [10,12): the clamp to n leaves the fourth group with two records.
    const qsizetype g = n / 4;
    TrendGroups groups;
    for (int q = 0; q < 4; ++q) {
        // Group q holds records 2 + q*g .. 1 + (q+1)*g, numbered from 1.
        groups.first[q] = 1 + q * g;
        groups.last[q] = std::min<qsizetype>(groups.first[q] + g, n);
        double sum = 0;
        for (qsizetype i = groups.first[q]; i < groups.last[q]; ++i)
            sum += sorted.at(i).Mpg;
        groups.averages[q] = float(sum / double(groups.last[q] - groups.first[q]));
    }
    // In float: halving is exact, so this rounds once, as the sum in double
    // rounded to single precision would.
    groups.earlier = (groups.averages[0] + groups.averages[1]) / 2;
    groups.later = (groups.averages[2] + groups.averages[3]) / 2;
    out = groups;
    return true;
}

bool fuelTrend(const QList<fuel::FuelRecord> &sorted, Trend &out)
{
    TrendGroups groups;
    if (!fuelTrendGroups(sorted, groups)) {
        out = {QCoreApplication::translate("FuelSummary", "N/A"), kTrendBlack};
        return true;
    }
    return trendFromHalves(groups.earlier, groups.later, out);
}

QString notMeasuredText()
{
    return QCoreApplication::translate("FuelSummary", "Not yet measured");
}

bool summariseFuelLog(const QList<fuel::FuelRecord> &fileOrder, FuelState state, FuelSummary &out,
                      const store::VehicleUnits &units, QString *error)
{
    return summariseFuelLog(fileOrder, {}, state, out, units, error);
}

bool summariseFuelLog(const QList<fuel::FuelRecord> &fileOrder, const QList<fuel::FillFacts> &facts,
                      FuelState state, FuelSummary &out, const store::VehicleUnits &units, QString *error)
{
    const qsizetype n = fileOrder.size();
    const fuel::FuelEconomy economy = fuel::fuelEconomy(fileOrder, facts);
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The log and count are set before the volume check, so a failure leaves the log in file order
    // with its full count.
    state.log = fileOrder;
    state.count = int(n);
    if (n > 1 && std::none_of(fileOrder.begin(), fileOrder.end(), [](const fuel::FuelRecord &r) { return r.Gallons > 0; }))
        return fail(QCoreApplication::translate("FuelSummary", "no gallons to divide by"));
    state.log.clear();
    for (qsizetype i : economy.order)
        state.log.append(fileOrder.at(i));
    if (state.facts) {
        state.facts->clear();
        for (qsizetype i : economy.order)
            state.facts->append(i < facts.size() ? facts.at(i) : fuel::FillFacts());
    }

    FuelSummary summary;
    summary.current = summary.average = QCoreApplication::translate("FuelSummary", "N/A");
    // No figure of another vehicle may stand for this one.
    state.avgMpg = economy.average.value_or(0);
    // With one record or none, both texts stay N/A rather than "Not yet measured".
    if (n > 1) {
        const auto shown = [&](const std::optional<double> &figure) {
            return figure ? fuel::economyText(figure, units) : notMeasuredText();
        };
        summary.current = shown(economy.current);
        summary.average = shown(economy.average);
    }
    if (!fuelTrend(economy.segmentRecords(), summary.trend))
        return fail(QCoreApplication::translate("FuelSummary", "trend halves divide by zero"));
    summary.trend = trendInUnits(summary.trend, units);
    out = summary;
    return true;
}

} // namespace status
