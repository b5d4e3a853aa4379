#pragma once
// What the vehicle costs: fuel and maintenance per year and for all time,
// per distance and per volume, beside a chart of the money spent each
// month; printed as a report and exported as CSV.
#include "status/costs.h"
#include "status/vehiclesession.h"
#include "ui/forms.h"

#include <memory>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class frmCosts : public ui::Form {
    Q_OBJECT
public:
    explicit frmCosts(std::shared_ptr<status::VehicleSession> vehicle);

    // The costs as this screen's load read them.
    const status::VehicleCosts &costs() const { return m_costs; }

    void Command1_Click(); // print
    void cmdExport_Click();
    void Command2_Click(); // return to the main screen

protected:
    void Form_Load() override;

private:
    void showTable();
    void showChart();
    void printCosts();

    const std::shared_ptr<status::VehicleSession> m_vehicle;
    status::VehicleCosts m_costs;
    bool m_read = false; // the logs were read whole
    QTableWidget *grdcosts;
    QLabel *lblnote;
    QChartView *chtcosts;
    QLabel *lblnochart;
    QPushButton *Command1;
};
