#pragma once
// The new vehicle profile: year, description, mileage and the two logs of a
// new vehicle; Continue registers it and starts the setup screens.
#include "store/units.h"
#include "ui/forms.h"

#include <QList>
#include <utility>

class QComboBox;
class QLabel;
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
    store::VehicleUnits chosenUnits() const;

    QLineEdit *txtyear;
    QLineEdit *txtdesc;
    QLineEdit *txtcurmi;
    QComboBox *cbogaslog;
    QComboBox *cbomailog;
    QComboBox *cbounits;
    QList<std::pair<QLabel *, QString>> unitTexts; // each label and its text in miles
};
