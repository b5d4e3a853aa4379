#pragma once
// A log viewer's rows as a model: row r is entry r + 1 of the log the viewer
// keeps, and a cell's text is made from that entry when it is asked for, so
// that a log of thousands of entries costs the grid almost nothing of its
// own. LogSortFilter puts them in the owner's order and filter.
#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <functional>

namespace ui {

class LogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The text of the entry in row `row` (from 0) and a column.
    using CellText = std::function<QString(int row, int column)>;

    LogModel(QStringList headings, QList<Qt::Alignment> alignments, CellText text, QObject *parent = nullptr);

    // The viewer's entries were read or changed: `count` rows of them now.
    void showRows(int count);
    // The entry of row `row` left the log; the rows after it move up.
    void removeEntry(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString text(int row, int column) const { return m_text(row, column); }
    // Orders a column: by days or figures when every filled cell of it
    // holds one (empty cells first), otherwise by text; worked out for a
    // column the first time it is sorted by.
    double sortKey(int row, int column) const;

private:
    void makeKeys(int column) const;

    const QStringList m_headings;
    const QList<Qt::Alignment> m_alignments;
    const CellText m_text;
    int m_rows = 0;
    mutable QList<QList<double>> m_keys; // per column; empty until needed
};

class LogSortFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit LogSortFilter(LogModel *log, QObject *parent = nullptr);

    // Keeps only the rows in which the text stands (a date also as typed in
    // any form parseDate reads); an empty text keeps every row.
    void setFilterText(const QString &text);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const LogModel *m_log;
    QString m_wanted;
    QDate m_day;
};

} // namespace ui
