#pragma once
// A working folder with several registered vehicles, each with a schedule
// whose items are all off until a test turns some on.
#include "datadir.h"

#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QList>

namespace clitest {

class VehiclesTest : public testsupport::DataDirTest {
protected:
    static store::Schedule blankSchedule()
    {
        store::Schedule s;
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            s[n].ItemNo = qint16(n);
            s[n].setDescription(QStringLiteral("Service item %1").arg(n));
            s[n].LastDate = QDate(2020, 1, 1);
        }
        return s;
    }

    static void track(store::Schedule &s, int n, qint32 lastMileage, qint32 miles, const QDate &lastDate,
                      qint16 months)
    {
        s[n].Enabled = 1;
        s[n].LastMileage = lastMileage;
        s[n].MileInterval = miles;
        s[n].LastDate = lastDate;
        s[n].MonthInterval = months;
    }

    // Registers the vehicle (rewriting carinfo.dat) and writes its schedule.
    void addVehicle(const QString &year, const QString &description, const QString &mileage,
                    const store::Schedule &schedule)
    {
        const QString stem = store::MakeFileStem(description);
        m_registry.append({year, description, mileage, QStringLiteral("NO"), QStringLiteral("NO"), stem,
                           QDate(2026, 11, 2)});
        ASSERT_TRUE(store::WriteRegistry(m_registry));
        ASSERT_TRUE(store::writeScheduleFile(stem, schedule));
    }

    void setMileage(int index, const QString &mileage)
    {
        m_registry[index].Mileage = mileage;
        ASSERT_TRUE(store::WriteRegistry(m_registry));
    }

    QList<store::VehicleRecord> m_registry;
};

} // namespace clitest
