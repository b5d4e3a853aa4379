#pragma once
// A vehicle's fuel log: TVNDATA/<stem>.gas, one FuelRecord per fuel-up.
#include <QDate>
#include <QList>
#include <QString>

namespace fuel {

constexpr int kMaxFuelRecords = 1500;

// A record as read from the file: Gallons and Mpg in single precision. They
// are held as floats: a double rounded through a float is a conversion the
// optimiser may drop, and the figures on screen would then depend on the build.
struct FuelRecord {
    QDate FuelDate;
    qint32 Mileage = 0;
    float Gallons = 0;
    float Mpg = 0;
};

// A fuel-up as the dialog computes it, in double precision, the form in
// which it is appended.
struct FuelUpRecord {
    QDate FuelDate;
    qint32 Mileage = 0;
    double Gallons = 0;
    double Mpg = 0;

    FuelUpRecord() = default;
    FuelUpRecord(const QDate &date, qint32 mileage, double gallons, double mpg)
        : FuelDate(date), Mileage(mileage), Gallons(gallons), Mpg(mpg)
    {
    }
    // A record read from a file, appended again (implicit, as callers pass one).
    FuelUpRecord(const FuelRecord &r)
        : FuelDate(r.FuelDate), Mileage(r.Mileage), Gallons(r.Gallons), Mpg(r.Mpg)
    {
    }
};

bool operator==(const FuelRecord &a, const FuelRecord &b);
inline bool operator!=(const FuelRecord &a, const FuelRecord &b) { return !(a == b); }

// Sorts ascending by odometer reading; equal readings keep their order.
void sortByMileage(QList<FuelRecord> &table);

} // namespace fuel
