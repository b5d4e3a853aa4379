#pragma once
// The fuel forms' fixture: a working folder with a registered vehicle
// "My Truck" (stem "My Truck"), the fuel forms, and a stand-in main screen
// that counts its loads.
#include "app/module1.h"
#include "fuel/forms.h"
#include "testsupport.h"
#include "ui/forms.h"

#include <QTableWidget>

namespace fueltest {

class MainScreenStub : public ui::Form {
public:
    MainScreenStub() : ui::Form(QStringLiteral("frmMainScreen")) {}
    static inline int loads = 0;

protected:
    void Form_Load() override { ++loads; }
};

inline const QByteArray kRegistry =
    "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n"
    "\"2004\",\"My Truck\",\"45000\",\"YES\",\"NO\",\"My Truck\",#2003-10-05#\r\n";

class FuelFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        resetModule1();
        registerFuelForms();
        ui::registerForm(QStringLiteral("frmMainScreen"), [] { return new MainScreenStub; });
        MainScreenStub::loads = 0;
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kRegistry);
        Module1 &m = module1();
        m.CurrentVehicle.Description = QStringLiteral("My Truck");
        ASSERT_TRUE(store::ReadRegistry(m.Registry, m.CurrentVehicle));
        m.RegistryCount = int(m.Registry.size());
    }

    static QString gasFile() { return QStringLiteral("TVNDATA/My Truck.gas"); }

    static QStringList rowTexts(QTableWidget *grid, int row)
    {
        QStringList out;
        for (int col = 0; col < grid->columnCount(); ++col) {
            const QTableWidgetItem *item = grid->item(row - 1, col);
            out << (item ? item->text() : QString());
        }
        return out;
    }

    // What a mouse click on a grid row does: the current row follows, then
    // the grid's click event.
    static void clickRow(QTableWidget *grid, int row)
    {
        grid->setCurrentCell(row - 1, 0);
        emit grid->cellClicked(row - 1, 0);
    }
};

} // namespace fueltest
