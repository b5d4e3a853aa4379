#pragma once
// First guesses at a new vehicle's service history, from its model year and
// mileage, assuming the vehicle has been driven evenly.
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QDate>

namespace setup {

// LastMileage and LastDate of items 1..35 from the registration mileage:
// the last multiple of each mileage interval, and for the Phase II items
// (12..16) a date half an interval back. A mileage of 0 means never
// serviced: 0 miles on 1 June of the model year.
void EstimateServiceHistory(store::Schedule &schedule, qint32 mileage, qint16 modelYear,
                            const QDate &today);

// The day the vehicle stood at baseMileage, counting back from today at
// the vehicle's yearly mileage (12000 miles, 20000 km, when that is unknown).
QDate EstimateLastServiceDate(qint32 baseMileage, qint32 mileage, qint16 modelYear,
                              const QDate &today, const store::VehicleUnits &units = {});

// The catalogue's mileage intervals of items 1..35, counted in miles, as
// offered to a vehicle of these units (3000 miles as 5000 km).
void catalogueInUnits(store::Schedule &schedule, const store::VehicleUnits &units);

} // namespace setup
