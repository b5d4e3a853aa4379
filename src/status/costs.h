#pragma once
// What a vehicle costs: the money of its fill-ups and maintenance entries
// per year, per month and for all time, against the distance it was driven.
// Figures are plain numbers in the vehicle's units; costTable words them for
// a screen, a printout or (in the plain C locale) a CSV file.
#include "fuel/fillfacts.h"
#include "fuel/fuellog.h"
#include "maintlog/entryfacts.h"
#include "maintlog/maintlog.h"
#include "store/units.h"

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
    double fuel = 0;        // the totals of the fill-ups in it
    double maintenance = 0; // the costs of the entries in it
    double pricedVolume = 0; // the volume of the fill-ups with a price
    int unpricedFillUps = 0; // fill-ups with a volume but no price: fuel is incomplete
    // Driven in it: from the highest reading before it (or its own lowest)
    // to its highest; all time, from the lowest reading to the highest.
    std::optional<double> distance;

    double total() const { return fuel + maintenance; }
    // The fill-ups' totals over their volume; none without a priced fill-up.
    std::optional<double> averagePrice() const;
};

struct CostMonth {
    QDate month; // its first day
    double fuel = 0;
    double maintenance = 0;
};

struct VehicleCosts {
    // Every year from the first with a cost to the last, ascending.
    QList<CostPeriod> years;
    CostPeriod allTime;
    // Every month from the first with a cost to the last: the chart's series.
    QList<CostMonth> months;
};

VehicleCosts vehicleCosts(const CostInput &input);

// An amount over a distance: per mile, or per 100 km for a kilometre
// vehicle. None without a distance to divide by.
std::optional<double> costPerDistance(double amount, const std::optional<double> &distance,
                                      const store::VehicleUnits &units);

// The table of the costs view, its printout and its CSV export: a header
// and one row per year, then one for all time. Money in the locale's
// currency form, figures that cannot be had left empty.
struct CostTable {
    QStringList header;
    QList<QStringList> rows;
};
CostTable costTable(const VehicleCosts &costs, const store::VehicleUnits &units,
                    const QLocale &locale = QLocale());

} // namespace status
