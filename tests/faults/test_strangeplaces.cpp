// What a data folder received from elsewhere may hold in the place of a
// file the program makes or reads: a link to a file outside, a link to
// /dev/zero, a pipe, a folder, a device. Each is removed as itself or named,
// never followed and never read; nothing hangs, and nothing outside the
// data folder changes.
#include "faultsupport.h"

#include "core/platform/filesystem.h"
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/units.h"
#include "core/store/vehiclefiles.h"
#include "core/transfer/importundo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace faults;

namespace {

enum class Kind { LinkOutside, LinkToZero, Pipe, Folder, Device };

struct Strange {
    Kind kind;
    const char *name;
    const char *reason; // how a reader names it
};

const Strange kStrange[] = {
    {Kind::LinkOutside, "a link to a file outside", "a link to"},
    {Kind::LinkToZero, "a link to /dev/zero", "a link to /dev/zero"},
    {Kind::Pipe, "a pipe", "a pipe"},
    {Kind::Folder, "a folder", "a folder"},
    {Kind::Device, "a device", "device"},
};

const QByteArray kOutside = "the owner's own file\n";

// What stands at a path, links not followed; 0 when nothing.
mode_t standing(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

class StrangePlaceTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        outside = workPath(QStringLiteral("outside.txt"));
        writeBytes(outside, kOutside);
    }

    // Puts the thing at path; false where it cannot be made (a device
    // needs the superuser).
    bool place(Kind kind, const QString &path) const
    {
        const QByteArray name = QFile::encodeName(path);
        switch (kind) {
        case Kind::LinkOutside:
            return QFile::link(outside, path);
        case Kind::LinkToZero:
            return QFile::link(QStringLiteral("/dev/zero"), path);
        case Kind::Pipe:
            return ::mkfifo(name.constData(), 0600) == 0;
        case Kind::Folder:
            return QDir().mkdir(path);
        case Kind::Device:
            return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
        }
        return false;
    }

    // Takes it away again, whatever it is.
    static void clear(const QString &path)
    {
        if (S_ISDIR(standing(path)))
            QDir(path).removeRecursively();
        else
            ::unlink(QFile::encodeName(path).constData());
    }

    QString outside;
};

const QString kRegistry = QStringLiteral("TVNDATA/carinfo.dat");
const QString kLog = QStringLiteral("TVNDATA/Blueagon.gas");

class WorkFileTest : public StrangePlaceTest {
protected:
    void SetUp() override
    {
        StrangePlaceTest::SetUp();
        reset();
    }
    static void reset()
    {
        for (const QString &name : QDir(QStringLiteral("TVNDATA")).entryList(QDir::AllEntries | QDir::Hidden
                                                                             | QDir::System | QDir::NoDotAndDotDot))
            clear(store::dataPath(name));
        writeBytes(kRegistry, "old registry\r\n");
        writeBytes(kLog, "old log\r\n");
    }
    static store::ChangeResult fuelUp()
    {
        return store::commitChanges(QStringLiteral("a fuel-up"),
                                    {store::replacement(kRegistry, {QStringLiteral("new registry\r\n")}),
                                     store::replacement(kLog, {QStringLiteral("old log\r\n"),
                                                               QStringLiteral("new fill-up\r\n")})});
    }
    // A journal no start trusts: it names a file outside.
    static void distrustedJournal()
    {
        writeBytes(store::changeJournalPath(), "\"CHANGE\",\"SWITCH\",\"x\"\r\n\"../x\",1,\"REMOVE\",8,\""
                                                   + QByteArray(64, 'a') + "\",0,\"\"\r\n");
    }
};

struct Stopped {};

} // namespace

// Something in a work file's place before a change: removed as itself, or,
// a folder, named; with or without a journal set aside beside it.
TEST_F(WorkFileTest, aStrangeWorkFileIsRemovedOrNamedNeverWrittenThrough)
{
    const QString places[] = {kRegistry + QStringLiteral(".tvn-new"), kLog + QStringLiteral(".tvn-old")};
    for (const bool setAside : {false, true}) {
        for (const Strange &s : kStrange) {
            for (const QString &place : places) {
                SCOPED_TRACE(std::string(s.name) + " as " + place.toStdString()
                             + (setAside ? ", beside a journal set aside" : ""));
                reset();
                if (!this->place(s.kind, place)) {
                    ASSERT_EQ(s.kind, Kind::Device) << "cannot make it";
                    continue;
                }
                if (setAside) {
                    distrustedJournal();
                    const std::optional<store::Recovery> recovery = store::recoverChanges();
                    ASSERT_TRUE(recovery.has_value());
                    ASSERT_FALSE(recovery->setAside.isEmpty()) << recovery->error.toStdString();
                    // Gone at the start already, a folder apart.
                    EXPECT_EQ(standing(place) != 0, s.kind == Kind::Folder);
                }
                const store::ChangeResult r = fuelUp();
                if (s.kind == Kind::Folder) {
                    EXPECT_EQ(r.outcome, store::ChangeResult::NothingChanged);
                    EXPECT_TRUE(r.error.startsWith(place + QStringLiteral(": a folder stands where")))
                        << r.error.toStdString();
                    EXPECT_EQ(readBytes(kRegistry), QByteArray("old registry\r\n"));
                    EXPECT_EQ(readBytes(kLog), QByteArray("old log\r\n"));
                    EXPECT_TRUE(S_ISDIR(standing(place)));
                } else {
                    ASSERT_TRUE(r.done()) << r.error.toStdString();
                    EXPECT_EQ(readBytes(kRegistry), QByteArray("new registry\r\n"));
                    EXPECT_EQ(readBytes(kLog), QByteArray("old log\r\nnew fill-up\r\n"));
                    EXPECT_EQ(standing(place), mode_t(0));
                }
                EXPECT_TRUE(S_ISREG(standing(kRegistry)));
                EXPECT_TRUE(S_ISREG(standing(kLog)));
                EXPECT_EQ(readBytes(outside), kOutside);
            }
        }
    }
}

// Something put in the place of a new file after the journal named it: the
// journal proves nothing, so it is set aside and nothing is renamed over
// the file.
TEST_F(WorkFileTest, aStrangeNewFileBesideAJournalIsNeverRenamedOverItsFile)
{
    for (const Strange &s : kStrange) {
        SCOPED_TRACE(s.name);
        reset();
        store::changeseam::setHook([](store::changeseam::Step step, const QString &path) -> QString {
            if (step == store::changeseam::Step::Switch && path == kLog)
                throw Stopped{};
            return {};
        });
        EXPECT_THROW(fuelUp(), Stopped);
        store::changeseam::setHook({});
        const QString place = kLog + QStringLiteral(".tvn-new");
        ASSERT_TRUE(S_ISREG(standing(place)));
        clear(place);
        if (!this->place(s.kind, place)) {
            ASSERT_EQ(s.kind, Kind::Device) << "cannot make it";
            continue;
        }
        const std::optional<store::Recovery> recovery = store::recoverChanges();
        ASSERT_TRUE(recovery.has_value());
        EXPECT_FALSE(recovery->complete);
        EXPECT_TRUE(recovery->error.contains(QStringLiteral("not as the change left it"))) << recovery->error.toStdString();
        EXPECT_FALSE(recovery->setAside.isEmpty());
        EXPECT_TRUE(S_ISREG(standing(kLog)));
        EXPECT_EQ(readBytes(kLog), QByteArray("old log\r\n"));
        EXPECT_EQ(standing(place) != 0, s.kind == Kind::Folder);
        EXPECT_EQ(readBytes(outside), kOutside);
    }
}

// Undo Import reads its record like every data file: whatever stands in the
// record's place is named with its file, and nothing outside is read.
TEST_F(StrangePlaceTest, aStrangeImportRecordIsNamedAndNothingIsTakenBack)
{
    const QString stem = QStringLiteral("Blueagon");
    const QString record = transfer::lastImportPath(transfer::LogKind::Fuel, stem);
    ASSERT_EQ(record, QStringLiteral("TVNDATA/Blueagon.gim"));
    writeBytes(QStringLiteral("TVNDATA/Blueagon.gas"), "the log as it is\r\n");
    // A record the log matches, were it followed: outside the folder.
    writeBytes(outside, QByteArray(R"({"rows":1,"log":null,"facts":null,"after":"x"})"));
    for (const Strange &s : kStrange) {
        SCOPED_TRACE(s.name);
        clear(record);
        if (!place(s.kind, record)) {
            ASSERT_EQ(s.kind, Kind::Device) << "cannot make it";
            continue;
        }
        const transfer::LastImport last = transfer::lastImport(transfer::LogKind::Fuel, stem);
        EXPECT_NE(last.state, transfer::LastImport::Possible);
        EXPECT_TRUE(last.why.contains(record + QStringLiteral(": "))) << last.why.toStdString();
        EXPECT_TRUE(last.why.contains(QLatin1String(s.reason)) || s.kind == Kind::Device) << last.why.toStdString();
        QString why;
        EXPECT_FALSE(transfer::undoLastImport(transfer::LogKind::Fuel, stem, &why));
        EXPECT_TRUE(why.contains(record)) << why.toStdString();
        EXPECT_EQ(readBytes(QStringLiteral("TVNDATA/Blueagon.gas")), QByteArray("the log as it is\r\n"));
        EXPECT_NE(standing(record), mode_t(0));
    }
    clear(record);
    EXPECT_EQ(transfer::lastImport(transfer::LogKind::Fuel, stem).state, transfer::LastImport::None);
}

// A link that leads nowhere is a file to be named, not a missing one: a
// vehicle in kilometres must not read as one in miles.
TEST_F(StrangePlaceTest, aDanglingUnitsLinkIsNamedNotTakenForNoFile)
{
    ASSERT_TRUE(QFile::link(workPath(QStringLiteral("gone.uni")), QStringLiteral("TVNDATA/Blueagon.uni")));
    store::VehicleUnits units;
    QString why;
    EXPECT_FALSE(store::readVehicleUnits(QStringLiteral("Blueagon"), units, &why));
    EXPECT_TRUE(why.startsWith(QStringLiteral("TVNDATA/Blueagon.uni: the file is a link"))) << why.toStdString();
}

// The temporary of a whole-file write stopped between naming it and
// renaming it over its file is removed at the next start; only such a file.
TEST_F(StrangePlaceTest, aStoppedWritesTemporaryIsRemovedAtTheNextStartAndNothingElse)
{
    writeBytes(QStringLiteral("TVNDATA/Blueagon"), "schedule\r\n");
    writeBytes(QStringLiteral("TVNDATA/Blueagon.gas"), "log\r\n");
    const QStringList removed{QStringLiteral("Blueagon.aHt3Qz"), QStringLiteral("Blueagon.gas.KpWmzE")};
    for (const QString &name : removed)
        writeBytes(store::dataPath(name), "half\r\n");
    // An owner's copies, files of no data file, and what is no regular file.
    const QStringList kept{QStringLiteral("Blueagon.backup"), QStringLiteral("Blueagon.BACKUP"),
                           QStringLiteral("Blueagon.Before"), QStringLiteral("Blueagon.202412"),
                           QStringLiteral("Blueagon.log.aHt3Qz"), QStringLiteral("Bluea.aHt3Qz")};
    for (const QString &name : kept)
        writeBytes(store::dataPath(name), "kept\r\n");
    ASSERT_TRUE(QFile::link(outside, QStringLiteral("TVNDATA/Blueagon.gas.LnK4ed")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA/Blueagon.gas.DiR5ec")));

    EXPECT_FALSE(store::recoverChanges().has_value());
    for (const QString &name : removed)
        EXPECT_EQ(standing(store::dataPath(name)), mode_t(0)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_EQ(readBytes(store::dataPath(name)), QByteArray("kept\r\n")) << name.toStdString();
    EXPECT_TRUE(S_ISLNK(standing(QStringLiteral("TVNDATA/Blueagon.gas.LnK4ed"))));
    EXPECT_TRUE(S_ISDIR(standing(QStringLiteral("TVNDATA/Blueagon.gas.DiR5ec"))));
    EXPECT_EQ(readBytes(outside), kOutside);
    EXPECT_EQ(readBytes(QStringLiteral("TVNDATA/Blueagon.gas")), QByteArray("log\r\n"));
}

// A refused file name is quoted with its control characters shown, never
// sent raw to a terminal.
TEST(ReceivedNames, aRefusedStemShowsItsControlCharactersVisibly)
{
    for (const QString &name : {QStringLiteral("Blue") + QChar(0) + QStringLiteral("agon"),
                                QStringLiteral("Blue\x1b[2J/agon")}) {
        const QString why = store::Stem::problem(name);
        EXPECT_FALSE(why.isEmpty());
        EXPECT_FALSE(std::any_of(why.begin(), why.end(), [](QChar c) { return c.unicode() < 0x20; }))
            << why.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("Blue\uFFFD"))) << why.toStdString();
    }
}

// A lock file that names no process (made empty, or cut short by a start
// killed while writing it) is stale: the next start takes the folder. One
// that names this running program is not.
TEST_F(StrangePlaceTest, aLockWithoutItsContentIsStaleALiveOneIsNot)
{
    const QString lockPath = QStringLiteral("TVNDATA/.torvane.lock");
    const QByteArray self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().toUtf8();
    const QByteArray alive = QByteArray::number(qint64(::getpid())) + '\n' + QFileInfo(self).fileName().toUtf8()
                             + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    const struct {
        const char *name;
        QByteArray content;
        bool taken;
    } cases[] = {
        {"empty", "", true},
        {"cut in its number", "42", true},
        {"cut after its number", "4242\ntorv", true},
        {"a running program's", alive, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(lockPath);
        writeBytes(lockPath, c.content);
        const ui::fs::DataFolderClaim claim = ui::fs::claimDataFolder();
        EXPECT_TRUE(claim.error.isEmpty()) << claim.error.toStdString();
        EXPECT_EQ(claim.lock != nullptr, c.taken);
        EXPECT_EQ(claim.heldElsewhere, !c.taken);
        if (c.taken) {
            qint64 pid = 0;
            QString host, app;
            ASSERT_TRUE(claim.lock->getLockInfo(&pid, &host, &app));
            EXPECT_EQ(pid, qint64(::getpid()));
        } else {
            EXPECT_EQ(readBytes(lockPath), c.content);
        }
    }
}
