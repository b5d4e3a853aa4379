/*
 * The vehicle selection screen: a list of the vehicles read from carinfo.dat followed by the setup
 * entry, and buttons that open, delete, back up or restore vehicles, show help and About, and
 * exit. Opening either kind of entry unloads this screen and hands the next screen a callback from
 * returnHere. That callback shows a selection screen again with the same shared ProgramState.
 * Delete and restore are refused while any vehicle screen is loaded, and both refill the list
 * afterwards because carinfo.dat may have changed.
 */
#include "app/frmselectcar.h"

#include "app/frmabout.h"
#include "app/frmhelp.h"
#include "app/selection.h"
#include "backup/forms.h"
#include "backup/frmbackup.h"
#include "setup/frmgetinfo.h"
#include "setup/wizard.h"
#include "status/frmmainscreen.h"
#include "ui/autostart.h"
#include "ui/controls.h"
#include "ui/msgbox.h"
#include "ui/settings.h"
#include "ui/version.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char *const kAccessError = "Fatal Error. Could not access file. You may need to restore from backup.";
const char *const kStaleEntry = "Error: The selected vehicle is no longer in carinfo.dat. The list has been refreshed.";
const char *const kVehicleOpen = "Please close the open vehicle first.";

// True while a vehicle's own screens (its main screen and dialogs, the setup
// wizard) are open: they hold that vehicle's data in memory and write it
// back, so deleting it or restoring files under them is refused.
bool vehicleScreenOpen()
{
    // The forms named here hold no vehicle's data; any other loaded form counts as a vehicle
    // screen.
    static const QStringList shared{QStringLiteral("frmTorvaneSplash"), QStringLiteral("frmSelectCar"),
                                    QStringLiteral("frmhelp"), QStringLiteral("frmAbout"),
                                    QStringLiteral("frmBackup")};
    for (int i = 0; i < ui::FormsCount(); ++i) {
        const ui::Form *form = ui::FormAt(i);
        // Null entries and forms that are not loaded are passed over.
        if (form && form->isLoaded() && !shared.contains(form->name()))
            return true;
    }
    return false;
}
} // namespace

frmSelectCar::frmSelectCar(std::shared_ptr<app::ProgramState> program)
    : ui::Form(QStringLiteral("frmSelectCar")), m_program(std::move(program))
{
    setWindowTitle(ui::programCaption());
    // Sizes are in twips, the unit Form_Unload also saves them in.
    setSizeTwips(6870, 5445);

    auto *title = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Torvane"));
    ui::setFont(title, 18, true);
    ui::setForeColor(title, 0xC00000);

    auto *frame1 = ui::makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Select Vehicle"));
    lstCarlist = ui::makeListBox(frame1, QStringLiteral("lstCarlist"));
    auto *label1 = ui::makeLabel(frame1, QStringLiteral("Label1"),
                                 QStringLiteral("To set up a new vehicle, select <Setup New Car>"));
    Command1 = ui::makeButton(frame1, QStringLiteral("Command1"), QStringLiteral("Select Vehicle"));
    label1->setBuddy(lstCarlist);
    // Lists announce their own name only, not a label's.
    lstCarlist->setAccessibleName(frame1->title());
    lstCarlist->setAccessibleDescription(label1->text());
    auto *left = new QVBoxLayout(frame1);
    left->addWidget(lstCarlist, 1);
    left->addWidget(label1);
    left->addWidget(Command1);

    auto *frame2 = ui::makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Program Options"));
    auto *right = new QVBoxLayout(frame2);
    auto *command2 = ui::makeButton(frame2, QStringLiteral("Command2"), QStringLiteral("Delete Vehicle"));
    auto *command3 = ui::makeButton(frame2, QStringLiteral("Command3"), QStringLiteral("Backup..."));
    auto *command6 = ui::makeButton(frame2, QStringLiteral("Command6"), QStringLiteral("Restore..."));
    auto *command4 = ui::makeButton(frame2, QStringLiteral("Command4"), QStringLiteral("Help"));
    auto *command7 = ui::makeButton(frame2, QStringLiteral("Command7"), QStringLiteral("About..."));
    auto *command5 = ui::makeButton(frame2, QStringLiteral("Command5"), QStringLiteral("Exit Program"));
    ui::setFont(command5, 8.25, true);
    for (QPushButton *b : {command2, command3, command6, command4, command7})
        right->addWidget(b);
    chkRemind = ui::makeCheckBox(frame2, QStringLiteral("chkRemind"), QStringLiteral("Remind me at login"));
    // The box starts from the autostart state actually in effect, not from a stored setting.
    chkRemind->setChecked(ui::autostart::isEnabled());
    right->addWidget(chkRemind);
    // Exit sits after a stretch at the bottom of the layout, so tab order is set to reach the
    // check box before it.
    setTabOrder(command7, chkRemind);
    setTabOrder(chkRemind, command5);
    right->addStretch(1);
    right->addWidget(command5);

    auto *body = new QHBoxLayout;
    body->addWidget(frame1, 1);
    body->addWidget(frame2);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(title);
    outer->addLayout(body, 1);
    outer->addWidget(ui::makeStatusBar(this, QStringLiteral("sbStatusBar")));
    // No bottom margin, so the status bar meets the window's lower edge.
    outer->setContentsMargins(8, 8, 8, 0);

    // Escape does nothing here: there is no dialog to leave.
    ui::setDefaultAndCancel(this, Command1, nullptr);

    // A double-click skips Command1's checks and opens the current entry directly.
    connect(lstCarlist, &QListWidget::itemDoubleClicked, this, [this] { openSelectedEntry(); });
    connect(Command1, &QPushButton::clicked, this, &frmSelectCar::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &frmSelectCar::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &frmSelectCar::Command3_Click);
    connect(command6, &QPushButton::clicked, this, &frmSelectCar::Command6_Click);
    connect(command4, &QPushButton::clicked, this, &frmSelectCar::Command4_Click);
    connect(command7, &QPushButton::clicked, this, &frmSelectCar::Command7_Click);
    connect(command5, &QPushButton::clicked, this, &frmSelectCar::Command5_Click);
    // toggled, not clicked: a screen reader's toggle action changes the box
    // without a click.
    connect(chkRemind, &QCheckBox::toggled, this, &frmSelectCar::chkRemind_Click);
}

void frmSelectCar::chkRemind_Click()
{
    QString why;
    // On success nothing more is done; on failure the box is set back to the state actually in
    // effect.
    if (ui::autostart::setEnabled(chkRemind->isChecked(), &why))
        return;
    {
        // The blocker keeps setChecked from emitting toggled and calling this handler again.
        const QSignalBlocker quiet(chkRemind);
        chkRemind->setChecked(ui::autostart::isEnabled());
    }
    ui::MsgBox(QStringLiteral("Error: Could not change the reminder at login. ") + why, ui::vbExclamation);
}

void frmSelectCar::Form_Load()
{
    fillVehicleList();
}

void frmSelectCar::fillVehicleList()
{
    if (lstCarlist->count() > 0)
        lstCarlist->clear();
    QList<store::VehicleRecord> records;
    // Records read before a failure are still listed, but the setup entry is left out when the
    // file could not be read in full.
    const bool ok = store::readVehicles(records);
    for (const store::VehicleRecord &r : records)
        lstCarlist->addItem(app::vehicleEntry(r));
    if (!ok) {
        ui::MsgBox(QStringLiteral("Fatal Error: Could not open or find file carinfo.dat in the TVNDATA directory."),
                   ui::vbCritical);
        return;
    }
    lstCarlist->addItem(app::setupNewCarEntry());
    // With no vehicles, the setup entry is row 0 and is preselected; otherwise no row is current,
    // so the user has to pick a vehicle.
    if (records.isEmpty())
        lstCarlist->setCurrentRow(0);
    else
        lstCarlist->setCurrentRow(-1);
}

void frmSelectCar::Command1_Click()
{
    QListWidgetItem *item = lstCarlist->currentItem();
    // An item can be current without being selected, so both are checked.
    if (!item || !item->isSelected() || item->text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Error: No item selected"), ui::vbOKOnly);
        return;
    }
    openSelectedEntry();
}

frmSelectCar *frmSelectCar::showScreen(const std::shared_ptr<app::ProgramState> &program)
{
    return ui::Open<frmSelectCar>([&] { return new frmSelectCar(program); });
}

std::function<void()> frmSelectCar::returnHere() const
{
    // The lambda holds its own copy of the shared pointer, so the program state outlives this form
    // once it is unloaded.
    return [program = m_program] { showScreen(program); };
}

void frmSelectCar::openSelectedEntry()
{
    QListWidgetItem *item = lstCarlist->currentItem();
    if (!item)
        return;
    const QString entry = item->text();
    // The setup entry starts the wizard with the default catalogue as the new schedule; if the
    // catalogue cannot be read, this screen stays open.
    if (entry == app::setupNewCarEntry()) {
        auto wizard = std::make_shared<setup::Wizard>();
        wizard->NewVehicleSetup = true;
        if (!store::readDefaultCatalogue(wizard->vehicle->Schedule)) {
            ui::MsgBox(QStringLiteral("Fatal Error: Could not find or open file srcfile.txt in the TVNDATA directory."),
                       ui::vbCritical);
            return;
        }
        // back is taken before Unload(this) and holds only the program state, so it still works
        // after this form is gone.
        const std::function<void()> back = returnHere();
        wizard->showSelection = back;
        // When the wizard finishes, the new vehicle's main screen opens, and it returns here in
        // turn.
        wizard->finished = [back](const status::VehicleSession &vehicle) {
            frmMainScreen::open(vehicle.CurrentVehicle.Year, vehicle.CurrentVehicle.Description, back);
        };
        ui::Unload(this);
        ui::Open<frmGetInfo>([&] { return new frmGetInfo(wizard); });
        return;
    }
    qint16 year = 0;
    QString description;
    // Year and description are recovered from the entry text by position.
    app::parseVehicleEntry(entry, year, description);
    const std::function<void()> back = returnHere();
    ui::Unload(this);
    frmMainScreen::open(year, description, back);
}

void frmSelectCar::Command2_Click()
{
    QList<store::VehicleRecord> records;
    QString unread;
    // A registry with more than kMaxVehicles entries is reported as an access error as well.
    if (!store::readVehicles(records, &unread) || records.size() > store::kMaxVehicles) {
        ui::MsgBox(ui::withReason(QString::fromLatin1(kAccessError), unread), ui::vbCritical);
        return;
    }
    QListWidgetItem *item = lstCarlist->currentItem();
    const bool selected = item && item->isSelected();
    const QString entry = selected ? item->text() : QString();
    // The setup entry cannot be deleted; with an empty registry and nothing selected, the same
    // message is shown.
    if (entry == app::setupNewCarEntry() || (records.isEmpty() && !selected)) {
        ui::MsgBox(QStringLiteral("Error: You can't delete that!"), ui::vbExclamation);
        return;
    }
    if (!selected) {
        ui::MsgBox(QStringLiteral("Error: No item selected to delete"), ui::vbExclamation);
        return;
    }
    if (vehicleScreenOpen()) {
        ui::MsgBox(QString::fromLatin1(kVehicleOpen), ui::vbExclamation);
        return;
    }
    // The vehicle is found by its entry, not by its row: the list may be
    // older than the file.
    const bool listed = std::any_of(records.cbegin(), records.cend(),
                                    [&](const store::VehicleRecord &r) { return app::vehicleEntry(r) == entry; });
    if (!listed) {
        fillVehicleList();
        ui::MsgBox(QString::fromLatin1(kStaleEntry), ui::vbExclamation);
        return;
    }
    // Both confirmations must be answered Yes before anything is deleted.
    if (ui::MsgBox(QStringLiteral("Are you SURE you want to delete the selected vehicle?"), ui::vbYesNo) != ui::vbYes)
        return;
    if (ui::MsgBox(QStringLiteral("Are you REALLY SURE you want to delete the selected vehicle in the 'Select Vehicle' section?"),
                   ui::vbYesNo) != ui::vbYes)
        return;
    QString why;
    // deleteVehicle is given the entry text, so the vehicle is matched by year and description.
    switch (app::deleteVehicle(entry, &why)) {
    case store::VehicleEdit::Done:
        fillVehicleList();
        // A file of the vehicle that stays would be taken over by a later
        // vehicle of the same name.
        if (!why.isEmpty())
            ui::MsgBox(ui::withReason(QStringLiteral("Error: The vehicle was deleted, but not all of its files."), why),
                       ui::vbExclamation);
        break;
    // NotFound means the entry disappeared between the check above and the delete.
    case store::VehicleEdit::NotFound:
        fillVehicleList();
        ui::MsgBox(QString::fromLatin1(kStaleEntry), ui::vbExclamation);
        break;
    // On Failed the list is left as it is.
    case store::VehicleEdit::Failed:
        ui::MsgBox(ui::withReason(QString::fromLatin1(kAccessError), why), ui::vbCritical);
        break;
    }
}

void frmSelectCar::Command6_Click()
{
    if (vehicleScreenOpen()) {
        ui::MsgBox(QString::fromLatin1(kVehicleOpen), ui::vbExclamation);
        return;
    }
    // The list mirrors carinfo.dat, which the restore may have replaced.
    if (RestoreData())
        fillVehicleList();
}

void frmSelectCar::Command3_Click()
{
    showBackup();
}

void frmSelectCar::showBackup()
{
    // frmBackup receives whether a reminder is due; its exited signal is connected to returnHere,
    // which brings this screen back.
    ui::Open<frmBackup>([this] {
        auto *backup = new frmBackup(m_program->BackupDue);
        connect(backup, &frmBackup::exited, backup, returnHere());
        return backup;
    });
}

void frmSelectCar::Command4_Click()
{
    ui::Open<frmhelp>([] { return new frmhelp(QStringLiteral("select.txt")); });
}

void frmSelectCar::Command7_Click()
{
    ui::Open<frmAbout>([] { return new frmAbout; });
}

void frmSelectCar::Command5_Click()
{
    // The reminder is checked before exiting; when one is due, the backup screen opens and the
    // program keeps running.
    m_program->BackupDue = CheckBackupReminder();
    if (m_program->BackupDue) {
        showBackup();
        return;
    }
    ui::UnloadFormsDownTo(1);
    ui::End();
}

void frmSelectCar::Form_Unload()
{
    ui::UnloadFormsDownTo(1);
    // A minimised window's position and size are not saved.
    if (isMinimised())
        return;
    const QString app = QStringLiteral("Torvane"), section = QStringLiteral("Settings");
    // Position and size are saved in twips under the Torvane application's Settings section.
    ui::SaveSettings(app, section,
                     {{QStringLiteral("MainLeft"), QString::number(leftTwips())},
                      {QStringLiteral("MainTop"), QString::number(topTwips())},
                      {QStringLiteral("MainWidth"), QString::number(widthTwips())},
                      {QStringLiteral("MainHeight"), QString::number(heightTwips())}});
}
