#pragma once
#include "ui/forms.h"

class QLabel;
class QListWidget;
class QPushButton;

class frmMainScreen : public ui::Form {
    Q_OBJECT
public:
    frmMainScreen();

    static constexpr int kWidth = 9390;
    static constexpr int kHeight = 6390;

    void lstmi_Click(int row);
    void lstdt_Click(int row);
    void lstmi_DblClick(int row);
    void lstdt_DblClick(int row);
    // Enter on a list: the row with the keyboard focus, as a double-click.
    void lstmi_Enter();
    void lstdt_Enter();
    void btnDueByMi_Click();
    void btnDueByDate_Click();
    void Command4_Click();
    void cmdExport_Click(); // the schedule as CSV
    void Command7_Click();
    void Command9_Click();

protected:
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void showEvent(QShowEvent *event) override;

private:
    // FuelLogOverfull: a gas log longer than the limit, which the gas log
    // viewer can bring back under it.
    enum class LoadResult { Done, Failed, Ended, FuelLogOverfull };
    LoadResult loadSequence();
    bool showDueLists();
    bool showFuelSummary();
    void openServiceUpdate(bool fromMileList);

    QLabel *lblCarName, *lbllastdate, *lblCurMi;
    QLabel *lblcurgasmi, *lblavggasmi, *lblgasstat;
    QLabel *imgstatus, *lblsvcnotice, *lbldumi, *lbldudt;
    QListWidget *lstmi, *lstdt;
    QPushButton *Command1, *Command10, *Command2, *Command3, *Command8, *Command4, *Command9, *Command7;
    QPushButton *btnDueByMi, *btnDueByDate, *cmdExport;
    bool m_placed = false;
};
