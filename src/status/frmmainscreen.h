#pragma once
// The vehicle's main screen: it opens the vehicle (reads its session) and
// every dialog of the vehicle, and reloads itself when one reports a change.
#include "status/duelists.h"
#include "status/vehiclesession.h"
#include "ui/forms.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

class frmMainScreen : public ui::Form {
    Q_OBJECT
public:
    // The vehicle the selection screen picked, by its year and description.
    // showSelection brings the selection screen back whenever this screen
    // closes (the opener's; this screen cannot link it).
    // factsTold: a facts file's error already told in this visit (see
    // VehicleSession::FuelFactsTold), when the screen is shown afresh.
    frmMainScreen(qint16 year, QString description, std::function<void()> showSelection, QString factsTold = {});
    // Shows the main screen of that vehicle: a loaded one as it is, or a new one.
    static frmMainScreen *open(qint16 year, const QString &description, std::function<void()> showSelection,
                               QString factsTold = {});

    static constexpr int kWidth = 9390;
    static constexpr int kHeight = 6390;

    // The open vehicle as this screen's load read it.
    const status::VehicleSession &session() const { return *m_session; }

    // The two due lists, and the row picked in each (-1: none).
    enum class DueList { Mileage, Date };
    int SelectedDueIndex(DueList list) const;
    // The mileage update's hand-over to the fuel-up dialog: set once "Update
    // fuel usage" was pressed, until this screen loads again.
    bool FuelUpdatePending() const { return m_fuelUpdatePending; }
    QString NewMileage() const { return m_newMileage; }

    void lstmi_Click(int row);
    void lstdt_Click(int row);
    void lstmi_DblClick(int row);
    void lstdt_DblClick(int row);
    // Enter on a list: the row with the keyboard focus, as a double-click.
    void lstmi_Enter();
    void lstdt_Enter();
    void btnDueByMi_Click();
    void btnDueByDate_Click();
    void Command1_Click();  // mileage update
    void Command10_Click(); // fuel-up
    void Command2_Click();  // maintenance log entry
    void Command3_Click();  // maintenance log viewer
    void Command8_Click();  // fuel log viewer
    void Command11_Click(); // costs
    void Command4_Click();  // Modify Setup
    void cmdExport_Click(); // the schedule as CSV
    void Command7_Click();  // Return to Main Menu
    void Command9_Click();  // help

    // Closes this screen and shows the vehicle's main screen afresh, which
    // reads every file again.
    void reload();

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void showEvent(QShowEvent *event) override;

private:
    // Failed: the vehicle was not read whole, and nothing may act on it.
    // FuelLogOverfull: a gas log longer than the limit, which the gas log
    // viewer can bring back under it.
    enum class LoadResult { Done, Failed, Ended, FuelLogOverfull };
    LoadResult loadSequence();
    bool showDueLists();
    bool showFuelSummary();
    void openServiceUpdate(DueList list, int row);

    const std::shared_ptr<status::VehicleSession> m_session;
    const std::function<void()> m_showSelection;
    int m_selected[2] = {-1, -1};
    bool m_fuelUpdatePending = false;
    QString m_newMileage;
    // The load read every file of the vehicle: only then may an action
    // act on it (a gas log past its limit counts as read: its viewer mends it).
    bool m_vehicleRead = false;
    status::ServiceNotice m_notice;
    QString m_pictureError; // the status picture could not be shown

    QLabel *lblCarName, *lbllastdate, *lblCurMi;
    QLabel *lblcurgasmi, *lblavggasmi, *lblgasstat;
    QLabel *imgstatus, *lblsvcnotice, *lbldumi, *lbldudt;
    QListWidget *lstmi, *lstdt;
    QPushButton *Command1, *Command10, *Command2, *Command3, *Command8, *Command11, *Command4, *Command9, *Command7;
    QPushButton *btnDueByMi, *btnDueByDate, *cmdExport;
    bool m_placed = false;
};
