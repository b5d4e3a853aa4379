/*
 * Maps a vehicle's units to the codes of its units file, display names, conversion factors and
 * rounded figures, and rewrites text written for miles and US gallons into the vehicle's units.
 * The units file holds one record of two codes, a system code and an economy code, which
 * readVehicleUnits matches back against unitChoices. Text rewriting runs in two steps:
 * convertedFigures turns counted miles into kilometres, then replaceWords renames unit words
 * through a regular expression built from a word table. inUnitsOrAsWritten returns the text
 * unchanged when a figure would be left unconverted under a renamed unit. The rounding helpers
 * turn exact conversions into numbers a person would pick.
 */
#include "core/store/units.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace store {

namespace {

// US gallons, the default system, is handled by the final return after the switch.
QString systemCode(UnitSystem system)
{
    switch (system) {
    case UnitSystem::MilesImperialGallons:
        return QStringLiteral("MI-IMP");
    case UnitSystem::KilometresLitres:
        return QStringLiteral("KM");
    case UnitSystem::MilesUsGallons:
        break;
    }
    return QStringLiteral("MI-US");
}

QString economyCode(const VehicleUnits &units)
{
    // A miles vehicle always writes "MPG" whatever litresPer100 holds, which matches operator==,
    // which ignores that flag for such vehicles.
    if (!units.metric())
        return QStringLiteral("MPG");
    return units.litresPer100 ? QStringLiteral("L/100KM") : QStringLiteral("KM/L");
}

// Counts how many of the vehicle's distance unit make one mile: 1 for miles, 1.609344 for
// kilometres. The converters divide two of these factors.
double kilometresPerUnit(const VehicleUnits &units)
{
    return units.metric() ? kKilometresPerMile : 1.0;
}

// Litres in one of the vehicle's volume units: 4.54609 imperial, 1 metric, 3.785411784 US.
double litresPerUnit(const VehicleUnits &units)
{
    switch (units.system) {
    case UnitSystem::MilesImperialGallons:
        return kLitresPerImperialGallon;
    case UnitSystem::KilometresLitres:
        return 1.0;
    case UnitSystem::MilesUsGallons:
        break;
    }
    return kLitresPerUsGallon;
}

using Words = QList<std::pair<QString, QString>>;

// The words of a fuel log, said the way an owner outside the United States
// reads them. `per100`: economy shown as fuel used per distance.
Words fuelWords(bool per100)
{
    return {{QStringLiteral("Gas Mileage Tracking"), QStringLiteral("Fuel Economy Tracking")},
            {QStringLiteral("GAS MILEAGE"), per100 ? QStringLiteral("FUEL USE") : QStringLiteral("FUEL ECONOMY")},
            // Short: these stand in narrow captions of the main screen.
            {QStringLiteral("Gas Mileage"), per100 ? QStringLiteral("Fuel Use") : QStringLiteral("Economy")},
            {QStringLiteral("Gas Usage"), QStringLiteral("Fuel Usage")},
            {QStringLiteral("Gas Log"), QStringLiteral("Fuel Log")},
            {QStringLiteral("gas log"), QStringLiteral("fuel log")},
            {QStringLiteral("gas file"), QStringLiteral("fuel log file")},
            {QStringLiteral("gas mileage"), per100 ? QStringLiteral("fuel use") : QStringLiteral("fuel economy")},
            {QStringLiteral("fuel mileage"), per100 ? QStringLiteral("fuel use") : QStringLiteral("fuel economy")}};
}

// Longer phrases first where one begins another ("Miles per gallon" before
// "Miles"): the words are replaced in one pass, so that a word put in is
// never replaced again ("gallons" in "Imperial gallons").
Words wordsFor(const VehicleUnits &units)
{
    if (units.system == UnitSystem::MilesImperialGallons) {
        return Words{{QStringLiteral("Miles per gallon"), QStringLiteral("Miles per imperial gallon")},
                     {QStringLiteral("miles per gallon"), QStringLiteral("miles per imperial gallon")},
                     {QStringLiteral("MPG"), QStringLiteral("MPG (imp.)")},
                     {QStringLiteral("GALLONS"), QStringLiteral("IMP GAL")},
                     {QStringLiteral("GALS"), QStringLiteral("IMP GAL")},
                     {QStringLiteral("Gallons"), QStringLiteral("Imperial gallons")},
                     {QStringLiteral("gallons"), QStringLiteral("imperial gallons")},
                     {QStringLiteral("gallon"), QStringLiteral("imperial gallon")}}
            + fuelWords(false);
    }
    // fuelWords comes before "MILEAGE", "Mileage" and "mileage", so "Gas Mileage" is matched whole
    // rather than as "Gas " followed by a renamed "Mileage". "(Miles)" likewise comes before
    // "Miles".
    const bool per100 = units.litresPer100;
    return Words{{QStringLiteral("Miles per gallon"),
                  per100 ? QStringLiteral("Litres per 100 km") : QStringLiteral("Kilometres per litre")},
                 {QStringLiteral("miles per gallon"),
                  per100 ? QStringLiteral("litres per 100 km") : QStringLiteral("kilometres per litre")}}
        + fuelWords(per100)
        + Words{{QStringLiteral("MPG"), per100 ? QStringLiteral("L/100 km") : QStringLiteral("km/L")},
                {QStringLiteral("(Miles)"), QStringLiteral("(km)")},
                {QStringLiteral("MILEAGE"), QStringLiteral("ODOMETER")},
                {QStringLiteral("Mileage"), QStringLiteral("Odometer")},
                {QStringLiteral("mileage"), QStringLiteral("odometer reading")},
                {QStringLiteral("MILES"), QStringLiteral("KM")},
                {QStringLiteral("Miles"), QStringLiteral("Kilometres")},
                {QStringLiteral("miles"), QStringLiteral("kilometres")},
                {QStringLiteral("GALLONS"), QStringLiteral("LITRES")},
                {QStringLiteral("GALS"), QStringLiteral("LITRES")},
                {QStringLiteral("Gallons"), QStringLiteral("Litres")},
                {QStringLiteral("gallons"), QStringLiteral("litres")},
                {QStringLiteral("gallon"), QStringLiteral("litre")}};
}

// The words of one choice of units, and one pattern that finds any of them.
struct WordTable {
    // Maps each source word to its replacement; a match's captured text is looked up here.
    QHash<QString, QString> to;
    // An alternation of every source word in wordsFor order. At a given position the first listed
    // alternative that matches wins, which is why longer phrases are listed first.
    QRegularExpression any;
};

WordTable wordTable(const VehicleUnits &units)
{
    WordTable table;
    QStringList alternatives;
    for (const auto &[from, to] : wordsFor(units)) {
        table.to.insert(from, to);
        // Words are escaped so that "(Miles)" and "L/100" match literally.
        alternatives << QRegularExpression::escape(from);
    }
    table.any.setPattern(alternatives.join(u'|'));
    return table;
}

const WordTable &wordTableFor(const VehicleUnits &units)
{
    // Each table is built once on first use. The flag passed for imperial is ignored by wordsFor.
    // No US table exists because inUnitsOrAsWritten returns before calling replaceWords for US
    // units.
    static const WordTable imperial = wordTable({UnitSystem::MilesImperialGallons, true});
    static const WordTable per100 = wordTable({UnitSystem::KilometresLitres, true});
    static const WordTable perLitre = wordTable({UnitSystem::KilometresLitres, false});
    if (units.system == UnitSystem::MilesImperialGallons)
        return imperial;
    return units.litresPer100 ? per100 : perLitre;
}

QString replaceWords(const QString &text, const VehicleUnits &units)
{
    const WordTable &table = wordTableFor(units);
    QString result;
    qsizetype from = 0;
    // Matches do not overlap, and text after a match is copied unscanned, so an inserted word is
    // never replaced again: "Gallons" becomes "Imperial gallons" and stays that way.
    for (auto it = table.any.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        // Every match is one of the table's keys, so the lookup always finds a replacement.
        result += table.to.value(match.captured());
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    return result;
}

// A distance written as a figure in miles ("3000 miles", "a 3000 mile
// interval", "60000 to 105000 miles"), converted with it; a figure that is
// part of another ("5,000", "12000-15000", a "%3" placeholder) is left.
QString convertedFigures(const QString &text, const VehicleUnits &units)
{
    // The lookbehind rejects a digit run that follows a letter, digit, "%", ".", ",", "/" or "-",
    // so neither "5,000 miles" nor "12000-15000 miles" is matched, since each match would have to
    // begin in the middle of a figure. "miles?" accepts both "mile" and "miles".
    static const QRegularExpression counted(QStringLiteral("(?<![\\w%.,/-])(\\d+)(?: to (\\d+))? miles?\\b"));
    const auto scaled = [&units](const QString &figure) {
        // Example: "3000" gives 3000 × 1.609344 = 4828.03, which roundNumber makes 5000. A figure
        // too long for qint64 parses as 0.
        return QString::number(scaledDistance(figure.toLongLong(), units));
    };
    QString result;
    qsizetype from = 0;
    for (auto it = counted.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(from, match.capturedStart() - from);
        result += scaled(match.captured(1));
        if (match.hasCaptured(2))
            result += QStringLiteral(" to ") + scaled(match.captured(2));
        // The unit becomes " km" whether the source said "mile" or "miles": "1 mile" gives 1.609,
        // rounded below 10 to "2 km".
        result += QStringLiteral(" km");
        from = match.capturedEnd();
    }
    result += QStringView(text).mid(from);
    // This runs before replaceWords so that the article agrees; otherwise "a mileage" would become
    // "a odometer reading".
    static const QRegularExpression article(QStringLiteral("\\ba mileage\\b"));
    result.replace(article, QStringLiteral("an odometer reading"));
    return result;
}

} // namespace

bool operator==(const VehicleUnits &a, const VehicleUnits &b)
{
    // The economy view means nothing for a vehicle counted in miles.
    return a.system == b.system && (!a.metric() || a.litresPer100 == b.litresPer100);
}

bool operator!=(const VehicleUnits &a, const VehicleUnits &b)
{
    return !(a == b);
}

QList<VehicleUnits> unitChoices()
{
    // readVehicleUnits matches file codes against this list, so every choice needs a distinct pair
    // of codes. The `true` on the two miles choices has no effect.
    return {{UnitSystem::MilesUsGallons, true},
            {UnitSystem::MilesImperialGallons, true},
            {UnitSystem::KilometresLitres, true},
            {UnitSystem::KilometresLitres, false}};
}

QString unitChoiceText(const VehicleUnits &units)
{
    switch (units.system) {
    case UnitSystem::MilesImperialGallons:
        return QCoreApplication::translate("Units", "Miles, imperial gallons (MPG)");
    case UnitSystem::KilometresLitres:
        return units.litresPer100 ? QCoreApplication::translate("Units", "Kilometres, litres (L/100 km)")
                                  : QCoreApplication::translate("Units", "Kilometres, litres (km/L)");
    case UnitSystem::MilesUsGallons:
        break;
    }
    return QCoreApplication::translate("Units", "Miles, US gallons (MPG)");
}

VehicleUnits unitsForMeasurementSystem(int measurementSystem)
{
    switch (measurementSystem) {
    case QLocale::MetricSystem:
        return {UnitSystem::KilometresLitres, true};
    case QLocale::ImperialUKSystem:
        return {UnitSystem::MilesImperialGallons, true};
    default:
        // Any other measurement system, US included, gives the default of miles and US gallons.
        return {};
    }
}

QString unitsFilePath(const store::Stem &stem)
{
    return vehicleFilePath(stem, VehicleFile::Units);
}

QString unitsLine(const VehicleUnits &units)
{
    // Kilometres with km/L gives the two texts "KM" and "KM/L"; US gallons gives "MI-US" and
    // "MPG".
    return RecordWriter().text(systemCode(units.system)).text(economyCode(units)).line();
}

bool readVehicleUnits(const QString &stem, VehicleUnits &out, QString *error)
{
    const QString path = unitsFilePath(stem);
    // A vehicle without a units file reads as miles and US gallons, and this counts as success.
    if (!standsThere(path)) {
        out = {};
        return true;
    }
    RecordReader reader;
    QString why;
    if (!RecordReader::open(path, reader, &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    QString system;
    QString economy;
    if (!reader.readText(system) || !reader.readText(economy)) {
        if (error)
            *error = fileError(path, reader.errorString());
        return false;
    }
    // The two codes must match the same choice; a known system code paired with an unknown economy
    // code falls through to the error.
    for (const VehicleUnits &choice : unitChoices()) {
        if (systemCode(choice.system) == system && economyCode(choice) == economy) {
            out = choice;
            return true;
        }
    }
    if (error)
        *error = fileError(path, QCoreApplication::translate("Units",
                                                             "unknown units \"%1\", \"%2\"").arg(system, economy));
    return false;
}

bool writeVehicleUnits(const QString &stem, const VehicleUnits &units, QString *error)
{
    const QString path = unitsFilePath(stem);
    QString why;
    if (!rewriteFile(path, {unitsLine(units)}, &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    return true;
}

qint64 roundNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Negative values round as their magnitude and take the sign back.
    if (value < 0)
        return -roundNumber(-value);
    // Below 10, ordinary rounding applies: 1.609 gives 2.
    if (value < 10)
        return std::llround(value);
    static constexpr double kSteps[] = {1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 7.5, 8, 10};
    // The value is split into a power of ten and a mantissa in [1, 10). For 4828, the power is
    // 1000 and the mantissa 4.828; step 5 is closest, so the result is 5000. Only a strictly
    // closer step replaces `best`, so a tie keeps the smaller step.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    const double mantissa = value / power;
    double best = kSteps[0];
    for (double step : kSteps) {
        if (std::abs(step - mantissa) < std::abs(best - mantissa))
            best = step;
    }
    return std::llround(best * power);
}

qint64 roundInterval(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value < 0)
        return -roundInterval(-value);
    constexpr double kTolerance = 0.04;
    // Tries the coarsest power of ten first, then half of it, working down to 1. For 168981,
    // 200000 and 150000 lie more than 6759 (4 %) away, while 170000 lies 1019 away and is
    // returned. Values below 1 skip the loop.
    for (double step = std::pow(10.0, std::floor(std::log10(value))); step >= 1; step /= 10) {
        for (const double s : {step, step / 2}) {
            const double near = std::round(value / s) * s;
            if (near > 0 && std::abs(near - value) <= kTolerance * value)
                return std::llround(near);
        }
    }
    // Nothing within 4 % on any step of 1 or above: plain rounding.
    return std::llround(value);
}

qint64 scaledDistance(qint64 miles, const VehicleUnits &units)
{
    // Miles vehicles keep the figure unchanged; kilometres are rounded, so 1000 miles gives
    // 1609.344, whose mantissa 1.609 is closest to step 1.5, giving 1500.
    if (!units.metric())
        return miles;
    return roundNumber(double(miles) * kKilometresPerMile);
}

qint64 mileageBand(const VehicleUnits &units)
{
    return scaledDistance(1000, units);
}

double convertDistance(double value, const VehicleUnits &from, const VehicleUnits &to)
{
    // From miles to kilometres, the value is multiplied by 1.609344 / 1; converting between two
    // miles systems multiplies by 1.
    return value * kilometresPerUnit(to) / kilometresPerUnit(from);
}

double convertVolume(double value, const VehicleUnits &from, const VehicleUnits &to)
{
    // US gallons to litres multiplies by 3.785411784 / 1; imperial to US gallons multiplies by
    // 4.54609 / 3.785411784.
    return value * litresPerUnit(from) / litresPerUnit(to);
}

double convertEconomy(double value, const VehicleUnits &from, const VehicleUnits &to)
{
    // Economy is stored as distance per volume for every choice, so both factors apply. For
    // example, 30 US MPG to kilometres gives 30 × 1.609344 × (1 / 3.785411784), about 12.75 km/L.
    return value * (kilometresPerUnit(to) / kilometresPerUnit(from)) * (litresPerUnit(to) / litresPerUnit(from));
}

double displayedEconomy(double distancePerVolume, const VehicleUnits &units)
{
    if (!units.consumption() || distancePerVolume == 0)
        return distancePerVolume;
    // Example: 12.5 km/L shows as 8 L/100 km. A zero economy returns before the division.
    return 100.0 / distancePerVolume;
}

QString distanceUnit(const VehicleUnits &units)
{
    return units.metric() ? QCoreApplication::translate("Units", "km") : QCoreApplication::translate("Units", "miles");
}

QString economyUnit(const VehicleUnits &units)
{
    if (units.metric())
        return units.litresPer100 ? QCoreApplication::translate("Units",
                                                                "L/100 km") : QCoreApplication::translate("Units", "km/L");
    return units.system == UnitSystem::MilesImperialGallons ? QCoreApplication::translate("Units",
        "MPG (imp.)") : QCoreApplication::translate("Units", "MPG");
}

QString byUnits(const VehicleUnits &units, const QString &miles, const QString &kilometres)
{
    return units.metric() ? kilometres : miles;
}

QString byUnits(const VehicleUnits &units, const QString &usGallons, const QString &imperialGallons,
                const QString &litresPer100, const QString &kilometresPerLitre)
{
    switch (units.system) {
    case UnitSystem::MilesUsGallons: return usGallons;
    case UnitSystem::MilesImperialGallons: return imperialGallons;
    case UnitSystem::KilometresLitres: break;
    }
    return units.litresPer100 ? litresPer100 : kilometresPerLitre;
}

QString inUnitsOrAsWritten(const QString &text, const VehicleUnits &units)
{
    // US-mile text is already in these units and is returned as written.
    if (units.system == UnitSystem::MilesUsGallons)
        return text;
    // Volumes and economies are not converted: with their unit renamed they
    // would be wrong figures.
    static const QRegularExpression volume(
        QStringLiteral("\\d\\s*(?:gallons?|gal\\b|quarts?|qt\\b|miles per gallon|mpg\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    // This check also covers imperial vehicles, whose gallon words would otherwise be renamed
    // around a figure that was never converted.
    if (text.contains(volume))
        return text;
    // Only kilometre vehicles have figures to convert; for imperial vehicles the text goes
    // straight to word renaming.
    const QString figures = units.metric() ? convertedFigures(text, units) : text;
    // A distance left in miles ("5,000 miles", "10k miles") would read as
    // kilometres once its unit is renamed.
    static const QRegularExpression miles(QStringLiteral("\\d\\s*k?\\s*(?:miles?|mi)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // If a miles figure survives conversion (for example "5,000 miles" contains "0 miles"), the
    // original text is returned, discarding even the figures that were converted.
    if (units.metric() && figures.contains(miles))
        return text;
    return replaceWords(figures, units);
}

} // namespace store
