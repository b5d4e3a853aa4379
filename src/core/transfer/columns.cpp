/*
 * Matches an imported file's header cells against fixed word lists to tell which column holds each
 * need of a log, which units its odometer and volume figures are in, which columns name a unit per
 * row, and which names a vehicle. Each header is first split by headerWords into lower-case,
 * accent-free words and also joined into one compact string, so "Odometer (km)" gives the words
 * "odometer" and "km" and the compact "odometerkm". findColumns places the needs, and fileUnits
 * then reads units from the placed columns, falling back to an economy column and then to a price
 * per volume.
 */
#include "core/transfer/columns.h"

#include <QCoreApplication>

namespace transfer {

namespace {

// A header's words in lower case, and all of them run together.
struct Words {
    QStringList list;
    QString compact;

    // An entry matches when it is one of the words or the whole compact string, so "Fuel_Economy"
    // matches "fueleconomy", while "km" never matches "kms", since entries are compared whole.
    bool has(std::initializer_list<const char *> words) const
    {
        for (const char *w : words) {
            if (list.contains(QLatin1String(w)) || compact == QLatin1String(w))
                return true;
        }
        return false;
    }
};

Words wordsOf(const QString &header)
{
    Words w;
    w.list = headerWords(header);
    w.compact = w.list.join(QString());
    return w;
}

} // namespace

QStringList headerWords(const QString &header)
{
    QStringList list;
    QString word;
    // "Kilométrage" as "kilometrage", "Coût" as "cout".
    for (const QChar c : header.toLower().normalized(QString::NormalizationForm_KD)) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (c.category() != QChar::Mark_NonSpacing && !word.isEmpty()) {
            list << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        list << word;
    return list;
}

namespace {

bool isEconomy(const Words &w)
{
    // "mpg" and "100km" are found anywhere in the compact string ("Fuel Economy (MPG)",
    // "L/100km"); the other entries must be whole words or the whole compact string.
    return w.compact.contains(QLatin1String("mpg")) || w.compact.contains(QLatin1String("100km"))
           || w.has({"per", "economy", "consumption", "kml", "kmpl", "kpl", "fueleconomy", "verbrauch",
                     "consommation"});
}

// A price per litre names a volume too, but holds money.
bool isMoney(const Words &w)
{
    // These are matched anywhere in the compact string, so "Preis/l", "price_per_litre" and "Total
    // Cost" all count as money; "amount" and "paid" count only as whole words.
    for (const char *word : {"price", "cost", "preis", "prix", "kosten", "cout", "montant", "betrag"}) {
        if (w.compact.contains(QLatin1String(word)))
            return true;
    }
    return w.has({"amount", "paid"});
}

bool namesImperial(const Words &w)
{
    return w.has({"imperial", "imp", "uk"});
}

DistanceUnit distanceIn(const Words &w)
{
    // Kilometre words are tried first, so a header naming both units reads as kilometres. "mi"
    // must stand as a whole word.
    if (w.has({"km", "kms", "kilometres", "kilometers", "kilometre", "kilometer", "kilometerstand", "kmstand",
               "kilometrage"}))
        return DistanceUnit::Kilometres;
    if (w.has({"miles", "mile", "mi"}))
        return DistanceUnit::Miles;
    return DistanceUnit::Unnamed;
}

VolumeUnit volumeIn(const Words &w)
{
    // "l" counts only as a whole word, as in "Preis/l". Gallons are US gallons unless "imperial",
    // "imp" or "uk" is also among the words.
    if (w.has({"litres", "liters", "litre", "liter", "l", "ltr"}))
        return VolumeUnit::Litres;
    if (w.has({"gallons", "gallon", "gal", "imperialgallons"}))
        return namesImperial(w) ? VolumeUnit::ImperialGallons : VolumeUnit::UsGallons;
    return VolumeUnit::Unnamed;
}

bool fits(Need need, const Words &w)
{
    switch (need) {
    case Need::Date: return w.has({"date", "datum", "data"});
    case Need::Odometer:
        // Economy columns are kept from the odometer and the volume, so "km per litre" is neither;
        // money is kept from the volume, so "Price per litre" is not one.
        return !isEconomy(w)
               && w.has({"odometer", "mileage", "odo", "kilometerstand", "kmstand", "tachostand", "kilometrage",
                         "compteur"});
    case Need::Gallons:
        return !isEconomy(w) && !isMoney(w)
               && (volumeIn(w) != VolumeUnit::Unnamed
                   || w.has({"volume", "quantity", "qty", "menge", "quantite", "fuelconsumed", "tankmenge"}));
    // Description falls through to the code after the switch, as would any value outside the enum.
    case Need::Description: break;
    }
    return w.has({"description", "notes", "note", "comment", "comments", "beschreibung", "bemerkung", "notiz",
                  "notizen", "remarque", "remarques", "commentaire"});
}

} // namespace

QList<Need> needs(LogKind kind)
{
    // The order is kept by findColumns and unplaced, so missing needs are reported date first.
    if (kind == LogKind::Fuel)
        return {Need::Date, Need::Odometer, Need::Gallons};
    return {Need::Date, Need::Odometer, Need::Description};
}

QString needName(Need need)
{
    switch (need) {
    case Need::Date: return QStringLiteral("date");
    case Need::Odometer: return QStringLiteral("odometer");
    case Need::Gallons: return QStringLiteral("gallons");
    case Need::Description: break;
    }
    return QStringLiteral("description");
}

// Returns a reference so findColumns can assign through it; the const overload reuses it only to
// read.
int &ColumnMap::at(Need need)
{
    switch (need) {
    case Need::Date: return date;
    case Need::Odometer: return odometer;
    case Need::Gallons: return gallons;
    case Need::Description: break;
    }
    return description;
}

int ColumnMap::at(Need need) const
{
    return const_cast<ColumnMap *>(this)->at(need);
}

ColumnMap findColumns(const QStringList &header, LogKind kind, const store::VehicleUnits &units)
{
    QList<Words> words;
    for (const QString &h : header)
        words << wordsOf(h);
    ColumnMap map;
    for (Need need : needs(kind)) {
        for (int i = 0; i < words.size(); ++i) {
            if (!fits(need, words.at(i)))
                continue;
            // The first fitting column is kept; for date, odometer and description the search then
            // stops.
            if (map.at(need) < 0)
                map.at(need) = i;
            if (need != Need::Gallons)
                break;
            // Of a file that gives the volume in several units, the vehicle's.
            const VolumeUnit unit = volumeIn(words.at(i));
            // For a metric vehicle and the header "Gallons, Litres", column 0 is kept first (US
            // gallons, not the vehicle's unit), then column 1 replaces it. An unnamed "Volume"
            // column is kept but does not end the search, since an unnamed unit would pass
            // sameUnit.
            if (unit != VolumeUnit::Unnamed && sameUnit(unit, units)) {
                map.at(need) = i;
                break;
            }
        }
    }
    return map;
}

QList<Need> unplaced(const ColumnMap &map, LogKind kind)
{
    QList<Need> missing;
    for (Need need : needs(kind)) {
        if (map.at(need) < 0)
            missing << need;
    }
    return missing;
}

FileUnits fileUnits(const QStringList &header, const ColumnMap &map)
{
    FileUnits units;
    // Indices outside the header are passed over, leaving the unit unnamed.
    if (map.odometer >= 0 && map.odometer < header.size()) {
        units.distance = distanceIn(wordsOf(header.at(map.odometer)));
        if (units.distance != DistanceUnit::Unnamed)
            units.distanceFrom = header.at(map.odometer);
    }
    if (map.gallons >= 0 && map.gallons < header.size()) {
        units.volume = volumeIn(wordsOf(header.at(map.gallons)));
        if (units.volume != VolumeUnit::Unnamed)
            units.volumeFrom = header.at(map.gallons);
    }
    // An economy column speaks for the units the other columns leave unsaid:
    // "mpg" is miles over US gallons, "L/100km" kilometres over litres.
    for (const QString &h : header) {
        const Words w = wordsOf(h);
        if (!isEconomy(w))
            continue;
        DistanceUnit distance = distanceIn(w);
        VolumeUnit volume = volumeIn(w);
        if (w.compact.contains(QLatin1String("mpg"))) {
            distance = DistanceUnit::Miles;
            volume = namesImperial(w) ? VolumeUnit::ImperialGallons : VolumeUnit::UsGallons;
        } else if (w.compact.contains(QLatin1String("100km"))) {
            distance = DistanceUnit::Kilometres;
            volume = VolumeUnit::Litres;
        }
        if (distance == DistanceUnit::Unnamed || volume == VolumeUnit::Unnamed)
            continue; // a price per gallon says nothing of the distance
        // Only units the placed columns left unnamed are filled, and only for needs that have a
        // column. With "Odometer, Gallons, MPG" the distance becomes miles, from "MPG", and the
        // volume stays US gallons, from "Gallons".
        if (units.distance == DistanceUnit::Unnamed && map.odometer >= 0) {
            units.distance = distance;
            units.distanceFrom = h;
        }
        if (units.volume == VolumeUnit::Unnamed && map.gallons >= 0) {
            units.volume = volume;
            units.volumeFrom = h;
        }
        // Only the first economy column that names both a distance and a volume is used.
        break;
    }
    // A price per litre (or per gallon) says what the volumes are counted in
    // where their own column does not: "Menge" beside "Preis/l".
    if (units.volume == VolumeUnit::Unnamed && map.gallons >= 0) {
        for (const QString &h : header) {
            const Words w = wordsOf(h);
            if (isMoney(w) && volumeIn(w) != VolumeUnit::Unnamed) {
                units.volume = volumeIn(w);
                units.volumeFrom = h;
                break;
            }
        }
    }
    return units;
}

UnitColumns unitColumns(const QStringList &header)
{
    UnitColumns columns;
    for (int i = 0; i < header.size(); ++i) {
        const Words w = wordsOf(header.at(i));
        // "Price per Volume Unit" is money, not a unit.
        if ((!w.has({"unit", "units"}) && !w.compact.endsWith(QLatin1String("unit"))) || isMoney(w))
            continue;
        // Distance is tried before volume, so one header fills at most one of the two, and the
        // first header of each kind wins.
        if (columns.distance < 0 && w.has({"distance", "odometer", "mileage", "distanceunit", "odometerunit"}))
            columns.distance = i;
        else if (columns.volume < 0 && w.has({"volume", "fuel", "volumeunit", "fuelunit"}))
            columns.volume = i;
    }
    return columns;
}

bool readUnitCell(const QString &cell, DistanceUnit &out)
{
    // An empty cell succeeds as Unnamed, so such a row falls back to what the header says; a
    // non-empty cell naming no unit fails. "US_GALLON" splits into "us" and "gallon" and reads as
    // US gallons.
    if (cell.trimmed().isEmpty()) {
        out = DistanceUnit::Unnamed;
        return true;
    }
    out = distanceIn(wordsOf(cell));
    return out != DistanceUnit::Unnamed;
}

bool readUnitCell(const QString &cell, VolumeUnit &out)
{
    if (cell.trimmed().isEmpty()) {
        out = VolumeUnit::Unnamed;
        return true;
    }
    out = volumeIn(wordsOf(cell));
    return out != VolumeUnit::Unnamed;
}

store::VehicleUnits unitsOf(DistanceUnit unit)
{
    store::VehicleUnits u;
    // Miles and Unnamed leave the VehicleUnits as default-constructed.
    if (unit == DistanceUnit::Kilometres)
        u.system = store::UnitSystem::KilometresLitres;
    return u;
}

store::VehicleUnits unitsOf(VolumeUnit unit)
{
    store::VehicleUnits u;
    if (unit == VolumeUnit::Litres)
        u.system = store::UnitSystem::KilometresLitres;
    else if (unit == VolumeUnit::ImperialGallons)
        u.system = store::UnitSystem::MilesImperialGallons;
    return u;
}

bool sameUnit(DistanceUnit unit, const store::VehicleUnits &units)
{
    // Only metric against non-metric is compared, so miles agree with either gallon system;
    // Unnamed agrees with any units.
    return unit == DistanceUnit::Unnamed || units.metric() == (unit == DistanceUnit::Kilometres);
}

bool sameUnit(VolumeUnit unit, const store::VehicleUnits &units)
{
    // US gallons and Unnamed map to the default-constructed system, so US gallons agree only with
    // vehicles whose system equals that default.
    return unit == VolumeUnit::Unnamed || unitsOf(unit).system == units.system;
}

QString unitName(DistanceUnit unit)
{
    // Every unit other than kilometres, Unnamed included, is shown as "miles".
    return unit == DistanceUnit::Kilometres ? QCoreApplication::translate("Import",
                                                                          "km") : QCoreApplication::translate("Import", "miles");
}

QString unitName(VolumeUnit unit)
{
    switch (unit) {
    case VolumeUnit::Litres: return QCoreApplication::translate("Import", "litres");
    case VolumeUnit::ImperialGallons: return QCoreApplication::translate("Import", "imperial gallons");
    case VolumeUnit::UsGallons:
    case VolumeUnit::Unnamed: break;
    }
    // Unnamed is shown as US gallons.
    return QCoreApplication::translate("Import", "US gallons");
}

QString volumeName(const store::VehicleUnits &units)
{
    if (units.metric())
        return unitName(VolumeUnit::Litres);
    return unitName(units.system == store::UnitSystem::MilesImperialGallons ? VolumeUnit::ImperialGallons
                                                                             : VolumeUnit::UsGallons);
}

int vehicleColumn(const QStringList &header)
{
    for (int i = 0; i < header.size(); ++i) {
        // The first matching column wins.
        if (wordsOf(header.at(i)).has({"vehicle", "car", "carname", "vehiclename"}))
            return i;
    }
    return -1;
}

} // namespace transfer
