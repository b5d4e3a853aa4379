/*
 * Acts on one scheduled service item, picked by its row in either the mileage due list or the date
 * due list. The owner can record the service as performed, or move on when it next falls due. load
 * maps the row to a schedule item number, fills the captions and turns off the waiting options
 * that cannot apply; save then takes one of two paths, chosen by the checked option. recordService
 * checks the typed mileage and date, reads an optional cost, and stores the updated schedule with
 * a maintenance log line as one change; postponeService edits a copy of the schedule and writes
 * it. Both paths read the vehicle's state afresh when they run.
 */
#include "gui/status/servicedialog.h"

#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/maintlog/maintrules.h"
#include "core/status/duelists.h"
#include "gui/widgets/procedures.h"
#include "core/status/servicechange.h"
#include "core/store/catalogue.h"
#include "core/store/money.h"
#include "core/store/units.h"
#include "core/status/updatechecks.h"
#include "core/store/values.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Adds in 64 bits and clamps the sum into the qint32 range, so a large value cannot wrap:
// 2147480000 plus 10000 gives 2147483647, not a negative number.
qint32 plusInterval(qint32 value, qint32 interval)
{
    const qint64 sum = qint64(value) + interval;
    return qint32(std::clamp<qint64>(sum, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

// fromMileList says which due list the row came from, and selectedDueIndex is the row's index in
// that list; load turns the pair into an item number.
ServiceDialog::ServiceDialog(std::shared_ptr<status::Vehicle> vehicle, bool fromMileList,
                                   int selectedDueIndex)
    : ui::Form(QStringLiteral("frmServiceUpdate")), m_vehicle(std::move(vehicle)), m_fromMileList(fromMileList),
      m_selectedDueIndex(selectedDueIndex)
{
    setWindowTitle(ui::taskCaption(tr("Service Update"), m_vehicle->current().Description));
    const store::VehicleUnits units = m_vehicle->current().Units;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setFont(this, 8.25, false);
    resize(ui::twipsSize(3945, 4425));

    auto *label1 = ui::makeLabel(this, QStringLiteral("Label1"), tr("Service Update"));
    ui::setFont(label1, 12, true);
    // A heading on one line: a longer one widens the dialog.
    label1->setWordWrap(false);
    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"), tr("Service :"));
    lblsvc = ui::makeLabel(this, QStringLiteral("lblsvc"), QString());
    // Two lines high, and wide enough that every catalogue item fits whole;
    // the description is laid into them when the dialog loads.
    lblsvc->setFixedHeight(2 * lblsvc->fontMetrics().lineSpacing() + 2);
    lblsvc->setMinimumWidth(ui::twips(3900));
    lblsvc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *label6 = ui::makeLabel(this, QStringLiteral("Label6"), tr("Every:"));
    lblinc = ui::makeLabel(this, QStringLiteral("lblinc"), QString());
    lblm = ui::makeLabel(this, QStringLiteral("lblm"), QString());
    auto *label3 = ui::makeLabel(this, QStringLiteral("Label3"),
                                 store::byUnits(units, tr("Date/Mileage due:"), tr("Date/Odometer due:")));
    // Captions keep their one line, whatever the width left to them.
    for (QLabel *caption : {label2, label6, label3})
        caption->setWordWrap(false);
    lbldtmi = ui::makeLabel(this, QStringLiteral("lbldtmi"), QString());
    optservice = ui::makeOption(this, QStringLiteral("optservice"), tr("Service performed at:"));
    // Performing the service is the preselected choice, and the button group below makes the four
    // options exclusive.
    optservice->setChecked(true);
    auto *label4 = ui::makeLabel(this, QStringLiteral("Label4"), tr("Date:"));
    txtdt = ui::makeTextBox(this, QStringLiteral("txtdt"));
    auto *label5 = ui::makeLabel(this, QStringLiteral("Label5"), store::byUnits(units, tr("Mileage:"), tr("Odometer:")));
    txtmi = ui::makeTextBox(this, QStringLiteral("txtmi"));
    const QString currency = QLocale().currencySymbol();
    auto *label7 = ui::makeLabel(this, QStringLiteral("Label7"),
                                 currency.isEmpty() ? tr("Cost:") : tr("Cost (%1):").arg(currency));
    txtcost = ui::makeTextBox(this, QStringLiteral("txtcost"), 12);
    txtcost->setToolTip(tr("Optional: what the service cost"));
    optmi = ui::makeOption(this, QStringLiteral("optmi"),
                           store::byUnits(units, tr("Wait until due by mileage"),
                                          tr("Wait until due by odometer reading")));
    optdt = ui::makeOption(this, QStringLiteral("optdt"), tr("Wait until due by date"));
    opti = ui::makeOption(this, QStringLiteral("opti"),
                          store::byUnits(units, tr("Ignore/Reset to next due date/mileage"),
                                         tr("Ignore/Reset to next due date/odometer reading")));
    auto *group = new QButtonGroup(this);
    for (QRadioButton *o : {optservice, optmi, optdt, opti})
        group->addButton(o);
    auto *okButton = ui::makeButton(this, QStringLiteral("Command1"), tr("OK"));
    auto *cancelButton = ui::makeButton(this, QStringLiteral("Command2"), tr("Cancel"));
    label4->setBuddy(txtdt);
    label5->setBuddy(txtmi);
    label7->setBuddy(txtcost);

    auto *grid = new QGridLayout;
    grid->addWidget(label2, 0, 0, Qt::AlignTop);
    grid->addWidget(lblsvc, 0, 1, 1, 2);
    grid->addWidget(label6, 1, 0);
    grid->addWidget(lblinc, 1, 1);
    grid->addWidget(lblm, 1, 2);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(lbldtmi, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto *performed = new QGridLayout;
    performed->setContentsMargins(24, 0, 0, 0);
    performed->addWidget(label4, 0, 0);
    performed->addWidget(txtdt, 0, 1);
    performed->addWidget(label5, 1, 0);
    performed->addWidget(txtmi, 1, 1);
    performed->addWidget(label7, 2, 0);
    performed->addWidget(txtcost, 2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(label1, 0, Qt::AlignHCenter);
    outer->addLayout(grid);
    outer->addWidget(optservice);
    outer->addLayout(performed);
    outer->addWidget(optmi);
    outer->addWidget(optdt);
    outer->addWidget(opti);
    outer->addStretch(1);
    outer->addLayout(buttons);

    // A fixed border: the owner cannot resize the window.
    ui::fixSize(this);

    ui::setDefaultAndCancel(this, okButton, cancelButton);
    connect(okButton, &QPushButton::clicked, this, &ServiceDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &ServiceDialog::cancel);
    // The item stays the one picked; its row may move with a change made meanwhile.
    followVehicle(this, *m_vehicle);
}

void ServiceDialog::load()
{
    const status::VehicleSession &v = m_vehicle->state();
    const status::DueTables &due = v.Due;
    const bool fromMile = m_fromMileList;
    const int index = m_selectedDueIndex;
    // last is the highest valid index of the chosen list, so the test is inclusive: with DueMiLast
    // at 3, rows 0 to 3 are accepted and row 4 closes the dialog.
    const int last = fromMile ? due.DueMiLast : due.DueDtLast;
    if (index < 0 || index > last) {
        // No row behind the selection: nothing to update.
        ui::Unload(this);
        return;
    }
    const size_t k = size_t(index);
    // The due lists hold item numbers into the Schedule, and each lines up with the due value at
    // the same index, so k reads both.
    m_itemNo = fromMile ? due.DueMiItems[k] : due.DueDtItems[k];
    const store::ServiceItem &item = v.Schedule[m_itemNo];
    // The blanks that fill the field are no part of the description.
    layout()->activate();
    ui::setTextInLines(lblsvc, store::shownDescription(item.trimmedDescription()), 2);
    // An item that cannot fall due the other way cannot wait for it either.
    if (fromMile) {
        lblinc->setText(QString::number(item.MileInterval));
        lblm->setText(store::byUnits(v.CurrentVehicle.Units, tr("Miles", "after the interval", item.MileInterval),
                                     tr("Kilometres", "after the interval", item.MileInterval)));
        lbldtmi->setText(QString::number(due.DueMiValues[k]));
        if (!status::dateListHolds(m_itemNo))
            optdt->setEnabled(false);
        // An item picked from the mileage list is already due by mileage, so waiting for mileage
        // is always off here; the date branch does the same for optdt.
        optmi->setEnabled(false);
    } else {
        lblinc->setText(QString::number(item.MonthInterval));
        lblm->setText(tr("Month(s)", "after the interval", item.MonthInterval));
        lbldtmi->setText(ui::formatShortDate(due.DueDtValues[k]));
        if (!status::mileListHolds(m_itemNo))
            optmi->setEnabled(false);
        optdt->setEnabled(false);
    }
    // The performed-at fields start from the stored reading and from today's date, for the owner
    // to edit before OK.
    txtmi->setText(QString::number(v.CurrentVehicle.Mileage));
    txtdt->setText(ui::formatShortDate(ui::today()));
    // A cost is kept beside its line in the maintenance log.
    txtcost->setEnabled(v.CurrentVehicle.MaintLogOn);
}

bool ServiceDialog::recordService()
{
    const status::VehicleSession &v = m_vehicle->state();
    const store::CurrentVehicleState &vehicle = v.CurrentVehicle;
    // The log and the schedule stay in step: a full log takes no line, so
    // the service is not recorded until old entries are deleted.
    if (vehicle.MaintLogOn && maintlog::maintLogFull(vehicle.FileStem)) {
        ui::showMessage(store::fullLogMessage(maintlog::maintLogWords()), ui::Warning);
        return false;
    }
    // The checks compare against the stored mileage and today's date. Each check names the box it
    // is about, and that box gets the focus when the save stops.
    const QList<status::UpdateCheck> checks =
        status::serviceChecks(txtmi->text(), txtdt->text(), vehicle.Mileage, ui::today(), vehicle.Units);
    for (const status::UpdateCheck &check : checks) {
        QLineEdit *box = check.box == status::UpdateCheck::MileageBox ? txtmi : txtdt;
        // A Refuse check is shown and always stops the save; any other check needs a Yes to go on.
        if (check.kind == status::UpdateCheck::Refuse) {
            ui::showMessage(check.text, check.style);
            box->setFocus();
            return false;
        }
        if (ui::showMessage(check.text, check.style) != ui::Yes) {
            box->setFocus();
            return false;
        }
    }
    store::ServiceItem item = v.Schedule[m_itemNo];
    // By this point every check has passed, so the typed mileage and date become the item's last
    // service.
    store::toInt32(store::Val(txtmi->text()), item.LastMileage);
    item.LastDate = ui::parseDate(txtdt->text());
    maintlog::EntryFacts facts;
    if (vehicle.MaintLogOn) {
        double cost = 0;
        // The cost is read only after the checks, so an invalid cost sends the owner back to
        // txtcost after the mileage and date questions were already answered. A blank cost leaves
        // facts without a cost.
        switch (store::readMoney(txtcost->text(), cost)) {
        case store::MoneyText::Empty: break;
        case store::MoneyText::Amount: facts.cost = cost; break;
        case store::MoneyText::Invalid:
            ui::showMessage(store::notAmountMessage(), ui::Warning);
            txtcost->setFocus();
            return false;
        }
    }
    // The whole schedule is copied with this one item replaced, and the log entry repeats the
    // item's date, description and mileage.
    store::Schedule schedule = v.Schedule;
    schedule[m_itemNo] = item;
    maintlog::LogEntry entry;
    entry.EntryDate = item.LastDate;
    entry.Description = item.Description;
    entry.Mileage = item.LastMileage;
    // The schedule, the log's line and its cost are stored together or not at all.
    const store::ChangeResult stored =
        m_vehicle->recordService(schedule, vehicle.MaintLogOn ? &entry : nullptr, facts, ui::today());
    // Returning false keeps the dialog open, because save closes it only on success.
    if (!stored.done()) {
        ui::showMessage(store::changeFailureMessage(tr("The service"), stored), ui::Critical);
        return false;
    }
    return true;
}

void ServiceDialog::postponeService()
{
    // A copy of the state's schedule is edited and then written whole.
    store::Schedule schedule = m_vehicle->state().Schedule;
    store::ServiceItem &item = schedule[m_itemNo];
    // Waiting by mileage moves the last date on by one month interval, and waiting by date moves
    // the last mileage on by one mileage interval; a reset moves both. For example, LastMileage
    // 30000 with MileInterval 5000 becomes 35000.
    if (optmi->isChecked()) {
        item.LastDate = store::addMonths(item.LastDate, item.MonthInterval);
    } else if (optdt->isChecked()) {
        item.LastMileage = plusInterval(item.LastMileage, item.MileInterval);
    } else if (opti->isChecked()) {
        item.LastMileage = plusInterval(item.LastMileage, item.MileInterval);
        item.LastDate = store::addMonths(item.LastDate, item.MonthInterval);
    }
    // why receives the reason when writeSchedule fails. Only a reset passes the item number; a
    // postponement passes 0. A failed write is told to the owner, and save still closes the dialog
    // afterwards.
    QString why;
    // A reset is the owner's word on the item; a postponement only moves one side.
    if (!m_vehicle->writeSchedule(schedule, ui::today(), &why, opti->isChecked() ? m_itemNo : 0))
        tellScheduleNotWritten(why);
}

void ServiceDialog::save()
{
    // Only an item number from 1 to kCatalogueItems is acted on; any other number returns without
    // storing anything or closing.
    if (m_itemNo < 1 || m_itemNo > store::kCatalogueItems)
        return;
    // Performing the service closes the dialog only when it was stored; the three other options
    // close it after postponeService, whether or not the write succeeded.
    if (optservice->isChecked()) {
        if (!recordService())
            return;
    } else {
        postponeService();
    }
    ui::Unload(this);
}

void ServiceDialog::cancel()
{
    // Nothing is stored, and whatever was typed into the fields is dropped.
    ui::Unload(this);
}
