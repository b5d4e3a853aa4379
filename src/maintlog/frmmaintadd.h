#pragma once
#include "status/vehiclesession.h"
#include "ui/entrydialog.h"

#include <memory>

class QLineEdit;

// The maintenance log entry dialog: one entry typed by hand, with what the
// work cost if the owner says, appended to the open vehicle's log (and its
// cost beside it) as one change.
class frmmaintadd : public ui::EntryDialog {
    Q_OBJECT
public:
    explicit frmmaintadd(std::shared_ptr<status::VehicleSession> vehicle);

    void txtmaintdt_LostFocus() { dateBoxLeft(); }
    void cmdok_Click();
    void cmdcancel_Click();

protected:
    void Form_Load() override;

private:
    const std::shared_ptr<status::VehicleSession> m_vehicle;
    QLineEdit *txtmaintdt;
    QLineEdit *txtmaintmi;
    QLineEdit *txtmaintdesc;
    QLineEdit *txtmaintcost;
};
