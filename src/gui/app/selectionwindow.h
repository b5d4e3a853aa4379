#pragma once
// objectName: frmSelectCar
// The vehicle selection screen: the program's home. It opens a vehicle's
// main screen, starts a new vehicle's setup, deletes a vehicle, and leads to
// backup, restore, help and About; every screen it opens returns here.
#include "core/store/registry.h"
#include "gui/widgets/forms.h"

#include <QStringList>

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
    // The registry lines that cannot be used, as last told: not told again
    // on each return to the selection screen while the same lines stand.
    QStringList RefusedLinesTold;
};

} // namespace app

class SelectionWindow : public ui::Form {
    Q_OBJECT
public:
    explicit SelectionWindow(std::shared_ptr<app::ProgramState> program = std::make_shared<app::ProgramState>());
    // Shows the selection screen: the loaded one, or a new one that carries
    // the program's state on.
    static SelectionWindow *showScreen(const std::shared_ptr<app::ProgramState> &program);

    const app::ProgramState &program() const { return *m_program; }

    // The actions of its buttons, callable as a click would.
    void openSelectedEntry();
    void selectVehicle();
    void deleteVehicle();
    void openBackup();
    void showHelp();
    void exitProgram();
    void restoreBackup();
    void showAbout();
    // Switches the login reminder for this owner.
    void toggleReminder();

protected:
    void load() override;
    void unloading() override;

private:
    void fillVehicleList();
    // What deleting the vehicle removes, named under the question.
    static QString whatDeletingTakes(const store::VehicleRecord &record);
    void deleteRefusedLine(const QByteArray &line);
    void showBackup();
    // Brings the selection screen back, for the screens opened from here.
    std::function<void()> returnHere() const;

    const std::shared_ptr<app::ProgramState> m_program;
    QListWidget *lstCarlist;
    QPushButton *m_selectButton;
    QCheckBox *chkRemind;
};
