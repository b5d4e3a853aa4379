#pragma once
// A vehicle's maintenance log: TVNDATA/<stem>.log, one LogEntry per line.
#include <QDate>
#include <QString>

namespace maintlog {

constexpr int kMaxLogEntries = 1500;

struct LogEntry {
    QDate EntryDate;
    qint32 Mileage = 0;
    QString Description;
};

inline bool operator==(const LogEntry &a, const LogEntry &b)
{
    return a.EntryDate == b.EntryDate && a.Mileage == b.Mileage && a.Description == b.Description;
}
inline bool operator!=(const LogEntry &a, const LogEntry &b) { return !(a == b); }

} // namespace maintlog
