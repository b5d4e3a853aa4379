#pragma once
// The checks of the service update and mileage update dialogs, in the
// order the dialogs run them.
#include <QDate>
#include <QList>
#include <QString>

#include "core/store/units.h"

namespace status {

// A refusal stops the update; a question (Yes/No) stops it when answered No.
// Either way the focus goes back to the box it names.
struct UpdateCheck {
    enum Kind { Refuse, Ask };
    enum Box { MileageBox, DateBox };
    Kind kind;
    QString text;
    int style;
    Box box;
    // For a question whose Yes replaces what is stored: what goes, named
    // under it.
    QString detail = {};
};

// "Service performed at:": the boxes' texts, the current mileage and today.
// A refusal ends the list; the questions follow in order.
// Texts and the 1000-mile band are in the vehicle's units.
QList<UpdateCheck> serviceChecks(const QString &mileageText, const QString &dateText,
                                 qint32 currentMileage, const QDate &today, const store::VehicleUnits &units);

// The mileage update's checks of the typed new mileage.
QList<UpdateCheck> mileageUpdateChecks(const QString &newMileage, qint32 currentMileage,
                                       const store::VehicleUnits &units);

} // namespace status
