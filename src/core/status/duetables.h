#pragma once
// The due tables behind the rows of the main screen's two lists: entry k
// belongs to row k.
#include <QDate>
#include <QTime>
#include <array>

namespace status {

constexpr int kDueEntries = 37;

struct DueTables {
    std::array<qint16, kDueEntries> DueMiItems{};
    std::array<qint32, kDueEntries> DueMiValues{};
    std::array<qint16, kDueEntries> DueDtItems{};
    std::array<QDate, kDueEntries> DueDtValues{};
    // The time of day of each due date (null: midnight), which its class uses.
    std::array<QTime, kDueEntries> DueDtTimes{};
    qint16 DueMiLast = -1;
    qint16 DueDtLast = -1;
};

} // namespace status
