// Every writer of a data file, made to fail in every way the machine allows:
// the write reports failure and every file is as it was before, still read
// whole by its reader.
#include "faultsupport.h"

#include "core/app/selection.h"
#include "core/backup/profile.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/registry.h"
#include "core/store/schedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace faults;

namespace {

// The vehicle stem that the schedule, fuel-log and maintenance-log writers below write to and read
// back.
const QString kStem = QStringLiteral("Vehi 002");

// One data-file writer under test. The test makes the writer's earlier files, runs the write meant
// to fail, then checks that the readers still see the earlier contents. `target` is the path that
// TargetIsFolder turns into a folder, and for an append its size sets the SizeLimit.
struct Writer {
    const char *name;
    QString target;                       // the file the writer changes
    bool appends;                         // adds to the end instead of replacing
    std::function<void()> arrange;        // the previous files, made by the program's writers
    std::function<bool(QString *)> write; // the write that is made to fail
    std::function<void()> expectPrevious; // the readers still read the previous contents
};

// Reads the registry back and compares it with `expected` field by field. A failed read or a
// different count stops this helper before any indexing. Its ASSERTs return only from this helper,
// so the caller must check HasFatalFailure.
void expectVehicles(const QList<store::VehicleRecord> &expected)
{
    QList<store::VehicleRecord> read;
    QString error;
    ASSERT_TRUE(store::readVehicles(read, &error)) << error.toStdString();
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].Description, expected[i].Description);
        EXPECT_EQ(read[i].Mileage, expected[i].Mileage);
        EXPECT_EQ(read[i].FileStem, expected[i].FileStem);
        EXPECT_EQ(read[i].MileageDate, expected[i].MileageDate);
    }
}

// Slots are compared from 1 through kCatalogueItems, so slot 0 is not checked.
void expectSchedule(const store::Schedule &expected)
{
    store::Schedule read;
    QString error;
    ASSERT_TRUE(store::readScheduleFile(kStem, read, &error)) << error.toStdString();
    for (int n = 1; n <= store::kCatalogueItems; ++n)
        EXPECT_TRUE(read[n] == expected[n]) << "slot " << n;
}

// The read must have reached the end of the log (`complete`); then the whole record list is
// compared at once.
void expectFuelLog(const QList<fuel::FuelRecord> &expected)
{
    const fuel::FuelLogRead read = fuel::readFuelLog(kStem);
    ASSERT_TRUE(read.complete) << read.error.toStdString();
    EXPECT_EQ(read.records, expected);
}

// Only the date, mileage and description of each entry are compared.
void expectMaintLog(const QList<maintlog::LogEntry> &expected)
{
    const maintlog::MaintLogRead read = maintlog::readMaintLog(kStem);
    ASSERT_TRUE(read.complete) << read.error.toStdString();
    ASSERT_EQ(read.entries.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.entries[i].EntryDate, expected[i].EntryDate);
        EXPECT_EQ(read.entries[i].Mileage, expected[i].Mileage);
        EXPECT_EQ(read.entries[i].Description, expected[i].Description);
    }
}

// The variant moves both the backup folder name and the day. For example, 0 gives TVNBACKUP0 on 1
// Nov 2026, and 1 gives TVNBACKUP1 on 2 Nov, so a rewrite that got through would show in either
// field.
backup::BackupProfile sampleProfile(int variant)
{
    return {QStringLiteral("/media/usb/TVNBACKUP%1").arg(variant), QStringLiteral("/home/me/TVNDATA"),
            QDate(2026, 11, 1 + variant), QStringLiteral("30")};
}

// Three vehicles, each with a schedule, a fuel log and a maintenance log, so deleting one has
// files it could remove.
void arrangeVehicleFiles()
{
    ASSERT_TRUE(store::WriteRegistry(sampleVehicles(3)));
    for (const store::VehicleRecord &v : sampleVehicles(3)) {
        ASSERT_TRUE(store::writeScheduleFile(v.FileStem, sampleSchedule(0)));
        ASSERT_TRUE(fuel::rewriteFuelLog(v.FileStem, sampleFuelLog(4)));
        ASSERT_TRUE(maintlog::rewriteMaintLog(v.FileStem, sampleMaintLog(3)));
    }
}

// Built fresh at each call. An instantiation's parameter is an index into this list, so the order
// must stay the same between the count, the naming and each test.
QList<Writer> writers()
{
    const QString registry = store::registryPath();
    return {
        {"WriteRegistry", registry, false, [] { ASSERT_TRUE(store::WriteRegistry(sampleVehicles(3))); },
         [](QString *e) { return store::WriteRegistry(sampleVehicles(50), e); },
         [] { expectVehicles(sampleVehicles(3)); }},
        {"AppendVehicle", registry, true, [] { ASSERT_TRUE(store::WriteRegistry(sampleVehicles(3))); },
         [](QString *e) { return store::AppendVehicle(sampleVehicle(4), e); },
         [] { expectVehicles(sampleVehicles(3)); }},
        // Deleting a vehicle rewrites the registry first; when that fails
        // none of the vehicle's files may go.
        {"deleteVehicle", registry, false, arrangeVehicleFiles,
         [](QString *e) {
             // Any result other than Done counts as a failure.
             return app::deleteVehicle(app::vehicleEntry(sampleVehicle(2)), e) == store::VehicleEdit::Done;
         },
         [] {
             expectVehicles(sampleVehicles(3));
             // The registry rewrite failed first, so every file of the vehicle must still stand.
             for (const QString &file : app::vehicleFiles(sampleVehicle(2)))
                 EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
         }},
        {"setVehicleMileage", registry, false, [] { ASSERT_TRUE(store::WriteRegistry(sampleVehicles(3))); },
         [](QString *e) {
             // The nullptr argument is passed as is. Only a Done result counts as written.
             return store::setVehicleMileage(sampleVehicle(2).Description, QStringLiteral("99999"),
                                             QDate(2026, 12, 13), nullptr, e)
                    == store::VehicleEdit::Done;
         },
         [] { expectVehicles(sampleVehicles(3)); }},
        {"writeScheduleFile", store::scheduleFilePath(kStem), false,
         [] { ASSERT_TRUE(store::writeScheduleFile(kStem, sampleSchedule(0))); },
         [](QString *e) { return store::writeScheduleFile(kStem, sampleSchedule(1), e); },
         [] { expectSchedule(sampleSchedule(0)); }},
        {"rewriteFile", store::dataPath(QStringLiteral("any.dat")), false,
         [] { ASSERT_TRUE(store::rewriteFile(store::dataPath(QStringLiteral("any.dat")), {QStringLiteral("1,2\r\n")})); },
         [](QString *e) {
             // Two lines replace the one arranged line, so a partial rewrite would differ from
             // "1,2\r\n".
             return store::rewriteFile(store::dataPath(QStringLiteral("any.dat")),
                                       {QStringLiteral("3,4\r\n"), QStringLiteral("5,6\r\n")}, e);
         },
         [] { EXPECT_EQ(readBytes(store::dataPath(QStringLiteral("any.dat"))), QByteArray("1,2\r\n")); }},
        {"appendLine", store::dataPath(QStringLiteral("any.dat")), true,
         [] { ASSERT_TRUE(store::rewriteFile(store::dataPath(QStringLiteral("any.dat")), {QStringLiteral("1,2\r\n")})); },
         [](QString *e) {
             // Under SizeLimit the cap is the file's size plus 5, so only the first five bytes of
             // this line can reach the disk.
             return store::appendLine(store::dataPath(QStringLiteral("any.dat")),
                                      QStringLiteral("\"a line longer than the limit\",3\r\n"), e);
         },
         [] { EXPECT_EQ(readBytes(store::dataPath(QStringLiteral("any.dat"))), QByteArray("1,2\r\n")); }},
        {"appendFuelRecord", fuel::fuelLogPath(kStem), true,
         [] { ASSERT_TRUE(fuel::rewriteFuelLog(kStem, sampleFuelLog(5))); },
         [](QString *e) { return fuel::appendFuelRecord(kStem, sampleFuelLog(6).last(), e); },
         [] { expectFuelLog(sampleFuelLog(5)); }},
        {"rewriteFuelLog", fuel::fuelLogPath(kStem), false,
         [] { ASSERT_TRUE(fuel::rewriteFuelLog(kStem, sampleFuelLog(5))); },
         [](QString *e) { return fuel::rewriteFuelLog(kStem, sampleFuelLog(4, 1), e); },
         [] { expectFuelLog(sampleFuelLog(5)); }},
        {"createFuelLog", fuel::fuelLogPath(kStem), false,
         [] { ASSERT_TRUE(fuel::rewriteFuelLog(kStem, sampleFuelLog(5))); },
         [](QString *e) { return fuel::createFuelLog(kStem, sampleFuelLog(1, 1).first(), e); },
         [] { expectFuelLog(sampleFuelLog(5)); }},
        {"appendLogEntry", maintlog::maintLogPath(kStem), true,
         [] { ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, sampleMaintLog(4))); },
         [](QString *e) { return maintlog::appendLogEntry(kStem, sampleMaintLog(5).last(), e); },
         [] { expectMaintLog(sampleMaintLog(4)); }},
        {"rewriteMaintLog", maintlog::maintLogPath(kStem), false,
         [] { ASSERT_TRUE(maintlog::rewriteMaintLog(kStem, sampleMaintLog(4))); },
         [](QString *e) { return maintlog::rewriteMaintLog(kStem, sampleMaintLog(3, 1), e); },
         [] { expectMaintLog(sampleMaintLog(4)); }},
        {"writeProfile", backup::profilePath(), false,
         [] { ASSERT_TRUE(backup::writeProfile(sampleProfile(0))); },
         [](QString *e) { return backup::writeProfile(sampleProfile(1), e); },
         [] {
             // Only the backup folder and the reminder date are compared against variant 0.
             backup::BackupProfile read;
             QString error;
             ASSERT_TRUE(backup::readProfile(read, &error)) << error.toStdString();
             EXPECT_EQ(read.BackupDir, sampleProfile(0).BackupDir);
             EXPECT_EQ(read.LastRemindDate, sampleProfile(0).LastRemindDate);
         }},
    };
}

// The ways a write is made to fail. Each one is combined with every writer.
enum class Fault {
    SizeLimit,        // the disk takes only part of what is written
    DataFolderIsFile, // TVNDATA is a regular file
    DataFolderMissing,
    TargetIsFolder,   // a folder stands where the file should be
};

// Gives the fault's part of the test name.
const char *faultName(Fault f)
{
    switch (f) {
    case Fault::SizeLimit: return "SizeLimit";
    case Fault::DataFolderIsFile: return "DataFolderIsFile";
    case Fault::DataFolderMissing: return "DataFolderMissing";
    case Fault::TargetIsFolder: return "TargetIsFolder";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

// The parameter is a writer's index in writers() paired with a fault.
class WriteFault : public WorkFolderTest,
                   public ::testing::WithParamInterface<std::tuple<int, Fault>> {};

TEST_P(WriteFault, failsAndLeavesEveryFileAsItWas)
{
    const Writer writer = writers().at(std::get<0>(GetParam()));
    const Fault fault = std::get<1>(GetParam());
    // The folder faults remove TVNDATA, so earlier files would not survive anyway. Only SizeLimit
    // and TargetIsFolder arrange them.
    const bool previousFiles = fault == Fault::SizeLimit || fault == Fault::TargetIsFolder;
    if (previousFiles) {
        writer.arrange();
        // An ASSERT inside `arrange` returns only from that lambda, so the test stops here
        // instead.
        if (HasFatalFailure())
            return;
    }
    switch (fault) {
    case Fault::SizeLimit:
        break;
    case Fault::DataFolderIsFile:
        ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
        writeBytes(QStringLiteral("TVNDATA"), QByteArray("not a folder\r\n"));
        break;
    case Fault::DataFolderMissing:
        ASSERT_TRUE(QDir(QStringLiteral("TVNDATA")).removeRecursively());
        break;
    case Fault::TargetIsFolder:
        // The file is removed first so mkpath can put a folder at the same path. inside.txt then
        // shows whether the write disturbed the folder's contents.
        QFile::remove(writer.target);
        ASSERT_TRUE(QDir().mkpath(writer.target));
        writeBytes(writer.target + QStringLiteral("/inside.txt"), QByteArray("kept\r\n"));
        break;
    }

    // Taken after the fault is in place, so the comparison sees only what the write itself
    // changed.
    const Snapshot before = snapshot(m_dir.path());
    QString error;
    bool written = true;
    if (fault == Fault::SizeLimit) {
        // An append gets a few bytes in, so that half a line reaches the disk;
        // a rewrite's new file stops after a few bytes.
        const qint64 limit = writer.appends ? QFileInfo(writer.target).size() + 5 : 5;
        // Declared inside this block, so it is destroyed before the snapshot comparison and the
        // readers run.
        FileSizeLimit lowered(limit);
        ASSERT_TRUE(lowered.ok());
        written = writer.write(&error);
    } else {
        written = writer.write(&error);
    }
    // A failure must be reported and explained, and the snapshot must show no difference at all,
    // which is an empty string.
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(differences(before, snapshot(m_dir.path())), QString());
    // Only here do the earlier files still exist to be read. With the other faults the folder is
    // gone, or the target is a folder.
    if (fault == Fault::SizeLimit)
        writer.expectPrevious();
}

// For example, "WriteRegistry_SizeLimit".
std::string paramName(const ::testing::TestParamInfo<std::tuple<int, Fault>> &info)
{
    return std::string(writers().at(std::get<0>(info.param)).name) + "_" + faultName(std::get<1>(info.param));
}

// Thirteen writers times four faults gives 52 cases.
INSTANTIATE_TEST_SUITE_P(AllWriters, WriteFault,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(writers().size())),
                                            ::testing::Values(Fault::SizeLimit, Fault::DataFolderIsFile,
                                                              Fault::DataFolderMissing, Fault::TargetIsFolder)),
                         paramName);

// The same writers succeed when nothing is in the way, so the failures above
// are the faults' doing.
class WriteWithoutFault : public WorkFolderTest, public ::testing::WithParamInterface<int> {};

// Runs each writer on its arranged files without any fault, so a writer that fails anyway shows up
// here rather than passing the fault tests unnoticed.
TEST_P(WriteWithoutFault, succeeds)
{
    const Writer writer = writers().at(GetParam());
    writer.arrange();
    if (HasFatalFailure())
        return;
    QString error;
    EXPECT_TRUE(writer.write(&error)) << error.toStdString();
}

// Named by the writer alone, for example "appendLine".
INSTANTIATE_TEST_SUITE_P(AllWriters, WriteWithoutFault,
                         ::testing::Range(0, static_cast<int>(writers().size())),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // gtest requires parameter names to be unique, so no two writers may
                             // share a `name`.
                             return std::string(writers().at(info.param).name);
                         });

} // namespace
