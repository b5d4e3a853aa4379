#pragma once
// objectName: frmviewmaint
// The maintenance log viewer ("frmviewmaint"): the log in file order, deletion of single
// entries, and the printed log.
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/status/vehicle.h"
#include "gui/widgets/logviewer.h"

#include <memory>

class MaintenanceLogView : public ui::LogViewer {
    Q_OBJECT
public:
    explicit MaintenanceLogView(std::shared_ptr<status::Vehicle> vehicle);

    // The entries in the grid, in file order, and how many rows hold one.
    const QList<maintlog::LogEntry> &LogRows() const { return m_logRows; }
    int MaintGridRow() const { return GridRow(); }
    bool MaintGridClicked() const { return GridClicked(); }

    void exportLog() override;
    void importLog() override;
    void undoImport() override;

protected:
    void showWholeLog() override;
    bool logUnchanged() override;
    bool deleteEntry(int row, QString &failure) override;
    void printReport() override;
    QString cellText(int row, int column) const override;

private:
    // What an import or its undoing calls once the files changed.
    std::function<void()> refresher() const;
    // Puts a log as read into the rows and the grid.
    void showLog(const maintlog::MaintLogRead &log);

    const std::shared_ptr<status::Vehicle> m_vehicle;
    // This viewer's own deletion is shown already when the vehicle tells of it.
    bool m_deleting = false;
    QList<maintlog::LogEntry> m_logRows;
    QList<maintlog::EntryFacts> m_logFacts; // aligned with m_logRows
};
