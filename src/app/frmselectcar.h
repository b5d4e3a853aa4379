#pragma once
// The vehicle selection screen: the program's home. It opens a vehicle's
// main screen, starts a new vehicle's setup, deletes a vehicle, and leads to
// backup, restore, help and About; every screen it opens returns here.
#include "ui/forms.h"

#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace app {

// What lives as long as the program: handed from each selection screen to
// the next one the program shows.
struct ProgramState {
    // The last "Exit Program" found a backup reminder due: until the next
    // exit, leaving the backup screen ends the program.
    bool BackupDue = false;
};

} // namespace app

class frmSelectCar : public ui::Form {
    Q_OBJECT
public:
    explicit frmSelectCar(std::shared_ptr<app::ProgramState> program = std::make_shared<app::ProgramState>());
    // Shows the selection screen: the loaded one, or a new one that carries
    // the program's state on.
    static frmSelectCar *showScreen(const std::shared_ptr<app::ProgramState> &program);

    const app::ProgramState &program() const { return *m_program; }

    // The actions of its buttons, callable as a click would.
    void openSelectedEntry();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    // Switches the login reminder for this owner.
    void chkRemind_Click();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void fillVehicleList();
    void showBackup();
    // Brings the selection screen back, for the screens opened from here.
    std::function<void()> returnHere() const;

    const std::shared_ptr<app::ProgramState> m_program;
    QListWidget *lstCarlist;
    QPushButton *Command1;
    QCheckBox *chkRemind;
};
