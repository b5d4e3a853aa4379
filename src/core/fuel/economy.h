#pragma once
// Fuel economy measured from full tank to full tank. A full fill-up's
// economy is the distance since the previous full fill-up over the volumes
// of every fill-up after that one up to and including this one; a partial
// fill-up has none of its own; a stretch holding a missed fill-up has none
// and counts nowhere; the average is the known stretches' distance over
// their volume, so it lies between the lowest and the highest of them.
// A reading without fuel (a log's start) measures from a full tank unless
// its facts say the tank was not known full there (an imported history):
// then the first full fill-up after it starts the first stretch.
// Every figure comes from the readings and volumes in odometer order, never
// from the figure a record stored when it was entered.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"

#include <QList>

#include <optional>

namespace fuel {

// From one full tank to the next, in odometer order.
struct Segment {
    qsizetype from = 0;  // row of the full tank it starts at
    qsizetype to = 0;    // row of the full tank that ends it
    qint32 fromMileage = 0;
    qint32 toMileage = 0;
    double distance = 0; // toMileage - fromMileage
    double volume = 0;   // the volumes of rows from + 1 .. to
    bool missed = false; // a fill-up in it was not logged
    // Nothing missed, and a distance and a volume to divide.
    bool known() const { return !missed && distance > 0 && volume > 0; }
    double economy() const { return distance / volume; } // distance per volume, when known
};

struct FuelEconomy {
    // Rows in odometer order (equal readings in file order): the index of
    // each in the records given.
    QList<qsizetype> order;
    // Each row's economy, distance per volume: the figure of the stretch a
    // full tank ends (the lowest reading keeps its stored figure, the
    // baseline's 0); none for a partial fill-up or the end of a stretch with
    // a missed one.
    QList<std::optional<double>> rowEconomy;
    QList<Segment> segments; // known or not
    // The known stretches' distance over their volume, and the figure of
    // the last known stretch in odometer order; none when there is nothing
    // to measure.
    std::optional<double> average;
    std::optional<double> current;

    // The figure of the record at this index of the records given.
    std::optional<double> figureOf(qsizetype index) const;

    // The known stretches as the trend takes a log: a first
    // record at the reading the first one starts from, then one record per
    // stretch at the reading that ends it, with its figure.
    QList<FuelRecord> segmentRecords() const;
};

// The economy of records in file order with their facts aligned (facts may
// be empty: a log without facts).
FuelEconomy fuelEconomy(const QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts = {});

// Sets each record's economy field to its figure (0 where it has none;
// the lowest reading keeps its own), so that the file's other readers see
// what the screens show. True when a figure changed.
bool withFiguresStored(QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts);

// The miles per gallon of a fuel-up at `mileage` after the fuel-up at
// `lastMileage`, in double precision.
double fuelUpMpg(qint32 mileage, qint32 lastMileage, double gallons);

// The stretch a new fill-up would close: from the last full tank (in
// odometer order) with the volumes and missed fill-ups logged since.
struct OpenTank {
    bool started = false; // there is a full tank to measure from
    qint32 fromMileage = 0;
    double volume = 0;    // the partial fill-ups since it
    bool missed = false;  // one of them follows a missed fill-up
};
OpenTank openTank(const QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts = {});
// The same for a fill-up at `mileage`, which may lie below the last
// reading: only the fill-ups up to it count.
OpenTank openTankAt(const QList<FuelRecord> &fileOrder, const QList<FillFacts> &facts, qint32 mileage);
// The tank after one more fill-up, the highest reading so far: a full tank
// starts it again, a partial one adds its volume (none before a first full
// tank), a reading without fuel not known full leaves none started.
OpenTank afterFillUp(OpenTank tank, qint32 mileage, double volume, const FillFacts &facts);

// The economy a new fill-up records in its economy field: by the stretch it
// closes when it fills the tank; 0 (no figure, as the log's first record
// carries) when it is partial, its stretch has a missed fill-up, or no full
// tank comes before it. Measured from the last record, as a fill-up always
// was, the tank starts there with nothing since.
struct NewFillUp {
    qint32 mileage = 0;
    double volume = 0;
    bool full = true;
    bool missedBefore = false;
};
struct NewFillUpEconomy {
    bool measured = false; // a figure of its own to check and show
    double economy = 0;    // distance per volume; 0 when not measured
};
NewFillUpEconomy newFillUpEconomy(const NewFillUp &fillUp, const OpenTank &tank);
// The tank of a log of full tanks: started at its last record.
OpenTank tankFrom(qint32 lastMileage);

} // namespace fuel
