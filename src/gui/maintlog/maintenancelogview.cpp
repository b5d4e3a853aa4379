/*
 * Shows one vehicle's maintenance log in a LogViewer grid and prints it. The constructor gives the
 * base its format, headings and messages, and subscribes to the vehicle so that a change to the
 * maintenance log rereads the file through showWholeLog. showLog keeps the entries in m_logRows
 * and their facts, including cost, in m_logFacts, and cellText answers each cell from those two
 * lists. deleteEntry rewrites the log through the vehicle from edited copies and replaces the
 * shown lists only on success. Printing, import, export and undo read the files or act on them
 * directly.
 */
#include "gui/maintlog/maintenancelogview.h"

#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/maintlog/maintrules.h"
#include "gui/transfer/importpreviewdialog.h"
#include "core/store/money.h"
#include "core/store/units.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/procedures.h"
#include "gui/widgets/printer.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The grid's column layout handed to the LogViewer base; its four fields line up with gridHeadings
// and with columns 0 to 3 of cellText.
const char *const kFormat =
    "<DATE         |<MILEAGE      |<DESCRIPTION                                                                           |COST        ";
// Between the mileage and the description: a skip of 3 columns on the same line.
constexpr int kDescriptionSkip = 3;

QString loadError()
{
    return QCoreApplication::translate("MaintenanceLogView",
                                       "Fatal Error: could not access log file. You may need to restore from backup.");
}

QString printError()
{
    return QCoreApplication::translate("MaintenanceLogView",
                                       "Fatal Error: Cannot access log file, or printer is unavailable or not ready.");
}

// The second heading follows the vehicle's units, MILEAGE or ODOMETER, and is worked out once when
// the viewer is built.
QStringList gridHeadings(const store::VehicleUnits &units)
{
    return {QCoreApplication::translate("MaintenanceLogView", "DATE"),
            store::byUnits(units, QCoreApplication::translate("MaintenanceLogView", "MILEAGE"),
                           QCoreApplication::translate("MaintenanceLogView", "ODOMETER")),
            QCoreApplication::translate("MaintenanceLogView", "DESCRIPTION"),
            QCoreApplication::translate("MaintenanceLogView", "COST")};
}


} // namespace

MaintenanceLogView::MaintenanceLogView(std::shared_ptr<status::Vehicle> vehicle)
    : ui::LogViewer(QStringLiteral("frmviewmaint"),
                    {tr("Maintenance Log"), tr("Print Maintenance Log"), QStringLiteral("grdmaint"),
                     QString::fromLatin1(kFormat), gridHeadings(vehicle->current().Units), loadError(),
                     tr("Error: The maintenance log was not read completely, so no entry can be deleted. You may "
                        "need to restore from backup."),
                     maintlog::maintLogWords()}),
      m_vehicle(std::move(vehicle))
{
    setWindowTitle(ui::taskCaption(tr("Maintenance Log"), m_vehicle->current().Description));
    resize(ui::twipsSize(8235, 4965));
    // Rereads the whole log whenever the vehicle reports that its maintenance log changed. The one
    // exception is this viewer's own rewrite, whose result deleteEntry puts into the lists itself.
    followVehicle(this, *m_vehicle, [this](status::Vehicle::Parts parts) {
        if ((parts & status::Vehicle::MaintenanceLog) && !m_deleting)
            showWholeLog();
    });
}

void MaintenanceLogView::showWholeLog()
{
    showLog(maintlog::readMaintLog(m_vehicle->current().FileStem, -1));
}

void MaintenanceLogView::showLog(const maintlog::MaintLogRead &log)
{
    m_logRows = log.entries;
    setRows(int(log.entries.size()), log.complete);
    // Unreadable costs leave every entry without one, as logs always were.
    m_logFacts = maintlog::entryFactsOf(m_vehicle->current().FileStem, m_logRows).facts;
    rowsFilled();
}

QString MaintenanceLogView::cellText(int row, int column) const
{
    // A row outside the entries read shows blank cells instead of failing.
    if (row < 0 || row >= m_logRows.size())
        return {};
    const maintlog::LogEntry &e = m_logRows.at(row);
    switch (column) {
    case 0:
        return ui::formatShortDate(e.EntryDate);
    case 1:
        return QString::number(e.Mileage);
    case 2:
        return shownItemDescription(e.Description);
    case 3: {
        // value() gives a default EntryFacts for a row past the end of m_logFacts, so such a row
        // shows no cost, the same as an entry that has none.
        const std::optional<double> cost = m_logFacts.value(row).cost;
        return cost ? store::formatMoney(*cost) : QString();
    }
    default:
        return {};
    }
}

void MaintenanceLogView::exportLog()
{
    transfer::exportWithDialog(transfer::Table::Maintenance, m_vehicle->current());
}

void MaintenanceLogView::importLog()
{
    // The dialog receives refresher, so after an import the vehicle rereads its maintenance log
    // and this grid reloads through the constructor's subscription.
    transfer::importWithDialog(this, transfer::LogKind::Maintenance, m_vehicle->current().FileStem,
                               m_vehicle->current().Description, refresher());
}

void MaintenanceLogView::undoImport()
{
    transfer::undoImportWithQuestion(transfer::LogKind::Maintenance, m_vehicle->current().FileStem, refresher());
}

std::function<void()> MaintenanceLogView::refresher() const
{
    // Every screen of the vehicle shows what the import added or what its
    // undoing took back.
    return [vehicle = m_vehicle] { vehicle->refresh(status::Vehicle::MaintenanceLog, ui::today()); };
}

bool MaintenanceLogView::logUnchanged()
{
    const maintlog::MaintLogRead now = maintlog::readMaintLog(m_vehicle->current().FileStem, -1);
    // Equal and complete means the grid still matches the file. Otherwise the fresh read is shown
    // and false tells the caller that the rows changed under it.
    if (now.complete && now.entries == m_logRows)
        return true;
    showLog(now);
    return false;
}

bool MaintenanceLogView::deleteEntry(int row, QString &failure)
{
    QList<maintlog::LogEntry> rows = m_logRows;
    // Each entry's cost goes with it; unreadable costs are left as they are.
    QList<maintlog::EntryFacts> facts = m_logFacts;
    // row counts from 1, so row 1 removes index 0. facts loses that index only if it reaches it,
    // because it may hold fewer entries than rows.
    rows.removeAt(row - 1);
    if (row - 1 < facts.size())
        facts.removeAt(row - 1);
    // True only for the length of the rewrite; the constructor's lambda skips its reload while it
    // is set.
    m_deleting = true;
    const store::ChangeResult written = m_vehicle->rewriteMaintenanceLog(rows, facts);
    m_deleting = false;
    // On failure m_logRows and m_logFacts stay as shown, and failure carries the message for the
    // caller.
    if (!written.done()) {
        failure = store::changeFailureMessage(tr("The deletion"), written);
        return false;
    }
    m_logRows = rows;
    m_logFacts = facts;
    return true;
}

void MaintenanceLogView::printReport()
{
    // The report prints every line of the file, also those the grid has no
    // row for; a log that cannot be read whole prints nothing.
    const maintlog::MaintLogRead log = maintlog::readMaintLog(m_vehicle->current().FileStem, -1);
    if (!log.complete) {
        ui::showMessage(printError(), ui::Critical);
        return;
    }
    ui::Printer &p = ui::printer();
    // If begin fails, the print is dropped without a message from here.
    if (!p.begin(tr("Torvane -- Maintenance Log -- %1").arg(m_vehicle->current().Description.trimmed())))
        return;
    p.setScaleLeft(-8);

    p.setFontSize(14);
    p.print();
    p.print(ui::PrintLine().text(tr("Torvane -- Maintenance Log: %1").arg(ui::formatShortDate(ui::today()))));
    // Whose log it is, on the page itself.
    p.print(ui::PrintLine().text(m_vehicle->current().Description));
    p.print();

    // A log with costs prints them before each description; one without
    // prints as it always did.
    const QList<maintlog::EntryFacts> facts = maintlog::entryFactsOf(m_vehicle->current().FileStem, log.entries).facts;
    // Costs get a column only if at least one entry has one. A log without any cost prints date,
    // mileage and description alone.
    const bool withCosts = std::any_of(facts.begin(), facts.end(), [](const maintlog::EntryFacts &f) { return f.cost.has_value(); });
    p.setFontSize(12);
    ui::PrintLine header;
    header.text(tr("DATE")).zone()
        .text(store::byUnits(m_vehicle->current().Units, tr("MILEAGE"), tr("ODOMETER"))).zone();
    if (withCosts)
        header.text(tr("COST")).zone();
    p.print(header.spc(kDescriptionSkip).text(tr("DESCRIPTION")));
    // The rule under the headings is longer when the cost column is printed.
    p.print(ui::PrintLine().text(QString(withCosts ? 137 : 123, u'-')));
    for (qsizetype i = 0; i < log.entries.size(); ++i) {
        const maintlog::LogEntry &e = log.entries.at(i);
        ui::PrintLine line;
        line.text(ui::formatShortDate(e.EntryDate)).zone().number(e.Mileage).zone();
        if (withCosts) {
            // As in cellText, an index past the end of facts prints an empty cost.
            const std::optional<double> cost = facts.value(i).cost;
            line.text(cost ? store::formatMoney(*cost) : QString()).zone();
        }
        p.print(line.spc(kDescriptionSkip).text(shownItemDescription(e.Description)));
    }
    // A failing endDoc reports the same message as an unreadable log.
    if (!p.endDoc())
        ui::showMessage(printError(), ui::Critical);
}
