#pragma once
// The units a vehicle is counted in. Every number of its files is stored in
// these units, as the owner typed it; the economy field holds distance per
// volume (miles per gallon, or kilometres per litre). The choice lives in a
// small file of its own beside the vehicle's other files, so that backup,
// restore and deletion carry it; a vehicle without one counts in miles and
// US gallons.
#include "core/store/vehiclefiles.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace store {

enum class UnitSystem { MilesUsGallons, MilesImperialGallons, KilometresLitres };

struct VehicleUnits {
    UnitSystem system = UnitSystem::MilesUsGallons;
    // A kilometre vehicle's economy as litres per 100 km (else km per litre).
    bool litresPer100 = true;

    bool metric() const { return system == UnitSystem::KilometresLitres; }
    // Economy shown as fuel used per distance: a lower figure is better.
    bool consumption() const { return metric() && litresPer100; }
};

bool operator==(const VehicleUnits &a, const VehicleUnits &b);
bool operator!=(const VehicleUnits &a, const VehicleUnits &b);

// The four choices an owner is offered, in the order they are listed.
QList<VehicleUnits> unitChoices();
// "Miles, US gallons (MPG)" and the like: one row per choice.
QString unitChoiceText(const VehicleUnits &units);
// The choice that suits a measurement system (QLocale::MeasurementSystem).
VehicleUnits unitsForMeasurementSystem(int measurementSystem);

// TVNDATA/<stem>.uni
QString unitsFilePath(const store::Stem &stem);
// The record line of the units file.
QString unitsLine(const VehicleUnits &units);
// Miles and US gallons when the file does not exist; false with an error when
// it exists but cannot be read or holds an unknown unit.
bool readVehicleUnits(const QString &stem, VehicleUnits &out, QString *error = nullptr);
// Replaces the file atomically.
bool writeVehicleUnits(const QString &stem, const VehicleUnits &units, QString *error = nullptr);

constexpr double kKilometresPerMile = 1.609344;
// One imperial gallon in US gallons, and one US gallon in litres.
constexpr double kUsGallonsPerImperialGallon = 4.54609 / 3.785411784;
constexpr double kLitresPerUsGallon = 3.785411784;
constexpr double kLitresPerImperialGallon = 4.54609;

// The round number nearest to a value, from the steps a person picks
// (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 8 times a power of ten):
// 4828 gives 5000, 402 gives 400.
qint64 roundNumber(double value);

// An interval converted to other units, as a number a person would choose
// that lies within 4 % of the value: the roundest multiple of a power of ten
// (or of half of one) that is close enough. 168981 gives 170000, 4828 5000.
qint64 roundInterval(double value);

// A distance the rules count in miles (a threshold, a band, a catalogue
// interval), in the vehicle's distance unit as a round number.
qint64 scaledDistance(qint64 miles, const VehicleUnits &units);

// The band around the current mileage beyond which a typed odometer reading
// is questioned: 1000 miles, in the vehicle's distance unit.
qint64 mileageBand(const VehicleUnits &units);

// Exact conversions of a stored value from one vehicle's units to another's.
double convertDistance(double value, const VehicleUnits &from, const VehicleUnits &to);
double convertVolume(double value, const VehicleUnits &from, const VehicleUnits &to);
double convertEconomy(double value, const VehicleUnits &from, const VehicleUnits &to);

// The figure shown for an economy field (distance per volume): L/100 km is
// 100 / (km/L); 0 stays 0, having no consumption to show.
double displayedEconomy(double distancePerVolume, const VehicleUnits &units);

// Short names: "miles"/"km", "gallons"/"litres", "MPG"/"L/100 km"/"km/L".
QString distanceUnit(const VehicleUnits &units);
QString economyUnit(const VehicleUnits &units);

// The text written for the vehicle's units, each written out whole so that a
// translator sees the sentence: tr("Current Mileage") for miles,
// tr("Current Odometer") for kilometres.
QString byUnits(const VehicleUnits &units, const QString &miles, const QString &kilometres);
// The same where US and imperial gallons, or L/100 km and km/L, read
// differently.
QString byUnits(const VehicleUnits &units, const QString &usGallons, const QString &imperialGallons,
                const QString &litresPer100, const QString &kilometresPerLitre);

// A text an owner may have written for miles and US gallons (a help file),
// said in the vehicle's units ("Current Mileage:" becomes "Current
// Odometer:" for a kilometre vehicle, "3000 miles" "5000 km"). Where it
// holds a figure the rewriting cannot convert (a volume, an economy,
// "5,000 miles"), the text stays as written, since a figure under a renamed
// unit would mislead.
QString inUnitsOrAsWritten(const QString &text, const VehicleUnits &units);

} // namespace store
