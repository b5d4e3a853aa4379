#pragma once
// The new vehicle profile: the checks of its Continue, in their order, and
// the first records of a new vehicle's logs.
#include "core/store/changes.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QDate>
#include <QList>
#include <QString>

namespace setup {

// The box a refused profile sends the owner back to.
enum class ProfileBox { None, Year, Description, Mileage };

struct ProfileCheck {
    enum Outcome {
        Accepted,
        Refused,          // message in a warning box, focus to the box
        AskZeroMileage,   // the mileage reads 0: ask before going on
        FileError,        // carinfo.dat could not be read
    };
    Outcome outcome = Accepted;
    QString message;
    ProfileBox box = ProfileBox::None;
    QString stem;         // the new vehicle's FileStem, once the description passed
    double mileage = 0;   // the number in the mileage box
};

// The registry cannot be read: the text, and as the owner reads it.
extern const char *const kFileErrorMessage;
QString fileErrorMessage();

// Year, description, stem against the registered vehicles (reads
// carinfo.dat), mileage digits and the zero-mileage question, in that order;
// the first that fails is the answer.
ProfileCheck checkProfile(const QString &year, const QString &description, const QString &mileage,
                          const store::VehicleUnits &units = {});

// The mileage text the registry keeps for a mileage box: as typed, but an
// empty box the owner confirmed as 0 is written as "0", since an empty
// mileage cannot be read back as a number.
QString registeredMileage(const QString &typed);

// Why a description cannot name a vehicle (empty when it can): too short,
// a character a data file or a file name cannot carry, or a stem ending in
// a blank or a period.
QString descriptionProblem(const QString &description);

// A text the record line cannot carry: it would lose its double quote.
bool holdsDoubleQuote(const QString &text);

// True when a registered vehicle's description gives this stem, or the
// vehicle keeps its files under it, letter case ignored: two such stems name
// the same files on many disks.
bool stemTaken(const QString &stem, const QList<store::VehicleRecord> &registered);

// The stem itself when no registered vehicle takes it and no file of it
// lies in the data folder; else the first free of its first six characters
// followed by 01 to 99; empty when none is free.
QString freeStem(const QString &stem, const QList<store::VehicleRecord> &registered);

// Everything a new vehicle's registration writes.
struct NewVehicle {
    store::VehicleRecord record;  // as typed; FileStem the stem checkProfile chose
    store::VehicleUnits units;
    store::Schedule schedule;     // the catalogue with the estimated history
    qint32 mileage = 0;           // the first records' reading
};
// Registers the vehicle as one change: its units file, its registry line,
// the logs it keeps with their first records, and its schedule. Refuses
// when any file of its stem exists: they belong to another vehicle.
store::ChangeResult registerVehicle(const NewVehicle &vehicle);

} // namespace setup
