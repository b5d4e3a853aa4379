#include "gui/status/vehiclewindow.h"

#include "gui/app/helpviewer.h"
#include "gui/fuel/fuelupdialog.h"
#include "gui/fuel/fuellogview.h"
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "gui/maintlog/maintenanceentrydialog.h"
#include "gui/maintlog/maintenancelogview.h"
#include "gui/setup/wizard.h"
#include "core/status/duelists.h"
#include "core/status/dueoverview.h"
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

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char *const kFatal = "Fatal Error: Needed files are probably missing. You may need to restore from a backup.";
const char *const kNoItem = "Error. No item selected. Please click on an item first.";

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

// A row's class as a tint of the list's own ground: the same hue reads on a
// light and on a dark palette, and the text keeps the palette's colour.
QColor classTint(status::DueClass c, const QPalette &palette)
{
    QColor hue;
    switch (c) {
    case status::DueClass::Overdue: hue = QColor(220, 40, 40); break;
    case status::DueClass::Due: hue = QColor(235, 140, 0); break;
    case status::DueClass::DueSoon: hue = QColor(200, 190, 0); break;
    case status::DueClass::NotDue: return {};
    }
    const QColor base = palette.color(QPalette::Base);
    const double share = base.lightness() < 128 ? 0.45 : 0.3;
    return QColor::fromRgbF(float(base.redF() * (1 - share) + hue.redF() * share),
                            float(base.greenF() * (1 - share) + hue.greenF() * share),
                            float(base.blueF() * (1 - share) + hue.blueF() * share));
}

// A mark that does not need colour to be seen: "!!" overdue, "!" due, "~"
// due soon, drawn in the list's text colour.
QIcon classMark(status::DueClass c, const QListWidget *list)
{
    QString symbol;
    switch (c) {
    case status::DueClass::Overdue: symbol = QStringLiteral("!!"); break;
    case status::DueClass::Due: symbol = QStringLiteral("!"); break;
    case status::DueClass::DueSoon: symbol = QStringLiteral("~"); break;
    case status::DueClass::NotDue: break;
    }
    const int side = list->fontMetrics().height();
    const qreal ratio = list->devicePixelRatioF();
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = list->font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(list->palette().color(QPalette::Text));
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, symbol);
    return QIcon(pixmap);
}

void addRow(QListWidget *list, const QString &row, status::DueClass c)
{
    list->addItem(row);
    QListWidgetItem *item = list->item(list->count() - 1);
    if (c == status::DueClass::NotDue) {
        item->setToolTip(row.trimmed());
        item->setData(Qt::AccessibleTextRole, row.simplified());
        return;
    }
    // The class in words, for the owner who does not see the tint or the
    // mark: spoken first, and on the tool tip.
    const QString word = status::dueClassName(c);
    item->setToolTip(row.trimmed() + QStringLiteral(" (") + word + QLatin1Char(')'));
    item->setData(Qt::AccessibleTextRole, word + QStringLiteral(": ") + row.simplified());
    item->setData(Qt::AccessibleDescriptionRole, word);
    item->setData(Qt::UserRole, int(c));
    item->setBackground(classTint(c, list->palette()));
    item->setIcon(classMark(c, list));
}

} // namespace

VehicleWindow::VehicleWindow(qint16 year, QString description, std::function<void()> showSelection, QString factsTold)
    : ui::Form(QStringLiteral("frmMainScreen")),
      m_session(std::make_shared<status::VehicleSession>(year, std::move(description))),
      m_showSelection(std::move(showSelection))
{
    m_session->FuelFactsTold = std::move(factsTold);
    setWindowTitle(ui::programCaption());
    ui::setFont(this, 8.25, false);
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
        pal.setColor(QPalette::Window, pal.color(QPalette::ButtonText));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
        lblCurMi->setPalette(pal);
        lblCurMi->setAutoFillBackground(true);
    }
    m_mileageButton = ui::makeButton(frameMileage, QStringLiteral("Command1"), QStringLiteral("Update"));
    // Three buttons say "Update": each is named by what it updates.
    m_mileageButton->setAccessibleName(QStringLiteral("Update current mileage"));
    auto *mileageLayout = new QHBoxLayout(frameMileage);
    mileageLayout->addWidget(lblCurMi, 1);
    mileageLayout->addWidget(m_mileageButton);

    auto *frameGas = ui::makeFrame(this, QStringLiteral("Frame2"), QStringLiteral("Gas Mileage"));
    auto *label4 = ui::makeLabel(frameGas, QStringLiteral("Label4"), QStringLiteral("Current Gas Mileage:"));
    lblcurgasmi = ui::makeLabel(frameGas, QStringLiteral("lblcurgasmi"), QString());
    ui::setTitleColour(lblcurgasmi, ui::TitleColour::Heading);
    auto *label5 = ui::makeLabel(frameGas, QStringLiteral("Label5"), QStringLiteral("Average Gas Mileage:"));
    lblavggasmi = ui::makeLabel(frameGas, QStringLiteral("lblavggasmi"), QString());
    ui::setTitleColour(lblavggasmi, ui::TitleColour::Program);
    auto *label6 = ui::makeLabel(frameGas, QStringLiteral("Label6"), QStringLiteral("Gas Mileage is:"));
    lblgasstat = ui::makeLabel(frameGas, QStringLiteral("lblgasstat"), QString());
    ui::setForeColor(lblgasstat, 16777215);
    m_fuelUpButton = ui::makeButton(frameGas, QStringLiteral("Command10"), QStringLiteral("Update Gas Usage"));
    auto *gasLayout = new QGridLayout(frameGas);
    gasLayout->addWidget(label4, 0, 0);
    gasLayout->addWidget(lblcurgasmi, 0, 1);
    gasLayout->addWidget(label5, 1, 0);
    gasLayout->addWidget(lblavggasmi, 1, 1);
    gasLayout->addWidget(label6, 2, 0);
    gasLayout->addWidget(lblgasstat, 2, 1, Qt::AlignLeft);
    gasLayout->addWidget(m_fuelUpButton, 3, 0, 1, 2);

    m_addEntryButton = ui::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Add entry to maintenance log"));
    m_maintenanceLogButton = ui::makeButton(this, QStringLiteral("Command3"), QStringLiteral("View/Print Maintenance Log"));
    m_fuelLogButton = ui::makeButton(this, QStringLiteral("Command8"), QStringLiteral("View/Print Gas Log"));
    m_costsButton = ui::makeButton(this, QStringLiteral("Command11"), QStringLiteral("View/Print Costs"));
    m_modifySetupButton = ui::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Modify Setup"));
    m_exportButton = ui::makeButton(this, QStringLiteral("cmdExport"), QStringLiteral("Export..."));
    m_exportButton->setToolTip(QStringLiteral("Export the schedule with its due values as a CSV file"));
    m_helpButton = ui::makeButton(this, QStringLiteral("Command9"), QStringLiteral("HELP!"));
    m_returnButton = ui::makeButton(this, QStringLiteral("Command7"), QStringLiteral("Return to Main Menu"));
    ui::setFont(m_returnButton, 9.75, true);

    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(lblCarName);
    left->addWidget(label2);
    left->addWidget(lbllastdate);
    left->addWidget(frameMileage);
    left->addWidget(frameGas);
    for (QPushButton *b : {m_addEntryButton, m_maintenanceLogButton, m_fuelLogButton, m_costsButton, m_modifySetupButton, m_exportButton, m_helpButton})
        left->addWidget(b);
    left->addStretch(1);
    left->addWidget(m_returnButton);

    // Right column: notice, then the two lists.
    auto *frameNotice = ui::makeFrame(this, QStringLiteral("Frame3"), QStringLiteral("Service Notice"));
    imgstatus = ui::makeImage(frameNotice, QStringLiteral("imgstatus"));
    imgstatus->setFixedSize(48, 48);
    ui::LoadPicture(imgstatus, QStringLiteral(":/torvane/torvane.png"));
    imgstatus->setAccessibleName(QStringLiteral("Service status picture"));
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
        button->setAccessibleName(QStringLiteral("Update the item picked in ") + caption);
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
                                       QStringLiteral("btnDueByMi"), m_mileageList, m_mileageServiceButton);
    QGroupBox *frameDt = makeListFrame(QStringLiteral("Frame5"), QStringLiteral("Service Due By Date"),
                                       QStringLiteral("lstdt"), QStringLiteral("Label9"),
                                       QStringLiteral("btnDueByDate"), m_dateList, m_dateServiceButton);

    // The mileage list is the taller one.
    m_mileageList->setMinimumHeight(8 * m_mileageList->fontMetrics().lineSpacing());
    m_dateList->setMinimumHeight(5 * m_dateList->fontMetrics().lineSpacing());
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

    // The lists take what the owner adds to the window.
    ui::makeResizable(this);

    connect(m_mileageList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { selectMileageRow(m_mileageList->row(item)); });
    // Keyboard moves select too; gaining the focus alone selects nothing.
    connect(m_mileageList, &QListWidget::itemSelectionChanged, this, [this] {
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
    ui::setEnterAction(m_mileageList, [this] { openCurrentMileageRow(); });
    ui::setEnterAction(m_dateList, [this] { openCurrentDateRow(); });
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
    connect(m_helpButton, &QPushButton::clicked, this, &VehicleWindow::showHelp);
    connect(m_returnButton, &QPushButton::clicked, this, &VehicleWindow::returnToSelection);
}

void VehicleWindow::showEvent(QShowEvent *event)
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

VehicleWindow *VehicleWindow::open(qint16 year, const QString &description, std::function<void()> showSelection,
                                   QString factsTold)
{
    return ui::Open<VehicleWindow>(
        [&] { return new VehicleWindow(year, description, std::move(showSelection), std::move(factsTold)); });
}

void VehicleWindow::load()
{
    switch (loadSequence()) {
    case LoadResult::Failed:
        // A vehicle not read whole must not be acted on: a setup, an update
        // or a log written from it would replace its files with what was
        // not read.
        for (QPushButton *action : {m_mileageButton, m_fuelUpButton, m_addEntryButton, m_maintenanceLogButton, m_fuelLogButton, m_modifySetupButton, m_exportButton,
                                    m_mileageServiceButton, m_dateServiceButton})
            action->setEnabled(false);
        ui::showMessage(ui::withReason(text(kFatal), m_session->readError()), ui::Critical);
        break;
    case LoadResult::FuelLogOverfull:
        // Names the viewer's button as this vehicle's screen captions it.
        ui::showMessage(store::overfullLogMessage(fuel::fuelLogWords(m_session->CurrentVehicle.Units),
                                             fuel::readFuelLog(m_session->CurrentVehicle.FileStem, -1).records.size()),
                   ui::Warning);
        break;
    default:
        break;
    }
    if (!m_pictureError.isEmpty())
        ui::showMessage(ui::withReason(text(kFatal), m_pictureError), ui::Critical);
}

VehicleWindow::LoadResult VehicleWindow::loadSequence()
{
    status::VehicleSession &v = *m_session;
    if (!v.readRegistry())
        return LoadResult::Failed;
    if (!v.readUnits())
        return LoadResult::Failed;
    SayUnits(this, v);

    if (!v.CurrentVehicle.MaintLogOn) {
        m_addEntryButton->setEnabled(false);
        m_maintenanceLogButton->setEnabled(false);
    }
    if (!v.CurrentVehicle.GasLogOn) {
        m_fuelUpButton->setEnabled(false);
        m_fuelLogButton->setEnabled(false);
    }
    // Costs are kept in the logs' facts.
    m_costsButton->setEnabled(v.CurrentVehicle.GasLogOn || v.CurrentVehicle.MaintLogOn);
    lblCarName->setText(v.Registry.at(v.CurrentVehicle.RegistryIndex - 1).Description);
    lblCurMi->setText(status::paddedMileage(v.CurrentVehicle.Mileage));
    lbllastdate->setText(ui::formatShortDate(v.CurrentVehicle.MileageDate));

    if (!ReadScheduleFile(v))
        return LoadResult::Ended;
    if (!showDueLists())
        return LoadResult::Failed;
    LoadResult result = LoadResult::Done;
    if (v.CurrentVehicle.GasLogOn && !showFuelSummary()) {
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

bool VehicleWindow::showDueLists()
{
    status::VehicleSession &v = *m_session;
    const status::DueListing listing = v.listDue(ui::today());
    const status::DueTables &due = v.Due;
    for (int k = 0; k <= due.DueMiLast; ++k)
        addRow(m_mileageList, status::mileageRowText(due.DueMiValues[size_t(k)],
                                             v.Schedule[due.DueMiItems[size_t(k)]].Description),
               listing.mileClass[size_t(k)]);
    if (!listing.complete)
        return false;
    for (int k = 0; k <= due.DueDtLast; ++k)
        addRow(m_dateList, status::dateRowText(due.DueDtValues[size_t(k)],
                                          v.Schedule[due.DueDtItems[size_t(k)]].Description),
               listing.dateClass[size_t(k)]);
    // Rows appear without a selection.
    m_mileageList->setCurrentRow(-1);
    m_dateList->setCurrentRow(-1);

    m_notice = status::serviceNotice(listing.counts);
    lblsvcnotice->setText(m_notice.text);
    lbldumi->setText(QString::number(listing.counts.dueByMileage()));
    lbldudt->setText(QString::number(listing.counts.dueByDate()));
    // The notice counts one class of both lists, the figures both classes of
    // one list: the breakdown says how they meet.
    const auto breakdown = [](int overdue, int due, int soon) {
        return QStringLiteral("%1 %2, %3 %4, %5 %6")
            .arg(overdue).arg(status::dueClassName(status::DueClass::Overdue))
            .arg(due).arg(status::dueClassName(status::DueClass::Due))
            .arg(soon).arg(status::dueClassName(status::DueClass::DueSoon));
    };
    const status::DueCounts &c = listing.counts;
    lbldumi->setToolTip(breakdown(c.mileOverdue, c.mileDue, c.mileSoon));
    lbldudt->setToolTip(breakdown(c.dateOverdue, c.dateDue, c.dateSoon));
    lbldumi->setAccessibleDescription(lbldumi->toolTip());
    lbldudt->setAccessibleDescription(lbldudt->toolTip());
    return true;
}

bool VehicleWindow::showFuelSummary()
{
    status::FuelSummary summary;
    if (!m_session->summariseFuel(summary))
        return false;
    // The figures stand without the facts (as today's logs do); the owner
    // learns why partial fill-ups and prices are not counted.
    status::VehicleSession &v = *m_session;
    if (!v.FuelFactsError.isEmpty() && v.FuelFactsError != v.FuelFactsTold) {
        ui::showMessage(ui::withReason(v.inUnits(fuel::unreadableFillFactsMessage()), v.FuelFactsError), ui::Warning);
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

bool VehicleWindow::keepLoaded()
{
    if (m_showSelection)
        m_showSelection();
    return false;
}

void VehicleWindow::unloading()
{
    // The dialogs and viewers act on this vehicle's rows, registry slot and
    // logs; they must not outlive the screen they were opened from.
    for (const char *name : {"frmServiceUpdate", "frmmiupdate", "frmfuelupdate", "frmmaintadd",
                             "frmviewgas", "frmviewmaint", "frmCosts"})
        ui::Unload(QString::fromLatin1(name));
}

void VehicleWindow::reload()
{
    const qint16 year = m_session->CurrentVehicle.Year;
    const QString description = m_session->CurrentVehicle.Description;
    const std::function<void()> showSelection = m_showSelection;
    const QString factsTold = m_session->FuelFactsTold;
    // The owner's place: the items picked (their rows may move) and the
    // control that had the focus before the dialog opened.
    const status::DueTables &due = m_session->Due;
    const int mileageItem = m_selected[0] >= 0 && m_selected[0] <= due.DueMiLast ? due.DueMiItems[size_t(m_selected[0])] : 0;
    const int dateItem = m_selected[1] >= 0 && m_selected[1] <= due.DueDtLast ? due.DueDtItems[size_t(m_selected[1])] : 0;
    const QString focused = focusWidget() ? focusWidget()->objectName() : QString();
    ui::Unload(this);
    if (VehicleWindow *again = open(year, description, showSelection, factsTold))
        again->restorePlace(mileageItem, dateItem, focused);
}

void VehicleWindow::restorePlace(int mileageItem, int dateItem, const QString &focused)
{
    const status::DueTables &due = m_session->Due;
    for (int k = 0; mileageItem > 0 && k <= due.DueMiLast && k < m_mileageList->count(); ++k) {
        if (due.DueMiItems[size_t(k)] == mileageItem)
            m_mileageList->setCurrentRow(k);
    }
    for (int k = 0; dateItem > 0 && k <= due.DueDtLast && k < m_dateList->count(); ++k) {
        if (due.DueDtItems[size_t(k)] == dateItem)
            m_dateList->setCurrentRow(k);
    }
    if (QWidget *w = focused.isEmpty() ? nullptr : findChild<QWidget *>(focused); w && w->isEnabled())
        w->setFocus();
}

int VehicleWindow::SelectedDueIndex(DueList list) const
{
    return m_selected[list == DueList::Mileage ? 0 : 1];
}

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

void VehicleWindow::openMileageRow(int row)
{
    // A double-click where no row is has nothing to update.
    if (row < 0 || row > m_session->Due.DueMiLast)
        return;
    m_selected[0] = row;
    openServiceUpdate(DueList::Mileage, row);
}

void VehicleWindow::openDateRow(int row)
{
    if (row < 0 || row > m_session->Due.DueDtLast)
        return;
    m_selected[1] = row;
    openServiceUpdate(DueList::Date, row);
}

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

void VehicleWindow::performMileageRowService()
{
    // Each list's button acts on the row picked in that list.
    const int row = m_selected[0];
    if (row < 0 || row > m_session->Due.DueMiLast) {
        ui::showMessage(text(kNoItem), ui::Critical);
        return;
    }
    openServiceUpdate(DueList::Mileage, row);
}

void VehicleWindow::performDateRowService()
{
    const int row = m_selected[1];
    if (row < 0 || row > m_session->Due.DueDtLast) {
        ui::showMessage(text(kNoItem), ui::Critical);
        return;
    }
    openServiceUpdate(DueList::Date, row);
}

void VehicleWindow::openServiceUpdate(DueList list, int row)
{
    if (!m_vehicleRead)
        return;
    ui::Open<ServiceDialog>([&] {
        auto *dialog = new ServiceDialog(m_session, list == DueList::Mileage, row);
        connect(dialog, &ServiceDialog::serviceUpdated, this, &VehicleWindow::reload);
        return dialog;
    });
}

void VehicleWindow::updateMileage()
{
    if (!m_vehicleRead)
        return;
    ui::Open<MileageDialog>([this] {
        auto *dialog = new MileageDialog(m_session, m_fuelUpdatePending);
        connect(dialog, &MileageDialog::fuelUsageRequested, this, [this] { m_fuelUpdatePending = true; });
        connect(dialog, &MileageDialog::mileageUpdated, this, &VehicleWindow::reload);
        connect(dialog, &MileageDialog::fuelUpRequested, this, [this](const QString &newMileage) {
            m_newMileage = newMileage;
            recordFuelUp();
        });
        return dialog;
    });
}

void VehicleWindow::recordFuelUp()
{
    if (!m_vehicleRead)
        return;
    ui::Open<FuelUpDialog>([this] {
        auto *dialog = new FuelUpDialog(m_session, {m_fuelUpdatePending, m_newMileage});
        connect(dialog, &FuelUpDialog::fuelUpRecorded, this, &VehicleWindow::reload);
        return dialog;
    });
}

void VehicleWindow::addMaintenanceEntry()
{
    if (!m_vehicleRead)
        return;
    ui::Open<MaintenanceEntryDialog>([this] { return new MaintenanceEntryDialog(m_session); });
}

void VehicleWindow::viewMaintenanceLog()
{
    if (!m_vehicleRead)
        return;
    ui::Open<MaintenanceLogView>([this] { return new MaintenanceLogView(m_session); });
}

void VehicleWindow::viewFuelLog()
{
    if (!m_vehicleRead)
        return;
    ui::Open<FuelLogView>([this] { return new FuelLogView(m_session); });
}

void VehicleWindow::viewCosts()
{
    ui::Open<CostsView>([this] { return new CostsView(m_session); });
}

void VehicleWindow::exportSchedule()
{
    if (!m_vehicleRead)
        return;
    transfer::exportWithDialog(transfer::Table::Schedule, m_session->CurrentVehicle);
}

void VehicleWindow::modifySetup()
{
    if (!m_vehicleRead)
        return;
    // The setup screens change this vehicle's schedule; the main screen that
    // follows the last of them reads it afresh.
    auto wizard = std::make_shared<setup::Wizard>();
    wizard->vehicle = m_session;
    wizard->NewVehicleSetup = false;
    wizard->finished = [showSelection = m_showSelection](const status::VehicleSession &vehicle) {
        open(vehicle.CurrentVehicle.Year, vehicle.CurrentVehicle.Description, showSelection);
    };
    ui::Unload(this);
    setup::showFirstSetupScreen(wizard);
}

void VehicleWindow::returnToSelection()
{
    ui::Unload(this);
    if (m_showSelection)
        m_showSelection();
}

void VehicleWindow::showHelp()
{
    ui::Open<HelpViewer>([this] { return new HelpViewer(QStringLiteral("mnscreen.txt"), m_session->CurrentVehicle.Units); });
}
