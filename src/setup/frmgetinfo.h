#pragma once
// The new vehicle profile: year, description, mileage and the two logs of a
// new vehicle; Continue registers it and starts the setup screens.
#include "ui/forms.h"

class QComboBox;
class QLineEdit;

class frmGetInfo : public ui::Form {
    Q_OBJECT
public:
    frmGetInfo();

    // ">> Continue >>"
    void cmdgetinfo_Click();

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;

private:
    QLineEdit *txtyear;
    QLineEdit *txtdesc;
    QLineEdit *txtcurmi;
    QComboBox *cbogaslog;
    QComboBox *cbomailog;
};
