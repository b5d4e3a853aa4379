/*
 * Shows one vehicle's status: its mileage, fuel economy, a service notice and two lists of service
 * due by mileage and by date. The constructor builds the layout and wires every list and button;
 * Form_Load runs loadSequence, which reads the vehicle into a VehicleSession shared with every
 * dialog opened from here. A failed load disables the actions, and m_vehicleRead, set only once
 * the lists and fuel summary are shown, keeps most handlers from acting. Dialogs that change data
 * signal reload, which closes this screen and opens a fresh one for the same vehicle, so all files
 * are read again.
 */
#include "status/frmmainscreen.h"

#include "app/frmhelp.h"
#include "fuel/frmfuelupdate.h"
#include "fuel/frmviewgas.h"
#include "fuel/fuellogfile.h"
#include "fuel/fuelrules.h"
#include "maintlog/frmmaintadd.h"
#include "maintlog/frmviewmaint.h"
#include "setup/wizard.h"
#include "status/duelists.h"
#include "status/frmcosts.h"
#include "status/frmmiupdate.h"
#include "status/frmserviceupdate.h"
#include "status/fuelsummary.h"
#include "status/procedures.h"
#include "transfer/frmimport.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/msgbox.h"
#include "ui/version.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Reported with the reason appended, both for a vehicle that cannot be read and for a notice
// picture that cannot.
const char *const kFatal = "Fatal Error: Needed files are probably missing. You may need to restore from a backup.";
const char *const kNoItem = "Error. No item selected. Please click on an item first.";

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

// Each row's tool tip carries its text without padding, since the lists never scroll sideways.
void addRow(QListWidget *list, const QString &row)
{
    list->addItem(row);
    list->item(list->count() - 1)->setToolTip(row.trimmed());
}

} // namespace

// The session is made here and handed to each dialog; factsTold seeds FuelFactsTold so that,
// across reloads, an unreadable-facts warning already shown is not shown again.
frmMainScreen::frmMainScreen(qint16 year, QString description, std::function<void()> showSelection, QString factsTold)
    : ui::Form(QStringLiteral("frmMainScreen")),
      m_session(std::make_shared<status::VehicleSession>(year, std::move(description))),
      m_showSelection(std::move(showSelection))
{
    m_session->FuelFactsTold = std::move(factsTold);
    setWindowTitle(ui::programCaption());
    ui::setFont(this, 8.25, false);
    // kWidth and kHeight are in twips; showEvent uses the same figures to place the window.
    setSizeTwips(kWidth, kHeight);

    // Top: the vehicle on the left, the heading on the right.
    lblCarName = ui::makeLabel(this, QStringLiteral("lblCarName"), QStringLiteral("CarName"));
    ui::setFont(lblCarName, 13.5, false);
    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Mileage last updated on:"));
    lbllastdate = ui::makeLabel(this, QStringLiteral("lbllastdate"), QString());
    auto *label7 = ui::makeLabel(this, QStringLiteral("Label7"), QStringLiteral("Vehicle Service Information"));
    ui::setFont(label7, 13.5, false);
    label7->setWordWrap(false);

    // Left column.
    auto *frameMileage = ui::makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("Current Mileage"));
    lblCurMi = ui::makeLabel(frameMileage, QStringLiteral("lblCurMi"), QString());
    ui::setFont(lblCurMi, 12, true);
    lblCurMi->setAlignment(Qt::AlignCenter);
    // Room for the largest reading the dialogs take, with a dark border,
    // whatever the width of the captions around it.
    lblCurMi->setMinimumWidth(lblCurMi->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    {
        QPalette pal = lblCurMi->palette();
        // The label's ground takes the palette's button-text colour and its text the
        // highlighted-text colour, so the reading stands out against the frame.
        pal.setColor(QPalette::Window, pal.color(QPalette::ButtonText));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
        lblCurMi->setPalette(pal);
        lblCurMi->setAutoFillBackground(true);
    }
    Command1 = ui::makeButton(frameMileage, QStringLiteral("Command1"), QStringLiteral("Update"));
    auto *mileageLayout = new QHBoxLayout(frameMileage);
    mileageLayout->addWidget(lblCurMi, 1);
    mileageLayout->addWidget(Command1);

    auto *frameGas = ui::makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Gas Mileage"));
    auto *label4 = ui::makeLabel(frameGas, QStringLiteral("Label4"), QStringLiteral("Current Gas Mileage:"));
    lblcurgasmi = ui::makeLabel(frameGas, QStringLiteral("lblcurgasmi"), QString());
    ui::setForeColor(lblcurgasmi, 0xC000C0);
    auto *label5 = ui::makeLabel(frameGas, QStringLiteral("Label5"), QStringLiteral("Average Gas Mileage:"));
    lblavggasmi = ui::makeLabel(frameGas, QStringLiteral("lblavggasmi"), QString());
    ui::setForeColor(lblavggasmi, 0xFF0000);
    auto *label6 = ui::makeLabel(frameGas, QStringLiteral("Label6"), QStringLiteral("Gas Mileage is:"));
    lblgasstat = ui::makeLabel(frameGas, QStringLiteral("lblgasstat"), QString());
    // showFuelSummary replaces this colour with the trend's own.
    ui::setForeColor(lblgasstat, 16777215);
    Command10 = ui::makeButton(frameGas, QStringLiteral("Command10"), QStringLiteral("Update Gas Usage"));
    auto *gasLayout = new QGridLayout(frameGas);
    gasLayout->addWidget(label4, 0, 0);
    gasLayout->addWidget(lblcurgasmi, 0, 1);
    gasLayout->addWidget(label5, 1, 0);
    gasLayout->addWidget(lblavggasmi, 1, 1);
    gasLayout->addWidget(label6, 2, 0);
    gasLayout->addWidget(lblgasstat, 2, 1, Qt::AlignLeft);
    gasLayout->addWidget(Command10, 3, 0, 1, 2);

    Command2 = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Add entry to maintenance log"));
    Command3 = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("View/Print Maintenance Log"));
    Command8 = ui::makeButton(this, QStringLiteral("Command8"), QStringLiteral("View/Print Gas Log"));
    Command11 = ui::makeButton(this, QStringLiteral("Command11"), QStringLiteral("View/Print Costs"));
    Command4 = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Modify Setup"));
    cmdExport = ui::makeButton(this, QStringLiteral("cmdExport"), QStringLiteral("Export..."));
    cmdExport->setToolTip(QStringLiteral("Export the schedule with its due values as a CSV file"));
    Command9 = ui::makeButton(this, QStringLiteral("Command9"), QStringLiteral("HELP!"));
    Command7 = ui::makeButton(this, QStringLiteral("Command7"), QStringLiteral("Return to Main Menu"));
    ui::setFont(Command7, 9.75, true);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(lblCarName);
    left->addWidget(label2);
    left->addWidget(lbllastdate);
    left->addWidget(frameMileage);
    left->addWidget(frameGas);
    // The buttons stack in this order; the stretch then pushes Command7 to the bottom of the
    // column.
    for (QPushButton *b : {Command2, Command3, Command8, Command11, Command4, cmdExport, Command9})
        left->addWidget(b);
    left->addStretch(1);
    left->addWidget(Command7);

    // Right column: notice, then the two lists.
    auto *frameNotice = ui::makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("Service Notice"));
    imgstatus = ui::makeImage(frameNotice, QStringLiteral("imgstatus"));
    imgstatus->setFixedSize(48, 48);
    ui::LoadPicture(imgstatus, QStringLiteral(":/torvane/torvane.png"));
    lblsvcnotice = ui::makeLabel(frameNotice, QStringLiteral("lblsvcnotice"), QString());
    ui::setFont(lblsvcnotice, 9.75, true);
    auto *label3 = ui::makeLabel(frameNotice, QStringLiteral("Label3"), QStringLiteral("Due by Mileage:"));
    lbldumi = ui::makeLabel(frameNotice, QStringLiteral("lbldumi"), QString());
    ui::setFont(lbldumi, 9.75, true);
    auto *label10 = ui::makeLabel(frameNotice, QStringLiteral("Label10"), QStringLiteral("Due by Date:"));
    lbldudt = ui::makeLabel(frameNotice, QStringLiteral("lbldudt"), QString());
    ui::setFont(lbldudt, 9.75, true);
    auto *noticeLayout = new QGridLayout(frameNotice);
    noticeLayout->setContentsMargins(6, 4, 6, 4);
    noticeLayout->addWidget(imgstatus, 0, 0, 2, 1);
    noticeLayout->addWidget(lblsvcnotice, 0, 1, 1, 4);
    noticeLayout->addWidget(label3, 1, 1);
    noticeLayout->addWidget(lbldumi, 1, 2);
    noticeLayout->addWidget(label10, 1, 3);
    noticeLayout->addWidget(lbldudt, 1, 4);
    noticeLayout->setColumnStretch(2, 1);
    noticeLayout->setColumnStretch(4, 1);

    // Builds one list frame and hands the new list and button back through the reference
    // parameters, so both lists get the same layout and their member pointers set.
    auto makeListFrame = [this](const QString &frameName, const QString &caption, const QString &listName,
                                const QString &labelName, const QString &buttonName, QListWidget *&list,
                                QPushButton *&button) {
        auto *frame = ui::makeFrame(this, frameName, caption);
        list = ui::makeListBox(frame, listName);
        list->setAccessibleName(caption);
        // The padded descriptions would always call for a horizontal bar;
        // a row's tool tip shows it whole instead.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        auto *label = ui::makeLabel(frame, labelName,
                                    QStringLiteral("To update: double-click item, or select item and press:"));
        button = ui::makeButton(frame, buttonName, QStringLiteral("Update"));
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->setSpacing(2);
        layout->addWidget(list, 1);
        auto *row = new QHBoxLayout;
        row->addWidget(label, 1);
        row->addWidget(button);
        layout->addLayout(row);
        return frame;
    };
    QGroupBox *frameMi = makeListFrame(QStringLiteral("Frame4"), QStringLiteral("Service Due By Mileage"),
                                       QStringLiteral("lstmi"), QStringLiteral("Label8"),
                                       QStringLiteral("btnDueByMi"), lstmi, btnDueByMi);
    QGroupBox *frameDt = makeListFrame(QStringLiteral("Frame5"), QStringLiteral("Service Due By Date"),
                                       QStringLiteral("lstdt"), QStringLiteral("Label9"),
                                       QStringLiteral("btnDueByDate"), lstdt, btnDueByDate);

    // The mileage list is the taller one.
    lstmi->setMinimumHeight(8 * lstmi->fontMetrics().lineSpacing());
    lstdt->setMinimumHeight(5 * lstdt->fontMetrics().lineSpacing());
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(label7, 0, Qt::AlignRight);
    right->addWidget(frameNotice);
    right->addWidget(frameMi, 3);
    right->addWidget(frameDt, 2);

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->addLayout(left);
    outer->addLayout(right, 1);

    // A fixed border: the owner cannot resize the window.
    ui::fixSize(this);

    // A click records the row in m_selected, slot 0 for the mileage list and 1 for the date list;
    // the Update buttons act on it.
    connect(lstmi, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { lstmi_Click(lstmi->row(item)); });
    // Keyboard moves select too; gaining the focus alone selects nothing.
    connect(lstmi, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem *item = lstmi->currentItem(); item && item->isSelected())
            lstmi_Click(lstmi->row(item));
    });
    connect(lstdt, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { lstdt_Click(lstdt->row(item)); });
    connect(lstdt, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem *item = lstdt->currentItem(); item && item->isSelected())
            lstdt_Click(lstdt->row(item));
    });
    // A double-click opens the service update for that row at once.
    connect(lstmi, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lstmi_DblClick(lstmi->row(item)); });
    connect(lstdt, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lstdt_DblClick(lstdt->row(item)); });
    // Enter on a list acts like a double-click on its current row.
    ui::setEnterAction(lstmi, [this] { lstmi_Enter(); });
    ui::setEnterAction(lstdt, [this] { lstdt_Enter(); });
    // Escape leaves the vehicle as "Return to Main Menu" does.
    ui::setDefaultAndCancel(this, Command7, Command7);

    connect(btnDueByMi, &QPushButton::clicked, this, &frmMainScreen::btnDueByMi_Click);
    connect(btnDueByDate, &QPushButton::clicked, this, &frmMainScreen::btnDueByDate_Click);
    connect(Command1, &QPushButton::clicked, this, &frmMainScreen::Command1_Click);
    connect(Command10, &QPushButton::clicked, this, &frmMainScreen::Command10_Click);
    connect(Command2, &QPushButton::clicked, this, &frmMainScreen::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmMainScreen::Command3_Click);
    connect(Command8, &QPushButton::clicked, this, &frmMainScreen::Command8_Click);
    connect(Command11, &QPushButton::clicked, this, &frmMainScreen::Command11_Click);
    connect(Command4, &QPushButton::clicked, this, &frmMainScreen::Command4_Click);
    connect(cmdExport, &QPushButton::clicked, this, &frmMainScreen::cmdExport_Click);
    connect(Command9, &QPushButton::clicked, this, &frmMainScreen::Command9_Click);
    connect(Command7, &QPushButton::clicked, this, &frmMainScreen::Command7_Click);
}

// Places the window once, on its first show; m_placed is set before the screen check, so a window
// with no screen is not placed later either. The screen's size is turned into twips at 1440 to the
// inch, placed by mainScreenPlacement, and turned back: at 96 dpi perTwip is 96/1440, so a
// 1920-pixel width becomes 28800 twips.
void frmMainScreen::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const double perTwip = screen->logicalDotsPerInch() / 1440.0;
    const QSize size = screen->geometry().size();
    const status::Placement p = status::mainScreenPlacement(
        qRound(size.width() / perTwip), qRound(size.height() / perTwip), kWidth, kHeight);
    move(qRound(p.left * perTwip), qRound(p.top * perTwip));
}

// Both reload and the setup wizard's finish come back through here to build a fresh screen for the
// vehicle.
frmMainScreen *frmMainScreen::open(qint16 year, const QString &description, std::function<void()> showSelection,
                                   QString factsTold)
{
    return ui::Open<frmMainScreen>(
        [&] { return new frmMainScreen(year, description, std::move(showSelection), std::move(factsTold)); });
}

void frmMainScreen::Form_Load()
{
    // Failed disables every action that reads or writes the vehicle, leaving costs, help and
    // return; Ended reports nothing more here.
    switch (loadSequence()) {
    case LoadResult::Failed:
        // A vehicle not read whole must not be acted on: a setup, an update
        // or a log written from it would replace its files with what was
        // not read.
        for (QPushButton *action : {Command1, Command10, Command2, Command3, Command8, Command4, cmdExport,
                                    btnDueByMi, btnDueByDate})
            action->setEnabled(false);
        ui::MsgBox(ui::withReason(text(kFatal), m_session->readError()), ui::vbCritical);
        break;
    case LoadResult::FuelLogOverfull:
        // Names the viewer's button as this vehicle's screen captions it.
        ui::MsgBox(store::overfullLogMessage(fuel::fuelLogWords(m_session->CurrentVehicle.Units),
                                             fuel::readFuelLog(m_session->CurrentVehicle.FileStem, -1).records.size()),
                   ui::vbExclamation);
        break;
    default:
        break;
    }
    // A picture error is reported after any load message, whatever the load result.
    if (!m_pictureError.isEmpty())
        ui::MsgBox(ui::withReason(text(kFatal), m_pictureError), ui::vbCritical);
}

// Each step stops the sequence on failure. Units are read before SayUnits so the captions match
// the vehicle, the log switches disable their buttons, and the labels are filled before the
// schedule is read. A schedule that cannot be read ends the load without the failure message; due
// lists that cannot be listed fail it. m_vehicleRead is set only after the lists and any fuel
// summary are shown.
frmMainScreen::LoadResult frmMainScreen::loadSequence()
{
    status::VehicleSession &v = *m_session;
    if (!v.readRegistry())
        return LoadResult::Failed;
    if (!v.readUnits())
        return LoadResult::Failed;
    SayUnits(this, v);

    if (!v.CurrentVehicle.MaintLogOn) {
        Command2->setEnabled(false);
        Command3->setEnabled(false);
    }
    if (!v.CurrentVehicle.GasLogOn) {
        Command10->setEnabled(false);
        Command8->setEnabled(false);
    }
    // Costs are kept in the logs' facts.
    Command11->setEnabled(v.CurrentVehicle.GasLogOn || v.CurrentVehicle.MaintLogOn);
    // RegistryIndex counts from 1, hence the - 1.
    lblCarName->setText(v.Registry.at(v.CurrentVehicle.RegistryIndex - 1).Description);
    lblCurMi->setText(status::paddedMileage(v.CurrentVehicle.Mileage));
    lbllastdate->setText(ui::formatShortDate(v.CurrentVehicle.MileageDate));

    if (!ReadScheduleFile(v))
        return LoadResult::Ended;
    if (!showDueLists())
        return LoadResult::Failed;
    LoadResult result = LoadResult::Done;
    if (v.CurrentVehicle.GasLogOn && !showFuelSummary()) {
        // A fuel summary that fails only because the log holds too many records still lets the
        // vehicle be used; the overfull warning is shown instead of the fatal one.
        if (!fuel::readFuelLog(v.CurrentVehicle.FileStem).tooMany)
            return LoadResult::Failed;
        result = LoadResult::FuelLogOverfull;
    }
    m_vehicleRead = true;
    // Last: the picture is the program's, not the vehicle's, and a missing
    // one must not keep the vehicle's files from being read.
    if (!ui::LoadPicture(imgstatus, m_notice.picture))
        m_pictureError = store::fileError(m_notice.picture, QStringLiteral("cannot be read as a picture"));
    return result;
}

// DueMiLast and DueDtLast are the last used indexes, so each loop runs to them inclusive, and
// DueMiItems and DueDtItems map a row to its schedule item. The mileage rows are added before
// listing.complete is checked, so an incomplete listing leaves them on screen with no date rows
// and no notice.
bool frmMainScreen::showDueLists()
{
    status::VehicleSession &v = *m_session;
    const status::DueListing listing = v.listDue(ui::today());
    const status::DueTables &due = v.Due;
    for (int k = 0; k <= due.DueMiLast; ++k)
        addRow(lstmi, status::mileageRowText(due.DueMiValues[size_t(k)],
                                             v.Schedule[due.DueMiItems[size_t(k)]].Description));
    if (!listing.complete)
        return false;
    for (int k = 0; k <= due.DueDtLast; ++k)
        addRow(lstdt, status::dateRowText(due.DueDtValues[size_t(k)],
                                          v.Schedule[due.DueDtItems[size_t(k)]].Description));
    // Rows appear without a selection.
    lstmi->setCurrentRow(-1);
    lstdt->setCurrentRow(-1);

    // m_notice also names the picture that loadSequence loads last.
    m_notice = status::serviceNotice(listing.counts);
    lblsvcnotice->setText(m_notice.text);
    lbldumi->setText(QString::number(listing.counts.dueByMileage()));
    lbldudt->setText(QString::number(listing.counts.dueByDate()));
    return true;
}

// Returns false only when summariseFuel fails. A facts error is shown once per distinct text:
// FuelFactsTold remembers the last one shown and travels into the reopened screen through reload.
bool frmMainScreen::showFuelSummary()
{
    status::FuelSummary summary;
    if (!m_session->summariseFuel(summary))
        return false;
    // The figures stand without the facts (as today's logs do); the owner
    // learns why partial fill-ups and prices are not counted.
    status::VehicleSession &v = *m_session;
    if (!v.FuelFactsError.isEmpty() && v.FuelFactsError != v.FuelFactsTold) {
        ui::MsgBox(ui::withReason(v.inUnits(fuel::unreadableFillFactsMessage()), v.FuelFactsError), ui::vbExclamation);
        v.FuelFactsTold = v.FuelFactsError;
    }
    ui::setFont(lblcurgasmi, 8.25, true);
    ui::setFont(lblavggasmi, 8.25, true);
    lblcurgasmi->setText(summary.current);
    lblavggasmi->setText(summary.average);
    ui::setForeColor(lblgasstat, summary.trend.colour);
    lblgasstat->setText(summary.trend.text);
    // White text needs a ground to be read on; a rising trend is good news.
    const bool white = summary.trend.colour == 16777215;
    lblgasstat->setAutoFillBackground(white);
    if (white)
        ui::setBackColor(lblgasstat, QColor(0x2e, 0x7d, 0x32));
    return true;
}

// Closing the window by its frame runs the same callback as Command7_Click, then returns false.
bool frmMainScreen::Form_QueryUnload()
{
    if (m_showSelection)
        m_showSelection();
    return false;
}

void frmMainScreen::Form_Unload()
{
    // The dialogs and viewers act on this vehicle's rows, registry slot and
    // logs; they must not outlive the screen they were opened from.
    for (const char *name : {"frmServiceUpdate", "frmmiupdate", "frmfuelupdate", "frmmaintadd",
                             "frmviewgas", "frmviewmaint", "frmCosts"})
        ui::Unload(QString::fromLatin1(name));
}

// The vehicle's year, description, callback and told facts error are copied out before
// Unload(this), then open builds a fresh screen that reads every file again.
void frmMainScreen::reload()
{
    const qint16 year = m_session->CurrentVehicle.Year;
    const QString description = m_session->CurrentVehicle.Description;
    const std::function<void()> showSelection = m_showSelection;
    const QString factsTold = m_session->FuelFactsTold;
    ui::Unload(this);
    open(year, description, showSelection, factsTold);
}

// Gives the row last picked in that list, as stored by the click handlers.
int frmMainScreen::SelectedDueIndex(DueList list) const
{
    return m_selected[list == DueList::Mileage ? 0 : 1];
}

// A click off every row gives -1 and leaves the earlier pick in place.
void frmMainScreen::lstmi_Click(int row)
{
    if (row >= 0)
        m_selected[0] = row;
}

void frmMainScreen::lstdt_Click(int row)
{
    if (row >= 0)
        m_selected[1] = row;
}

void frmMainScreen::lstmi_DblClick(int row)
{
    // A double-click where no row is has nothing to update.
    if (row < 0 || row > m_session->Due.DueMiLast)
        return;
    // Recording the pick lets the Update button act on the same row afterwards.
    m_selected[0] = row;
    openServiceUpdate(DueList::Mileage, row);
}

void frmMainScreen::lstdt_DblClick(int row)
{
    if (row < 0 || row > m_session->Due.DueDtLast)
        return;
    m_selected[1] = row;
    openServiceUpdate(DueList::Date, row);
}

void frmMainScreen::lstmi_Enter()
{
    // A row that has the focus frame but no selection yet is selected first.
    const int row = lstmi->currentRow();
    if (row < 0)
        return;
    // Selecting the row also stores it through the selection-changed handler before the update
    // opens.
    lstmi->setCurrentRow(row);
    lstmi_DblClick(row);
}

void frmMainScreen::lstdt_Enter()
{
    const int row = lstdt->currentRow();
    if (row < 0)
        return;
    lstdt->setCurrentRow(row);
    lstdt_DblClick(row);
}

void frmMainScreen::btnDueByMi_Click()
{
    // Each list's button acts on the row picked in that list.
    const int row = m_selected[0];
    // A row never picked, or one past the end of the current list, gets the error box instead of a
    // dialog.
    if (row < 0 || row > m_session->Due.DueMiLast) {
        ui::MsgBox(text(kNoItem), ui::vbCritical);
        return;
    }
    openServiceUpdate(DueList::Mileage, row);
}

void frmMainScreen::btnDueByDate_Click()
{
    const int row = m_selected[1];
    if (row < 0 || row > m_session->Due.DueDtLast) {
        ui::MsgBox(text(kNoItem), ui::vbCritical);
        return;
    }
    openServiceUpdate(DueList::Date, row);
}

// The dialog is told which list the row belongs to; its serviceUpdated signal reloads this screen.
void frmMainScreen::openServiceUpdate(DueList list, int row)
{
    if (!m_vehicleRead)
        return;
    ui::Open<frmServiceUpdate>([&] {
        auto *dialog = new frmServiceUpdate(m_session, list == DueList::Mileage, row);
        connect(dialog, &frmServiceUpdate::serviceUpdated, this, &frmMainScreen::reload);
        return dialog;
    });
}

// The mileage dialog can set m_fuelUpdatePending, and can ask for a fill-up with a new mileage,
// which is stored and passed on through Command10_Click to the fuel dialog; an updated mileage
// reloads the screen.
void frmMainScreen::Command1_Click()
{
    if (!m_vehicleRead)
        return;
    ui::Open<frmmiupdate>([this] {
        auto *dialog = new frmmiupdate(m_session, m_fuelUpdatePending);
        connect(dialog, &frmmiupdate::fuelUsageRequested, this, [this] { m_fuelUpdatePending = true; });
        connect(dialog, &frmmiupdate::mileageUpdated, this, &frmMainScreen::reload);
        connect(dialog, &frmmiupdate::fuelUpRequested, this, [this](const QString &newMileage) {
            m_newMileage = newMileage;
            Command10_Click();
        });
        return dialog;
    });
}

// Passes the pending flag and any mileage left by the mileage dialog; neither is cleared here, and
// a recorded fill-up reloads the screen.
void frmMainScreen::Command10_Click()
{
    if (!m_vehicleRead)
        return;
    ui::Open<frmfuelupdate>([this] {
        auto *dialog = new frmfuelupdate(m_session, {m_fuelUpdatePending, m_newMileage});
        connect(dialog, &frmfuelupdate::fuelUpRecorded, this, &frmMainScreen::reload);
        return dialog;
    });
}

void frmMainScreen::Command2_Click()
{
    if (!m_vehicleRead)
        return;
    // No reload is wired for the log dialogs and viewers opened from here and below.
    ui::Open<frmmaintadd>([this] { return new frmmaintadd(m_session); });
}

void frmMainScreen::Command3_Click()
{
    if (!m_vehicleRead)
        return;
    ui::Open<frmviewmaint>([this] { return new frmviewmaint(m_session); });
}

void frmMainScreen::Command8_Click()
{
    if (!m_vehicleRead)
        return;
    ui::Open<frmviewgas>([this] { return new frmviewgas(m_session); });
}

void frmMainScreen::Command11_Click()
{
    // The button is enabled by loadSequence when either log is kept.
    ui::Open<frmCosts>([this] { return new frmCosts(m_session); });
}

void frmMainScreen::cmdExport_Click()
{
    if (!m_vehicleRead)
        return;
    // Exports the schedule for this vehicle through the transfer subsystem's dialog.
    transfer::exportWithDialog(transfer::Table::Schedule, m_session->CurrentVehicle);
}

void frmMainScreen::Command4_Click()
{
    if (!m_vehicleRead)
        return;
    // The setup screens change this vehicle's schedule; the main screen that
    // follows the last of them reads it afresh.
    auto wizard = std::make_shared<setup::Wizard>();
    wizard->vehicle = m_session;
    wizard->NewVehicleSetup = false;
    // The callback keeps only a copy of showSelection, since this form is unloaded before the
    // wizard runs; the reopened screen gets no factsTold.
    wizard->finished = [showSelection = m_showSelection](const status::VehicleSession &vehicle) {
        open(vehicle.CurrentVehicle.Year, vehicle.CurrentVehicle.Description, showSelection);
    };
    ui::Unload(this);
    setup::showFirstSetupScreen(wizard);
}

void frmMainScreen::Command7_Click()
{
    // The screen is unloaded before the callback runs.
    ui::Unload(this);
    if (m_showSelection)
        m_showSelection();
}

void frmMainScreen::Command9_Click()
{
    // Help opens with the vehicle's units.
    ui::Open<frmhelp>([this] { return new frmhelp(QStringLiteral("mnscreen.txt"), m_session->CurrentVehicle.Units); });
}
