#include "core/status/updatechecks.h"

#include "core/store/values.h"
#include "core/platform/dates.h"

namespace status {

namespace {
constexpr int kStyleCritical = 16;
constexpr int kStyleYesNo = 4;
constexpr int kStyleWarning = 48;

QList<UpdateCheck> inUnits(QList<UpdateCheck> checks, const store::VehicleUnits &units)
{
    for (UpdateCheck &check : checks)
        check.text = store::inUnits(check.text, units);
    return checks;
}

QList<UpdateCheck> serviceChecksInMiles(const QString &mileageText, const QString &dateText,
                                        qint32 currentMileage, const QDate &today, qint64 band)
{
    if (!store::IsAllDigits(mileageText))
        return {{UpdateCheck::Refuse,
                 QStringLiteral("Invalid Input -- No commas, periods, or non-numeric data permitted."),
                 kStyleCritical, UpdateCheck::MileageBox}};
    // An empty or oversized mileage, or a date that cannot be read, must
    // never reach the schedule.
    if (mileageText.isEmpty())
        return {{UpdateCheck::Refuse, QStringLiteral("Invalid Input -- Please enter the service mileage."),
                 kStyleWarning, UpdateCheck::MileageBox}};
    const double mileage = store::Val(mileageText);
    qint32 fits = 0;
    if (!store::toInt32(mileage, fits))
        return {{UpdateCheck::Refuse, QStringLiteral("Invalid Input -- The service mileage is too large."),
                 kStyleWarning, UpdateCheck::MileageBox}};
    const QDate date = ui::parseDate(dateText);
    if (!date.isValid())
        return {{UpdateCheck::Refuse,
                 ui::inDateOrder(QStringLiteral("Invalid Input -- The service date is not a valid date. Use mm-dd-yy format.")),
                 kStyleWarning, UpdateCheck::DateBox}};

    QList<UpdateCheck> checks;
    if (mileage > currentMileage)
        checks.append({UpdateCheck::Ask,
                       QStringLiteral("You entered a mileage greater than your current mileage. Is this correct?"),
                       kStyleYesNo, UpdateCheck::MileageBox});
    if (mileage < double(currentMileage) - double(band))
        checks.append({UpdateCheck::Ask,
                       QStringLiteral("You entered a mileage significantly less than the current mileage. Is this correct?"),
                       kStyleYesNo, UpdateCheck::MileageBox});
    if (date > today)
        checks.append({UpdateCheck::Ask,
                       QStringLiteral("You entered a date ahead of the current date. Is this correct?"),
                       kStyleYesNo, UpdateCheck::DateBox});
    if (store::isOldDate(date, today))
        checks.append({UpdateCheck::Ask,
                       QStringLiteral("You are entering a date that is over two months old. Is this correct?"),
                       kStyleYesNo, UpdateCheck::DateBox});
    return checks;
}

QList<UpdateCheck> mileageChecksInMiles(const QString &newMileage, qint32 currentMileage, qint64 band)
{
    if (!store::IsAllDigits(newMileage))
        return {{UpdateCheck::Refuse,
                 QStringLiteral("Error. No periods, commas, or other non-numeric input allowed"),
                 kStyleWarning, UpdateCheck::MileageBox}};
    // Stored empty, the registry would hold no readable mileage.
    if (newMileage.isEmpty())
        return {{UpdateCheck::Refuse, QStringLiteral("Error. Please enter the new mileage."), kStyleWarning,
                 UpdateCheck::MileageBox}};
    const double mileage = store::Val(newMileage);
    QList<UpdateCheck> checks;
    if (mileage <= currentMileage)
        checks.append({UpdateCheck::Ask,
                       QStringLiteral("You entered an update mileage less than your current mileage. This could "
                                      "confuse your maintenance settings.  Do you still want to continue?"),
                       kStyleYesNo, UpdateCheck::MileageBox});
    if (mileage > double(currentMileage) + double(band))
        checks.append({UpdateCheck::Ask, QStringLiteral("You entered a substantially higher mileage. Is this correct?"),
                       kStyleYesNo, UpdateCheck::MileageBox});
    return checks;
}

} // namespace

QList<UpdateCheck> serviceChecks(const QString &mileageText, const QString &dateText,
                                 qint32 currentMileage, const QDate &today, const store::VehicleUnits &units)
{
    return inUnits(serviceChecksInMiles(mileageText, dateText, currentMileage, today,
                                        store::mileageBand(units)),
                   units);
}

QList<UpdateCheck> mileageUpdateChecks(const QString &newMileage, qint32 currentMileage,
                                       const store::VehicleUnits &units)
{
    return inUnits(mileageChecksInMiles(newMileage, currentMileage, store::mileageBand(units)),
                   units);
}

} // namespace status
