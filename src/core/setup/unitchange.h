#pragma once
// Changing the units of a registered vehicle: every number stored in its
// files (registry mileage, schedule, fuel log, maintenance log) is converted
// and the units file replaced, as one change of the store.
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace setup {

struct UnitChange {
    enum Outcome {
        Done,
        NothingChanged,  // every file is as it was
        LeftUnfinished,  // files could not be put back; the next start does it
    };
    Outcome outcome = NothingChanged;
    bool done = false;
    QString error;        // why the change was not made
    QStringList left;     // with LeftUnfinished: the files not yet as they were
    qint32 mileage = 0;   // the registry mileage in the new units
};

// A service interval in other units: unchanged when the distance unit stays
// (a change of gallons or of the economy view), else the converted distance
// rounded to a number a person would choose (store::roundInterval).
qint64 convertedInterval(qint32 interval, const store::VehicleUnits &from, const store::VehicleUnits &to);

struct IntervalChange {
    int item = 0;
    QString description;  // without its padding
    bool enabled = false;
    qint32 before = 0;
    qint32 after = 0;
};
// The mileage intervals of the schedule that a change of units alters.
QList<IntervalChange> intervalChanges(const store::Schedule &schedule, const store::VehicleUnits &from,
                                      const store::VehicleUnits &to);
// The enabled items among them, one line each ("Change oil ...: 3000 miles
// -> 5000 km"), after a line that introduces them; empty when none changes.
QString intervalChangeText(const store::Schedule &schedule, const store::VehicleUnits &from,
                           const store::VehicleUnits &to);

// Converts the files of the vehicle registered under `description` from its
// units `from` to `to`. Odometer readings are converted exactly (to the
// nearest whole unit), volumes and economy figures exactly, and intervals as
// convertedInterval says; a file whose numbers do not change is not written.
// Every file is read and converted before the first is written, and all are
// switched as one change (store::commitChanges).
UnitChange changeVehicleUnits(const QString &description, const store::VehicleUnits &from,
                              const store::VehicleUnits &to);

// The owner's message for a change that was not made: what is left, and why.
QString unitChangeFailure(const UnitChange &change);

} // namespace setup
