/*
 * Asks for a new odometer reading for the open vehicle. A checked reading is either stored through
 * the vehicle, or handed on unstored through fuelUpRequested when a fuel-up is pending. The
 * constructor chooses every caption by the vehicle's units and follows the vehicle, so the shown
 * reading tracks changes made elsewhere; load fills that reading and turns off the fuel button
 * when the fuel log is off. OK and "Update fuel usage" both end in save, which runs the typed text
 * through the update checks before anything happens; saveAndRecordFuelUp sets the pending flag
 * first, so that save takes the hand-over branch.
 */
#include "gui/status/mileagedialog.h"

#include "gui/widgets/procedures.h"
#include "core/status/servicechange.h"
#include "core/status/updatechecks.h"
#include "core/store/registry.h"
#include "core/store/units.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "gui/widgets/msgbox.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

MileageDialog::MileageDialog(std::shared_ptr<status::Vehicle> vehicle, bool fuelUpdatePending)
    : ui::Form(QStringLiteral("frmmiupdate")), m_vehicle(std::move(vehicle)), m_fuelUpdatePending(fuelUpdatePending)
{
    // The units are read once here and choose every caption; the follower below refreshes only the
    // current reading, never these captions.
    const store::VehicleUnits units = m_vehicle->current().Units;
    setWindowTitle(ui::taskCaption(store::byUnits(units, tr("Mileage Update"), tr("Odometer Update")),
                                   m_vehicle->current().Description));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui::setFont(this, 8.25, false);
    resize(ui::twipsSize(3015, 3195));

    auto *label1 = ui::makeLabel(this, QStringLiteral("Label1"),
                                 store::byUnits(units, tr("Mileage Update"), tr("Odometer Update")));
    ui::setFont(label1, 12, true);
    auto *image1 = ui::makeImage(this, QStringLiteral("Image1"));
    image1->setFixedSize(32, 32);
    image1->setAccessibleName(store::byUnits(units, tr("Mileage log picture"), tr("Odometer log picture")));
    image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    auto *label2 = ui::makeLabel(this, QStringLiteral("Label2"),
                                 store::byUnits(units, tr("Current Mileage:"), tr("Current Odometer:")));
    lblcurmi = ui::makeLabel(this, QStringLiteral("lblcurmi"), QString());
    auto *label3 = ui::makeLabel(this, QStringLiteral("Label3"),
                                 store::byUnits(units, tr("Enter new mileage:"), tr("Enter new odometer reading:")));
    txtnewmi = ui::makeTextBox(this, QStringLiteral("txtnewmi"), 7);
    // Whole, beside the longer caption a kilometre vehicle gives it.
    ui::fitDigits(txtnewmi, txtnewmi->maxLength());
    cmdupdategas = ui::makeButton(this, QStringLiteral("cmdupdategas"), tr("Update fuel usage"));
    auto *cmdok = ui::makeButton(this, QStringLiteral("cmdok"), tr("OK"));
    auto *cmdcancel = ui::makeButton(this, QStringLiteral("cmdcancel"), tr("Cancel"));
    label3->setBuddy(txtnewmi);

    for (QLabel *l : {label1, label2, label3})
        l->setWordWrap(false);
    auto *top = new QHBoxLayout;
    top->addWidget(image1);
    top->addWidget(label1, 1);
    auto *grid = new QGridLayout;
    grid->addWidget(label2, 0, 0);
    grid->addWidget(lblcurmi, 0, 1);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(txtnewmi, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdcancel);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(grid);
    outer->addStretch(1);
    outer->addWidget(cmdupdategas);
    outer->addLayout(buttons);

    // A fixed border: the owner cannot resize the window.
    ui::fixSize(this);

    ui::setDefaultAndCancel(this, cmdok, cmdcancel);
    connect(cmdok, &QPushButton::clicked, this, &MileageDialog::save);
    // The fuel button does not save on its own: it goes through saveAndRecordFuelUp, which ends in
    // the same save as OK.
    connect(cmdupdategas, &QPushButton::clicked, this, &MileageDialog::saveAndRecordFuelUp);
    connect(cmdcancel, &QPushButton::clicked, this, &MileageDialog::cancel);
    // Only a change to the Mileage part redraws the label; changes to other parts of the vehicle
    // leave the dialog as it is.
    followVehicle(this, *m_vehicle, [this](status::Vehicle::Parts parts) {
        if (parts & status::Vehicle::Mileage)
            showCurrentMileage();
    });
}

void MileageDialog::load()
{
    // This is the only place the fuel button's enabled state is set, so a vehicle without a fuel
    // log keeps it off for the whole life of the dialog.
    if (!m_vehicle->current().GasLogOn)
        cmdupdategas->setEnabled(false);
    showCurrentMileage();
}

void MileageDialog::showCurrentMileage()
{
    // Shown as a plain integer, without the locale's digit grouping.
    lblcurmi->setText(QString::number(m_vehicle->current().Mileage));
}

void MileageDialog::save()
{
    const store::CurrentVehicleState &v = m_vehicle->current();
    const QString typed = txtnewmi->text();
    // The checks are shown in order. A Refuse check ends the save whatever the owner answers, and
    // any other check goes on only on Yes; an empty list lets the text straight through.
    for (const status::UpdateCheck &check : status::mileageUpdateChecks(typed, v.Mileage, v.Units)) {
        const int answer = ui::showMessage(ui::withDetail(check.text, check.detail), check.style);
        if (check.kind == status::UpdateCheck::Refuse || answer != ui::Yes) {
            txtnewmi->setFocus();
            return;
        }
    }

    // Handed to the fuel-up, which stores it with the fill-up as one change
    // (or not at all, when the fuel-up is cancelled).
    if (m_fuelUpdatePending) {
        // The dialog is unloaded before the signal is emitted, and the reading is not written here
        // at all.
        ui::Unload(this);
        emit fuelUpRequested(typed);
        return;
    }
    // Written from the file as it is now: the registry read with the
    // vehicle may hold lines that were deleted since.
    const store::ChangeResult result = m_vehicle->recordMileage(typed, ui::today());
    // On a failed write the dialog stays open with the typed text, so the owner can try again or
    // cancel.
    if (!result.done()) {
        ui::showMessage(store::changeFailureMessage(
                            store::byUnits(v.Units, tr("The new mileage"), tr("The new odometer reading")), result),
                        ui::Critical);
        txtnewmi->setFocus();
        return;
    }
    ui::Unload(this);
}

void MileageDialog::saveAndRecordFuelUp()
{
    // The flag has to be set before save so that save takes the hand-over branch.
    // fuelUsageRequested goes out first, and if a check then stops the save, the flag stays set
    // and the signal has already been sent.
    m_fuelUpdatePending = true;
    emit fuelUsageRequested();
    save();
}

void MileageDialog::cancel()
{
    ui::Unload(this);
}
