#pragma once
// Where the odometer stands today, estimated from the vehicle's dated
// readings (the registry's last update, fill-ups, services, maintenance
// entries), and when each item due by mileage will likely fall due. One rule
// for the main screen, --due, the login reminder and the calendar.
//
// The rate is the median of the slopes between every two points (Theil and
// Sen) of the readings of the last 90 days, or of the last year when those
// are too few: a mistyped reading moves a median little where it would tip a
// straight line. The points are the readings' line sampled once a week, so
// that a stretch of time counts by its length, not by how often the owner
// filled up in it.
// Readings the files cannot vouch for are left out and named: undated, dated
// after today, out of step with the readings around them (lower than an
// earlier one or higher than a later one), or driven faster than a car can.
#include "core/fuel/fuellog.h"
#include "core/maintlog/maintlog.h"
#include "core/store/estimated.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace status {

// The window of recent readings, the one before it, and how far apart the
// readings of a window must lie to give a rate.
constexpr int kRecentDays = 90;
constexpr int kFallbackDays = 365;
constexpr int kMinimumSpanDays = 14;
// No car is driven further in a day: 1000 miles (1600 km), scaled to the
// vehicle's unit. A reading that needs more from its neighbour is left out,
// and no rate ever goes above it.
constexpr qint64 kMostMilesADay = 1000;
// An estimated date further ahead than this is not given: two years at the
// vehicle's rate is a guess, not a date.
constexpr int kHorizonDays = 730;

enum class ReadingSource { Registry, FuelUp, Service, MaintenanceEntry };

struct DatedReading {
    QDate date;
    qint64 reading = 0;
    ReadingSource source = ReadingSource::Registry;
};

enum class IgnoredWhy {
    Undated,    // a date that is no date
    AfterToday, // dated after today
    OutOfStep,  // lower than an earlier reading or higher than a later one
    TooFast,    // further from the reading before it than a car is driven
};

struct IgnoredReading {
    DatedReading reading;
    IgnoredWhy why = IgnoredWhy::Undated;
};

enum class NoEstimateWhy {
    None,          // there is an estimate
    TooFewReadings, // fewer than two usable readings in the last year
    TooClose,       // the readings of the last year lie less than 14 days apart
};

struct OdometerEstimate {
    NoEstimateWhy noEstimate = NoEstimateWhy::TooFewReadings;
    double ratePerDay = 0; // distance a day in the vehicle's unit, never negative
    qint64 today = 0;      // the estimated reading today
    DatedReading last;     // the newest reading kept, which the estimate runs on from
    int windowDays = 0;    // kRecentDays or kFallbackDays: the window the rate came from
    QList<DatedReading> used;      // the readings the rate came from, oldest first
    QList<IgnoredReading> ignored; // in date order

    bool valid() const { return noEstimate == NoEstimateWhy::None; }
    // The day the estimated reading reaches `mileage`; none when the newest
    // reading is there already, without an estimate, without driving, or
    // further ahead than kHorizonDays from `todayDate`.
    std::optional<QDate> dateAt(qint64 mileage, const QDate &todayDate) const;
};

// The estimate from these readings (in any order) on `today`.
OdometerEstimate estimateOdometer(const QList<DatedReading> &readings, const QDate &today,
                                  const store::VehicleUnits &units);

// Every dated reading the vehicle's files hold: the registry's mileage on
// its date, each fill-up, each entry of the maintenance log, and each
// tracked item's last service that the owner gave (not one the setup
// estimated, nor one never done). A service postponed or reset moves its
// item's last service on without a reading; such a pair stands out of step
// with the logs' readings or weighs little against them in the median.
QList<DatedReading> vehicleReadings(qint64 mileage, const QDate &mileageDate, const store::Schedule &schedule,
                                    const store::ItemSet &estimated, const QList<fuel::FuelRecord> &fuelLog,
                                    const QList<maintlog::LogEntry> &maintLog);

// The same, the logs and the estimated items read from the vehicle's files
// (a log that cannot be read gives the readings read before the fault).
QList<DatedReading> readVehicleReadings(const QString &stem, qint64 mileage, const QDate &mileageDate,
                                        const store::Schedule &schedule, bool gasLog, bool maintLog);

// "≈ 45,210 today, about 41 mi a day", or why there is no estimate, in the
// owner's language.
QString estimateText(const OdometerEstimate &e, const store::VehicleUnits &units);
// "about 41 mi a day" (or km).
QString rateText(double ratePerDay, const store::VehicleUnits &units);
// Why a reading was left out, for the owner.
QString ignoredText(const IgnoredReading &r);
// The estimated day as the due lists write it: "12 Mar 2027".
QString estimatedDateText(const QDate &date);
// "likely due by 12 Mar, estimated": the words of an item estimated to fall
// due within the due-soon window.
QString likelyDueText(const QDate &date);

// A row of the due-by-mileage list with its estimated day beside the
// mileage (" 45000 ≈ 12 Mar 2027 Change oil"), or for an item likely due
// soon the words that say so (" 45000 (likely due by 12 Mar, estimated)
// Change oil"); the plain row without an estimated day.
QString estimatedMileageRowText(qint32 dueMileage, const QString &description, const QDate &estimated, bool likely);

// Whether an item not yet due by its readings is estimated to fall due within
// the due-soon window (a month from today, or already).
bool likelyDueSoon(const QDate &estimated, const QDate &today);

} // namespace status
