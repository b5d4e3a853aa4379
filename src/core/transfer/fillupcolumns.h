#pragma once
// The columns that carry what a log line cannot: whether a fill-up filled
// the tank ("full", "partial", "is full"), whether one before it went
// unlogged ("missed", "missed fill-up"), and what it cost ("price", "price
// per unit", "total", "total cost"); for a maintenance entry its "cost".
// Other trackers' spellings are recognised here alone.
#include "core/fuel/fillfacts.h"
#include "core/maintlog/entryfacts.h"
#include "core/transfer/cells.h"
#include "core/transfer/columns.h"
#include "core/transfer/csv.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace transfer {

struct FillUpColumns {
    int partial = -1; // yes: the tank was not filled
    int full = -1;    // no: the tank was not filled
    int missed = -1;  // yes: a fill-up before this one was not logged
    int price = -1;   // per unit of volume
    int total = -1;
    // A column named only "price" ("Price (optional)", "Preis", "Prix") while
    // no other column says which it is: taken as the price per unit until
    // its figures or the owner say it is the total (see takePlainPrice).
    int plainPrice = -1;
    // Columns of a fact another column already gives, read by nobody: each
    // with the column read instead.
    QList<std::pair<int, int>> unused;

    bool any() const { return partial >= 0 || full >= 0 || missed >= 0 || price >= 0 || total >= 0; }
};

// Each column by what its name means, in English, German and French and as
// other trackers name them: a price per unit ("VolumePrice", "Preis/l",
// "Prix au litre") and a total ("Gesamtpreis", "Montant", "Fuel amount")
// each to its own fact; a plain "price" beside a price per unit is the total,
// beside a total the price per unit.
FillUpColumns findFillUpColumns(const QStringList &header);
// The plain price column taken as the total instead of the price per unit.
void takePlainPriceAsTotal(FillUpColumns &columns);

// Whether the figures of a plain price column follow the volumes (a total)
// or stay put (a price per unit): the one whose relative spread is less than
// half the other's; nullopt while fewer than three rows or the spreads tell
// nothing.
std::optional<bool> plainPriceIsTotal(const QList<std::pair<double, double>> &amountsAndVolumes);

// The column of a maintenance entry's cost ("cost", "total cost", "Kosten",
// "Montant", "price", "amount"), -1 when none; `unused` gets the other money
// columns, each with the one read.
int costColumn(const QStringList &header, QList<std::pair<int, int>> *unused = nullptr);

// The unit of volume a price column counts in: the one its own name gives
// ("price/l", "price per gallon"), else that of the volume column.
VolumeUnit priceUnit(const QStringList &header, const FillUpColumns &columns, VolumeUnit volume);

// A row's facts from its cells. An empty cell says nothing: a row without a
// mark is a full fill-up with nothing missed, one without an amount has no
// price. False for a cell that is neither yes nor no, nor an amount of money;
// `why` names its column and cell.
// Amounts are read with the file's decimal mark where their own form does
// not show it (see readMoneyCell).
bool readFillFacts(const FillUpColumns &columns, const QStringList &header, const CsvRow &row,
                   fuel::FillFacts &out, QString *why, DecimalMark mark = DecimalMark::Unknown);
bool readEntryFacts(int costColumn, const QStringList &header, const CsvRow &row, maintlog::EntryFacts &out,
                    QString *why, DecimalMark mark = DecimalMark::Unknown);

// An amount of money (see readMoney). One that reads both as a decimal and
// as thousands ("1,234") takes the file's mark; without one, a price per
// unit is a decimal ("3.459" a gallon; the preview says so) and any other
// amount is refused. False for anything else, a
// negative amount included, with the reason in `why`; an empty cell gives
// none.
bool readMoneyCell(const QString &cell, std::optional<double> &out, DecimalMark mark = DecimalMark::Unknown,
                   bool perUnit = false, QString *why = nullptr);

} // namespace transfer
