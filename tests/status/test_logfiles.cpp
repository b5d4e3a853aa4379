#include "fuel/fuellogfile.h"
#include "maintlog/maintlogfile.h"
#include "datadir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LogFileTest : public testsupport::DataDirTest {
protected:
    const QString stem = QStringLiteral("Bob'r LX");
};

} // namespace

TEST_F(LogFileTest, FuelNumberFormsOfAppendAndRewrite)
{
    ASSERT_TRUE(fuel::createFuelLog(stem, {QDate(2003, 10, 5), 45000, 0, 0}));
    const fuel::FuelRecord fillUp{QDate(2003, 10, 19), 45210, 11.5, (45210.0 - 44895.0) / 11.5};
    ASSERT_TRUE(fuel::appendFuelRecord(stem, fillUp));
    const QString path = QStringLiteral("TVNDATA/Bob'r LX.gas");
    EXPECT_EQ(read(path), QByteArray("#2003-10-05#,45000,0,0\r\n#2003-10-19#,45210,11.5,27.3913043478261\r\n"));

    const fuel::FuelLogRead first = fuel::readFuelLog(stem);
    ASSERT_TRUE(first.complete) << first.error.toStdString();
    ASSERT_EQ(first.records.size(), 2);
    EXPECT_EQ(first.records.at(1).Mpg, double(27.3913043478261f)) << "read in single precision";

    ASSERT_TRUE(fuel::rewriteFuelLog(stem, first.records));
    EXPECT_EQ(read(path), QByteArray("#2003-10-05#,45000,0,0\r\n#2003-10-19#,45210,11.5,27.3913\r\n"));
    const fuel::FuelLogRead again = fuel::readFuelLog(stem);
    ASSERT_TRUE(again.complete);
    EXPECT_NEAR(again.records.at(1).Mpg, first.records.at(1).Mpg, 1e-5);
    EXPECT_EQ(again.records.at(1).Gallons, 11.5);
}

TEST_F(LogFileTest, FuelReadStopsAtTheLimitAndAtDamage)
{
    QByteArray lines;
    for (int i = 0; i < 4; ++i)
        lines += QByteArray("#2026-01-0") + QByteArray::number(i + 1) + "#," + QByteArray::number(1000 + i) + ",10,30\r\n";
    write(QStringLiteral("TVNDATA/car.gas"), lines);
    const fuel::FuelLogRead limited = fuel::readFuelLog(QStringLiteral("car"), 3);
    EXPECT_FALSE(limited.complete);
    EXPECT_TRUE(limited.tooMany);
    EXPECT_EQ(limited.records.size(), 3);
    const fuel::FuelLogRead whole = fuel::readFuelLog(QStringLiteral("car"), 4);
    EXPECT_TRUE(whole.complete);

    write(QStringLiteral("TVNDATA/car.gas"), lines + "#2026-02-01#,abc,10,30\r\n");
    const fuel::FuelLogRead damaged = fuel::readFuelLog(QStringLiteral("car"));
    EXPECT_FALSE(damaged.complete);
    EXPECT_FALSE(damaged.tooMany);
    EXPECT_EQ(damaged.records.size(), 4);

    const fuel::FuelLogRead missing = fuel::readFuelLog(QStringLiteral("nothere"));
    EXPECT_FALSE(missing.complete);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST_F(LogFileTest, MaintenanceLogLinesKeepTextWholeAndOrder)
{
    const QString longDescription = QStringLiteral("Change oil and filter").leftJustified(70);
    ASSERT_TRUE(maintlog::rewriteMaintLog(stem, {{QDate(2000, 1, 14), 27999, QStringLiteral("Maintenance log started")}}));
    ASSERT_TRUE(maintlog::appendLogEntry(stem, {QDate(2000, 1, 14), 28000, longDescription}));
    ASSERT_TRUE(maintlog::appendLogEntry(stem, {QDate(2000, 1, 14), 28001, QStringLiteral("Wipers, front and rear")}));
    EXPECT_EQ(read(QStringLiteral("TVNDATA/Bob'r LX.log")),
              QByteArray("#2000-01-14#,\"Maintenance log started\",27999\r\n"
                         "#2000-01-14#,\"") + longDescription.toLatin1() + "\",28000\r\n"
                         "#2000-01-14#,\"Wipers, front and rear\",28001\r\n");

    const maintlog::MaintLogRead log = maintlog::readMaintLog(stem);
    ASSERT_TRUE(log.complete) << log.error.toStdString();
    ASSERT_EQ(log.entries.size(), 3);
    EXPECT_EQ(log.entries.at(1).Description, longDescription);
    EXPECT_EQ(log.entries.at(2).Description, QStringLiteral("Wipers, front and rear"));
    EXPECT_EQ(log.entries.at(2).Mileage, 28001);

    ASSERT_TRUE(maintlog::rewriteMaintLog(stem, log.entries));
    const maintlog::MaintLogRead again = maintlog::readMaintLog(stem, 2);
    EXPECT_TRUE(again.tooMany);
    EXPECT_EQ(again.entries.size(), 2);
}
