// The command-line modes run as the owner runs them: the program started as
// a process in a prepared working folder, without a display.
#include "clitest.h"
#include "mounts.h"

#include "core/store/changes.h"
#include "core/store/registrychanges.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/values.h"
#include "core/platform/filesystem.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QMap>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds one run's outcome. A default Ran has status -1 and empty streams: that is what a timed-out
// run returns, and also what a crash or kill gives, so no test that expects an exit code can pass
// on it.
struct Ran {
    int status = -1;
    QString out, err;
};

// How a run differs from a plain one in the test's working folder.
struct Setting {
    QString workingDirectory;          // where the owner stands
    QString standardOutputFile;        // stdout into this file instead of a pipe
    QMap<QString, QString> environment; // added to the system's
};

// Starts the built program with the given arguments, waits for it to end, and returns its exit
// code and both streams as UTF-8 text. Without a Setting it runs in the test process's current
// directory, with the system environment minus the display variables, with the config folder
// redirected, and with stdout on a pipe.
Ran torvane(const QStringList &arguments, const Setting &setting = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY and WAYLAND_DISPLAY no window can open, so the command-line modes must work
    // headless.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A forced platform plugin from the machine running the tests would otherwise reach the
    // program.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // English, whatever the machine's owner speaks or chose: the texts below
    // are the program's own.
    env.remove(QStringLiteral("LANGUAGE"));
    // Static, so every call in this test process shares one temporary config folder, removed when
    // the process ends. A setting stored by one run is seen by later runs unless a Setting gives
    // its own XDG_CONFIG_HOME.
    static const QTemporaryDir config;
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    // Inserted last, so a Setting's entries replace any system variable of the same name and the
    // XDG_CONFIG_HOME set just above.
    for (auto it = setting.environment.cbegin(); it != setting.environment.cend(); ++it)
        env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    // An empty folder leaves the child in the test process's current directory.
    if (!setting.workingDirectory.isEmpty())
        p.setWorkingDirectory(setting.workingDirectory);
    // When stdout goes to a file, readAllStandardOutput below returns nothing, so such runs are
    // judged by status and stderr only.
    if (!setting.standardOutputFile.isEmpty())
        p.setStandardOutputFile(setting.standardOutputFile);
    // TORVANE_EXE must expand to a string literal, since QStringLiteral takes only literals.
    p.start(QStringLiteral(TORVANE_EXE), arguments);
    // Waits at most 30 seconds. A hung run is killed and reaped, so no child outlives the test,
    // and the default Ran with status -1 is returned.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    Ran r;
    // A crash or kill maps to -1, which no exit code the tests expect can equal.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Both streams are read only after the child has ended; QProcess buffers them until then.
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every file below the working folder with its bytes.
QMap<QString, QByteArray> snapshot()
{
    // Keys are paths as QDirIterator gives them, starting with "./", so two snapshots can be
    // compared entry by entry.
    QMap<QString, QByteArray> files;
    // Hidden includes dot files. Subdirectories reaches into TVNDATA but, without FollowSymlinks,
    // not into a link to a folder. A link to a file is still listed and read through the link.
    QDirIterator it(QStringLiteral("."), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened still gets an entry, so its appearance or loss shows up in
        // a comparison.
        files.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// Month without a leading zero, a slash, then the year; for example 15 March 2027 gives "3/2027".
// It builds the English --due rows and their padding.
QString month(const QDate &d)
{
    return QStringLiteral("%1/%2").arg(d.month()).arg(d.year());
}

// Lays out two vehicles in the working folder before each test. The order of addVehicle calls sets
// the registry order, which is also the order of the printed blocks and JSON entries: the bomber
// is index 0 and the wagon index 1.
class CommandLineTest : public clitest::VehiclesTest {
protected:
    // The program reads the system's date, so the schedule is laid out
    // around it: two items overdue, one due, one due soon on the first car,
    // nothing on the second.
    void SetUp() override
    {
        // The base set-up runs before any registry or schedule file is written here.
        VehiclesTest::SetUp();
        const QDate today = QDate::currentDate();
        store::Schedule bomber = blankSchedule();
        // Last done at 26000, every 3000 miles: due at 29000. The car reads 30000, so the item is
        // 1000 past and overdue. Its 12 months from today have not run out.
        track(bomber, 1, 26000, 3000, today, 12);                       // overdue at 29000
        // 27000 + 3000 = 30000 equals the reading, so the item is due, not overdue.
        track(bomber, 2, 27000, 3000, today, 12);                       // due at 30000
        // No mileage is set, so only the date counts: last done 30 months ago, every 24 months, so
        // it fell due 6 months ago.
        track(bomber, 12, 0, 0, store::addMonths(today, -30), 24);      // overdue six months ago
        // Last done today, every month: due next month, which the program reports as due soon.
        track(bomber, 13, 0, 0, today, 1);                              // due soon next month
        // The expected month is built through the same addMonths steps as the schedule above, so
        // both agree even near a month's end.
        m_overdueMonth = store::addMonths(store::addMonths(today, -30), 24);
        m_soonMonth = store::addMonths(today, 1);
        // The registry stores mileage as text; the JSON test expects it back as the number 30000.
        addVehicle(QStringLiteral("1999"), QStringLiteral("Bob's Bomber LX"), QStringLiteral("30000"), bomber);
        store::Schedule wagon = blankSchedule();
        // Due at 50000 miles with no month interval. At 5000 miles nothing is due, and it has no
        // date for a calendar event.
        track(wagon, 14, 0, 50000, today, 0);
        addVehicle(QStringLiteral("2010"), QStringLiteral("Blue Wagon"), QStringLiteral("5000"), wagon);
    }

    // Expected due months of items 12 and 13, read by the --due, JSON and German tests.
    QDate m_overdueMonth, m_soonMonth;
};

TEST_F(CommandLineTest, DuePrintsEveryVehicleAndSaysSomethingIsDue)
{
    // Every file under the working folder before the run; the loops at the end prove --due changed
    // none and made none.
    const QMap<QString, QByteArray> before = snapshot();
    // A window of Torvane holds the folder meanwhile.
    const ui::fs::DataFolderClaim window = ui::fs::claimDataFolder();
    // The claim must hold the folder's lock before the run, so --due is shown to work while a
    // window owns the folder.
    ASSERT_TRUE(window.lock);
    // Status 1 means at least one item is due or overdue; a run with nothing due gives 0.
    const Ran r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    // Each row is a 9-character class label and then a 17-character due column. "at 29000 miles
    // " is 3 + 11 + 3 characters. A date row is "in " plus the month padded to 14: "3/2027" gets 8
    // spaces. Overdue rows come first, then due, then due soon.
    EXPECT_EQ(r.out, QStringLiteral("1999 Bob's Bomber LX\n"
                                    " 2 service item(s) are OVERDUE!\n"
                                    " No estimate of today's reading: fewer than two readings in the last year\n"
                                    "  overdue  at 29000 miles   Service item 1\n"
                                    "  overdue  in %1%2Service item 12\n"
                                    "  due      at 30000 miles   Service item 2\n"
                                    "  due soon in %3%4Service item 13\n"
                                    "\n"
                                    "2010 Blue Wagon\n"
                                    "No service items are due\n"
                                    " No estimate of today's reading: fewer than two readings in the last year\n"
                                    "\n"
                                    "2 vehicles: 2 overdue, 1 due, 1 due soon\n")
                         .arg(month(m_overdueMonth), QString(14 - month(m_overdueMonth).size(), u' '),
                              month(m_soonMonth), QString(14 - month(m_soonMonth).size(), u' ')));
    // Nothing on stderr when every vehicle could be read.
    EXPECT_EQ(r.err, QString());
    // The run neither took nor broke the window's lock.
    EXPECT_TRUE(window.lock->isLocked());
    // take() removes each old path, so whatever remains in after was made by the run.
    QMap<QString, QByteArray> after = snapshot();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(after.take(it.key()), it.value()) << it.key().toStdString();
    // Only lock files may appear; any other new file fails.
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!it.key().endsWith(QStringLiteral(".lock")))
            ADD_FAILURE() << "new file " << it.key().toStdString();
}

// The month a row falls due in, written as the main screen writes it: a
// German system's day-first form with its points and two-digit months, not
// a month-first slash.
TEST_F(CommandLineTest, DueWritesTheMonthAsTheMainScreenDoes)
{
    // LC_ALL overrides every locale category in the child; LANGUAGE is already removed by
    // torvane().
    Setting german;
    german.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    const Ran r = torvane({QStringLiteral("--due")}, german);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    // Two-digit month, a point, then the year; for example March 2027 gives "03.2027".
    const QString overdue =
        QStringLiteral("%1.%2").arg(m_overdueMonth.month(), 2, 10, QLatin1Char('0')).arg(m_overdueMonth.year());
    // Spaces on both sides match the month as its own column entry, not as part of a longer
    // number.
    EXPECT_TRUE(r.out.contains(QStringLiteral(" %1 ").arg(overdue))) << r.out.toStdString();
    // The English slash form must not appear anywhere in the German output.
    EXPECT_FALSE(r.out.contains(month(m_overdueMonth))) << r.out.toStdString();
}

TEST_F(CommandLineTest, DueJsonCarriesTheSameRows)
{
    // --json keeps the same exit status as the text mode.
    const Ran r = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    QJsonParseError error;
    // Parse errors are caught on the next line before any field is compared, so a broken document
    // is reported with its text.
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();

    // Builds one expected row. A mileage row has a null dueDate and a date row a null dueMileage.
    // The estimate fields are null and likely_due is false because neither car has readings.
    const auto item = [](int n, const char *cls, const char *reason, const QJsonValue &miles, const QJsonValue &date) {
        return QJsonObject{{QStringLiteral("item"), n},
                           {QStringLiteral("description"), QStringLiteral("Service item %1").arg(n)},
                           {QStringLiteral("class"), QString::fromLatin1(cls)},
                           {QStringLiteral("reason"), QString::fromLatin1(reason)},
                           {QStringLiteral("dueMileage"), miles},
                           {QStringLiteral("dueDate"), date},
                           {QStringLiteral("estimated_due_date"), QJsonValue()},
                           {QStringLiteral("estimated_rate_per_day"), QJsonValue()},
                           {QStringLiteral("likely_due"), false}};
    };
    // The whole document is compared at once, so any key added, removed or renamed by the program
    // fails this test. Item order matches the text output: overdue rows, then due, then due soon.
    const QJsonObject expected{
        {QStringLiteral("today"), QDate::currentDate().toString(Qt::ISODate)},
        {QStringLiteral("overdue"), 2},
        {QStringLiteral("due"), 1},
        {QStringLiteral("dueSoon"), 1},
        {QStringLiteral("conflictCopies"), QJsonArray{}},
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
    // Neither car has readings enough for an estimate: the estimate says
    // why, and no item has an estimated day.
    QJsonObject rows = root;
    // Each vehicle's "estimate" object is taken out before the whole-object comparison. Only its
    // no_estimate reason and its null "today" are checked.
    QJsonArray vehicles = rows.value(QStringLiteral("vehicles")).toArray();
    for (qsizetype i = 0; i < vehicles.size(); ++i) {
        QJsonObject v = vehicles.at(i).toObject();
        const QJsonObject estimate = v.take(QStringLiteral("estimate")).toObject();
        EXPECT_EQ(estimate.value(QStringLiteral("no_estimate")).toString(), QStringLiteral("too few readings"));
        EXPECT_TRUE(estimate.value(QStringLiteral("today")).isNull());
        // QJsonArray and QJsonObject hold values, so the edited vehicle must be put back here, and
        // the array back into rows below.
        vehicles.replace(i, v);
    }
    rows.insert(QStringLiteral("vehicles"), vehicles);
    // On failure the raw output is printed beside the diff.
    EXPECT_EQ(rows, expected) << r.out.toStdString();
}

TEST_F(CommandLineTest, ExitStatusFollowsWhatIsDueAndWhatCanBeRead)
{
    // Only the quiet car: nothing due.
    m_registry.removeFirst();
    // The registry now lists only the wagon, whose single item is not yet due.
    ASSERT_TRUE(store::WriteRegistry(m_registry));
    // Nothing due gives status 0.
    Ran r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Singular "vehicle" for a count of one.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("1 vehicle: 0 overdue, 0 due, 0 due soon\n"))) << r.out.toStdString();

    // Its schedule gone: status 2 and the reason, the block still printed.
    ASSERT_TRUE(QFile::remove(store::scheduleFilePath(m_registry[0].FileStem)));
    // A missing schedule gives status 2. The vehicle's block is still printed, with the reason in
    // place of rows.
    r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("2010 Blue Wagon\n cannot be read: TVNDATA/Blueagon: ")))
        << r.out.toStdString();
    // The same reason goes to stderr with the program prefix and the vehicle named.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: 2010 Blue Wagon: TVNDATA/Blueagon: "))) << r.err.toStdString();

    // No data folder at all: said so, naming it, nothing made; the JSON
    // reader still gets an object.
    ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
    // The message names the data folder's full path as at() gives it.
    const QString why = QStringLiteral("no data folder %1; start Torvane once to make one").arg(at(QStringLiteral("TVNDATA")));
    // Even with no data folder, --json prints an object whose "error" field holds the reason.
    r = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("error")).toString(), why)
        << r.out.toStdString();
    EXPECT_EQ(r.err, QStringLiteral("torvane: ") + why + u'\n');
    // Reporting a missing folder must not create it.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("TVNDATA")));
}

// Every refused command line exits with 2, prints nothing on stdout, and ends its message with the
// help hint. Qt's own options such as -platform and --help-all are refused like any unknown
// option.
TEST(CommandLine, OptionsItDoesNotKnowAreRefused)
{
    // Each case pairs the arguments with the exact first line expected on stderr.
    const struct {
        QStringList arguments;
        const char *error;
    } cases[] = {
        {{QStringLiteral("--bogus")}, "torvane: Unknown option 'bogus'.\n"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb")}, "torvane: Unknown option 'platform'.\n"},
        {{QStringLiteral("--help-all")}, "torvane: Unknown option 'help-all'.\n"},
        {{QStringLiteral("--due"), QStringLiteral("--notify")}, "torvane: --due and --notify cannot be used together\n"},
        {{QStringLiteral("--json")}, "torvane: --json works only with --due\n"},
        {{QStringLiteral("--notify"), QStringLiteral("--json")}, "torvane: --json works only with --due\n"},
        {{QStringLiteral("--due"), QStringLiteral("--output"), QStringLiteral("a.csv")},
         "torvane: --output works only with --export or --calendar\n"},
        {{QStringLiteral("--due"), QStringLiteral("car")}, "torvane: unexpected argument 'car'\n"},
    };
    // Each case is a separate process, so one refusal cannot affect the next.
    for (const auto &c : cases) {
        const Ran r = torvane(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QString::fromLatin1(c.error) + QStringLiteral("Try 'torvane --help'.\n"));
    }
}

TEST(CommandLine, HelpAndVersion)
{
    // --version needs no data folder and prints only the name and version.
    Ran r = torvane({QStringLiteral("--version")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QStringLiteral("torvane 1.1.0\n"));

    QTemporaryDir work;
    // Only TORVANE_WORKDIR is set, pointing at an empty temporary folder; the help text is
    // expected to name the data folder below it.
    r = torvane({QStringLiteral("-h")}, {{}, {}, {{QStringLiteral("TORVANE_WORKDIR"), work.path()}}});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: torvane [options]\n"))) << r.out.toStdString();
    // The help must mention each mode and both places it describes for the data.
    for (const char *text : {"--due", "--json", "--notify", "--export", "--output", "--version",
                             "$XDG_DATA_HOME/Torvane", "~/.local/share/Torvane"})
        EXPECT_TRUE(r.out.contains(QString::fromLatin1(text))) << text;
    // The help names this run's own data folder on its own indented line.
    EXPECT_TRUE(r.out.contains(QStringLiteral("This one reads\n  %1/TVNDATA\n").arg(work.path()))) << r.out.toStdString();
    // The streamed failure message documents why: the help must not offer Qt's options.
    EXPECT_FALSE(r.out.contains(QStringLiteral("help-all"))) << "no Qt options are promised";
}

// The language is the owner's, kept in the user's settings for the next
// start; the data folder is not touched, and what is not a language is refused.
TEST(CommandLine, LanguageIsChosenForTheNextStart)
{
    // A config folder of its own, so the language stored here does not leak into the static folder
    // other tests share.
    QTemporaryDir config;
    const Setting setting{{}, {}, {{QStringLiteral("XDG_CONFIG_HOME"), config.path()}}};
    // The program keeps its settings in Torvane/Torvane.ini below XDG_CONFIG_HOME.
    const QString settings = config.filePath(QStringLiteral("Torvane/Torvane.ini"));
    // Opens a fresh QSettings on each call, so it reads the file as the last run left it.
    const auto stored = [&] {
        return QSettings(settings, QSettings::IniFormat).value(QStringLiteral("Interface/Language")).toString();
    };

    // Choosing a language exits 0 and confirms it in that language's name.
    Ran r = torvane({QStringLiteral("--language=de")}, setting);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Torvane speaks Deutsch from its next start.\n"));
    EXPECT_EQ(stored(), QStringLiteral("de"));

    // The next start speaks the language chosen, whatever the system says.
    r = torvane({QStringLiteral("--language"), QStringLiteral("system")}, setting);
    // The confirmation is in German because the run reads the language "de" stored by the previous
    // run.
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Torvane verwendet ab dem nächsten Start die Sprache der Arbeitsumgebung.\n"));
    EXPECT_EQ(stored(), QStringLiteral("system"));

    // One unknown language, and --language combined with a mode; both must leave the stored choice
    // alone.
    const struct {
        QStringList arguments;
        const char *error;
    } refused[] = {
        {{QStringLiteral("--language=es")}, "torvane: unknown language \"es\"; choose en, de, fr or system\n"},
        {{QStringLiteral("--language=en"), QStringLiteral("--due")},
         "torvane: --due and --language cannot be used together\n"},
    };
    for (const auto &c : refused) {
        r = torvane(c.arguments, setting);
        EXPECT_EQ(r.status, 2) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(r.err, QString::fromLatin1(c.error) + QStringLiteral("Try 'torvane --help'.\n"));
        // After each refusal the setting still holds "system" from the last accepted run.
        EXPECT_EQ(stored(), QStringLiteral("system")) << "a refused choice is not stored";
    }
}

} // namespace

// Output that does not arrive is no success: a status of its own and the
// system's reason.
TEST_F(CommandLineTest, OutputThatCannotBeWrittenFails)
{
    // Five runs that all write to stdout, from the due report and JSON to an export and the help
    // and version texts.
    const QStringList runs[] = {
        {QStringLiteral("--due")},
        {QStringLiteral("--due"), QStringLiteral("--json")},
        {QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
         QStringLiteral("Bob's Bomber LX")},
        {QStringLiteral("--help")},
        {QStringLiteral("--version")},
    };
    for (const QStringList &arguments : runs) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // Standard output goes to /dev/full, where every write fails with ENOSPC.
        const Ran r = torvane(arguments, {{}, QStringLiteral("/dev/full"), {}});
        // Status 3 is kept for output that could not be written, apart from 0 for success, 1 for
        // something due and 2 for refused input.
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, QStringLiteral("torvane: the output could not be written: No space left on device\n"));
    }
}

// A pipe or a device named by --output is written into: its reader gets the
// table and the node stays what it was.
TEST_F(CommandLineTest, ExportWritesIntoAPipe)
{
    // A named pipe inside the working folder.
    const QString fifo = at(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    // The reader is started first, so when the program opens the pipe for writing there is a
    // reader at the other end.
    reader.start(QStringLiteral("cat"), {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const Ran r = torvane({QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
                           QStringLiteral("Bob's Bomber LX"), QStringLiteral("--output"), fifo});
    // cat ends only once the program has closed the pipe's write end.
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The reader must have received the export's CSV header.
    EXPECT_TRUE(reader.readAllStandardOutput().startsWith("item,description,tracked,"));
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    // The node is still a pipe afterwards, so the program wrote into it rather than putting a new
    // file in its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
}

TEST_F(CommandLineTest, ExportWritesIntoADevice)
{
    // Stand-ins for /dev/null and /dev/full that a fault could not harm.
    const QString null = at(QStringLiteral("null")), full = at(QStringLiteral("full"));
    // Making character devices needs privilege; without it the test is skipped rather than failed.
    if (::mknod(QFile::encodeName(null).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0
        || ::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "cannot make device nodes here (needs root)";
    const QStringList exportBomber = {QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
                                      QStringLiteral("Bob's Bomber LX"), QStringLiteral("--output")};
    // Writing into the null device succeeds.
    Ran r = torvane(exportBomber + QStringList{null});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // Into the full device the export fails with status 3, and the message names the path given.
    r = torvane(exportBomber + QStringList{full});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, QStringLiteral("torvane: the file could not be written: %1: No space left on device\n").arg(full));
    // Both nodes must still be character devices after the runs.
    for (const QString &node : {null, full}) {
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(node).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << node.toStdString() << " was replaced";
    }
}

// The program's own files are never an export's target, by whatever path.
TEST_F(CommandLineTest, ExportRefusesTargetsInTheDataFolder)
{
    // A link to the data folder and a link to its registry file, so refusal must hold for paths
    // that reach the folder only through a link.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("TVNDATA")), at(QStringLiteral("data link"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("TVNDATA/carinfo.dat")), at(QStringLiteral("registry.csv"))));
    const QMap<QString, QByteArray> before = snapshot();
    // The bomber's file stem, used to name its own files inside TVNDATA.
    const QString stem = m_registry[0].FileStem;
    // Direct paths, the folder itself, paths through both links, and one through "elsewhere/..", a
    // folder that does not exist.
    const QString targets[] = {
        QStringLiteral("TVNDATA/carinfo.dat"), QStringLiteral("TVNDATA/") + stem,
        QStringLiteral("TVNDATA/bkinfo.dat"),  QStringLiteral("TVNDATA"),
        QStringLiteral("data link/srcfile.txt"), QStringLiteral("registry.csv"),
        QStringLiteral("elsewhere/../TVNDATA/") + stem + QStringLiteral(".uni"),
    };
    // Every target is refused with status 3, and the message names the data folder by its full
    // path.
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        const Ran r = torvane({QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
                               QStringLiteral("Blue Wagon"), QStringLiteral("--output"), target});
        EXPECT_EQ(r.status, 3);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: the file could not be written: ")));
        EXPECT_TRUE(r.err.contains(QStringLiteral(" is in Torvane's data folder %1, where it would replace the "
                                                  "program's own files. Choose a file outside that folder.\n")
                                       .arg(at(QStringLiteral("TVNDATA")))))
            << r.err.toStdString();
    }
    // Nothing changed anywhere, the links and the registry included.
    EXPECT_EQ(snapshot(), before);
}

// The calendar goes where the export may go: a file outside the data
// folder (or standard output), never into it, not through a link either.
TEST_F(CommandLineTest, CalendarIsWrittenOutsideTheDataFolderOnly)
{
    // The vehicle is named in lower case, so --vehicle matches names without regard to case.
    Ran r = torvane({QStringLiteral("--calendar"), QStringLiteral("--vehicle"), QStringLiteral("bob's bomber lx"),
                     QStringLiteral("--output"), QStringLiteral("due.ics")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray ics = read(at(QStringLiteral("due.ics")));
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n")) << ics.toStdString();
    // One event for each of the bomber's four tracked items, each begun with a CRLF line.
    EXPECT_EQ(ics.count("BEGIN:VEVENT\r\n"), 4) << "items 1, 2, 12 and 13";
    EXPECT_TRUE(ics.contains("UID:item-12-Bob%27r%20LX@torvane\r\n"));

    // Without --vehicle and --output, every vehicle's events go to stdout; the wagon adds none.
    r = torvane({QStringLiteral("--calendar")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.toUtf8().count("BEGIN:VEVENT\r\n"), 4) << "the wagon has no day to stand on yet";

    // An unknown vehicle gives status 2 and a list of the known ones on stderr.
    r = torvane({QStringLiteral("--calendar"), QStringLiteral("--vehicle"), QStringLiteral("Red Van")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: no vehicle \"Red Van\"; the vehicles are:\n"))) << r.err.toStdString();

    // The same two kinds of link as the export test, here with a calendar file name.
    ASSERT_TRUE(QFile::link(at(QStringLiteral("TVNDATA")), at(QStringLiteral("data link"))));
    ASSERT_TRUE(QFile::link(at(QStringLiteral("TVNDATA/carinfo.dat")), at(QStringLiteral("registry.ics"))));
    const QMap<QString, QByteArray> before = snapshot();
    for (const QString &target : {QStringLiteral("TVNDATA/carinfo.dat"), QStringLiteral("TVNDATA/due.ics"),
                                  QStringLiteral("data link/due.ics"), QStringLiteral("registry.ics")}) {
        SCOPED_TRACE(target.toStdString());
        // Each calendar target inside the data folder, directly or through a link, is refused with
        // status 3.
        r = torvane({QStringLiteral("--calendar"), QStringLiteral("--output"), target});
        EXPECT_EQ(r.status, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral(" is in Torvane's data folder "))) << r.err.toStdString();
    }
    // No refused run changed any file.
    EXPECT_EQ(snapshot(), before);
}

// The installed command names the working folder and leaves the owner where
// they stand.
TEST_F(CommandLineTest, PathsAreTakenFromWhereTheOwnerStands)
{
    // A folder standing for where the owner is when the command is run, apart from the working
    // folder.
    const QString owner = at(QStringLiteral("owner"));
    ASSERT_TRUE(QDir().mkpath(owner));
    // The owner's folder is the process's directory, while TORVANE_WORKDIR points at the test's
    // working folder, where the data is.
    const Setting installed{owner, {}, {{QStringLiteral("TORVANE_WORKDIR"), m_dir.path()}}};
    Ran r = torvane({QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
                     QStringLiteral("Bob's Bomber LX"), QStringLiteral("--output"), QStringLiteral("bob.csv")},
                    installed);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // A relative --output lands in the owner's folder, not in the working folder.
    EXPECT_TRUE(QFile::exists(owner + QStringLiteral("/bob.csv")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("bob.csv"))));
    r = torvane({QStringLiteral("--due")}, installed);
    // The data is still read from TORVANE_WORKDIR, so the bomber is reported.
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("1999 Bob's Bomber LX\n")));

    // Without a data folder there, each mode names the one it looked for;
    // the TVNDATA where the owner stands is not it.
    ASSERT_TRUE(QDir().mkpath(owner + QStringLiteral("/TVNDATA")));
    // A folder that does not exist.
    const QString nowhere = at(QStringLiteral("nowhere"));
    // TORVANE_WORKDIR now names that folder, while the owner's folder holds an empty TVNDATA that
    // must not be taken for it.
    const Setting missing{owner, {}, {{QStringLiteral("TORVANE_WORKDIR"), nowhere}}};
    // Both --due and --export give this exact message, naming the folder under TORVANE_WORKDIR.
    const QString why =
        QStringLiteral("torvane: no data folder %1/TVNDATA; start Torvane once to make one\n").arg(nowhere);
    r = torvane({QStringLiteral("--due")}, missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, why);
    r = torvane({QStringLiteral("--export"), QStringLiteral("fuel"), QStringLiteral("--vehicle"), QStringLiteral("x")},
                missing);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, why);
    // --notify with no data folder exits 0 and says nothing.
    r = torvane({QStringLiteral("--notify")}, missing);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
}

// A file system with little or no room left: the system's reason, no cut
// file, and a status that no success shares.
TEST_F(CommandLineTest, AFullDiskIsSaidSo)
{
    // A small file system mounted at this folder, 64 KiB in size.
    const QString folder = at(QStringLiteral("small"));
    testsupport::SmallFileSystem small(folder, 64 * 1024);
    // Where no file system can be mounted, the test is skipped with the reason.
    if (!small.mounted())
        GTEST_SKIP() << small.whyNot();
    // A fuel log whose CSV is larger than the room left and than a write buffer.
    m_registry[0].GasLog = QStringLiteral("YES");
    // Marking the bomber as keeping a fuel log lets --export fuel read its .gas file.
    ASSERT_TRUE(store::WriteRegistry(m_registry));
    QByteArray gas = "#2020-01-05#,10000,0,0\r\n";
    for (int i = 1; i < 1000; ++i)
        gas += "#2020-01-05#," + QByteArray::number(10000 + 300 * i) + ",10.5,28.5714285714286\r\n";
    write(QStringLiteral("TVNDATA/") + m_registry[0].FileStem + QStringLiteral(".gas"), gas);
    // Filled with 8 * 1024 as the argument, so the fuel export below is expected not to fit.
    ASSERT_TRUE(small.fill(8 * 1024));

    const QStringList exportFuel = {QStringLiteral("--export"), QStringLiteral("fuel"), QStringLiteral("--vehicle"),
                                    QStringLiteral("Bob's Bomber LX")};
    // The export's target lies on the small file system.
    const QString target = folder + QStringLiteral("/bob.csv");
    Ran r = torvane(exportFuel + QStringList{QStringLiteral("--output"), target});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, QStringLiteral("torvane: the file could not be written: %1: No space left on device\n").arg(target));
    // Only the filler remains, so a failed export leaves no partial bob.csv behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});

    // Both an export and --due write to stdout here, redirected into a file on the full file
    // system.
    for (const QStringList &arguments : {exportFuel, QStringList{QStringLiteral("--due")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // Filled without an argument before each run.
        ASSERT_TRUE(small.fill());
        r = torvane(arguments, {{}, folder + QStringLiteral("/out.txt"), {}});
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, QStringLiteral("torvane: the output could not be written: No space left on device\n"));
    }
}

// Whatever can be read is shown; what cannot is said, on standard error and
// in the JSON, which keeps one shape for every vehicle.
TEST_F(CommandLineTest, WhatCanBeReadIsShownBesideWhatCannot)
{
    // The wagon's schedule is removed; the bomber's stays readable.
    ASSERT_TRUE(QFile::remove(store::scheduleFilePath(m_registry[1].FileStem)));
    Ran r = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    EXPECT_EQ(r.status, 2);
    // Both vehicles are still listed, the unreadable one included.
    const QJsonArray vehicles =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("vehicles")).toArray();
    ASSERT_EQ(vehicles.size(), 2) << r.out.toStdString();
    // good is the bomber and lost the wagon, in registry order.
    const QJsonObject good = vehicles.at(0).toObject(), lost = vehicles.at(1).toObject();
    // keys() comes back sorted, so sorting after adding "error" makes the lists comparable: the
    // lost vehicle has every key the good one has, plus "error".
    QStringList keys = good.keys();
    keys << QStringLiteral("error");
    keys.sort();
    EXPECT_EQ(lost.keys(), keys);
    // Apart from year and name, every field of the lost vehicle is null, not missing.
    for (const QString &key : good.keys()) {
        if (key != QLatin1String("year") && key != QLatin1String("vehicle")) {
            EXPECT_TRUE(lost.value(key).isNull()) << key.toStdString();
        }
    }
    // The error names the schedule file by its path below TVNDATA.
    EXPECT_TRUE(lost.value(QStringLiteral("error")).toString().startsWith(QStringLiteral("TVNDATA/Blueagon: ")));

    // A registry line that cannot be read: the vehicles before it still are.
    ASSERT_TRUE(store::writeScheduleFile(m_registry[1].FileStem, blankSchedule()));
    // The registry is written back with a readable wagon schedule, then a broken line is appended.
    QFile registry(store::registryPath());
    ASSERT_TRUE(registry.open(QIODevice::Append));
    registry.write("\"2004\",\"Broken");
    registry.close();
    r = torvane({QStringLiteral("--due")});
    EXPECT_EQ(r.status, 2);
    // The vehicles before the broken line are still reported.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("1999 Bob's Bomber LX\n 2 service item(s) are OVERDUE!\n")))
        << r.out.toStdString();
    // The totals count only the two vehicles that could be read.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("2 vehicles: 2 overdue, 1 due, 1 due soon\n"))) << r.out.toStdString();
    // Status 2, and the reason names the registry file.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: TVNDATA/carinfo.dat: "))) << r.err.toStdString();
    r = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(root.value(QStringLiteral("vehicles")).toArray().size(), 2);
    // In JSON the registry's error is a top-level field beside the two vehicles.
    EXPECT_TRUE(root.value(QStringLiteral("error")).toString().startsWith(QStringLiteral("TVNDATA/carinfo.dat: ")));

    // --export names the line and still exports the vehicles it can read.
    r = torvane({QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
                 QStringLiteral("Bob's Bomber LX")});
    // An export of a readable vehicle succeeds; the broken line only adds a warning naming its
    // line.
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("item,description,"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("torvane: a line of the vehicle registry is left out: "
                                                "TVNDATA/carinfo.dat: line 3: ")))
        << r.err.toStdString();
}

TEST_F(CommandLineTest, DueSpeaksAKilometreVehiclesUnitsAndBands)
{
    // A third car counts in km: due 30000 km, at 29600 it is due (400 km
    // before), which in miles would only be due soon.
    store::Schedule golf = blankSchedule();
    // Last done at 20000, every 10000: due at 30000. No month interval.
    track(golf, 14, 20000, 10000, QDate::currentDate(), 0);
    // At 29600 the car is 400 before the due point, which puts the item in the due band in
    // kilometres.
    addVehicle(QStringLiteral("2019"), QStringLiteral("Golf Variant"), QStringLiteral("29600"), golf);
    // Stores kilometres and litres for this car alone; the other two stay in miles.
    ASSERT_TRUE(store::writeVehicleUnits(store::MakeFileStem(QStringLiteral("Golf Variant")),
                                         {store::UnitSystem::KilometresLitres, true}));
    const Ran r = torvane({QStringLiteral("--due")});
    // The unit follows the car, padded to the same 17-character column: "at 30000 km      " is 3 +
    // 8 + 6.
    EXPECT_TRUE(r.out.contains(QStringLiteral("2019 Golf Variant\n"
                                              " 1 service item(s) are DUE!\n"
                                              " No estimate of today's reading: fewer than two readings in the last year\n"
                                              "  due      at 30000 km      Service item 14\n")))
        << r.out.toStdString();
    const Ran json = torvane({QStringLiteral("--due"), QStringLiteral("--json")});
    const QJsonArray vehicles = QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("vehicles")).toArray();
    // The third registered vehicle is at index 2.
    ASSERT_EQ(vehicles.size(), 3);
    EXPECT_EQ(vehicles.at(2).toObject().value(QStringLiteral("distanceUnit")).toString(), QStringLiteral("km"));
    EXPECT_EQ(vehicles.at(2).toObject().value(QStringLiteral("due")).toInt(), 1);
}

// A program killed in the middle of a change of two files: the command-line
// modes leave the change to the window (which holds the folder's lock),
// write no data file, and say they report the files as they stand.
TEST_F(CommandLineTest, aChangeLeftHalfMadeIsLeftToTheWindowAndSaid)
{
    // A registry change setting the bomber's reading to 99000, built but not yet applied.
    store::FileChange registry;
    ASSERT_TRUE(store::mileageChange(QStringLiteral("Bob's Bomber LX"), QStringLiteral("99000"), QDate(2026, 12, 13),
                                     registry));
    // The wagon's schedule bytes, so its change below is just one extra CRLF.
    const QString wagon = store::scheduleFilePath(store::MakeFileStem(QStringLiteral("Blue Wagon")));
    const QByteArray wagonBefore = [&] {
        QFile f(wagon);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The interrupted change runs in a child process, so its hook and its exit cannot disturb the
    // test process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed once the first file is switched, before the second.
        int switched = 0;
        // The hook sees each step of the commit. At the second Switch step (switched is 1 before
        // the increment) the child exits with code 9.
        store::changeseam::setHook([&](store::changeseam::Step step, const QString &) {
            if (step == store::changeseam::Step::Switch && switched++ == 1)
                _exit(9);
            return QString();
        });
        // Two files in one change: the registry first, then the wagon's schedule.
        store::commitChanges(QStringLiteral("the test change"), {registry, {wagon, wagonBefore + "\r\n"}});
        // _exit leaves without running gtest's or Qt's exit handlers in the child.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 9 proves the child stopped inside the hook, not by finishing.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
    // A journal of the unfinished change is left in the data folder.
    ASSERT_TRUE(store::changeLeftBehind());

    // Top-level files of TVNDATA keyed by bare file name, the journal among them.
    const auto dataFolder = [] {
        QMap<QString, QByteArray> files;
        for (QDirIterator it(QStringLiteral("TVNDATA"), QDir::Files | QDir::Hidden); it.hasNext();) {
            QFile f(it.next());
            files.insert(it.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return files;
    };
    const QMap<QString, QByteArray> left = dataFolder();
    for (const QStringList &mode : {QStringList{QStringLiteral("--due")},
                                    QStringList{QStringLiteral("--due"), QStringLiteral("--json")}}) {
        const Ran r = torvane(mode);
        // Both modes name the unfinished change, its journal, and that the window will finish or
        // undo it.
        EXPECT_TRUE(r.err.contains(QStringLiteral("torvane: The test change is unfinished (TVNDATA/change.tvn-journal); "
                                                  "the Torvane window finishes or undoes it when it starts next.")))
            << r.err.toStdString();
        // An interrupted change must not be reported with the other message.
        EXPECT_FALSE(r.err.contains(QStringLiteral("Torvane was stopped"))) << r.err.toStdString();
        // Neither mode touched any data file, the journal included.
        EXPECT_EQ(dataFolder(), left) << mode.join(u' ').toStdString() << " wrote nothing";
    }
    // The journal is still there after both runs.
    EXPECT_TRUE(store::changeLeftBehind());
    // The window's start finishes it.
    ASSERT_TRUE(store::recoverChanges().has_value());
    QList<store::VehicleRecord> vehicles;
    ASSERT_TRUE(store::readVehicles(vehicles));
    EXPECT_EQ(vehicles.at(0).Mileage, QStringLiteral("99000"));
    // Once recovered, --due no longer reports anything unfinished.
    EXPECT_FALSE(torvane({QStringLiteral("--due")}).err.contains(QStringLiteral("unfinished")));
}

// A registry line whose file name leads out of the data folder (a folder
// handed over by someone else): no mode reads or writes a file there, the
// line is named with its reason, and the other vehicles are still served.
TEST_F(CommandLineTest, aStemLeadingOutOfTheDataFolderIsNamedAndNeverFollowed)
{
    // A registry with a hostile line between the two real ones.
    QByteArray cars;
    {
        QFile f(store::registryPath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Splitting at '\n' keeps everything before it in each piece, so adding '\n' back rebuilds
        // each line as it was written.
        const QList<QByteArray> lines = f.readAll().split('\n');
        cars = lines.at(0) + "\n\"2001\",\"Evil Car\",\"46000\",\"YES\",\"YES\",\"../victim\",#2026-12-01#\r\n"
            + lines.at(1) + "\n";
    }
    write(store::registryPath(), cars);
    // A file that this stem would name from inside TVNDATA.
    write(at(QStringLiteral("victim")), "the victim's own file\r\n");
    write(at(QStringLiteral("victim.gas")), "#2026-12-01#,1,0,0\r\n");
    // Taken after every file is in place, so any later change anywhere under the working folder
    // shows.
    const QMap<QString, QByteArray> before = snapshot();
    // The exact reason every mode must give, naming the line and the stem.
    const QString reason = QStringLiteral("TVNDATA/carinfo.dat: line 2: the vehicle's file name is refused: "
                                          "\"../victim\" is a path, not a plain file name");

    // --due reports the others, leaves the hostile car out, and names the refused line on one of
    // its two streams.
    const Ran due = torvane({QStringLiteral("--due")});
    EXPECT_TRUE(due.out.contains(QStringLiteral("1999 Bob's Bomber LX"))) << due.out.toStdString();
    EXPECT_FALSE(due.out.contains(QStringLiteral("Evil Car"))) << due.out.toStdString();
    EXPECT_TRUE((due.out + due.err).contains(reason)) << due.out.toStdString() << due.err.toStdString();

    // An export of another vehicle succeeds and warns about the refused line.
    const Ran wagon = torvane({QStringLiteral("--export"), QStringLiteral("schedule"), QStringLiteral("--vehicle"),
                               QStringLiteral("Blue Wagon")});
    EXPECT_EQ(wagon.status, 0) << wagon.err.toStdString();
    EXPECT_TRUE(wagon.out.startsWith(QStringLiteral("item,description,"))) << wagon.out.toStdString();
    EXPECT_TRUE(wagon.err.contains(reason)) << wagon.err.toStdString();

    // An export of the hostile car fails and prints nothing on stdout.
    const Ran evil = torvane({QStringLiteral("--export"), QStringLiteral("fuel"), QStringLiteral("--vehicle"),
                              QStringLiteral("Evil Car")});
    EXPECT_NE(evil.status, 0);
    EXPECT_TRUE(evil.out.isEmpty()) << evil.out.toStdString();

    // No run read from or wrote to any file, the victim files included.
    EXPECT_EQ(snapshot(), before) << "nothing inside or outside the data folder changed";
    EXPECT_EQ(read(at(QStringLiteral("victim.gas"))), QByteArray("#2026-12-01#,1,0,0\r\n"));
}
