/*
 * Gathers a fuel-up's file changes and commits them together under one label: the fill-up's lines
 * first, then the registry's mileage change, but only when a new mileage is given. If either step
 * fails, the function returns at once with its error and commits nothing.
 */
#include "core/fuel/fuelupchange.h"

#include "core/store/registrychanges.h"

#include <QCoreApplication>

namespace fuel {

store::ChangeResult recordFuelUp(const QString &description, const QString &stem, const FuelUpRecord &record,
                                 const FillFacts &facts, const QString &newMileage, const QDate &today,
                                 QList<store::VehicleRecord> *registry)
{
    store::ChangeResult result;
    QList<store::FileChange> changes;
    if (!addFillUp(changes, stem, record, facts, &result.error))
        return result;
    if (!newMileage.isEmpty()) {
        store::FileChange mileage;
        if (!store::mileageChange(description, newMileage, today, mileage, registry, &result.error))
            return result;
        changes << mileage;
    }
    return store::commitChanges(QCoreApplication::translate("Changes", "the fuel-up of %1").arg(description), changes);
}

} // namespace fuel
