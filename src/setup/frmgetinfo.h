#pragma once
// The new vehicle profile: year, description, mileage and the two logs of a
// new vehicle; Continue registers it and starts the setup screens.
#include "setup/wizard.h"
#include "store/units.h"
#include "ui/forms.h"

#include <memory>

class QComboBox;
class QLineEdit;

class frmGetInfo : public ui::Form {
    Q_OBJECT
public:
    // A wizard for a new vehicle: its Schedule holds the default catalogue.
    explicit frmGetInfo(std::shared_ptr<setup::Wizard> wizard);

    const setup::Wizard &wizard() const { return *m_wizard; }

    // ">> Continue >>"
    void cmdgetinfo_Click();

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;

private:
    store::VehicleUnits chosenUnits() const;

    const std::shared_ptr<setup::Wizard> m_wizard;
    QLineEdit *txtyear;
    QLineEdit *txtdesc;
    QLineEdit *txtcurmi;
    QComboBox *cbogaslog;
    QComboBox *cbomailog;
    QComboBox *cbounits;
};
