#pragma once
// The fuel forms' fixture: a working folder with a registered vehicle
// "My Truck" (stem "My Truck"), opened as the main screen opens it, and a
// stand-in for the main screen that counts the fuel-ups it is told of.
#include "gui/fuel/fuelupdialog.h"
#include "gui/fuel/fuellogview.h"
#include "core/status/vehicle.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"

#include <QTableView>

#include <memory>

namespace fueltest {

inline const QByteArray kRegistry =
    "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n"
    "\"2004\",\"My Truck\",\"45000\",\"YES\",\"NO\",\"My Truck\",#2003-10-05#\r\n";

class FuelFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kRegistry);
        m_state = status::VehicleSession(2004, QStringLiteral("My Truck"));
        ASSERT_TRUE(m_state.readRegistry());
        // The main screen stays open behind its dialogs.
        ui::Show(new ui::Form(QStringLiteral("frmMainScreen")));
    }

    // The dialogs as the main screen opens them, on a vehicle of the state
    // the test set up; a stored fuel-up is counted.
    FuelUpDialog *openFuelUp(FuelUpHandOver handOver = {})
    {
        return qobject_cast<FuelUpDialog *>(ui::Show(new FuelUpDialog(vehicle(), std::move(handOver))));
    }
    FuelLogView *openViewer() { return qobject_cast<FuelLogView *>(ui::Show(new FuelLogView(vehicle()))); }
    const std::shared_ptr<status::Vehicle> &vehicle()
    {
        m_vehicle = std::make_shared<status::Vehicle>(m_state);
        QObject::connect(m_vehicle.get(), &status::Vehicle::changed, [this](status::Vehicle::Parts parts) {
            if (parts & status::Vehicle::FuelLog)
                ++m_fuelUpsRecorded;
        });
        return m_vehicle;
    }

    static QString gasFile() { return QStringLiteral("TVNDATA/My Truck.gas"); }

    static QStringList rowTexts(QTableView *grid, int row)
    {
        QStringList out;
        for (int col = 0; col < grid->model()->columnCount(); ++col)
            out << grid->model()->index(row - 1, col).data().toString();
        return out;
    }

    // What a mouse click on a grid row does: the current row follows, then
    // the grid's click event.
    static void clickRow(QTableView *grid, int row)
    {
        grid->setCurrentIndex(grid->model()->index(row - 1, 0));
        emit grid->clicked(grid->model()->index(row - 1, 0));
    }

    status::VehicleSession m_state;
    std::shared_ptr<status::Vehicle> m_vehicle;
    int m_fuelUpsRecorded = 0;
};

} // namespace fueltest
