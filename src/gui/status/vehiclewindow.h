#pragma once
// The vehicle's main screen: it opens the vehicle (reads its session) and
// every dialog of the vehicle, and reloads itself when one reports a change.
#include "core/status/duelists.h"
#include "core/status/vehiclesession.h"
#include "gui/widgets/forms.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

class VehicleWindow : public ui::Form {
    Q_OBJECT
public:
    // The vehicle the selection screen picked, by its year and description.
    // showSelection brings the selection screen back whenever this screen
    // closes (the opener's; this screen cannot link it).
    // factsTold: a facts file's error already told in this visit (see
    // VehicleSession::FuelFactsTold), when the screen is shown afresh.
    VehicleWindow(qint16 year, QString description, std::function<void()> showSelection, QString factsTold = {});
    // Shows the main screen of that vehicle: a loaded one as it is, or a new one.
    static VehicleWindow *open(qint16 year, const QString &description, std::function<void()> showSelection,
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

    void selectMileageRow(int row);
    void selectDateRow(int row);
    void openMileageRow(int row);
    void openDateRow(int row);
    // Enter on a list: the row with the keyboard focus, as a double-click.
    void openCurrentMileageRow();
    void openCurrentDateRow();
    void performMileageRowService();
    void performDateRowService();
    void updateMileage();  // mileage update
    void recordFuelUp(); // fuel-up
    void addMaintenanceEntry();  // maintenance log entry
    void viewMaintenanceLog();  // maintenance log viewer
    void viewFuelLog();  // fuel log viewer
    void viewCosts(); // costs
    void modifySetup();  // Modify Setup
    void exportSchedule(); // the schedule as CSV
    void returnToSelection();  // Return to Main Menu
    void showHelp();  // help

    // Closes this screen and shows the vehicle's main screen afresh, which
    // reads every file again.
    void reload();
    // The owner's place after a reload: the rows of these schedule items are
    // picked again in their lists (0: none), and the control of that name
    // takes the focus.
    void restorePlace(int mileageItem, int dateItem, const QString &focused);

protected:
    void load() override;
    bool keepLoaded() override;
    void unloading() override;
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
    QListWidget *m_mileageList, *m_dateList;
    QPushButton *m_mileageButton, *m_fuelUpButton, *m_addEntryButton, *m_maintenanceLogButton, *m_fuelLogButton, *m_costsButton, *m_modifySetupButton, *m_helpButton, *m_returnButton;
    QPushButton *m_mileageServiceButton, *m_dateServiceButton, *m_exportButton;
    bool m_placed = false;
};
