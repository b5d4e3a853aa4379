#pragma once
// What the continue buttons of the five setup screens do with the texts of
// their boxes: each phase stores into the schedule and checks in its own
// order, and the first failed check ends the click.
#include "core/store/estimated.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QDate>
#include <QMap>
#include <QString>

namespace setup {

// The boxes of one catalogue item as they stand on the screen; boxes the
// item does not have stay empty.
struct ItemBoxes {
    bool checked = false;
    QString monthInc;   // txtdate_inc
    QString mileInc;    // txtmi_inc
    QString lastMi;     // txtlast_mi
    QString lastMonth;  // txtlast_date
    QString lastYear;   // txtlast_year
    QString own;        // txtadd_own
};
using ScreenBoxes = QMap<int, ItemBoxes>;

struct SetupContext {
    bool newVehicle = true;
    qint32 currentMileage = 0;
    qint16 modelYear = 0;
    QDate today;
    // Receives each last-serviced mileage handed to the date estimate.
    qint32 *estimateBaseMileage = nullptr;
    // The minimum intervals and estimates are scaled to these.
    store::VehicleUnits units;
    // The items whose last service stands as estimated: a phase adds those
    // it estimates and takes out those whose last service the owner gives.
    store::ItemSet *estimated = nullptr;
};

enum class Problem {
    None,
    NotDigits,           // a mileage box holds something other than digits
    MonthZero,           // month interval 0
    MileTooSmall,        // mileage interval below the screen's minimum
    AboveCurrent,        // last-serviced mileage above the current mileage
    DescriptionTooShort, // own item's description under 3 characters
    DescriptionQuote,    // own item's description holds a double quote
    MonthYear,           // Phase II month and year of the last service
};

enum class Box { None, MonthInc, MileInc, LastMi, LastDate, Own };

struct Refusal {
    Problem problem = Problem::None;
    int item = 0;
    Box box = Box::None;
    bool refused() const { return problem != Problem::None; }
};

// The owner's message for a refusal, said for the vehicle's units (a mileage
// interval too small names the screen's smallest, in its distance unit).
QString problemMessage(const Refusal &refusal, const store::VehicleUnits &units);

// The range of items a screen covers; its last item is the owner's own.
struct ItemRange {
    int first;
    int last;
};
constexpr ItemRange kRoutineMaintenance{1, 6};
constexpr ItemRange kRoutineInspection{7, 11};
constexpr ItemRange kOtherMaintenance{12, 16};
constexpr ItemRange kFluidChecks{17, 23};
constexpr ItemRange kNonRoutineMaintenance{24, 35};
constexpr int kTireRotation = 14; // the one Phase II item tracked by miles

// Phase I (either range): every item is stored first, then checked when
// tracked; a new vehicle's date of last service is estimated.
Refusal continuePhaseI(store::Schedule &schedule, const ScreenBoxes &boxes, ItemRange range,
                       const SetupContext &context);
// Phase II: an item is checked before it is stored; an unchecked one only
// loses its tracking flag; the date of last service comes from the boxes.
Refusal continuePhaseII(store::Schedule &schedule, const ScreenBoxes &boxes, const SetupContext &context);
// Phase III: stored first; every check taken as done at the current
// mileage (and today, for a new vehicle); a 100-mile minimum (150 km).
Refusal continuePhaseIII(store::Schedule &schedule, const ScreenBoxes &boxes, const SetupContext &context);
// Phase IV: as Phase I without month intervals.
Refusal continuePhaseIV(store::Schedule &schedule, const ScreenBoxes &boxes, const SetupContext &context);

// The Phase II test of a month and year of last service, as read from its
// boxes: from January 1900 up to the current month.
bool monthYearAccepted(double month, double year, const QDate &today);

} // namespace setup
