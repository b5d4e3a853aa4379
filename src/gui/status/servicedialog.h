#pragma once
// objectName: frmServiceUpdate
// The service update dialog ("frmServiceUpdate"): one row of a due list of the open vehicle,
// serviced, postponed or reset.
#include "core/status/vehicle.h"
#include "gui/widgets/forms.h"

#include <memory>

class QLabel;
class QLineEdit;
class QRadioButton;

class ServiceDialog : public ui::Form {
    Q_OBJECT
public:
    // The row SelectedDueIndex of the mileage list (fromMileList) or of the
    // date list of the vehicle's due tables.
    ServiceDialog(std::shared_ptr<status::Vehicle> vehicle, bool fromMileList, int selectedDueIndex);

    void save();
    void cancel();
    // The catalogue item the dialog works on, fixed at load.
    int itemNo() const { return m_itemNo; }
    bool FromMileList() const { return m_fromMileList; }

protected:
    void load() override;

private:
    // The service performed: the schedule, the log's line and its cost as
    // one change. False, the owner told why, when nothing is stored.
    bool recordService();
    // "Wait until due" or "Ignore/Reset": the item's new last service alone.
    void postponeService();

    const std::shared_ptr<status::Vehicle> m_vehicle;
    const bool m_fromMileList;
    const int m_selectedDueIndex;
    QLabel *lblsvc, *lblinc, *lblm, *lbldtmi;
    QRadioButton *optservice, *optmi, *optdt, *opti;
    QLineEdit *txtdt, *txtmi;
    QLineEdit *txtcost; // with a maintenance log only: the cost goes beside its line
    int m_itemNo = 0;
};
