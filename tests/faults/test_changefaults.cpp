// Every action that writes several files, made to fail at each file in
// turn, and stopped (the process killed) at each file in turn: afterwards,
// once a start has run its recovery, every file is as before or every file
// is as intended, and the vehicle still opens.
#include "faultsupport.h"

#include "core/app/selection.h"
#include "core/backup/backupdir.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelupchange.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/setup/profile.h"
#include "core/setup/unitchange.h"
#include "core/status/servicechange.h"
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"
#include "core/store/units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace faults;
using store::changeseam::Step;

namespace {

const store::VehicleRecord kVehicle = sampleVehicle(1); // keeps both logs
// Every file of the vehicle is addressed through this stem, so the actions, the fact files and
// expectOpens all read and write the same set of files.
const QString kStem = kVehicle.FileStem;
// A fixed date makes each run of an action write the same bytes, so the snapshot taken in the
// clean run can be compared with snapshots taken after a failure or a kill.
const QDate kToday(2026, 12, 13);

// One change under test: newStem, when not empty, is also opened after a finished switch, and an
// empty files list means only the clean run decides which files are checked.
struct Action {
    const char *name;
    std::function<bool()> act; // true when the change was made
    QString newStem;           // a vehicle the action registers
    QStringList files = {};    // when given, the files it changes, in any order
};

// A partial fill whose total is ten units at the price (10 × 1.459 = 14.59); it serves as stored
// facts and as the facts of a new fuel-up.
fuel::FillFacts topUp()
{
    fuel::FillFacts f;
    f.full = false;
    f.price = 1.459;
    f.total = 14.59;
    return f;
}

// Only the cost is set; every other fact keeps its default.
maintlog::EntryFacts costing(double amount)
{
    maintlog::EntryFacts f;
    f.cost = amount;
    return f;
}

// Three vehicles with schedules, and logs only where their flags say YES; the fact files are
// written for kStem alone, against the same 40 fill-ups and 12 entries its logs hold.
void arrange()
{
    ASSERT_TRUE(store::WriteRegistry(sampleVehicles(3)));
    for (const store::VehicleRecord &v : sampleVehicles(3)) {
        ASSERT_TRUE(store::writeScheduleFile(v.FileStem, sampleSchedule(0)));
        if (v.GasLog == QLatin1String("YES")) {
            ASSERT_TRUE(fuel::rewriteFuelLog(v.FileStem, sampleFuelLog(40)));
        }
        if (v.MaintLog == QLatin1String("YES")) {
            ASSERT_TRUE(maintlog::rewriteMaintLog(v.FileStem, sampleMaintLog(12)));
        }
    }
    // The vehicle's fill-ups and entries have facts beside them.
    QList<fuel::FillFacts> fillFacts(40);
    fillFacts[20] = topUp();
    ASSERT_TRUE(fuel::rewriteFillFacts(kStem, sampleFuelLog(40), fillFacts));
    QList<maintlog::EntryFacts> entryFacts(12);
    entryFacts[5] = costing(89.9);
    ASSERT_TRUE(maintlog::rewriteEntryFacts(kStem, sampleMaintLog(12), entryFacts));
}

// A viewer's deletion of the row `row` in odometer order.
bool deleteFuelRow(qsizetype row)
{
    // Rows are sorted by mileage first, so that `row` counts in odometer order rather than file
    // order.
    QList<fuel::FuelRecord> rows = fuel::readFuelLog(kStem).records;
    fuel::sortByMileage(rows);
    // The facts are fetched for the sorted rows, so facts[k] belongs to rows[k]; removing the same
    // index from both keeps them aligned for the combined rewrite.
    QList<fuel::FillFacts> facts = fuel::fillFactsOf(kStem, rows).facts;
    rows.removeAt(row);
    facts.removeAt(row);
    return fuel::rewriteFuelLogWithFacts(QStringLiteral("a deletion"), kStem, rows, facts).done();
}

// Each action runs many times, each after reset(), so from the same start it must make the same
// change; the clean run's result is the state a finished change must reach.
QList<Action> actions()
{
    return {
        {"fuel-up",
         [] {
             // The new fuel-up is 300 beyond the last sample's mileage, so it comes after every
             // existing fill-up.
             const fuel::FuelRecord last = sampleFuelLog(40).last();
             const fuel::FuelUpRecord record(kToday, last.Mileage + 300, 10.5, 28.57);
             return fuel::recordFuelUp(kVehicle.Description, kStem, record, topUp(),
                                       QString::number(last.Mileage + 300), kToday)
                 .done();
         },
         {},
         {fuel::fuelLogPath(kStem), fuel::fillFactsPath(kStem), store::registryPath()}},
        {"fuel-up deletion", [] { return deleteFuelRow(20); }, {}, {fuel::fuelLogPath(kStem), fuel::fillFactsPath(kStem)}},
        {"maintenance entry",
         [] {
             const maintlog::LogEntry entry{kToday, 99999, QStringLiteral("Brakes")};
             return maintlog::recordLogEntry(QStringLiteral("an entry"), kStem, entry, costing(240)).done();
         },
         {},
         {maintlog::maintLogPath(kStem), maintlog::entryFactsPath(kStem)}},
        {"maintenance deletion",
         [] {
             // Unlike the fuel deletion, this one removes index 5 in file order, taking the
             // matching facts entry with it.
             QList<maintlog::LogEntry> rows = maintlog::readMaintLog(kStem).entries;
             QList<maintlog::EntryFacts> facts = maintlog::entryFactsOf(kStem, rows).facts;
             rows.removeAt(5);
             facts.removeAt(5);
             return maintlog::rewriteMaintLogWithFacts(QStringLiteral("a deletion"), kStem, rows, facts).done();
         },
         {},
         {maintlog::maintLogPath(kStem), maintlog::entryFactsPath(kStem)}},
        {"service performed",
         [] {
             // Item 3 of the schedule is marked done today, and a log entry with its description
             // is recorded in the same change, which touches the schedule, the log and the entry
             // facts.
             store::Schedule schedule = sampleSchedule(0);
             schedule[3].LastMileage = 99999;
             schedule[3].LastDate = kToday;
             maintlog::LogEntry entry;
             entry.EntryDate = kToday;
             entry.Mileage = 99999;
             entry.Description = schedule[3].trimmedDescription();
             return status::recordServicePerformed(kVehicle.Description, kStem, schedule, &entry, costing(120))
                 .done();
         },
         {},
         {store::scheduleFilePath(kStem), maintlog::maintLogPath(kStem), maintlog::entryFactsPath(kStem)}},
        {"mileage update",
         [] { return status::recordMileage(kVehicle.Description, QStringLiteral("123456"), kToday).done(); }, {}},
        {"registration",
         [] {
             // Registers a vehicle with stem "Extrck 9", which newStem names so the kill test
             // opens it once the change is switched in.
             setup::NewVehicle v;
             v.record = {QStringLiteral("2020"), QStringLiteral("Extra Truck 9"), QStringLiteral("5000"),
                         QStringLiteral("YES"), QStringLiteral("YES"), QStringLiteral("Extrck 9"), kToday};
             v.units = {store::UnitSystem::KilometresLitres, true};
             v.schedule = sampleSchedule(1);
             v.mileage = 5000;
             return setup::registerVehicle(v).done();
         },
         QStringLiteral("Extrck 9")},
        {"unit change",
         [] {
             return setup::changeVehicleUnits(kVehicle.Description, {},
                                              {store::UnitSystem::KilometresLitres, true})
                 .done;
         },
         {}},
        {"vehicle deletion",
         [] { return app::deleteVehicle(app::vehicleEntry(sampleVehicle(2))) == store::VehicleEdit::Done; },
         {},
         {store::registryPath(), store::scheduleFilePath(sampleVehicle(2).FileStem),
          maintlog::maintLogPath(sampleVehicle(2).FileStem)}},
        {"restore",
         [] {
             // A backup of an older state: fewer fill-ups, no facts, one
             // vehicle less.
             QDir(QStringLiteral("backup")).removeRecursively();
             // The backup is rebuilt from the current data files on every run, then made older:
             // the fill facts copy is removed and the fuel log cut to 30 records.
             QDir().mkdir(QStringLiteral("backup"));
             const QDir data(QStringLiteral("TVNDATA"));
             for (const QString &name : data.entryList(QDir::Files))
                 QFile::copy(data.filePath(name), QStringLiteral("backup/") + name);
             QFile::remove(QStringLiteral("backup/") + QFileInfo(fuel::fillFactsPath(kStem)).fileName());
             QFile gas(QStringLiteral("backup/") + QFileInfo(fuel::fuelLogPath(kStem)).fileName());
             gas.open(QIODevice::WriteOnly | QIODevice::Truncate);
             for (const fuel::FuelRecord &r : sampleFuelLog(30))
                 gas.write(fuel::fuelLineDouble(r).toUtf8());
             gas.close();
             return backup::restoreFiles(QStringLiteral("backup"), QDir::current().filePath(QStringLiteral("TVNDATA")),
                                         QDateTime(kToday, QTime(10, 10, 10)))
                 .ok;
         },
         {}},
    };
}

// The vehicle opens: every file of it is read whole by its reader.
void expectOpens(const QString &stem)
{
    QList<store::VehicleRecord> registry;
    QString error;
    // An ASSERT here, because the readers below are only meaningful once the registry reads.
    ASSERT_TRUE(store::readVehicles(registry, &error)) << error.toStdString();
    store::Schedule schedule;
    EXPECT_TRUE(store::readScheduleFile(stem, schedule, &error)) << error.toStdString();
    store::VehicleUnits units;
    EXPECT_TRUE(store::readVehicleUnits(stem, units, &error)) << error.toStdString();
    const fuel::FuelLogRead gas = fuel::readFuelLog(stem);
    EXPECT_TRUE(gas.complete) << gas.error.toStdString();
    const maintlog::MaintLogRead log = maintlog::readMaintLog(stem);
    EXPECT_TRUE(log.complete) << log.error.toStdString();
    // The fact files are checked against the records just read, so they must match the logs as
    // they now stand.
    EXPECT_FALSE(fuel::fillFactsOf(stem, gas.records).unreadable);
    EXPECT_FALSE(maintlog::entryFactsOf(stem, log.entries).unreadable);
}


class ChangeFaultTest : public WorkFolderTest {
protected:
    // Clears the hook before the folder goes, so a hook capturing a finished test's locals is not
    // left installed.
    void TearDown() override
    {
        store::changeseam::setHook({});
        WorkFolderTest::TearDown();
    }
    // Relative paths resolve inside the test's own working folder, which WorkFolderTest sets up.
    static void reset()
    {
        ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA")));
        arrange();
    }
};

// The files an action changes, in the order it switches them, with the
// data folder before and after it.
struct CleanRun {
    QStringList files;
    Snapshot before, after;
};

// The hook never fails a step (it returns an empty string); it only records each path at its
// Switch, giving the files in switch order.
CleanRun cleanRun(const Action &action)
{
    CleanRun run;
    run.before = snapshot(QStringLiteral("TVNDATA"));
    store::changeseam::setHook([&run](Step step, const QString &path) {
        if (step == Step::Switch)
            run.files << path;
        return QString();
    });
    EXPECT_TRUE(action.act()) << action.name;
    store::changeseam::setHook({});
    run.after = snapshot(QStringLiteral("TVNDATA"));
    return run;
}

} // namespace

TEST_F(ChangeFaultTest, eachFileFailingInTurnLeavesEveryFileAsItWas)
{
    for (const Action &action : actions()) {
        reset();
        const CleanRun run = cleanRun(action);
        ASSERT_FALSE(run.files.isEmpty()) << action.name;
        // The order of switching is free, so both lists are sorted before they are compared.
        if (!action.files.isEmpty()) {
            QStringList changed = run.files, expected = action.files;
            changed.sort();
            expected.sort();
            EXPECT_EQ(changed, expected) << action.name;
        }
        for (const Step step : {Step::WriteNew, Step::Switch}) {
            for (const QString &file : run.files) {
                // A file the action removes has no new content to write.
                if (step == Step::WriteNew && !run.after.contains(file))
                    continue;
                SCOPED_TRACE(std::string(action.name) + ", " + file.toStdString() + ", step "
                             + std::to_string(int(step)));
                reset();
                // A non-empty string from the hook makes that one step fail with that text as the
                // system's reason; every other step goes through.
                store::changeseam::setHook([&](Step s, const QString &path) {
                    return s == step && path == file ? QStringLiteral("No space left on device") : QString();
                });
                EXPECT_FALSE(action.act());
                store::changeseam::setHook({});
                // A failure at any file, at either step, must leave the whole data folder exactly
                // as it was, not only the failing file.
                EXPECT_EQ(differences(run.before, snapshot(QStringLiteral("TVNDATA"))), QString());
                expectOpens(kStem);
            }
        }
    }
}

TEST_F(ChangeFaultTest, aKillAtEachFileIsFinishedOrUndoneAtTheNextStart)
{
    for (const Action &action : actions()) {
        reset();
        const CleanRun run = cleanRun(action);
        // Kills land at every step the hook reports, for each file the clean run switched.
        for (const Step step : {Step::WriteNew, Step::KeepOld, Step::WriteJournal, Step::Switch, Step::Finish}) {
            for (qsizetype k = 0; k < run.files.size(); ++k) {
                // The journal is written and finished once per change, so only k = 0 is tried, and
                // the hook kills at those steps whatever the path.
                if (k > 0 && (step == Step::WriteJournal || step == Step::Finish))
                    break; // one journal per change
                if (step == Step::WriteNew && !run.after.contains(run.files.at(k)))
                    continue; // removed: nothing new to write
                SCOPED_TRACE(std::string(action.name) + ", file " + std::to_string(k) + ", step "
                             + std::to_string(int(step)));
                reset();
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    // _exit skips every exit handler and teardown, so the folder stays exactly as
                    // the interrupted change left it.
                    store::changeseam::setHook([&](Step s, const QString &path) {
                        const bool journalStep = s == Step::WriteJournal || s == Step::Finish;
                        if (s == step && (journalStep || path == run.files.at(k)))
                            _exit(9);
                        return QString();
                    });
                    action.act();
                    _exit(0);
                }
                int status = 0;
                waitpid(child, &status, 0);
                ASSERT_TRUE(WIFEXITED(status));
                // KeepOld happens only for files that were there before.
                if (WEXITSTATUS(status) == 0) {
                    EXPECT_EQ(step, Step::KeepOld);
                    continue;
                }
                const std::optional<store::Recovery> recovery = store::recoverChanges();
                // Only a kill at Switch or Finish leaves a journal to act on; recovery then
                // completes the change, while earlier kills leave the old files untouched. For
                // example, a kill at the Switch of file 1 of 3 ends, after recovery, with all
                // three files as in run.after.
                const bool switching = step == Step::Switch || step == Step::Finish;
                EXPECT_EQ(recovery.has_value(), switching);
                if (recovery) {
                    EXPECT_TRUE(recovery->complete && recovery->finished) << recovery->error.toStdString();
                }
                EXPECT_EQ(differences(switching ? run.after : run.before, snapshot(QStringLiteral("TVNDATA"))),
                          QString());
                expectOpens(kStem);
                // A vehicle the action registers exists only once its change was switched in.
                if (!action.newStem.isEmpty() && switching)
                    expectOpens(action.newStem);
            }
        }
    }
}

TEST_F(ChangeFaultTest, aFullDiskNamesTheFileAndTheSystemsReason)
{
    reset();
    const Snapshot before = snapshot(QStringLiteral("TVNDATA"));
    const fuel::FuelRecord last = sampleFuelLog(40).last();
    const qint64 gasSize = QFileInfo(fuel::fuelLogPath(kStem)).size();
    store::ChangeResult result;
    {
        // The file size limit is set 10 bytes above the fuel log's current size, so writing the
        // log's new version is expected to fail.
        FileSizeLimit limit(rlim_t(gasSize + 10));
        ASSERT_TRUE(limit.ok());
        result = fuel::recordFuelUp(kVehicle.Description, kStem,
                                    fuel::FuelUpRecord(kToday, last.Mileage + 300, 10.5, 28.5714285714), {},
                                    QString::number(last.Mileage + 300), kToday);
    }
    // Inside the block, so that the limit is lifted before anything else writes.
    EXPECT_EQ(result.outcome, store::ChangeResult::NothingChanged);
    // The error joins the file's path with the system's reason for the failed write.
    EXPECT_EQ(result.error, fuel::fuelLogPath(kStem) + QStringLiteral(": File too large"));
    const QString message = store::changeFailureMessage(QStringLiteral("The fuel-up"), result);
    EXPECT_FALSE(message.contains(QStringLiteral("Unknown error")));
    // The message must report that nothing was changed, matching the NothingChanged outcome above.
    EXPECT_TRUE(message.endsWith(QStringLiteral("Nothing was changed."))) << message.toStdString();
    EXPECT_EQ(differences(before, snapshot(QStringLiteral("TVNDATA"))), QString());
}
