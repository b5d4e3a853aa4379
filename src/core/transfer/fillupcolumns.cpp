#include "core/transfer/fillupcolumns.h"

#include "core/transfer/cells.h"

#include <cmath>

namespace transfer {

namespace {

QString compact(const QString &header)
{
    QString c;
    for (const QChar ch : header.toLower()) {
        if (ch.isLetterOrNumber())
            c += ch;
    }
    return c;
}

// Yes or no as trackers and spreadsheets write them; -1 for neither.
int yesOrNo(const QString &cell)
{
    const QString c = cell.trimmed().toLower();
    static const QStringList yes{"yes", "y", "true", "1", "x", "ja", "oui", "wahr", "vrai", "\u2713", "\u2714"};
    static const QStringList no{"no", "n", "false", "0", "nein", "non", "falsch", "faux"};
    if (yes.contains(c))
        return 1;
    if (no.contains(c))
        return 0;
    return -1;
}

// "price", "price per unit", "price/l", "unit price", "cost per litre".
bool isPrice(const QString &c)
{
    return !c.contains(QLatin1String("total"))
           && (c.contains(QLatin1String("price"))
               || (c.contains(QLatin1String("cost"))
                   && (c.contains(QLatin1String("per")) || c.startsWith(QLatin1String("unit")))));
}

// "total", "total cost", "cost", "amount".
bool isTotal(const QString &c)
{
    return c.contains(QLatin1String("total")) || c == QLatin1String("cost") || c == QLatin1String("costs")
           || c == QLatin1String("amount") || c == QLatin1String("paid") || c == QLatin1String("fuelcost");
}

QString cellAt(const CsvRow &row, int column)
{
    return column >= 0 && column < row.fields.size() ? row.fields.at(column) : QString();
}

QString said(const QStringList &header, int column, const CsvRow &row)
{
    return QStringLiteral("column \u201C%1\u201D says \u201C%2\u201D").arg(header.value(column), cellAt(row, column).trimmed());
}

} // namespace

FillUpColumns findFillUpColumns(const QStringList &header)
{
    FillUpColumns columns;
    for (int i = 0; i < header.size(); ++i) {
        const QString c = compact(header.at(i));
        int *slot = nullptr;
        if (c.contains(QLatin1String("partial")))
            slot = &columns.partial;
        else if (c.contains(QLatin1String("missed")) || c.contains(QLatin1String("skipped")))
            slot = &columns.missed;
        else if (c == QLatin1String("full") || c.startsWith(QLatin1String("isfull"))
                 || c.startsWith(QLatin1String("fulltank")) || c.startsWith(QLatin1String("fullfill"))
                 || c.startsWith(QLatin1String("filledup")) || c == QLatin1String("tankfull"))
            slot = &columns.full;
        else if (isPrice(c))
            slot = &columns.price;
        else if (isTotal(c))
            slot = &columns.total;
        if (slot && *slot < 0)
            *slot = i;
    }
    return columns;
}

int costColumn(const QStringList &header)
{
    for (int i = 0; i < header.size(); ++i) {
        const QString c = compact(header.at(i));
        if (isTotal(c) || c == QLatin1String("price") || c.startsWith(QLatin1String("cost")))
            return i;
    }
    return -1;
}

VolumeUnit priceUnit(const QStringList &header, const FillUpColumns &columns, VolumeUnit volume)
{
    if (columns.price < 0 || columns.price >= header.size())
        return volume;
    // The price's own name, read as a volume column's would be.
    const QStringList alone{header.at(columns.price)};
    ColumnMap map;
    map.gallons = 0;
    const VolumeUnit named = fileUnits(alone, map).volume;
    return named != VolumeUnit::Unnamed ? named : volume;
}

bool readMoneyCell(const QString &cell, std::optional<double> &out)
{
    QString t = cell;
    t.removeIf([](QChar c) { return c.isSpace() || c.category() == QChar::Symbol_Currency; });
    for (const char *code : {"EUR", "USD", "GBP", "CHF", "CAD", "AUD"}) {
        if (t.startsWith(QLatin1String(code)) || t.endsWith(QLatin1String(code))) {
            t.remove(QLatin1String(code));
            break;
        }
    }
    if (t.isEmpty()) {
        out.reset();
        return true;
    }
    double value = 0;
    if (!readVolumeCell(t, value) || !std::isfinite(value) || value < 0)
        return false;
    out = value;
    return true;
}

bool readFillFacts(const FillUpColumns &columns, const QStringList &header, const CsvRow &row,
                   fuel::FillFacts &out, QString *why)
{
    const auto fail = [&](int column, const char *what) {
        if (why)
            *why = said(header, column, row) + QLatin1String(what);
        return false;
    };
    out = fuel::FillFacts();
    const auto mark = [&](int column, int &answer) {
        answer = -1;
        if (column < 0 || cellAt(row, column).trimmed().isEmpty())
            return true;
        answer = yesOrNo(cellAt(row, column));
        return answer >= 0;
    };
    int partial = -1, full = -1, missed = -1;
    if (!mark(columns.partial, partial))
        return fail(columns.partial, ", neither yes nor no");
    if (!mark(columns.full, full))
        return fail(columns.full, ", neither yes nor no");
    if (!mark(columns.missed, missed))
        return fail(columns.missed, ", neither yes nor no");
    out.full = partial != 1 && full != 0;
    out.missedBefore = missed == 1;
    if (columns.price >= 0 && !readMoneyCell(cellAt(row, columns.price), out.price))
        return fail(columns.price, ", not an amount of money");
    if (columns.total >= 0 && !readMoneyCell(cellAt(row, columns.total), out.total))
        return fail(columns.total, ", not an amount of money");
    return true;
}

bool readEntryFacts(int costColumn, const QStringList &header, const CsvRow &row, maintlog::EntryFacts &out,
                    QString *why)
{
    out = maintlog::EntryFacts();
    if (costColumn < 0 || readMoneyCell(cellAt(row, costColumn), out.cost))
        return true;
    if (why)
        *why = said(header, costColumn, row) + QStringLiteral(", not an amount of money");
    return false;
}

} // namespace transfer
