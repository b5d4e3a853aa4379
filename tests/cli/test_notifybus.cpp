// torvane --notify against a stand-in notification service on a private
// session bus (ctest runs this under dbus-run-session).
#include "clitest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs the built executable with --notify against FAKE_NOTIFYD, a separate process on the session
// bus that appends each call it receives to m_record as one JSON line.
class NotifyBusTest : public clitest::VehiclesTest {
protected:
    void SetUp() override
    {
        // Skips rather than fails when no session bus is available, since every test here needs
        // one.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            GTEST_SKIP() << "needs a session bus (run under dbus-run-session)";
        VehiclesTest::SetUp();
        store::Schedule bomber = blankSchedule();
        // The date check starts today with a twelve-month interval, so only the mileage check is
        // reported (due at 29000, vehicle at 30000), whatever day the test runs.
        track(bomber, 1, 26000, 3000, QDate::currentDate(), 12); // overdue at 29000
        addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), bomber);
        m_record = at(QStringLiteral("calls.jsonl"));
    }
    void TearDown() override
    {
        stopService();
        VehiclesTest::TearDown();
    }

    void startService(const QStringList &options = {})
    {
        // The record path is the first argument; options such as markup or keep change how the
        // service behaves.
        m_service.start(QStringLiteral(FAKE_NOTIFYD), QStringList{m_record} + options);
        // Waiting for its ready line ensures the service is on the bus before the program looks
        // for it.
        ASSERT_TRUE(m_service.waitForReadyRead(10000)) << "the stand-in service did not start";
        ASSERT_EQ(m_service.readAll(), QByteArray("ready\n"));
    }
    void stopService()
    {
        if (m_service.state() == QProcess::NotRunning)
            return;
        // Killing the service is also how a test makes a waiting notification end.
        m_service.kill();
        m_service.waitForFinished(10000);
    }

    // Starts torvane --notify; its state folder lives in the working folder.
    void startNotify(QProcess &p, const QString &busAddress = QString())
    {
        // XDG_STATE_HOME points into the test folder, so the state file lands at
        // state/torvane/notified there. The display variables are removed, so the run gets no
        // display settings from the test's environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), at(QStringLiteral("state")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // An explicit address replaces the inherited session bus, for example a socket path where
        // nothing listens.
        if (!busAddress.isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(TORVANE_EXE), {QStringLiteral("--notify")});
    }

    // Runs torvane --notify to its end.
    int notify(const QString &busAddress = QString())
    {
        QProcess p;
        startNotify(p, busAddress);
        // A run that hangs is killed after 30 seconds and reported as -1, as is one that does not
        // exit normally.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return -1;
        }
        m_err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QList<QJsonObject> calls() const
    {
        QList<QJsonObject> out;
        // A record that was never written reads as <missing>, as the last test shows. That and
        // blank lines are skipped, so no calls gives an empty list.
        for (const QByteArray &line : read(m_record).split('\n'))
            if (!line.isEmpty() && line != "<missing>")
                out << QJsonDocument::fromJson(line).object();
        return out;
    }

    QProcess m_service;
    QString m_record;
    QString m_err;
};

TEST_F(NotifyBusTest, SendsOnceUntilSomethingChanges)
{
    startService();
    ASSERT_EQ(notify(), 0) << m_err.toStdString();
    EXPECT_EQ(m_err, QString());
    QList<QJsonObject> c = calls();
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].value(QStringLiteral("app")).toString(), QStringLiteral("Torvane"));
    EXPECT_EQ(c[0].value(QStringLiteral("summary")).toString(), QStringLiteral("Torvane: service due"));
    EXPECT_EQ(c[0].value(QStringLiteral("body")).toString(), QStringLiteral("Bob's Bomber LX: 1 overdue"));
    EXPECT_EQ(c[0].value(QStringLiteral("icon")).toString(), QStringLiteral("torvane"));
    EXPECT_EQ(c[0].value(QStringLiteral("desktopEntry")).toString(), QStringLiteral("torvane"));
    // Actions go as identifier and label pairs, as the desktop notification specification sets
    // out: here only the default action, with its label.
    EXPECT_EQ(c[0].value(QStringLiteral("actions")).toArray(),
              (QJsonArray{QStringLiteral("default"), QStringLiteral("Open Torvane")}));

    ASSERT_EQ(notify(), 0);
    EXPECT_EQ(calls().size(), 1) << "nothing changed, nothing sent";

    // 28900 is 100 short of the due mileage, so the check moves from overdue to due and is sent
    // again.
    setMileage(0, QStringLiteral("28900")); // the item is now due, no longer overdue
    ASSERT_EQ(notify(), 0);
    c = calls();
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[1].value(QStringLiteral("body")).toString(), QStringLiteral("Bob's Bomber LX: 1 due"));
}

TEST_F(NotifyBusTest, ServiceThatReadsMarkupGetsTheTextEscaped)
{
    m_registry.clear();
    store::Schedule s = blankSchedule();
    track(s, 1, 26000, 3000, QDate::currentDate(), 12);
    addVehicle(QStringLiteral("2001"), QStringLiteral("Tom & Jerry <van>"), QStringLiteral("30000"), s);
    // With the markup option the service reads the body as markup, so the &, < and > in the
    // vehicle name must arrive escaped.
    startService({QStringLiteral("markup")});
    ASSERT_EQ(notify(), 0) << m_err.toStdString();
    const QList<QJsonObject> c = calls();
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].value(QStringLiteral("body")).toString(), QStringLiteral("Tom &amp; Jerry &lt;van&gt;: 1 overdue"));
}

// A server that keeps its notifications until they are dismissed: what was
// told is recorded as soon as the server has taken it, so a second run while
// the first still waits tells nothing; the first ends when the server goes.
TEST_F(NotifyBusTest, AServerThatKeepsItsNotificationsOpenHearsItOnce)
{
    startService({QStringLiteral("keep")});
    QProcess first;
    startNotify(first);
    ASSERT_TRUE(first.waitForStarted());
    const QString state = at(QStringLiteral("state/torvane/notified"));
    // Polls up to 200 times at 50 ms, about ten seconds, for the state file to appear while the
    // first run is still waiting.
    for (int i = 0; i < 200 && !QFile::exists(state); ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFile::exists(state)) << "nothing recorded while the notification is open";
    // Still running after 300 ms means it is waiting on the open notification.
    EXPECT_FALSE(first.waitForFinished(300)) << "waits for the owner to act on it";

    // A second run finds the state already recorded and sends nothing, even though the first has
    // not ended.
    ASSERT_EQ(notify(), 0) << m_err.toStdString();
    EXPECT_EQ(calls().size(), 1) << "told again";

    stopService();
    // Once the service leaves the bus, the waiting run ends, with exit code 0.
    EXPECT_TRUE(first.waitForFinished(10000)) << "still waiting on a server that is gone";
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(NotifyBusTest, WithoutAServiceOrABusItEndsQuietly)
{
    // What read() gives for a file that does not exist.
    const QByteArray state = "<missing>";
    // No service is running, so the bus has no notification service. The run exits 0 with a
    // message and writes no state.
    ASSERT_EQ(notify(), 0);
    EXPECT_TRUE(m_err.startsWith(QStringLiteral("torvane: no reminder shown: no notification service")))
        << m_err.toStdString();
    EXPECT_EQ(read(at(QStringLiteral("state/torvane/notified"))), state);

    // An address whose socket does not exist gives a different message, still with exit 0 and no
    // state.
    ASSERT_EQ(notify(QStringLiteral("unix:path=") + at(QStringLiteral("no-bus"))), 0);
    EXPECT_TRUE(m_err.startsWith(QStringLiteral("torvane: no reminder shown: no session bus"))) << m_err.toStdString();
    EXPECT_EQ(read(at(QStringLiteral("state/torvane/notified"))), state);

    // Once a service is there, the reminder that could not be shown comes.
    startService();
    ASSERT_EQ(notify(), 0);
    EXPECT_EQ(calls().size(), 1);
}

} // namespace
