/*
 * The main screen of one open vehicle. It builds a two-column window: the heading, the mileage and
 * economy frames and the action buttons on the left, and the service notice and the two due lists
 * on the right. It reads the vehicle on load and afterwards redraws only the parts the vehicle
 * reports as changed. One shared status::Vehicle is handed to every dialog and viewer opened here,
 * and openScreen opens them only while the vehicle is read whole. The pick in each due list is
 * kept in m_selected (slot 0 mileage, slot 1 date) and found again after each refill through the
 * catalogue item stored on each row. Unloading closes the vehicle and calls the showSelection
 * callback.
 */
#include "gui/status/vehiclewindow.h"

#include "gui/app/helpviewer.h"
#include "gui/fuel/fuelupdialog.h"
#include "gui/fuel/fuellogview.h"
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "gui/maintlog/maintenanceentrydialog.h"
#include "gui/maintlog/maintenancelogview.h"
#include "gui/setup/wizard.h"
#include "core/status/calendar.h"
#include "core/status/dueoverview.h"
#include "core/status/odometerestimate.h"
#include "core/transfer/exportfile.h"
#include "gui/widgets/filedialog.h"
#include "core/store/units.h"
#include "core/status/duelists.h"
#include "gui/status/costsview.h"
#include "gui/status/mileagedialog.h"
#include "gui/status/servicedialog.h"
#include "core/fuel/fuelsummary.h"
#include "gui/widgets/procedures.h"
#include "gui/transfer/importpreviewdialog.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <algorithm>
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

// Shown as Critical when the vehicle cannot be read whole or the status picture cannot be loaded;
// callers add the reason through ui::withReason.
QString fatalText()
{
    return QCoreApplication::translate("VehicleWindow",
                                       "Fatal Error: Needed files are probably missing. You may need to restore from a "
                                       "backup.");
}

// The screen's size in layout units (1/1440 inch), which its placement
// is reckoned in.
constexpr int kWidthTwips = 9390;
// Both sizes are used twice: the constructor turns them into the first window size, and showEvent
// passes them to mainScreenPlacement with the screen's own size.
constexpr int kHeightTwips = 6390;

// Each due row keeps the catalogue item it shows, so a pick follows its
// item when the rows move.
constexpr int kItemRole = Qt::UserRole + 1;

// Shown by each list's Update button when that list's remembered row is -1 or lies past the list's
// last due row.
QString noItemText()
{
    return QCoreApplication::translate("VehicleWindow", "Error. No item selected. Please click on an item first.");
}

// A row's class as a tint of the list's own ground: the same hue reads on a
// light and on a dark palette, and the text keeps the palette's colour.
QColor classTint(status::DueClass c, const QPalette &palette)
{
    // Each class other than NotDue has a fixed hue. NotDue returns an invalid colour, and addRow
    // sets no background for it.
    QColor hue;
    switch (c) {
    case status::DueClass::Overdue: hue = QColor(220, 40, 40); break;
    case status::DueClass::Due: hue = QColor(235, 140, 0); break;
    case status::DueClass::DueSoon: hue = QColor(200, 190, 0); break;
    case status::DueClass::NotDue: return {};
    }
    const QColor base = palette.color(QPalette::Base);
    // A dark ground (lightness below 128) takes 45% of the hue and a light one 30%. Example: a
    // white base with the Overdue hue (220,40,40) at 0.3 gives red 0.7+0.3×0.863≈0.959 and green
    // and blue 0.7+0.3×0.157≈0.747, so about (245,190,190).
    const double share = base.lightness() < 128 ? 0.45 : 0.3;
    return QColor::fromRgbF(float(base.redF() * (1 - share) + hue.redF() * share),
                            float(base.greenF() * (1 - share) + hue.greenF() * share),
                            float(base.blueF() * (1 - share) + hue.blueF() * share));
}

// A mark that does not need colour to be seen: "!!" overdue, "!" due, "~"
// due soon, and beside it "≈" for a last service estimated at setup, each in
// a column of its own, drawn in the list's text colour.
QIcon rowMark(status::DueClass c, bool estimated, QListWidget *list)
{
    // NotDue leaves the symbol empty, but the icon is still drawn, so the row's text lines up with
    // marked rows.
    QString symbol;
    switch (c) {
    case status::DueClass::Overdue: symbol = QStringLiteral("!!"); break;
    case status::DueClass::Due: symbol = QStringLiteral("!"); break;
    case status::DueClass::DueSoon: symbol = QStringLiteral("~"); break;
    case status::DueClass::NotDue: break;
    }
    // The icon is two squares of the font's height: the class mark in the left one and the
    // estimate mark in the right. Setting the list's icon size on every call gives every row the
    // same size.
    const int side = list->fontMetrics().height();
    const QSize size(2 * side, side);
    list->setIconSize(size);
    const qreal ratio = list->devicePixelRatioF();
    // The pixmap is sized in device pixels and then given the ratio, which keeps the mark sharp.
    // For example, a side of 16 at ratio 2 gives a 64×32 pixmap that lays out as 32×16.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A transparent fill lets the row's tint show behind the mark.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = list->font();
    font.setBold(true);
    painter.setFont(font);
    // The pen takes the palette's text colour, so the mark follows a light or dark palette just as
    // the row text does.
    painter.setPen(list->palette().color(QPalette::Text));
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, symbol);
    if (estimated)
        painter.drawText(QRect(side, 0, side, side), Qt::AlignCenter, QStringLiteral("\u2248"));
    return QIcon(pixmap);
}

// Appends one due row with its mark, its tool tip and its accessible texts. For any row with a
// class or an estimate, it also adds a class-and-estimate description and a tint.
void addRow(QListWidget *list, const QString &row, status::DueClass c, bool estimated)
{
    list->addItem(row);
    // The row just added is the list's last one.
    QListWidgetItem *item = list->item(list->count() - 1);
    // The class and the estimate in words, for the owner who does not see
    // the tint or the mark: the class spoken first, both on the tool tip.
    QStringList notes;
    if (c != status::DueClass::NotDue)
        notes << status::shownDueClassName(c);
    if (estimated)
        notes << QCoreApplication::translate("VehicleWindow", "last service estimated at setup");
    // Every row has a mark, blank for none, so that the texts stand in line.
    item->setIcon(rowMark(c, estimated, list));
    // A row with nothing to add only gets its tool tip (padding trimmed) and its spoken text
    // (inner runs of spaces collapsed).
    if (notes.isEmpty()) {
        item->setToolTip(row.trimmed());
        item->setData(Qt::AccessibleTextRole, row.simplified());
        return;
    }
    item->setToolTip(QCoreApplication::translate("VehicleWindow", "%1 (%2)", "a due row and its class")
                         .arg(row.trimmed(), notes.join(QStringLiteral("; "))));
    // The spoken form puts the class first and the estimate last. With both it reads "class: row,
    // last service estimated at setup". notes.first() is the class only when c is not NotDue, and
    // notes.last() is the estimate note only when estimated, and each use is guarded by that same
    // test.
    QString spoken = row.simplified();
    if (c != status::DueClass::NotDue)
        spoken = QCoreApplication::translate("VehicleWindow", "%1: %2", "a due row's class, then the row")
                     .arg(notes.first(), spoken);
    if (estimated)
        spoken = QCoreApplication::translate("VehicleWindow", "%1, %2", "a due row, then that its last service was estimated")
                     .arg(spoken, notes.last());
    item->setData(Qt::AccessibleTextRole, spoken);
    item->setData(Qt::AccessibleDescriptionRole, notes.join(QStringLiteral("; ")));
    // The class is also stored as an int under Qt::UserRole, only on rows that reach this branch.
    item->setData(Qt::UserRole, int(c));
    if (c != status::DueClass::NotDue)
        item->setBackground(classTint(c, list->palette()));
}

} // namespace

// Creates the Vehicle from the year and description; it is read only later, in load. The columns
// must be built before showUnitCaptions, which rewords captions created there, and before the
// connects, which need the widgets.
VehicleWindow::VehicleWindow(qint16 year, QString description, std::function<void()> showSelection)
    : ui::Form(QStringLiteral("frmMainScreen")),
      m_vehicle(std::make_shared<status::Vehicle>(year, std::move(description))),
      m_showSelection(std::move(showSelection))
{
    setWindowTitle(ui::programCaption());
    ui::setFont(this, 8.25, false);
    resize(ui::twipsSize(kWidthTwips, kHeightTwips));

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 6);
    outer->addLayout(buildLeftColumn());
    // The right column gets stretch 1, so extra width goes to the due lists, not the buttons.
    outer->addLayout(buildRightColumn(), 1);
    // The lists take what the owner adds to the window.
    ui::makeResizable(this);

    // The captions start from m_captionUnits' starting value; showHeading rewords them once the
    // read vehicle's units differ.
    showUnitCaptions(m_captionUnits);
    connectLists();
    connectActions();
    // Each change the vehicle reports arrives in vehicleChanged with the parts that changed.
    followVehicle(this, *m_vehicle, [this](status::Vehicle::Parts parts) { vehicleChanged(parts); });
    // Said once, by the window that stays while the vehicle is open.
    connect(m_vehicle.get(), &status::Vehicle::warned, this,
            [](const QString &text) { ui::showMessage(text, ui::Warning); });
}

// Three stacked lines: the vehicle's name, the "last updated" caption and the date of the last
// reading.
QLayout *VehicleWindow::buildHeading()
{
    // The vehicle on the left; the heading stands over the right column.
    lblCarName = ui::makeLabel(this, QStringLiteral("lblCarName"), QStringLiteral("CarName"));
    ui::setFont(lblCarName, 13.5, false);
    // The caption is kept in m_lastUpdatedCaption so that showUnitCaptions can reword it by units.
    auto *label2 = m_lastUpdatedCaption = ui::makeLabel(this, QStringLiteral("Label2"), QString());
    lbllastdate = ui::makeLabel(this, QStringLiteral("lbllastdate"), QString());
    auto *heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addWidget(lblCarName);
    heading->addWidget(label2);
    heading->addWidget(lbllastdate);
    return heading;
}

QWidget *VehicleWindow::buildMileageFrame()
{
    // The frame is kept so that showUnitCaptions can retitle it as mileage or odometer.
    auto *frameMileage = m_mileageFrame = ui::makeFrame(this, QStringLiteral("Frame1"), QString());
    lblCurMi = ui::makeLabel(frameMileage, QStringLiteral("lblCurMi"), QString());
    ui::setFont(lblCurMi, 12, true);
    lblCurMi->setAlignment(Qt::AlignCenter);
    // Room for the largest reading the dialogs take, with a dark border,
    // whatever the width of the captions around it.
    lblCurMi->setMinimumWidth(lblCurMi->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    // The palette's own pair turned round: readable on a light and a dark one.
    QPalette pal = lblCurMi->palette();
    // The window and text colours are swapped, and setAutoFillBackground below is needed for the
    // swapped window colour to be painted at all.
    pal.setColor(QPalette::Window, palette().color(QPalette::WindowText));
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Window));
    lblCurMi->setPalette(pal);
    lblCurMi->setAutoFillBackground(true);
    // This Update button opens MileageDialog; enableActions turns it on only while the vehicle is
    // read.
    m_mileageButton = ui::makeButton(frameMileage, QStringLiteral("Command1"), tr("Update"));
    lblEstimate = ui::makeLabel(frameMileage, QStringLiteral("lblEstimate"), QString());
    lblEstimate->setWordWrap(true);
    auto *frameLayout = new QVBoxLayout(frameMileage);
    auto *mileageLayout = new QHBoxLayout;
    mileageLayout->addWidget(lblCurMi, 1);
    mileageLayout->addWidget(m_mileageButton);
    frameLayout->addLayout(mileageLayout);
    frameLayout->addWidget(lblEstimate);
    return frameMileage;
}

// A grid: row 0 current economy, row 1 average, row 2 trend, row 3 the fuel-up button across all
// three columns.
QWidget *VehicleWindow::buildGasFrame()
{
    auto *frameGas = m_economyFrame = ui::makeFrame(this, QStringLiteral("Frame2"), QString());
    auto *label4 = m_currentEconomyCaption = ui::makeLabel(frameGas, QStringLiteral("Label4"), QString());
    lblcurgasmi = ui::makeLabel(frameGas, QStringLiteral("lblcurgasmi"), QString());
    ui::setTitleColour(lblcurgasmi, ui::TitleColour::Heading);
    auto *label5 = m_averageEconomyCaption = ui::makeLabel(frameGas, QStringLiteral("Label5"), QString());
    lblavggasmi = ui::makeLabel(frameGas, QStringLiteral("lblavggasmi"), QString());
    ui::setTitleColour(lblavggasmi, ui::TitleColour::Program);
    auto *label6 = m_economyTrendCaption = ui::makeLabel(frameGas, QStringLiteral("Label6"), QString());
    lblgasstat = ui::makeLabel(frameGas, QStringLiteral("lblgasstat"), QString());
    // A starting colour only; showFuelSummary sets the trend's colour from the summary each time
    // it runs.
    ui::setForeColor(lblgasstat, 16777215);
    // Left without text here; showUnitCaptions names it by the vehicle's unit system.
    m_fuelUpButton = ui::makeButton(frameGas, QStringLiteral("Command10"), QString());
    auto *gasLayout = new QGridLayout(frameGas);
    gasLayout->addWidget(label4, 0, 0);
    // Each figure with its unit beside it, in the vehicle's units.
    lblcurgasunit = ui::makeLabel(frameGas, QStringLiteral("lblcurgasunit"), QString());
    lblavggasunit = ui::makeLabel(frameGas, QStringLiteral("lblavggasunit"), QString());
    gasLayout->addWidget(lblcurgasmi, 0, 1);
    gasLayout->addWidget(lblcurgasunit, 0, 2);
    gasLayout->addWidget(label5, 1, 0);
    gasLayout->addWidget(lblavggasmi, 1, 1);
    gasLayout->addWidget(lblavggasunit, 1, 2);
    gasLayout->addWidget(label6, 2, 0);
    // The trend spans the figure and unit columns, since it has no unit of its own.
    gasLayout->addWidget(lblgasstat, 2, 1, 1, 2, Qt::AlignLeft);
    gasLayout->addWidget(m_fuelUpButton, 3, 0, 1, 3);
    return frameGas;
}

// The heading and the two frames at the top, then the log, cost, setup, export, calendar and help
// buttons, then a stretch that keeps Return at the bottom.
QLayout *VehicleWindow::buildLeftColumn()
{
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(buildHeading());
    left->addWidget(buildMileageFrame());
    left->addWidget(buildGasFrame());
    m_addEntryButton = ui::makeButton(this, QStringLiteral("Command2"), tr("Add entry to maintenance log"));
    m_maintenanceLogButton = ui::makeButton(this, QStringLiteral("Command3"), tr("View/Print Maintenance Log"));
    // Left without text here; showUnitCaptions sets it as a gas or fuel log button.
    m_fuelLogButton = ui::makeButton(this, QStringLiteral("Command8"), QString());
    m_costsButton = ui::makeButton(this, QStringLiteral("Command11"), tr("View/Print Costs"));
    m_modifySetupButton = ui::makeButton(this, QStringLiteral("Command4"), tr("Modify Setup"));
    m_exportButton = ui::makeButton(this, QStringLiteral("cmdExport"), tr("Export..."));
    m_exportButton->setToolTip(tr("Export the schedule with its due values as a CSV file"));
    m_calendarButton = ui::makeButton(this, QStringLiteral("cmdCalendar"), tr("Calendar..."));
    m_calendarButton->setToolTip(tr("Write the due dates as a file for your calendar"));
    m_helpButton = ui::makeButton(this, QStringLiteral("Command9"), tr("HELP!"));
    m_returnButton = ui::makeButton(this, QStringLiteral("Command7"), tr("Return to Main Menu"));
    // Return is set in a larger bold font, apart from the other buttons.
    ui::setFont(m_returnButton, 9.75, true);
    for (QPushButton *b : {m_addEntryButton, m_maintenanceLogButton, m_fuelLogButton, m_costsButton, m_modifySetupButton, m_exportButton, m_calendarButton, m_helpButton})
        left->addWidget(b);
    left->addStretch(1);
    left->addWidget(m_returnButton);
    return left;
}

// The notice frame: the status picture across two grid rows, the notice text above, and the due
// counts by mileage and by date below it.
QWidget *VehicleWindow::buildNotice()
{
    auto *frameNotice = ui::makeFrame(this, QStringLiteral("Frame3"), tr("Service Notice"));
    imgstatus = ui::makeImage(frameNotice, QStringLiteral("imgstatus"));
    imgstatus->setFixedSize(48, 48);
    // A first picture only; showRead and vehicleChanged load m_notice.picture once the due lists
    // have set it.
    ui::LoadPicture(imgstatus, QStringLiteral(":/torvane/torvane.png"));
    imgstatus->setAccessibleName(tr("Service status picture"));
    lblsvcnotice = ui::makeLabel(frameNotice, QStringLiteral("lblsvcnotice"), QString());
    ui::setFont(lblsvcnotice, 9.75, true);
    auto *label3 = m_dueByMileageCaption = ui::makeLabel(frameNotice, QStringLiteral("Label3"), QString());
    lbldumi = ui::makeLabel(frameNotice, QStringLiteral("lbldumi"), QString());
    ui::setFont(lbldumi, 9.75, true);
    auto *label10 = ui::makeLabel(frameNotice, QStringLiteral("Label10"), tr("Due by Date:"));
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
    // Columns 2 and 4 hold the two counts and take the spare width, so the captions stay next to
    // them.
    noticeLayout->setColumnStretch(2, 1);
    noticeLayout->setColumnStretch(4, 1);
    return frameNotice;
}

// Builds one due-list frame. The list and button are handed back through the reference parameters,
// so the caller's members are set before the layout code below uses them.
QGroupBox *VehicleWindow::buildDueListFrame(const QString &frameName, const QString &listName,
                                            const QString &labelName, const QString &buttonName, QListWidget *&list,
                                            QPushButton *&button)
{
    auto *frame = ui::makeFrame(this, frameName, QString());
    list = ui::makeListBox(frame, listName);
    // The padded descriptions would always call for a horizontal bar; a
    // row longer than the list's width (a longer translation, a narrow
    // window) goes on over a second line instead, and its tool tip shows it
    // whole.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->setWordWrap(true);
    // The same label serves both lists; its button and a double-click both reach
    // openServiceUpdate.
    auto *label = ui::makeLabel(frame, labelName,
                                tr("To update: double-click item, or select item and press:"));
    button = ui::makeButton(frame, buttonName, tr("Update"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    layout->addWidget(list, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(label, 1);
    row->addWidget(button);
    layout->addLayout(row);
    return frame;
}

// The title on the right, the notice, then the mileage and date frames sharing the height 3 to 2.
QLayout *VehicleWindow::buildRightColumn()
{
    auto *label7 = ui::makeLabel(this, QStringLiteral("Label7"), tr("Vehicle Service Information"));
    ui::setFont(label7, 13.5, false);
    label7->setWordWrap(false);
    QWidget *frameNotice = buildNotice();
    QWidget *frameMi = m_mileageDueFrame =
        buildDueListFrame(QStringLiteral("Frame4"), QStringLiteral("lstmi"), QStringLiteral("Label8"),
                          QStringLiteral("btnDueByMi"), m_mileageList, m_mileageServiceButton);
    QWidget *frameDt = m_dateDueFrame =
        buildDueListFrame(QStringLiteral("Frame5"), QStringLiteral("lstdt"), QStringLiteral("Label9"),
                          QStringLiteral("btnDueByDate"), m_dateList, m_dateServiceButton);
    // The mileage list is the taller one.
    m_mileageList->setMinimumHeight(8 * m_mileageList->fontMetrics().lineSpacing());
    // The date list keeps at least five lines, against eight for the mileage list.
    m_dateList->setMinimumHeight(5 * m_dateList->fontMetrics().lineSpacing());
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(label7, 0, Qt::AlignRight);
    right->addWidget(frameNotice);
    right->addWidget(frameMi, 3);
    right->addWidget(frameDt, 2);
    return right;
}

// A click or a selection change only records the row. A double-click or Enter opens the service
// dialog for it.
void VehicleWindow::connectLists()
{
    // itemClicked also covers a click on a row that is already selected, which fires no selection
    // change.
    connect(m_mileageList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { selectMileageRow(m_mileageList->row(item)); });
    // Keyboard moves select too; gaining the focus alone selects nothing.
    connect(m_mileageList, &QListWidget::itemSelectionChanged, this, [this] {
        // The row is recorded only when the current item is also selected, so a current row that
        // has only the focus frame is not taken as a pick.
        if (QListWidgetItem *item = m_mileageList->currentItem(); item && item->isSelected())
            selectMileageRow(m_mileageList->row(item));
    });
    connect(m_dateList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { selectDateRow(m_dateList->row(item)); });
    connect(m_dateList, &QListWidget::itemSelectionChanged, this, [this] {
        if (QListWidgetItem *item = m_dateList->currentItem(); item && item->isSelected())
            selectDateRow(m_dateList->row(item));
    });
    connect(m_mileageList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openMileageRow(m_mileageList->row(item)); });
    connect(m_dateList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openDateRow(m_dateList->row(item)); });
    // Enter on a list opens its current row, the same as a double-click.
    ui::setEnterAction(m_mileageList, [this] { openCurrentMileageRow(); });
    ui::setEnterAction(m_dateList, [this] { openCurrentDateRow(); });
}

// Wires each button to its action, with Return as both the default and the cancel button.
void VehicleWindow::connectActions()
{
    // Escape leaves the vehicle as "Return to Main Menu" does.
    ui::setDefaultAndCancel(this, m_returnButton, m_returnButton);
    connect(m_mileageServiceButton, &QPushButton::clicked, this, &VehicleWindow::performMileageRowService);
    connect(m_dateServiceButton, &QPushButton::clicked, this, &VehicleWindow::performDateRowService);
    connect(m_mileageButton, &QPushButton::clicked, this, &VehicleWindow::updateMileage);
    connect(m_fuelUpButton, &QPushButton::clicked, this, &VehicleWindow::recordFuelUp);
    connect(m_addEntryButton, &QPushButton::clicked, this, &VehicleWindow::addMaintenanceEntry);
    connect(m_maintenanceLogButton, &QPushButton::clicked, this, &VehicleWindow::viewMaintenanceLog);
    connect(m_fuelLogButton, &QPushButton::clicked, this, &VehicleWindow::viewFuelLog);
    connect(m_costsButton, &QPushButton::clicked, this, &VehicleWindow::viewCosts);
    connect(m_modifySetupButton, &QPushButton::clicked, this, &VehicleWindow::modifySetup);
    connect(m_exportButton, &QPushButton::clicked, this, &VehicleWindow::exportSchedule);
    connect(m_calendarButton, &QPushButton::clicked, this, &VehicleWindow::writeCalendar);
    connect(m_helpButton, &QPushButton::clicked, this, &VehicleWindow::showHelp);
    // The platform's help key presses HELP!.
    ui::setStandardKey(m_helpButton, QKeySequence::HelpContents);
    connect(m_returnButton, &QPushButton::clicked, this, &VehicleWindow::returnToSelection);
}

// Places the window once, on its first show, from the screen's size in layout units.
void VehicleWindow::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    // Later shows keep wherever the owner has moved the window.
    if (m_placed)
        return;
    m_placed = true;
    const QScreen *screen = this->screen();
    // m_placed is already true here, so a show without a screen leaves the default position and
    // does not try again.
    if (!screen)
        return;
    // The screen's size is turned into twips, the placement is reckoned in twips, and ui::twips
    // turns it back for move.
    const QRect area = ui::rectInTwips(screen->geometry());
    const status::Placement p = status::mainScreenPlacement(area.width(), area.height(), kWidthTwips, kHeightTwips);
    move(ui::twips(p.left), ui::twips(p.top));
    ui::keepOnScreen(this);
}

// Opens the screen through ui::Open, giving it a factory that makes a new VehicleWindow for this
// year and description.
VehicleWindow *VehicleWindow::open(qint16 year, const QString &description, std::function<void()> showSelection)
{
    return ui::Open<VehicleWindow>(
        [&] { return new VehicleWindow(year, description, std::move(showSelection)); });
}

// Reads the vehicle as of today and shows the result; reload does the same.
void VehicleWindow::load()
{
    showRead(m_vehicle->read(ui::today()));
}

// Clears the mileage-to-fuel hand-over, redraws every part, and then reports the read result. The
// screen is redrawn first, so that it shows whatever was read even when the read fails.
void VehicleWindow::showRead(status::Vehicle::ReadResult result)
{
    using Result = status::Vehicle::ReadResult;
    m_fuelUpdatePending = false;
    m_newMileage.clear();
    showVehicle(status::Vehicle::Mileage | status::Vehicle::Schedule | status::Vehicle::FuelLog);
    switch (result) {
    case Result::ScheduleUnreadable:
        // Restoring the vehicle or setting it up again starts from the
        // selection screen.
        tellScheduleUnreadable(m_vehicle->readError());
        // The window unloads and returns at once, so the picture below is not loaded for a
        // schedule that could not be read.
        ui::Unload(this);
        return;
    case Result::Failed:
        // A vehicle not read whole must not be acted on: a setup, an update
        // or a log written from it would replace its files with what was
        // not read.
        ui::showMessage(ui::withReason(fatalText(), m_vehicle->readError()), ui::Critical);
        // The window stays open; enableActions has already turned the actions off, because the
        // vehicle is not read.
        break;
    case Result::FuelLogOverfull:
        // Names the viewer's button as this vehicle's screen captions it.
        ui::showMessage(store::overfullLogMessage(fuel::fuelLogWords(m_vehicle->current().Units),
                                                  fuel::readFuelLog(m_vehicle->current().FileStem, -1).records.size()),
                        ui::Warning);
        break;
    case Result::Read:
        break;
    }
    // Last: the picture is the program's, not the vehicle's, and a missing
    // one must not keep the vehicle's files from being read.
    if (m_vehicle->isRead() && !ui::LoadPicture(imgstatus, m_notice.picture))
        ui::showMessage(ui::withReason(fatalText(), store::fileError(m_notice.picture,
                                                                      tr("cannot be read as a picture"))),
                        ui::Critical);
}

// Redraws the parts the vehicle reports as changed. It warns once, at the change that leaves a
// read vehicle unread, and otherwise reloads the notice picture after mileage or schedule changes.
void VehicleWindow::vehicleChanged(status::Vehicle::Parts parts)
{
    // The hand-over waits for the mileage it carries, or the fuel-up that stores it.
    if (parts & (status::Vehicle::Mileage | status::Vehicle::FuelLog)) {
        m_fuelUpdatePending = false;
        m_newMileage.clear();
    }
    // The mileage's Update is on exactly while the vehicle is read whole.
    const bool wasRead = m_mileageButton->isEnabled();
    showVehicle(parts);
    if (!m_vehicle->isRead() && wasRead)
        ui::showMessage(ui::withReason(fatalText(), m_vehicle->readError()), ui::Critical);
    else if (parts & (status::Vehicle::Mileage | status::Vehicle::Schedule))
        ui::LoadPicture(imgstatus, m_notice.picture);
}

// The heading is always redrawn, the due lists for any of the five parts, the fuel summary only
// for the fuel log, and the buttons last from the new state.
void VehicleWindow::showVehicle(status::Vehicle::Parts parts)
{
    showHeading();
    // The estimated days move with every reading, the logs' too.
    if (parts & (status::Vehicle::Mileage | status::Vehicle::Schedule | status::Vehicle::FuelLog
                 | status::Vehicle::MaintenanceLog | status::Vehicle::Units))
        showDueLists();
    if (parts & status::Vehicle::FuelLog)
        showFuelSummary();
    enableActions();
}

// Fills the name, the reading, its date and the odometer estimate, and rewords the captions when
// the vehicle's units have changed.
void VehicleWindow::showHeading()
{
    const status::VehicleSession &v = m_vehicle->state();
    // RegistryIndex counts from 1. An index of 0 or one past the registry leaves the heading as it
    // was.
    if (v.CurrentVehicle.RegistryIndex < 1 || v.CurrentVehicle.RegistryIndex > v.Registry.size())
        return;
    if (v.CurrentVehicle.Units != m_captionUnits) {
        showUnitCaptions(v.CurrentVehicle.Units);
        // Called after the captions are reworded, so the form's own handling of changed captions
        // can follow.
        ui::captionsChanged(this);
    }
    lblCarName->setText(v.Registry.at(v.CurrentVehicle.RegistryIndex - 1).Description);
    lblCurMi->setText(status::paddedMileage(v.CurrentVehicle.Mileage));
    lbllastdate->setText(ui::formatShortDate(v.CurrentVehicle.MileageDate));
    const status::OdometerEstimate &e = m_vehicle->estimate();
    lblEstimate->setText(status::estimateText(e, v.CurrentVehicle.Units));
    // The readings left out, named, so that the owner can mend them.
    QStringList ignored;
    for (const status::IgnoredReading &r : e.ignored)
        ignored << status::ignoredText(r);
    // The tool tip lists the readings the estimate left out, one per line, and is empty when there
    // are none.
    lblEstimate->setToolTip(ignored.isEmpty() ? QString()
                                              : tr("Readings left out of the estimate:\n%1").arg(ignored.join(u'\n')));
}

// Sets every caption, title and accessible name that depends on units; store::byUnits picks one of
// the given texts by the units.
void VehicleWindow::showUnitCaptions(const store::VehicleUnits &units)
{
    m_captionUnits = units;
    m_lastUpdatedCaption->setText(
        store::byUnits(units, tr("Mileage last updated on:"), tr("Odometer last updated on:")));
    m_mileageFrame->setTitle(store::byUnits(units, tr("Current Mileage"), tr("Current Odometer")));
    m_economyFrame->setTitle(store::byUnits(units, tr("Gas Mileage"), tr("Economy"), tr("Fuel Use"), tr("Economy")));
    m_currentEconomyCaption->setText(store::byUnits(units, tr("Current Gas Mileage:"), tr("Current Economy:"),
                                                    tr("Current Fuel Use:"), tr("Current Economy:")));
    m_averageEconomyCaption->setText(store::byUnits(units, tr("Average Gas Mileage:"), tr("Average Economy:"),
                                                    tr("Average Fuel Use:"), tr("Average Economy:")));
    m_economyTrendCaption->setText(
        store::byUnits(units, tr("Gas Mileage is:"), tr("Economy is:"), tr("Fuel Use is:"), tr("Economy is:")));
    // The two fuel buttons tell only US gallons apart from every other system.
    const bool usGallons = units.system == store::UnitSystem::MilesUsGallons;
    m_fuelUpButton->setText(usGallons ? tr("Update Gas Usage") : tr("Update Fuel Usage"));
    m_fuelLogButton->setText(usGallons ? tr("View/Print Gas Log") : tr("View/Print Fuel Log"));
    m_dueByMileageCaption->setText(store::byUnits(units, tr("Due by Mileage:"), tr("Due by Odometer:")));
    const QString byMileage = store::byUnits(units, tr("Service Due By Mileage"), tr("Service Due By Odometer"));
    const QString byDate = tr("Service Due By Date");
    m_mileageDueFrame->setTitle(byMileage);
    m_dateDueFrame->setTitle(byDate);
    m_mileageList->setAccessibleName(byMileage);
    m_dateList->setAccessibleName(byDate);
    m_mileageServiceButton->setAccessibleName(tr("Update the item picked in %1").arg(byMileage));
    m_dateServiceButton->setAccessibleName(tr("Update the item picked in %1").arg(byDate));
    m_mileageButton->setAccessibleName(
        store::byUnits(units, tr("Update the current mileage"), tr("Update the odometer reading")));
}

// Turns every action on or off from whether the vehicle is read whole and which logs it keeps.
void VehicleWindow::enableActions()
{
    const store::CurrentVehicleState &v = m_vehicle->current();
    const bool read = m_vehicle->isRead();
    // These six need only a vehicle read whole; the log buttons below also need their log.
    for (QPushButton *action : {m_mileageButton, m_modifySetupButton, m_exportButton, m_calendarButton,
                                m_mileageServiceButton, m_dateServiceButton})
        action->setEnabled(read);
    m_addEntryButton->setEnabled(read && v.MaintLogOn);
    m_maintenanceLogButton->setEnabled(read && v.MaintLogOn);
    m_fuelUpButton->setEnabled(read && v.GasLogOn);
    m_fuelLogButton->setEnabled(read && v.GasLogOn);
    // Costs are kept in the logs' facts.
    m_costsButton->setEnabled(read && (v.GasLogOn || v.MaintLogOn));
}

// Refills both due lists from the vehicle's due tables and classes, keeps the owner's picks on the
// same items, and then updates the notice and the counts.
void VehicleWindow::showDueLists()
{
    const status::VehicleSession &v = m_vehicle->state();
    const status::DueTables &due = v.Due;
    const status::DueListing &listing = m_vehicle->dueListing();
    // The owner's place: the items picked, followed to their new rows.
    const auto pickedItem = [this](const QListWidget *list, int row) {
        // Returns the catalogue item on the picked row, or 0 when there is no pick or the row is
        // gone.
        const QListWidgetItem *item = row >= 0 ? list->item(row) : nullptr;
        return item ? item->data(kItemRole).toInt() : 0;
    };
    const int mileageItem = pickedItem(m_mileageList, m_selected[0]);
    const int dateItem = pickedItem(m_dateList, m_selected[1]);
    // Rows taken out one by one, not by a reset, keep the keyboard's
    // first Down on the first row.
    for (QListWidget *list : {m_mileageList, m_dateList})
        list->model()->removeRows(0, list->count());
    // The picks are cleared, because the old row numbers may now point at other items.
    m_selected[0] = m_selected[1] = -1;
    // One list's rows: the class of each while the listing is whole, the
    // catalogue item it shows, and the owner's pick found again.
    const auto fill = [this](QListWidget *list, int count, const auto &rowText, const auto &items,
                             const std::array<status::DueClass, status::kDueEntries> &classes, int picked) {
        // The count is the last index plus one, so a last index of -1 fills nothing.
        for (int k = 0; k < count; ++k) {
            const int itemNo = items[size_t(k)];
            // Classes are shown only while the listing is whole; otherwise every row is NotDue,
            // with no tint or mark.
            addRow(list, rowText(k), m_vehicle->dueListed() ? classes[size_t(k)] : status::DueClass::NotDue,
                   m_vehicle->state().Estimated.contains(itemNo));
            list->item(k)->setData(kItemRole, itemNo);
        }
        // Rows appear without a selection, but for the owner's own pick.
        list->setCurrentRow(-1);
        // A pick of 0 looks for nothing. If two rows carry the same item, the later one ends up
        // current. m_selected stays -1 unless setting the row here reaches the
        // itemSelectionChanged connection.
        for (int k = 0; picked > 0 && k < list->count(); ++k) {
            if (list->item(k)->data(kItemRole).toInt() == picked)
                list->setCurrentRow(k);
        }
    };
    fill(m_mileageList, due.DueMiLast + 1,
         [&](int k) {
             // The class stays the readings'; the estimate only adds its day.
             const qint32 at = due.DueMiValues[size_t(k)];
             // The date on which the estimate reaches the row's due mileage; with no estimate, the
             // date is null.
             const QDate when = m_vehicle->estimate().dateAt(at, m_vehicle->estimatedOn()).value_or(QDate());
             const status::DueClass c = listing.mileClass[size_t(k)];
             // Only rows not yet Due or Overdue are marked as likely due soon, so the mark never
             // adds to a stronger class.
             const bool likely = m_vehicle->dueListed()
                 && (c == status::DueClass::NotDue || c == status::DueClass::DueSoon)
                 && status::likelyDueSoon(when, m_vehicle->estimatedOn());
             return status::estimatedMileageRowText(
                 at, shownItemDescription(v.Schedule[due.DueMiItems[size_t(k)]].Description), when, likely);
         },
         due.DueMiItems, listing.mileClass, mileageItem);
    fill(m_dateList, due.DueDtLast + 1,
         [&](int k) {
             return status::dateRowText(due.DueDtValues[size_t(k)],
                                        shownItemDescription(v.Schedule[due.DueDtItems[size_t(k)]].Description));
         },
         due.DueDtItems, listing.dateClass, dateItem);

    // When the listing is not whole, the notice and the counts keep what they showed before.
    if (!m_vehicle->dueListed())
        return;
    const status::DueCounts &counts = listing.counts;
    // The notice is kept because showRead and vehicleChanged load its picture after this returns.
    m_notice = status::serviceNotice(counts);
    lblsvcnotice->setText(m_notice.text);
    lbldumi->setText(QString::number(counts.dueByMileage()));
    lbldudt->setText(QString::number(counts.dueByDate()));
    // The notice counts one class of both lists, the figures both classes of
    // one list: the breakdown says how they meet.
    const auto breakdown = [](int overdue, int dueNow, int soon) {
        return tr("%1 %2, %3 %4, %5 %6", "counts of the overdue, due and due soon items")
            .arg(overdue).arg(status::shownDueClassName(status::DueClass::Overdue))
            .arg(dueNow).arg(status::shownDueClassName(status::DueClass::Due))
            .arg(soon).arg(status::shownDueClassName(status::DueClass::DueSoon));
    };
    lbldumi->setToolTip(breakdown(counts.mileOverdue, counts.mileDue, counts.mileSoon));
    lbldudt->setToolTip(breakdown(counts.dateOverdue, counts.dateDue, counts.dateSoon));
    // Screen readers get the same breakdown as the tool tip.
    lbldumi->setAccessibleDescription(lbldumi->toolTip());
    lbldudt->setAccessibleDescription(lbldudt->toolTip());
}

// Shows the current and average economy, each with its unit, and the trend in its colour, only for
// a vehicle that keeps a fuel log.
void VehicleWindow::showFuelSummary()
{
    const status::VehicleSession &v = m_vehicle->state();
    if (!v.CurrentVehicle.GasLogOn)
        return;
    // The figures stand without the facts (as today's logs do); the owner
    // learns why partial fill-ups and prices are not counted.
    if (m_vehicle->tellOnce(v.FuelFactsError))
        ui::showMessage(ui::withReason(fuel::unreadableFillFactsMessage(v.CurrentVehicle.Units), v.FuelFactsError), ui::Warning);
    const status::FuelSummary &summary = m_vehicle->fuelSummary();
    ui::setFont(lblcurgasmi, 8.25, true);
    ui::setFont(lblavggasmi, 8.25, true);
    lblcurgasmi->setText(summary.current);
    lblavggasmi->setText(summary.average);
    // A unit beside a figure only: "N/A" and words stand alone.
    const QString unit = store::economyUnit(v.CurrentVehicle.Units);
    const auto unitOf = [&unit](const QString &figure) {
        // A figure with any digit gets the unit. For example, "23.4" shows the unit and "N/A"
        // shows none.
        return std::any_of(figure.begin(), figure.end(), [](QChar c) { return c.isDigit(); }) ? unit : QString();
    };
    lblcurgasunit->setText(unitOf(summary.current));
    lblavggasunit->setText(unitOf(summary.average));
    ui::setForeColor(lblgasstat, summary.trend.colour);
    lblgasstat->setText(summary.trend.text);
    // White text needs a ground to be read on; a rising trend is good news.
    const bool white = summary.trend.colour == 16777215;
    lblgasstat->setAutoFillBackground(white);
    if (white)
        ui::setBackColor(lblgasstat, QColor(0x2e, 0x7d, 0x32));
}

// Runs as the window unloads: the vehicle is closed first, then the selection screen is shown.
void VehicleWindow::unloading()
{
    // The dialogs and viewers act on this vehicle's rows, registry slot and
    // logs; they must not outlive the screen they were opened from.
    m_vehicle->close();
    // Every way out of the vehicle leads back to the selection screen.
    if (m_showSelection)
        m_showSelection();
}

// The same read as load, for a reread asked for from outside.
void VehicleWindow::reload()
{
    showRead(m_vehicle->read(ui::today()));
}

// The remembered row of the named list, -1 when there is none; it is a row number, not an item.
int VehicleWindow::SelectedDueIndex(DueList list) const
{
    return m_selected[list == DueList::Mileage ? 0 : 1];
}

// A negative row, such as row() of no item, leaves the pick as it was.
void VehicleWindow::selectMileageRow(int row)
{
    if (row >= 0)
        m_selected[0] = row;
}

void VehicleWindow::selectDateRow(int row)
{
    if (row >= 0)
        m_selected[1] = row;
}

// The row must lie within the mileage due table, so a stale or empty row opens nothing.
void VehicleWindow::openMileageRow(int row)
{
    // A double-click where no row is has nothing to update.
    if (row < 0 || row > m_vehicle->state().Due.DueMiLast)
        return;
    m_selected[0] = row;
    openServiceUpdate(DueList::Mileage, row);
}

void VehicleWindow::openDateRow(int row)
{
    if (row < 0 || row > m_vehicle->state().Due.DueDtLast)
        return;
    m_selected[1] = row;
    openServiceUpdate(DueList::Date, row);
}

// Opens the list's current row, which can be a row that has the focus frame but no selection.
void VehicleWindow::openCurrentMileageRow()
{
    // A row that has the focus frame but no selection yet is selected first.
    const int row = m_mileageList->currentRow();
    if (row < 0)
        return;
    m_mileageList->setCurrentRow(row);
    openMileageRow(row);
}

void VehicleWindow::openCurrentDateRow()
{
    const int row = m_dateList->currentRow();
    if (row < 0)
        return;
    m_dateList->setCurrentRow(row);
    openDateRow(row);
}

// The remembered row is checked against the table as it is now, since a refill may have shortened
// it.
void VehicleWindow::performMileageRowService()
{
    // Each list's button acts on the row picked in that list.
    const int row = m_selected[0];
    if (row < 0 || row > m_vehicle->state().Due.DueMiLast) {
        ui::showMessage(noItemText(), ui::Critical);
        return;
    }
    openServiceUpdate(DueList::Mileage, row);
}

// The same as the mileage button, for the date list's pick and table.
void VehicleWindow::performDateRowService()
{
    const int row = m_selected[1];
    if (row < 0 || row > m_vehicle->state().Due.DueDtLast) {
        ui::showMessage(noItemText(), ui::Critical);
        return;
    }
    openServiceUpdate(DueList::Date, row);
}

// Opens nothing while the vehicle is not read whole; the dialogs act on its state.
template <class Screen, class Make> void VehicleWindow::openScreen(Make make)
{
    if (m_vehicle->isRead())
        ui::Open<Screen>(make);
}

// The dialog gets the list and the row index, and reads the row's item from the vehicle itself.
void VehicleWindow::openServiceUpdate(DueList list, int row)
{
    openScreen<ServiceDialog>([&] { return new ServiceDialog(m_vehicle, list == DueList::Mileage, row); });
}

// The dialog gets the pending flag. Its fuel-usage request sets the flag for the next fuel-up, and
// its fuel-up request passes on the new reading and opens the fuel-up at once. vehicleChanged and
// showRead clear both.
void VehicleWindow::updateMileage()
{
    openScreen<MileageDialog>([this] {
        auto *dialog = new MileageDialog(m_vehicle, m_fuelUpdatePending);
        connect(dialog, &MileageDialog::fuelUsageRequested, this, [this] { m_fuelUpdatePending = true; });
        connect(dialog, &MileageDialog::fuelUpRequested, this, [this](const QString &newMileage) {
            m_newMileage = newMileage;
            recordFuelUp();
        });
        return dialog;
    });
}

void VehicleWindow::recordFuelUp()
{
    // The fuel-up receives the hand-over as it stands: whether a fuel update is pending and the
    // mileage passed on by the mileage dialog, if any.
    openScreen<FuelUpDialog>([this] { return new FuelUpDialog(m_vehicle, {m_fuelUpdatePending, m_newMileage}); });
}

void VehicleWindow::addMaintenanceEntry()
{
    openScreen<MaintenanceEntryDialog>([this] { return new MaintenanceEntryDialog(m_vehicle); });
}

void VehicleWindow::viewMaintenanceLog()
{
    openScreen<MaintenanceLogView>([this] { return new MaintenanceLogView(m_vehicle); });
}

void VehicleWindow::viewFuelLog()
{
    openScreen<FuelLogView>([this] { return new FuelLogView(m_vehicle); });
}

void VehicleWindow::viewCosts()
{
    openScreen<CostsView>([this] { return new CostsView(m_vehicle); });
}

// Writes the schedule through the export dialog, only for a vehicle read whole.
void VehicleWindow::exportSchedule()
{
    if (m_vehicle->isRead())
        transfer::exportWithDialog(transfer::Table::Schedule, m_vehicle->current());
}

// Asks for a file, builds the due events as of today stamped with the present time, and reports
// whether it was written. Cancelling the file dialog returns with nothing written.
void VehicleWindow::writeCalendar()
{
    if (!m_vehicle->isRead())
        return;
    const store::CurrentVehicleState &v = m_vehicle->current();
    const QString path = ui::getSaveFileName(tr("Write the due dates for your calendar"),
                                             tr("%1 due dates.ics").arg(v.Description),
                                             tr("iCalendar files (*.ics);;All files (*)"));
    if (path.isEmpty())
        return;
    const QString text =
        status::calendarText(status::calendarEvents(status::calendarVehicle(*m_vehicle), ui::today()), ui::now());
    QString why;
    if (!transfer::writeExportFile(path, text, &why)) {
        ui::showMessage(tr("Error: The calendar could not be written. Nothing was written.\n%1").arg(why), ui::Critical);
        return;
    }
    ui::showMessage(tr("The due dates were written to %1. Import the file into your calendar; importing it again "
                       "later moves the events instead of adding them twice.")
                        .arg(QDir::toNativeSeparators(path)),
                    ui::Information);
}

// Hands this vehicle to the setup wizard as an existing vehicle, with a copy of its session state.
// This window unloads, which closes the vehicle and shows the selection screen, and then the first
// setup screen opens.
void VehicleWindow::modifySetup()
{
    if (!m_vehicle->isRead())
        return;
    // The setup screens change this vehicle's schedule through it; the main
    // screen that follows the last of them reads it afresh.
    auto wizard = std::make_shared<setup::Wizard>();
    wizard->vehicle = std::make_shared<status::VehicleSession>(m_vehicle->state());
    wizard->open = m_vehicle;
    wizard->NewVehicleSetup = false;
    wizard->showSelection = m_showSelection;
    // Captures only the callback, not this window, which has unloaded by the time the wizard
    // finishes; a new VehicleWindow is opened for the vehicle's year and description.
    wizard->finished = [showSelection = m_showSelection](const status::VehicleSession &vehicle) {
        open(vehicle.CurrentVehicle.Year, vehicle.CurrentVehicle.Description, showSelection);
    };
    ui::Unload(this);
    setup::showFirstSetupScreen(wizard);
}

// Unloading runs unloading(), which closes the vehicle and shows the selection screen.
void VehicleWindow::returnToSelection()
{
    ui::Unload(this);
}

// The help text for this screen, worded for the vehicle's units.
void VehicleWindow::showHelp()
{
    ui::Open<HelpViewer>([this] { return new HelpViewer(QStringLiteral("mnscreen.txt"), m_vehicle->current().Units); });
}
