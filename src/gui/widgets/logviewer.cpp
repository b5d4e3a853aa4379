#include "gui/widgets/logviewer.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"
#include "core/platform/dates.h"
#include "core/version.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace ui {

namespace {

// A cell that sorts by its value (a day, a number), not by its text: 9/2
// before 10/1, 900 before 10000. A cell without a value (an empty one)
// sorts by its text, before every value.
// A log has thousands of cells, and each role a QTableWidgetItem stores
// costs an allocated list of QVariants; so the sort value, a first cell's
// entry and the text the cell is made with are members instead. A text set
// once the cell is in the grid goes to the item's own store, which tells
// the grid.
class LogCell : public QTableWidgetItem {
public:
    explicit LogCell(const QString &text = {}) { setText(text); }
    explicit LogCell(const QTableWidgetItem &other) : QTableWidgetItem(other) {}

    QTableWidgetItem *clone() const override { return new LogCell(*this); }

    void setSortValue(std::optional<double> value) { m_sortValue = value.value_or(kNoValue); }
    int entry() const { return m_entry; }
    void setEntry(int entry) { m_entry = entry; }

    QVariant data(int role) const override
    {
        if (m_ownText && (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_text;
        return QTableWidgetItem::data(role);
    }

    void setData(int role, const QVariant &value) override
    {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            QTableWidgetItem::setData(role, value);
            return;
        }
        m_ownText = !tableWidget() && value.metaType() == QMetaType::fromType<QString>();
        m_text = m_ownText ? value.toString() : QString();
        if (!m_ownText)
            QTableWidgetItem::setData(role, value);
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        const auto *cell = dynamic_cast<const LogCell *>(&other);
        const double a = m_sortValue, b = cell ? cell->m_sortValue : kNoValue;
        if (!std::isnan(a) && !std::isnan(b))
            return a < b;
        if (std::isnan(a) != std::isnan(b) && (text().isEmpty() || other.text().isEmpty()))
            return text().isEmpty() && !other.text().isEmpty();
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }

private:
    static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN(); // a day or figure is never NaN
    double m_sortValue = kNoValue;
    QString m_text;
    int m_entry = 0; // on a row's first cell
    bool m_ownText = false;
};

LogCell *logCell(const QTableWidget *grid, int row, int column)
{
    return static_cast<LogCell *>(grid->item(row, column));
}

// A figure as the grid shows it, money sign and all.
std::optional<double> cellNumber(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && !text.at(from).isDigit() && text.at(from) != QLatin1Char('-'))
        ++from;
    while (to > from && !text.at(to - 1).isDigit())
        --to;
    const QString figure = text.mid(from, to - from);
    bool ok = false;
    double value = QLocale().toDouble(figure, &ok);
    if (!ok)
        value = QLocale::c().toDouble(figure, &ok);
    return ok && !figure.isEmpty() ? std::optional<double>(value) : std::nullopt;
}

// Each column sorts by days or figures when every filled cell holds one,
// otherwise by text.
void setSortValues(QTableWidget *grid)
{
    for (int c = 0; c < grid->columnCount(); ++c) {
        bool dates = true, numbers = true;
        for (int r = 0; r < grid->rowCount() && (dates || numbers); ++r) {
            const QString text = grid->item(r, c)->text().trimmed();
            if (text.isEmpty())
                continue;
            dates = dates && parseDate(text).isValid();
            numbers = numbers && cellNumber(text).has_value();
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            LogCell *cell = logCell(grid, r, c);
            const QString text = cell->text().trimmed();
            std::optional<double> value;
            if (!text.isEmpty() && dates)
                value = double(parseDate(text).toJulianDay());
            else if (!text.isEmpty() && numbers)
                value = cellNumber(text);
            cell->setSortValue(value);
        }
    }
}

} // namespace

LogViewer::LogViewer(const QString &name, LogViewerTexts texts) : Form(name), m_texts(std::move(texts))
{
    setWindowTitle(programCaption());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    // The program's name ("Label1") and the log's title ("Label2") above the
    // grid; below it the print button ("Command1") at the left, "Delete
    // Entry" ("Command3") in the middle, then "Export..." ("cmdExport"),
    // "Import..." ("cmdImport"), "Undo Import" ("cmdUndoImport") and
    // "Return to Main Screen" ("Command2"),
    // made in the order they stand, which is the order of the Tab key.
    auto *label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Torvane"));
    ui::setFont(label1, 18, true);
    setTitleColour(label1, TitleColour::Program);
    label1->setAlignment(Qt::AlignCenter);
    auto *label2 = makeLabel(this, QStringLiteral("Label2"), m_texts.title);
    ui::setFont(label2, 12, true);
    setTitleColour(label2, TitleColour::Heading);
    label2->setAlignment(Qt::AlignCenter);
    // A row for each entry of the log, no more.
    m_grid = makeGrid(this, m_texts.gridName, m_texts.gridFormat);
    for (int c = 0; c < m_texts.headings.size() && c < m_grid->columnCount(); ++c)
        setGridHeading(m_grid, c, m_texts.headings.at(c));
    label2->setBuddy(m_grid);
    m_grid->setAccessibleName(m_texts.title);
    // The order the owner picks by a heading is the order the log opens in.
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    const QVariant sortColumn = windowSetting(this, QStringLiteral("sortColumn"));
    m_grid->horizontalHeader()->setSortIndicator(sortColumn.isValid() ? sortColumn.toInt() : m_texts.odometerColumn,
                                                 Qt::SortOrder(windowSetting(this, QStringLiteral("sortOrder")).toInt()));
    connect(m_grid->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                setWindowSetting(this, QStringLiteral("sortColumn"), column);
                setWindowSetting(this, QStringLiteral("sortOrder"), int(order));
            });
    auto *filterLabel = makeLabel(this, QStringLiteral("lblfilter"), tr("Show only rows with:"));
    filterLabel->setWordWrap(false);
    m_filter = makeTextBox(this, QStringLiteral("txtfilter"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setToolTip(tr("A word, a figure or a date of the rows to show"));
    filterLabel->setBuddy(m_filter);
    connect(m_filter, &QLineEdit::textChanged, this, &LogViewer::filterRows);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    m_body = new QHBoxLayout;
    m_body->addWidget(m_grid, 1);

    auto *print = makeButton(this, QStringLiteral("Command1"), m_texts.printCaption);
    auto *remove = makeButton(this, QStringLiteral("Command3"), tr("Delete Entry"));
    auto *exportButton = makeButton(this, QStringLiteral("cmdExport"), tr("Export..."));
    auto *importButton = makeButton(this, QStringLiteral("cmdImport"), tr("Import..."));
    auto *undoImportButton = makeButton(this, QStringLiteral("cmdUndoImport"), tr("Undo Import"));
    auto *back = makeButton(this, QStringLiteral("Command2"), tr("Return to Main Screen"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(exportButton);
    buttons->addWidget(importButton);
    buttons->addWidget(undoImportButton);
    buttons->addWidget(back);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addLayout(m_body, 1);
    layout->addLayout(filterRow);
    layout->addLayout(buttons);

    // Enter on a row picks it as a click does, so that Delete can act on it.
    setEnterAction(m_grid, [this] {
        if (m_grid->currentRow() >= 0)
            rowClicked();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, &LogViewer::rowClicked);
    // Delete on a row picks it, then deletes it as "Delete Entry" does.
    setDeleteAction(m_grid, [this] {
        if (m_grid->currentRow() < 0)
            return;
        rowClicked();
        deleteSelectedEntry();
    });
    // "Return to Main Screen" is both the default and the cancel button.
    setDefaultAndCancel(this, back, back);
    connect(print, &QPushButton::clicked, this, &LogViewer::print);
    connect(back, &QPushButton::clicked, this, &LogViewer::returnToVehicle);
    connect(remove, &QPushButton::clicked, this, &LogViewer::deleteSelectedEntry);
    connect(exportButton, &QPushButton::clicked, this, &LogViewer::exportLog);
    connect(importButton, &QPushButton::clicked, this, &LogViewer::importLog);
    connect(undoImportButton, &QPushButton::clicked, this, &LogViewer::undoImport);
}

void LogViewer::load()
{
    m_gridClicked = false;
    showWholeLog();
    // The grid (and a chart beside it) take what the owner adds.
    makeResizable(this);
    m_grid->setCurrentCell(0, 0);
    if (!m_logComplete)
        showMessage(m_texts.loadError, Critical);
    else if (m_gridRow > m_texts.words.limit)
        showMessage(store::overfullLogMessage(m_texts.words, m_gridRow), Warning);
}

void LogViewer::setRows(int count, bool complete)
{
    m_gridRow = count;
    m_logComplete = complete;
    // Filled in the entries' order; sorted once they are all there.
    m_grid->setSortingEnabled(false);
    m_grid->clearContents();
    m_grid->setRowCount(count);
}

QTableWidgetItem *LogViewer::newCell(const QString &text)
{
    return new LogCell(text);
}

void LogViewer::rowsFilled()
{
    m_grid->setSortingEnabled(false);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const auto *first = dynamic_cast<const LogCell *>(m_grid->item(r, 0));
        const int entry = first ? first->entry() : 0;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            QTableWidgetItem *item = m_grid->item(r, c);
            if (!item)
                m_grid->setItem(r, c, new LogCell);
            else if (!dynamic_cast<LogCell *>(item))
                m_grid->setItem(r, c, new LogCell(*item));
        }
        // Rows the viewer filled afresh stand in their entries' order.
        logCell(m_grid, r, 0)->setEntry(entry > 0 ? entry : r + 1);
    }
    setSortValues(m_grid);
    fitGridColumns(m_grid, m_gridRow);
    // A heading keeps room for the sort mark beside its title.
    QHeaderView *header = m_grid->horizontalHeader();
    const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header)
        + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c + 1 < m_grid->columnCount(); ++c) {
        const QTableWidgetItem *title = m_grid->horizontalHeaderItem(c);
        const int needed = header->fontMetrics().horizontalAdvance(title ? title->text() : QString()) + mark
            + header->fontMetrics().averageCharWidth() * 2;
        if (m_grid->columnWidth(c) < needed)
            m_grid->setColumnWidth(c, needed);
    }
    m_grid->setSortingEnabled(true);
    filterRows(m_filter->text());
}

int LogViewer::entryOfRow(int row) const
{
    const auto *first = row >= 0 && row < m_grid->rowCount() ? dynamic_cast<const LogCell *>(m_grid->item(row, 0))
                                                               : nullptr;
    return first ? first->entry() : 0;
}

void LogViewer::filterRows(const QString &text)
{
    const QString wanted = text.trimmed();
    const QDate day = parseDate(wanted);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        bool shown = wanted.isEmpty();
        for (int c = 0; c < m_grid->columnCount() && !shown; ++c) {
            const QTableWidgetItem *cell = m_grid->item(r, c);
            if (!cell)
                continue;
            shown = cell->text().contains(wanted, Qt::CaseInsensitive)
                    || (day.isValid() && parseDate(cell->text().trimmed()) == day);
        }
        m_grid->setRowHidden(r, !shown);
    }
}

bool LogViewer::mayDelete(int)
{
    return true;
}

void LogViewer::entryDeleted()
{
}

void LogViewer::rowClicked()
{
    m_gridClicked = true;
}

void LogViewer::deleteSelectedEntry()
{
    if (!m_logComplete) {
        showMessage(m_texts.notReadWhole, Warning);
        return;
    }
    const int gridRow = m_grid->currentRow();
    const int r = entryOfRow(gridRow);
    if (r < 1 || r > m_gridRow || !m_gridClicked) {
        showMessage(tr("Error: No item selected to delete"), Warning);
        return;
    }
    if (!mayDelete(r))
        return;
    // The deletion starts from the file as it is now: an entry added since
    // the viewer loaded must not be written away with the rows shown.
    if (!logUnchanged()) {
        m_gridClicked = false;
        showMessage(m_logComplete ? store::changedLogMessage(m_texts.words) : m_texts.loadError,
               m_logComplete ? Warning : Critical);
        return;
    }
    if (showMessage(tr("Are you sure you want to delete the selected entry?"), YesNo) != Yes)
        return;
    QString failure;
    if (!deleteEntry(r, failure)) {
        showMessage(failure, Critical);
        return;
    }
    m_grid->setSortingEnabled(false);
    m_grid->removeRow(gridRow);
    // The entries after the one deleted move up by one.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (const int entry = entryOfRow(row); entry > r)
            logCell(m_grid, row, 0)->setEntry(entry - 1);
    }
    m_gridRow -= 1;
    m_gridClicked = false;
    entryDeleted();
    rowsFilled();
    // The row that took the deleted one's place is where the owner goes on.
    if (m_grid->rowCount() > 0)
        m_grid->selectRow(std::min(gridRow, m_grid->rowCount() - 1));
}

void LogViewer::print()
{
    if (showMessage(tr("Make sure printer is ready to print, then press OK"), OkCancel) != Ok)
        return;
    printReport();
}

void LogViewer::returnToVehicle()
{
    Unload(this);
}

} // namespace ui
