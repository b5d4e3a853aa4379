#pragma once
#include "ui/forms.h"

class QLineEdit;

// The maintenance log entry dialog: one entry typed by hand, appended to the
// vehicle's log.
class frmmaintadd : public ui::Form {
    Q_OBJECT
public:
    frmmaintadd();

    void txtmaintdt_LostFocus();
    void cmdok_Click();
    void cmdcancel_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *txtmaintdt;
    QLineEdit *txtmaintmi;
    QLineEdit *txtmaintdesc;
};
