/*
 * Builds and runs the dialog that adds one maintenance log entry. Date, reading, description and
 * cost sit in one row under their headings. load fills in today's date and the current mileage,
 * and the dialog follows the vehicle without a handler of its own. save first refuses when the log
 * is full. It then passes the raw text to maintlog::checkLogEntry, answering each of its prompts
 * through promptBox and ask. A stopped check focuses the named box. Otherwise the entry and its
 * facts go to the vehicle in one call, and the dialog closes only when that call succeeds.
 */
#include "gui/maintlog/maintenanceentrydialog.h"

#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/maintlog/maintrules.h"
#include "gui/widgets/procedures.h"
#include "core/store/money.h"
#include "core/store/units.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One prompt's wording and its ui message flags. An empty text means the money message is shown
// instead.
struct PromptBox {
    QString text;
    int style;
};

// Handed to watchDateBox and kept as the InvalidDate entry. save shows dateRefusal() for that
// prompt, so here only its style is used.
QString invalidDateText()
{
    return QCoreApplication::translate("MaintenanceEntryDialog",
                                       "Error. You entered the date in an invalid format. Use mm-dd-yy.");
}

// Maps each checkLogEntry prompt to wording and buttons. Refusals are Warnings and the two doubts
// are YesNo questions. store::byUnits picks the mileage or odometer wording by the vehicle's
// units.
PromptBox promptBox(maintlog::LogEntryPrompt prompt, const store::VehicleUnits &units)
{
    switch (prompt) {
    case maintlog::LogEntryPrompt::InvalidDate:
        return {invalidDateText(), ui::Warning};
    case maintlog::LogEntryPrompt::FutureDate:
        return {QCoreApplication::translate("MaintenanceEntryDialog", "Error. Date can't be greater than current date"),
                ui::Warning};
    case maintlog::LogEntryPrompt::OldDate:
        return {QCoreApplication::translate("MaintenanceEntryDialog",
                                            "You entered an old date. Are you sure this is correct?"),
                ui::YesNo};
    case maintlog::LogEntryPrompt::MileageNotDigits:
        return {QCoreApplication::translate("MaintenanceEntryDialog",
                                            "Error. No periods, commas, or non-numeric input allowed"),
                ui::Warning};
    case maintlog::LogEntryPrompt::NoMileage:
        return {store::byUnits(units,
                               QCoreApplication::translate("MaintenanceEntryDialog", "Error. Please enter the mileage."),
                               QCoreApplication::translate("MaintenanceEntryDialog",
                                                           "Error. Please enter the odometer reading.")),
                ui::Warning};
    case maintlog::LogEntryPrompt::MileageTooLarge:
        return {store::byUnits(units,
                               QCoreApplication::translate("MaintenanceEntryDialog", "Error. The mileage is too large."),
                               QCoreApplication::translate("MaintenanceEntryDialog",
                                                           "Error. The odometer reading is too large.")),
                ui::Warning};
    // Unlike the fuel-up check, the question here covers readings far on either side of the
    // current one, since maintenance may be logged for past work.
    case maintlog::LogEntryPrompt::FarFromCurrent:
        return {store::byUnits(units,
                               QCoreApplication::translate(
                                   "MaintenanceEntryDialog",
                                   "You entered a substantially higher or lower mileage. Is this correct?"),
                               QCoreApplication::translate(
                                   "MaintenanceEntryDialog",
                                   "You entered a substantially higher or lower odometer reading. Is this correct?")),
                ui::YesNo};
    case maintlog::LogEntryPrompt::QuoteInDescription:
        return {QCoreApplication::translate("MaintenanceEntryDialog",
                                            "Error. The description cannot contain a double quote (\")."),
                ui::Warning};
    case maintlog::LogEntryPrompt::CostNotAmount:
        return {QString(), ui::Warning}; // the money's own message, in the locale's form
    }
    // Reached only for a value none of the cases names. Its empty text makes save show the money
    // message.
    return {QString(), ui::OkOnly};
}

} // namespace

MaintenanceEntryDialog::MaintenanceEntryDialog(std::shared_ptr<status::Vehicle> vehicle)
    : ui::EntryDialog(QStringLiteral("frmmaintadd")), m_vehicle(std::move(vehicle))
{
    setWindowTitle(ui::taskCaption(tr("Add Entry to Maintenance Log"), m_vehicle->current().Description));
    // Units are read once, so the reading caption is fixed for the life of the dialog.
    const store::VehicleUnits units = m_vehicle->current().Units;
    resize(ui::twipsSize(7065, 2235));

    auto *label1 = ui::makeLabel(this, QStringLiteral("Label1"), tr("Add Entry to Maintenance Log"));
    ui::setFont(label1, 9.75, true);
    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"), tr("Date"));
    // The date box's length and minimum width both come from maintlog::dateBoxLength(). The width
    // fits that many zeros in the box's font.
    txtmaintdt = ui::makeTextBox(this, QStringLiteral("txtmaintdt"), maintlog::dateBoxLength());
    txtmaintdt->setMinimumWidth(txtmaintdt->fontMetrics().horizontalAdvance(QString(maintlog::dateBoxLength(), u'0')));
    auto *label4 = ui::makeLabel(this, QStringLiteral("Label4"), store::byUnits(units, tr("Mileage"), tr("Odometer")));
    txtmaintmi = ui::makeTextBox(this, QStringLiteral("txtmaintmi"), 7);
    auto *label3 = ui::makeLabel(this, QStringLiteral("Label3"), tr("Description"));
    txtmaintdesc = ui::makeTextBox(this, QStringLiteral("txtmaintdesc"), 60);
    const QString currency = QLocale().currencySymbol();
    // Without a locale currency symbol the heading is plain "Cost", with no empty brackets.
    auto *label5 = ui::makeLabel(this, QStringLiteral("Label5"),
                                 currency.isEmpty() ? tr("Cost") : tr("Cost (%1)").arg(currency));
    txtmaintcost = ui::makeTextBox(this, QStringLiteral("txtmaintcost"), 12);
    txtmaintcost->setToolTip(tr("Optional: what the work cost"));
    auto *cmdok = ui::makeButton(this, QStringLiteral("cmdok"), tr("OK"));
    auto *cmdcancel = ui::makeButton(this, QStringLiteral("cmdcancel"), tr("Cancel"));
    // Column headings on one line: a longer word widens its column.
    for (QLabel *heading : {label2, label4, label3, label5})
        heading->setWordWrap(false);
    label2->setBuddy(txtmaintdt);
    label4->setBuddy(txtmaintmi);
    label3->setBuddy(txtmaintdesc);
    label5->setBuddy(txtmaintcost);

    // watchDateBox returns the layout holding the date box. That layout fills the date cell in row
    // 1.
    QLayout *dateRow = watchDateBox(txtmaintdt, ui::inDateOrder(invalidDateText()));
    // Headings sit in row 0 and boxes in row 1, column for column. The description column takes
    // four shares of extra width to one for each of the others.
    auto *boxes = new QGridLayout;
    boxes->addWidget(label2, 0, 0);
    boxes->addWidget(label4, 0, 1);
    boxes->addWidget(label3, 0, 2);
    boxes->addWidget(label5, 0, 3);
    boxes->addLayout(dateRow, 1, 0);
    boxes->addWidget(txtmaintmi, 1, 1);
    boxes->addWidget(txtmaintdesc, 1, 2);
    boxes->addWidget(txtmaintcost, 1, 3);
    boxes->setColumnStretch(0, 1);
    boxes->setColumnStretch(1, 1);
    boxes->setColumnStretch(2, 4);
    boxes->setColumnStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addLayout(boxes);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Enter in the date box does not leave it, so OK reads the date as typed.
    ui::setDefaultAndCancel(this, cmdok, cmdcancel);
    connect(cmdok, &QPushButton::clicked, this, &MaintenanceEntryDialog::save);
    connect(cmdcancel, &QPushButton::clicked, this, &ui::EntryDialog::cancel);
    // No handler is passed, unlike the fuel-up dialog, because nothing here shows figures taken
    // from the log.
    followVehicle(this, *m_vehicle);
}

void MaintenanceEntryDialog::load()
{
    txtmaintdt->setText(ui::formatShortDate(ui::today()));
    // Starts from the vehicle's current mileage, which the owner may type over for past work.
    ui::showStoredText(txtmaintmi, QString::number(m_vehicle->current().Mileage));
}

void MaintenanceEntryDialog::save()
{
    const status::VehicleSession &v = m_vehicle->state();
    // An entry past the limit would be one the viewer cannot keep.
    if (maintlog::maintLogFull(v.CurrentVehicle.FileStem)) {
        ui::showMessage(store::fullLogMessage(maintlog::maintLogWords()), ui::Warning);
        return;
    }
    // Every box goes over as raw text. checkLogEntry does all parsing and checks against today,
    // the current mileage, the units and the locale.
    maintlog::LogEntryInput input;
    input.dateText = txtmaintdt->text();
    input.mileageText = txtmaintmi->text();
    input.descriptionText = txtmaintdesc->text();
    input.today = ui::today();
    input.currentMileage = v.CurrentVehicle.Mileage;
    input.units = v.CurrentVehicle.Units;
    input.costText = txtmaintcost->text();
    input.locale = QLocale();

    // checkLogEntry passes no figures, so each prompt shows only its own wording. The answer from
    // ask decides whether checking goes on.
    const maintlog::LogEntryResult result = maintlog::checkLogEntry(input, [this, &v](maintlog::LogEntryPrompt prompt) {
        const PromptBox box = promptBox(prompt, v.CurrentVehicle.Units);
        if (prompt == maintlog::LogEntryPrompt::InvalidDate)
            return ask(dateRefusal(), box.style);
        return ask(box.text.isEmpty() ? store::notAmountMessage() : ui::inDateOrder(box.text), box.style);
    });
    // Only Stopped is handled; any other result kind goes straight on to storing.
    if (result.kind == maintlog::LogEntryResult::Stopped) {
        switch (result.focus) {
        case maintlog::LogEntryField::Date: focusOn(txtmaintdt); break;
        case maintlog::LogEntryField::Mileage: focusOn(txtmaintmi); break;
        case maintlog::LogEntryField::Description: focusOn(txtmaintdesc); break;
        case maintlog::LogEntryField::Cost: focusOn(txtmaintcost); break;
        case maintlog::LogEntryField::None: break;
        }
        return;
    }
    // The entry and its facts are stored through the vehicle in one call.
    const store::ChangeResult stored = m_vehicle->addMaintenanceEntry(result.entry, result.facts);
    // On failure the dialog stays open with everything typed, so OK can be tried again.
    if (!stored.done()) {
        ui::showMessage(store::changeFailureMessage(tr("The entry"), stored), ui::Critical);
        return;
    }
    // Closed only once the vehicle reports the entry stored.
    ui::Unload(this);
}

