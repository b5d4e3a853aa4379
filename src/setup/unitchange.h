#pragma once
// Changing the units of a registered vehicle: every number stored in its
// files (registry mileage, schedule, fuel log, maintenance log) is converted
// and the units file replaced, as one step.
#include "store/units.h"

#include <QString>

namespace setup {

struct UnitChange {
    bool done = false;
    QString error;            // why nothing was changed
    qint32 mileage = 0;       // the registry mileage in the new units
};

// Converts the files of the vehicle registered under `description` from its
// units `from` to `to`. Odometer readings are converted exactly (to the
// nearest whole unit), volumes and economy figures exactly, and intervals to
// the round numbers an owner would have typed (3000 miles as 5000 km). Every
// file is read and converted before the first is written; when a write fails,
// the files already written are put back byte for byte, so the vehicle is
// left as it was.
UnitChange changeVehicleUnits(const QString &description, const store::VehicleUnits &from,
                              const store::VehicleUnits &to);

} // namespace setup
