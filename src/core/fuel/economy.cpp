#include "core/fuel/economy.h"

#include "core/fuel/fuellogfile.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace fuel {

namespace {

QList<qsizetype> odometerOrder(const QList<FuelRecord> &records)
{
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return records.at(a).Mileage < records.at(b).Mileage;
    });
    return order;
}

// A volume as its line holds it: the figure typed, not the float nearest
// it, so that a figure worked out now is the one the fuel-up worked out.
double volumeOf(const FuelRecord &r)
{
    return fuelNumberValue(r.Gallons);
}

const FillFacts &factsAt(const QList<FillFacts> &facts, qsizetype i)
{
    static const FillFacts none;
    return i < facts.size() ? facts.at(i) : none;
}

} // namespace

double fuelUpMpg(qint32 mileage, qint32 lastMileage, double gallons)
{
    return (double(mileage) - double(lastMileage)) / gallons;
}

FuelEconomy fuelEconomy(const QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts)
{
    FuelEconomy e;
    e.order = odometerOrder(fileOrder);
    const qsizetype n = fileOrder.size();
    e.rowEconomy.resize(n);

    double distance = 0, volume = 0;
    std::optional<qsizetype> start; // row of the last full tank
    double sinceStart = 0;
    bool missedSinceStart = false;
    for (qsizetype row = 0; row < n; ++row) {
        const FuelRecord &r = fileOrder.at(e.order.at(row));
        const FillFacts &f = factsAt(facts, e.order.at(row));
        // A later reading without fuel (an imported log's own start, a line
        // written by hand) was reached on fuel nobody logged: its stretch
        // counts in no figure and a new one starts there.
        const bool withoutFuel = row > 0 && !(r.Gallons > 0);
        if (start) {
            sinceStart += volumeOf(r);
            missedSinceStart = missedSinceStart || f.missedBefore || withoutFuel;
        }
        if (!f.full && !withoutFuel)
            continue;
        // A reading without fuel at which the tank was not known full (an
        // imported history's start) ends the stretch before it and starts
        // none: the next full tank does.
        const bool startsNone = !f.full && withoutFuel;
        if (!start) {
            // The first full tank only starts the first stretch.
            if (row == 0)
                e.rowEconomy[row] = double(r.Mpg);
        } else {
            Segment s;
            s.from = *start;
            s.to = row;
            s.fromMileage = fileOrder.at(e.order.at(*start)).Mileage;
            s.toMileage = r.Mileage;
            s.distance = double(s.toMileage) - double(s.fromMileage);
            s.volume = sinceStart;
            s.missed = missedSinceStart;
            if (s.known()) {
                e.rowEconomy[row] = s.economy();
                distance += s.distance;
                volume += s.volume;
                e.current = s.economy();
            }
            e.segments.append(s);
        }
        start = startsNone ? std::nullopt : std::optional<qsizetype>(row);
        sinceStart = 0;
        missedSinceStart = false;
    }
    if (volume > 0)
        e.average = distance / volume;
    return e;
}

bool withFiguresStored(QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts)
{
    const FuelEconomy e = fuelEconomy(fileOrder, facts);
    bool changed = false;
    // The lowest reading measures nothing and keeps what it holds.
    for (qsizetype row = 1; row < e.order.size(); ++row) {
        FuelRecord &r = fileOrder[e.order.at(row)];
        const float figure = float(e.rowEconomy.at(row).value_or(0));
        if (r.Mpg != figure) {
            r.Mpg = figure;
            changed = true;
        }
    }
    return changed;
}

std::optional<double> FuelEconomy::figureOf(qsizetype index) const
{
    const qsizetype row = order.indexOf(index);
    return row < 0 ? std::nullopt : rowEconomy.at(row);
}

QList<FuelRecord> FuelEconomy::segmentRecords() const
{
    QList<FuelRecord> out;
    for (const Segment &s : segments) {
        if (!s.known())
            continue;
        if (out.isEmpty()) {
            FuelRecord first;
            first.Mileage = s.fromMileage;
            out.append(first);
        }
        FuelRecord r;
        r.Mileage = s.toMileage;
        r.Gallons = float(s.volume);
        r.Mpg = float(s.economy());
        out.append(r);
    }
    return out;
}

OpenTank openTank(const QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts)
{
    return openTankAt(fileOrder, facts, std::numeric_limits<qint32>::max());
}

OpenTank openTankAt(const QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts, qint32 mileage)
{
    OpenTank tank;
    for (qsizetype i : odometerOrder(fileOrder)) {
        if (fileOrder.at(i).Mileage > mileage)
            break;
        tank = afterFillUp(tank, fileOrder.at(i).Mileage, volumeOf(fileOrder.at(i)), factsAt(facts, i));
    }
    return tank;
}

OpenTank afterFillUp(OpenTank tank, qint32 mileage, double volume, const FillFacts &facts)
{
    if (facts.full)
        return {true, mileage, 0, false};
    // A reading without fuel, the tank not known full: nothing to measure from.
    if (!(volume > 0))
        return {};
    if (tank.started) {
        tank.volume += volume;
        tank.missed = tank.missed || facts.missedBefore;
    }
    return tank;
}

NewFillUpEconomy newFillUpEconomy(const NewFillUp &fillUp, const OpenTank &tank)
{
    NewFillUpEconomy out;
    if (!fillUp.full || fillUp.missedBefore || !tank.started || tank.missed)
        return out;
    out.measured = true;
    out.economy = fuelUpMpg(fillUp.mileage, tank.fromMileage, tank.volume + fillUp.volume);
    return out;
}

OpenTank tankFrom(qint32 lastMileage)
{
    return {true, lastMileage, 0, false};
}

} // namespace fuel
