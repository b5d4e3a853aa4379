#pragma once
#include "fuel/fuellogfile.h"
#include "ui/forms.h"

#include <QList>

class QChartView;
class QLabel;
class QTableWidget;

// The fuel log viewer: the log in odometer order, deletion of single
// fuel-ups, and the printed fuel usage report.
class frmviewgas : public ui::Form {
    Q_OBJECT
public:
    frmviewgas();

    void grdfuel_Click();
    void Command1_Click(); // print
    void Command2_Click(); // return to the main screen
    void Command3_Click(); // delete the selected fuel-up
    void cmdExport_Click();
    void cmdImport_Click();

protected:
    void Form_Load() override;

private:
    // Puts a log as read into FuelRows, the grid and the chart.
    void showLog(const fuel::FuelLogRead &log);
    void fillRow(int row);
    // Draws the chart of a log given in file order, or says why there is none.
    void showChart(const QList<fuel::FuelRecord> &fileOrder);

    QTableWidget *grdfuel;
    QChartView *chtfuel;
    QLabel *lblnochart;
    // Deleting rewrites the file, so a log that could not be read whole
    // must not be rewritten.
    bool m_logComplete = false;
};
