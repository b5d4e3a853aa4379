#pragma once
// objectName: frmviewgas
// The fuel log viewer ("frmviewgas"): the log in odometer order beside its chart, deletion
// of single fuel-ups, and the printed fuel usage report.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/status/vehicle.h"
#include "gui/widgets/logviewer.h"

#include <QList>

#include <optional>

#include <memory>

class QLabel;

namespace ui {
class Chart;
}

class FuelLogView : public ui::LogViewer {
    Q_OBJECT
public:
    explicit FuelLogView(std::shared_ptr<status::Vehicle> vehicle);

    // The fuel-ups in the grid, in odometer order, and how many rows hold one.
    const QList<fuel::FuelRecord> &FuelRows() const { return m_fuelRows; }
    int FuelGridRow() const { return GridRow(); }
    bool FuelGridClicked() const { return GridClicked(); }

    void exportLog() override;
    void importLog() override;
    void undoImport() override;

protected:
    void showWholeLog() override;
    bool mayDelete(int row) override;
    bool logUnchanged() override;
    bool deleteEntry(int row, QString &failure) override;
    void entryDeleted() override;
    QString cellText(int row, int column) const override;
    void printReport() override;

private:
    // What an import or its undoing calls once the files changed.
    std::function<void()> refresher() const;
    // Puts a log as read into the rows, the grid and the chart.
    void showLog(const fuel::FuelLogRead &log);
    // The rows' figures, in the grid's order: none where a fill-up has none.
    QList<std::optional<double>> rowEconomy() const;
    // Works out what the grid's rows show beside each fill-up.
    void fillRows();
    // Draws the chart of a log with its facts, or says why there is none.
    void showChart(const QList<fuel::FuelRecord> &fileOrder, const QList<fuel::FillFacts> &facts);
    // The chart's key beneath it, in the colours the chart draws.
    void showChartKey();

    const std::shared_ptr<status::Vehicle> m_vehicle;
    // This viewer's own deletion is shown already when the vehicle tells of it.
    bool m_deleting = false;
    QList<fuel::FuelRecord> m_fuelRows;
    QList<fuel::FillFacts> m_fuelFacts; // aligned with m_fuelRows
    QList<std::optional<double>> m_rowEconomy; // aligned with m_fuelRows
    ui::Chart *chtfuel;
    QLabel *lblnochart;
    QLabel *lblchartkey;
};
