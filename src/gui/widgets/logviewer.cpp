#include "gui/widgets/logviewer.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/logmodel.h"
#include "gui/widgets/msgbox.h"
#include "core/platform/dates.h"
#include "core/version.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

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
    const QList<GridColumn> columns = gridColumns(m_texts.gridFormat);
    QStringList headings;
    QList<Qt::Alignment> alignments;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        headings.append(m_texts.headings.value(c, columns.at(c).title.trimmed()));
        alignments.append(columns.at(c).alignment);
    }
    m_log = new LogModel(headings, alignments, [this](int row, int column) { return cellText(row, column); }, this);
    m_rows = new LogSortFilter(m_log, this);
    m_grid = makeGridView(this, m_texts.gridName, m_texts.gridFormat, m_rows);
    for (int c = 0; c < m_log->columnCount(); ++c)
        fitGridHeading(m_grid, c);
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
    m_grid->setSortingEnabled(true);
    auto *filterLabel = makeLabel(this, QStringLiteral("lblfilter"), tr("Show only rows with:"));
    filterLabel->setWordWrap(false);
    m_filter = makeTextBox(this, QStringLiteral("txtfilter"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setToolTip(tr("A word, a figure or a date of the rows to show"));
    filterLabel->setBuddy(m_filter);
    connect(m_filter, &QLineEdit::textChanged, this, &LogViewer::filterRows);
    // Enter in the filter box filters: it never leaves the viewer.
    setEnterAction(m_filter, [this] { filterRows(m_filter->text()); });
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

    // Enter on a row picks it as a click does.
    setEnterAction(m_grid, [this] {
        if (m_grid->currentIndex().isValid())
            rowClicked();
    });
    connect(m_grid, &QTableView::clicked, this, &LogViewer::rowClicked);
    // Delete on a row picks it, then deletes it as "Delete Entry" does.
    setDeleteAction(m_grid, [this] {
        if (!m_grid->currentIndex().isValid())
            return;
        rowClicked();
        deleteSelectedEntry();
    });
    // "Return to Main Screen" is both the default and the cancel button;
    // the filter box and the grid keep Enter for themselves.
    setDefaultAndCancel(this, back, back);
    connect(print, &QPushButton::clicked, this, &LogViewer::print);
    setStandardKey(print, QKeySequence::Print);
    setFindKey(m_filter);
    connect(back, &QPushButton::clicked, this, &LogViewer::returnToVehicle);
    connect(remove, &QPushButton::clicked, this, &LogViewer::deleteSelectedEntry);
    connect(exportButton, &QPushButton::clicked, this, &LogViewer::exportLog);
    connect(importButton, &QPushButton::clicked, this, &LogViewer::importLog);
    connect(undoImportButton, &QPushButton::clicked, this, &LogViewer::undoImport);
}

void LogViewer::load()
{
    showWholeLog();
    // The grid (and a chart beside it) take what the owner adds.
    makeResizable(this);
    // The arrow keys start at the top; nothing is picked until the owner
    // picks it.
    m_grid->selectionModel()->setCurrentIndex(m_rows->index(0, 0), QItemSelectionModel::NoUpdate);
    if (!m_logComplete)
        showMessage(m_texts.loadError, Critical);
    else if (m_gridRow > m_texts.words.limit)
        showMessage(store::overfullLogMessage(m_texts.words, m_gridRow), Warning);
}

void LogViewer::setRows(int count, bool complete)
{
    m_gridRow = count;
    m_logComplete = complete;
}

void LogViewer::rowsFilled()
{
    m_log->showRows(m_gridRow);
    for (int c = 0; c + 1 < m_log->columnCount(); ++c)
        fitGridHeading(m_grid, c);
    // Every row, also those the filter hides, so that the columns keep their
    // widths whatever the owner looks for.
    m_columnsWidth = fitGridColumns(m_grid, m_gridRow, m_log);
    filterRows(m_filter->text());
}

int LogViewer::entryOfRow(int row) const
{
    const QModelIndex shown = m_rows->index(row, 0);
    return shown.isValid() ? m_rows->mapToSource(shown).row() + 1 : 0;
}

void LogViewer::filterRows(const QString &text)
{
    m_rows->setFilterText(text);
}

bool LogViewer::mayDelete(int)
{
    return true;
}

void LogViewer::entryDeleted()
{
}

bool LogViewer::GridClicked() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() && m_grid->selectionModel()->isRowSelected(current.row(), current.parent());
}

void LogViewer::rowClicked()
{
    const QModelIndex current = m_grid->currentIndex();
    if (current.isValid())
        m_grid->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void LogViewer::deleteSelectedEntry()
{
    if (!m_logComplete) {
        showMessage(m_texts.notReadWhole, Warning);
        return;
    }
    const int gridRow = m_grid->currentIndex().row();
    const int r = entryOfRow(gridRow);
    if (r < 1 || r > m_gridRow || !GridClicked()) {
        showMessage(tr("Error: No item selected to delete"), Warning);
        return;
    }
    if (!mayDelete(r))
        return;
    // The deletion starts from the file as it is now: an entry added since
    // the viewer loaded must not be written away with the rows shown.
    if (!logUnchanged()) {
        m_grid->clearSelection();
        showMessage(m_logComplete ? store::changedLogMessage(m_texts.words) : m_texts.loadError,
               m_logComplete ? Warning : Critical);
        return;
    }
    // The entry named by its date and reading, as the grid shows them; No
    // is the answer Enter gives.
    const QString entry = tr("The entry of %1, odometer reading %2")
                              .arg(cellText(r - 1, 0).trimmed(), cellText(r - 1, m_texts.odometerColumn).trimmed());
    if (showMessage(withDetail(tr("Are you sure you want to delete the selected entry?"), entry),
                    YesNo | DefaultButton2)
        != Yes)
        return;
    QString failure;
    if (!deleteEntry(r, failure)) {
        showMessage(failure, Critical);
        return;
    }
    // The entries after the one deleted move up by one.
    m_log->removeEntry(r - 1);
    m_gridRow -= 1;
    entryDeleted();
    // The row that took the deleted one's place is where the owner goes on.
    if (m_rows->rowCount() > 0)
        m_grid->selectRow(std::min(gridRow, m_rows->rowCount() - 1));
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
