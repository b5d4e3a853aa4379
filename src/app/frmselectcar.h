#pragma once
#include "ui/forms.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QStatusBar;

class frmSelectCar : public ui::Form {
    Q_OBJECT
public:
    frmSelectCar();

    // The actions of its buttons, callable as a click would.
    void openSelectedEntry();
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    // Switches the login reminder for this owner.
    void chkRemind_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void fillVehicleList();

    QListWidget *lstCarlist;
    QPushButton *Command1;
    QCheckBox *chkRemind;
};
