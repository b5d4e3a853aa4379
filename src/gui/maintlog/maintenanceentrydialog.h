#pragma once
// objectName: frmmaintadd
#include "core/status/vehicle.h"
#include "gui/widgets/entrydialog.h"

#include <memory>

class QLineEdit;

// The maintenance log entry dialog ("frmmaintadd"): one entry typed by hand, with what the
// work cost if the owner says, appended to the open vehicle's log (and its
// cost beside it) as one change.
class MaintenanceEntryDialog : public ui::EntryDialog {
    Q_OBJECT
public:
    explicit MaintenanceEntryDialog(std::shared_ptr<status::Vehicle> vehicle);

    void dateBoxLeftFocus() { dateBoxLeft(); }
    void save();

protected:
    void load() override;

private:
    const std::shared_ptr<status::Vehicle> m_vehicle;
    QLineEdit *txtmaintdt;
    QLineEdit *txtmaintmi;
    QLineEdit *txtmaintdesc;
    QLineEdit *txtmaintcost;
};
