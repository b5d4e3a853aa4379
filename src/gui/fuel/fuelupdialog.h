#pragma once
// objectName: frmfuelupdate
// The fuel-up dialog ("frmfuelupdate"): checks one fuel-up of the open vehicle (a full tank or
// a top-up, a fill-up missed before it, what it cost), stores it with its
// facts and, when its reading raises the odometer, the registry's mileage,
// as one change, and reports it.
#include "core/status/vehicle.h"
#include "gui/widgets/entrydialog.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

// The mileage update's hand-over, kept by the main screen until the
// mileage or the fuel log changes: the new mileage typed there, which the fuel-up stores with itself
// (a reading typed here that raises the odometer replaces it).
struct FuelUpHandOver {
    bool FuelUpdatePending = false;
    QString NewMileage;
};

class FuelUpDialog : public ui::EntryDialog {
    Q_OBJECT
public:
    FuelUpDialog(std::shared_ptr<status::Vehicle> vehicle, FuelUpHandOver handOver = {});

    void dateBoxLeftFocus() { dateBoxLeft(); }
    void save(); // OK

protected:
    void load() override;

private:
    // The last fuel-up and the current mileage, as the vehicle has them now.
    void showLastFuelUp();
    // The price or the total the owner left empty, computed from the other
    // and shown in its box until typed over.
    void showComputedCost();

    const std::shared_ptr<status::Vehicle> m_vehicle;
    const FuelUpHandOver m_handOver;
    QLabel *lbllastupdated;
    QLabel *lbllastmi;
    QLabel *lblcurmi;
    QLabel *lblmitravelled;
    QLineEdit *txtnewdate;
    QLineEdit *txtnewmi;
    QLineEdit *txtnewgas;
    QCheckBox *chkfull;
    QCheckBox *chkmissed;
    QLabel *label9; // the price's caption, in the vehicle's volume
    QLineEdit *txtprice;
    QLineEdit *txttotal;
};
