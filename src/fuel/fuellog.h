#pragma once
// A vehicle's fuel log: TVNDATA/<stem>.gas, one FuelRecord per fuel-up.
#include <QDate>
#include <QList>
#include <QString>

namespace fuel {

constexpr int kMaxFuelRecords = 1500;

struct FuelRecord {
    QDate FuelDate;
    qint32 Mileage = 0;
    double Gallons = 0;
    double Mpg = 0;
};

} // namespace fuel
