/*
 * Tests that dueOverview sorts each vehicle's service items into due classes the same way as the
 * main screen's listDue, the CSV schedule, --due's text and JSON output, and the login reminder.
 * Each test first writes vehicles, schedules and fuel logs into the test data folder through the
 * fixture's helpers, and only then calls dueOverview, which reads them back. Every call uses one
 * fixed day, so the classes and estimated dates can be worked out by hand.
 */
#include "clitest.h"
#include "duecases.h"

#include "cli/due.h"
#include "cli/notify.h"
#include "core/fuel/fuellogfile.h"
#include "core/platform/notifier.h"
#include "core/status/dueoverview.h"
#include "core/store/datafiles.h"
#include "core/transfer/tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace status;

namespace {

// Every date in the comments below counts from this day, 13 Dec 2026, so results never depend on
// the real clock.
const QDate kToday(2026, 12, 13);

class DueOverviewTest : public clitest::VehiclesTest {
protected:
    // Driven 1,200 miles a month (40 a day), filled up every 15 days, the
    // last reading 60 days old (14 Oct, 42400). Item 1, due at 43800, is
    // reached 1400 / 40 = 35 days later, on 18 Nov: not due by the
    // readings, likely due by the estimate. Item 14, due at 52000, 240 days
    // on: 11 Jun 2027.
    void addCommuter()
    {
        // Item 1 falls due at 38800 + 5000 = 43800 miles, or 12 months after 16 Jul, which is 16
        // Jul 2027; by the readings it is not yet due on either count.
        store::Schedule s = blankSchedule();
        track(s, 1, 38800, 5000, QDate(2026, 7, 16), 12);
        track(s, 14, 42000, 10000, QDate(2026, 10, 4), 0);
        addVehicle(QStringLiteral("2018"), QStringLiteral("Commuter"), QStringLiteral("42400"), s);
        // The edited entry only counts once the registry is written again below, because
        // dueOverview reads the file and not m_registry.
        m_registry.last().GasLog = QStringLiteral("YES");
        // 60 days before kToday is 14 Oct 2026, the date of the 42400 reading and of the last
        // fill-up below.
        m_registry.last().MileageDate = kToday.addDays(-60);
        ASSERT_TRUE(store::WriteRegistry(m_registry));
        // Fill-ups on days -120, -105, -90, -75 and -60 read 40000, 40600, 41200, 41800 and 42400:
        // 600 miles every 15 days, or 40 a day. The last one matches the registry reading, so
        // today's estimate is 42400 + 60 × 40 = 44800.
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(fuel::appendFuelRecord(m_registry.last().FileStem,
                                               {kToday.addDays(-120 + 15 * k), 40000 + 600 * k, 12.5, 48}));
    }
};

TEST_F(DueOverviewTest, MileageBandEdgesOneVehicleEach)
{
    // Item 14 is tracked by mileage only, due at 30000 on every car.
    store::Schedule s = blankSchedule();
    // Last done at 0 plus an interval of kBandMileage puts the due point at kBandMileage itself,
    // and the only thing that changes from car to car is the current reading.
    track(s, 14, 0, duecases::kBandMileage, QDate(2026, 1, 1), 0);
    const auto &cases = duecases::mileageBand();
    for (size_t i = 0; i < cases.size(); ++i)
        addVehicle(QStringLiteral("2000"), QStringLiteral("Car number %1").arg(i), QString::number(cases[i].current), s);

    const DueOverview o = dueOverview(kToday);
    ASSERT_TRUE(o.complete()) << o.registryError.toStdString();
    ASSERT_EQ(o.vehicles.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].current);
        const VehicleDue &v = o.vehicles[qsizetype(i)];
        EXPECT_EQ(v.record.Description, QStringLiteral("Car number %1").arg(i));
        EXPECT_EQ(v.mileage, cases[i].current);
        // A car that is not due gets no item rows at all, only the notice text.
        if (cases[i].expected == DueClass::NotDue) {
            EXPECT_TRUE(v.items.isEmpty());
            EXPECT_EQ(v.notice.text, QStringLiteral("No service items are due"));
            continue;
        }
        ASSERT_EQ(v.items.size(), 1);
        EXPECT_EQ(v.items[0].itemNo, 14);
        EXPECT_EQ(v.items[0].by, DueBy::Mileage);
        EXPECT_EQ(v.items[0].dueMileage, duecases::kBandMileage);
        EXPECT_EQ(v.items[0].dueClass, cases[i].expected);
        EXPECT_EQ(v.items[0].description, QStringLiteral("Service item 14"));
    }
}

// One classification behind the main screen's list, --due and the login
// reminder (the overview), and the CSV schedule.
TEST_F(DueOverviewTest, DateClassesAgreeEverywhere)
{
    for (const auto &c : duecases::dateCases()) {
        SCOPED_TRACE(c.due.toString(Qt::ISODate).toStdString() + " on " + c.today.toString(Qt::ISODate).toStdString());
        // The registry is cleared on each round, so the overview sees only this round's single
        // vehicle at index 0.
        m_registry.clear();
        store::Schedule s = blankSchedule();
        track(s, 12, 0, 0, c.due, 0); // item 12: by date only, due on its last date
        addVehicle(QStringLiteral("2000"), QStringLiteral("Date car"), QStringLiteral("1000"), s);

        const DueListing l = listDue(s, 1000, c.today, {});
        ASSERT_EQ(l.due.DueDtLast, 0);
        EXPECT_EQ(l.dateClass[0], c.expected) << "main screen";

        const DueOverview o = dueOverview(c.today);
        ASSERT_EQ(o.vehicles.size(), 1);
        const QList<DueItem> &items = o.vehicles[0].items;
        if (c.expected == DueClass::NotDue) {
            EXPECT_TRUE(items.isEmpty()) << "--due";
        } else {
            ASSERT_EQ(items.size(), 1);
            EXPECT_EQ(items[0].by, DueBy::Date);
            EXPECT_EQ(items[0].dueDate, c.due);
            EXPECT_EQ(items[0].dueClass, c.expected) << "--due";
        }

        // Rows are split on CRLF, and the row at index 12 is checked, so at least 13 rows are
        // needed. Its last field must be the class name.
        const QStringList rows = transfer::scheduleCsv(s, 1000, c.today, {}).split(QStringLiteral("\r\n"));
        ASSERT_GT(rows.size(), 12);
        EXPECT_TRUE(rows[12].endsWith(u',' + dueClassName(c.expected))) << "CSV schedule: " << rows[12].toStdString();
    }
}

TEST_F(DueOverviewTest, ItemsMostUrgentFirstWithTheMainScreensCounts)
{
    store::Schedule s = blankSchedule();
    // 26000 + 3000 = 29000 ≤ 30000, so overdue by mileage; 1 Jun plus 6 months is 1 Dec 2026, due
    // by date. One item can therefore give two rows.
    track(s, 1, 26000, 3000, QDate(2026, 6, 1), 6);   // overdue at 29000, due in 12/2026
    track(s, 2, 27600, 3000, QDate(2026, 12, 1), 12); // due soon at 30600, date not due
    track(s, 3, 26400, 3000, QDate(2026, 11, 1), 12); // overdue at 29400, date not due
    track(s, 12, 0, 0, QDate(2026, 4, 1), 6);         // overdue in 10/2026
    track(s, 13, 0, 0, QDate(2026, 1, 5), 12);        // due soon in 1/2027
    // 30100 is only 100 miles ahead of 30000, which makes it Due and not DueSoon, unlike item 2's
    // 600-mile gap.
    track(s, 14, 20100, 10000, QDate(2026, 1, 1), 0); // due at 30100
    addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), s);

    const DueOverview o = dueOverview(kToday);
    ASSERT_EQ(o.vehicles.size(), 1);
    const VehicleDue &v = o.vehicles[0];
    struct Row {
        int itemNo;
        DueBy by;
        DueClass c;
    };
    // The order is by class, most urgent first; within a class, mileage rows come before date
    // rows, and item numbers rise within each kind.
    const Row expected[] = {
        {1, DueBy::Mileage, DueClass::Overdue}, {3, DueBy::Mileage, DueClass::Overdue},
        {12, DueBy::Date, DueClass::Overdue},   {14, DueBy::Mileage, DueClass::Due},
        {1, DueBy::Date, DueClass::Due},        {2, DueBy::Mileage, DueClass::DueSoon},
        {13, DueBy::Date, DueClass::DueSoon},
    };
    ASSERT_EQ(v.items.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.items[qsizetype(i)].itemNo, expected[i].itemNo);
        EXPECT_EQ(v.items[qsizetype(i)].by, expected[i].by);
        EXPECT_EQ(v.items[qsizetype(i)].dueClass, expected[i].c);
    }
    EXPECT_EQ(v.items[4].dueDate, QDate(2026, 12, 1));
    // Overdue is 1, 3 and 12, due is 14 and 1-by-date, and due soon is 2 and 13.
    EXPECT_EQ(v.overdue(), 3);
    EXPECT_EQ(v.due(), 2);
    EXPECT_EQ(v.dueSoon(), 2);
    EXPECT_EQ(v.notice.text, QStringLiteral(" 3 service item(s) are OVERDUE!"));
    // What the main screen's own listing counts for the same schedule.
    const DueListing l = listDue(s, 30000, kToday, {});
    // The main screen counts overdue and due rows but leaves out due-soon ones: by mileage that is
    // items 1, 3 and 14, by date items 12 and 1.
    EXPECT_EQ(l.counts.dueByMileage(), 3);
    EXPECT_EQ(l.counts.dueByDate(), 2);
    EXPECT_EQ(serviceNotice(l.counts).text, v.notice.text);
}

// An item the readings do not call due is estimated from the owner's
// driving, marked in words in --due and its JSON, and named once by the
// login reminder as an estimate; its class stays the readings'.
TEST_F(DueOverviewTest, MileageItemsCarryTheirEstimatedDay)
{
    // The commuter goes in first, so it is vehicle 0. "One reading" has no fuel log and a single
    // registry reading, which gives it no rate.
    addCommuter();
    store::Schedule one = blankSchedule();
    track(one, 14, 0, 30000, QDate(2026, 1, 1), 0);
    addVehicle(QStringLiteral("2020"), QStringLiteral("One reading"), QStringLiteral("5000"), one);

    const DueOverview o = dueOverview(kToday);
    ASSERT_TRUE(o.complete());
    const VehicleDue &v = o.vehicles[0];
    ASSERT_TRUE(v.estimate.valid());
    EXPECT_DOUBLE_EQ(v.estimate.ratePerDay, 40);
    EXPECT_EQ(v.estimate.today, 44800);
    // Item 1 is listed although its class is NotDue, because the estimated 44800 is past its
    // 43800. Item 14 at 52000 stays out.
    ASSERT_EQ(v.items.size(), 1);
    EXPECT_EQ(v.items[0].itemNo, 1);
    EXPECT_EQ(v.items[0].dueClass, DueClass::NotDue);
    EXPECT_EQ(v.items[0].estimatedDate, QDate(2026, 11, 18));
    EXPECT_TRUE(v.items[0].likelyDue);
    // Estimated items raise no count and make anythingDue false, so a vehicle flagged only by an
    // estimate still reports nothing due.
    EXPECT_EQ(v.counts.dueByMileage() + v.dueSoon(), 0) << "no class claimed from an estimate";
    EXPECT_FALSE(o.anythingDue());
    // The date counts from the last reading and not from kToday: 9600 / 40 = 240 days after 14 Oct
    // 2026 is 11 Jun 2027.
    EXPECT_EQ(v.estimate.dateAt(52000, kToday), QDate(2027, 6, 11));
    EXPECT_EQ(o.vehicles[1].estimate.noEstimate, NoEstimateWhy::TooFewReadings);

    QString text, json, err;
    {
        QTextStream out(&text), e(&err);
        // A zero status here agrees with anythingDue being false.
        EXPECT_EQ(cli::printDue(o, kToday, false, out, e), 0);
        QTextStream outJson(&json);
        cli::printDue(o, kToday, true, outJson, e);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("today, about 40 mi a day"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("at 43800 miles ≈ 18 Nov 2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Service item 1 (likely due by 18 Nov, estimated)")));
    EXPECT_TRUE(text.contains(QStringLiteral("No estimate of today's reading: fewer than two readings")));
    const QJsonObject vehicle = QJsonDocument::fromJson(json.toUtf8())[QStringLiteral("vehicles")][0].toObject();
    const QJsonObject item = vehicle[QStringLiteral("items")][0].toObject();
    EXPECT_EQ(item[QStringLiteral("class")].toString(), QStringLiteral("not due"));
    EXPECT_EQ(item[QStringLiteral("estimated_due_date")].toString(), QStringLiteral("2026-11-18"));
    EXPECT_EQ(item[QStringLiteral("estimated_rate_per_day")].toDouble(), 40);
    EXPECT_EQ(vehicle[QStringLiteral("estimate")][QStringLiteral("today")].toInt(), 44800);

    // told collects the items the reminder named. Passing it back as the already-told list leaves
    // the summary empty, and the list comes back unchanged.
    QStringList told;
    const ui::Notification n = cli::dueNotification(o, &told);
    EXPECT_EQ(n.summary, QStringLiteral("Torvane: service likely due soon (estimated)"));
    EXPECT_EQ(n.body, QStringLiteral("Commuter: Service item 1 likely due by 18 Nov, estimated"));
    QStringList again;
    EXPECT_TRUE(cli::dueNotification(o, &again, told).summary.isEmpty()) << "said once";
    EXPECT_EQ(again, told);
}

TEST_F(DueOverviewTest, UnreadableVehiclesAreReportedAndTheOthersStillAre)
{
    store::Schedule s = blankSchedule();
    track(s, 14, 0, 30000, QDate(2026, 1, 1), 0);
    addVehicle(QStringLiteral("1999"), QStringLiteral("First good car"), QStringLiteral("30000"), s);
    addVehicle(QStringLiteral("2001"), QStringLiteral("Lost schedule"), QStringLiteral("30000"), s);
    // Removing this car's schedule file makes it unreadable while its registry entry stays.
    ASSERT_TRUE(QFile::remove(store::scheduleFilePath(store::MakeFileStem(QStringLiteral("Lost schedule")))));
    addVehicle(QStringLiteral("2002"), QStringLiteral("Odd mileage"), QStringLiteral("12x"), s);
    addVehicle(QStringLiteral("2003"), QStringLiteral("Short schedule"), QStringLiteral("30000"), s);
    // The schedule file is overwritten with a single item line, which is reported as an error for
    // this car alone.
    write(store::scheduleFilePath(store::MakeFileStem(QStringLiteral("Short schedule"))),
          "1,1,\"Oil\",3000,6,0,#2026-01-01#\r\n");
    addVehicle(QStringLiteral("2004"), QStringLiteral("Last good car"), QStringLiteral("29500"), s);

    const DueOverview o = dueOverview(kToday);
    EXPECT_TRUE(o.registryError.isEmpty());
    // complete() is false because vehicles have errors, even though the registry itself read fine.
    EXPECT_FALSE(o.complete());
    // Something is due from the readable cars: the first is at its 30000 due point, and the last
    // is 500 short, which makes it DueSoon.
    EXPECT_TRUE(o.anythingDue());
    ASSERT_EQ(o.vehicles.size(), 5);
    EXPECT_TRUE(o.vehicles[0].readable());
    EXPECT_EQ(o.vehicles[0].items.size(), 1);
    // Each vehicle error starts with the path of the file that failed.
    EXPECT_EQ(o.vehicles[1].error.left(18), QStringLiteral("TVNDATA/Lostdule: "));
    EXPECT_EQ(o.vehicles[2].error, QStringLiteral("TVNDATA/carinfo.dat: mileage \"12x\" is not a number"));
    EXPECT_TRUE(o.vehicles[3].error.startsWith(QStringLiteral("TVNDATA/Shordule: "))) << o.vehicles[3].error.toStdString();
    EXPECT_TRUE(o.vehicles[4].readable());
    ASSERT_EQ(o.vehicles[4].items.size(), 1);
    EXPECT_EQ(o.vehicles[4].items[0].dueClass, DueClass::DueSoon);
}

// --due names the copies a sync service left, as text and in the JSON,
// also when the registry cannot be read; they change no status.
TEST_F(DueOverviewTest, ConflictCopiesAreNamedInTextAndJson)
{
    addVehicle(QStringLiteral("1999"), QStringLiteral("Blueagon"), QStringLiteral("30000"), blankSchedule());
    const QStringList names{QStringLiteral("Blueagon.sync-conflict-20261212-101010-ABCDEFG.gas"),
                            QStringLiteral("Blueagon (conflicted copy 2026-12-12).log"),
                            QStringLiteral("Old ckup_conflict-20261212-101010.log")};
    for (const QString &name : names)
        write(store::dataPath(name), "x\r\n");
    // All three of these names are picked up as copies left by a sync service.
    const QStringList copies = store::conflictCopies();
    ASSERT_EQ(copies.size(), 3);
    // The first pass runs with the registry present; the second removes it, and the copies must
    // still be listed.
    for (const bool readable : {true, false}) {
        if (!readable) {
            ASSERT_TRUE(QFile::remove(store::registryPath()));
        }
        SCOPED_TRACE(readable);
        const DueOverview o = dueOverview(kToday);
        QString text, json, err;
        QTextStream textOut(&text), jsonOut(&json), errOut(&err);
        const int status = cli::printDue(o, kToday, false, textOut, errOut, copies);
        // The status is the same in text, in JSON and with no copies passed at all, so the copies
        // never change the result.
        EXPECT_EQ(cli::printDue(o, kToday, true, jsonOut, errOut, copies), status);
        EXPECT_EQ(status, cli::printDue(o, kToday, false, errOut, errOut));
        // These streams are still alive here, so they must be flushed before the strings hold
        // their output.
        textOut.flush();
        jsonOut.flush();
        for (const QString &name : names)
            EXPECT_TRUE(text.contains(u'\n' + QStringLiteral("  ") + name + u'\n')) << text.toStdString();
        const QJsonArray listed = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("conflictCopies")).toArray();
        // The JSON keeps the same order as conflictCopies returned.
        EXPECT_EQ(listed.toVariantList(), QVariant(copies).toList());
    }
}

TEST_F(DueOverviewTest, NoRegistryOrNoDataFolderIsAnError)
{
    // With no registry file, the error begins with the registry's path and complete() is false.
    DueOverview o = dueOverview(kToday);
    EXPECT_EQ(o.registryError.left(20), QStringLiteral("TVNDATA/carinfo.dat:"));
    EXPECT_FALSE(o.complete());

    write(store::registryPath(), "");
    o = dueOverview(kToday);
    EXPECT_TRUE(o.complete()) << "an empty registry is no fault";
    EXPECT_TRUE(o.vehicles.isEmpty());
    EXPECT_FALSE(o.anythingDue());

    // Deleting the whole data folder gives a different error, which names the missing folder.
    ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
    o = dueOverview(kToday);
    EXPECT_TRUE(o.registryError.startsWith(QStringLiteral("no data folder TVNDATA in "))) << o.registryError.toStdString();
}

} // namespace
