#pragma once
// The two logs (fuel and maintenance) keep at most a fixed number of
// records: what the main screen and the viewers can hold. What both logs
// say and decide about that limit, in one place.
#include "core/store/datafiles.h"

#include <QString>

namespace store {

// How one log names itself and its records in the messages below.
struct LogWords {
    QString log;     // "gas log"
    QString records; // "fuel-ups"
    QString viewer;  // the main screen button that opens its viewer
    QString record;  // "fuel-up", what is being added
    int limit = 0;
};

// A log read up to its limit (readRecords with limit) takes no more records
// once it holds the limit or more. A log that cannot be read is not judged
// full here: its writer reports its own failure.
bool logIsFull(const RecordsRead &read, qsizetype recordsRead, int limit);

// Why a new record is refused, and what the owner can do about it.
QString fullLogMessage(const LogWords &words);
// A log longer than the limit (from elsewhere): its viewer shows it whole
// and is the way to bring it back under the limit.
QString overfullLogMessage(const LogWords &words, qsizetype count);
// The file changed after the viewer read it; the viewer now shows it as it is.
QString changedLogMessage(const LogWords &words);

} // namespace store
