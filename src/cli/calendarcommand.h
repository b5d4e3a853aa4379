#pragma once
// torvane --calendar: the due dates of every vehicle, or of one, as an
// iCalendar file for the owner's calendar. Reads the data folder, never
// writes into it.
#include <QDateTime>
#include <QString>

class QTextStream;

namespace status {
struct DueOverview;
}

namespace cli {

// Writes the calendar of the overview's vehicles (of the one `vehicle`
// names, when it is not "") to `output`, or to out when that is "", through
// the export's writer: never into the data folder. 0 when written, 2 when
// a vehicle cannot be read or is unknown (the others are written), 3 when
// the file cannot be written; each reason on err.
int writeCalendar(const status::DueOverview &overview, const QString &vehicle, const QString &output,
                  const QDateTime &now, QTextStream &out, QTextStream &err);

} // namespace cli
