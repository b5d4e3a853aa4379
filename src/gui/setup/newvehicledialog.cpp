#include "gui/setup/newvehicledialog.h"

#include "core/setup/estimates.h"
#include "core/setup/profile.h"
#include "core/store/estimated.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/values.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What the registry stores for a log kept or not, whatever the box shows.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");

QLabel *boldLabel(QWidget *parent, const QString &name, const QString &caption)
{
    QLabel *label = ui::makeLabel(parent, name, caption);
    label->setWordWrap(false);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &caption)
{
    QLabel *label = ui::makeLabel(parent, name, caption);
    label->setWordWrap(false);
    return label;
}

// The texts beside a box end in an arrow that a screen reader would spell
// out; the box announces the sentence without it.
QString spoken(QString text)
{
    return text.remove(QStringLiteral("-->")).simplified();
}

} // namespace

NewVehicleDialog::NewVehicleDialog(std::shared_ptr<setup::Wizard> wizard)
    : ui::Form(QStringLiteral("frmGetInfo")), m_wizard(std::move(wizard))
{
    setWindowTitle(tr("TVN - Setup"));

    auto *frame = ui::makeFrame(this, QStringLiteral("Frame1"), tr("SETUP NEW VEHICLE"));
    auto *inside = new QVBoxLayout(frame);
    int labels = 0;
    auto label = [&](const QString &text) {
        return ui::makeLabel(frame, QStringLiteral("Label%1").arg(++labels), text);
    };
    // The three boxes stand one under the other, their texts to the left.
    auto *boxRows = new QGridLayout;
    boxRows->setColumnStretch(2, 1);
    // Returns the bold label, whose text may name a unit.
    auto boxRow = [&](const QString &before, const QString &bold, const QString &after, QWidget *box) {
        auto *text = new QHBoxLayout;
        text->setSpacing(4);
        text->addWidget(plainLabel(frame, QStringLiteral("Label%1").arg(++labels), before));
        QLabel *boldText = boldLabel(frame, QStringLiteral("Label%1").arg(++labels), bold);
        text->addWidget(boldText);
        QLabel *last = plainLabel(frame, QStringLiteral("Label%1").arg(++labels), after);
        last->setBuddy(box);
        box->setAccessibleName(spoken(before + QLatin1Char(' ') + bold + QLatin1Char(' ') + after));
        text->addWidget(last);
        text->addStretch(1);
        const int row = boxRows->rowCount();
        boxRows->addLayout(text, row, 0);
        boxRows->addWidget(box, row, 1);
        return boldText;
    };
    auto questionRow = [&](const QString &question, QWidget *box) {
        auto *row = new QHBoxLayout;
        QLabel *text = plainLabel(frame, QStringLiteral("Label%1").arg(++labels), question);
        text->setBuddy(box);
        // A drop-down is announced by its name only when it has one from the
        // start; one whose text names a unit gets it from sayUnits().
        if (!question.isEmpty())
            box->setAccessibleName(spoken(question));
        row->addWidget(text);
        row->addWidget(box);
        row->addStretch(1);
        inside->addLayout(row);
        return text;
    };
    auto sized = [](QLineEdit *box, int characters) {
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(characters + 1, QLatin1Char('W'))) + 12);
        return box;
    };

    txtyear = sized(ui::makeTextBox(frame, QStringLiteral("txtyear"), 4), 4);
    txtdesc = sized(ui::makeTextBox(frame, QStringLiteral("txtdesc"), 20), 16);
    cbounits = ui::makeDropDown(frame, QStringLiteral("cbounits"));
    txtcurmi = sized(ui::makeTextBox(frame, QStringLiteral("txtcurmi"), 6), 6);
    cbogaslog = ui::makeDropDown(frame, QStringLiteral("cbogaslog"));
    cbomailog = ui::makeDropDown(frame, QStringLiteral("cbomailog"));

    inside->addWidget(label(tr(
        "Please enter the following preliminary information to set up a profile for your vehicle. "
        "You must finish ALL the setup screens to correctly setup your vehicle. You can modify the "
        "settings later.")));
    inside->addSpacing(6);
    boxRow(tr("Enter the"), tr("YEAR"), tr("of your vehicle (Example: 1999)  -->"), txtyear);
    boxRow(tr("Enter a"), tr("DESCRIPTION"), tr("of your vehicle (Example: Bob's Bomber LX)  -->"), txtdesc);
    boxRow(tr("Choose the"), tr("UNITS"), tr("you count in for this vehicle  -->"), cbounits);
    // The texts that name a unit are said by sayUnits().
    m_mileageLabel = boxRow(tr("Enter the"), QString(), tr("of your vehicle (Example: 27999)  -->"), txtcurmi);
    inside->addLayout(boxRows);
    inside->addSpacing(6);
    m_fuelTitle = label(QString());
    inside->addWidget(m_fuelTitle);
    m_fuelText = label(QString());
    inside->addWidget(m_fuelText);
    m_fuelQuestion = questionRow(QString(), cbogaslog);
    inside->addSpacing(6);
    inside->addWidget(label(tr(
        "This program also has a Maintenance Log feature. It will do the following for you:")));
    m_maintText = label(QString());
    inside->addWidget(m_maintText);
    questionRow(tr("Would you like to keep a maintenance log for this vehicle?  -->"), cbomailog);
    inside->addSpacing(6);
    inside->addWidget(label(tr(
        "The following screens set up maintenance intervals. Please have your owner's manual handy; or, "
        "you may accept or modify the  default settings. The maintenance phases are as follows:")));
    for (const QString &phase :
         {tr("Phase I Maintenance -- recommended and routine maintenance for your vehicle."),
          tr("Phase II Maintenance -- miscellaneous other necessary maintenance items"),
          tr("Phase III Maintenance -- schedule fluid level checks. May not be necessary for your vehicle"),
          tr("Phase IV Maintenance -- other maintenance items. May not be applicable to you -- good "
             "for mechanics.")})
        inside->addWidget(label(phase));
    sayUnits({});

    auto *cmdgetinfo = ui::makeButton(frame, QStringLiteral("cmdgetinfo"), tr(">> Continue >>"));
    // Nothing is written before Continue: Cancel and Escape simply leave.
    auto *cmdcancel = ui::makeButton(frame, QStringLiteral("cmdcancel"), tr("Cancel"));
    ui::setDefaultAndCancel(this, cmdgetinfo, cmdcancel);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cmdcancel);
    buttonRow->addWidget(cmdgetinfo);
    buttonRow->addStretch(1);
    inside->addLayout(buttonRow);
    connect(cmdcancel, &QPushButton::clicked, this, [this] { ui::Unload(this); });
    // Left to right, as they stand.
    QWidget::setTabOrder(cbomailog, cmdcancel);
    QWidget::setTabOrder(cmdcancel, cmdgetinfo);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    frame->setMinimumWidth(ui::twips(9000));

    connect(cmdgetinfo, &QPushButton::clicked, this, &NewVehicleDialog::proceed);

    // Every text that names a unit follows the choice, what a screen
    // reader announces for a box included.
    connect(cbounits, &QComboBox::currentIndexChanged, this, [this] {
        sayUnits(chosenUnits());
        if (property("torvaneWindow").toBool())
            ui::completeForKeyboard(this);
    });
}

void NewVehicleDialog::sayUnits(const store::VehicleUnits &units)
{
    m_mileageLabel->setText(store::byUnits(units, tr("CURRENT MILEAGE"), tr("CURRENT ODOMETER")));
    txtcurmi->setAccessibleName(spoken(tr("Enter the") + QLatin1Char(' ') + m_mileageLabel->text() + QLatin1Char(' ')
                                       + tr("of your vehicle (Example: 27999)  -->")));
    const QString fuelTracking =
        tr("This program has a Fuel Economy Tracking feature. It will do the following for you:");
    m_fuelTitle->setText(store::byUnits(
        units, tr("This program has a Gas Mileage Tracking feature. It will do the following for you:"),
        fuelTracking, fuelTracking, fuelTracking));
    const QString economyText =
        tr("-- Monitor current and average fuel economy, monitor long-term increases or decreases in your "
           "fuel economy to alert you to potential problems, and keep a continuous fuel economy log you can "
           "view or print.");
    m_fuelText->setText(store::byUnits(
        units,
        tr("-- Monitor current and average gas mileage, monitor long-term increases or decreases in your "
           "gas mileage to alert you to potential problems, and keep a continuous gas mileage log you can "
           "view or print."),
        economyText,
        tr("-- Monitor current and average fuel use, monitor long-term increases or decreases in your "
           "fuel use to alert you to potential problems, and keep a continuous fuel use log you can "
           "view or print."),
        economyText));
    const QString economyQuestion = tr("Would you like to track fuel economy on this vehicle?  -->");
    const QString question = store::byUnits(units, tr("Would you like to track gas mileage on this vehicle?  -->"),
                                            economyQuestion, tr("Would you like to track fuel use on this vehicle?  -->"),
                                            economyQuestion);
    m_fuelQuestion->setText(question);
    cbogaslog->setAccessibleName(spoken(question));
    m_maintText->setText(store::byUnits(
        units,
        tr("-- Keep a continuous maintenance log with the date, mileage, and nature of all maintenance to "
           "your vehicle, as recommended by this program. It is a useful reference, especially if you want "
           "to sell your vehicle and be able to show prospective owners the vehicle's maintenance history."),
        tr("-- Keep a continuous maintenance log with the date, odometer reading, and nature of all maintenance "
           "to your vehicle, as recommended by this program. It is a useful reference, especially if you want "
           "to sell your vehicle and be able to show prospective owners the vehicle's maintenance history.")));
}

store::VehicleUnits NewVehicleDialog::chosenUnits() const
{
    const QList<store::VehicleUnits> choices = store::unitChoices();
    const int row = cbounits->currentIndex();
    return row >= 0 && row < choices.size() ? choices.at(row) : store::VehicleUnits{};
}

void NewVehicleDialog::load()
{
    for (QComboBox *box : {cbogaslog, cbomailog}) {
        box->addItem(tr("YES"), kYes);
        box->addItem(tr("NO"), kNo);
        box->setCurrentIndex(0);
    }
    const QList<store::VehicleUnits> choices = store::unitChoices();
    for (const store::VehicleUnits &choice : choices)
        cbounits->addItem(store::unitChoiceText(choice));
    // Without a locale of its own the system says nothing about units: the
    // program's first units stand.
    const QLocale locale;
    const store::VehicleUnits preset = locale.language() == QLocale::C
        ? store::VehicleUnits{}
        : store::unitsForMeasurementSystem(locale.measurementSystem());
    cbounits->setCurrentIndex(int(choices.indexOf(preset)));
    // As wide as its rows and as high as its wrapped texts need: a window
    // sized by Qt alone is kept to two thirds of the screen and squeezes
    // its boxes.
    resize(sizeHint().width(), height());
    ui::makeResizable(this);
}

bool NewVehicleDialog::keepLoaded()
{
    // Whether abandoned or registered, the owner is back at the selection.
    if (m_wizard->showSelection)
        m_wizard->showSelection();
    return false;
}

void NewVehicleDialog::proceed()
{
    const QString year = txtyear->text();
    const QString description = txtdesc->text();
    const QString mileage = txtcurmi->text();
    const store::VehicleUnits units = chosenUnits();
    const setup::ProfileCheck check = setup::checkProfile(year, description, mileage, units);
    switch (check.outcome) {
    case setup::ProfileCheck::Refused:
        ui::showMessage(check.message, ui::Warning);
        switch (check.box) {
        case setup::ProfileBox::Year: txtyear->setFocus(); break;
        case setup::ProfileBox::Description: txtdesc->setFocus(); break;
        case setup::ProfileBox::Mileage: txtcurmi->setFocus(); break;
        case setup::ProfileBox::None: break;
        }
        return;
    case setup::ProfileCheck::FileError:
        ui::showMessage(setup::fileErrorMessage(), ui::Warning);
        return;
    case setup::ProfileCheck::AskZeroMileage:
        if (ui::showMessage(check.message, ui::YesNo) == ui::No) {
            txtcurmi->setFocus();
            return;
        }
        break;
    case setup::ProfileCheck::Accepted:
        break;
    }

    const QDate today = ui::today();
    setup::NewVehicle v;
    v.record.Year = year;
    v.record.Description = description;
    v.record.Mileage = setup::registeredMileage(mileage);
    v.record.GasLog = cbogaslog->currentData().toString();
    v.record.MaintLog = cbomailog->currentData().toString();
    v.record.FileStem = check.stem;
    v.record.MileageDate = today;
    v.units = units;
    store::toInt32(check.mileage, v.mileage); // six digits at most: always fits
    qint16 modelYear = 0;
    store::toInt16(store::Val(year), modelYear); // 1900..2050, checked above
    // The estimated schedule is written with the rest, so that a vehicle
    // whose setup is left before its last screen still opens; that screen
    // replaces it with the owner's choices. A copy: a click that fails must
    // leave the catalogue as it was for the next.
    v.schedule = m_wizard->vehicle->Schedule;
    setup::catalogueInUnits(v.schedule, units);
    setup::EstimateServiceHistory(v.schedule, v.mileage, modelYear, today);

    // Every file of the vehicle or none: a registry line without its
    // schedule would be a vehicle that cannot be opened.
    const store::ChangeResult result = setup::registerVehicle(v);
    if (!result.done()) {
        ui::showMessage(ui::withReason(setup::fileErrorMessage(),
                                  store::changeFailureMessage(tr("The registration of %1").arg(description),
                                                              result)),
                   ui::Warning);
        return;
    }

    status::VehicleSession &vehicle = *m_wizard->vehicle;
    vehicle.CurrentVehicle.Year = modelYear;
    vehicle.CurrentVehicle.Description = description;
    vehicle.CurrentVehicle.FileStem = check.stem;
    vehicle.CurrentVehicle.Mileage = v.mileage;
    vehicle.CurrentVehicle.Units = units;
    vehicle.Schedule = v.schedule;
    vehicle.Estimated = store::allCatalogueItems();
    const std::shared_ptr<setup::Wizard> wizard = m_wizard;
    ui::Unload(this);
    setup::showFirstSetupScreen(wizard);
}
