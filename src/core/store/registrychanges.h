#pragma once
// The registry's part in a change of several files (store::commitChanges):
// the new carinfo.dat, computed from the file as it is on disk.
#include "core/store/changes.h"
#include "core/store/registry.h"

#include <QDate>

namespace store {

// carinfo.dat with a new odometer reading of the vehicle with this
// description (the last such line, as editVehicle takes it); `written`
// receives the records the file will hold.
bool mileageChange(const QString &description, const QString &mileage, const QDate &date, FileChange &out,
                   QList<VehicleRecord> *written = nullptr, QString *error = nullptr);

// carinfo.dat with one vehicle's line added at its end.
bool registrationChange(const VehicleRecord &record, FileChange &out, QString *error = nullptr);

} // namespace store
