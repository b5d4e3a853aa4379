/*
 * Checks one fuel-up's typed fields in a fixed order and asks the caller's callback about doubtful
 * values. The result is a stop at a field, an invalid input, or an accepted record with its cost
 * facts. The date, mileage, gallons and the two money amounts are parsed first. Economy is then
 * derived from the fill and the tank and judged against the vehicle's average and a ceiling
 * converted into its units. The file also formats gallons and economy figures for display and
 * print.
 */
#include "fuel/fuelrules.h"

#include "fuel/fuellogfile.h"
#include "store/money.h"
#include "store/values.h"
#include "ui/dates.h"

#include <QRegularExpression>

#include <cmath>

namespace fuel {

namespace {

// The ceiling in miles per US gallon; mostPlausibleMpg converts it for other unit systems.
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

double mostPlausibleMpg(const store::VehicleUnits &units)
{
    // Other units get 80 converted from the default units ({}) into the vehicle's, rounded to a
    // whole number.
    return units.system == store::UnitSystem::MilesUsGallons
        ? kMaxPlausibleMpg
        : double(store::roundNumber(store::convertEconomy(kMaxPlausibleMpg, {}, units)));
}

bool isImplausibleMpg(double mpg, double avgMpg, const store::VehicleUnits &units)
{
    // Also flagged when more than 20% away from the average: with an average of 25, anything below
    // 20 or above 30. An average of 0 flags every positive figure.
    return mpg > mostPlausibleMpg(units) || mpg < 0.8 * avgMpg || mpg > 1.2 * avgMpg;
}

bool readWholeNumber(const QString &text, double &out)
{
    // The whole trimmed text must be a number: "12.5", ".5" and "1e3" pass, while "12.5abc" fails.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double value = t.toDouble(&ok);
    // An out-of-range exponent such as "1e400" is rejected here.
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

FuelUpResult checkFuelUp(const FuelUpInput &in, const FuelUpAsk &ask)
{
    const QDate date = ui::parseDate(in.dateText);
    // An unreadable date gives Invalid, and no question is asked.
    if (!date.isValid())
        return invalid();
    if (date > in.today) {
        // A future date is only told, never allowed: the answer is ignored.
        ask(FuelUpPrompt::FutureDate);
        return stopAt(FuelUpField::Date);
    }
    if (store::isOldDate(date, in.today) && !ask(FuelUpPrompt::OldDate))
        return stopAt(FuelUpField::Date);

    // Digits only, so no sign or point; a run too long for 32 bits then fails toInt32 and gives
    // Invalid.
    if (!store::IsAllDigits(in.mileageText)) {
        ask(FuelUpPrompt::MileageNotDigits);
        return stopAt(FuelUpField::Mileage);
    }
    qint32 mileage = 0;
    if (!store::toInt32(store::Val(in.mileageText), mileage))
        return invalid();
    if (mileage <= in.last.Mileage && !ask(FuelUpPrompt::BelowLastMileage))
        return stopAt(FuelUpField::Mileage);
    // Widened to 64 bits so that a current mileage near the 32-bit limit plus the band cannot
    // overflow.
    if (qint64(mileage) > qint64(in.currentMileage) + store::mileageBand(in.units)
        && !ask(FuelUpPrompt::FarAboveCurrent))
        return stopAt(FuelUpField::Mileage);

    // The record keeps this reading; the strict reading below only confirms that the text is a
    // plain number, and economy is computed from it.
    const double gallons = store::Val(in.gallonsText);
    if (!(gallons > 0)) {
        ask(FuelUpPrompt::NoGallons);
        return stopAt(FuelUpField::Gallons);
    }
    double wholeGallons = 0;
    if (!readWholeNumber(in.gallonsText, wholeGallons) || wholeGallons == 0)
        return invalid();

    FillFacts facts;
    facts.full = in.full;
    facts.missedBefore = in.missedBefore;
    const struct {
        const QString &text;
        std::optional<double> &amount;
        FuelUpField field;
    } amounts[] = {{in.priceText, facts.price, FuelUpField::Price}, {in.totalText, facts.total, FuelUpField::Total}};
    // Price and total are read the same way; an empty field leaves its amount unset, and the first
    // bad one stops at its own field.
    for (const auto &a : amounts) {
        double value = 0;
        switch (store::readMoney(a.text, value, in.locale)) {
        case store::MoneyText::Empty:
            break;
        case store::MoneyText::Amount:
            a.amount = value;
            break;
        case store::MoneyText::Invalid:
            ask(FuelUpPrompt::CostNotAmount);
            return stopAt(a.field);
        }
    }
    facts = withCost(facts, gallons);

    // Without a tank figure in the input, one is derived from the last record's mileage.
    const NewFillUpEconomy economy = newFillUpEconomy({mileage, wholeGallons, in.full, in.missedBefore},
                                                      in.tank.value_or(tankFrom(in.last.Mileage)));
    // Judged only when the fill gives a measured economy; otherwise no question is asked.
    if (economy.measured && isImplausibleMpg(economy.economy, in.avgMpg, in.units) && !ask(FuelUpPrompt::Implausible))
        return stopAt(FuelUpField::None);

    FuelUpResult result;
    if (mileage > in.currentMileage) {
        // With a hand-over pending, the new mileage is already stored, so it is raised without
        // asking.
        if (!in.fuelUpdatePending && !ask(FuelUpPrompt::RaiseCurrentMileage))
            return stopAt(FuelUpField::None);
        result.raiseMileage = true;
    }
    result.kind = FuelUpResult::Accepted;
    result.record.FuelDate = date;
    result.record.Mileage = mileage;
    result.record.Gallons = gallons;
    result.record.Mpg = economy.economy;
    result.facts = facts;
    return result;
}

QString formatHashPoint00(double value)
{
    // Drops a leading zero: 0.5 gives ".50" and 12.3 gives "12.30"; a negative value that rounds
    // to zero gives ".00" with no minus.
    QString text = QString::number(std::abs(value), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    if (value < 0 && text != QLatin1String(".00"))
        text.prepend(u'-');
    return text;
}

QString formatZeroPoint00(double value)
{
    QString text = QString::number(std::abs(value), 'f', 2);
    // Pads to two digits before the point: 5.3 gives "05.30" and 0 gives "00.00", while 123.4
    // stays "123.40".
    if (text.indexOf(u'.') < 2)
        text.prepend(u'0');
    if (value < 0 && text != QLatin1String("00.00"))
        text.prepend(u'-');
    return text;
}

double singleAsPrinted(float value)
{
    // Keeps seven significant digits: float 12.3 widens to 12.300000190734863 and comes back as
    // 12.3.
    return QString::number(double(value), 'g', 7).toDouble();
}

store::LogWords fuelLogWords(const store::VehicleUnits &units)
{
    return {store::inUnits(QStringLiteral("gas log"), units), QStringLiteral("fuel-ups"),
            store::inUnits(QStringLiteral("View/Print Gas Log"), units), QStringLiteral("fuel-up"), kMaxFuelRecords};
}

bool fuelLogFull(const QString &stem)
{
    // Reads at most kMaxFuelRecords records; logIsFull judges from the read and its count.
    const FuelLogRead read = readFuelLog(stem, kMaxFuelRecords);
    return store::logIsFull(read, read.records.size(), kMaxFuelRecords);
}

} // namespace fuel
