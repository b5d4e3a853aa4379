#pragma once
// The rules of the maintenance log entry dialog, free of widgets: the checks
// of an entry in their order.
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlog.h"
#include "core/store/loglimit.h"
#include "core/store/units.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <functional>

namespace maintlog {

struct LogEntryInput {
    QString dateText;
    QString mileageText;
    QString descriptionText;
    QDate today;
    qint32 currentMileage = 0;
    store::VehicleUnits units; // the 1000-mile band in the vehicle's units
    QString costText;          // optional, in the locale's form
    QLocale locale;
};

// The messages an entry can raise, in the order they can come. The errors
// stop at once; the questions go on when answered Yes.
enum class LogEntryPrompt {
    InvalidDate,       // error: the date box holds no date
    FutureDate,        // error
    OldDate,           // question
    MileageNotDigits,  // error
    NoMileage,         // error: an empty mileage box
    MileageTooLarge,   // error: past what the log's field holds
    FarFromCurrent,    // question
    QuoteInDescription, // error: the record line cannot carry a double quote
    CostNotAmount       // error: a cost that is no amount of money
};

enum class LogEntryField { None, Date, Mileage, Description, Cost };

struct LogEntryResult {
    enum Kind { Stopped, Accepted };
    Kind kind = Stopped;
    LogEntryField focus = LogEntryField::None;
    LogEntry entry;
    EntryFacts facts;
};

// Shows a prompt and returns true to go on; ignored for the errors.
using LogEntryAsk = std::function<bool(LogEntryPrompt)>;

LogEntryResult checkLogEntry(const LogEntryInput &input, const LogEntryAsk &ask);

// Room for a date in the short date form in a date box meant for 8 characters.
int dateBoxLength();

// How the maintenance log names itself in the messages about its limit.
store::LogWords maintLogWords();
// True when the vehicle's maintenance log already holds the most entries kept.
bool maintLogFull(const QString &stem);

} // namespace maintlog
