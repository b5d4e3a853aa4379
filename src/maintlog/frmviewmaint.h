#pragma once
#include "maintlog/maintlogfile.h"
#include "status/vehiclesession.h"
#include "ui/forms.h"

#include <memory>

class QTableWidget;

// The maintenance log viewer: the log in file order, deletion of single
// entries, and the printed log.
class frmviewmaint : public ui::Form {
    Q_OBJECT
public:
    explicit frmviewmaint(std::shared_ptr<status::VehicleSession> vehicle);

    // The entries in the grid, in file order, and how many rows hold one.
    const QList<maintlog::LogEntry> &LogRows() const { return m_logRows; }
    int MaintGridRow() const { return m_maintGridRow; }
    // A row was clicked (or picked by Enter) since the log was last shown.
    bool MaintGridClicked() const { return m_maintGridClicked; }

    void grdmaint_Click();
    void Command1_Click(); // print
    void Command2_Click(); // return to the main screen
    void Command3_Click(); // delete the selected entry
    void cmdExport_Click();
    void cmdImport_Click();

protected:
    void Form_Load() override;

private:
    // Puts a log as read into the rows and the grid.
    void showLog(const maintlog::MaintLogRead &log);

    const std::shared_ptr<status::VehicleSession> m_vehicle;
    QList<maintlog::LogEntry> m_logRows;
    int m_maintGridRow = 0;
    bool m_maintGridClicked = false;
    QTableWidget *grdmaint;
    // Deleting rewrites the file, so a log that could not be read whole
    // must not be rewritten.
    bool m_logComplete = false;
};
