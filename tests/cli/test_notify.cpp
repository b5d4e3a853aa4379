/*
 * Drives cli::notifyDue against a recording notifier and checks three things: which reminder it
 * posts, what it writes to the state file, and when it stays silent. NotifyTest builds two
 * vehicles on a fixed today, so due and overdue outcomes do not move with the clock. Between calls
 * to notify(), each test changes mileages, schedules, the registry or the files on disk. The state
 * file at m_state carries memory from one call to the next: a reminder is posted only when the set
 * of due checks differs from the recorded one. RecordingNotifier also checks that this record
 * exists by the time the call waits for the owner.
 */
#include "clitest.h"

#include "cli/notify.h"
#include "core/setup/unitchange.h"
#include "core/status/dueoverview.h"
#include "core/platform/notifier.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Fixed so that date intervals end in the same place on every run: the bomber's six-month checks
// fall in this month or before it.
const QDate kToday(2026, 12, 13);

// Takes the place of the desktop: keeps what it was given, or refuses.
class RecordingNotifier : public ui::Notifier {
public:
    // Either fails with a reason, as a desktop without a notification service would, or appends
    // the notification to posted and reports success.
    bool post(const ui::Notification &n, QString *why) override
    {
        if (refuse) {
            *why = QStringLiteral("no notification service (test)");
            return false;
        }
        posted.append(n);
        return true;
    }
    // At each call, records whether the state file exists at that moment, which shows whether the
    // state was written before the wait began.
    void waitForAction() override { stateWhileWaiting.append(QFile::exists(stateFile)); }
    QList<ui::Notification> posted;
    bool refuse = false;
    QString stateFile;
    QList<bool> stateWhileWaiting; // whether the state was recorded, at each wait
};

class NotifyTest : public clitest::VehiclesTest {
protected:
    // Item 1 of the bomber was serviced at 26000 with a 3000 interval, so at 30000 it is overdue
    // by mileage. Its six-month date check lands in the current month and is only due. Item 12 has
    // no mileage interval, and its date is past. That gives 2 overdue and 1 due, counted per check
    // rather than per item. The wagon's item 14 comes due at 10000 and the wagon stands at 5000,
    // so it is not reported.
    void SetUp() override
    {
        VehiclesTest::SetUp();
        m_state = at(QStringLiteral("state/torvane/notified"));
        // The notifier gets the same path so that waitForAction can look for the state file.
        m_notifier.stateFile = m_state;
        store::Schedule bomber = blankSchedule();
        track(bomber, 1, 26000, 3000, QDate(2026, 6, 1), 6); // overdue at 29000, due in 12/2026
        track(bomber, 12, 0, 0, QDate(2026, 4, 1), 6);       // overdue in 10/2026
        addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), bomber);
        store::Schedule quiet = blankSchedule();
        track(quiet, 14, 0, 10000, QDate(2026, 1, 1), 0); // due at 10000
        addVehicle(QStringLiteral("2010"), QStringLiteral("Blue Wagon"), QStringLiteral("5000"), quiet);
    }

    int notify()
    {
        // Cleared first so each assertion sees only this run's messages.
        m_err.clear();
        QTextStream err(&m_err);
        return cli::notifyDue(kToday, m_notifier, m_state, err);
    }

    QString m_state;
    QString m_err;
    RecordingNotifier m_notifier;
};

TEST_F(NotifyTest, PostsOnceUntilTheDueItemsChange)
{
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 1);
    const ui::Notification &n = m_notifier.posted[0];
    EXPECT_EQ(n.summary, QStringLiteral("Torvane: service due"));
    EXPECT_EQ(n.body, QStringLiteral("Bob's Bomber LX: 2 overdue, 1 due"));
    EXPECT_EQ(n.icon, QStringLiteral("torvane"));
    EXPECT_EQ(n.desktopEntry, QStringLiteral("torvane"));
    EXPECT_EQ(n.actionLabel, QStringLiteral("Open Torvane"));
    // One line per due check, holding the stem, the item number, which check, what it is keyed on,
    // and its status. The mileage line names the last service instead of a distance.
    EXPECT_EQ(read(m_state), QByteArray("Bob'r LX\t1\tdate\t2026-12-01\tdue\n"
                                        "Bob'r LX\t1\tmileage\tserviced 2026-06-01\toverdue\n"
                                        "Bob'r LX\t12\tdate\t2026-10-01\toverdue\n"));
    EXPECT_EQ(m_notifier.stateWhileWaiting, QList<bool>{true}) << "recorded before waiting for the owner";

    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_notifier.posted.size(), 1) << "nothing changed, nothing said";

    // Index 1 is the wagon: at 9800 it is 200 short of 10000 and already counts as due.
    setMileage(1, QStringLiteral("9800")); // the wagon's item 14 comes due
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 2);
    // With more than one vehicle, the first line sums them: 2 overdue from the bomber, and 1 due
    // from each vehicle.
    EXPECT_EQ(m_notifier.posted[1].body, QStringLiteral("2 vehicles: 2 overdue, 2 due\n"
                                                        "Bob's Bomber LX: 2 overdue, 1 due\n"
                                                        "Blue Wagon: 1 due"));

    setMileage(1, QStringLiteral("10600")); // due becomes overdue: news again
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 3);
    // 3 overdue is the bomber's 2 plus the wagon's item 14.
    EXPECT_EQ(m_notifier.posted[2].body, QStringLiteral("2 vehicles: 3 overdue, 1 due\n"
                                                        "Bob's Bomber LX: 2 overdue, 1 due\n"
                                                        "Blue Wagon: 1 overdue"));
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
}

// Copies a sync service left are told once, and again only when they change,
// also when nothing is due.
TEST_F(NotifyTest, ConflictCopiesAreToldOncePerChange)
{
    // Only a vehicle with nothing due, so the notification is about the copies alone.
    m_registry.clear();
    addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), blankSchedule());
    // A name with a sync conflict marker beside a vehicle's data file; its content does not
    // matter.
    const QString copy = QStringLiteral("TVNDATA/Bob'r LX.sync-conflict-20261212-101010-ABCDEFG.gas");
    write(copy, "x\r\n");
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 1);
    EXPECT_EQ(m_notifier.posted[0].summary, QStringLiteral("Torvane: copies left by a sync service"));
    EXPECT_TRUE(m_notifier.posted[0].body.contains(QStringLiteral("torvane --due"))) << m_notifier.posted[0].body.toStdString();
    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_notifier.posted.size(), 1) << "the same copies, nothing said";

    // A second copy in another naming style changes the set, so it is news, and the body leads
    // with the count.
    write(QStringLiteral("TVNDATA/Bob'r LX (conflicted copy 2026-12-12).log"), "x\r\n");
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 2);
    EXPECT_TRUE(m_notifier.posted[1].body.startsWith(QStringLiteral("2 "))) << m_notifier.posted[1].body.toStdString();

    // Beside items due, in the same notification.
    m_registry.clear();
    store::Schedule bomber = blankSchedule();
    track(bomber, 12, 0, 0, QDate(2026, 4, 1), 6);
    addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), bomber);
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 3);
    EXPECT_EQ(m_notifier.posted[2].summary, QStringLiteral("Torvane: service due"));
    // Exactly one line break: one line for the vehicle and one for the copies, under the
    // service-due summary.
    EXPECT_EQ(m_notifier.posted[2].body.count(u'\n'), 1) << m_notifier.posted[2].body.toStdString();
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
}

TEST_F(NotifyTest, NothingDueIsSilentAndMakesTheNextDueSetNews)
{
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 1);
    // Everything serviced: nothing is said, the record of the last one goes.
    m_registry.clear();
    store::Schedule none = blankSchedule();
    addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), none);
    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_notifier.posted.size(), 1);
    // With no record left, any later due set differs from it and will be posted.
    EXPECT_FALSE(QFile::exists(m_state));
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
}

TEST_F(NotifyTest, WithoutAServiceItSaysSoAndTriesAgainNextTime)
{
    // A refused post still exits 0. The reason goes to the error stream and no state is written,
    // so the next run posts.
    m_notifier.refuse = true;
    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_err, QStringLiteral("torvane: no reminder shown: no notification service (test)\n"));
    EXPECT_FALSE(QFile::exists(m_state));
    m_notifier.refuse = false;
    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_notifier.posted.size(), 1);
}

TEST_F(NotifyTest, NoDataFolderIsSilentAnUnreadableRegistryIsNot)
{
    // An unterminated quote makes the registry unreadable. The run exits with code 2, puts the
    // path in the error, and posts a body saying Some, because the number of lost vehicles is not
    // known.
    write(store::registryPath(), "\"1999\",\"Bob's Bomber LX\r\n");
    EXPECT_EQ(notify(), 2);
    EXPECT_TRUE(m_err.startsWith(QStringLiteral("torvane: TVNDATA/carinfo.dat: "))) << m_err.toStdString();
    ASSERT_EQ(m_notifier.posted.size(), 1);
    EXPECT_EQ(m_notifier.posted[0].summary, QStringLiteral("Torvane: vehicles could not be read"));
    EXPECT_EQ(m_notifier.posted[0].body, QStringLiteral("Some vehicles could not be read (torvane --due says why)"));
    // The failure is part of the recorded state, so an identical second run posts nothing.
    EXPECT_EQ(notify(), 2);
    EXPECT_EQ(m_notifier.posted.size(), 1) << "told once";

    // With no data folder at all there is nothing to read and nothing to tell: exit 0, no error,
    // and no state file.
    ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
    ASSERT_TRUE(QFile::remove(m_state));
    EXPECT_EQ(notify(), 0);
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
    EXPECT_EQ(m_notifier.posted.size(), 1);
    EXPECT_FALSE(QFile::exists(m_state));
}

// What can be read is told, and that the rest could not be.
TEST_F(NotifyTest, VehiclesThatCannotBeReadAreToldBesideTheOthers)
{
    // A damaged registry line after the two vehicles: both are still told.
    QFile registry(store::registryPath());
    // Appending keeps the two valid lines in front of the damaged one.
    ASSERT_TRUE(registry.open(QIODevice::Append));
    registry.write("\"2004\",\"Broken");
    registry.close();
    EXPECT_EQ(notify(), 2);
    ASSERT_EQ(m_notifier.posted.size(), 1);
    EXPECT_EQ(m_notifier.posted[0].summary, QStringLiteral("Torvane: service due"));
    // Only the bomber has anything due, so the wagon gets no line.
    EXPECT_EQ(m_notifier.posted[0].body, QStringLiteral("Bob's Bomber LX: 2 overdue, 1 due\n"
                                                        "Some vehicles could not be read (torvane --due says why)"));

    // Six of seven vehicles whose schedules are gone.
    m_registry.clear();
    store::Schedule s = blankSchedule();
    track(s, 14, 0, 10000, QDate(2026, 1, 1), 0);
    // Each car's item 14 is due at exactly 10000, the mileage it stands at. Removing the schedule
    // files of cars 1 to 6 leaves only car 7 readable, and the body counts the six it could not
    // read.
    for (int i = 1; i <= 7; ++i) {
        addVehicle(QStringLiteral("2000"), QStringLiteral("Car %1").arg(i), QStringLiteral("10000"), s);
        if (i < 7) {
            ASSERT_TRUE(QFile::remove(store::scheduleFilePath(m_registry.last().FileStem)));
        }
    }
    EXPECT_EQ(notify(), 2);
    ASSERT_EQ(m_notifier.posted.size(), 2);
    EXPECT_EQ(m_notifier.posted[1].body,
              QStringLiteral("Car 7: 1 due\n6 vehicles could not be read (torvane --due says why)"));
    // Each unreadable vehicle gets its own error line, named by year and description.
    EXPECT_TRUE(m_err.contains(QStringLiteral("torvane: 2000 Car 1: TVNDATA/"))) << m_err.toStdString();
}

TEST_F(NotifyTest, ALargeFleetIsSummedUpMostUrgentFirst)
{
    m_registry.clear();
    // Vehicle i has i items overdue by date, and car 2 one more due by mileage.
    for (int i = 1; i <= 8; ++i) {
        // A 100000 mileage interval keeps these items off the mileage check at 10000. Each
        // therefore counts once, as overdue by date, for a total of 1+2+...+8 = 36.
        store::Schedule s = blankSchedule();
        for (int n = 1; n <= i; ++n)
            track(s, n, 0, 100000, QDate(2026, 1, 1), 6);
        if (i == 2)
            track(s, 14, 0, 10000, QDate(2026, 1, 1), 0);
        addVehicle(QStringLiteral("2000"), QStringLiteral("Car %1").arg(i), QStringLiteral("10000"), s);
    }
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 1);
    // Vehicles are ordered by overdue count, largest first, and only five are listed. Cars 3, 2
    // and 1 fold into the last line, even though car 2 holds the only due check.
    EXPECT_EQ(m_notifier.posted[0].body, QStringLiteral("8 vehicles: 36 overdue, 1 due\n"
                                                        "Car 8: 8 overdue\n"
                                                        "Car 7: 7 overdue\n"
                                                        "Car 6: 6 overdue\n"
                                                        "Car 5: 5 overdue\n"
                                                        "Car 4: 4 overdue\n"
                                                        "and 3 more"));
}

TEST_F(NotifyTest, AChangeOfUnitsAloneIsNoNews)
{
    m_registry.clear();
    store::Schedule s = blankSchedule();
    track(s, 1, 20000, 3000, QDate(2026, 6, 1), 6);   // overdue at 23000 miles, due in 12/2026
    track(s, 14, 24000, 5000, QDate(2026, 1, 1), 0); // overdue at 29000 miles
    addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), s);
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 1);
    // Converting the vehicle to kilometres rewrites its mileages. The state names mileage checks
    // by their last service rather than a distance, so the records compare equal and nothing is
    // posted.
    const setup::UnitChange change = setup::changeVehicleUnits(QStringLiteral("Bob's Bomber LX"), {},
                                                               {store::UnitSystem::KilometresLitres, true});
    ASSERT_TRUE(change.done) << change.error.toStdString();
    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_notifier.posted.size(), 1) << m_notifier.posted.last().body.toStdString();
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
}

// A state file of the form that recorded due mileages still counts: an
// update of the program alone is no news either.
TEST_F(NotifyTest, TheEarlierFormOfTheStateIsRead)
{
    ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("state/torvane"))));
    // In this file the mileage line holds the due mileage 29000 instead of the last service. It
    // still matches the current set, so the first run is silent.
    write(m_state, "Bob'r LX\t1\tdate\t2026-12-01\tdue\n"
                   "Bob'r LX\t1\tmileage\t29000\toverdue\n"
                   "Bob'r LX\t12\tdate\t2026-10-01\toverdue\n");
    EXPECT_EQ(notify(), 0);
    EXPECT_TRUE(m_notifier.posted.isEmpty());
    setMileage(0, QStringLiteral("29100")); // item 1 by mileage is due now, no longer overdue
    EXPECT_EQ(notify(), 0);
    // The mileage check went from overdue to due, which is news.
    EXPECT_EQ(m_notifier.posted.size(), 1);
}

} // namespace
