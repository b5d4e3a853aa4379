#include "core/setup/phases.h"

#include "core/setup/estimates.h"
#include "core/setup/profile.h"
#include "core/store/values.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace setup {

namespace {

// Smallest interval in miles for every screen but the fluid checks; scaledDistance converts it to
// the vehicle's unit before each comparison.
constexpr int kMileMinimum = 1000;
constexpr int kFluidMileMinimum = 100;
constexpr int kMinimumOwnDescription = 3;

// The box limits keep every number inside its field; clamping only decides
// what an out-of-range value would become.
template <typename T>
T fieldValue(const QString &text)
{
    // Clamping to the type's range means "99999" read into a qint16 field is stored as 32767
    // rather than wrapping.
    const double rounded = store::roundHalfEven(store::Val(text));
    const double low = double(std::numeric_limits<T>::min());
    const double high = double(std::numeric_limits<T>::max());
    return T(std::clamp(rounded, low, high));
}

qint16 int16Field(const QString &text) { return fieldValue<qint16>(text); }
qint32 int32Field(const QString &text) { return fieldValue<qint32>(text); }

Refusal refuse(Problem problem, int item, Box box)
{
    return Refusal{problem, item, box};
}

// Does nothing when the caller passed no estimated set; otherwise adds or removes the item, so
// repeating a call changes nothing.
void markEstimated(const SetupContext &context, int item, bool estimated)
{
    if (!context.estimated)
        return;
    if (estimated)
        context.estimated->insert(item);
    else
        context.estimated->remove(item);
}

// The own item's description, judged as it stands (blanks count).
Refusal checkOwnDescription(const QString &text, int item)
{
    // Length is tested before the quote, so a short text holding a quote is reported as too short.
    if (store::characterCount(text) < kMinimumOwnDescription)
        return refuse(Problem::DescriptionTooShort, item, Box::Own);
    if (holdsDoubleQuote(text))
        return refuse(Problem::DescriptionQuote, item, Box::Own);
    return {};
}

// An untracked own item keeps its description in the schedule too; a double
// quote there would be changed on writing, so it is refused as well.
Refusal checkUntrackedOwn(const ScreenBoxes &boxes, int own)
{
    // Only the last item of a range is the owner's own; a tracked one was already checked inside
    // the phase's loop.
    const ItemBoxes b = boxes.value(own);
    if (!b.checked && holdsDoubleQuote(b.own))
        return refuse(Problem::DescriptionQuote, own, Box::Own);
    return {};
}

// Phases I and IV: store every item, then check the tracked ones.
Refusal continueByMileage(store::Schedule &schedule, const ScreenBoxes &boxes, ItemRange range,
                          bool hasMonthBox, const SetupContext &context)
{
    // The own description is read once and written on each pass before that item's range checks,
    // so a later range refusal still leaves it stored.
    const int own = range.last;
    const QString ownText = boxes.value(own).own;
    for (int n = range.first; n <= range.last; ++n) {
        const ItemBoxes b = boxes.value(n);
        // Digits are required only of tracked items; an untracked item's boxes are stored whatever
        // they hold, through fieldValue's clamping.
        if (b.checked) {
            if (!store::IsAllDigits(b.mileInc))
                return refuse(Problem::NotDigits, n, Box::MileInc);
            if (!store::IsAllDigits(b.lastMi))
                return refuse(Problem::NotDigits, n, Box::LastMi);
        }
        store::ServiceItem &item = schedule[n];
        item.Enabled = b.checked ? 1 : 0;
        if (hasMonthBox)
            item.MonthInterval = int16Field(b.monthInc);
        item.MileInterval = int32Field(b.mileInc);
        item.LastMileage = int32Field(b.lastMi);
        // A new vehicle's last date is estimated from the typed last mileage; an existing vehicle
        // keeps its stored date.
        if (context.newVehicle) {
            const qint32 base = int32Field(b.lastMi);
            // Each item overwrites the reported base, so the caller ends with the one from the
            // last item stored.
            if (context.estimateBaseMileage)
                *context.estimateBaseMileage = base;
            item.LastDate = EstimateLastServiceDate(base, context.currentMileage, context.modelYear,
                                                    context.today, context.units);
            markEstimated(context, n, true);
        }
        schedule[own].setDescription(ownText);
        if (item.Enabled != 1)
            continue;
        if (n == own) {
            if (Refusal r = checkOwnDescription(ownText, n); r.refused())
                return r;
        }
        if (hasMonthBox && item.MonthInterval == 0)
            return refuse(Problem::MonthZero, n, Box::MonthInc);
        if (item.MileInterval < store::scaledDistance(kMileMinimum, context.units))
            return refuse(Problem::MileTooSmall, n, Box::MileInc);
        // Tested after storing: a refused last mileage is already in the schedule.
        if (item.LastMileage > context.currentMileage)
            return refuse(Problem::AboveCurrent, n, Box::LastMi);
    }
    return checkUntrackedOwn(boxes, own);
}

} // namespace

QString problemMessage(const Refusal &refusal, const store::VehicleUnits &units)
{
    switch (refusal.problem) {
    case Problem::None:
        return {};
    case Problem::NotDigits:
        return QCoreApplication::translate("SetupPhases",
                                           "Invalid Input. No commas, periods, or non-numeric data allowed.");
    case Problem::MonthZero:
        return QCoreApplication::translate("SetupPhases", "Invalid month increment. Cannot be zero.");
    // Fluid items quote the 100-mile minimum that continuePhaseIII applies and all others 1000,
    // both scaled to the vehicle's unit.
    case Problem::MileTooSmall: {
        const bool fluid = refusal.item >= kFluidChecks.first && refusal.item <= kFluidChecks.last;
        return store::byUnits(units,
                              QCoreApplication::translate(
                                  "SetupPhases", "Invalid mileage increment. Too Small. The smallest interval is %1 miles."),
                              QCoreApplication::translate("SetupPhases",
                                                          "Invalid odometer reading increment. Too Small. The smallest "
                                                          "interval is %1 km."))
            .arg(store::scaledDistance(fluid ? kFluidMileMinimum : kMileMinimum, units));
    }
    case Problem::AboveCurrent:
        return store::byUnits(
            units, QCoreApplication::translate("SetupPhases",
                                               "Invalid mileage. Cannot be greater than current mileage."),
            QCoreApplication::translate("SetupPhases",
                                        "Invalid odometer reading. Cannot be greater than current odometer reading."));
    case Problem::DescriptionTooShort:
        return QCoreApplication::translate("SetupPhases", "Invalid entry. Service item description is too short.");
    case Problem::DescriptionQuote:
        return QCoreApplication::translate("SetupPhases",
                                           "Invalid entry. Service item description cannot contain a double quote (\").");
    case Problem::MonthYear:
        return QCoreApplication::translate(
            "SetupPhases", "Invalid Month/Year combination. Can't be greater than current date or less than 1900");
    }
    // Reached only for a value outside the enum.
    return {};
}

// Example with today in March 2024: month 3 of 2024 passes, month 4 of 2024 fails, month 12 of
// 2023 passes. Fractions are not refused here: month 2.5 passes.
bool monthYearAccepted(double month, double year, const QDate &today)
{
    if (year < 1900 || month < 1 || month > 12)
        return false;
    if (year > today.year())
        return false;
    return !(year == today.year() && month > today.month());
}

Refusal continuePhaseI(store::Schedule &schedule, const ScreenBoxes &boxes, ItemRange range,
                       const SetupContext &context)
{
    return continueByMileage(schedule, boxes, range, true, context);
}

Refusal continuePhaseIV(store::Schedule &schedule, const ScreenBoxes &boxes, const SetupContext &context)
{
    return continueByMileage(schedule, boxes, kNonRoutineMaintenance, false, context);
}

Refusal continuePhaseII(store::Schedule &schedule, const ScreenBoxes &boxes, const SetupContext &context)
{
    const ItemRange range = kOtherMaintenance;
    const int own = range.last;
    for (int n = range.first; n <= range.last; ++n) {
        const ItemBoxes b = boxes.value(n);
        // Item 14 is checked by its mileage boxes; the other items of the range by month interval
        // and a month and year of last service.
        const bool byMiles = n == kTireRotation;
        if (byMiles && b.checked) {
            if (!store::IsAllDigits(b.mileInc))
                return refuse(Problem::NotDigits, n, Box::MileInc);
            if (!store::IsAllDigits(b.lastMi))
                return refuse(Problem::NotDigits, n, Box::LastMi);
        }
        store::ServiceItem &item = schedule[n];
        // An unchecked item keeps every stored value, unlike Phases I, III and IV, which store
        // untracked boxes too; the own description is written only on passes for checked items.
        if (!b.checked) {
            item.Enabled = 0;
            continue;
        }
        if (n == own) {
            if (Refusal r = checkOwnDescription(b.own, n); r.refused())
                return r;
        }
        const double month = store::Val(b.lastMonth);
        const double year = store::Val(b.lastYear);
        if (!byMiles) {
            // The number as read: ".5" passes here and is stored as 0.
            if (store::Val(b.monthInc) == 0)
                return refuse(Problem::MonthZero, n, Box::MonthInc);
            if (!monthYearAccepted(month, year, context.today))
                return refuse(Problem::MonthYear, n, Box::LastDate);
        } else {
            // The digit checks above make these whole numbers, so comparing the read values
            // matches comparing the stored integers.
            if (store::Val(b.mileInc) < double(store::scaledDistance(kMileMinimum, context.units)))
                return refuse(Problem::MileTooSmall, n, Box::MileInc);
            if (store::Val(b.lastMi) > context.currentMileage)
                return refuse(Problem::AboveCurrent, n, Box::LastMi);
        }
        item.Enabled = 1;
        if (!byMiles) {
            item.MonthInterval = int16Field(b.monthInc);
            const int y = int(store::roundHalfEven(year)), mo = int(store::roundHalfEven(month));
            // A modification that leaves the month and year as shown keeps
            // the stored day.
            const bool unchanged = item.LastDate.year() == y && item.LastDate.month() == mo;
            // A new vehicle always takes the 1st of the given month, even when month and year
            // match the estimate.
            const bool asShown = !context.newVehicle && unchanged;
            if (!asShown)
                item.LastDate = QDate(y, mo, 1);
            // A new vehicle's month and year left as estimated stay an
            // estimate; any the owner types are the owner's.
            if (!unchanged)
                markEstimated(context, n, false);
        } else {
            item.MileInterval = int32Field(b.mileInc);
            item.LastMileage = int32Field(b.lastMi);
        }
        schedule[own].setDescription(boxes.value(own).own);
    }
    return checkUntrackedOwn(boxes, own);
}

Refusal continuePhaseIII(store::Schedule &schedule, const ScreenBoxes &boxes, const SetupContext &context)
{
    const ItemRange range = kFluidChecks;
    const int own = range.last;
    const QString ownText = boxes.value(own).own;
    for (int n = range.first; n <= range.last; ++n) {
        const ItemBoxes b = boxes.value(n);
        if (b.checked && !store::IsAllDigits(b.mileInc))
            return refuse(Problem::NotDigits, n, Box::MileInc);
        store::ServiceItem &item = schedule[n];
        item.Enabled = b.checked ? 1 : 0;
        item.MileInterval = int32Field(b.mileInc);
        item.MonthInterval = int16Field(b.monthInc);
        // Only a new vehicle's date becomes today; an existing vehicle keeps its last date while
        // its last mileage is still reset to the current mileage.
        if (context.newVehicle)
            item.LastDate = context.today;
        item.LastMileage = context.currentMileage;
        // Taken as checked now, which is no estimate of the past.
        markEstimated(context, n, false);
        schedule[own].setDescription(ownText);
        if (item.Enabled != 1)
            continue;
        if (n == own) {
            if (Refusal r = checkOwnDescription(ownText, n); r.refused())
                return r;
        }
        // The mileage minimum is tested before the zero month, so an item failing both is reported
        // at its mileage box.
        if (item.MileInterval < store::scaledDistance(kFluidMileMinimum, context.units))
            return refuse(Problem::MileTooSmall, n, Box::MileInc);
        if (item.MonthInterval == 0)
            return refuse(Problem::MonthZero, n, Box::MonthInc);
    }
    return checkUntrackedOwn(boxes, own);
}

} // namespace setup
