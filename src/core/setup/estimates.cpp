/*
 * Makes first guesses at a new vehicle's service history and scales catalogue mileage intervals to
 * the vehicle's units. EstimateServiceHistory gives each item the last whole multiple of its
 * interval as its last mileage and, for items 12 to 16 only, a last date derived from the
 * vehicle's age; EstimateLastServiceDate turns the distance driven since a base mileage into
 * months back from today at an even yearly rate.
 */
#include "core/setup/estimates.h"

#include "core/store/values.h"

#include <cmath>

namespace setup {

namespace {
constexpr int kFirstDatedItem = 12;
constexpr int kLastDatedItem = 16;
}

void EstimateServiceHistory(store::Schedule &schedule, qint32 mileage, qint16 modelYear,
                            const QDate &today)
{
    const QDate midModelYear(modelYear, 6, 1);
    const int currentYear = today.year();
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = schedule[n];
        if (mileage == 0) {
            item.LastMileage = 0;
            item.LastDate = midModelYear;
            continue;
        }
        // Integer division drops the remainder: an interval of 3000 at 10500 gives 9000. An
        // interval of 0 leaves the last mileage untouched.
        if (item.MileInterval > 0)
            item.LastMileage = item.MileInterval * (mileage / item.MileInterval);
        if (n < kFirstDatedItem || n > kLastDatedItem)
            continue;
        // A vehicle of this model year or a later one has no age to divide, so its date is the
        // middle of the model year.
        if (modelYear >= currentYear) {
            item.LastDate = midModelYear;
            continue;
        }
        const int ageMonths = 12 * (currentYear - modelYear);
        const double intervals = item.MonthInterval == 0 ? 0.0 : double(ageMonths) / item.MonthInterval;
        if (intervals < 1) {
            item.LastDate = midModelYear;
            continue;
        }
        // Stretch the interval so that a whole number of them fills the age,
        // and take the last service as half such an interval ago.
        const double stretched = ageMonths / std::trunc(intervals);
        const int back = int(std::trunc(stretched / 2));
        item.LastDate = store::addMonths(today, -back);
    }
}

QDate EstimateLastServiceDate(qint32 baseMileage, qint32 mileage, qint16 modelYear,
                              const QDate &today, const store::VehicleUnits &units)
{
    const int currentYear = today.year();
    const qint64 usualYear = store::scaledDistance(12000, units);
    // A vehicle of this year or one driven no more than a usual year takes the usual distance,
    // which also avoids dividing by a zero age; otherwise 60000 over 4 years gives 15000 a year.
    const double perYear = (mileage <= usualYear || modelYear == currentYear)
        ? double(usualYear)
        : double(mileage) / (currentYear - modelYear);
    if (mileage == 0)
        return today;
    // Example: base 30000, mileage 45000, 15000 a year: 15000 / 1250 = 12 months back from today.
    const double months = store::roundHalfEven((double(mileage) - baseMileage) / (perYear / 12));
    return store::addMonths(today, -int(months));
}

void catalogueInUnits(store::Schedule &schedule, const store::VehicleUnits &units)
{
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = schedule[n];
        // Takes the interval already in the schedule as miles and overwrites it in place, so the
        // schedule must hold the catalogue's miles when this runs.
        item.MileInterval = qint32(store::scaledDistance(item.MileInterval, units));
    }
}

} // namespace setup
