/*
 * Reads the columns that carry fill-up and maintenance facts, judged by the words of each header
 * name, and then reads their cells row by row. meaningOf sorts each header name into one meaning.
 * findFillUpColumns gives each fact its first column and lists every later one as unused, beside
 * the column read instead. It places plain "price" columns only after all the others are known.
 * plainPriceIsTotal settles a plain price by comparing relative spreads. readFillFacts and
 * readEntryFacts read yes/no marks and amounts through readMoneyCell, which refuses anything at or
 * above store::kLargestAmount.
 */
#include "core/transfer/fillupcolumns.h"

#include "core/transfer/cells.h"
#include "core/store/money.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace transfer {

namespace {

// The header's words joined with nothing between them, the form that the literals of meaningOf's
// tests are compared with.
QString compact(const QString &header)
{
    return headerWords(header).join(QString());
}

bool containsAny(const QString &c, std::initializer_list<const char *> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&c](const char *p) { return c.contains(QLatin1String(p)); });
}

// Whole-name matches, unlike containsAny, for words such as "voll" or "cost" that are too short or
// too common to look for inside a longer name.
bool isAny(const QString &c, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&c](const char *n) { return c == QLatin1String(n); });
}

// Price is a plain price whose fact is not yet known; findFillUpColumns settles it only after
// every other column has been placed.
enum class Meaning { None, Partial, Full, Missed, PerUnit, Total, Price };

Meaning meaningOf(const QString &header)
{
    // The first test that matches decides. So "partial" and "missed" win over "full" in a name
    // that holds both, and a total word wins over a price word: "Gesamtpreis" holds "gesamt" and
    // is a Total.
    const QStringList words = headerWords(header);
    const QString c = words.join(QString());
    if (containsAny(c, {"partial", "partiel", "teilbetankung", "teilgetankt"}))
        return Meaning::Partial;
    if (containsAny(c, {"missed", "skipped", "vergessen", "oublie"}))
        return Meaning::Missed;
    if (containsAny(c, {"full", "volltank", "vollgetankt", "reservoirplein"}) || isAny(c, {"voll", "plein"}))
        return Meaning::Full;
    const bool money = containsAny(c, {"price", "preis", "prix", "cost", "kosten", "cout"});
    if (containsAny(c, {"total", "gesamt", "montant", "betrag", "summe"})
        || isAny(c, {"cost", "costs", "kosten", "cout", "amount", "paid", "amountpaid", "fuelcost", "fuelamount",
                     "totalamount", "fuelcosts"}))
        return Meaning::Total;
    // No money word and no total word: the column carries none of these facts.
    if (!money)
        return Meaning::None;
    // "price per litre", "Preis/l", "Prix au litre", "VolumePrice", "unit cost".
    static const QStringList perWords{"per", "pro", "je", "au", "par", "unit", "unitaire", "l", "litre", "liter",
                                      "litres", "liters", "gal", "gallon", "gallons", "volume"};
    // perWords are compared with whole words, so "l" counts only when it stands as a word of its
    // own. The compound names are looked for inside the joined name.
    const bool perUnit = std::any_of(words.begin(), words.end(), [](const QString &w) { return perWords.contains(w); })
                         || containsAny(c, {"volumeprice", "unitprice", "literpreis", "literprice", "litrepreis"});
    if (perUnit)
        return Meaning::PerUnit;
    // Only a name that begins with a price word is a plain price. "Price (optional)" joins to a
    // name that starts with "price"; "Fuel price" joins to "fuelprice" and gives None.
    return c.startsWith(QLatin1String("price")) || c.startsWith(QLatin1String("preis"))
                   || c.startsWith(QLatin1String("prix"))
               ? Meaning::Price
               : Meaning::None;
}

// Yes or no as trackers and spreadsheets write them; -1 for neither.
int yesOrNo(const QString &cell)
{
    // Trimmed and lowercased before the lookup, so " YES " and "X" give 1. Anything outside both
    // lists, such as "maybe" or "2", gives -1.
    const QString c = cell.trimmed().toLower();
    static const QStringList yes{"yes", "y", "true", "1", "x", "ja", "oui", "wahr", "vrai", "\u2713", "\u2714"};
    static const QStringList no{"no", "n", "false", "0", "nein", "non", "falsch", "faux"};
    if (yes.contains(c))
        return 1;
    if (no.contains(c))
        return 0;
    return -1;
}

// Empty text for column -1 or for a column past the row's end, so a short row reads as empty cells
// rather than failing.
QString cellAt(const CsvRow &row, int column)
{
    return column >= 0 && column < row.fields.size() ? row.fields.at(column) : QString();
}

// The start of a refusal: the column's header name and its trimmed cell. The caller appends the
// reason, which begins with a comma.
QString said(const QStringList &header, int column, const CsvRow &row)
{
    return QCoreApplication::translate("Import",
                                       "column “%1” says “%2”").arg(header.value(column), cellAt(row, column).trimmed());
}

} // namespace

FillUpColumns findFillUpColumns(const QStringList &header)
{
    FillUpColumns columns;
    QList<int> plain;
    // The first column of a meaning takes the slot. Each later one is listed as unused together
    // with the slot's column, e.g. a second "Total" at 7 after one at 3 gives (7, 3).
    const auto take = [&columns](int &slot, int i) {
        if (slot < 0)
            slot = i;
        else
            columns.unused << std::pair{i, slot};
    };
    for (int i = 0; i < header.size(); ++i) {
        switch (meaningOf(header.at(i))) {
        case Meaning::Partial: take(columns.partial, i); break;
        case Meaning::Full: take(columns.full, i); break;
        case Meaning::Missed: take(columns.missed, i); break;
        case Meaning::PerUnit: take(columns.price, i); break;
        case Meaning::Total: take(columns.total, i); break;
        case Meaning::Price: plain << i; break;
        case Meaning::None: break;
        }
    }
    // Plain price columns, in header order, once every other column is placed. Beside a price per
    // unit and no total, a plain price is the total. Beside a total, it is the price per unit.
    // Alone, it becomes the price per unit and is marked plainPrice. A second plain "Price" after
    // that one fills the total.
    for (const int i : std::as_const(plain)) {
        if (columns.price >= 0 && columns.total < 0) {
            columns.total = i;
        } else if (columns.price < 0 && columns.total >= 0) {
            columns.price = i;
        } else if (columns.price < 0) {
            columns.price = i;
            columns.plainPrice = i;
        } else {
            columns.unused << std::pair{i, columns.price};
        }
    }
    // Pairs sort by their first column, so the notes on unused columns follow the header's order.
    std::sort(columns.unused.begin(), columns.unused.end());
    return columns;
}

void takePlainPriceAsTotal(FillUpColumns &columns)
{
    // Nothing changes unless the plain column still holds the price slot; a plain column placed
    // beside a total or a price is left as it is.
    if (columns.plainPrice < 0 || columns.price != columns.plainPrice)
        return;
    columns.total = columns.plainPrice;
    columns.price = -1;
}

std::optional<bool> plainPriceIsTotal(const QList<std::pair<double, double>> &amountsAndVolumes)
{
    // The coefficient of variation of the amounts, and of the amounts per volume.
    const auto spread = [&amountsAndVolumes](bool perVolume) {
        double sum = 0, squares = 0;
        for (const auto &[amount, volume] : amountsAndVolumes) {
            const double x = perVolume ? amount / volume : amount;
            sum += x;
            squares += x * x;
        }
        const double n = double(amountsAndVolumes.size());
        const double mean = sum / n;
        // The max with zero keeps rounding from giving a negative variance. A mean of zero or less
        // gives a spread of 0. Each volume must be nonzero; the figures that RowReader::start
        // gathers have amount and volume both above zero.
        return mean > 0 ? std::sqrt(std::max(0.0, squares / n - mean * mean)) / mean : 0.0;
    };
    if (amountsAndVolumes.size() < 3)
        return std::nullopt;
    const double asPrice = spread(false), asTotal = spread(true);
    // When neither spread is under half of the other, the result is nullopt and the owner decides.
    if (asTotal < asPrice / 2)
        return true;
    if (asPrice < asTotal / 2)
        return false;
    return std::nullopt;
}

int costColumn(const QStringList &header, QList<std::pair<int, int>> *unused)
{
    int cost = -1;
    for (int i = 0; i < header.size(); ++i) {
        const Meaning m = meaningOf(header.at(i));
        // A column counts as a cost when it is a total, a plain price, or any name that begins
        // with "cost". A price per unit such as "Price/l" is passed over.
        if (m != Meaning::Total && m != Meaning::Price && !compact(header.at(i)).startsWith(QLatin1String("cost")))
            continue;
        // The first money column found is read. Each later one is listed against it, but only when
        // `unused` is given.
        if (cost < 0)
            cost = i;
        else if (unused)
            *unused << std::pair{i, cost};
    }
    return cost;
}

VolumeUnit priceUnit(const QStringList &header, const FillUpColumns &columns, VolumeUnit volume)
{
    // A price column that is absent, or out of the header's range, counts in the volume's unit.
    if (columns.price < 0 || columns.price >= header.size())
        return volume;
    // The price's own name, read as a volume column's would be.
    const QStringList alone{header.at(columns.price)};
    ColumnMap map;
    // A one-column header with the volume column at 0 makes fileUnits read the price's name for a
    // volume unit. A name that gives none (Unnamed) falls back to `volume`.
    map.gallons = 0;
    const VolumeUnit named = fileUnits(alone, map).volume;
    return named != VolumeUnit::Unnamed ? named : volume;
}

namespace {

bool moneyCellAsWritten(const QString &cell, std::optional<double> &out, DecimalMark mark, bool perUnit,
                        QString *why)
{
    const MoneyCell money = readMoney(cell);
    // out is cleared first, so a cell that is refused, or is empty, leaves nothing in it.
    out.reset();
    switch (money.kind) {
    case MoneyCell::Empty: return true;
    case MoneyCell::Amount: out = money.value; return true;
    case MoneyCell::Unclear:
        // With no mark from the file, a price per unit takes the decimal reading. Any other amount
        // is refused with both readings shown: the decimal one with three places, the thousands
        // one with none.
        if (mark == DecimalMark::Unknown) {
            if (perUnit) {
                out = money.value;
                return true;
            }
            if (why)
                *why = QCoreApplication::translate("Import",
                                                   ", which reads as %1 or as %2; the file's other amounts do not "
                                                   "show which")
                           .arg(QString::number(money.value, 'f', 3), QString::number(money.grouped, 'f', 0));
            return false;
        }
        // "1,234" is thousands in a file of decimal points, a decimal in one of decimal commas.
        out = (mark == DecimalMark::Comma) == cell.contains(u',') ? money.value : money.grouped;
        return true;
    // Invalid leaves the switch and falls through to the refusal below.
    case MoneyCell::Invalid: break;
    }
    if (why)
        *why = QCoreApplication::translate("Import", ", not an amount of money");
    return false;
}

} // namespace

bool readMoneyCell(const QString &cell, std::optional<double> &out, DecimalMark mark, bool perUnit, QString *why)
{
    const bool read = moneyCellAsWritten(cell, out, mark, perUnit, why);
    // A cell that reads as a sound amount is still refused, and out cleared, at
    // store::kLargestAmount or above.
    if (read && out && *out >= store::kLargestAmount) {
        out.reset();
        if (why)
            *why = QCoreApplication::translate("Import", ", more than any amount Torvane keeps");
        return false;
    }
    return read;
}

bool readFillFacts(const FillUpColumns &columns, const QStringList &header, const CsvRow &row,
                   fuel::FillFacts &out, QString *why, DecimalMark mark)
{
    const auto fail = [&](int column, const QString &what) {
        if (why)
            *why = said(header, column, row) + what;
        return false;
    };
    // out is reset, so a row that fails partway leaves default facts rather than part of this
    // row's facts.
    out = fuel::FillFacts();
    // A missing column, or an empty cell, says nothing (-1) and passes. A filled cell must read as
    // yes or no, else the row fails on that column.
    const auto answer = [&](int column, int &said) {
        said = -1;
        if (column < 0 || cellAt(row, column).trimmed().isEmpty())
            return true;
        said = yesOrNo(cellAt(row, column));
        return said >= 0;
    };
    int partial = -1, full = -1, missed = -1;
    if (!answer(columns.partial, partial))
        return fail(columns.partial, QCoreApplication::translate("Import", ", neither yes nor no"));
    if (!answer(columns.full, full))
        return fail(columns.full, QCoreApplication::translate("Import", ", neither yes nor no"));
    if (!answer(columns.missed, missed))
        return fail(columns.missed, QCoreApplication::translate("Import", ", neither yes nor no"));
    // Full unless partial says yes or full says no. Both empty gives a full tank; "partial: no"
    // with "full: no" gives not full.
    out.full = partial != 1 && full != 0;
    out.missedBefore = missed == 1;
    QString reason;
    // The price is read as a price per unit, so an unclear "3,459" in a file without a mark is
    // taken as a decimal. The total gets no such allowance.
    if (columns.price >= 0 && !readMoneyCell(cellAt(row, columns.price), out.price, mark, true, &reason))
        return fail(columns.price, reason);
    if (columns.total >= 0 && !readMoneyCell(cellAt(row, columns.total), out.total, mark, false, &reason))
        return fail(columns.total, reason);
    return true;
}

bool readEntryFacts(int costColumn, const QStringList &header, const CsvRow &row, maintlog::EntryFacts &out,
                    QString *why, DecimalMark mark)
{
    out = maintlog::EntryFacts();
    QString reason;
    // Without a cost column the entry has empty facts and the row passes.
    if (costColumn < 0 || readMoneyCell(cellAt(row, costColumn), out.cost, mark, false, &reason))
        return true;
    if (why)
        *why = said(header, costColumn, row) + reason;
    return false;
}

} // namespace transfer
