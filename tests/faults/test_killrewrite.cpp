// A process killed at a random moment while it rewrites or appends to the
// data files: afterwards every data file is whole, either the old or the new
// version (an append either there or not), and reads without error.
#include "faultsupport.h"

#include "core/backup/profile.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace faults;

namespace {

const QString kStem = QStringLiteral("Vehi 007");

// One version of every data file a vehicle has, written through the
// program's own writers.
bool writeVersion(int v)
{
    const backup::BackupProfile profile{QStringLiteral("/media/usb/TVNBACKUP"), QStringLiteral("/home/me/TVNDATA"),
                                        QDate(2026, 11, 1 + v), QStringLiteral("30")};
    return store::WriteRegistry(sampleVehicles(v ? 50 : 7)) && store::writeScheduleFile(kStem, sampleSchedule(v))
        && fuel::rewriteFuelLog(kStem, sampleFuelLog(v ? 1499 : 40, v))
        && maintlog::rewriteMaintLog(kStem, sampleMaintLog(v ? 300 : 12, v)) && backup::writeProfile(profile);
}

// Runs `work` in a child process that reports each finished round through a
// pipe, and kills it a random moment after its first round.
template <typename Work>
void killInTheMiddle(Work work, std::mt19937 &random)
{
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        for (int round = 0;; ++round) {
            if (!work(round))
                _exit(3);
            const char done = 1;
            if (write(pipeFds[1], &done, 1) != 1)
                _exit(4);
        }
    }
    close(pipeFds[1]);
    pollfd fd{pipeFds[0], POLLIN, 0};
    const bool started = poll(&fd, 1, 20000) == 1;
    char done = 0;
    const bool roundDone = started && read(pipeFds[0], &done, 1) == 1;
    usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(roundDone) << "the child stopped before its first round";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
}

class KillTest : public WorkFolderTest {};

TEST_F(KillTest, killedRewriteLeavesEachFileOldOrNew)
{
    ASSERT_TRUE(writeVersion(1));
    const Snapshot versionB = snapshot(QStringLiteral("TVNDATA"));
    ASSERT_TRUE(writeVersion(0));
    const Snapshot versionA = snapshot(QStringLiteral("TVNDATA"));
    ASSERT_EQ(versionA.keys(), versionB.keys());

    std::mt19937 random(20261213);
    int sawA = 0, sawB = 0, leftTemporaries = 0;
    for (int kill = 0; kill < 25; ++kill) {
        SCOPED_TRACE(kill);
        killInTheMiddle([](int round) { return writeVersion(round % 2 ? 0 : 1); }, random);
        if (HasFatalFailure())
            return;
        Snapshot now = snapshot(QStringLiteral("TVNDATA"));
        // A rewrite killed before its rename leaves its temporary file (the
        // data file's name and six more characters); readers never open it.
        for (const QString &name : now.keys()) {
            const QString stem = name.left(name.size() - 7);
            if (!versionA.contains(name) && versionA.contains(stem) && name.at(stem.size()) == u'.') {
                now.remove(name);
                ++leftTemporaries;
                QFile::remove(name);
            }
        }
        EXPECT_EQ(now.keys(), versionA.keys()) << "files left behind or gone";
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            const bool isA = it.value() == versionA.value(it.key());
            const bool isB = it.value() == versionB.value(it.key());
            EXPECT_TRUE(isA || isB) << it.key().toStdString() << " is neither version (" << it.value().size()
                                    << " bytes)";
            sawA += isA;
            sawB += isB;
        }
        QList<store::VehicleRecord> vehicles;
        EXPECT_TRUE(store::readVehicles(vehicles));
        store::Schedule schedule;
        EXPECT_TRUE(store::readScheduleFile(kStem, schedule));
        EXPECT_TRUE(fuel::readFuelLog(kStem).complete);
        EXPECT_TRUE(maintlog::readMaintLog(kStem).complete);
        backup::BackupProfile profile;
        EXPECT_TRUE(backup::readProfile(profile));
        if (HasFailure())
            return;
    }
    RecordProperty("files_old", sawA);
    RecordProperty("files_new", sawB);
    RecordProperty("temporaries_left", leftTemporaries);
}

// Line k of each log after the first: the appends cycle through records
// 1..999 for as long as the child lives.
int appended(int line)
{
    return line == 0 ? 0 : (line - 1) % 999 + 1;
}

TEST_F(KillTest, killedAppendsLeaveWholeRecords)
{
    const QList<fuel::FuelRecord> fuelUps = sampleFuelLog(1000);
    const QList<maintlog::LogEntry> entries = sampleMaintLog(1000);
    std::mt19937 random(19991215);
    for (int kill = 0; kill < 10; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(fuel::rewriteFuelLog(kStem, {fuelUps.first()}));
        ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, {entries.first()}));
        ASSERT_TRUE(store::WriteRegistry(sampleVehicles(1)));
        killInTheMiddle(
            [&](int round) {
                const int i = appended(round + 1);
                return fuel::appendFuelRecord(kStem, fuelUps.at(i)) && maintlog::appendLogEntry(kStem, entries.at(i))
                    && store::AppendVehicle(sampleVehicle(i + 1));
            },
            random);
        if (HasFatalFailure())
            return;
        const fuel::FuelLogRead fuelLog = fuel::readFuelLog(kStem, -1);
        ASSERT_TRUE(fuelLog.complete) << fuelLog.error.toStdString();
        for (qsizetype k = 0; k < fuelLog.records.size(); ++k)
            ASSERT_EQ(fuelLog.records[k], fuelUps.at(appended(int(k)))) << "line " << k + 1;
        const maintlog::MaintLogRead log = maintlog::readMaintLog(kStem, -1);
        ASSERT_TRUE(log.complete) << log.error.toStdString();
        for (qsizetype k = 0; k < log.entries.size(); ++k)
            ASSERT_EQ(log.entries[k].Description, entries.at(appended(int(k))).Description) << "line " << k + 1;
        QList<store::VehicleRecord> vehicles;
        QString error;
        ASSERT_TRUE(store::readVehicles(vehicles, &error)) << error.toStdString();
        for (qsizetype k = 0; k < vehicles.size(); ++k)
            ASSERT_EQ(vehicles[k].Description, sampleVehicle(appended(int(k)) + 1).Description) << "line " << k + 1;
        if (HasFailure())
            return;
    }
}

} // namespace
