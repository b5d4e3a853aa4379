/*
 * Runs the vehicle selection screen. It lists the vehicles of carinfo.dat, opens one or the
 * new-vehicle setup, deletes vehicles or unusable lines, and reaches backup, restore, help, About,
 * the login reminder and exit. fillVehicleList rebuilds the list from the file on load and after
 * each change. The handlers re-read the file rather than trust the list, which may be older.
 * Shared program state (refused lines already told, backup due) lives in m_program, which outlives
 * this window; returnHere reopens the window from it. Deleting and restoring are refused while any
 * screen that follows a vehicle is loaded.
 */
#include "gui/app/selectionwindow.h"

#include "gui/app/aboutdialog.h"
#include "gui/app/helpviewer.h"
#include "core/app/selection.h"
#include "gui/backup/backupprompts.h"
#include "gui/backup/backupdialog.h"
#include "gui/setup/newvehicledialog.h"
#include "gui/setup/wizard.h"
#include "gui/status/vehiclewindow.h"
#include "core/platform/autostart.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/procedures.h"
#include "core/platform/settings.h"
#include "core/version.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Marked for translation with QT_TRANSLATE_NOOP and translated where it is used, by tr().
const char *const kAccessError =
    QT_TRANSLATE_NOOP("SelectionWindow", "Fatal Error. Could not access file. You may need to restore from backup.");
const char *const kStaleEntry = QT_TRANSLATE_NOOP(
    "SelectionWindow", "Error: The selected vehicle is no longer in carinfo.dat. The list has been refreshed.");
// How many lines a message names before it counts the rest.
constexpr int kNamedLines = 10;
const char *const kVehicleOpen = QT_TRANSLATE_NOOP("SelectionWindow", "Please close the open vehicle first.");

// True while a screen that follows an open vehicle (its main screen and
// dialogs, the setup screens) is loaded: they hold that vehicle's data in
// memory and write it back, so deleting it or restoring files under them
// is refused.
bool vehicleScreenOpen()
{
    // Each registered form is checked, and null slots and unloaded forms are skipped; one loaded
    // follower is enough to refuse.
    for (int i = 0; i < ui::FormsCount(); ++i) {
        const ui::Form *form = ui::FormAt(i);
        if (form && form->isLoaded() && followedVehicle(form))
            return true;
    }
    return false;
}
} // namespace

SelectionWindow::SelectionWindow(std::shared_ptr<app::ProgramState> program)
    : ui::Form(QStringLiteral("frmSelectCar")), m_program(std::move(program))
{
    setWindowTitle(ui::programCaption());
    resize(ui::twipsSize(6870, 5445));

    auto *title = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Torvane"));
    ui::setFont(title, 18, true);
    ui::setTitleColour(title, ui::TitleColour::Program);

    auto *frame1 = ui::makeFrame(this, QStringLiteral("Frame1"), tr("Select Vehicle"));
    lstCarlist = ui::makeListBox(frame1, QStringLiteral("lstCarlist"));
    auto *label1 = ui::makeLabel(frame1, QStringLiteral("Label1"),
                                 tr("To set up a new vehicle, select <Setup New Car>"));
    m_selectButton = ui::makeButton(frame1, QStringLiteral("Command1"), tr("Select Vehicle"));
    label1->setBuddy(lstCarlist);
    // Lists announce their own name only, not a label's.
    lstCarlist->setAccessibleName(frame1->title());
    lstCarlist->setAccessibleDescription(label1->text());
    auto *left = new QVBoxLayout(frame1);
    left->addWidget(lstCarlist, 1);
    left->addWidget(label1);
    left->addWidget(m_selectButton);

    auto *frame2 = ui::makeFrame(this, QStringLiteral("Frame2"), tr("Program Options"));
    auto *right = new QVBoxLayout(frame2);
    auto *deleteButton = ui::makeButton(frame2, QStringLiteral("Command2"), tr("Delete Vehicle"));
    auto *backupButton = ui::makeButton(frame2, QStringLiteral("Command3"), tr("Backup..."));
    auto *restoreButton = ui::makeButton(frame2, QStringLiteral("Command6"), tr("Restore..."));
    auto *helpButton = ui::makeButton(frame2, QStringLiteral("Command4"), tr("Help"));
    auto *aboutButton = ui::makeButton(frame2, QStringLiteral("Command7"), tr("About..."));
    auto *exitButton = ui::makeButton(frame2, QStringLiteral("Command5"), tr("Exit Program"));
    ui::setFont(exitButton, 8.25, true);
    for (QPushButton *b : {deleteButton, backupButton, restoreButton, helpButton, aboutButton})
        right->addWidget(b);
    chkRemind = ui::makeCheckBox(frame2, QStringLiteral("chkRemind"), tr("Remind me at login"));
    // Read before toggled is connected, so setting the box here does not call toggleReminder.
    chkRemind->setChecked(ui::autostart::isEnabled());
    right->addWidget(chkRemind);
    // The box was created after Exit; these calls put it between About and Exit in tab order, as
    // in the layout.
    setTabOrder(aboutButton, chkRemind);
    setTabOrder(chkRemind, exitButton);
    right->addStretch(1);
    right->addWidget(exitButton);

    auto *body = new QHBoxLayout;
    body->addWidget(frame1, 1);
    body->addWidget(frame2);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(title);
    outer->addLayout(body, 1);
    outer->addWidget(ui::makeStatusBar(this, QStringLiteral("sbStatusBar")));
    outer->setContentsMargins(8, 8, 8, 0);

    ui::setStandardKey(helpButton, QKeySequence::HelpContents);
    ui::setStandardKey(exitButton, QKeySequence::Quit);
    // Escape does nothing here: there is no dialog to leave.
    ui::setDefaultAndCancel(this, m_selectButton, nullptr);

    // A double-click opens the current item directly; selectVehicle's checks for a selected,
    // non-empty item apply to the button only.
    connect(lstCarlist, &QListWidget::itemDoubleClicked, this, [this] { openSelectedEntry(); });
    connect(m_selectButton, &QPushButton::clicked, this, &SelectionWindow::selectVehicle);
    connect(deleteButton, &QPushButton::clicked, this, &SelectionWindow::deleteVehicle);
    connect(backupButton, &QPushButton::clicked, this, &SelectionWindow::openBackup);
    connect(restoreButton, &QPushButton::clicked, this, &SelectionWindow::restoreBackup);
    connect(helpButton, &QPushButton::clicked, this, &SelectionWindow::showHelp);
    connect(aboutButton, &QPushButton::clicked, this, &SelectionWindow::showAbout);
    connect(exitButton, &QPushButton::clicked, this, &SelectionWindow::exitProgram);
    // toggled, not clicked: a screen reader's toggle action changes the box
    // without a click.
    connect(chkRemind, &QCheckBox::toggled, this, &SelectionWindow::toggleReminder);
}

void SelectionWindow::toggleReminder()
{
    QString why;
    // On success the box already shows the new state.
    if (ui::autostart::setEnabled(chkRemind->isChecked(), &why))
        return;
    {
        // Blocked so that resetting the box does not emit toggled and call this method again.
        const QSignalBlocker quiet(chkRemind);
        // Set back to what autostart actually reports, which after a failure may be either state.
        chkRemind->setChecked(ui::autostart::isEnabled());
    }
    ui::showMessage(tr("Error: Could not change the reminder at login. %1").arg(why), ui::Warning);
}

void SelectionWindow::load()
{
    fillVehicleList();
}

void SelectionWindow::fillVehicleList()
{
    if (lstCarlist->count() > 0)
        lstCarlist->clear();
    // The read fills RegistryLines, whose usable records and refused lines are taken separately.
    store::RegistryLines file;
    const bool ok = store::readRegistryLines(file);
    const QList<store::VehicleRecord> records = file.usable();
    const QStringList refused = file.refused();
    // Vehicles come first, so a vehicle's index in records is also its list row, which the
    // last-vehicle search below relies on.
    for (const store::VehicleRecord &r : records)
        lstCarlist->addItem(app::vehicleEntry(r));
    // On a failed read, the vehicles found so far stay listed, but no refused lines, <Setup New
    // Car> entry or current row are added.
    if (!ok) {
        ui::showMessage(tr("Fatal Error: Could not open or find file carinfo.dat in the TVNDATA directory."),
                   ui::Critical);
        return;
    }
    // A line that cannot be used hides none of the others, and is named
    // rather than called a missing file; once while the program runs, not
    // again on every return to this screen while the same lines stand.
    if (!refused.isEmpty() && refused != m_program->RefusedLinesTold) {
        // A few, each cut short: the box fits the screen whatever the file holds.
        ui::showMessage(tr("Some lines of carinfo.dat cannot be used:\n\n%1\n\nTorvane never follows these lines "
                           "and keeps them as they are; the other vehicles can be used. Delete Vehicle removes such "
                           "a line alone and leaves the files it names as they are.")
                            .arg(app::firstOfMany(refused, kNamedLines)),
                        ui::Warning);
    }
    // Stored even when empty, so a set of bad lines that goes away and later comes back is told
    // again.
    m_program->RefusedLinesTold = refused;
    // Listed so that the owner can remove it; its bytes find it again. The
    // first few: a file of junk would bury the vehicles under its lines.
    int listed = 0;
    for (const store::RegistryLines::Line &line : std::as_const(file.lines)) {
        if (line.refusal.isEmpty())
            continue;
        // At most kNamedLines (10) are listed; the 11th stops the loop.
        if (++listed > kNamedLines)
            break;
        auto *item = new QListWidgetItem(tr("(line %1 of carinfo.dat cannot be used)").arg(line.number), lstCarlist);
        // The raw bytes mark the item as a refused line; openSelectedEntry and deleteVehicle test
        // this data.
        item->setData(Qt::UserRole, line.bytes);
    }
    lstCarlist->addItem(app::setupNewCarEntry());
    // Enter opens at once what the owner most likely wants: the vehicle
    // opened last, else the first one, else "<Setup New Car>".
    int row = 0;
    const QString last = ui::windowSetting(this, QStringLiteral("lastVehicle")).toString();
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Entries are compared by their listed text, and the last match wins.
        if (app::vehicleEntry(records.at(i)) == last)
            row = int(i);
    }
    lstCarlist->setCurrentRow(row);
    // Every entry whole, in any language: the window widens for a longer one.
    lstCarlist->setMinimumWidth(lstCarlist->sizeHintForColumn(0) + 2 * lstCarlist->frameWidth()
                                + lstCarlist->verticalScrollBar()->sizeHint().width());
    // Only grows; a window already wide enough keeps its width.
    if (layout() && width() < layout()->minimumSize().width())
        resize(layout()->minimumSize().width(), height());
}

void SelectionWindow::selectVehicle()
{
    QListWidgetItem *item = lstCarlist->currentItem();
    // A current item that is not selected, or one with empty text, counts as no selection.
    if (!item || !item->isSelected() || item->text().isEmpty()) {
        ui::showMessage(tr("Error: No item selected"), ui::OkOnly);
        return;
    }
    openSelectedEntry();
}

SelectionWindow *SelectionWindow::showScreen(const std::shared_ptr<app::ProgramState> &program)
{
    return ui::Open<SelectionWindow>([&] { return new SelectionWindow(program); });
}

std::function<void()> SelectionWindow::returnHere() const
{
    // Captures the shared program state rather than this, so the callback still works after this
    // window is unloaded.
    return [program = m_program] { showScreen(program); };
}

void SelectionWindow::openSelectedEntry()
{
    QListWidgetItem *item = lstCarlist->currentItem();
    // With no current item, nothing happens and no message is shown.
    if (!item)
        return;
    const QString entry = item->text();
    if (entry == app::setupNewCarEntry()) {
        auto wizard = std::make_shared<setup::Wizard>();
        wizard->NewVehicleSetup = true;
        // The default schedule must load before this window is unloaded, so a failure leaves the
        // owner on this screen.
        if (!store::readDefaultCatalogue(wizard->vehicle->Schedule)) {
            ui::showMessage(tr("Fatal Error: Could not find or open file srcfile.txt in the TVNDATA directory."),
                       ui::Critical);
            return;
        }
        const std::function<void()> back = returnHere();
        wizard->showSelection = back;
        // After setup, the new vehicle's main screen opens with the same way back here.
        wizard->finished = [back](const status::VehicleSession &vehicle) {
            VehicleWindow::open(vehicle.CurrentVehicle.Year, vehicle.CurrentVehicle.Description, back);
        };
        ui::Unload(this);
        ui::Open<NewVehicleDialog>([&] { return new NewVehicleDialog(wizard); });
        return;
    }
    // Any UserRole data marks a refused line, since fillVehicleList sets it only for those.
    if (item->data(Qt::UserRole).isValid()) {
        ui::showMessage(tr("This line of carinfo.dat cannot be used, so it is not opened. Delete Vehicle removes "
                           "the line alone and leaves the files it names as they are."),
                        ui::Warning);
        return;
    }
    // Saved before the window closes, so the next fillVehicleList makes this entry current.
    ui::setWindowSetting(this, QStringLiteral("lastVehicle"), entry);
    qint16 year = 0;
    QString description;
    // Year and description are recovered from the entry text, and the vehicle window is opened by
    // them.
    app::parseVehicleEntry(entry, year, description);
    const std::function<void()> back = returnHere();
    ui::Unload(this);
    VehicleWindow::open(year, description, back);
}

QString SelectionWindow::whatDeletingTakes(const store::VehicleRecord &record)
{
    // Case and surrounding spaces are ignored, so " yes " counts; any other value means there is
    // no such log.
    const bool fuel = record.GasLog.trimmed().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
    const bool maint = record.MaintLog.trimmed().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
    const QString name = record.Description;
    if (fuel && maint)
        return tr("“%1”, with its fuel and maintenance logs").arg(name);
    if (fuel)
        return tr("“%1”, with its fuel log").arg(name);
    if (maint)
        return tr("“%1”, with its maintenance log").arg(name);
    return tr("“%1”, with its service schedule").arg(name);
}

void SelectionWindow::deleteVehicle()
{
    store::RegistryLines file;
    QString unread;
    const bool read = store::readRegistryLines(file, &unread);
    const QList<store::VehicleRecord> records = file.usable();
    // More usable records than kMaxVehicles is treated as a failed read.
    if (!read || records.size() > store::kMaxVehicles) {
        ui::showMessage(ui::withReason(tr(kAccessError), unread), ui::Critical);
        return;
    }
    QListWidgetItem *item = lstCarlist->currentItem();
    const bool selected = item && item->isSelected();
    const QString entry = selected ? item->text() : QString();
    // <Setup New Car>, or an empty file with nothing selected, cannot be deleted.
    if (entry == app::setupNewCarEntry() || (records.isEmpty() && !selected)) {
        ui::showMessage(tr("Error: You can't delete that!"), ui::Warning);
        return;
    }
    if (!selected) {
        ui::showMessage(tr("Error: No item selected to delete"), ui::Warning);
        return;
    }
    // Checked after the selection checks, so a missing selection is reported first.
    if (vehicleScreenOpen()) {
        ui::showMessage(tr(kVehicleOpen), ui::Warning);
        return;
    }
    const QByteArray refusedLine = item->data(Qt::UserRole).toByteArray();
    // A refused line goes its own way: only the line is removed, and no files are touched.
    if (!refusedLine.isEmpty()) {
        deleteRefusedLine(refusedLine);
        return;
    }
    // The vehicle is found by its entry, not by its row: the list may be
    // older than the file.
    const auto listed = std::find_if(records.cbegin(), records.cend(),
                                     [&](const store::VehicleRecord &r) { return app::vehicleEntry(r) == entry; });
    if (listed == records.cend()) {
        // The list is refreshed before the message, so the owner sees the file as it now stands.
        fillVehicleList();
        ui::showMessage(tr(kStaleEntry), ui::Warning);
        return;
    }
    // Both questions name what goes, and No is the answer Enter gives.
    const QString goes = whatDeletingTakes(*listed);
    // Two Yes answers are needed; either No ends it with nothing changed.
    if (ui::showMessage(ui::withDetail(tr("Are you SURE you want to delete the selected vehicle?"), goes),
                        ui::YesNo | ui::DefaultButton2)
        != ui::Yes)
        return;
    if (ui::showMessage(
            ui::withDetail(
                tr("Are you REALLY SURE you want to delete the selected vehicle in the 'Select Vehicle' section?"), goes),
            ui::YesNo | ui::DefaultButton2)
        != ui::Yes)
        return;
    // Copies a sync service left of its files would outlive it, named to
    // nobody.
    QStringList copies = app::vehicleConflictCopies(entry);
    // Declining keeps the copies, and the delete then gets an empty list.
    if (!copies.isEmpty()
        && ui::showMessage(tr("The data folder also holds copies of this vehicle's files that a sync service left "
                              "beside them:\n\n%1\n\nDelete these copies too?")
                               .arg(app::firstOfMany(copies, kNamedLines)),
                           ui::YesNo | ui::Question)
            != ui::Yes)
        copies.clear();
    QString why;
    switch (app::deleteVehicle(entry, &why, copies)) {
    // Done with a reason means some of the vehicle's files stayed.
    case store::VehicleEdit::Done:
        fillVehicleList();
        // A file of the vehicle that stays would be taken over by a later
        // vehicle of the same name.
        if (!why.isEmpty())
            ui::showMessage(ui::withReason(tr("Error: The vehicle was deleted, but not all of its files."), why),
                       ui::Warning);
        break;
    // NotFound is handled like a stale list entry: the list is refreshed and the owner told.
    case store::VehicleEdit::NotFound:
        fillVehicleList();
        ui::showMessage(tr(kStaleEntry), ui::Warning);
        break;
    // Failed leaves the list as it is and shows the reason.
    case store::VehicleEdit::Failed:
        ui::showMessage(ui::withReason(tr(kAccessError), why), ui::Critical);
        break;
    }
}

// Its files are not touched: a name from a line that cannot be read is no
// name to delete by.
void SelectionWindow::deleteRefusedLine(const QByteArray &line)
{
    // Nothing changes unless Yes is chosen.
    if (ui::showMessage(tr("Remove this line from carinfo.dat? The files it names are left as they are."),
                        ui::YesNo | ui::DefaultButton2)
        != ui::Yes)
        return;
    QString why;
    // The same three outcomes as deleteVehicle, without a partial-files case, since no files are
    // touched.
    switch (store::removeRefusedLine(line, &why)) {
    case store::VehicleEdit::Done:
        fillVehicleList();
        break;
    case store::VehicleEdit::NotFound:
        fillVehicleList();
        ui::showMessage(tr(kStaleEntry), ui::Warning);
        break;
    case store::VehicleEdit::Failed:
        ui::showMessage(ui::withReason(tr(kAccessError), why), ui::Critical);
        break;
    }
}

void SelectionWindow::restoreBackup()
{
    // Refused for the same reason as deleting: open vehicle screens would write their data back
    // over the restored files.
    if (vehicleScreenOpen()) {
        ui::showMessage(tr(kVehicleOpen), ui::Warning);
        return;
    }
    // The list mirrors carinfo.dat, which the restore may have replaced.
    if (RestoreData())
        fillVehicleList();
}

void SelectionWindow::openBackup()
{
    showBackup();
}

void SelectionWindow::showBackup()
{
    // The dialog's exited signal reopens this screen through returnHere; the dialog is the
    // connection's context, so the connection goes with it.
    ui::Open<BackupDialog>([this] {
        auto *backup = new BackupDialog(m_program->BackupDue);
        connect(backup, &BackupDialog::exited, backup, returnHere());
        return backup;
    });
}

void SelectionWindow::showHelp()
{
    // Opened with default units (miles and US gallons), as no vehicle is chosen on this screen.
    ui::Open<HelpViewer>([] { return new HelpViewer(QStringLiteral("select.txt")); });
}

void SelectionWindow::showAbout()
{
    ui::Open<AboutDialog>([] { return new AboutDialog; });
}

void SelectionWindow::exitProgram()
{
    // When a backup is due, exit shows the backup dialog instead, and that dialog's exit comes
    // back to this screen.
    m_program->BackupDue = CheckBackupReminder();
    if (m_program->BackupDue) {
        showBackup();
        return;
    }
    // Reached only when no backup is due.
    ui::UnloadFormsDownTo(1);
    ui::End();
}

void SelectionWindow::unloading()
{
    // Other forms are unloaded first; a minimised window's place is not saved, so the last normal
    // place stays stored.
    ui::UnloadFormsDownTo(1);
    if (isMinimised())
        return;
    const QString app = QStringLiteral("Torvane"), section = QStringLiteral("Settings");
    // The outer window, frame included, as the settings have always kept it.
    const QRect place = ui::rectInTwips(frameGeometry());
    // Saved in twips under Torvane/Settings as four keys: MainLeft, MainTop, MainWidth and
    // MainHeight.
    ui::SaveSettings(app, section,
                     {{QStringLiteral("MainLeft"), QString::number(place.x())},
                      {QStringLiteral("MainTop"), QString::number(place.y())},
                      {QStringLiteral("MainWidth"), QString::number(place.width())},
                      {QStringLiteral("MainHeight"), QString::number(place.height())}});
}
