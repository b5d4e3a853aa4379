#pragma once
// objectName: frmmiupdate
// The mileage update dialog ("frmmiupdate"): a new odometer reading for the
// open vehicle, stored in the registry; it can hand the reading on to the
// fuel-up dialog.
#include "core/status/vehicle.h"
#include "gui/widgets/forms.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

class MileageDialog : public ui::Form {
    Q_OBJECT
public:
    // fuelUpdatePending: "Update fuel usage" was pressed since the main
    // screen loaded, so that OK also leads on to the fuel-up dialog.
    MileageDialog(std::shared_ptr<status::Vehicle> vehicle, bool fuelUpdatePending);

    bool FuelUpdatePending() const { return m_fuelUpdatePending; }

    void save();
    void saveAndRecordFuelUp();
    void cancel();

signals:
    // "Update fuel usage" was pressed: the main screen keeps the hand-over.
    void fuelUsageRequested();
    // The new mileage, checked but not yet stored, goes on to the fuel-up
    // dialog, which stores it with the fill-up.
    void fuelUpRequested(const QString &newMileage);

protected:
    void load() override;

private:
    void showCurrentMileage();

    const std::shared_ptr<status::Vehicle> m_vehicle;
    bool m_fuelUpdatePending = false;
    QLabel *lblcurmi;
    QLineEdit *txtnewmi;
    QPushButton *cmdupdategas;
};
