#pragma once
// The fuel-up dialog: checks one fuel-up of the open vehicle (a full tank or
// a top-up, a fill-up missed before it, what it cost), stores it with its
// facts and, when its reading raises the odometer, the registry's mileage,
// as one change, and reports it.
#include "core/status/vehiclesession.h"
#include "gui/widgets/entrydialog.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;

// The mileage update's hand-over, kept by the main screen until it loads
// again: the new mileage typed there, which the fuel-up stores with itself
// (a reading typed here that raises the odometer replaces it).
struct FuelUpHandOver {
    bool FuelUpdatePending = false;
    QString NewMileage;
};

class FuelUpDialog : public ui::EntryDialog {
    Q_OBJECT
public:
    FuelUpDialog(std::shared_ptr<status::VehicleSession> vehicle, FuelUpHandOver handOver = {});

    void dateBoxLeftFocus() { dateBoxLeft(); }
    void save(); // OK

signals:
    // The fuel-up is stored: the main screen reads the files afresh.
    void fuelUpRecorded();

protected:
    void load() override;

private:
    // The price or the total the owner left empty, computed from the other
    // and shown in its box until typed over.
    void showComputedCost();

    const std::shared_ptr<status::VehicleSession> m_vehicle;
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
