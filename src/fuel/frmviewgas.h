#pragma once
#include "fuel/fuellogfile.h"
#include "status/vehiclesession.h"
#include "ui/forms.h"

#include <QList>

#include <memory>

class QChartView;
class QLabel;
class QTableWidget;

// The fuel log viewer: the log in odometer order, deletion of single
// fuel-ups, and the printed fuel usage report.
class frmviewgas : public ui::Form {
    Q_OBJECT
public:
    explicit frmviewgas(std::shared_ptr<status::VehicleSession> vehicle);

    // The fuel-ups in the grid, in odometer order, and how many rows hold one.
    const QList<fuel::FuelRecord> &FuelRows() const { return m_fuelRows; }
    int FuelGridRow() const { return m_fuelGridRow; }
    // A row was clicked (or picked by Enter) since the log was last shown.
    bool FuelGridClicked() const { return m_fuelGridClicked; }

    void grdfuel_Click();
    void Command1_Click(); // print
    void Command2_Click(); // return to the main screen
    void Command3_Click(); // delete the selected fuel-up
    void cmdExport_Click();
    void cmdImport_Click();

protected:
    void Form_Load() override;

private:
    // Puts a log as read into the rows, the grid and the chart.
    void showLog(const fuel::FuelLogRead &log);
    void fillRow(int row);
    // Draws the chart of a log given in file order, or says why there is none.
    void showChart(const QList<fuel::FuelRecord> &fileOrder);

    const std::shared_ptr<status::VehicleSession> m_vehicle;
    QList<fuel::FuelRecord> m_fuelRows;
    int m_fuelGridRow = 0;
    bool m_fuelGridClicked = false;
    QTableWidget *grdfuel;
    QChartView *chtfuel;
    QLabel *lblnochart;
    // Deleting rewrites the file, so a log that could not be read whole
    // must not be rewritten.
    bool m_logComplete = false;
};
