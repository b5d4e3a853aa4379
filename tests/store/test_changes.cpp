// A change of several files: made whole, or not at all, whichever step fails
// or wherever the program stops; a start finishes or puts back what a stop
// left.
#include "storetest.h"

#include "core/store/changes.h"
#include "core/store/datafiles.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <QMap>

namespace {

using Files = QMap<QString, QByteArray>;
using store::changeseam::Step;

// Every file of the data folder with its bytes.
Files dataFiles()
{
    Files out;
    const QDir data(QStringLiteral("TVNDATA"));
    // Hidden is included so that dot-named files, such as the lock written in the journal test,
    // are compared too.
    for (const QString &name : data.entryList(QDir::Files | QDir::Hidden))
    {
        QFile f(data.filePath(name));
        // An unreadable file stays in the map with a marker, so it still takes part in every
        // comparison.
        out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return out;
}

// Stands for the program being stopped at a step.
struct Stopped {};

// The hook for one step of one file: fails it with a reason, or stops there.
struct Fault {
    Step step;
    QString path; // empty: the step's first occurrence whatever its file
    // When set, the hook throws Stopped, which unwinds out of commitChanges mid-step; otherwise it
    // returns a failure reason.
    bool stop = false;
};

class ChangesTest : public storetest::StoreTest {
protected:
    // The folder starts with three files, and `after` differs from it by all four kinds of change:
    // a replaced, b.gas appended to, c.uni created and gone.log removed.
    void SetUp() override
    {
        StoreTest::SetUp();
        write(store::dataPath(QStringLiteral("a")), "old a\r\n");
        write(store::dataPath(QStringLiteral("b.gas")), "old b\r\n");
        write(store::dataPath(QStringLiteral("gone.log")), "old gone\r\n");
        before = dataFiles();
        after = before;
        after.insert(QStringLiteral("a"), "new a\r\n");
        after.insert(QStringLiteral("b.gas"), "old b\r\nnew line\r\n");
        after.insert(QStringLiteral("c.uni"), "new c\r\n");
        after.remove(QStringLiteral("gone.log"));
    }
    void TearDown() override
    {
        // Clears the hook so that a test failing midway leaves no fault for the next one.
        store::changeseam::setHook({});
        StoreTest::TearDown();
    }

    static QList<store::FileChange> changes()
    {
        store::FileChange appended;
        // changes() runs once per commit, so each case builds its append afresh after the files
        // have been put back.
        EXPECT_TRUE(store::withLineAppended(store::dataPath(QStringLiteral("b.gas")), QStringLiteral("new line\r\n"),
                                            appended));
        // The order matches kFiles. Index 2 is the created file and index 3 the removal, which the
        // fault lists rely on.
        return {store::replacement(store::dataPath(QStringLiteral("a")), {QStringLiteral("new a\r\n")}), appended,
                store::replacement(store::dataPath(QStringLiteral("c.uni")), {QStringLiteral("new c\r\n")}),
                store::removal(store::dataPath(QStringLiteral("gone.log")))};
    }

    static void inject(const Fault &fault)
    {
        store::changeseam::setHook([fault](Step step, const QString &path) -> QString {
            // A fault with no path matches its step on any file; every other step passes with no
            // reason.
            if (step != fault.step || (!fault.path.isEmpty() && path != fault.path))
                return {};
            if (fault.stop)
                throw Stopped{};
            // Returning a reason fails the step, and the failure tests check that errors end with
            // this text.
            return QStringLiteral("No space left on device");
        });
    }

    Files before, after;
};

// The paths exactly as the hook receives them, in the order of changes().
const QString kFiles[] = {QStringLiteral("TVNDATA/a"), QStringLiteral("TVNDATA/b.gas"),
                          QStringLiteral("TVNDATA/c.uni"), QStringLiteral("TVNDATA/gone.log")};

} // namespace

TEST_F(ChangesTest, makesEveryFileAsIntendedAndLeavesNoWorkFile)
{
    // A full commit leaves `after` exactly, with no work file left over and nothing for a start to
    // recover.
    const store::ChangeResult r = store::commitChanges(QStringLiteral("a test"), changes());
    ASSERT_TRUE(r.done()) << r.error.toStdString();
    EXPECT_EQ(dataFiles(), after);
    EXPECT_FALSE(store::recoverChanges().has_value());
}

TEST_F(ChangesTest, aFailedStepLeavesEveryFileAsItWas)
{
    // Every step of every file that can fail before or while switching.
    QList<Fault> faults{{Step::WriteJournal, {}}};
    // A removal writes nothing new and a created file has no old copy, so those steps are skipped
    // for them: 1 + 4 + 3 + 3 gives 11 faults.
    for (const QString &file : kFiles) {
        faults << Fault{Step::Switch, file};
        if (file != kFiles[3])
            faults << Fault{Step::WriteNew, file};
        if (file != kFiles[2])
            faults << Fault{Step::KeepOld, file};
    }
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.path.toStdString() + " step " + std::to_string(int(fault.step)));
        inject(fault);
        const store::ChangeResult r = store::commitChanges(QStringLiteral("a test"), changes());
        // Whichever of the 11 steps fails, the result is NothingChanged, the error carries the
        // hook's reason, and the folder matches `before`.
        EXPECT_EQ(r.outcome, store::ChangeResult::NothingChanged);
        EXPECT_TRUE(r.error.endsWith(QStringLiteral(": No space left on device"))) << r.error.toStdString();
        EXPECT_EQ(dataFiles(), before);
    }
}

TEST_F(ChangesTest, aPutBackThatFailsIsFinishedByTheNextStart)
{
    // The third file cannot be switched, and then the first cannot be put back.
    store::changeseam::setHook([](Step step, const QString &path) -> QString {
        // File a has already switched when c.uni fails, so it must be put back, and that put-back
        // fails too.
        if ((step == Step::Switch && path == kFiles[2]) || (step == Step::PutBack && path == kFiles[0]))
            return QStringLiteral("Read-only file system");
        return {};
    });
    const store::ChangeResult r = store::commitChanges(QStringLiteral("a test"), changes());
    // With a still switched, the result is LeftUnfinished and names a. The message gives both the
    // switch error and the file left, without claiming that nothing changed.
    EXPECT_EQ(r.outcome, store::ChangeResult::LeftUnfinished);
    EXPECT_EQ(r.left, QStringList{kFiles[0]});
    const QString message = store::changeFailureMessage(QStringLiteral("The test"), r);
    EXPECT_TRUE(message.contains(QStringLiteral("TVNDATA/c.uni: Read-only file system"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("could not be put back yet: TVNDATA/a"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Nothing was changed"))) << message.toStdString();

    store::changeseam::setHook({});
    // The next start, with no hook, undoes rather than finishes: the recovery is complete but not
    // finished, keeps the label, and leaves the folder as `before`.
    const std::optional<store::Recovery> recovery = store::recoverChanges();
    ASSERT_TRUE(recovery.has_value());
    EXPECT_TRUE(recovery->complete) << recovery->error.toStdString();
    EXPECT_FALSE(recovery->finished);
    EXPECT_EQ(recovery->label, QStringLiteral("a test"));
    EXPECT_EQ(dataFiles(), before);
}

TEST_F(ChangesTest, aStopAtAnyStepIsFinishedOrUndoneByTheNextStart)
{
    struct Case {
        Fault fault;
        bool finished; // past the journal: the start completes the change
    };
    // A stop during WriteJournal leaves nothing to recover. A stop at Finish, or at any Switch, is
    // completed by the next start.
    QList<Case> cases{{{Step::WriteJournal, {}, true}, false}, {{Step::Finish, {}, true}, true}};
    // These are the same steps as in the failure test: no WriteNew for the removal and no KeepOld
    // for the created file.
    for (const QString &file : kFiles) {
        cases << Case{{Step::Switch, file, true}, true};
        if (file != kFiles[3])
            cases << Case{{Step::WriteNew, file, true}, false};
        if (file != kFiles[2])
            cases << Case{{Step::KeepOld, file, true}, false};
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault.path.toStdString() + " step " + std::to_string(int(c.fault.step)));
        inject(c.fault);
        EXPECT_THROW(store::commitChanges(QStringLiteral("a test"), changes()), Stopped);
        store::changeseam::setHook({});
        // changeLeftBehind and recoverChanges agree. Both report a pending change only where the
        // start completes it; otherwise the folder stays as `before`.
        EXPECT_EQ(store::changeLeftBehind(), c.finished);
        const std::optional<store::Recovery> recovery = store::recoverChanges();
        EXPECT_EQ(recovery.has_value(), c.finished);
        if (recovery) {
            EXPECT_TRUE(recovery->complete) << recovery->error.toStdString();
            EXPECT_TRUE(recovery->finished);
            EXPECT_TRUE(store::recoveryMessage(*recovery).contains(QStringLiteral("completed")));
        }
        EXPECT_EQ(dataFiles(), c.finished ? after : before);
        // Back to the start for the next case.
        for (const QString &name : dataFiles().keys())
            QFile::remove(store::dataPath(name));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            write(store::dataPath(it.key()), it.value());
    }
}

TEST_F(ChangesTest, aStopWhilePuttingBackIsPutBackByTheNextStart)
{
    // Each of the three files that switch before gone.log is, in turn, the one whose put-back is
    // interrupted.
    for (const QString &file : {kFiles[0], kFiles[1], kFiles[2]}) {
        SCOPED_TRACE(file.toStdString());
        // The last file fails to switch; the stop comes while putting back.
        store::changeseam::setHook([file](Step step, const QString &path) -> QString {
            // gone.log fails to switch, so the three files already switched must be put back.
            if (step == Step::Switch && path == kFiles[3])
                return QStringLiteral("Input/output error");
            if (step == Step::PutBack && path == file)
                throw Stopped{};
            return {};
        });
        EXPECT_THROW(store::commitChanges(QStringLiteral("a test"), changes()), Stopped);
        store::changeseam::setHook({});
        // The next start finishes the undo: the recovery is complete and not finished, its message
        // says undone, and the folder is as `before`.
        const std::optional<store::Recovery> recovery = store::recoverChanges();
        ASSERT_TRUE(recovery.has_value());
        EXPECT_TRUE(recovery->complete);
        EXPECT_FALSE(recovery->finished);
        EXPECT_TRUE(store::recoveryMessage(*recovery).contains(QStringLiteral("undone")));
        EXPECT_EQ(dataFiles(), before);
    }
}

TEST_F(ChangesTest, refusesFilesOutsideTheDataFolderAndAChangeOverAnUnfinishedOne)
{
    // A path outside TVNDATA is refused, and the error starts with that path.
    const store::ChangeResult outside =
        store::commitChanges(QStringLiteral("a test"), {store::replacement(QStringLiteral("elsewhere"), {})});
    EXPECT_FALSE(outside.done());
    EXPECT_TRUE(outside.error.startsWith(QStringLiteral("elsewhere: "))) << outside.error.toStdString();

    // A journal on disk blocks any new commit, and file a keeps its old bytes.
    write(store::changeJournalPath(), "\"CHANGE\",\"SWITCH\",\"an older change\"\r\n");
    EXPECT_FALSE(store::commitChanges(QStringLiteral("a test"), changes()).done());
    EXPECT_EQ(dataFiles().value(QStringLiteral("a")), before.value(QStringLiteral("a")));
}

// Journals the program did not write, or whose files changed since: each is
// set aside under a name of its own, the owner is told, and no file changes.
TEST_F(ChangesTest, aJournalThatDoesNotProveItselfIsSetAsideAndNothingChanges)
{
    // Sits in the working folder beside TVNDATA as the target of the "../victim.gas" entry, and is
    // checked untouched after each case.
    write(QStringLiteral("victim.gas"), "outside\r\n");
    // The lock the "the lock" entry names. It is written again at the end of each case, since the
    // reset removes every data file.
    write(store::dataPath(QStringLiteral(".torvane.lock")), "4242\ntorvane\nlaptop\n");
    const QByteArray sum(64, 'a');
    // A real change stopped after its first switch, then one of its files
    // replaced by another copy of the folder.
    const auto stoppedThenChanged = [this] {
        // Stopped at the Switch of b.gas, which the stop test shows the next start would complete;
        // file a is then overwritten so it no longer matches the journal.
        inject({Step::Switch, kFiles[1], true});
        EXPECT_THROW(store::commitChanges(QStringLiteral("a test"), changes()), Stopped);
        store::changeseam::setHook({});
        write(store::dataPath(QStringLiteral("a")), "synced from elsewhere\r\n");
    };
    struct Case {
        const char *name;
        QByteArray journal; // empty: made by `arrange`
        std::function<void()> arrange;
        const char *reason;
    };
    const QList<Case> cases{
        {"entries without what they held", "\"CHANGE\",\"PUT BACK\",\"x\"\r\n\"b.gas\",0,\"REPLACE\"\r\n", {},
         "change.tvn-journal: line"},
        {"a file outside", "\"CHANGE\",\"SWITCH\",\"x\"\r\n\"../victim.gas\",1,\"REMOVE\",8,\"" + sum + "\",0,\"\"\r\n",
         {}, "is a path"},
        {"the lock", "\"CHANGE\",\"SWITCH\",\"x\"\r\n\".torvane.lock\",1,\"REMOVE\",8,\"" + sum + "\",0,\"\"\r\n",
         {}, "own work files"},
        {"a file it never wrote", "\"CHANGE\",\"PUT BACK\",\"x\"\r\n\"b.gas\",0,\"REPLACE\",0,\"\",7,\"" + sum + "\"\r\n",
         {}, "not as the change left it"},
        {"an empty journal", " ", {}, "not a journal"},
        {"a real journal whose file changed since", {}, stoppedThenChanged, "not as the change left it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arrange)
            c.arrange();
        else
            write(store::changeJournalPath(), c.journal);
        const QByteArray journal = read(store::changeJournalPath());
        const Files files = dataFiles();
        // Each journal is still reported as a recovery, but an incomplete one, and its error holds
        // the case's reason.
        const std::optional<store::Recovery> recovery = store::recoverChanges();
        ASSERT_TRUE(recovery.has_value());
        EXPECT_FALSE(recovery->complete);
        EXPECT_TRUE(recovery->error.contains(QLatin1String(c.reason))) << recovery->error.toStdString();
        const QString message = store::recoveryMessage(*recovery);
        // The message says no file changed and names where the journal went, without claiming the
        // files were restored.
        EXPECT_TRUE(message.contains(QStringLiteral("No file was changed"))) << message.toStdString();
        EXPECT_TRUE(message.contains(recovery->setAside)) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("as they were before"))) << message.toStdString();
        // Moved aside whole; every other file as it was, outside too, but
        // for the work files no journal names any more.
        EXPECT_EQ(read(recovery->setAside), journal);
        Files expected = files;
        // Work files are dropped from the expected folder, and the set-aside journal, which lies
        // in TVNDATA, is added under its own name; every other file must match byte for byte.
        expected.removeIf([](auto it) { return store::isChangeWorkFile(it.key()); });
        expected.insert(QFileInfo(recovery->setAside).fileName(), journal);
        EXPECT_EQ(dataFiles(), expected);
        EXPECT_EQ(read(QStringLiteral("victim.gas")), QByteArray("outside\r\n"));
        // Later changes are no longer held up by it.
        EXPECT_FALSE(store::changeLeftBehind());
        EXPECT_FALSE(store::recoverChanges().has_value());
        // Removes the set-aside copy and every data file, then rewrites `before` and the lock for
        // the next case.
        QFile::remove(recovery->setAside);
        for (const QString &name : dataFiles().keys())
            QFile::remove(store::dataPath(name));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            write(store::dataPath(it.key()), it.value());
        write(store::dataPath(QStringLiteral(".torvane.lock")), "4242\ntorvane\nlaptop\n");
    }
}

// A change made whole whose journal cannot be removed is reported, does not
// hold up the next change, and is not taken at the next start for one that
// was interrupted.
TEST_F(ChangesTest, aJournalThatCannotBeRemovedIsNoInterruption)
{
    // Only the Finish step fails, after every file is already in place.
    store::changeseam::setHook([](Step step, const QString &) -> QString {
        return step == Step::Finish ? QStringLiteral("Input/output error") : QString();
    });
    const store::ChangeResult r = store::commitChanges(QStringLiteral("a test"), changes());
    store::changeseam::setHook({});
    // The commit still counts as done, with the reason carried as a warning. Nothing afterwards
    // treats it as interrupted: there is no notice, no recovery and nothing left behind.
    ASSERT_TRUE(r.done()) << r.error.toStdString();
    EXPECT_TRUE(r.warning.contains(QStringLiteral("Input/output error"))) << r.warning.toStdString();
    EXPECT_EQ(dataFiles().value(QStringLiteral("a")), after.value(QStringLiteral("a")));
    EXPECT_FALSE(store::unfinishedChangeNotice().has_value());
    EXPECT_FALSE(store::recoverChanges().has_value()) << "no \"Torvane was stopped\" for it";
    EXPECT_FALSE(store::changeLeftBehind());
    EXPECT_EQ(dataFiles(), after);
}

TEST_F(ChangesTest, aReadOnlyFileIsLeftAloneAndAReplacedFileKeepsItsPermissions)
{
    const QString a = store::dataPath(QStringLiteral("a"));
    // Owner, group and others; the "user" bits follow whoever runs the test.
    const auto mode = [&a] { return QFile::permissions(a) & ~QFile::Permissions(0x0F00); };
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(a, readOnly));
    // One read-only file refuses the whole change with that file named; no file changes and its
    // mode is untouched.
    const store::ChangeResult refused = store::commitChanges(QStringLiteral("a test"), changes());
    EXPECT_EQ(refused.outcome, store::ChangeResult::NothingChanged);
    EXPECT_EQ(refused.error, a + QStringLiteral(": the file is read-only"));
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(mode(), readOnly);

    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    // A writable file with owner-only bits gets its new contents and keeps those bits.
    ASSERT_TRUE(QFile::setPermissions(a, ownerOnly));
    ASSERT_TRUE(store::commitChanges(QStringLiteral("a test"), changes()).done());
    EXPECT_EQ(dataFiles(), after);
    EXPECT_EQ(mode(), ownerOnly);
}

TEST_F(ChangesTest, workFilesAreKnownAsSuch)
{
    // The journal name and the .tvn-new and .tvn-old suffixes mark work files; the data files
    // beside them do not.
    EXPECT_TRUE(store::isChangeWorkFile(QStringLiteral("change.tvn-journal")));
    EXPECT_TRUE(store::isChangeWorkFile(QStringLiteral("Bob'r LX.gas.tvn-new")));
    EXPECT_TRUE(store::isChangeWorkFile(QStringLiteral("carinfo.dat.tvn-old")));
    EXPECT_FALSE(store::isChangeWorkFile(QStringLiteral("Bob'r LX.gas")));
    EXPECT_FALSE(store::isChangeWorkFile(QStringLiteral("carinfo.dat")));
}
