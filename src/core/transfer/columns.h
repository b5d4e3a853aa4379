#pragma once
// What the header of an imported file says: which column holds what a log
// needs, in which units its figures are, and which column names a vehicle.
// Names are matched by their words, without regard to case, blanks or
// punctuation ("Odometer (km)", "imperial_gallons").
#include "core/store/units.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace transfer {

enum class LogKind { Fuel, Maintenance };

// What a log needs from a file, in this order: date, odometer, and gallons
// (fuel) or description (maintenance).
enum class Need { Date, Odometer, Gallons, Description };
QList<Need> needs(LogKind kind);
QString needName(Need need);

// Column of each need in the file, -1 where none was placed.
struct ColumnMap {
    int date = -1;
    int odometer = -1;
    int gallons = -1;
    int description = -1;

    int &at(Need need);
    int at(Need need) const;
};

// Places the needs by header name: "date"; "odometer" or "mileage";
// "gallons", "litres", "volume" or "quantity"; "description" or "notes".
// An economy column ("mpg", "km_per_litre") is never taken for a volume.
// The first matching column wins, but among volume columns one in the
// vehicle's own unit.
ColumnMap findColumns(const QStringList &header, LogKind kind, const store::VehicleUnits &units = {});
// The needs of the kind that have no column.
QList<Need> unplaced(const ColumnMap &map, LogKind kind);

enum class DistanceUnit { Unnamed, Miles, Kilometres };
enum class VolumeUnit { Unnamed, UsGallons, ImperialGallons, Litres };

// The units of the file's odometer readings and volumes: named by their own
// columns ("odometer_km", "litres"), else implied by an economy column
// ("mpg": miles and US gallons), else unnamed. `from` keeps the header that
// gave each.
struct FileUnits {
    DistanceUnit distance = DistanceUnit::Unnamed;
    VolumeUnit volume = VolumeUnit::Unnamed;
    QString distanceFrom;
    QString volumeFrom;
};
FileUnits fileUnits(const QStringList &header, const ColumnMap &map);

// Columns that name each row's unit ("Distance Unit", "Volume Unit"), -1
// where none: a row's cell there outweighs what the header says.
struct UnitColumns {
    int distance = -1;
    int volume = -1;
};
UnitColumns unitColumns(const QStringList &header);
// A unit cell: "MILE", "KILOMETER", "km"; "US_GALLON", "IMPERIAL_GALLON",
// "LITER", "l". An empty cell is Unnamed; false for one that names no unit.
bool readUnitCell(const QString &cell, DistanceUnit &out);
bool readUnitCell(const QString &cell, VolumeUnit &out);

// A named unit as the vehicle units whose figures are in it, for the
// conversions of store/units.h.
store::VehicleUnits unitsOf(DistanceUnit unit);
store::VehicleUnits unitsOf(VolumeUnit unit);
bool sameUnit(DistanceUnit unit, const store::VehicleUnits &units);
bool sameUnit(VolumeUnit unit, const store::VehicleUnits &units);
// "miles", "km", "US gallons", "imperial gallons", "litres".
QString unitName(DistanceUnit unit);
QString unitName(VolumeUnit unit);
QString volumeName(const store::VehicleUnits &units);

// A header's words in lower case without accents ("Coût total": "cout",
// "total").
QStringList headerWords(const QString &header);

// The column that names a vehicle ("car name", "vehicle"), -1 when none.
int vehicleColumn(const QStringList &header);

} // namespace transfer
