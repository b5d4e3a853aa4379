#pragma once
// A working folder with two vehicles: "Zoë's Citroën, 2CV" (stem "Zoë' 2CV")
// with a schedule, a fuel log and a maintenance log, and "My Truck" whose
// two logs are empty. Today is 13 December 2026; dates are typed M/d/yyyy.
#include "datadir.h"

#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/schedule.h"
#include "core/platform/clock.h"
#include "core/platform/dates.h"

#include <QLocale>

// Files compared byte for byte show as text when they differ.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}

namespace transfertest {

inline const QString kCar = QStringLiteral("Zoë's Citroën, 2CV");
inline const QString kStem = QStringLiteral("Zoë' 2CV");
inline const QString kTruck = QStringLiteral("My Truck");

inline const QByteArray kRegistry = QStringLiteral(
    "\"1998\",\"Zoë's Citroën, 2CV\",\"46000\",\"YES\",\"YES\",\"Zoë' 2CV\",#2026-11-30#\r\n"
    "\"2004\",\"My Truck\",\"45000\",\"YES\",\"YES\",\"My Truck\",#2026-01-05#\r\n").toUtf8();

// As the profile and the fuel-up dialog write them, out of odometer order.
inline const QByteArray kGasFile = "#2026-01-05#,45000,0,0\r\n"
                                   "#2026-01-19#,45210,11.5,18.2608695652174\r\n"
                                   "#2026-02-20#,45800,9.8,30.6122448979592\r\n"
                                   "#2026-02-02#,45500,10.37,27.9652844744455\r\n";

// The same records in odometer order, as an import writes them.
inline const QByteArray kGasFileSorted = "#2026-01-05#,45000,0,0\r\n"
                                         "#2026-01-19#,45210,11.5,18.2608695652174\r\n"
                                         "#2026-02-02#,45500,10.37,27.9652844744455\r\n"
                                         "#2026-02-20#,45800,9.8,30.6122448979592\r\n";

inline const QByteArray kFuelCsv = "date,odometer,gallons,mpg,full,missed,price,total\r\n"
                                   "2026-01-05,45000,0,,yes,no,,\r\n"
                                   "2026-01-19,45210,11.5,18.26087,yes,no,,\r\n"
                                   "2026-02-02,45500,10.37,27.96528,yes,no,,\r\n"
                                   "2026-02-20,45800,9.8,30.61225,yes,no,,\r\n";

inline QString oilChange()
{
    return QStringLiteral("Change oil and replace filter").leftJustified(store::kDescriptionLength);
}

inline QList<maintlog::LogEntry> maintEntries()
{
    return {{QDate(2026, 1, 5), 45000, QStringLiteral("Maintenance log started")},
            {QDate(2026, 3, 2), 45520, QStringLiteral("Brakes, front; Jürgen's garage")},
            {QDate(2026, 6, 13), 46000, oilChange()}};
}

inline QByteArray maintCsv()
{
    return (QStringLiteral("date,odometer,description,cost\r\n"
                           "2026-01-05,45000,Maintenance log started,\r\n"
                           "2026-03-02,45520,\"Brakes, front; Jürgen's garage\",\r\n"
                           "2026-06-13,46000,")
            + oilChange() + QStringLiteral(",\r\n"))
        .toUtf8();
}

inline void track(store::ServiceItem &item, qint32 last, qint32 every, const QDate &lastDate, qint16 months)
{
    item.Enabled = 1;
    item.LastMileage = last;
    item.MileInterval = every;
    item.LastDate = lastDate;
    item.MonthInterval = months;
}

inline store::Schedule schedule()
{
    store::Schedule s;
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = s[n];
        item.ItemNo = qint16(n);
        item.setDescription(QStringLiteral("Service item %1").arg(n));
        item.MileInterval = 5000;
        item.MonthInterval = 6;
        item.LastMileage = 1000;
        item.LastDate = QDate(2020, 1, 1);
    }
    // The car has run 46000 miles.
    track(s[1], 43000, 3000, QDate(2026, 6, 13), 6);  // due both ways
    track(s[2], 40000, 5000, QDate(2026, 9, 1), 24);  // overdue by mileage, not due by date
    track(s[3], 45000, 1500, QDate(2026, 7, 20), 6);  // due soon by mileage, not due by date
    track(s[6], 44000, 4000, QDate(2026, 12, 1), 1);  // due soon by date
    s[6].setDescription(QStringLiteral("Zoë's hoses, clamps & belts"));
    track(s[12], 0, 0, QDate(2024, 10, 1), 24);       // date only, overdue
    track(s[14], 0, 50000, QDate(2026, 1, 1), 0);     // mileage only, not due
    return s;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << f.errorString().toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Writes both vehicles' files below the current working folder.
inline void writeVehicles()
{
    writeBytes(QStringLiteral("TVNDATA/carinfo.dat"), kRegistry);
    writeBytes(QStringLiteral("TVNDATA/") + kStem + QStringLiteral(".gas"), kGasFile);
    ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, maintEntries()));
    writeBytes(QStringLiteral("TVNDATA/My Truck.gas"), {});
    writeBytes(QStringLiteral("TVNDATA/My Truck.log"), {});
    ASSERT_TRUE(store::writeScheduleFile(kStem, schedule()));
    ASSERT_TRUE(store::writeScheduleFile(kTruck, schedule()));
}

class TransferTest : public testsupport::DataDirTest {
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        if (HasFatalFailure())
            return;
        ui::setToday(QDate(2026, 12, 13));
        ui::setShortDateFormat(QStringLiteral("M/d/yyyy"));
        writeVehicles();
    }
    void TearDown() override
    {
        ui::setToday(QDate());
        ui::setShortDateFormat(QString());
        QLocale::setDefault(QLocale::c());
        DataDirTest::TearDown();
    }

    QByteArray readData(const QString &name) const { return read(at(QStringLiteral("TVNDATA/") + name)); }
};

} // namespace transfertest
