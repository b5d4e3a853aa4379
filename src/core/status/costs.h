#pragma once
// What a vehicle costs: the money of its fill-ups and maintenance entries
// per year, per month and for all time, against the distance it was driven.
// Figures are plain numbers in the vehicle's units; costTable words them for
// a screen or a printout, plainCostTable for a CSV file.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlog.h"
#include "core/store/registry.h"
#include "core/store/units.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace status {

// An odometer reading on a day.
struct Reading {
    QDate date;
    qint64 mileage = 0;
};

struct CostInput {
    QList<fuel::FuelRecord> fuel;         // in any order
    QList<fuel::FillFacts> fillFacts;     // aligned with fuel (may be empty)
    QList<maintlog::LogEntry> maintenance;
    QList<maintlog::EntryFacts> entryFacts; // aligned with maintenance (may be empty)
    // Readings beside those of the two logs (the registry's current mileage).
    QList<Reading> readings;
};

// A year, or all time.
struct CostPeriod {
    int year = 0; // 0 for all time
    double fuel = 0;        // the totals of the priced fill-ups in it
    double maintenance = 0; // the costs of the entries in it
    double pricedVolume = 0; // the volume of the fill-ups with a price
    int fillUps = 0;         // fill-ups with a volume
    int pricedFillUps = 0;
    int unpricedFillUps = 0; // fill-ups with a volume but no price: fuel is incomplete
    int entries = 0;         // maintenance entries
    int costedEntries = 0;
    // Driven in it: from the highest reading before it (or its own lowest)
    // to its highest; all time, from the lowest reading to the highest.
    std::optional<double> distance;

    double total() const { return fuel + maintenance; }
    // The fill-ups' totals over their volume; none without a priced fill-up.
    std::optional<double> averagePrice() const;
    // Money was recorded: a priced fill-up, a costed entry, either.
    bool hasFuelCost() const { return pricedFillUps > 0; }
    bool hasMaintenanceCost() const { return costedEntries > 0; }
    bool hasCost() const { return hasFuelCost() || hasMaintenanceCost(); }
};

struct CostMonth {
    QDate month; // its first day
    double fuel = 0;
    double maintenance = 0;
};

struct VehicleCosts {
    // Every year from the first with a fill-up or an entry to the last, ascending.
    QList<CostPeriod> years;
    CostPeriod allTime;
    // Every month from the first with a cost to the last: the chart's series.
    QList<CostMonth> months;
};

VehicleCosts vehicleCosts(const CostInput &input);

// The costs of the vehicle as its files hold them: the logs it keeps, read
// whole, their facts, and the registry's reading.
struct CostsRead {
    VehicleCosts costs;
    bool complete = true; // false: a log cannot be read; error says which and why
    QString error;
    // Why a file of facts cannot be read (its amounts are then left out);
    // empty when it was read.
    QString fuelFactsError;
    QString maintFactsError;
};
CostsRead readVehicleCosts(const store::CurrentVehicleState &vehicle);

// An amount over a distance: per mile, or per 100 km for a kilometre
// vehicle. None without a distance to divide by.
std::optional<double> costPerDistance(double amount, const std::optional<double> &distance,
                                      const store::VehicleUnits &units);

// The table of the costs view, its printout and its CSV export: a header
// and one row per year, then one for all time.
struct CostTable {
    QStringList header;
    QList<QStringList> rows;
};

// For a screen or a printout: money in the locale's currency form; words
// where money was logged without a price ("No prices recorded"); a figure
// that leaves out fill-ups without a price marked with incompleteMark();
// figures that cannot be had (nothing logged, no distance) left empty.
CostTable costTable(const VehicleCosts &costs, const store::VehicleUnits &units,
                    const QLocale &locale = QLocale());
// For a CSV file: short lower-case column names, plain numbers with a
// period, empty where there is no figure, and the count of fill-ups without
// a price in a column of its own.
CostTable plainCostTable(const VehicleCosts &costs, const store::VehicleUnits &units);

// " *", after a figure that leaves out fill-ups without a price.
QString incompleteMark();
// What stands where money was logged without any price or cost.
QString noPricesText();
QString noCostsText();
// The sentence under the table: that nothing is priced, or how many
// fill-ups the marked figures leave out; empty when every figure is whole.
QString costsNote(const VehicleCosts &costs);

} // namespace status
