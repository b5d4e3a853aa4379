/*
 * Checks a fuel-up typed into the dialog and forms the figures the owner reads. checkFuelUp takes
 * the date, the odometer, the volume, the costs and the economy in the order of FuelUpPrompt. For
 * each message it calls ask, and it stops with a focus field at an error or a refused question;
 * only an Accepted result carries a record and facts. The bounds are set in US gallons and
 * converted into the vehicle's units before any comparison. The remaining functions serve the
 * viewer and the limits: number forms, the baseline row and the log's words.
 */
#include "core/fuel/fuelrules.h"

#include "core/fuel/fuellogfile.h"
#include "core/store/money.h"
#include "core/store/values.h"
#include "core/platform/dates.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace fuel {

namespace {

// In miles per US gallon; mostPlausibleMpg converts it for other unit systems.
constexpr double kMaxPlausibleMpg = 80;

FuelUpResult stopAt(FuelUpField field)
{
    FuelUpResult result;
    result.kind = FuelUpResult::Stopped;
    result.focus = field;
    return result;
}

FuelUpResult invalid()
{
    FuelUpResult result;
    result.kind = FuelUpResult::Invalid;
    return result;
}

} // namespace

// Outside US units the bound is converted from the default units and rounded, so the question
// names a round ceiling rather than a figure such as 34.0143.
double mostPlausibleMpg(const store::VehicleUnits &units)
{
    return units.system == store::UnitSystem::MilesUsGallons
        ? kMaxPlausibleMpg
        : double(store::roundNumber(store::convertEconomy(kMaxPlausibleMpg, {}, units)));
}

bool isImplausibleMpg(double mpg, double avgMpg, const store::VehicleUnits &units)
{
    // With an average of 25, anything below 20 or above 30 asks. With no average (0), any positive
    // figure exceeds 1.2 * 0, so every measured fill-up asks, and implausibleFigures then says
    // there is no average yet.
    return mpg > mostPlausibleMpg(units) || mpg < 0.8 * avgMpg || mpg > 1.2 * avgMpg;
}

QString implausibleFigures(double mpg, double avgMpg, const store::VehicleUnits &units, const QLocale &locale)
{
    const QString unit = store::economyUnit(units);
    const auto shown = [&](double figure) {
        return economyFigureText(store::displayedEconomy(figure, units), locale) + u' ' + unit;
    };
    // The ceiling is tested first, so the message names it rather than the average. For a
    // consumption unit the shown figure falls as mpg rises, hence "less than".
    if (mpg > mostPlausibleMpg(units))
        return (units.consumption() ? QCoreApplication::translate("FuelRules", "This fill-up: %1, less than %2.")
                                    : QCoreApplication::translate("FuelRules", "This fill-up: %1, more than %2."))
            .arg(shown(mpg), shown(mostPlausibleMpg(units)));
    // Written negated so that a NaN average also reads as none.
    if (!(avgMpg > 0))
        return QCoreApplication::translate("FuelRules", "This fill-up: %1; no average yet.").arg(shown(mpg));
    return QCoreApplication::translate("FuelRules", "This fill-up: %1; the average: %2.")
        .arg(shown(mpg), shown(avgMpg));
}

// 150 US gallons converted and rounded; the dialog's check and the error message both use this
// figure.
double largestFillUp(const store::VehicleUnits &units)
{
    return double(store::roundNumber(store::convertVolume(kLargestFillUpGallons, {}, units)));
}

QString tooMuchFuelFigures(double volume, const store::VehicleUnits &units, const QLocale &locale)
{
    // The volume as typed may be any size; its figure is cut to a number a line holds.
    const QString typed = volume < 1e9 ? volumeText(volume, locale) : locale.toString(volume, 'g', 3);
    return store::byUnits(units,
                          QCoreApplication::translate("FuelRules", "This fill-up: %1 gallons; the most: %2 gallons."),
                          QCoreApplication::translate("FuelRules",
                                                      "This fill-up: %1 imperial gallons; the most: %2 imperial "
                                                      "gallons."),
                          QCoreApplication::translate("FuelRules", "This fill-up: %1 litres; the most: %2 litres."),
                          QCoreApplication::translate("FuelRules", "This fill-up: %1 litres; the most: %2 litres."))
        .arg(typed, volumeText(largestFillUp(units), locale));
}

// Only asks when both were typed. The 1e-9 slack keeps a difference of one cent, computed in
// binary, from landing just under 0.01. A price of 1.459 for 3.8 gallons makes 5.5442, so a total
// of 5.54 differs by 0.0042 and raises no question.
bool costsDisagree(const FillFacts &typed, double volume)
{
    // Less than a cent is the pump's own rounding (some cut instead of round).
    return typed.price && typed.total && std::abs(*typed.price * volume - *typed.total) >= 0.01 - 1e-9;
}

QString disagreeingCosts(const FillFacts &typed, double volume, const store::VehicleUnits &units,
                         const QLocale &locale)
{
    return store::byUnits(units,
                          QCoreApplication::translate("FuelRules",
                                                      "The price %1 for %2 gallons makes %3, not the total %4."),
                          QCoreApplication::translate("FuelRules",
                                                      "The price %1 for %2 imperial gallons makes %3, not the total %4."),
                          QCoreApplication::translate("FuelRules",
                                                      "The price %1 for %2 litres makes %3, not the total %4."),
                          QCoreApplication::translate("FuelRules",
                                                      "The price %1 for %2 litres makes %3, not the total %4."))
        .arg(store::formatUnitPrice(typed.price.value_or(0), locale), volumeText(volume, locale),
             store::formatMoney(typed.price.value_or(0) * volume, locale),
             store::formatMoney(typed.total.value_or(0), locale));
}

bool readWholeNumber(const QString &text, double &out)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

FuelUpResult checkFuelUp(const FuelUpInput &in, const FuelUpAsk &ask)
{
    // Errors call ask only to show the message and stop whatever it returns; questions stop when
    // it returns false.
    const QDate date = ui::parseDate(in.dateText);
    if (!date.isValid()) {
        ask(FuelUpPrompt::InvalidDate, {});
        return stopAt(FuelUpField::Date);
    }
    if (date > in.today) {
        ask(FuelUpPrompt::FutureDate, {});
        return stopAt(FuelUpField::Date);
    }
    if (store::isOldDate(date, in.today) && !ask(FuelUpPrompt::OldDate, {}))
        return stopAt(FuelUpField::Date);

    if (!store::IsAllDigits(in.mileageText)) {
        ask(FuelUpPrompt::MileageNotDigits, {});
        return stopAt(FuelUpField::Mileage);
    }
    // Read as 0, an empty box would store a fill-up that sorts first.
    if (in.mileageText.isEmpty()) {
        ask(FuelUpPrompt::NoMileage, {});
        return stopAt(FuelUpField::Mileage);
    }
    qint32 mileage = 0;
    // A digit string beyond the qint32 range gives Invalid without a message.
    if (!store::toInt32(store::Val(in.mileageText), mileage))
        return invalid();
    // A reading equal to the last one also asks.
    if (mileage <= in.last.Mileage && !ask(FuelUpPrompt::BelowLastMileage, {}))
        return stopAt(FuelUpField::Mileage);
    // Widened to qint64 so the sum cannot overflow near the qint32 limit.
    if (qint64(mileage) > qint64(in.currentMileage) + store::mileageBand(in.units)
        && !ask(FuelUpPrompt::FarAboveCurrent, {}))
        return stopAt(FuelUpField::Mileage);

    // The leading number decides whether there are gallons at all ("5x" has
    // 5); the whole text must then be one number. Both in the locale's form
    // or with a period.
    double wholeGallons = 0;
    // "5x" gives whole false and gallons 5: it passes the NoGallons test and ends as Invalid. "x"
    // gives 0 and the NoGallons error.
    const bool whole = store::readDecimal(in.gallonsText, wholeGallons, in.locale);
    const double gallons = whole ? wholeGallons : store::leadingDecimal(in.gallonsText, in.locale);
    // Negated so that NaN also counts as no gallons.
    if (!(gallons > 0)) {
        ask(FuelUpPrompt::NoGallons, {});
        return stopAt(FuelUpField::Gallons);
    }
    if (!whole)
        return invalid();
    // A volume no tank holds: a typing slip, or an exponent ("1e39") that
    // would store a figure the log cannot read back.
    if (gallons > largestFillUp(in.units)) {
        ask(FuelUpPrompt::TooMuchFuel, tooMuchFuelFigures(gallons, in.units, in.locale));
        return stopAt(FuelUpField::Gallons);
    }

    FillFacts facts;
    facts.full = in.full;
    facts.missedBefore = in.missedBefore;
    // One loop reads both amounts, each entry bound to its text, its optional and its field. A bad
    // price stops at Price before the total is read.
    const struct {
        const QString &text;
        std::optional<double> &amount;
        FuelUpField field;
    } amounts[] = {{in.priceText, facts.price, FuelUpField::Price}, {in.totalText, facts.total, FuelUpField::Total}};
    for (const auto &a : amounts) {
        double value = 0;
        switch (store::readMoney(a.text, value, in.locale)) {
        case store::MoneyText::Empty:
            break;
        case store::MoneyText::Amount:
            a.amount = value;
            break;
        case store::MoneyText::Invalid:
            ask(FuelUpPrompt::CostNotAmount, {});
            return stopAt(a.field);
        }
    }
    // Asked before withCost, which keeps both typed figures as given.
    if (costsDisagree(facts, gallons)
        && !ask(FuelUpPrompt::CostsDisagree, disagreeingCosts(facts, gallons, in.units, in.locale)))
        return stopAt(FuelUpField::Total);
    // Fills the missing one: price 1.459 for 3.8 gallons gives the total 5.54 in whole cents.
    facts = withCost(facts, gallons);
    // A price within the bound may still make a total beyond it.
    if (facts.total && *facts.total >= store::kLargestAmount) {
        ask(FuelUpPrompt::CostNotAmount, {});
        return stopAt(FuelUpField::Price);
    }

    // With the log given, the stretch open at the new reading comes from it and its facts;
    // otherwise the given tank, else one opened at the last record's reading.
    const OpenTank tank = !in.log.isEmpty() ? openTankAt(in.log, in.logFacts, mileage)
                                            : in.tank.value_or(tankFrom(in.last.Mileage));
    // Here whole is true, so wholeGallons equals gallons.
    const NewFillUpEconomy economy = newFillUpEconomy({mileage, wholeGallons, in.full, in.missedBefore}, tank);
    // Only a fill-up with an economy figure of its own is questioned.
    if (economy.measured && isImplausibleMpg(economy.economy, in.avgMpg, in.units)
        && !ask(FuelUpPrompt::Implausible, implausibleFigures(economy.economy, in.avgMpg, in.units, in.locale)))
        return stopAt(FuelUpField::None);

    FuelUpResult result;
    // While a mileage update is pending the question is skipped, but raiseMileage is still set.
    if (mileage > in.currentMileage) {
        if (!in.fuelUpdatePending && !ask(FuelUpPrompt::RaiseCurrentMileage, {}))
            return stopAt(FuelUpField::None);
        result.raiseMileage = true;
    }
    result.kind = FuelUpResult::Accepted;
    result.record.FuelDate = date;
    result.record.Mileage = mileage;
    result.record.Gallons = gallons;
    // Holds the computed figure even when no stretch was measured.
    result.record.Mpg = economy.economy;
    result.facts = facts;
    return result;
}

QString economyText(const std::optional<double> &figure, const store::VehicleUnits &units, const QLocale &locale)
{
    // The 0 stored at a log's start gives empty text, as none does.
    if (!figure || *figure == 0)
        return {};
    return economyFigureText(store::displayedEconomy(*figure, units), locale);
}

QString economyFigureText(double displayed, const QLocale &locale, int significantDigits)
{
    return store::decimalText(displayed, 2, store::Places::Exactly, locale, significantDigits);
}

QString volumeText(double volume, const QLocale &locale)
{
    // Up to three places and seven significant digits, which turns 8.899999 back into 8.9.
    return store::decimalText(volume, 3, store::Places::UpTo, locale, 7);
}

qsizetype baselineRow(const QList<FuelRecord> &sorted)
{
    // The first zero-gallon record in odometer order; a log without one keeps row 0.
    for (qsizetype row = 0; row < sorted.size(); ++row) {
        if (sorted.at(row).Gallons == 0)
            return row;
    }
    return 0;
}

store::LogWords fuelLogWords(const store::VehicleUnits &units)
{
    return {store::byUnits(units, QCoreApplication::translate("FuelRules", "gas log"),
                           QCoreApplication::translate("FuelRules", "fuel log"),
                           QCoreApplication::translate("FuelRules", "fuel log"),
                           QCoreApplication::translate("FuelRules", "fuel log")),
            QCoreApplication::translate("FuelRules", "fuel-ups"),
            store::byUnits(units, QCoreApplication::translate("FuelRules", "View/Print Gas Log"),
                           QCoreApplication::translate("FuelRules", "View/Print Fuel Log"),
                           QCoreApplication::translate("FuelRules", "View/Print Fuel Log"),
                           QCoreApplication::translate("FuelRules", "View/Print Fuel Log")),
            QCoreApplication::translate("FuelRules", "fuel-up"), kMaxFuelRecords};
}

bool fuelLogFull(const QString &stem)
{
    const FuelLogRead read = readFuelLog(stem, kMaxFuelRecords);
    // Reads no further than the limit; logIsFull decides from that read and its record count.
    return store::logIsFull(read, read.records.size(), kMaxFuelRecords);
}

} // namespace fuel
