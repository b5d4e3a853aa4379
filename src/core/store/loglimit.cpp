/*
 * Decides when a size-limited log takes no more records, and words the messages about that limit
 * from a LogWords, so both logs share one text.
 */
#include "core/store/loglimit.h"

#include <QCoreApplication>

namespace store {

bool logIsFull(const RecordsRead &read, qsizetype recordsRead, int limit)
{
    // read.tooMany alone makes the log full. Otherwise only a read marked complete counts: with
    // limit 500, 499 records leave room and 500 do not. An incomplete read is never full here.
    return read.tooMany || (read.complete && recordsRead >= limit);
}

QString fullLogMessage(const LogWords &w)
{
    return QCoreApplication::translate("LogLimit",
                                       "The %1 is full: it holds %2 %3, the most Torvane keeps, so this %4 cannot be "
                                       "added. "
                          "Delete old entries in the %1 (%5, then Delete Entry) and enter it again.")
        .arg(w.log)
        .arg(w.limit)
        .arg(w.records, w.record, w.viewer);
}

QString overfullLogMessage(const LogWords &w, qsizetype count)
{
    // Here %2 is the real count and %4 the limit, so they come from separate arg calls.
    return QCoreApplication::translate("LogLimit",
                                       "The %1 holds %2 %3, more than the %4 Torvane keeps. Delete old entries in the "
                                       "%1 "
                          "(%5, then Delete Entry) until %4 are left.")
        .arg(w.log)
        .arg(count)
        .arg(w.records)
        .arg(w.limit)
        .arg(w.viewer);
}

QString changedLogMessage(const LogWords &w)
{
    return QCoreApplication::translate("LogLimit",
                                       "The %1 has changed since it was shown. It is now shown as it is; please "
                                       "select the "
                          "entry to delete again.")
        .arg(w.log);
}

} // namespace store
