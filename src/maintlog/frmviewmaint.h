#pragma once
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
    QTableWidget *grdmaint;
    // Deleting rewrites the file from what was read, so a log that was not
    // read whole must not be rewritten.
    bool m_logComplete = false;
};
