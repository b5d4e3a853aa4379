#pragma once
// objectName: frmGetInfo
// The new vehicle profile: year, description, mileage and the two logs of a
// new vehicle; Continue registers it and starts the setup screens.
#include "gui/setup/wizard.h"
#include "core/store/units.h"
#include "gui/widgets/forms.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

class NewVehicleDialog : public ui::Form {
    Q_OBJECT
public:
    // A wizard for a new vehicle: its Schedule holds the default catalogue.
    explicit NewVehicleDialog(std::shared_ptr<setup::Wizard> wizard);

    const setup::Wizard &wizard() const { return *m_wizard; }

    // ">> Continue >>"
    void proceed();

protected:
    void load() override;
    bool keepLoaded() override;

private:
    store::VehicleUnits chosenUnits() const;
    // The texts that name a unit, said for the units chosen.
    void sayUnits(const store::VehicleUnits &units);

    const std::shared_ptr<setup::Wizard> m_wizard;
    QLineEdit *txtyear;
    QLineEdit *txtdesc;
    QLineEdit *txtcurmi;
    QComboBox *cbogaslog;
    QComboBox *cbomailog;
    QComboBox *cbounits;
    QLabel *m_mileageLabel;
    QLabel *m_fuelTitle;
    QLabel *m_fuelText;
    QLabel *m_fuelQuestion;
    QLabel *m_maintText;
};
