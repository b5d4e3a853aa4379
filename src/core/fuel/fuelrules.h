#pragma once
// The rules of the fuel-up dialog and the fuel log viewer, free of widgets:
// the checks of a fuel-up in their order, the miles per gallon of a fuel-up,
// and the number forms of the grid and the printed report.
#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/store/loglimit.h"
#include "core/store/units.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

namespace fuel {

// Fuel-ups larger than this (in US gallons; 600 L) no tank holds: the
// fuel-up dialog and the import refuse them alike.
constexpr double kLargestFillUpGallons = 150;
// The largest fill-up in the vehicle's volume unit, a round number.
double largestFillUp(const store::VehicleUnits &units);

// What the owner typed into the fuel-up dialog and what it is checked against.
struct FuelUpInput {
    QString dateText;
    QString mileageText;
    QString gallonsText;
    QDate today;
    FuelRecord last; // the record with the highest odometer reading
    qint32 currentMileage = 0;
    double avgMpg = 0;
    bool fuelUpdatePending = false;
    store::VehicleUnits units; // the bands and limits in the vehicle's units

    // "Filled the tank" and "A fill-up before this one was not logged".
    bool full = true;
    bool missedBefore = false;
    // The price per volume or the total, either or neither, typed in the
    // locale's form; the other is computed.
    QString priceText;
    QString totalText;
    QLocale locale;
    // The log in odometer order and its facts: the fill-up closes the
    // stretch open at its reading. Without them, `tank` when given, else
    // the stretch from `last`.
    QList<FuelRecord> log;
    QList<FillFacts> logFacts;
    std::optional<OpenTank> tank;
};

// The messages a fuel-up can raise, in the order they can come. The first
// kind stops at once; the questions go on when answered Yes (or OK).
enum class FuelUpPrompt {
    InvalidDate,         // error: the date box holds no date
    FutureDate,          // error
    OldDate,             // question
    MileageNotDigits,    // error
    NoMileage,           // error: an empty odometer box
    BelowLastMileage,    // question
    FarAboveCurrent,     // question
    NoGallons,           // error
    TooMuchFuel,         // error: more than any tank holds (largestFillUp)
    CostNotAmount,       // error: a price or total that is no amount of money
    CostsDisagree,       // question: the price and the total typed differ by a cent or more
    Implausible,         // question, only for a fill-up with a figure of its own
    RaiseCurrentMileage, // OK/Cancel, only when no mileage update is pending
};

enum class FuelUpField { None, Date, Mileage, Gallons, Price, Total };

struct FuelUpResult {
    enum Kind {
        Stopped,  // a check or a question stopped it; focus says where to go
        Invalid,  // the gallons (or a mileage past every field) cannot be read as a whole
        Accepted, // record is ready to append
    };
    Kind kind = Stopped;
    FuelUpField focus = FuelUpField::None;
    FuelUpRecord record; // its economy field: newFillUpEconomy's figure
    FillFacts facts;     // with the price and the total both filled when either was typed
    // The registry's current mileage becomes the mileage text as typed.
    bool raiseMileage = false;
};

// Shows a prompt and returns true to go on; ignored for the errors. For the
// questions about figures, `figures` names them in the owner's number form
// and units, to be said after the question's own text.
using FuelUpAsk = std::function<bool(FuelUpPrompt, const QString &figures)>;

FuelUpResult checkFuelUp(const FuelUpInput &input, const FuelUpAsk &ask);

// The miles per gallon of a fuel-up, compared with the average: above 80
// (in US gallons; 30 km/L), or more than 20 percent away from it, is worth
// a question.
bool isImplausibleMpg(double mpg, double avgMpg, const store::VehicleUnits &units);
// That ceiling in the vehicle's economy field (distance per volume).
double mostPlausibleMpg(const store::VehicleUnits &units);
// What the plausibility question compares, in the vehicle's economy unit:
// the fill-up's figure and the average (or the ceiling it passes).
QString implausibleFigures(double mpg, double avgMpg, const store::VehicleUnits &units,
                           const QLocale &locale = QLocale());

// What the error about too much fuel names: the volume typed and the most a
// fill-up takes, in the vehicle's units.
QString tooMuchFuelFigures(double volume, const store::VehicleUnits &units, const QLocale &locale = QLocale());

// True when a typed price and total differ by more than a cent's rounding
// (a cent or more).
bool costsDisagree(const FillFacts &typed, double volume);
// The two figures that disagree, in the locale's money form.
QString disagreeingCosts(const FillFacts &typed, double volume, const store::VehicleUnits &units,
                         const QLocale &locale = QLocale());

// A number as a whole in the plain form with a period ("5x" is not);
// false when it is not a number.
bool readWholeNumber(const QString &text, double &out);

// The one form of each fuel figure wherever the owner reads it (the grid,
// the printout, the main screen, the chart's key, the import preview), in
// the owner's number form and rounded as every figure is
// (store::decimalText); the CSV export writes its own, locale-free forms.
//
// An economy: in the vehicle's units (store::displayedEconomy), to two
// places exactly ("7.31", "30.00"), which tells one stretch from the next
// and lines the column up; empty for none, and for the 0 a log's start
// stores, which is no figure.
QString economyText(const std::optional<double> &figure, const store::VehicleUnits &units,
                    const QLocale &locale = QLocale());
// The same for a figure already in the vehicle's units (the chart's).
QString economyFigureText(double displayed, const QLocale &locale = QLocale(), int significantDigits = 15);
// A volume: as the owner typed it, to the thousandth at most (the finest a
// pump shows, and the most the gallons box takes), no trailing zeros, so
// that 10.125 shows whole, 8.9 litres converted to gallons and back
// (8.899999) as 8.9, and a log's start as 0.
QString volumeText(double volume, const QLocale &locale = QLocale());

// The record a viewer may never delete: the log's baseline, the first
// reading that holds no fuel (the registration's, 0 gallons), from which
// the first fill-up's distance counts; row 0 when the log has none. Rows of
// records sorted by odometer; a record that sorts before the baseline by
// mistake (an odometer of 0) may be deleted.
qsizetype baselineRow(const QList<FuelRecord> &sorted);

// How the fuel log names itself in the messages about its limit, in the
// words of a vehicle of these units ("fuel log" outside the US units).
store::LogWords fuelLogWords(const store::VehicleUnits &units);
// True when the vehicle's fuel log already holds the most records kept.
bool fuelLogFull(const QString &stem);

} // namespace fuel
