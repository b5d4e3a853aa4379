#pragma once
#include "maintlog/maintlogfile.h"
#include "ui/forms.h"

class QTableWidget;

// The maintenance log viewer: the log in file order, deletion of single
// entries, and the printed log.
class frmviewmaint : public ui::Form {
    Q_OBJECT
public:
    frmviewmaint();

    void grdmaint_Click();
    void Command1_Click(); // print
    void Command2_Click(); // return to the main screen
    void Command3_Click(); // delete the selected entry
    void cmdExport_Click();
    void cmdImport_Click();

protected:
    void Form_Load() override;

private:
    // Puts a log as read into LogRows and the grid.
    void showLog(const maintlog::MaintLogRead &log);

    QTableWidget *grdmaint;
    // Deleting rewrites the file, so a log that could not be read whole
    // must not be rewritten.
    bool m_logComplete = false;
};
