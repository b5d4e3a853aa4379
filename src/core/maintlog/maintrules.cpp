/*
 * Checks the entry dialog's texts in a fixed order (date, mileage, description, cost) and turns
 * them into a LogEntry and its cost. Each check either stops with the field to focus or goes on.
 * Errors call ask only to show the message, while questions stop when ask returns false. The file
 * also sizes the date box and names the log for its limit messages.
 */
#include "core/maintlog/maintrules.h"

#include "core/maintlog/maintlogfile.h"
#include "core/store/money.h"
#include "core/store/values.h"
#include "core/platform/dates.h"

#include <QCoreApplication>

#include <algorithm>

namespace maintlog {

namespace {

constexpr int kDateBoxLength = 8;

// Returns a default result: kind Stopped, an empty entry, and only the focus set.
LogEntryResult stopAt(LogEntryField field)
{
    LogEntryResult result;
    result.focus = field;
    return result;
}

} // namespace

LogEntryResult checkLogEntry(const LogEntryInput &in, const LogEntryAsk &ask)
{
    const QDate date = ui::parseDate(in.dateText);
    if (!date.isValid()) {
        ask(LogEntryPrompt::InvalidDate);
        return stopAt(LogEntryField::Date);
    }
    if (date > in.today) {
        ask(LogEntryPrompt::FutureDate);
        return stopAt(LogEntryField::Date);
    }
    if (store::isOldDate(date, in.today) && !ask(LogEntryPrompt::OldDate))
        return stopAt(LogEntryField::Date);

    if (!store::IsAllDigits(in.mileageText)) {
        ask(LogEntryPrompt::MileageNotDigits);
        return stopAt(LogEntryField::Mileage);
    }
    // Read as 0, an empty box would log the work at the odometer's start.
    if (in.mileageText.isEmpty()) {
        ask(LogEntryPrompt::NoMileage);
        return stopAt(LogEntryField::Mileage);
    }
    qint32 mileage = 0;
    if (!store::toInt32(store::Val(in.mileageText), mileage)) {
        ask(LogEntryPrompt::MileageTooLarge);
        return stopAt(LogEntryField::Mileage);
    }
    // These are held in qint64 so that current ± band cannot overflow qint32. With current 45000
    // and a band of 1000, a mileage of 46001 or 43999 asks FarFromCurrent.
    const qint64 current = in.currentMileage;
    const qint64 band = store::mileageBand(in.units);
    if ((mileage > current + band || mileage < current - band)
        && !ask(LogEntryPrompt::FarFromCurrent))
        return stopAt(LogEntryField::Mileage);

    if (in.descriptionText.contains(u'"')) {
        ask(LogEntryPrompt::QuoteInDescription);
        return stopAt(LogEntryField::Description);
    }

    EntryFacts facts;
    double cost = 0;
    // An empty cost box leaves facts.cost unset rather than zero, so the entry is logged without a
    // cost.
    switch (store::readMoney(in.costText, cost, in.locale)) {
    case store::MoneyText::Empty:
        break;
    case store::MoneyText::Amount:
        facts.cost = cost;
        break;
    case store::MoneyText::Invalid:
        ask(LogEntryPrompt::CostNotAmount);
        return stopAt(LogEntryField::Cost);
    }

    // Only input that has passed every check reaches Accepted.
    LogEntryResult result;
    result.facts = facts;
    result.kind = LogEntryResult::Accepted;
    result.entry.EntryDate = date;
    result.entry.Mileage = mileage;
    result.entry.Description = in.descriptionText;
    return result;
}

int dateBoxLength()
{
    // The short date form may carry a four-digit year; the box must hold a
    // whole date or it would cut it into a different one.
    int longest = kDateBoxLength;
    // Day 28 exists in every month, so each month's short form can be measured.
    for (int month = 1; month <= 12; ++month)
        longest = std::max(longest, int(ui::formatShortDate(QDate(2000, month, 28)).size()));
    return longest;
}

store::LogWords maintLogWords()
{
    return {QCoreApplication::translate("MaintRules", "maintenance log"),
            QCoreApplication::translate("MaintRules", "entries"),
            QCoreApplication::translate("MaintRules", "View/Print Maintenance Log"),
            QCoreApplication::translate("MaintRules", "entry"), kMaxLogEntries};
}

bool maintLogFull(const QString &stem)
{
    // The read is capped at kMaxLogEntries, the same limit the fullness test is given.
    const MaintLogRead read = readMaintLog(stem, kMaxLogEntries);
    return store::logIsFull(read, read.entries.size(), kMaxLogEntries);
}

} // namespace maintlog
