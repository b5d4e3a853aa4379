/*
 * The maintenance log viewer window: it loads the whole log file into m_logRows and a three-column
 * grid, and lets the owner delete one clicked row, print the log, export it, or import into it.
 * Deletion and printing read the file again rather than trusting the grid. Deletion goes ahead
 * only while the file still equals the rows shown, so an entry written elsewhere since loading is
 * not lost. m_logComplete guards every rewrite: a log read only in part is shown but never
 * rewritten.
 */
#include "maintlog/frmviewmaint.h"

#include "maintlog/maintlogfile.h"
#include "maintlog/maintrules.h"
#include "status/procedures.h"
#include "transfer/frmimport.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/msgbox.h"
#include "ui/printer.h"
#include "ui/version.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

const char *const kFormat =
    "<DATE         |<MILEAGE      |<DESCRIPTION                                                                           ";
// Grid rows 1 to 1499 hold entries (row 0 is the header).
constexpr int kGridEntryRows = maintlog::kMaxLogEntries - 1;
// Between the mileage and the description: a skip of 3 columns on the same line.
constexpr int kDescriptionSkip = 3;

QString loadError()
{
    return QStringLiteral("Fatal Error: could not access log file. You may need to restore from backup.");
}

QString printError()
{
    return QStringLiteral("Fatal Error: Cannot access log file, or printer is unavailable or not ready.");
}

} // namespace

frmviewmaint::frmviewmaint(std::shared_ptr<status::VehicleSession> vehicle)
    : ui::Form(QStringLiteral("frmviewmaint")), m_vehicle(std::move(vehicle))
{
    setWindowTitle(ui::programCaption());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setSizeTwips(8235, 4965);

    grdmaint = ui::makeGrid(this, QStringLiteral("grdmaint"), QString::fromLatin1(kFormat));
    // The grid starts with kGridEntryRows blank rows; showLog adds rows when the log has more
    // entries.
    grdmaint->setRowCount(kGridEntryRows);
    auto *body = new QHBoxLayout;
    body->addWidget(grdmaint);

    const ui::LogViewerButtons b = ui::makeLogViewer(this, QStringLiteral("Maintenance Log"),
                                                     QStringLiteral("Print Maintenance Log"), grdmaint, body,
                                                     [this] { grdmaint_Click(); });
    connect(b.print, &QPushButton::clicked, this, &frmviewmaint::Command1_Click);
    connect(b.back, &QPushButton::clicked, this, &frmviewmaint::Command2_Click);
    connect(b.remove, &QPushButton::clicked, this, &frmviewmaint::Command3_Click);
    connect(b.exportLog, &QPushButton::clicked, this, &frmviewmaint::cmdExport_Click);
    connect(b.importLog, &QPushButton::clicked, this, &frmviewmaint::cmdImport_Click);
}

void frmviewmaint::Form_Load()
{
    SayUnits(this, *m_vehicle);
    // Cleared so that a Delete pressed before any click is refused.
    m_maintGridClicked = false;
    showLog(maintlog::readMaintLog(m_vehicle->CurrentVehicle.FileStem, -1));
    grdmaint->setCurrentCell(0, 0);
    // A fixed border: the owner cannot resize the window.
    setFixedSize(size().expandedTo(minimumSizeHint()));
    // Both messages come after the grid is filled, so the owner sees whatever entries were read.
    if (!m_logComplete)
        ui::MsgBox(loadError(), ui::vbCritical);
    else if (m_maintGridRow > maintlog::kMaxLogEntries)
        ui::MsgBox(store::overfullLogMessage(maintlog::maintLogWords(), m_maintGridRow), ui::vbExclamation);
}

void frmviewmaint::showLog(const maintlog::MaintLogRead &log)
{
    // The whole file is read, however long, so that every entry has a row
    // and a deletion never drops one that was not shown.
    m_logRows = log.entries;
    m_maintGridRow = int(log.entries.size());
    m_logComplete = log.complete;
    grdmaint->clearContents();
    // The row count never drops below kGridEntryRows, so a short log still shows blank rows, while
    // a longer log gets one row per entry.
    grdmaint->setRowCount(std::max(m_maintGridRow, kGridEntryRows));
    // Entry row-1 goes into grid row row-1, so grid rows and entries share one index, which
    // Command3_Click relies on.
    for (int row = 1; row <= m_maintGridRow; ++row) {
        const maintlog::LogEntry &e = m_logRows.at(row - 1);
        grdmaint->setItem(row - 1, 0, new QTableWidgetItem(ui::formatShortDate(e.EntryDate)));
        grdmaint->setItem(row - 1, 1, new QTableWidgetItem(QString::number(e.Mileage)));
        grdmaint->setItem(row - 1, 2, new QTableWidgetItem(e.Description));
    }
    ui::fitGridColumns(grdmaint, m_maintGridRow);
}

void frmviewmaint::cmdExport_Click()
{
    transfer::exportWithDialog(transfer::Table::Maintenance, m_vehicle->CurrentVehicle);
}

void frmviewmaint::cmdImport_Click()
{
    // The viewer shows the longer log by loading afresh.
    transfer::importWithDialog(this, transfer::LogKind::Maintenance, m_vehicle->CurrentVehicle.FileStem,
                               [vehicle = m_vehicle] {
                                   if (ui::Unload(ui::FindAs<frmviewmaint>()))
                                       ui::Show(new frmviewmaint(vehicle));
                               });
}

void frmviewmaint::grdmaint_Click()
{
    m_maintGridClicked = true;
}

void frmviewmaint::Command3_Click()
{
    const QString stem = m_vehicle->CurrentVehicle.FileStem;
    if (!m_logComplete) {
        ui::MsgBox(QStringLiteral("Error: The maintenance log was not read completely, so no entry can be "
                                  "deleted. You may need to restore from backup."),
                   ui::vbExclamation);
        return;
    }
    // currentRow is 0-based, so r is the 1-based entry number: grid row 4 gives r 5, and entry
    // index 4 is removed below.
    const int r = grdmaint->currentRow() + 1;
    // Refused when no row was clicked since the log was last shown, or when the current row is a
    // blank one past the last entry.
    if (r < 1 || r > m_maintGridRow || !m_maintGridClicked) {
        ui::MsgBox(QStringLiteral("Error: No item selected to delete"), ui::vbExclamation);
        return;
    }
    // The deletion starts from the file as it is now: an entry added since
    // the viewer loaded must not be written away with the rows shown.
    const maintlog::MaintLogRead now = maintlog::readMaintLog(stem, -1);
    // If the file changed or can no longer be read whole, the grid is redrawn from it and the
    // click is cleared, so the owner must pick the row again against what is now on disk.
    if (!now.complete || now.entries != m_logRows) {
        showLog(now);
        m_maintGridClicked = false;
        ui::MsgBox(now.complete ? store::changedLogMessage(maintlog::maintLogWords()) : loadError(),
                   now.complete ? ui::vbExclamation : ui::vbCritical);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure you want to delete the selected entry?"), ui::vbYesNo) != ui::vbYes)
        return;

    // At this point the fresh read equals m_logRows, so the index chosen in the grid points at the
    // same entry.
    QList<maintlog::LogEntry> rows = now.entries;
    rows.removeAt(r - 1);
    // On a failed write the rows and the grid are left as they were.
    if (!maintlog::rewriteMaintLog(stem, rows)) {
        ui::MsgBox(loadError(), ui::vbCritical);
        return;
    }
    m_logRows = rows;
    // The grid row and the entry go at the same index, so both stay aligned without reloading the
    // file.
    grdmaint->removeRow(r - 1);
    m_maintGridRow -= 1;
    m_maintGridClicked = false;
}

void frmviewmaint::Command1_Click()
{
    if (ui::MsgBox(QStringLiteral("Make sure printer is ready to print, then press OK"), ui::vbOKCancel) != ui::vbOK)
        return;
    // The report prints every line of the file, also those the grid has no
    // row for; a log that cannot be read whole prints nothing.
    const maintlog::MaintLogRead log = maintlog::readMaintLog(m_vehicle->CurrentVehicle.FileStem, -1);
    if (!log.complete) {
        ui::MsgBox(printError(), ui::vbCritical);
        return;
    }
    ui::Printer &p = ui::printer();
    // A cancelled begin returns quietly: nothing is printed and no message shows.
    if (!p.begin(QStringLiteral("Torvane -- Maintenance Log")))
        return;
    p.setScaleLeft(-8);

    p.setFontSize(14);
    p.print();
    p.print(ui::PrintLine().text(QStringLiteral("Torvane -- Maintenance Log: ") + ui::formatShortDate(ui::today())));
    p.print();

    p.setFontSize(12);
    // The heading uses the same zone and skip steps as the entry lines, so DESCRIPTION stands
    // above its column.
    p.print(ui::PrintLine()
                .text(QStringLiteral("DATE")).zone()
                .text(m_vehicle->inUnits(QStringLiteral("MILEAGE"))).zone()
                .spc(kDescriptionSkip).text(QStringLiteral("DESCRIPTION")));
    p.print(ui::PrintLine().text(QString(123, u'-')));
    for (const maintlog::LogEntry &e : log.entries) {
        p.print(ui::PrintLine()
                    .text(ui::formatShortDate(e.EntryDate)).zone()
                    .number(e.Mileage).zone()
                    .spc(kDescriptionSkip).text(e.Description));
    }
    // A failed endDoc shows the same message as an unreadable log.
    if (!p.endDoc())
        ui::MsgBox(printError(), ui::vbCritical);
}

void frmviewmaint::Command2_Click()
{
    ui::Unload(this);
}
