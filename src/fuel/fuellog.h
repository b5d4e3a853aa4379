#pragma once
// A vehicle's fuel log: TVNDATA/<stem>.gas, one FuelRecord per fuel-up.
#include <QDate>
#include <QList>
#include <QString>

namespace fuel {

constexpr int kMaxFuelRecords = 1500;

// Gallons and Mpg are read from the file in single precision; a fuel-up
// computes them in double precision and appends them that way.
struct FuelRecord {
    QDate FuelDate;
    qint32 Mileage = 0;
    double Gallons = 0;
    double Mpg = 0;
};

bool operator==(const FuelRecord &a, const FuelRecord &b);
inline bool operator!=(const FuelRecord &a, const FuelRecord &b) { return !(a == b); }

// Exchanges slots a and b, numbered from 1 as in the file (slot n is
// table[n - 1]).
void SwapFuelRecords(int a, int b, QList<FuelRecord> &table);

// Sorts ascending by odometer reading; equal readings keep their order.
void sortByMileage(QList<FuelRecord> &table);

} // namespace fuel
