#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "storetest.h"

using namespace store;

namespace {

VehicleRecord vehicle(const QString &description, const QString &mileage = QStringLiteral("27999"),
                      const QString &gas = QStringLiteral("YES"), const QString &maint = QStringLiteral("YES"))
{
    VehicleRecord r;
    r.Year = QStringLiteral("1999");
    r.Description = description;
    r.Mileage = mileage;
    r.GasLog = gas;
    r.MaintLog = maint;
    r.FileStem = description.left(4) + description.right(4);
    r.MileageDate = QDate(2000, 1, 14);
    return r;
}

bool sameRecord(const VehicleRecord &a, const VehicleRecord &b)
{
    return a.Year == b.Year && a.Description == b.Description && a.Mileage == b.Mileage
        && a.GasLog == b.GasLog && a.MaintLog == b.MaintLog && a.FileStem == b.FileStem
        && a.MileageDate == b.MileageDate;
}

// A state whose every field differs from what any test record would set.
CurrentVehicleState sentinel(const QString &description)
{
    CurrentVehicleState s;
    s.Year = 1999;
    s.Description = description;
    s.FileStem = QStringLiteral("unset");
    s.Mileage = -1;
    s.MileageDate = QDate(1980, 1, 1);
    s.GasLogOn = true;
    s.MaintLogOn = true;
    s.RegistryIndex = -1;
    return s;
}

} // namespace

const QByteArray kBobLine =
    "\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n";

class RegistryTest : public storetest::StoreTest {
protected:
    void writeRegistry(const QList<VehicleRecord> &records)
    {
        QByteArray bytes;
        for (const VehicleRecord &r : records)
            bytes += vehicleLine(r).toUtf8();
        writeBytes(registryPath(), bytes);
    }

    static QList<VehicleRecord> fleet(int count)
    {
        QList<VehicleRecord> records;
        for (int i = 1; i <= count; ++i)
            records << vehicle(QStringLiteral("Vehicle %1").arg(i, 3, 10, QLatin1Char('0')),
                               QString::number(1000 * i));
        return records;
    }
};

TEST_F(RegistryTest, vehicleLineQuotesYearAndMileage)
{
    EXPECT_EQ(registryPath(), QStringLiteral("TVNDATA/carinfo.dat"));
    VehicleRecord bob = vehicle(QStringLiteral("Bob's Bomber LX"));
    bob.FileStem = QStringLiteral("Bob'r LX");
    EXPECT_EQ(vehicleLine(bob).toUtf8(), kBobLine);
}

TEST_F(RegistryTest, appendThenReadEveryVehicle)
{
    QList<VehicleRecord> read;
    QString error;
    EXPECT_FALSE(readVehicles(read, &error)) << "carinfo.dat must exist";
    EXPECT_FALSE(error.isEmpty());

    writeBytes(registryPath(), QByteArray());
    ASSERT_TRUE(readVehicles(read, &error)) << error.toStdString();
    EXPECT_TRUE(read.isEmpty());

    const QList<VehicleRecord> records = {vehicle(QStringLiteral("My Truck"), QStringLiteral("120"), QStringLiteral("NO")),
                                          vehicle(QStringLiteral("Golf GT"), QStringLiteral("9"), QStringLiteral("YES"), QStringLiteral("NO"))};
    for (const VehicleRecord &r : records)
        ASSERT_TRUE(AppendVehicle(r, &error)) << error.toStdString();
    ASSERT_TRUE(readVehicles(read, &error)) << error.toStdString();
    ASSERT_EQ(read.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sameRecord(read[i], records[i])) << i;
}

TEST_F(RegistryTest, readVehiclesTakesAnyNumberOfLines)
{
    writeRegistry(fleet(60));
    QList<VehicleRecord> read;
    ASSERT_TRUE(readVehicles(read));
    EXPECT_EQ(read.size(), 60);
    EXPECT_EQ(read.last().Description, QStringLiteral("Vehicle 060"));
}

TEST_F(RegistryTest, readVehiclesKeepsWhatItReadBeforeADamagedLine)
{
    writeBytes(registryPath(), kBobLine + "\"2001\",\"Broken\",\"5\",\"NO\"\r\n");
    QList<VehicleRecord> read;
    QString error;
    EXPECT_FALSE(readVehicles(read, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].Description, QStringLiteral("Bob's Bomber LX"));
}

TEST_F(RegistryTest, readRegistryOfOneVehicle)
{
    writeBytes(registryPath(), kBobLine);
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    QString error;
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current, &error)) << error.toStdString();
    EXPECT_EQ(registry.size(), 1);
    EXPECT_EQ(current.RegistryIndex, 1);
    EXPECT_EQ(current.Mileage, 27999);
    EXPECT_EQ(current.FileStem, QStringLiteral("Bob'r LX"));
    EXPECT_EQ(current.MileageDate, QDate(2000, 1, 14));
    EXPECT_TRUE(current.GasLogOn);
    EXPECT_TRUE(current.MaintLogOn);
    EXPECT_EQ(current.Year, 1999) << "the year is not completeVehicleFromRegistry's to set";
}

TEST_F(RegistryTest, readRegistryFindsTheExactDescription)
{
    QList<VehicleRecord> records = {
        vehicle(QStringLiteral("bob's bomber lx"), QStringLiteral("1")),
        vehicle(QStringLiteral("My Truck"), QStringLiteral("2")),
        vehicle(QStringLiteral("Bob's Bomber LX"), QStringLiteral("0045210"), QStringLiteral("yes"),
                QStringLiteral("NO")),
        vehicle(QStringLiteral("Golf GT"), QStringLiteral("4")),
    };
    writeRegistry(records);
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    ASSERT_EQ(registry.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sameRecord(registry[i], records[i])) << i;
    EXPECT_EQ(current.RegistryIndex, 3);
    EXPECT_EQ(current.Mileage, 45210);
    EXPECT_FALSE(current.GasLogOn) << "only YES in capitals means a log";
    EXPECT_FALSE(current.MaintLogOn);
}

TEST_F(RegistryTest, readRegistryWithoutAMatchLeavesTheCurrentVehicleAlone)
{
    writeRegistry(fleet(3));
    QList<VehicleRecord> registry = fleet(7); // replaced, not added to
    const CurrentVehicleState before = sentinel(QStringLiteral("Nobody's car"));
    CurrentVehicleState current = before;
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 3);
    EXPECT_EQ(current.RegistryIndex, before.RegistryIndex);
    EXPECT_EQ(current.Mileage, before.Mileage);
    EXPECT_EQ(current.FileStem, before.FileStem);
    EXPECT_EQ(current.MileageDate, before.MileageDate);
    EXPECT_EQ(current.GasLogOn, before.GasLogOn);
}

TEST_F(RegistryTest, readRegistryHoldsAtMostFiftyVehicles)
{
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Vehicle 050"));
    writeRegistry(fleet(50));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 50);
    EXPECT_EQ(current.RegistryIndex, 50);
    EXPECT_EQ(current.Mileage, 50000);

    writeRegistry(fleet(51));
    QString error;
    EXPECT_FALSE(completeVehicleFromRegistry(registry, current, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RegistryTest, readRegistryFailures)
{
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    EXPECT_FALSE(completeVehicleFromRegistry(registry, current)) << "missing file";

    const QByteArray bad[] = {
        QByteArray(),
        QByteArray("\r\n"),
        kBobLine + "\"2001\",\"Broken\"\r\n",
        QByteArray(kBobLine).replace("#2000-01-14#", "#2000-02-30#"),
        QByteArray(kBobLine).replace("\"27999\"", "\"99999999999\""),
    };
    for (const QByteArray &content : bad) {
        writeBytes(registryPath(), content);
        EXPECT_FALSE(completeVehicleFromRegistry(registry, current)) << content.constData();
    }
}

TEST_F(RegistryTest, trailingBlankLinesEndTheRegistry)
{
    writeBytes(registryPath(), kBobLine + "\r\n  \r\n");
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Bob's Bomber LX"));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    EXPECT_EQ(registry.size(), 1);
}

TEST_F(RegistryTest, mileageUpdateRewritesOnlyThatLine)
{
    writeRegistry(fleet(4));
    const QByteArray before = readBytes(registryPath());
    QList<VehicleRecord> registry;
    CurrentVehicleState current = sentinel(QStringLiteral("Vehicle 003"));
    ASSERT_TRUE(completeVehicleFromRegistry(registry, current));
    registry[current.RegistryIndex - 1].Mileage = QStringLiteral("3500");
    registry[current.RegistryIndex - 1].MileageDate = QDate(2003, 10, 19);
    QString error;
    ASSERT_TRUE(WriteRegistry(registry, &error)) << error.toStdString();

    const QList<QByteArray> oldLines = before.split('\n');
    const QList<QByteArray> newLines = readBytes(registryPath()).split('\n');
    ASSERT_EQ(newLines.size(), oldLines.size());
    for (int i = 0; i < oldLines.size(); ++i) {
        if (i == 2)
            EXPECT_EQ(newLines[i], QByteArray("\"1999\",\"Vehicle 003\",\"3500\",\"YES\",\"YES\","
                                              "\"Vehi 003\",#2003-10-19#\r"));
        else
            EXPECT_EQ(newLines[i], oldLines[i]) << i;
    }
}
