#pragma once
// Storing a fuel-up: its line at the end of the fuel log, its facts (full
// tank or not, a missed fill-up, price and total) at the end of the facts
// file and, when the reading raises the odometer, the registry's mileage,
// as one change.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/store/changes.h"
#include "core/store/registry.h"

#include <QDate>
#include <QString>

namespace fuel {

// `newMileage` empty: the registry stays. Otherwise the vehicle with this
// description gets that reading (as typed) and today as its mileage date;
// `registry` then receives the records carinfo.dat holds.
store::ChangeResult recordFuelUp(const QString &description, const QString &stem, const FuelUpRecord &record,
                                 const FillFacts &facts, const QString &newMileage, const QDate &today,
                                 QList<store::VehicleRecord> *registry = nullptr);

} // namespace fuel
