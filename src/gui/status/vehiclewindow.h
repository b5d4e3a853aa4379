#pragma once
// objectName: frmMainScreen
// The vehicle's main screen ("frmMainScreen"): it opens the vehicle (reads
// it into one status::Vehicle) and every dialog of the vehicle, and shows
// each change of the vehicle as it is made.
#include "core/status/duelists.h"
#include "core/status/vehicle.h"
#include "gui/widgets/forms.h"

#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLayout;
class QListWidget;
class QPushButton;

class VehicleWindow : public ui::Form {
    Q_OBJECT
public:
    // The vehicle the selection screen picked, by its year and description.
    // showSelection brings the selection screen back whenever this screen
    // closes (the opener's; this screen cannot link it).
    VehicleWindow(qint16 year, QString description, std::function<void()> showSelection);
    // Shows the main screen of that vehicle: a loaded one as it is, or a new one.
    static VehicleWindow *open(qint16 year, const QString &description, std::function<void()> showSelection);

    // The open vehicle, which every screen opened from here works through.
    const std::shared_ptr<status::Vehicle> &vehicle() const { return m_vehicle; }
    const status::VehicleSession &session() const { return m_vehicle->state(); }

    // The two due lists, and the row picked in each (-1: none).
    enum class DueList { Mileage, Date };
    int SelectedDueIndex(DueList list) const;
    // The mileage update's hand-over to the fuel-up dialog: set once "Update
    // fuel usage" was pressed, until the mileage or the fuel log changes.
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
    void writeCalendar();  // the due dates for the owner's calendar
    void returnToSelection();  // Return to Main Menu
    void showHelp();  // help

    // Reads every file of the vehicle again and shows it as a fresh load
    // does: nothing picked, no hand-over.
    void reload();
    // The owner's place after a reload: the rows of these schedule items are
    // picked again in their lists (0: none), and the control of that name
    // takes the focus.

protected:
    void load() override;
    void unloading() override;
    void showEvent(QShowEvent *event) override;

private:
    // The steps of building the screen.
    QLayout *buildHeading();
    QWidget *buildMileageFrame();
    QWidget *buildGasFrame();
    QLayout *buildLeftColumn();
    QWidget *buildNotice();
    QGroupBox *buildDueListFrame(const QString &frameName, const QString &listName, const QString &labelName,
                                 const QString &buttonName, QListWidget *&list, QPushButton *&button);
    QLayout *buildRightColumn();
    void connectLists();
    void connectActions();

    // What a read left: the owner told what failed, the screen showing it.
    void showRead(status::Vehicle::ReadResult result);
    // The vehicle's state in the controls showing `parts`.
    void showVehicle(status::Vehicle::Parts parts);
    void vehicleChanged(status::Vehicle::Parts parts);
    void showHeading();
    // The captions that name the vehicle's units, each chosen whole.
    void showUnitCaptions(const store::VehicleUnits &units);
    void showDueLists();
    void showFuelSummary();
    // Every action acts on a vehicle read whole, and a log's on that log.
    void enableActions();
    // The one door to the vehicle's dialogs and viewers: none opens on a
    // vehicle that was not read whole.
    template <class Screen, class Make> void openScreen(Make make);
    void openServiceUpdate(DueList list, int row);

    const std::shared_ptr<status::Vehicle> m_vehicle;
    const std::function<void()> m_showSelection;
    int m_selected[2] = {-1, -1};
    bool m_fuelUpdatePending = false;
    QString m_newMileage;
    status::ServiceNotice m_notice;

    QLabel *lblCarName, *lbllastdate, *lblCurMi;
    QLabel *lblEstimate; // today's reading estimated, or why there is none
    QLabel *m_lastUpdatedCaption, *m_currentEconomyCaption, *m_averageEconomyCaption, *m_economyTrendCaption,
        *m_dueByMileageCaption;
    QGroupBox *m_mileageFrame, *m_economyFrame, *m_mileageDueFrame, *m_dateDueFrame;
    // The units the captions name; a vehicle is first shown in miles and US gallons.
    store::VehicleUnits m_captionUnits;
    QLabel *lblcurgasmi, *lblavggasmi, *lblgasstat;
    QLabel *lblcurgasunit, *lblavggasunit;
    QLabel *imgstatus, *lblsvcnotice, *lbldumi, *lbldudt;
    QListWidget *m_mileageList, *m_dateList;
    QPushButton *m_mileageButton, *m_fuelUpButton, *m_addEntryButton, *m_maintenanceLogButton, *m_fuelLogButton, *m_costsButton, *m_modifySetupButton, *m_helpButton, *m_returnButton;
    QPushButton *m_mileageServiceButton, *m_dateServiceButton, *m_exportButton, *m_calendarButton;
    bool m_placed = false;
};
