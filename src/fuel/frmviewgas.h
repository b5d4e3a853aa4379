#pragma once
#include "ui/forms.h"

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

protected:
    void Form_Load() override;

private:
    void fillRow(int row);

    QTableWidget *grdfuel;
    // Deleting rewrites the file from what was read, so a log that was not
    // read whole must not be rewritten.
    bool m_logComplete = false;
};
