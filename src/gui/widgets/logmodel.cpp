/*
 * Backs the log grids. LogModel shows a row count and a CellText callback as a read-only table,
 * and LogSortFilter sorts and filters it. Sorting compares per-column numeric keys that LogModel
 * builds on first use and drops whenever its rows change. A column whose non-empty cells all parse
 * as dates sorts by day; if they all read as figures, it sorts by value; otherwise it sorts by the
 * text's locale-aware rank. The filter keeps a row when any cell contains the search text or names
 * the same day.
 */
#include "gui/widgets/logmodel.h"

#include "core/platform/dates.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace ui {

namespace {

// A figure as the grid shows it, money sign and all.
std::optional<double> cellNumber(const QString &text)
{
    // Skips everything before the first digit or minus and after the last digit, so "$12.50 "
    // gives "12.50" and "-3 L" gives "-3".
    qsizetype from = 0, to = text.size();
    while (from < to && !text.at(from).isDigit() && text.at(from) != QLatin1Char('-'))
        ++from;
    while (to > from && !text.at(to - 1).isDigit())
        --to;
    const QString figure = text.mid(from, to - from);
    bool ok = false;
    double value = QLocale().toDouble(figure, &ok);
    // A figure the owner's locale rejects is tried once more in the C locale.
    if (!ok)
        value = QLocale::c().toDouble(figure, &ok);
    // A text with no digits leaves an empty figure and is not a number.
    return ok && !figure.isEmpty() ? std::optional<double>(value) : std::nullopt;
}

} // namespace

LogModel::LogModel(QStringList headings, QList<Qt::Alignment> alignments, CellText text, QObject *parent)
    : QAbstractTableModel(parent), m_headings(std::move(headings)), m_alignments(std::move(alignments)),
      m_text(std::move(text)), m_keys(m_alignments.size())
{
}

void LogModel::showRows(int count)
{
    beginResetModel();
    m_rows = count;
    // The cached keys no longer match the rows; sortKey sees the size mismatch and rebuilds them.
    for (QList<double> &keys : m_keys)
        keys.clear();
    endResetModel();
}

void LogModel::removeEntry(int row)
{
    // A row outside the model is ignored.
    if (row < 0 || row >= m_rows)
        return;
    beginRemoveRows({}, row, row);
    m_rows -= 1;
    // The rows left keep their order; the next sort weighs them afresh.
    for (QList<double> &keys : m_keys)
        keys.clear();
    endRemoveRows();
}

int LogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int LogModel::columnCount(const QModelIndex &parent) const
{
    // One column per alignment; missing headings come out empty through value().
    return parent.isValid() ? 0 : int(m_alignments.size());
}

QVariant LogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(m_alignments.value(index.column()));
    return {};
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_alignments.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_headings.value(section);
    if (role == Qt::TextAlignmentRole)
        return int(m_alignments.at(section));
    return {};
}

double LogModel::sortKey(int row, int column) const
{
    if (column < 0 || column >= m_keys.size())
        return 0;
    // A key list whose length differs from the row count is stale or was never built.
    if (m_keys.at(column).size() != m_rows)
        makeKeys(column);
    return m_keys.at(column).value(row);
}

void LogModel::makeKeys(int column) const
{
    QStringList texts;
    texts.reserve(m_rows);
    bool dates = true, numbers = true;
    for (int r = 0; r < m_rows; ++r) {
        texts.append(m_text(r, column));
        const QString text = texts.last().trimmed();
        // Empty cells do not decide the column's kind; once both kinds are ruled out, the loop
        // only collects texts.
        if (text.isEmpty() || !(dates || numbers))
            continue;
        // A column of only empty cells keeps both flags set, so every key becomes minus infinity.
        dates = dates && parseDate(text).isValid();
        numbers = numbers && cellNumber(text).has_value();
    }
    QList<double> &keys = m_keys[column];
    keys.resize(m_rows);
    if (dates || numbers) {
        // A day or figure is never below an empty cell's key.
        for (int r = 0; r < m_rows; ++r) {
            const QString text = texts.at(r).trimmed();
            if (text.isEmpty())
                keys[r] = -std::numeric_limits<double>::infinity();
            else
                keys[r] = dates ? double(parseDate(text).toJulianDay()) : cellNumber(text).value_or(0);
        }
        return;
    }
    // Texts sort as the owner's language orders them; a text's place in
    // that order is its key, so that sorting compares numbers only.
    QList<int> order(m_rows);
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps equal texts in row order.
    std::stable_sort(order.begin(), order.end(),
                     [&texts](int a, int b) { return QString::localeAwareCompare(texts.at(a), texts.at(b)) < 0; });
    double place = 0;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // Equal texts share a place. For example, the texts "b", "a", "b" sort as rows 1, 0, 2 and
        // get the keys 1, 0, 1.
        if (i > 0 && QString::localeAwareCompare(texts.at(order.at(i - 1)), texts.at(order.at(i))) != 0)
            place += 1;
        keys[order.at(i)] = place;
    }
}

LogSortFilter::LogSortFilter(LogModel *log, QObject *parent) : QSortFilterProxyModel(parent), m_log(log)
{
    setSourceModel(log);
}

void LogSortFilter::setFilterText(const QString &text)
{
    // The same trimmed text does not filter again.
    if (text.trimmed() == m_wanted)
        return;
    m_wanted = text.trimmed();
    // This is invalid when the search text is not a date, which turns the day match off.
    m_day = parseDate(m_wanted);
    invalidateFilter();
}

bool LogSortFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The proxy passes source indexes here, which are the rows the keys are built for.
    return m_log->sortKey(left.row(), left.column()) < m_log->sortKey(right.row(), right.column());
}

bool LogSortFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_wanted.isEmpty())
        return true;
    for (int c = 0; c < m_log->columnCount(); ++c) {
        const QString text = m_log->text(sourceRow, c);
        // Matching by day as well lets a date typed in any form that parseDate reads find a cell
        // written differently.
        if (text.contains(m_wanted, Qt::CaseInsensitive) || (m_day.isValid() && parseDate(text.trimmed()) == m_day))
            return true;
    }
    return false;
}

} // namespace ui
