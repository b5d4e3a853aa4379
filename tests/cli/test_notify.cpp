#include "clitest.h"

#include "cli/notify.h"
#include "ui/notifier.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 13);

// Takes the place of the desktop: keeps what it was given, or refuses.
class RecordingNotifier : public ui::Notifier {
public:
    bool post(const ui::Notification &n, QString *why) override
    {
        if (refuse) {
            *why = QStringLiteral("no notification service (test)");
            return false;
        }
        posted.append(n);
        return true;
    }
    QList<ui::Notification> posted;
    bool refuse = false;
};

class NotifyTest : public clitest::VehiclesTest {
protected:
    void SetUp() override
    {
        VehiclesTest::SetUp();
        m_state = at(QStringLiteral("state/torvane/notified"));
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
    EXPECT_EQ(read(m_state), QByteArray("Bob'r LX\t1\tdate\t2026-12-01\tdue\n"
                                        "Bob'r LX\t1\tmileage\t29000\toverdue\n"
                                        "Bob'r LX\t12\tdate\t2026-10-01\toverdue\n"));

    EXPECT_EQ(notify(), 0);
    EXPECT_EQ(m_notifier.posted.size(), 1) << "nothing changed, nothing said";

    setMileage(1, QStringLiteral("9800")); // the wagon's item 14 comes due
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 2);
    EXPECT_EQ(m_notifier.posted[1].body, QStringLiteral("Bob's Bomber LX: 2 overdue, 1 due\nBlue Wagon: 1 due"));

    setMileage(1, QStringLiteral("10600")); // due becomes overdue: news again
    EXPECT_EQ(notify(), 0);
    ASSERT_EQ(m_notifier.posted.size(), 3);
    EXPECT_EQ(m_notifier.posted[2].body, QStringLiteral("Bob's Bomber LX: 2 overdue, 1 due\nBlue Wagon: 1 overdue"));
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
    EXPECT_FALSE(QFile::exists(m_state));
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
}

TEST_F(NotifyTest, WithoutAServiceItSaysSoAndTriesAgainNextTime)
{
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
    write(store::registryPath(), "\"1999\",\"Bob's Bomber LX\r\n");
    EXPECT_EQ(notify(), 2);
    EXPECT_TRUE(m_err.startsWith(QStringLiteral("torvane: TVNDATA/carinfo.dat: "))) << m_err.toStdString();
    EXPECT_TRUE(m_notifier.posted.isEmpty());

    ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
    EXPECT_EQ(notify(), 0);
    EXPECT_TRUE(m_err.isEmpty()) << m_err.toStdString();
    EXPECT_TRUE(m_notifier.posted.isEmpty());
    EXPECT_FALSE(QFile::exists(m_state));
}

} // namespace
