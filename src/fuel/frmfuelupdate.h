#pragma once
// The fuel-up dialog: checks one fuel-up of the open vehicle, may raise its
// current mileage in the registry, appends the record and reports it.
#include "status/vehiclesession.h"
#include "ui/entrydialog.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;

// The mileage update's hand-over, kept by the main screen until it loads
// again: a new mileage already stored, which the fuel-up takes as its own.
struct FuelUpHandOver {
    bool FuelUpdatePending = false;
    QString NewMileage;
};

class frmfuelupdate : public ui::EntryDialog {
    Q_OBJECT
public:
    frmfuelupdate(std::shared_ptr<status::VehicleSession> vehicle, FuelUpHandOver handOver = {});

    void txtnewdate_LostFocus() { dateBoxLeft(); }
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

signals:
    // The fuel-up is stored: the main screen reads the files afresh.
    void fuelUpRecorded();

protected:
    void Form_Load() override;

private:
    const std::shared_ptr<status::VehicleSession> m_vehicle;
    const FuelUpHandOver m_handOver;
    QLabel *lbllastupdated;
    QLabel *lbllastmi;
    QLabel *lblcurmi;
    QLabel *lblmitravelled;
    QLineEdit *txtnewdate;
    QLineEdit *txtnewmi;
    QLineEdit *txtnewgas;
};
