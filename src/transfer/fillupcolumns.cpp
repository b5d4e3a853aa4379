/*
 * Finds the columns of an imported header that tell whether a fill-up filled the tank, was partial
 * or follows a missed one, and reads a row's mark from them. findFillUpColumns matches headers
 * after lowering case and keeping only letters and digits. fillUpMark looks at the missed, partial
 * and full columns in that order: the first that marks the row decides, and any nonblank cell that
 * is neither yes nor no makes the row unreadable.
 */
#include "transfer/fillupcolumns.h"

#include <tuple>

namespace transfer {

namespace {

QString compact(const QString &header)
{
    QString c;
    for (const QChar ch : header.toLower()) {
        // "Is Full?" becomes "isfull" and "Full_Tank" becomes "fulltank".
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
    // Matched after trimming and lowering: "X" counts as yes, while "-" or "maybe" is neither.
    if (yes.contains(c))
        return 1;
    if (no.contains(c))
        return 0;
    return -1;
}

} // namespace

FillUpColumns findFillUpColumns(const QStringList &header)
{
    FillUpColumns columns;
    for (int i = 0; i < header.size(); ++i) {
        const QString c = compact(header.at(i));
        int *slot = nullptr;
        // "partial" is tested first, so "Full or partial" (compacted "fullorpartial") becomes the
        // partial column, not the full one.
        if (c.contains(QLatin1String("partial")))
            slot = &columns.partial;
        else if (c.contains(QLatin1String("missed")) || c.contains(QLatin1String("skipped")))
            slot = &columns.missed;
        else if (c == QLatin1String("full") || c.startsWith(QLatin1String("isfull"))
                 || c.startsWith(QLatin1String("fulltank")) || c.startsWith(QLatin1String("fullfill"))
                 || c.startsWith(QLatin1String("filledup")) || c == QLatin1String("tankfull"))
            slot = &columns.full;
        // The first matching column is kept; later columns of the same kind are ignored.
        if (slot && *slot < 0)
            *slot = i;
    }
    return columns;
}

FillUpMark fillUpMark(const FillUpColumns &columns, const QStringList &header, const CsvRow &row, QString *why)
{
    const auto cell = [&row](int column) {
        // A missing column or a short row gives an empty cell, which is skipped.
        return column >= 0 && column < row.fields.size() ? row.fields.at(column) : QString();
    };
    const auto said = [&](int column) {
        if (why)
            *why = QStringLiteral("column \u201C%1\u201D says \u201C%2\u201D").arg(header.value(column), cell(column).trimmed());
    };
    FillUpMark mark = FillUpMark::Full;
    // Missed and partial mark the row when they say yes; the full column marks it Partial when it
    // says no.
    for (const auto &[column, markedBy, kind] :
         {std::tuple{columns.missed, 1, FillUpMark::Missed}, std::tuple{columns.partial, 1, FillUpMark::Partial},
          std::tuple{columns.full, 0, FillUpMark::Partial}}) {
        if (column < 0 || cell(column).trimmed().isEmpty())
            continue;
        const int answer = yesOrNo(cell(column));
        if (answer < 0) {
            said(column);
            return FillUpMark::Unreadable;
        }
        // Only the first mark counts, but later columns are still checked: missed "yes" with full
        // "maybe" gives Unreadable.
        if (answer == markedBy && mark == FillUpMark::Full) {
            said(column);
            mark = kind;
        }
    }
    return mark;
}

} // namespace transfer
