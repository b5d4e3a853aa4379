/*
 * Shows one vehicle's fuel log as a grid sorted by odometer reading, deletes a picked record, and
 * prints the log as a report. Form_Load reads the log into the shared module state (FuelRows,
 * FuelGridRow, FuelGridClicked). The click, delete and print handlers work from that state, not
 * from the grid's text. Deleting rewrites the whole file from FuelRows, so it is allowed only when
 * the load read the log whole.
 */
#include "fuel/frmviewgas.h"

#include "app/module1.h"
#include "fuel/fuellogfile.h"
#include "fuel/fuelrules.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/msgbox.h"
#include "ui/printer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column layout handed to ui::makeGrid; its four headings follow the order in which fillRow writes
// date, mileage, gallons and MPG.
const char *const kFormat = "<DATE        |<MILEAGE  |<GALLONS|<MPG   ";
// Grid rows 1 to 1499 hold records (row 0 is the header).
constexpr int kGridRecordRows = fuel::kMaxFuelRecords - 1;

// The one message for a log that could not be read and for a rewrite that failed after a delete.
QString loadError()
{
    return QStringLiteral("Fatal Error: Unable to open gas file. You may need to restore from backup.");
}

// Widens the columns but the last (which takes the rest) to their widest
// text, so that a long short-date form is not wrapped or cut.
void fitColumns(QTableWidget *grid, int filledRows)
{
    const QFontMetrics fm(grid->font());
    // Slack beyond the measured text: at an average width of 7 pixels, a 90-pixel date gives a
    // 104-pixel column.
    const int padding = fm.averageCharWidth() * 2;
    for (int col = 0; col + 1 < grid->columnCount(); ++col) {
        // Columns only widen, since the start is the current width.
        int width = grid->columnWidth(col);
        for (int row = 0; row < filledRows; ++row) {
            // Only the first filledRows rows are measured; a row without an item is skipped.
            if (const QTableWidgetItem *item = grid->item(row, col))
                width = std::max(width, fm.horizontalAdvance(item->text()) + padding);
        }
        grid->setColumnWidth(col, width);
    }
}

} // namespace

frmviewgas::frmviewgas() : ui::Form(QStringLiteral("frmviewgas"))
{
    setWindowTitle(QStringLiteral("Torvane 1.0"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setSizeTwips(5835, 5580);

    auto *label1 = ui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Torvane"));
    ui::setFont(label1, 18, true);
    ui::setForeColor(label1, 0xFF0000);
    label1->setAlignment(Qt::AlignCenter);
    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Fuel Usage Log"));
    ui::setFont(label2, 12, true);
    ui::setForeColor(label2, 0xC000C0);
    label2->setAlignment(Qt::AlignCenter);

    grdfuel = ui::makeGrid(this, QStringLiteral("grdfuel"), QString::fromLatin1(kFormat));
    grdfuel->setWordWrap(false);
    // Each row is the font's height plus six pixels, since word wrap is off and a record takes one
    // line.
    grdfuel->verticalHeader()->setDefaultSectionSize(grdfuel->fontMetrics().height() + 6);
    // All 1499 record rows exist from the start; Form_Load fills as many as the log has and the
    // rest stay empty.
    grdfuel->setRowCount(kGridRecordRows);

    auto *command1 = ui::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Print Fuel Usage Log"));
    auto *command3 = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Delete Entry"));
    auto *command2 = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Return to Main Screen"));
    label2->setBuddy(grdfuel);
    grdfuel->setAccessibleName(label2->text());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(command1);
    buttons->addStretch(1);
    buttons->addWidget(command3);
    buttons->addStretch(1);
    buttons->addWidget(command2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(grdfuel, 1);
    layout->addLayout(buttons);

    // Enter on a row picks it as a click does, so that Delete can act on it.
    ui::setEnterAction(grdfuel, [this] {
        // A negative row means there is no current cell, and then nothing is marked as picked.
        if (grdfuel->currentRow() >= 0)
            grdfuel_Click();
    });
    // Escape leaves as "Return to Main Screen" does.
    ui::setDefaultAndCancel(this, command2, command2);

    // Any cell click marks a pick; which record is meant is read from the grid's current row when
    // Delete runs.
    connect(grdfuel, &QTableWidget::cellClicked, this, [this] { grdfuel_Click(); });
    connect(command1, &QPushButton::clicked, this, &frmviewgas::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &frmviewgas::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &frmviewgas::Command3_Click);
}

void frmviewgas::Form_Load()
{
    // Reset first, so a failed read leaves no rows or pick from an earlier showing.
    Module1 &m = module1();
    m.FuelGridClicked = false;
    m.FuelGridRow = 0;
    m.FuelRows.clear();

    const fuel::FuelLogRead log = fuel::readFuelLog(m.CurrentVehicle.FileStem);
    m.FuelRows = log.records;
    // Counts every record read, even one beyond the grid, so a 1500-record log gives 1500 here.
    m.FuelGridRow = int(log.records.size());
    // A log of 1500 records is read whole, but its last one has no grid row.
    m_logComplete = log.complete && m.FuelGridRow <= kGridRecordRows;
    // An incomplete read is neither sorted nor shown: the grid stays empty while FuelRows keeps
    // what was read.
    if (log.complete) {
        fuel::sortByMileage(m.FuelRows);
        // Example: 1500 records fill rows 1 to 1499, and the last one is only in FuelRows, which
        // is why m_logComplete is false then.
        for (int row = 1; row <= std::min(m.FuelGridRow, kGridRecordRows); ++row)
            fillRow(row);
    }
    fitColumns(grdfuel, std::min(m.FuelGridRow, kGridRecordRows));
    // Gives Enter and Delete a current row, but does not set FuelGridClicked, so Delete still asks
    // for a pick.
    grdfuel->setCurrentCell(0, 0);
    if (!m_logComplete)
        ui::MsgBox(loadError(), ui::vbCritical);
}

void frmviewgas::fillRow(int row)
{
    // row counts from 1: record row - 1 goes into grid row row - 1, and at() needs row to be at
    // most the number of records.
    const fuel::FuelRecord &r = module1().FuelRows.at(row - 1);
    const QString cells[] = {
        ui::formatShortDate(r.FuelDate),
        QString::number(r.Mileage),
        fuel::formatHashPoint00(r.Gallons),
        fuel::formatHashPoint00(r.Mpg),
    };
    for (int col = 0; col < 4; ++col)
        grdfuel->setItem(row - 1, col, new QTableWidgetItem(cells[col]));
}

void frmviewgas::grdfuel_Click()
{
    // Delete refuses until this is set, so the current cell set by Form_Load alone never picks a
    // record.
    module1().FuelGridClicked = true;
}

void frmviewgas::Command3_Click()
{
    Module1 &m = module1();
    // Checked before anything else, because the delete rewrites the whole file from FuelRows and
    // would drop the part of the log that was not read.
    if (!m_logComplete) {
        ui::MsgBox(QStringLiteral("Error: The gas log was not read completely, so no entry can be deleted. "
                                  "You may need to restore from backup."),
                   ui::vbExclamation);
        return;
    }
    // currentRow() counts from 0, and r counts from 1 as FuelGridRow does, so no current cell (-1)
    // gives 0 and fails the range check.
    const int r = grdfuel->currentRow() + 1;
    if (r < 1 || r > m.FuelGridRow || !m.FuelGridClicked) {
        ui::MsgBox(QStringLiteral("Error: No item selected to delete"), ui::vbExclamation);
        return;
    }
    // After the sort, row 1 holds the lowest odometer reading, and that record is kept.
    if (r == 1) {
        ui::MsgBox(QStringLiteral("Error: You cannot delete the first record"), ui::vbExclamation);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Are you sure you want to delete the selected entry?"), ui::vbYesNo) != ui::vbYes)
        return;
    // Shown before the write, and shown even when the write then fails.
    ui::MsgBox(QStringLiteral("Your updated fuel mileage will not be displayed until the program is restarted."),
               ui::vbInformation);

    // The delete works on a copy: FuelRows and the grid change only after the file is rewritten,
    // so a failed write leaves file, rows and grid as they were.
    QList<fuel::FuelRecord> rows = m.FuelRows;
    rows.removeAt(r - 1);
    if (!fuel::rewriteFuelLog(m.CurrentVehicle.FileStem, rows)) {
        ui::MsgBox(loadError(), ui::vbCritical);
        return;
    }
    m.FuelRows = rows;
    grdfuel->removeRow(r - 1);
    m.FuelGridRow -= 1;
    m.FuelGridClicked = false;
    // The selection runs from the current row down to the first empty row.
    const int current = grdfuel->currentRow();
    grdfuel->clearSelection();
    // Skipped when there is no current row, or when every grid row holds a record and so no empty
    // row can end the range.
    if (current >= 0 && m.FuelGridRow < grdfuel->rowCount())
        grdfuel->setRangeSelected(QTableWidgetSelectionRange(std::min(current, m.FuelGridRow), 0,
                                                             std::max(current, m.FuelGridRow), 3),
                                  true);
}

void frmviewgas::Command1_Click()
{
    // Cancel stops before the printer is touched.
    if (ui::MsgBox(QStringLiteral("Make sure printer is ready to print, then press OK"), ui::vbOKCancel) != ui::vbOK)
        return;
    const Module1 &m = module1();
    ui::Printer &p = ui::printer();
    // A printer that does not start ends the report with no message; only a failure at endDoc is
    // reported.
    if (!p.begin(QStringLiteral("Torvane -- Fuel Usage Report")))
        return;
    // Sets the page origin before anything is printed, so every line uses it.
    p.setScaleTop(-2);
    p.setScaleLeft(-8);

    p.setFontSize(14);
    p.print();
    // A heading with today's date in short-date form, set off by blank lines.
    p.print(ui::PrintLine().text(QStringLiteral("Torvane -- Fuel Usage Report: ") + ui::formatShortDate(ui::today())));
    p.print();

    p.setFontSize(12);
    p.print(ui::PrintLine()
                .text(QStringLiteral("DATE")).zone()
                .text(QStringLiteral("MILEAGE")).zone()
                .text(QStringLiteral("GALS")).zone()
                .text(QStringLiteral("MPG")));
    // A rule of 62 dashes under the column headings.
    p.print(ui::PrintLine().text(QString(62, u'-')));
    // Bounded by both counts, so after an incomplete load only records actually held are printed,
    // in file order, unsorted.
    for (int i = 1; i <= m.FuelGridRow && i <= m.FuelRows.size(); ++i) {
        const fuel::FuelRecord &r = m.FuelRows.at(i - 1);
        // Gallons go through singleAsPrinted and MPG through formatZeroPoint00, while the grid
        // uses formatHashPoint00 for both.
        p.print(ui::PrintLine()
                    .text(ui::formatShortDate(r.FuelDate)).zone()
                    .number(r.Mileage).zone()
                    .number(fuel::singleAsPrinted(r.Gallons)).zone()
                    .text(fuel::formatZeroPoint00(r.Mpg)));
    }
    p.print();
    // AvgMpg is read from the shared module state; this form does not compute it.
    p.print(ui::PrintLine().text(QStringLiteral("Average Gas Mileage: ") + fuel::formatZeroPoint00(m.AvgMpg)));
    if (!p.endDoc())
        ui::MsgBox(QStringLiteral("Fatal Error: Unable to open fuel file, or printer is not ready or not available."),
                   ui::vbCritical);
}

void frmviewgas::Command2_Click()
{
    ui::Unload(this);
}
