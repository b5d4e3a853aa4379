/*
 * Builds and runs the fuel-up entry dialog. The constructor lays out labels for the last fuel-up
 * and the current odometer, boxes for the date, reading, volume, price and total, and two check
 * boxes. It ties the volume and cost boxes to the computed-cost hint and OK to save. load fills in
 * today's date and a reading, and showLastFuelUp refreshes the summary labels, again whenever the
 * vehicle reports a mileage or fuel log change. save passes every box as text to fuel::checkFuelUp
 * and answers its prompts through promptBox and ask. It then stores an accepted fuel-up through
 * the vehicle in one call and closes only if that call succeeds.
 */
#include "gui/fuel/fuelupdialog.h"

#include "core/fuel/economy.h"
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "core/fuel/fuelupchange.h"
#include "gui/widgets/procedures.h"
#include "core/store/money.h"
#include "core/store/registry.h"
#include "core/store/units.h"
#include "core/store/values.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shown only when checkFuelUp returns Invalid, as a Critical box rather than a question; nothing
// is stored after it.
QString criticalError()
{
    return QCoreApplication::translate(
        "FuelUpDialog", "Critical error. You entered an invalid data type. Please check the format of your input.");
}

// Used twice: as the message handed to watchDateBox for the date box, and as the InvalidDate entry
// in promptBox. save shows dateRefusal() for that prompt instead, so there the entry only supplies
// the Warning style.
QString invalidDateText()
{
    return QCoreApplication::translate("FuelUpDialog",
                                       "Error. You entered the date in an invalid format. Use mm-dd-yy format.");
}

// One prompt's wording and its ui message flags. An empty text tells the prompt callback in save
// to show the money-format message instead.
struct PromptBox {
    QString text;
    int style;
};

// Maps each checkFuelUp prompt to its wording and buttons. Refusals use ui::Warning, and questions
// use YesNo or, for raising the current mileage, OkCancel. store::byUnits picks among two or four
// wordings by the vehicle's units, so distance and volume words match the vehicle.
PromptBox promptBox(fuel::FuelUpPrompt prompt, const store::VehicleUnits &units)
{
    switch (prompt) {
    case fuel::FuelUpPrompt::InvalidDate:
        return {invalidDateText(), ui::Warning};
    case fuel::FuelUpPrompt::FutureDate:
        return {QCoreApplication::translate("FuelUpDialog", "Error. Date can't be greater than current date"),
                ui::Warning};
    case fuel::FuelUpPrompt::OldDate:
        return {QCoreApplication::translate("FuelUpDialog", "You entered an old date. Are you sure this is correct?"),
                ui::YesNo};
    case fuel::FuelUpPrompt::MileageNotDigits:
        return {QCoreApplication::translate("FuelUpDialog", "Error. No periods, commas, or non-numeric input allowed"),
                ui::Warning};
    case fuel::FuelUpPrompt::NoMileage:
        return {store::byUnits(units, QCoreApplication::translate("FuelUpDialog", "Error. Please enter the mileage."),
                               QCoreApplication::translate("FuelUpDialog",
                                                           "Error. Please enter the odometer reading.")),
                ui::Warning};
    // The only prompt that also sets ui::DefaultButton2, so it is the one question here whose
    // default is not the first button.
    case fuel::FuelUpPrompt::BelowLastMileage:
        return {store::byUnits(
                    units,
                    QCoreApplication::translate("FuelUpDialog",
                                                "You entered a mileage less than your last update mileage. This "
                                                "will confuse your gas mileage readings. Do you wish to continue?"),
                    QCoreApplication::translate("FuelUpDialog",
                                                "You entered a mileage less than your last update mileage. This "
                                                "will confuse your fuel economy readings. Do you wish to continue?"),
                    QCoreApplication::translate("FuelUpDialog",
                                                "You entered an odometer reading less than your last update "
                                                "odometer reading. This will confuse your fuel use readings. Do "
                                                "you wish to continue?"),
                    QCoreApplication::translate("FuelUpDialog",
                                                "You entered an odometer reading less than your last update "
                                                "odometer reading. This will confuse your fuel economy readings. "
                                                "Do you wish to continue?")),
                ui::YesNo | ui::DefaultButton2};
    case fuel::FuelUpPrompt::FarAboveCurrent:
        return {store::byUnits(units,
                               QCoreApplication::translate(
                                   "FuelUpDialog", "You entered a substantially higher mileage. Is this correct?"),
                               QCoreApplication::translate(
                                   "FuelUpDialog",
                                   "You entered a substantially higher odometer reading. Is this correct?")),
                ui::YesNo};
    case fuel::FuelUpPrompt::NoGallons:
        return {store::byUnits(
                    units,
                    QCoreApplication::translate("FuelUpDialog", "Error. Gallons used must be greater than zero"),
                    QCoreApplication::translate("FuelUpDialog",
                                                "Error. Imperial gallons used must be greater than zero"),
                    QCoreApplication::translate("FuelUpDialog", "Error. Litres used must be greater than zero"),
                    QCoreApplication::translate("FuelUpDialog", "Error. Litres used must be greater than zero")),
                ui::Warning};
    case fuel::FuelUpPrompt::TooMuchFuel:
        return {QCoreApplication::translate("FuelUpDialog",
                                            "Error. No tank holds that much fuel. Please check the amount you entered."),
                ui::Warning};
    case fuel::FuelUpPrompt::CostNotAmount:
        return {QString(), ui::Warning}; // the money's own message, in the locale's form
    case fuel::FuelUpPrompt::CostsDisagree:
        return {QCoreApplication::translate("FuelUpDialog",
                                            "Do you wish to keep the price and the total as you entered them?"),
                ui::YesNo};
    case fuel::FuelUpPrompt::Implausible:
        return {QCoreApplication::translate("FuelUpDialog", "Are you sure the values you entered are correct?"),
                ui::YesNo};
    case fuel::FuelUpPrompt::RaiseCurrentMileage:
        return {store::byUnits(units,
                               QCoreApplication::translate("FuelUpDialog",
                                                           "The mileage you entered is greater than your current "
                                                           "mileage. Pressing OK will update the current mileage"),
                               QCoreApplication::translate("FuelUpDialog",
                                                           "The odometer reading you entered is greater than your "
                                                           "current odometer reading. Pressing OK will update the "
                                                           "current odometer reading")),
                ui::OkCancel};
    }
    // Reached only for a value that none of the cases names. Its empty text makes save's prompt
    // callback show the money message with a plain OK.
    return {QString(), ui::OkOnly};
}

// A caption of an amount with the locale's currency: "Total ($):".
QString moneyCaption(const QString &caption)
{
    // With no currency symbol in the locale, the caption stays "Total:" instead of showing an
    // empty pair of brackets.
    const QString currency = QLocale().currencySymbol();
    return currency.isEmpty()
        ? QCoreApplication::translate("FuelUpDialog", "%1:", "a caption").arg(caption)
        : QCoreApplication::translate("FuelUpDialog", "%1 (%2):", "a caption and the currency").arg(caption, currency);
}

// "Price per gallon" in the vehicle's volume.
QString priceCaption(const store::VehicleUnits &units)
{
    // US gallons, and any system not listed, fall through to the plain "Price per gallon".
    switch (units.system) {
    case store::UnitSystem::MilesImperialGallons:
        return moneyCaption(QCoreApplication::translate("FuelUpDialog", "Price per imperial gallon"));
    case store::UnitSystem::KilometresLitres:
        return moneyCaption(QCoreApplication::translate("FuelUpDialog", "Price per litre"));
    case store::UnitSystem::MilesUsGallons:
        break;
    }
    return moneyCaption(QCoreApplication::translate("FuelUpDialog", "Price per gallon"));
}

} // namespace

FuelUpDialog::FuelUpDialog(std::shared_ptr<status::Vehicle> vehicle, FuelUpHandOver handOver)
    : ui::EntryDialog(QStringLiteral("frmfuelupdate")), m_vehicle(std::move(vehicle)),
      m_handOver(std::move(handOver))
{
    // The units are read once here, so every caption built below is fixed for the life of the
    // dialog.
    const store::VehicleUnits units = m_vehicle->current().Units;
    setWindowTitle(ui::taskCaption(tr("Update Fuel Usage"), m_vehicle->current().Description));
    resize(ui::twipsSize(3840, 4170));

    auto *label1 = ui::makeLabel(this, QStringLiteral("Label1"), tr("Update Fuel Usage"));
    ui::setFont(label1, 12, true);
    auto *image1 = ui::makeImage(this, QStringLiteral("Image1"));
    image1->setFixedSize(32, 32);
    image1->setAccessibleName(tr("Torvane logo"));
    ui::LoadPicture(image1, QStringLiteral(":/torvane/torvane.png"));

    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"), tr("Last updated:"));
    lbllastupdated = ui::makeLabel(this, QStringLiteral("lbllastupdated"), QString());
    auto *label3 = ui::makeLabel(this, QStringLiteral("Label3"),
                                 store::byUnits(units, tr("Mileage last updated:"), tr("Odometer last updated:")));
    lbllastmi = ui::makeLabel(this, QStringLiteral("lbllastmi"), QString());
    // The last recorded reading and the distance since it are bold, standing out from the plain
    // current reading.
    ui::setFont(lbllastmi, lbllastmi->font().pointSizeF(), true);
    auto *label4 = ui::makeLabel(this, QStringLiteral("Label4"),
                                 store::byUnits(units, tr("Current Mileage:"), tr("Current Odometer:")));
    lblcurmi = ui::makeLabel(this, QStringLiteral("lblcurmi"), QString());
    auto *label8 = ui::makeLabel(this, QStringLiteral("Label8"),
                                 store::byUnits(units, tr("Miles travelled since last update:"),
                                                tr("Kilometres travelled since last update:")));
    lblmitravelled = ui::makeLabel(this, QStringLiteral("lblmitravelled"), QString());
    ui::setFont(lblmitravelled, lblmitravelled->font().pointSizeF(), true);
    // Every date-format text in this file passes through ui::inDateOrder, this caption included.
    auto *label5 = ui::makeLabel(this, QStringLiteral("Label5"), ui::inDateOrder(tr("Enter date (mm-dd-yy):")));
    txtnewdate = ui::makeTextBox(this, QStringLiteral("txtnewdate"));
    auto *label6 = ui::makeLabel(this, QStringLiteral("Label6"),
                                 store::byUnits(units, tr("Enter Mileage:"), tr("Enter Odometer:")));
    // The reading box takes at most seven characters.
    txtnewmi = ui::makeTextBox(this, QStringLiteral("txtnewmi"), 7);
    auto *label7 = ui::makeLabel(this, QStringLiteral("Label7"),
                                 store::byUnits(units, tr("Enter # of gallons used:"),
                                                tr("Enter # of imperial gallons used:"), tr("Enter # of litres used:"),
                                                tr("Enter # of litres used:")));
    // Room for the thousandths a pump shows and the log keeps ("10.123",
    // "100.125"); five characters cut the last digit without a word.
    txtnewgas = ui::makeTextBox(this, QStringLiteral("txtnewgas"), 7);
    chkfull = ui::makeCheckBox(this, QStringLiteral("chkfull"), tr("Filled the tank"));
    // A full tank is the default. The owner unticks it for a top-up.
    chkfull->setChecked(true);
    chkmissed = ui::makeCheckBox(this, QStringLiteral("chkmissed"),
                                 tr("A fill-up before this one was not logged"));
    // The price caption is kept as a member, unlike the other captions, which stay local.
    label9 = ui::makeLabel(this, QStringLiteral("Label9"), priceCaption(units));
    txtprice = ui::makeTextBox(this, QStringLiteral("txtprice"), 12);
    auto *label10 = ui::makeLabel(this, QStringLiteral("Label10"), moneyCaption(tr("Total")));
    txttotal = ui::makeTextBox(this, QStringLiteral("txttotal"), 12);
    // Both cost boxes share one tooltip, since either may be typed and the other is shown as a
    // hint.
    txtprice->setToolTip(tr("Optional: the price or the total, and the other is worked out"));
    txttotal->setToolTip(txtprice->toolTip());
    auto *okButton = ui::makeButton(this, QStringLiteral("Command1"), tr("OK"));
    auto *cancelButton = ui::makeButton(this, QStringLiteral("Command2"), tr("Cancel"));
    // Buddies let each caption's mnemonic move focus to its box.
    label5->setBuddy(txtnewdate);
    label6->setBuddy(txtnewmi);
    label7->setBuddy(txtnewgas);
    label9->setBuddy(txtprice);
    label10->setBuddy(txttotal);

    auto *top = new QHBoxLayout;
    top->addWidget(label1, 1);
    top->addWidget(image1, 0, Qt::AlignTop);
    // Room for a whole date in the system's short form.
    txtnewdate->setMinimumWidth(txtnewdate->fontMetrics().horizontalAdvance(
                                    ui::formatShortDate(QDate(2000, 12, 28)) + QStringLiteral("00")));
    // watchDateBox returns a layout that holds the date box. The grid places this layout, not the
    // bare box, in the date row.
    QLayout *dateRow = watchDateBox(txtnewdate, ui::inDateOrder(invalidDateText()));
    auto *grid = new QGridLayout;
    // The summary rows and the three typed boxes, in display order. Each pair becomes one grid
    // row, caption in column 0 and value in column 1.
    const std::pair<QLabel *, QWidget *> rows[] = {
        {label2, lbllastupdated}, {label3, lbllastmi}, {label4, lblcurmi}, {label8, lblmitravelled},
        {label5, txtnewdate},     {label6, txtnewmi},  {label7, txtnewgas},
    };
    int row = 0;
    for (const auto &r : rows) {
        r.first->setWordWrap(false);
        // Only value labels get the no-wrap setting; line edits are skipped by the cast.
        if (auto *value = qobject_cast<QLabel *>(r.second))
            value->setWordWrap(false);
        grid->addWidget(r.first, row, 0);
        if (r.second == txtnewdate)
            grid->addLayout(dateRow, row, 1);
        else
            grid->addWidget(r.second, row, 1);
        ++row;
    }
    // The two check boxes span both columns, below the typed rows.
    grid->addWidget(chkfull, row++, 0, 1, 2);
    grid->addWidget(chkmissed, row++, 0, 1, 2);
    // Price and total come last, each on its own row, after the check boxes.
    for (const auto &[caption, box] : {std::pair<QLabel *, QLineEdit *>{label9, txtprice}, {label10, txttotal}}) {
        caption->setWordWrap(false);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row++, 1);
    }
    // Only the value column stretches, so widening the dialog widens the boxes and not the
    // captions.
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Enter in the date box does not leave it, so OK reads the date as typed.
    ui::setDefaultAndCancel(this, okButton, cancelButton);
    // Any edit to the volume, price or total reruns showComputedCost, so the hint in the box left
    // empty tracks every keystroke.
    for (QLineEdit *box : {txtnewgas, txtprice, txttotal})
        connect(box, &QLineEdit::textChanged, this, &FuelUpDialog::showComputedCost);
    connect(okButton, &QPushButton::clicked, this, &FuelUpDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &ui::EntryDialog::cancel);
    // A fill-up imported or deleted meanwhile changes what this one is measured from.
    followVehicle(this, *m_vehicle, [this](status::Vehicle::Parts parts) {
        // Other kinds of vehicle change leave the summary as it is.
        if (parts & (status::Vehicle::Mileage | status::Vehicle::FuelLog))
            showLastFuelUp();
    });
}

void FuelUpDialog::load()
{
    const status::VehicleSession &v = m_vehicle->state();
    showLastFuelUp();
    txtnewdate->setText(ui::formatShortDate(ui::today()));
    // Starts from the vehicle's current mileage. A pending hand-over then replaces it with the
    // reading typed in the mileage update.
    ui::showStoredText(txtnewmi, QString::number(v.CurrentVehicle.Mileage));
    if (m_handOver.FuelUpdatePending)
        ui::showStoredText(txtnewmi, m_handOver.NewMileage);
}

void FuelUpDialog::showLastFuelUp()
{
    const status::VehicleSession &v = m_vehicle->state();
    // The summary always comes from the session's last fuel record, so it reflects any import or
    // deletion made since the dialog opened.
    const fuel::FuelRecord last = v.lastFuelRecord();
    lbllastupdated->setText(ui::formatShortDate(last.FuelDate));
    lbllastmi->setText(QString::number(last.Mileage));
    // Worked in qint64, so a current reading below the last one gives a negative distance rather
    // than wrapping. For example, current 52000 and last 51650 gives 350.
    const qint64 travelled = qint64(v.CurrentVehicle.Mileage) - last.Mileage;
    // Only an exact zero shows "N/A"; a negative distance is shown as a number.
    lblmitravelled->setText(travelled == 0 ? tr("N/A") : QString::number(travelled));
    lblcurmi->setText(QString::number(v.CurrentVehicle.Mileage));
}

void FuelUpDialog::showComputedCost()
{
    // Only text that store::readMoney reads as an Amount sets price or total. Empty or malformed
    // text leaves that fact unset.
    fuel::FillFacts typed;
    double amount = 0;
    if (store::readMoney(txtprice->text(), amount) == store::MoneyText::Amount)
        typed.price = amount;
    if (store::readMoney(txttotal->text(), amount) == store::MoneyText::Amount)
        typed.total = amount;
    double volume = 0;
    // Without a readable volume above zero, withCost is not called and no hint can appear.
    const bool hasVolume = store::readDecimal(txtnewgas->text(), volume) && volume > 0;
    const fuel::FillFacts computed = hasVolume ? fuel::withCost(typed, volume) : typed;
    // A hint shows only for a fact the owner did not type and withCost supplied. Totals use 2
    // decimals and prices 3. As a placeholder it is visible only while its box is empty.
    txttotal->setPlaceholderText(!typed.total && computed.total ? store::moneyBoxText(*computed.total, 2) : QString());
    txtprice->setPlaceholderText(!typed.price && computed.price ? store::moneyBoxText(*computed.price, 3) : QString());
}

void FuelUpDialog::save()
{
    const status::VehicleSession &v = m_vehicle->state();
    // A record past the limit would leave a log the main screen cannot load;
    // nothing is asked or written before this is settled.
    if (fuel::fuelLogFull(v.CurrentVehicle.FileStem)) {
        ui::showMessage(store::fullLogMessage(fuel::fuelLogWords(v.CurrentVehicle.Units)), ui::Warning);
        return;
    }
    // Every box goes over as raw text. Parsing and every check belong to checkFuelUp, which also
    // gets the last record, the average, the whole log with its facts, the locale and today's
    // date.
    fuel::FuelUpInput input;
    input.dateText = txtnewdate->text();
    input.mileageText = txtnewmi->text();
    input.gallonsText = txtnewgas->text();
    input.today = ui::today();
    input.last = v.lastFuelRecord();
    input.currentMileage = v.CurrentVehicle.Mileage;
    input.avgMpg = v.AvgMpg;
    input.fuelUpdatePending = m_handOver.FuelUpdatePending;
    input.units = v.CurrentVehicle.Units;
    input.full = chkfull->isChecked();
    input.missedBefore = chkmissed->isChecked();
    input.priceText = txtprice->text();
    input.totalText = txttotal->text();
    input.locale = QLocale();
    input.log = v.FuelLog;
    input.logFacts = v.FuelFacts;

    // checkFuelUp calls this once for each prompt it raises, with the figures that prompt
    // concerns, and uses ask's answer to stop or go on.
    const fuel::FuelUpResult result = fuel::checkFuelUp(input, [this, &v](fuel::FuelUpPrompt prompt, const QString &figures) {
        const PromptBox box = promptBox(prompt, v.CurrentVehicle.Units);
        // An invalid date shows dateRefusal(). An empty wording, from the money prompt or the
        // fallback, shows store::notAmountMessage(). Every other wording goes through
        // ui::inDateOrder.
        QString text = prompt == fuel::FuelUpPrompt::InvalidDate ? dateRefusal()
            : box.text.isEmpty()                                  ? store::notAmountMessage()
                                                                  : ui::inDateOrder(box.text);
        // The figures a question is about: before a question of their own,
        // after the plausibility question's sentence.
        if (prompt == fuel::FuelUpPrompt::CostsDisagree)
            text = figures + u' ' + text;
        else if (!figures.isEmpty())
            text += QStringLiteral("\n\n") + figures;
        // The message's flags come straight from promptBox, so the buttons match the kind of
        // prompt.
        return ask(text, box.style);
    });
    // Invalid ends with a Critical message. Stopped moves focus to the field checkFuelUp names, or
    // leaves it where it is for None. Only Accepted goes on to store.
    switch (result.kind) {
    case fuel::FuelUpResult::Invalid:
        ui::showMessage(criticalError(), ui::Critical);
        return;
    case fuel::FuelUpResult::Stopped:
        switch (result.focus) {
        case fuel::FuelUpField::Date: focusOn(txtnewdate); break;
        case fuel::FuelUpField::Mileage: focusOn(txtnewmi); break;
        case fuel::FuelUpField::Gallons: focusOn(txtnewgas); break;
        case fuel::FuelUpField::Price: focusOn(txtprice); break;
        case fuel::FuelUpField::Total: focusOn(txttotal); break;
        case fuel::FuelUpField::None: break;
        }
        return;
    case fuel::FuelUpResult::Accepted:
        break;
    }

    // The registry takes a reading that raises the odometer, as typed; else
    // the mileage update's reading handed over, which waits for this fuel-up.
    QString newMileage;
    // A reading that raised the odometer wins over the handed-over one, and with neither the
    // string stays empty.
    if (result.raiseMileage)
        newMileage = txtnewmi->text();
    else if (m_handOver.FuelUpdatePending)
        newMileage = m_handOver.NewMileage;
    // Written from the registry as it is now, never from the one read with
    // the vehicle.
    const store::ChangeResult stored = m_vehicle->recordFuelUp(result.record, result.facts, newMileage, ui::today());
    // On failure the dialog stays open with its boxes intact, so OK can be pressed again or the
    // dialog cancelled.
    if (!stored.done()) {
        ui::showMessage(store::changeFailureMessage(tr("The fuel-up"), stored), ui::Critical);
        return;
    }
    // Closed only after the vehicle reports the change done.
    ui::Unload(this);
}

