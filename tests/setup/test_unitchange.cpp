#include "coretest.h"

#include "setup/unitchange.h"
#include "store/registry.h"
#include "store/schedule.h"

#include <QDir>

namespace {

const store::VehicleUnits kMiles{};
const store::VehicleUnits kKm{store::UnitSystem::KilometresLitres, true};

const QByteArray kRegistry = "\"1999\",\"Bob's Bomber LX\",\"88000\",\"YES\",\"NO\",\"Bob'r LX\",#2026-10-01#\r\n"
                             "\"2019\",\"Golf Variant\",\"30000\",\"YES\",\"YES\",\"Golfiant\",#2026-11-02#\r\n";
const QByteArray kGas = "#2026-01-01#,20000,0,0\r\n"
                        "#2026-02-01#,20300,10,30\r\n"
                        "#2026-03-01#,20600,12.5,24\r\n";
const QByteArray kLog = "#2026-01-01#,\"Maintenance log started\",20000\r\n"
                        "#2026-06-01#,\"Oil, filter\",29500\r\n";

class UnitChangeTest : public DataDirTest {
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        write(QStringLiteral("TVNDATA/carinfo.dat"), kRegistry);
        store::Schedule s;
        for (int n = 1; n <= store::kCatalogueItems; ++n) {
            s[n].ItemNo = qint16(n);
            s[n].Enabled = 1;
            s[n].setDescription(QStringLiteral("Item %1").arg(n));
            s[n].MileInterval = n == 1 ? 3000 : 7500;
            s[n].MonthInterval = 6;
            s[n].LastMileage = 27000;
            s[n].LastDate = QDate(2026, 5, 1);
        }
        ASSERT_TRUE(store::writeScheduleFile(QStringLiteral("Golfiant"), s));
        write(QStringLiteral("TVNDATA/Golfiant.gas"), kGas);
        write(QStringLiteral("TVNDATA/Golfiant.log"), kLog);
    }

    // Every file of the data folder with its bytes.
    static QMap<QString, QByteArray> files()
    {
        QMap<QString, QByteArray> out;
        for (const QString &name : QDir(QStringLiteral("TVNDATA")).entryList(QDir::Files | QDir::Hidden))
            out.insert(name, read(QStringLiteral("TVNDATA/") + name));
        return out;
    }
};

} // namespace

TEST_F(UnitChangeTest, milesToKilometresConvertsEveryFileOfTheVehicle)
{
    const QByteArray bomberSchedule = read(QStringLiteral("TVNDATA/Bob'r LX"));
    const setup::UnitChange c = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
    ASSERT_TRUE(c.done) << c.error.toStdString();
    EXPECT_EQ(c.mileage, 48280);
    // Readings exactly, to the nearest kilometre; the other vehicle untouched.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/carinfo.dat")),
              QByteArray("\"1999\",\"Bob's Bomber LX\",\"88000\",\"YES\",\"NO\",\"Bob'r LX\",#2026-10-01#\r\n"
                         "\"2019\",\"Golf Variant\",\"48280\",\"YES\",\"YES\",\"Golfiant\",#2026-11-02#\r\n"));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.log")),
              QByteArray("#2026-01-01#,\"Maintenance log started\",32187\r\n"
                         "#2026-06-01#,\"Oil, filter\",47476\r\n"));
    // Litres and km per litre, as single precision writes them.
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.gas")),
              QByteArray("#2026-01-01#,32187,0,0\r\n"
                         "#2026-02-01#,32670,37.85412,12.75431\r\n"
                         "#2026-03-01#,33152,47.31765,10.20345\r\n"));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.uni")), QByteArray("\"KM\",\"L/100KM\"\r\n"));
    // Intervals as round numbers, months as they were.
    store::Schedule s;
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), s));
    EXPECT_EQ(s[1].MileInterval, 5000);
    EXPECT_EQ(s[2].MileInterval, 12000);
    EXPECT_EQ(s[1].LastMileage, 43452);
    EXPECT_EQ(s[1].MonthInterval, 6);
    EXPECT_EQ(s[1].LastDate, QDate(2026, 5, 1));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob'r LX")), bomberSchedule);

    // And back: readings return to within a unit, intervals to round miles.
    const setup::UnitChange back = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kKm, kMiles);
    ASSERT_TRUE(back.done) << back.error.toStdString();
    EXPECT_EQ(back.mileage, 30000);
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.log")), kLog);
    ASSERT_TRUE(store::readScheduleFile(QStringLiteral("Golfiant"), s));
    EXPECT_EQ(s[1].MileInterval, 3000);
    EXPECT_EQ(s[2].MileInterval, 7500);
    EXPECT_EQ(s[1].LastMileage, 27000);
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Golfiant.uni")), QByteArray("\"MI-US\",\"MPG\"\r\n"));
}

TEST_F(UnitChangeTest, aFailedWriteLeavesEveryFileAsItWas)
{
    // The fuel log grows past the limit, so its rewrite fails after the
    // schedule was replaced; or the registry does, the last of all.
    QByteArray longGas = kGas;
    for (int i = 0; i < 150; ++i)
        longGas += "#2026-03-02#,20700,12.5,24\r\n";
    QByteArray longRegistry = kRegistry;
    for (int i = 0; i < 80; ++i)
        longRegistry += "\"2001\",\"Spare car " + QByteArray::number(i) + "\",\"1000\",\"NO\",\"NO\",\"Sparr " +
                        QByteArray::number(i % 10) + "\",#2026-11-02#\r\n";
    const struct {
        const char *what;
        QByteArray gas, registry;
    } cases[] = {{"fuel log", longGas, kRegistry}, {"registry", kGas, longRegistry}};
    for (const auto &c : cases) {
        write(QStringLiteral("TVNDATA/Golfiant.gas"), c.gas);
        write(QStringLiteral("TVNDATA/carinfo.dat"), c.registry);
        const QMap<QString, QByteArray> before = files();
        const qsizetype schedule = before.value(QStringLiteral("Golfiant")).size();
        ASSERT_GT(qMax(c.gas.size(), c.registry.size()), schedule + 200) << c.what;
        setup::UnitChange change;
        {
            testsupport::WriteLimit limit(rlim_t(schedule + 100));
            ASSERT_TRUE(limit.ok());
            change = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
        }
        EXPECT_FALSE(change.done) << c.what;
        EXPECT_FALSE(change.error.isEmpty()) << c.what;
        EXPECT_EQ(files(), before) << c.what;
    }
}

TEST_F(UnitChangeTest, aVehicleThatCannotBeReadWholeIsNotTouched)
{
    write(QStringLiteral("TVNDATA/Golfiant.gas"), kGas + "#2026-04-01#,oops,10,30\r\n");
    const QMap<QString, QByteArray> before = files();
    const setup::UnitChange c = setup::changeVehicleUnits(QStringLiteral("Golf Variant"), kMiles, kKm);
    EXPECT_FALSE(c.done);
    EXPECT_TRUE(c.error.contains(QStringLiteral("Golfiant.gas"))) << c.error.toStdString();
    EXPECT_EQ(files(), before);
    EXPECT_FALSE(setup::changeVehicleUnits(QStringLiteral("No such car"), kMiles, kKm).done);
    EXPECT_EQ(files(), before);
}
