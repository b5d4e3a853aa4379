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

void showFileError()
{
    ui::showMessage(QString::fromUtf8(setup::kFileErrorMessage), ui::Warning);
}

} // namespace

NewVehicleDialog::NewVehicleDialog(std::shared_ptr<setup::Wizard> wizard)
    : ui::Form(QStringLiteral("frmGetInfo")), m_wizard(std::move(wizard))
{
    setWindowTitle(QStringLiteral("TVN - Setup"));

    auto *frame = ui::makeFrame(this, QStringLiteral("Frame1"), QStringLiteral("SETUP NEW VEHICLE"));
    auto *inside = new QVBoxLayout(frame);
    int labels = 0;
    auto label = [&](const QString &text) {
        return ui::makeLabel(frame, QStringLiteral("Label%1").arg(++labels), text);
    };
    // The three boxes stand one under the other, their texts to the left.
    auto *boxRows = new QGridLayout;
    boxRows->setColumnStretch(2, 1);
    // The texts beside a box end in an arrow that a screen reader would
    // spell out; the box announces the sentence without it.
    auto spoken = [](QString text) { return text.remove(QStringLiteral("-->")).simplified(); };
    auto boxRow = [&](const QString &before, const QString &bold, const QString &after, QWidget *box) {
        auto *text = new QHBoxLayout;
        text->setSpacing(4);
        text->addWidget(plainLabel(frame, QStringLiteral("Label%1").arg(++labels), before));
        text->addWidget(boldLabel(frame, QStringLiteral("Label%1").arg(++labels), bold));
        QLabel *last = plainLabel(frame, QStringLiteral("Label%1").arg(++labels), after);
        last->setBuddy(box);
        box->setAccessibleName(spoken(before + QLatin1Char(' ') + bold + QLatin1Char(' ') + after));
        text->addWidget(last);
        text->addStretch(1);
        const int row = boxRows->rowCount();
        boxRows->addLayout(text, row, 0);
        boxRows->addWidget(box, row, 1);
    };
    auto questionRow = [&](const QString &question, QWidget *box) {
        auto *row = new QHBoxLayout;
        QLabel *text = plainLabel(frame, QStringLiteral("Label%1").arg(++labels), question);
        text->setBuddy(box);
        box->setAccessibleName(spoken(question));
        row->addWidget(text);
        row->addWidget(box);
        row->addStretch(1);
        inside->addLayout(row);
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

    inside->addWidget(label(QStringLiteral(
        "Please enter the following preliminary information to set up a profile for your vehicle. "
        "You must finish ALL the setup screens to correctly setup your vehicle. You can modify the "
        "settings later.")));
    inside->addSpacing(6);
    boxRow(QStringLiteral("Enter the"), QStringLiteral("YEAR"),
           QStringLiteral("of your vehicle (Example: 1999)  -->"), txtyear);
    boxRow(QStringLiteral("Enter a"), QStringLiteral("DESCRIPTION"),
           QStringLiteral("of your vehicle (Example: Bob's Bomber LX)  -->"), txtdesc);
    boxRow(QStringLiteral("Choose the"), QStringLiteral("UNITS"),
           QStringLiteral("you count in for this vehicle  -->"), cbounits);
    boxRow(QStringLiteral("Enter the"), QStringLiteral("CURRENT MILEAGE"),
           QStringLiteral("of your vehicle (Example: 27999)  -->"), txtcurmi);
    inside->addLayout(boxRows);
    inside->addSpacing(6);
    inside->addWidget(label(QStringLiteral(
        "This program has a Gas Mileage Tracking feature. It will do the following for you:")));
    inside->addWidget(label(QStringLiteral(
        "-- Monitor current and average gas mileage, monitor long-term increases or decreases in your "
        "gas mileage to alert you to potential problems, and keep a continuous gas mileage log you can "
        "view or print.")));
    questionRow(QStringLiteral("Would you like to track gas mileage on this vehicle?  -->"), cbogaslog);
    inside->addSpacing(6);
    inside->addWidget(label(QStringLiteral(
        "This program also has a Maintenance Log feature. It will do the following for you:")));
    inside->addWidget(label(QStringLiteral(
        "-- Keep a continuous maintenance log with the date, mileage, and nature of all maintenance to "
        "your vehicle, as recommended by this program. It is a useful reference, especially if you want "
        "to sell your vehicle and be able to show prospective owners the vehicle's maintenance history.")));
    questionRow(QStringLiteral("Would you like to keep a maintenance log for this vehicle?  -->"), cbomailog);
    inside->addSpacing(6);
    inside->addWidget(label(QStringLiteral(
        "The following screens set up maintenance intervals. Please have your owner's manual handy; or, "
        "you may accept or modify the  default settings. The maintenance phases are as follows:")));
    for (const QString &phase :
         {QStringLiteral("Phase I Maintenance -- recommended and routine maintenance for your vehicle."),
          QStringLiteral("Phase II Maintenance -- miscellaneous other necessary maintenance items"),
          QStringLiteral("Phase III Maintenance -- schedule fluid level checks. May not be necessary for your vehicle"),
          QStringLiteral("Phase IV Maintenance -- other maintenance items. May not be applicable to you -- good "
                         "for mechanics.")})
        inside->addWidget(label(phase));

    auto *cmdgetinfo = ui::makeButton(frame, QStringLiteral("cmdgetinfo"), QStringLiteral(">> Continue >>"));
    // Nothing is written before Continue: Cancel and Escape simply leave.
    auto *cmdcancel = ui::makeButton(frame, QStringLiteral("cmdcancel"), QStringLiteral("Cancel"));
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
        const store::VehicleUnits units = chosenUnits();
        ui::sayCaptions(this, [&units](const QString &text) { return store::inUnits(text, units); });
    });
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
        box->addItem(kYes);
        box->addItem(kNo);
        box->setCurrentText(kYes);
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
    const setup::ProfileCheck check = setup::checkProfile(year, description, mileage);
    switch (check.outcome) {
    case setup::ProfileCheck::Refused:
        ui::showMessage(store::inUnits(check.message, units), ui::Warning);
        switch (check.box) {
        case setup::ProfileBox::Year: txtyear->setFocus(); break;
        case setup::ProfileBox::Description: txtdesc->setFocus(); break;
        case setup::ProfileBox::Mileage: txtcurmi->setFocus(); break;
        case setup::ProfileBox::None: break;
        }
        return;
    case setup::ProfileCheck::FileError:
        showFileError();
        return;
    case setup::ProfileCheck::AskZeroMileage:
        if (ui::showMessage(store::inUnits(check.message, units), ui::YesNo) == ui::No) {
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
    v.record.GasLog = cbogaslog->currentText();
    v.record.MaintLog = cbomailog->currentText();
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
        ui::showMessage(ui::withReason(QString::fromUtf8(setup::kFileErrorMessage),
                                  store::changeFailureMessage(QStringLiteral("The registration of %1").arg(description),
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
