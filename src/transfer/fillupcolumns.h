#pragma once
// Columns of other trackers that say whether a fill-up filled the tank:
// "partial", "full" / "is full", "missed" / "missed fill-up". The fuel log
// keeps only full fill-ups so far, so a row they mark as partial or missed is
// refused, never taken as a full tank. The recognition lives here alone, so
// that the log can take these rows as what they are once it keeps them.
#include "transfer/csv.h"

#include <QString>
#include <QStringList>

namespace transfer {

enum class FillUpMark { Full, Partial, Missed, Unreadable };

struct FillUpColumns {
    int partial = -1; // yes: the tank was not filled
    int full = -1;    // no: the tank was not filled
    int missed = -1;  // yes: a fill-up before this one was not logged

    bool any() const { return partial >= 0 || full >= 0 || missed >= 0; }
};

FillUpColumns findFillUpColumns(const QStringList &header);

// What a row's cells in those columns say; an empty cell says nothing, so a
// row without a mark is a full fill-up. `why` names the column and cell of a
// mark (for Unreadable: the cell that is neither yes nor no).
FillUpMark fillUpMark(const FillUpColumns &columns, const QStringList &header, const CsvRow &row, QString *why);

} // namespace transfer
