#include "gui/widgets/logviewer.h"

#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

LogViewer::LogViewer(const QString &name, LogViewerTexts texts, std::function<QString(const QString &)> say)
    : Form(name), m_texts(std::move(texts)), m_say(std::move(say))
{
    setWindowTitle(programCaption());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    // The program's name ("Label1") and the log's title ("Label2") above the
    // grid; below it the print button ("Command1") at the left, "Delete
    // Entry" ("Command3") in the middle, then "Export..." ("cmdExport"),
    // "Import..." ("cmdImport"), "Undo Import" ("cmdUndoImport") and
    // "Return to Main Screen" ("Command2"),
    // made in the order they stand, which is the order of the Tab key.
    auto *label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Torvane"));
    ui::setFont(label1, 18, true);
    setForeColor(label1, 0xFF0000);
    label1->setAlignment(Qt::AlignCenter);
    auto *label2 = makeLabel(this, QStringLiteral("Label2"), m_texts.title);
    ui::setFont(label2, 12, true);
    setForeColor(label2, 0xC000C0);
    label2->setAlignment(Qt::AlignCenter);
    // Grid rows 1 to the log's limit less one hold entries (row 0 is the
    // header); a longer log gets more.
    m_grid = makeGrid(this, m_texts.gridName, m_texts.gridFormat);
    m_grid->setRowCount(m_texts.words.limit - 1);
    label2->setBuddy(m_grid);
    m_grid->setAccessibleName(m_texts.title);
    m_body = new QHBoxLayout;
    m_body->addWidget(m_grid, 0);

    auto *print = makeButton(this, QStringLiteral("Command1"), m_texts.printCaption);
    auto *remove = makeButton(this, QStringLiteral("Command3"), QStringLiteral("Delete Entry"));
    auto *exportButton = makeButton(this, QStringLiteral("cmdExport"), QStringLiteral("Export..."));
    auto *importButton = makeButton(this, QStringLiteral("cmdImport"), QStringLiteral("Import..."));
    auto *undoImportButton = makeButton(this, QStringLiteral("cmdUndoImport"), QStringLiteral("&Undo Import"));
    auto *back = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Return to Main Screen"));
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
    layout->addLayout(buttons);

    // Enter on a row picks it as a click does, so that Delete can act on it.
    setEnterAction(m_grid, [this] {
        if (m_grid->currentRow() >= 0)
            rowClicked();
    });
    connect(m_grid, &QTableWidget::cellClicked, this, &LogViewer::rowClicked);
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
    sayCaptions(this, m_say);
    m_gridClicked = false;
    showWholeLog();
    // A fixed border: the owner cannot resize the window.
    fixSize(this);
    m_grid->setCurrentCell(0, 0);
    if (!m_logComplete)
        showMessage(m_texts.loadError, Critical);
    else if (m_gridRow > m_texts.words.limit)
        showMessage(m_say(store::overfullLogMessage(m_texts.words, m_gridRow)), Warning);
}

void LogViewer::setRows(int count, bool complete)
{
    m_gridRow = count;
    m_logComplete = complete;
    m_grid->clearContents();
    m_grid->setRowCount(std::max(count, m_texts.words.limit - 1));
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
    const int r = m_grid->currentRow() + 1;
    if (r < 1 || r > m_gridRow || !m_gridClicked) {
        showMessage(QStringLiteral("Error: No item selected to delete"), Warning);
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
    if (showMessage(QStringLiteral("Are you sure you want to delete the selected entry?"), YesNo) != Yes)
        return;
    QString failure;
    if (!deleteEntry(r, failure)) {
        showMessage(failure, Critical);
        return;
    }
    m_grid->removeRow(r - 1);
    m_gridRow -= 1;
    m_gridClicked = false;
    entryDeleted();
}

void LogViewer::print()
{
    if (showMessage(QStringLiteral("Make sure printer is ready to print, then press OK"), OkCancel) != Ok)
        return;
    printReport();
}

void LogViewer::returnToVehicle()
{
    Unload(this);
}

} // namespace ui
