// The command-line modes run as the owner runs them: the program started as
// a process in a prepared working folder, without a display.
#include "clitest.h"

#include "store/changes.h"
#include "store/registrychanges.h"
#include "store/schedule.h"
#include "store/units.h"
#include "store/values.h"
#include "ui/filesystem.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Ran {
    int status = -1;
    QString out, err;
};

Ran torvane(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TORVANE_EXE), arguments);
    if (!p.waitForFinished(30000))
        return {};
    Ran r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every file below the working folder with its bytes.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> files;
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

QString month(const QDate &d)
{
    return QStringLiteral("%1/%2").arg(d.month()).arg(d.year());
}

class CommandLineTest : public clitest::VehiclesTest {
protected:
    // The program reads the system's date, so the schedule is laid out
    // around it: two items overdue, one due, one due soon on the first car,
    // nothing on the second.
    void SetUp() override
    {
        VehiclesTest::SetUp();
        const QDate today = QDate::currentDate();
        store::Schedule bomber = blankSchedule();
        track(bomber, 1, 26000, 3000, today, 12);                       // overdue at 29000
        track(bomber, 2, 27000, 3000, today, 12);                       // due at 30000
        track(bomber, 12, 0, 0, store::addMonths(today, -30), 24);      // overdue six months ago
        track(bomber, 13, 0, 0, today, 1);                              // due soon next month
        m_overdueMonth = store::addMonths(store::addMonths(today, -30), 24);
        m_soonMonth = store::addMonths(today, 1);
        addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), bomber);
        store::Schedule wagon = blankSchedule();
        track(wagon, 14, 0, 50000, today, 0);
        addVehicle(QStringLiteral("2010"), QStringLiteral("Blue Wagon"), QStringLiteral("5000"), wagon);
    }

    QDate m_overdueMonth, m_soonMonth;
};

TEST_F(CommandLineTest, DuePrintsEveryVehicleAndSaysSomethingIsDue)
{
    const QMap<QString, QByteArray> before = snapshot();
    // A window of Torvane holds the folder meanwhile.
    const std::unique_ptr<QLockFile> window = ui::fs::claimWorkingFolder();
    ASSERT_TRUE(window);
    const Ran r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("1999 Bob's Bomber LX\n"
                                    " 2 service item(s) are OVERDUE!\n"
                                    "  overdue  at 29000 miles   Service item 1\n"
                                    "  overdue  in %1%2Service item 12\n"
                                    "  due      at 30000 miles   Service item 2\n"
                                    "  due soon in %3%4Service item 13\n"
                                    "\n"
                                    "2010 Blue Wagon\n"
                                    "No service items are due\n"
                                    "\n"
                                    "2 vehicles: 2 overdue, 1 due, 1 due soon\n")
                         .arg(month(m_overdueMonth), QString(14 - month(m_overdueMonth).size(), u' '),
                              month(m_soonMonth), QString(14 - month(m_soonMonth).size(), u' ')));
    EXPECT_EQ(r.err, QString());
    EXPECT_TRUE(window->isLocked());
    QMap<QString, QByteArray> after = snapshot();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.take(it.key()), it.value()) << it.key().toStdString();
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!it.key().endsWith(QStringLiteral(".lock")))
            ADD_FAILURE() << "new file " << it.key().toStdString();
}

TEST_F(CommandLineTest, DueJsonCarriesTheSameRows)
{
    const Ran r = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();

    const auto item = [](int n, const char *cls, const char *reason, const QJsonValue &miles, const QJsonValue &date) {
        return QJsonObject{{QStringLiteral("item"), n},
                           {QStringLiteral("description"), QStringLiteral("Service item %1").arg(n)},
                           {QStringLiteral("class"), QString::fromLatin1(cls)},
                           {QStringLiteral("reason"), QString::fromLatin1(reason)},
                           {QStringLiteral("dueMileage"), miles},
                           {QStringLiteral("dueDate"), date}};
    };
    const QJsonObject expected{
        {QStringLiteral("today"), QDate::currentDate().toString(Qt::ISODate)},
        {QStringLiteral("overdue"), 2},
        {QStringLiteral("due"), 1},
        {QStringLiteral("dueSoon"), 1},
        {QStringLiteral("vehicles"),
         QJsonArray{
             QJsonObject{{QStringLiteral("year"), QStringLiteral("1999")},
                         {QStringLiteral("vehicle"), QStringLiteral("Bob's Bomber LX")},
                         {QStringLiteral("mileage"), 30000},
                         {QStringLiteral("distanceUnit"), QStringLiteral("miles")},
                         {QStringLiteral("notice"), QStringLiteral("2 service item(s) are OVERDUE!")},
                         {QStringLiteral("overdue"), 2},
                         {QStringLiteral("due"), 1},
                         {QStringLiteral("dueSoon"), 1},
                         {QStringLiteral("items"),
                          QJsonArray{item(1, "overdue", "mileage", 29000, QJsonValue()),
                                     item(12, "overdue", "date", QJsonValue(), m_overdueMonth.toString(Qt::ISODate)),
                                     item(2, "due", "mileage", 30000, QJsonValue()),
                                     item(13, "due soon", "date", QJsonValue(), m_soonMonth.toString(Qt::ISODate))}}},
             QJsonObject{{QStringLiteral("year"), QStringLiteral("2010")},
                         {QStringLiteral("vehicle"), QStringLiteral("Blue Wagon")},
                         {QStringLiteral("mileage"), 5000},
                         {QStringLiteral("distanceUnit"), QStringLiteral("miles")},
                         {QStringLiteral("notice"), QStringLiteral("No service items are due")},
                         {QStringLiteral("overdue"), 0},
                         {QStringLiteral("due"), 0},
                         {QStringLiteral("dueSoon"), 0},
                         {QStringLiteral("items"), QJsonArray{}}}}},
    };
    EXPECT_EQ(root, expected) << r.out.toStdString();
}

TEST_F(CommandLineTest, ExitStatusFollowsWhatIsDueAndWhatCanBeRead)
{
    // Only the quiet car: nothing due.
    m_registry.removeFirst();
    ASSERT_TRUE(store::WriteRegistry(m_registry));
    Ran r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("1 vehicle: 0 overdue, 0 due, 0 due soon\n"))) << r.out.toStdString();

    // Its schedule gone: status 2 and the reason, the block still printed.
    ASSERT_TRUE(QFile::remove(store::scheduleFilePath(m_registry[0].FileStem)));
    r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("2010 Blue Wagon\n cannot be read: TVNDATA/Blueagon: ")))
        << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: 2010 Blue Wagon: TVNDATA/Blueagon: "))) << r.err.toStdString();

    // No data folder at all: said so, nothing made.
    ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
    r = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, QString());
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: no data folder TVNDATA in "))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("TVNDATA")));
}

TEST(CommandLine, OptionsItDoesNotKnowAreRefused)
{
    const struct {
        QStringList arguments;
        const char *error;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "torvane: Unknown option 'bogus'.\n"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, "torvane: Unknown options: p, l, a, t, f, o, r, m.\n"},
        {{QStringLiteral("--due"), QStringLiteral("--notify")}, "torvane: --due and --notify cannot be used together\n"},
        {{QStringLiteral("--json")}, "torvane: --json needs another option with it\n"},
        {{QStringLiteral("--notify"), QStringLiteral("--json")}, "torvane: --json needs another option with it\n"},
        {{QStringLiteral("--due"), QStringLiteral("car")}, "torvane: unexpected argument 'car'\n"},
    };
    for (const auto &c : cases) {
        const Ran r = torvane(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QString::fromLatin1(c.error) + QStringLiteral("Try 'torvane --help'.\n"));
    }
}

TEST(CommandLine, HelpAndVersion)
{
    Ran r = torvane({QStringLiteral("--version")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QStringLiteral("torvane 1.1.0\n"));

    r = torvane({QStringLiteral("--help")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: torvane [options]\n"))) << r.out.toStdString();
    for (const char *option : {"--due", "--json", "--notify", "--version"})
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(option))) << option;
}

} // namespace

TEST_F(CommandLineTest, DueSpeaksAKilometreVehiclesUnitsAndBands)
{
    // A third car counts in km: due 30000 km, at 29600 it is due (400 km
    // before), which in miles would only be due soon.
    store::Schedule golf = blankSchedule();
    track(golf, 14, 20000, 10000, QDate::currentDate(), 0);
    addVehicle(QStringLiteral("2019"), QStringLiteral("Golf Variant"), QStringLiteral("29600"), golf);
    ASSERT_TRUE(store::writeVehicleUnits(store::MakeFileStem(QStringLiteral("Golf Variant")),
                                         {store::UnitSystem::KilometresLitres, true}));
    const Ran r = torvane({QStringLiteral("--due")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("2019 Golf Variant\n"
                                              " 1 service item(s) are DUE!\n"
                                              "  due      at 30000 km      Service item 14\n")))
        << r.out.toStdString();
    const Ran json = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    const QJsonArray vehicles = QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("vehicles")).toArray();
    ASSERT_EQ(vehicles.size(), 3);
    EXPECT_EQ(vehicles.at(2).toObject().value(QStringLiteral("distanceUnit")).toString(), QStringLiteral("km"));
    EXPECT_EQ(vehicles.at(2).toObject().value(QStringLiteral("due")).toInt(), 1);
}

// A program killed in the middle of a change of two files: the next
// command-line mode finishes the change before it reads, and says so.
TEST_F(CommandLineTest, aChangeLeftHalfMadeIsFinishedBeforeTheModeReadsAndSaid)
{
    store::FileChange registry;
    ASSERT_TRUE(store::mileageChange(QStringLiteral("Bob's Bomber LX"), QStringLiteral("99000"), QDate(2026, 12, 13),
                                     registry));
    const QString wagon = store::scheduleFilePath(store::MakeFileStem(QStringLiteral("Blue Wagon")));
    const QByteArray wagonBefore = [&] {
        QFile f(wagon);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed once the first file is switched, before the second.
        int switched = 0;
        store::changeseam::setHook([&](store::changeseam::Step step, const QString &) {
            if (step == store::changeseam::Step::Switch && switched++ == 1)
                _exit(9);
            return QString();
        });
        store::commitChanges(QStringLiteral("the test change"), {registry, {wagon, wagonBefore + "\r\n"}});
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    ASSERT_TRUE(store::changeLeftBehind());

    const Ran r = torvane({QStringLiteral("--due")});
    EXPECT_TRUE(r.err.contains(QStringLiteral(
        "torvane: Torvane was stopped during the test change. The change has now been completed.\n")))
        << r.err.toStdString();
    EXPECT_FALSE(store::changeLeftBehind());
    QList<store::VehicleRecord> vehicles;
    ASSERT_TRUE(store::readVehicles(vehicles));
    EXPECT_EQ(vehicles.at(0).Mileage, QStringLiteral("99000"));
    const Ran again = torvane({QStringLiteral("--due")});
    EXPECT_FALSE(again.err.contains(QStringLiteral("Torvane was stopped"))) << again.err.toStdString();
}
