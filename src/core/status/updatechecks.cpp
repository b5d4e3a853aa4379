/*
 * Turns the typed texts of the service and mileage update dialogs into an ordered list of checks
 * for the dialog to show. The first input that cannot be used gives a one-element list holding a
 * refusal. Otherwise the list holds zero or more Yes/No questions, all of which may apply
 * together. Each text is picked by byUnits between mileage and odometer wording. The band from
 * mileageBand bounds how far a reading may fall or rise before a question is asked.
 */
#include "core/status/updatechecks.h"

#include "core/store/values.h"
#include "core/platform/dates.h"
#include "core/store/units.h"

#include <QCoreApplication>

namespace status {

namespace {
// Style codes are passed through UpdateCheck::style for the dialog's message box; nothing here
// reads their values.
constexpr int kStyleCritical = 16;
constexpr int kStyleYesNo = 4;
// Yes/No with No the default: Enter alone never replaces what is stored.
constexpr int kStyleYesNoDefaultNo = 4 | 256;
constexpr int kStyleWarning = 48;

} // namespace

// Each text is written whole for miles and for kilometres, where an odometer
// shows a reading rather than a mileage.
QList<UpdateCheck> serviceChecks(const QString &mileageText, const QString &dateText,
                                 qint32 currentMileage, const QDate &today, const store::VehicleUnits &units)
{
    // The band is in the vehicle's units and only sets the "significantly less" threshold below.
    const qint64 band = store::mileageBand(units);
    // Non-digit characters are refused before the empty check, with the critical style; "12,000"
    // is refused rather than read as 12.
    if (!store::IsAllDigits(mileageText))
        return {{UpdateCheck::Refuse,
                 QCoreApplication::translate("UpdateChecks",
                                             "Invalid Input -- No commas, periods, or non-numeric data permitted."),
                 kStyleCritical, UpdateCheck::MileageBox}};
    // An empty or oversized mileage, or a date that cannot be read, must
    // never reach the schedule.
    if (mileageText.isEmpty())
        return {{UpdateCheck::Refuse, store::byUnits(units, QCoreApplication::translate("UpdateChecks",
            "Invalid Input -- Please enter the service mileage."),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "Invalid Input -- Please enter the service odometer "
                                                                  "reading.")),
                 kStyleWarning, UpdateCheck::MileageBox}};
    // Parsed as a double so that an oversized reading is caught below instead of overflowing an
    // integer.
    const double mileage = store::Val(mileageText);
    qint32 fits = 0;
    // toInt32 fails for a number beyond the qint32 range, such as "9999999999", which is refused.
    // The comparisons below still use the double.
    if (!store::toInt32(mileage, fits))
        return {{UpdateCheck::Refuse, store::byUnits(units, QCoreApplication::translate("UpdateChecks",
            "Invalid Input -- The service mileage is too large."),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "Invalid Input -- The service odometer reading is "
                                                                  "too large.")),
                 kStyleWarning, UpdateCheck::MileageBox}};
    const QDate date = ui::parseDate(dateText);
    // An unreadable date refuses and sends focus to the date box rather than the mileage box.
    if (!date.isValid())
        return {{UpdateCheck::Refuse,
                 ui::inDateOrder(QCoreApplication::translate("UpdateChecks",
                                                             "Invalid Input -- The service date is not a valid date. "
                                                             "Use mm-dd-yy format.")),
                 kStyleWarning, UpdateCheck::DateBox}};

    // No refusal is possible from here on. Every question that applies is added in this order:
    // mileage above, mileage far below, future date, old date.
    QList<UpdateCheck> checks;
    // An equal mileage asks nothing; only a reading above the current one does.
    if (mileage > currentMileage)
        checks.append({UpdateCheck::Ask,
                       store::byUnits(units, QCoreApplication::translate("UpdateChecks",
                                                                         "You entered a mileage greater than your "
                                                                         "current mileage. Is this correct?"),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "You entered an odometer reading greater than your "
                                                                  "current odometer reading. Is this correct?")),
                       kStyleYesNo, UpdateCheck::MileageBox});
    // With a current reading of 50000 and a band of 1000, 48000 asks because it is below 49000,
    // while 49000 does not. The sum is done in doubles so it cannot overflow qint32.
    if (mileage < double(currentMileage) - double(band))
        checks.append({UpdateCheck::Ask,
                       store::byUnits(units, QCoreApplication::translate("UpdateChecks",
                                                                         "You entered a mileage significantly less "
                                                                         "than the current mileage. Is this correct?"),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "You entered an odometer reading significantly less "
                                                                  "than the current odometer reading. Is this correct?")),
                       kStyleYesNo, UpdateCheck::MileageBox});
    if (date > today)
        checks.append({UpdateCheck::Ask,
                       QCoreApplication::translate("UpdateChecks",
                                                   "You entered a date ahead of the current date. Is this correct?"),
                       kStyleYesNo, UpdateCheck::DateBox});
    // Whether a date counts as old is decided by isOldDate against `today`. The question's wording
    // speaks of two months.
    if (store::isOldDate(date, today))
        checks.append({UpdateCheck::Ask,
                       QCoreApplication::translate("UpdateChecks",
                                                   "You are entering a date that is over two months old. Is this "
                                                   "correct?"),
                       kStyleYesNo, UpdateCheck::DateBox});
    return checks;
}

QList<UpdateCheck> mileageUpdateChecks(const QString &newMileage, qint32 currentMileage,
                                       const store::VehicleUnits &units)
{
    const qint64 band = store::mileageBand(units);
    // A non-digit reading is refused with the warning style, before the empty check.
    if (!store::IsAllDigits(newMileage))
        return {{UpdateCheck::Refuse,
                 QCoreApplication::translate("UpdateChecks",
                                             "Error. No periods, commas, or other non-numeric input allowed"),
                 kStyleWarning, UpdateCheck::MileageBox}};
    // Stored empty, the registry would hold no readable mileage.
    if (newMileage.isEmpty())
        return {{UpdateCheck::Refuse, store::byUnits(units, QCoreApplication::translate("UpdateChecks",
            "Error. Please enter the new mileage."),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "Error. Please enter the new odometer reading.")), kStyleWarning,
                 UpdateCheck::MileageBox}};
    // The reading is not checked for size here. It is compared as a double with the stored one.
    const double mileage = store::Val(newMileage);
    QList<UpdateCheck> checks;
    // An equal reading asks too. Its default is No, so Enter alone keeps the stored mileage.
    if (mileage <= currentMileage)
        checks.append({UpdateCheck::Ask,
                       store::byUnits(units,
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "You entered an update mileage less than your current "
                                                                  "mileage. This could confuse your maintenance "
                                                                  "settings.  Do you still want to continue?"),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "You entered an update odometer reading less than "
                                                                  "your current odometer reading. This could confuse "
                                                                  "your maintenance settings.  Do you still want to "
                                                                  "continue?")),
                       kStyleYesNoDefaultNo, UpdateCheck::MileageBox,
                       mileage == currentMileage ? QString() : store::byUnits(units,
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "The current mileage %1 is replaced by %2."),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "The current odometer reading %1 is replaced by %2."))
                           .arg(currentMileage)
                           .arg(newMileage)});
    // With a current reading of 50000 and a band of 1000, 51001 asks, while 51000 does not.
    if (mileage > double(currentMileage) + double(band))
        checks.append({UpdateCheck::Ask, store::byUnits(units, QCoreApplication::translate("UpdateChecks",
            "You entered a substantially higher mileage. Is this correct?"),
                                      QCoreApplication::translate("UpdateChecks",
                                                                  "You entered a substantially higher odometer "
                                                                  "reading. Is this correct?")),
                       kStyleYesNo, UpdateCheck::MileageBox});
    return checks;
}

} // namespace status
