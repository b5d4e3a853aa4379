#pragma once
#include "ui/forms.h"

class QLabel;
class QLineEdit;

// The fuel-up dialog: checks one fuel-up, may raise the current mileage in
// the registry, appends the record and reloads the main screen.
class frmfuelupdate : public ui::Form {
    Q_OBJECT
public:
    frmfuelupdate();

    void txtnewdate_LostFocus();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *lbllastupdated;
    QLabel *lbllastmi;
    QLabel *lblcurmi;
    QLabel *lblmitravelled;
    QLineEdit *txtnewdate;
    QLineEdit *txtnewmi;
    QLineEdit *txtnewgas;
};
