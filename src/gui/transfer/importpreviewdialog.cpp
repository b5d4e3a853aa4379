/*
 * Builds the import preview dialog and three free functions that export a table, take back the
 * last import, and start an import. The dialog holds one Import object and reads its preview. Each
 * choice control writes the owner's pick back into the Import and then calls fill(), which redraws
 * every part of the dialog from preview(). While the file is open in the dialog, nothing reaches
 * the log. Only the Import button commits. The dialog then closes, says how many rows were added,
 * and runs the caller's callback.
 */
#include "gui/transfer/importpreviewdialog.h"

#include "core/fuel/fuelrules.h"
#include "core/store/money.h"
#include "core/store/units.h"
#include "core/transfer/exportfile.h"
#include "core/transfer/importundo.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/filedialog.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace transfer {

namespace {

// A Qt file-dialog filter string: two filters separated by ";;", with CSV first so it is the one
// offered at the start.
QString csvFilter()
{
    return QCoreApplication::translate("transfer::ImportPreviewDialog", "CSV files (*.csv);;All files (*)");
}

// A name the messages take as their %1 or %2.
QString logName(LogKind kind)
{
    return kind == LogKind::Fuel ? QCoreApplication::translate("transfer::ImportPreviewDialog", "fuel log")
                                 : QCoreApplication::translate("transfer::ImportPreviewDialog", "maintenance log");
}

// Table::Schedule breaks out to the return after the switch. That way any value not listed in the
// switch also gets the word "schedule".
QString tableName(Table table)
{
    switch (table) {
    case Table::Fuel: return QCoreApplication::translate("transfer::ImportPreviewDialog", "fuel log");
    case Table::Maintenance: return QCoreApplication::translate("transfer::ImportPreviewDialog", "maintenance log");
    case Table::Costs: return QCoreApplication::translate("transfer::ImportPreviewDialog", "table of costs");
    case Table::Schedule: break;
    }
    return QCoreApplication::translate("transfer::ImportPreviewDialog", "schedule");
}

// English says one row without its count's plural; other counts take the
// translator's plural forms.
QString rowsName(LogKind kind, qsizetype n)
{
    // For example, a fuel log and n = 1 gives "1 fuel-up", and n = 3 goes through the translator's
    // plural form "%n fuel-ups" with 3. The count is narrowed to int because tr's %n takes an int.
    if (kind == LogKind::Fuel)
        return n == 1 ? QCoreApplication::translate("transfer::ImportPreviewDialog", "1 fuel-up")
                      : QCoreApplication::translate("transfer::ImportPreviewDialog", "%n fuel-ups", nullptr, int(n));
    return n == 1 ? QCoreApplication::translate("transfer::ImportPreviewDialog", "1 entry")
                  : QCoreApplication::translate("transfer::ImportPreviewDialog", "%n entries", nullptr, int(n));
}

QString rowsCount(qsizetype n)
{
    return n == 1 ? QCoreApplication::translate("transfer::ImportPreviewDialog", "1 row")
                  : QCoreApplication::translate("transfer::ImportPreviewDialog", "%n rows", nullptr, int(n));
}

// An amount in the preview, in the locale's currency form; empty for none.
QString money(const std::optional<double> &amount)
{
    // std::nullopt becomes an empty cell rather than a zero amount, so a missing figure is not
    // read as a price of nothing.
    return amount ? store::formatMoney(*amount) : QString();
}

QString unitPrice(const std::optional<double> &price)
{
    return price ? store::formatUnitPrice(*price) : QString();
}

void setRow(QTableWidget *grid, int row, const QStringList &cells)
{
    // Each cell becomes a new item, and the grid takes ownership of it. The caller must already
    // have set the grid's row count above `row`, or setItem has no row to place it in.
    for (int c = 0; c < cells.size(); ++c)
        grid->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

} // namespace

// The CSV is built before the owner is asked for a file name. A table that cannot be exported is
// reported without a save dialog ever opening. Cancelling the save dialog gives an empty path, and
// then nothing is written and nothing is shown.
void exportWithDialog(Table table, const store::CurrentVehicleState &vehicle)
{
    const QString what = tableName(table);
    const Exported exported = exportTable(table, vehicle, ui::today());
    if (!exported.ok) {
        ui::showMessage(QCoreApplication::translate("transfer::ImportPreviewDialog", "Error: The %1 could not be exported. %2").arg(what, exported.error), ui::Critical);
        return;
    }
    const QString path = ui::getSaveFileName(QCoreApplication::translate("transfer::ImportPreviewDialog", "Export the %1").arg(what),
                                             suggestedFileName(table, vehicle.Description), csvFilter());
    if (path.isEmpty())
        return;
    QString why;
    // `why` receives the write's reason for failing. It is shown after the sentence saying nothing
    // was written.
    if (!writeExportFile(path, exported.csv, &why)) {
        ui::showMessage(QCoreApplication::translate("transfer::ImportPreviewDialog", "Error: The %1 could not be exported. Nothing was written.\n%2").arg(what, why),
                   ui::Critical);
        return;
    }
    ui::showMessage(QCoreApplication::translate("transfer::ImportPreviewDialog", "The %1 was exported to %2").arg(what, QDir::toNativeSeparators(path)),
               ui::Information);
}

// Asks before undoing, and runs `undone` only after a successful undo, so the caller reloads only
// when the log really changed. When no undo is possible, the reason from lastImport is shown as
// information, not as an error.
void undoImportWithQuestion(LogKind kind, const QString &stem, std::function<void()> undone)
{
    const LastImport last = lastImport(kind, stem);
    if (last.state != LastImport::Possible) {
        ui::showMessage(last.why, ui::Information);
        return;
    }
    // The question uses the second button as its default, so pressing Enter without reading does
    // not remove rows.
    if (ui::showMessage(QCoreApplication::translate("transfer::ImportPreviewDialog", "Take back the last import: remove the %1 it added to the %2?")
                            .arg(rowsName(kind, last.rows), logName(kind)),
                        ui::YesNo | ui::Question | ui::DefaultButton2)
        != ui::Yes)
        return;
    QString why;
    bool unfinished = false;
    if (!undoLastImport(kind, stem, &why, &unfinished)) {
        // An unfinished undo, or one that can no longer be undone, already has a full message in
        // `why`. Only a plain failure, where the undo is still possible, gets the "not taken back"
        // prefix.
        ui::showMessage(unfinished || lastImport(kind, stem).state != LastImport::Possible
                            ? why
                            : QCoreApplication::translate("transfer::ImportPreviewDialog", "Error: The import was not taken back. %1").arg(why),
                        ui::Critical);
        return;
    }
    ui::showMessage(QCoreApplication::translate("transfer::ImportPreviewDialog", "The last import was taken back: the %1 is as it was before it.").arg(logName(kind)),
                    ui::Information);
    if (undone)
        undone();
}

// Opens the file, and on success shows the preview without blocking: show() returns at once. The
// dialog deletes itself on close, and `added` runs only after a commit.
void importWithDialog(QWidget *owner, LogKind kind, const QString &stem, const QString &vehicle,
                      std::function<void()> added)
{
    const QString path = ui::getOpenFileName(QCoreApplication::translate("transfer::ImportPreviewDialog", "Import into the %1").arg(logName(kind)), csvFilter());
    if (path.isEmpty())
        return;
    auto import = std::make_unique<Import>(kind, stem);
    // The Import's problem() text explains why the file cannot be read at all, before any preview
    // exists.
    if (!import->open(path)) {
        ui::showMessage(QCoreApplication::translate("transfer::ImportPreviewDialog", "Error: Nothing can be imported. %1").arg(import->problem()), ui::Warning);
        return;
    }
    auto *dialog = new ImportPreviewDialog(std::move(import), QFileInfo(path).fileName(), vehicle, std::move(added));
    // Over the viewer, which stays as it is until the owner decides; the
    // viewer's child, so that it closes with the viewer's vehicle.
    dialog->setWindowModality(Qt::ApplicationModal);
    if (owner) {
        // setParent with flags replaces the window flags. Keeping the current flags and adding
        // Qt::Dialog leaves the preview a separate window rather than a widget embedded inside the
        // owner.
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
        // Centres the dialog on the owner: its own centre is subtracted from the owner's centre to
        // get its top-left corner.
        dialog->move(owner->geometry().center() - dialog->rect().center());
    }
    dialog->show();
}

// Builds the controls in this order: title, choices, summary, the accepted grid, the check list,
// the refused grid, then the notes. fill() then gives them their contents, and the window is sized
// to what they show.
ImportPreviewDialog::ImportPreviewDialog(std::unique_ptr<Import> import, QString fileName, const QString &vehicle,
                                         std::function<void()> added)
    : m_import(std::move(import)), m_added(std::move(added))
{
    setObjectName(QStringLiteral("frmimport"));
    setAttribute(Qt::WA_DeleteOnClose);
    const LogKind kind = m_import->kind();
    setWindowTitle(ui::taskCaption(tr("Import into the %1").arg(logName(kind)), vehicle));

    auto *title = ui::makeLabel(this, QStringLiteral("Label1"),
                                tr("Import “%1” into the %2").arg(fileName, logName(kind)));
    ui::setFont(title, 12, true);
    lblsummary = ui::makeLabel(this, QStringLiteral("lblsummary"), QString());
    lblsummary->setWordWrap(true);

    // The columns: found by name, or picked here; then what the file itself
    // leaves open.
    m_choices = new QFormLayout;
    const QStringList header = m_import->header();
    for (Need need : needs(kind)) {
        auto *box = ui::makeDropDown(this, QStringLiteral("cbo") + needName(need));
        // The "(none)" item carries -1, and every other item carries its column index. So
        // columns() maps to a combo index by adding 1. For example, column -1 selects index 0, and
        // column 2 selects index 3, which reads "3: <heading>".
        box->addItem(tr("(none)"), -1);
        for (int i = 0; i < header.size(); ++i)
            box->addItem(tr("%1: %2", "a column's number, then its heading").arg(i + 1).arg(header.at(i)), i);
        box->setCurrentIndex(m_import->columns().at(need) + 1);
        // activated is emitted only when the user picks an item, not when the code sets the index.
        // Because of that, the indexes fill() sets do not loop back into setColumn.
        connect(box, &QComboBox::activated, this, [this, need, box] {
            m_import->setColumn(need, box->currentData().toInt());
            fill();
        });
        auto *label = new QLabel(columnCaption(need), this);
        label->setBuddy(box);
        m_choices->addRow(label, box);
        m_pickers << box;
    }
    cbodateorder = ui::makeDropDown(this, QStringLiteral("cbodateorder"));
    // Each item holds its DateOrder as an int. fill() finds the Import's current order with
    // findData.
    cbodateorder->addItem(tr("(choose)"), int(DateOrder::Unknown));
    cbodateorder->addItem(tr("Day first (31.12.2026)"), int(DateOrder::DayFirst));
    cbodateorder->addItem(tr("Month first (12/31/2026)"), int(DateOrder::MonthFirst));
    connect(cbodateorder, &QComboBox::activated, this, [this] {
        m_import->setDateOrder(DateOrder(cbodateorder->currentData().toInt()));
        fill();
    });
    auto *dateLabel = new QLabel(tr("Dates:"), this);
    dateLabel->setBuddy(cbodateorder);
    m_choices->addRow(dateLabel, cbodateorder);
    cbovehicle = ui::makeDropDown(this, QStringLiteral("cbovehicle"));
    connect(cbovehicle, &QComboBox::activated, this, [this] {
        m_import->setVehicle(cbovehicle->currentData().toString());
        fill();
    });
    auto *vehicleLabel = new QLabel(tr("Rows of:"), this);
    vehicleLabel->setBuddy(cbovehicle);
    m_choices->addRow(vehicleLabel, cbovehicle);
    // A column named only "price": the price per unit or the total paid.
    cboprice = ui::makeDropDown(this, QStringLiteral("cboprice"));
    const store::VehicleUnits units = m_import->vehicle().units;
    // The item data is false for a price per unit and true for a total paid. fill() selects index
    // 1 exactly when plainPriceIsTotal is set.
    cboprice->addItem(store::byUnits(units, tr("the price per US gallon"), tr("the price per imperial gallon"),
                                     tr("the price per litre"), tr("the price per litre")),
                      false);
    cboprice->addItem(tr("the total paid"), true);
    connect(cboprice, &QComboBox::activated, this, [this] {
        m_import->setPlainPriceIsTotal(cboprice->currentData().toBool());
        fill();
    });
    auto *priceLabel = new QLabel(this);
    priceLabel->setObjectName(QStringLiteral("lblprice"));
    priceLabel->setBuddy(cboprice);
    m_choices->addRow(priceLabel, cboprice);
    // Off unless the owner knows better: the tracker that wrote the file
    // started its figures at its first fill-up, not at the registration.
    chkfullatstart = ui::makeCheckBox(this, QStringLiteral("chkfullatstart"), QString());
    // toggled also fires when the code calls setChecked. fill() blocks this box's signals before
    // setting it, so the handler runs only for the owner's clicks.
    connect(chkfullatstart, &QCheckBox::toggled, this, [this](bool full) {
        m_import->setFullAtStart(full);
        fill();
    });
    m_choices->addRow(chkfullatstart);

    // The headings, "|" between columns, each after "<" (aligned left) and
    // with blanks that widen its column.
    const QString fuelColumns = store::byUnits(
        units,
        //: Column headings: keep the "|" and "<" marks.
        tr("<LINE|<DATE        |<MILEAGE  |<GALLONS|<MPG   |<TANK|<PRICE|<TOTAL"),
        //: Column headings: keep the "|" and "<" marks.
        tr("<LINE|<DATE        |<MILEAGE  |<IMP GAL|<MPG (imp.)   |<TANK|<PRICE|<TOTAL"),
        //: Column headings: keep the "|" and "<" marks.
        tr("<LINE|<DATE        |<ODOMETER  |<LITRES|<L/100 km   |<TANK|<PRICE|<TOTAL"),
        //: Column headings: keep the "|" and "<" marks.
        tr("<LINE|<DATE        |<ODOMETER  |<LITRES|<km/L   |<TANK|<PRICE|<TOTAL"));
    const QString entryColumns = store::byUnits(
        units,
        //: Column headings: keep the "|" and "<" marks.
        tr("<LINE|<DATE         |<MILEAGE      |<DESCRIPTION|<COST"),
        //: Column headings: keep the "|" and "<" marks.
        tr("<LINE|<DATE         |<ODOMETER      |<DESCRIPTION|<COST"));
    // One grid serves both logs. Its heading string is chosen by log kind and by the vehicle's
    // units.
    grdaccepted = ui::makeGrid(this, QStringLiteral("grdaccepted"), kind == LogKind::Fuel ? fuelColumns : entryColumns);
    lstcheck = ui::makeListBox(this, QStringLiteral("lstcheck"));
    lstcheck->setMaximumHeight(ui::twips(1200));
    // Space ticks or unticks the current row, as a check box does.
    connect(lstcheck, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        m_import->setIncluded(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
        fill();
    });
    grdrefused = ui::makeGrid(this, QStringLiteral("grdrefused"), tr("<LINE|<REASON"));
    lstnotes = ui::makeListBox(this, QStringLiteral("lstnotes"));
    lstnotes->setMaximumHeight(ui::twips(900));
    // Sentences, in any language, read whole: a long one goes on over
    // another line rather than past the list's edge.
    for (QListWidget *list : {lstcheck, lstnotes}) {
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    auto *acceptedLabel = ui::makeLabel(this, QStringLiteral("Label2"), tr("Rows to add:"));
    acceptedLabel->setBuddy(grdaccepted);
    m_checkLabel = ui::makeLabel(this, QStringLiteral("Label5"),
                                 tr("Rows to check, which the fuel-up dialog would ask about "
                                    "(added while ticked):"));
    m_checkLabel->setBuddy(lstcheck);
    auto *refusedLabel = ui::makeLabel(this, QStringLiteral("Label3"), tr("Rows refused:"));
    refusedLabel->setBuddy(grdrefused);
    auto *notesLabel = ui::makeLabel(this, QStringLiteral("Label4"), tr("Notes:"));
    notesLabel->setBuddy(lstnotes);

    cmdImport = ui::makeButton(this, QStringLiteral("cmdImport"), tr("Import"));
    cmdCancel = ui::makeButton(this, QStringLiteral("cmdCancel"), tr("Cancel"));
    connect(cmdImport, &QPushButton::clicked, this, &ImportPreviewDialog::importRows);
    connect(cmdCancel, &QPushButton::clicked, this, &ImportPreviewDialog::cancel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);

    // Everything but the buttons scrolls, so that they stay on a small screen.
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title);
    layout->addLayout(m_choices);
    layout->addWidget(lblsummary);
    layout->addWidget(acceptedLabel);
    layout->addWidget(grdaccepted, 3);
    layout->addWidget(m_checkLabel);
    layout->addWidget(lstcheck, 1);
    layout->addWidget(refusedLabel);
    layout->addWidget(grdrefused, 2);
    layout->addWidget(notesLabel);
    layout->addWidget(lstnotes);
    // The choices and lists sit in a scroll area. Only the buttons stay fixed below it.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrpreview"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    // Horizontal scrolling is off, so the minimum width is the body's own minimum plus room for
    // the vertical scroll bar.
    scroll->setMinimumWidth(body->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(scroll, 1);
    outer->addLayout(buttons);
    // Escape cancels; Enter imports only when the button has the focus.
    ui::setDefaultAndCancel(this, nullptr, cmdCancel);
    ui::makeResizable(this);
    // fill() runs before sizing, so the size hint counts the rows of this file.
    fill();
    // As tall as its contents, within the screen's room (its title bar too).
    const QRect room = screen()->availableGeometry();
    const QMargins margins = outer->contentsMargins();
    // The total height is the body's hint, the spacing, the button row and the outer margins. It
    // is capped at the screen's available height less 600 twips for the title bar, but is never
    // below the minimum height. The width is at least 9000 twips and at most the screen's width.
    const int whole = body->sizeHint().height() + outer->spacing() + buttons->sizeHint().height() + margins.top()
                      + margins.bottom();
    const int width = std::max(ui::twips(9000), minimumWidth());
    resize(std::min(width, room.width()), std::max(minimumHeight(), std::min(whole, room.height() - ui::twips(600))));
}

QString ImportPreviewDialog::columnCaption(Need need) const
{
    switch (need) {
    case Need::Date: return tr("Column for date:");
    case Need::Odometer: return tr("Column for odometer:");
    case Need::Gallons:
        return store::byUnits(m_import->vehicle().units, tr("Column for gallons:"), tr("Column for imperial gallons:"),
                              tr("Column for litres:"), tr("Column for litres:"));
    // Description falls through to the return after the switch, so any need not listed gets the
    // description caption.
    case Need::Description: break;
    }
    return tr("Column for description:");
}

// Redraws the whole dialog from the Import's current preview. It is called once at construction
// and after every choice the owner makes.
void ImportPreviewDialog::fill()
{
    const ImportPreview &p = m_import->preview();
    const LogKind kind = m_import->kind();
    const qsizetype added = p.acceptedLines.size();
    // A preview that is not ready puts its problem in the summary in place of the counts. The
    // grids are still filled from whatever rows the preview holds.
    if (!p.ready) {
        lblsummary->setText(p.problem);
    } else {
        // For example: "3 fuel-ups to add, 1 row refused. 2 rows to check."
        QString summary = tr("%1 to add, %2 refused.").arg(rowsName(kind, added), rowsCount(p.refusedCount));
        if (!p.checks.isEmpty())
            summary += tr(" %1 to check.").arg(rowsCount(p.checks.size()));
        lblsummary->setText(summary);
    }

    // Where the file leaves the order of its dates or the vehicle open.
    const DateEvidence &dates = p.dates;
    // A line number above 0 marks where that kind of short date was found. The date row appears
    // when any short date was found. It can be changed only when the dates conflict, or when they
    // need an order that the file alone leaves unknown.
    const bool shortDates = dates.dayFirstLine > 0 || dates.monthFirstLine > 0 || dates.unclearLine > 0;
    m_choices->setRowVisible(cbodateorder, shortDates);
    cbodateorder->setCurrentIndex(cbodateorder->findData(int(p.dateOrder)));
    cbodateorder->setEnabled(dates.conflicting() || (dates.needsOrder() && dates.order() == DateOrder::Unknown));
    // The vehicle row appears only when the file names more than one vehicle. The list is rebuilt
    // on each fill. If the preview's vehicle is not among the items, findData gives -1, and max(0,
    // ...) falls back to "(choose)".
    m_choices->setRowVisible(cbovehicle, p.vehicles.size() > 1);
    cbovehicle->clear();
    cbovehicle->addItem(tr("(choose)"), QString());
    for (const QString &v : p.vehicles)
        cbovehicle->addItem(v, v);
    cbovehicle->setCurrentIndex(std::max(0, cbovehicle->findData(p.vehicle)));
    // A negative startReading means the log has no starting reading to ask about, so the check box
    // is hidden.
    m_choices->setRowVisible(chkfullatstart, p.startReading >= 0);
    if (p.startReading >= 0) {
        const QString caption = tr("The tank was full at the log's start, %1 on %2")
                                    .arg(previewNumber(p.startReading), ui::formatShortDate(p.startDate));
        // The current text is compared without its mnemonic marker. The caption is replaced, and
        // the keyboard pass rerun, only when its words actually change.
        if (ui::withoutMnemonic(chkfullatstart->text()) != caption) {
            chkfullatstart->setText(caption);
            ui::completeForKeyboard(this);
        }
        // Blocks toggled while syncing the box, so setting it from the Import does not call
        // setFullAtStart and fill() again.
        const QSignalBlocker quiet(chkfullatstart);
        chkfullatstart->setChecked(m_import->choices().fullAtStart);
    }
    // plainPrice is the index of a column headed only "price", or negative if there is none.
    // header().value gives an empty heading for an index outside the list.
    m_choices->setRowVisible(cboprice, p.plainPrice >= 0);
    if (p.plainPrice >= 0) {
        if (auto *label = qobject_cast<QLabel *>(m_choices->labelForField(cboprice)))
            label->setText(tr("Column “%1” holds:").arg(m_import->header().value(p.plainPrice)));
        cboprice->setCurrentIndex(p.plainPriceIsTotal ? 1 : 0);
    }

    // The row count is set first, so every setRow below has its row.
    grdaccepted->setRowCount(int(added));
    const store::VehicleUnits &units = m_import->vehicle().units;
    for (int i = 0; i < added; ++i) {
        const QString line = QString::number(p.acceptedLines.at(i));
        if (kind == LogKind::Fuel) {
            const fuel::FuelUpRecord &r = p.fuelAdded.at(i);
            const fuel::FillFacts &f = p.fuelAddedFacts.at(i);
            // A starting point, a top-up or a fill-up after a missed one has no economy to show.
            const QString economy = fuel::economyText(r.Mpg, units);
            QString tank;
            // The tank cell is either "full" or "partial", with a note when a fill-up before this
            // one was missed.
            if (f.missedBefore)
                tank = f.full ? tr("full, one missed before") : tr("partial, one missed before");
            else
                tank = f.full ? tr("full") : tr("partial");
            setRow(grdaccepted, i, {line, ui::formatShortDate(r.FuelDate), previewNumber(r.Mileage),
                                    fuel::volumeText(r.Gallons), economy, tank, unitPrice(f.price), money(f.total)});
        } else {
            const maintlog::LogEntry &e = p.entriesAdded.at(i);
            setRow(grdaccepted, i, {line, ui::formatShortDate(e.EntryDate), previewNumber(e.Mileage), e.Description,
                                    money(p.entriesAddedFacts.at(i).cost)});
        }
    }
    ui::fitGridColumns(grdaccepted, int(added));
    fillChecks();
    // The preview may list fewer refused rows than it counted. For example, refusedCount 120 with
    // 100 listed gives 101 grid rows, and the last one says "... and 20 more rows refused".
    const int listed = int(p.refused.size());
    const int more = p.refusedCount - listed;
    grdrefused->setRowCount(listed + (more > 0 ? 1 : 0));
    for (int i = 0; i < listed; ++i)
        setRow(grdrefused, i, {QString::number(p.refused.at(i).line), p.refused.at(i).reason});
    if (more > 0)
        setRow(grdrefused, listed, {QString(), tr("... and %n more rows refused", nullptr, more)});
    ui::fitGridColumns(grdrefused, listed);
    lstnotes->clear();
    lstnotes->addItems(p.notes);
    // Import can be pressed only when the preview is ready and there is at least one row to add.
    cmdImport->setEnabled(p.ready && added > 0);
}

// Shown only for the fuel log. Each check is a file row that the owner ticks to include it.
void ImportPreviewDialog::fillChecks()
{
    const ImportPreview &p = m_import->preview();
    const bool fuel = m_import->kind() == LogKind::Fuel;
    m_checkLabel->setVisible(fuel);
    lstcheck->setVisible(fuel);
    // Refilled in place as the owner ticks: the item ticked stays where it
    // is (no row before it changes), and so does the current row.
    const QSignalBlocker quiet(lstcheck);
    // Existing items are reused by position, and only missing ones are created, with a
    // user-checkable flag. The tick, text and line are reset on every fill.
    for (int i = 0; i < p.checks.size(); ++i) {
        const Check &c = p.checks.at(i);
        QListWidgetItem *item = lstcheck->item(i);
        if (!item) {
            item = new QListWidgetItem(lstcheck);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
        item->setText(tr("line %1: %2").arg(c.line).arg(c.reason));
        item->setCheckState(c.included ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, c.line);
    }
    // Surplus items are taken from the end. takeItem hands back ownership, so each one is deleted
    // here.
    while (lstcheck->count() > p.checks.size())
        delete lstcheck->takeItem(lstcheck->count() - 1);
    // The rows shown and the price's caption change with the owner's
    // choices: each shown caption gets its letter, each drop-down its name.
    ui::completeForKeyboard(this);
}

// Commits the accepted rows. On failure the dialog stays open, so the owner can change choices or
// cancel. An unfinished commit's `why` is already a full message and is shown without the "Nothing
// was imported" prefix.
void ImportPreviewDialog::importRows()
{
    QString why;
    bool unfinished = false;
    if (!m_import->commit(&why, &unfinished)) {
        ui::showMessage(unfinished ? why : tr("Error: Nothing was imported. %1").arg(why), ui::Critical);
        return;
    }
    // The message's count and log name are read before close(), while the Import is certainly
    // still alive.
    const QString done = tr("%1 added to the %2.")
                             .arg(rowsName(m_import->kind(), m_import->preview().acceptedLines.size()),
                                  logName(m_import->kind()));
    // close() with WA_DeleteOnClose schedules this dialog's deletion, and the message box that
    // follows may let it happen. So the callback is copied out first and does not depend on the
    // dialog's member.
    const std::function<void()> added = m_added;
    close();
    ui::showMessage(done, ui::Information);
    if (added)
        added();
}

// Closing commits nothing. The Import and its preview go with the dialog, which deletes itself on
// close.
void ImportPreviewDialog::cancel()
{
    close();
}

} // namespace transfer
