#pragma once
// The service update's and the mileage update's writes, each one change of
// the store: "Service performed" stores the schedule, the maintenance log's
// line and its cost together, so that none is stored without the others.
// Whatever gives an item's last service also takes it off the items whose
// last service was estimated, in the same change.
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlog.h"
#include "core/store/changes.h"
#include "core/store/estimated.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QDate>

namespace status {

// The schedule (with the serviced items' new last service, `settled`) and,
// when `logEntry` is given, that line at the end of the maintenance log with
// its cost beside it.
store::ChangeResult recordServicePerformed(const QString &description, const QString &stem,
                                           const store::Schedule &schedule, const maintlog::LogEntry *logEntry,
                                           const maintlog::EntryFacts &facts = {},
                                           const store::ItemSet &settled = {});

// The schedule alone, with the items the owner settled (reset).
store::ChangeResult recordSchedule(const QString &description, const QString &stem,
                                   const store::Schedule &schedule, const store::ItemSet &settled);

// The schedule a setup run leaves, with the items it leaves estimated.
store::ChangeResult recordSetup(const QString &description, const QString &stem, const store::Schedule &schedule,
                                const store::ItemSet &estimated);

// A new odometer reading, as typed, with today as its date; `written`
// receives the records carinfo.dat holds.
store::ChangeResult recordMileage(const QString &description, const QString &typed, const QDate &today,
                                  QList<store::VehicleRecord> *written = nullptr);

} // namespace status
