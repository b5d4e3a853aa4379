#pragma once
// The edges of the due classes, shared by the main screen's rules and by
// every caller of them.
#include "core/status/duelists.h"

#include <QDate>
#include <vector>

namespace duecases {

using status::DueClass;

// A mileage row due at kBandMileage, with the car at `current`.
constexpr qint32 kBandMileage = 30000;
struct MileageCase {
    qint32 current;
    DueClass expected;
};
inline const std::vector<MileageCase> &mileageBand()
{
    static const std::vector<MileageCase> cases = {
        {29750, DueClass::Due},      {30000, DueClass::Due},      {30500, DueClass::Due},
        {30501, DueClass::Overdue},  {29749, DueClass::DueSoon},  {29250, DueClass::DueSoon},
        {29249, DueClass::NotDue},   {0, DueClass::NotDue},
    };
    return cases;
}

struct DateCase {
    QDate due, today;
    DueClass expected;
};
// Due soon from one month before the due date, due from the first of its
// month, and due until one month after it, when it turns overdue: across a
// month's end and a year's end, and at the ends of short months.
inline const std::vector<DateCase> &dateCases()
{
    static const std::vector<DateCase> cases = {
        // Due on 30 November: due through December until the 30th.
        {QDate(2026, 11, 30), QDate(2026, 10, 29), DueClass::NotDue},
        {QDate(2026, 11, 30), QDate(2026, 10, 30), DueClass::DueSoon},
        {QDate(2026, 11, 30), QDate(2026, 10, 31), DueClass::DueSoon},
        {QDate(2026, 11, 30), QDate(2026, 11, 1), DueClass::Due},
        {QDate(2026, 11, 30), QDate(2026, 11, 30), DueClass::Due},
        {QDate(2026, 11, 30), QDate(2026, 12, 13), DueClass::Due},
        {QDate(2026, 11, 30), QDate(2026, 12, 29), DueClass::Due},
        {QDate(2026, 11, 30), QDate(2026, 12, 30), DueClass::Overdue},
        // Due on 20 December: still due in January, overdue from the 20th.
        {QDate(2025, 12, 20), QDate(2025, 11, 19), DueClass::NotDue},
        {QDate(2025, 12, 20), QDate(2025, 11, 20), DueClass::DueSoon},
        {QDate(2025, 12, 20), QDate(2025, 12, 1), DueClass::Due},
        {QDate(2025, 12, 20), QDate(2026, 1, 1), DueClass::Due},
        {QDate(2025, 12, 20), QDate(2026, 1, 10), DueClass::Due},
        {QDate(2025, 12, 20), QDate(2026, 1, 19), DueClass::Due},
        {QDate(2025, 12, 20), QDate(2026, 1, 20), DueClass::Overdue},
        // Due on 10 January: due soon in the December before.
        {QDate(2027, 1, 10), QDate(2026, 12, 9), DueClass::NotDue},
        {QDate(2027, 1, 10), QDate(2026, 12, 20), DueClass::DueSoon},
        {QDate(2027, 1, 10), QDate(2027, 1, 1), DueClass::Due},
        {QDate(2026, 3, 15), QDate(2026, 4, 14), DueClass::Due},
        {QDate(2026, 3, 15), QDate(2026, 4, 15), DueClass::Overdue},
        {QDate(2026, 6, 25), QDate(2026, 5, 20), DueClass::NotDue},
        {QDate(2026, 6, 10), QDate(2026, 5, 20), DueClass::DueSoon},
        {QDate(2026, 5, 1), QDate(2026, 5, 31), DueClass::Due},
        {QDate(2026, 5, 31), QDate(2026, 5, 1), DueClass::Due},
        {QDate(2024, 1, 31), QDate(2026, 5, 1), DueClass::Overdue},
        // One month on from 31 January is 28 February.
        {QDate(2026, 1, 31), QDate(2026, 2, 27), DueClass::Due},
        {QDate(2026, 1, 31), QDate(2026, 2, 28), DueClass::Overdue},
        // One month before 31 March is 28 February.
        {QDate(2026, 3, 31), QDate(2026, 2, 27), DueClass::NotDue},
        {QDate(2026, 3, 31), QDate(2026, 2, 28), DueClass::DueSoon},
    };
    return cases;
}

} // namespace duecases
