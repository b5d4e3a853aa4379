/*
 * Declares the mileage update dialog: a label for the current mileage, a field for the new one,
 * and OK, fuel-update and cancel buttons.
 */
#pragma once
#include "ui/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmmiupdate : public ui::Form {
    Q_OBJECT
public:
    frmmiupdate();

    void cmdok_Click();
    void cmdupdategas_Click();
    void cmdcancel_Click();

protected:
    void Form_Load() override;

private:
    QLabel *lblcurmi;
    QLineEdit *txtnewmi;
    QPushButton *cmdupdategas;
};
