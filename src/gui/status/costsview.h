#pragma once
// objectName: frmCosts
// What the vehicle costs ("frmCosts"): fuel and maintenance per year and for all time,
// per distance and per volume, beside a chart of the money spent each
// month; printed as a report and exported as CSV.
#include "core/status/costs.h"
#include "core/status/vehicle.h"
#include "gui/widgets/forms.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

namespace ui {
class Chart;
}

class CostsView : public ui::Form {
    Q_OBJECT
public:
    explicit CostsView(std::shared_ptr<status::Vehicle> vehicle);

    // The costs as the logs hold them now.
    const status::VehicleCosts &costs() const { return m_costs; }

    void print();
    void exportCosts();
    void returnToVehicle();

protected:
    void load() override;

private:
    // Reads the logs' costs and shows them.
    status::CostsRead showCosts();
    void showTable();
    void showChart();
    void printReport();

    const std::shared_ptr<status::Vehicle> m_vehicle;
    status::VehicleCosts m_costs;
    bool m_read = false; // the logs were read whole
    QTableWidget *grdcosts;
    QLabel *lblnote;
    ui::Chart *chtcosts;
    QLabel *lblnochart;
    QPushButton *m_printButton;
};
