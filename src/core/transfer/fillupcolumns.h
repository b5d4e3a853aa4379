#pragma once
// The columns that carry what a log line cannot: whether a fill-up filled
// the tank ("full", "partial", "is full"), whether one before it went
// unlogged ("missed", "missed fill-up"), and what it cost ("price", "price
// per unit", "total", "total cost"); for a maintenance entry its "cost".
// Other trackers' spellings are recognised here alone.
#include "core/fuel/fillfacts.h"
#include "core/maintlog/entryfacts.h"
#include "core/transfer/columns.h"
#include "core/transfer/csv.h"

#include <QString>
#include <QStringList>

namespace transfer {

struct FillUpColumns {
    int partial = -1; // yes: the tank was not filled
    int full = -1;    // no: the tank was not filled
    int missed = -1;  // yes: a fill-up before this one was not logged
    int price = -1;   // per unit of volume
    int total = -1;

    bool any() const { return partial >= 0 || full >= 0 || missed >= 0 || price >= 0 || total >= 0; }
};

FillUpColumns findFillUpColumns(const QStringList &header);

// The column of a maintenance entry's cost ("cost", "total cost", "price",
// "amount"), -1 when none.
int costColumn(const QStringList &header);

// The unit of volume a price column counts in: the one its own name gives
// ("price/l", "price per gallon"), else that of the volume column.
VolumeUnit priceUnit(const QStringList &header, const FillUpColumns &columns, VolumeUnit volume);

// A row's facts from its cells. An empty cell says nothing: a row without a
// mark is a full fill-up with nothing missed, one without an amount has no
// price. False for a cell that is neither yes nor no, nor an amount of money;
// `why` names its column and cell.
bool readFillFacts(const FillUpColumns &columns, const QStringList &header, const CsvRow &row,
                   fuel::FillFacts &out, QString *why);
bool readEntryFacts(int costColumn, const QStringList &header, const CsvRow &row, maintlog::EntryFacts &out,
                    QString *why);

// An amount of money: digits with a decimal point or a decimal comma, a
// currency sign or blanks around them passed over. False for anything else,
// a negative amount included; an empty cell gives none.
bool readMoneyCell(const QString &cell, std::optional<double> &out);

} // namespace transfer
