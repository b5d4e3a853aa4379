/*
 * Checks the layer that reads and writes the data files: their folder, whole-file rewrites,
 * single-line appends, refusal of files that are not plain writable files, and the names of
 * conflict copies. Writers are run under a size limit so that they fail partway, and each failure
 * must leave the earlier bytes and no temporary file in the data folder. Readers (readWholeFile,
 * RecordReader::open, readVehicles) and writers (rewriteFile, appendLine, commitChanges) are
 * checked against the same pipes, devices, folders, links and read-only files, and every refusal
 * must carry its reason.
 */
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/registry.h"
#include "storetest.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace store;

namespace {

using FileSizeLimit = testsupport::WriteLimit;

// Builds count lines, each a quoted "line i", a comma and i, ended by CR LF; the shortest is 12
// characters, so 200 of them come to more than 2400 bytes, well past a 1000-byte limit.
QStringList manyLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("\"line %1\",%1\r\n").arg(i);
    return lines;
}

} // namespace

class DataFilesTest : public storetest::StoreTest {};

// Paths are relative: dataPath joins the folder name and the file name with a slash.
TEST_F(DataFilesTest, dataFilesLiveInTvndata)
{
    EXPECT_EQ(dataDirName(), QStringLiteral("TVNDATA"));
    EXPECT_EQ(dataPath(QStringLiteral("carinfo.dat")), QStringLiteral("TVNDATA/carinfo.dat"));
}

// The old content is longer than the new, so a rewrite that wrote in place without truncating
// would leave its tail; an empty list must give an empty file rather than fail.
TEST_F(DataFilesTest, rewriteReplacesTheWholeFileInUtf8)
{
    const QString path = dataPath(QStringLiteral("x.dat"));
    writeBytes(path, QByteArray("a much longer old content that must not survive\r\n"));
    QString error;
    ASSERT_TRUE(rewriteFile(path, {QStringLiteral("1,2\r\n"), QStringLiteral(u"\"Crème\"\r\n")}, &error))
        << error.toStdString();
    // Text is stored as UTF-8, the accented letter taking two bytes.
    EXPECT_EQ(readBytes(path), QByteArray("1,2\r\n\"Cr\xC3\xA8me\"\r\n"));

    ASSERT_TRUE(rewriteFile(path, {}, &error));
    EXPECT_EQ(readBytes(path), QByteArray());
}

TEST_F(DataFilesTest, failedRewriteLeavesThePreviousFileWhole)
{
    const QString path = dataPath(QStringLiteral("carinfo.dat"));
    const QByteArray old("\"1999\",\"Bob's Bomber LX\",\"27999\",\"YES\",\"YES\",\"Bob'r LX\",#2000-01-14#\r\n");
    writeBytes(path, old);
    QString error;
    {
        // While the limit object lives, the test expects writes past 1000 bytes to fail; ok()
        // confirms the limit took hold before the rewrite is tried.
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(rewriteFile(path, manyLines(200), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), old);
    // The rewrite must remove whatever temporary file it wrote before failing, so only the
    // original name is left in the folder.
    EXPECT_EQ(QDir(dataDirName()).entryList(QDir::Files), QStringList{QStringLiteral("carinfo.dat")})
        << "no temporary file left behind";
}

// A plain file stands where the folder would be, so nothing can be created under it and the call
// must fail with a message.
TEST_F(DataFilesTest, rewriteIntoAPathThatCannotExistFails)
{
    writeBytes(QStringLiteral("plainfile"), "not a folder");
    QString error;
    EXPECT_FALSE(rewriteFile(QStringLiteral("plainfile/x.dat"), {QStringLiteral("1\r\n")}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DataFilesTest, appendCreatesTheFileThenAddsLines)
{
    const QString path = dataPath(QStringLiteral("Bob'r LX.log"));
    QString error;
    ASSERT_TRUE(appendLine(path, QStringLiteral("#2000-01-14#,\"Maintenance log started\",27999\r\n"), &error))
        << error.toStdString();
    ASSERT_TRUE(appendLine(path, QStringLiteral("#2000-02-01#,\"Oil\",28100\r\n"), &error));
    EXPECT_EQ(readBytes(path), QByteArray("#2000-01-14#,\"Maintenance log started\",27999\r\n"
                                          "#2000-02-01#,\"Oil\",28100\r\n"));
}

// The 900 bytes plus CR LF make 902; the 302-character line would take the file to 1204, past the
// 1000-byte limit, so the append fails and the file must keep exactly its 902 bytes with no part
// of the new line.
TEST_F(DataFilesTest, failedAppendReportsAndLeavesNoHalfLine)
{
    QString error;
    writeBytes(QStringLiteral("plainfile"), "not a folder");
    EXPECT_FALSE(appendLine(QStringLiteral("plainfile/x.log"), QStringLiteral("1\r\n"), &error));
    EXPECT_FALSE(error.isEmpty());

    const QString path = dataPath(QStringLiteral("x.gas"));
    const QByteArray old = QByteArray(900, 'x') + "\r\n";
    writeBytes(path, old);
    error.clear();
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(appendLine(path, QString(300, u'y') + QStringLiteral("\r\n"), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), old);
}

// An append onto a file the readers take without complaint: the new line
// stands on its own line and the file is wholly UTF-8 afterwards. Files that
// already end in one line end and are UTF-8 get the line added unchanged.
TEST_F(DataFilesTest, appendEndsTheLastLineAndLeavesOneEncoding)
{
    // Each case starts from a removed file, written again unless its text is the marker for no
    // file. A missing final line end is completed to CR LF, an existing LF is kept, trailing blank
    // lines are dropped before the new line, and Windows-1252 text is re-encoded so the whole file
    // ends up UTF-8.
    const QString line = QStringLiteral(u"\"2015\",\"Škoda Fabia\",\"5000\"\r\n");
    const QByteArray lineUtf8("\"2015\",\"\xC5\xA0koda Fabia\",\"5000\"\r\n");
    const struct {
        const char *what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"new file", "<missing>", lineUtf8},
        {"empty file", "", lineUtf8},
        {"only a line end", "\r\n", lineUtf8},
        {"ends in CR LF", "\"1998\",#2025-05-01#\r\n", "\"1998\",#2025-05-01#\r\n" + lineUtf8},
        {"ends in LF", "\"1998\",#2025-05-01#\n", "\"1998\",#2025-05-01#\n" + lineUtf8},
        {"last line without its end", "\"1998\",\"Another Car 1998\",#2025-05-01#",
         "\"1998\",\"Another Car 1998\",#2025-05-01#\r\n" + lineUtf8},
        {"last line ends in CR alone", "1,2\r\n3,4\r", "1,2\r\n3,4\r\n" + lineUtf8},
        {"blanks after the last field", "1,2   ", "1,2   \r\n" + lineUtf8},
        {"blank lines after the last line", "1,2\r\n\r\n  \r\n\n", "1,2\r\n" + lineUtf8},
        {"Windows-1252", "\"Citro\xEBn Xsara\",\"\x80 5\"\r\n",
         "\"Citro\xC3\xABn Xsara\",\"\xE2\x82\xAC 5\"\r\n" + lineUtf8},
        {"Windows-1252 without the last line end", "\"Citro\xEBn Xsara\"",
         "\"Citro\xC3\xABn Xsara\"\r\n" + lineUtf8},
        {"UTF-8 without the last line end", "\"Citro\xC3\xABn\"", "\"Citro\xC3\xABn\"\r\n" + lineUtf8},
    };
    const QString path = dataPath(QStringLiteral("carinfo.dat"));
    for (const auto &c : cases) {
        QFile::remove(path);
        if (c.before != "<missing>")
            writeBytes(path, c.before);
        QString error;
        ASSERT_TRUE(appendLine(path, line, &error)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(readBytes(path), c.after) << c.what;
        EXPECT_EQ(QDir(dataDirName()).entryList(QDir::Files), QStringList{QStringLiteral("carinfo.dat")})
            << c.what << ": no temporary file left behind";
    }
}

// The bytes are not UTF-8, so the append has to rewrite the file as UTF-8; each of the 900 bytes
// above 0x7F then needs at least two bytes, over 1800 in all, past the 1000-byte limit, and the
// failed rewrite must leave the original and no temporary file.
TEST_F(DataFilesTest, failedAppendOntoAnOlderFileLeavesItAsItWas)
{
    const QString path = dataPath(QStringLiteral("x.log"));
    const QByteArray old = QByteArray(900, '\xE9'); // Windows-1252, no line end
    writeBytes(path, old);
    QString error;
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(appendLine(path, QStringLiteral("1\r\n"), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(QDir(dataDirName()).entryList(QDir::Files), QStringList{QStringLiteral("x.log")});
}

// Files that are not what they seem: each is refused at once with its reason,
// never read (a pipe would hold the program, a device would never end).
TEST_F(DataFilesTest, onlyRegularFilesUpToTheLimitAreRead)
{
    // Sets up one file of each refused kind; the registry is turned into a link to a file outside
    // the data folder, so readVehicles meets a link.
    const QString pipe = dataPath(QStringLiteral("pipe.gas"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString big = dataPath(QStringLiteral("big.log"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // resize sets the size without writing content, one byte over the limit.
        ASSERT_TRUE(f.resize(kMaxDataFileBytes + 1));
    }
    ASSERT_TRUE(QDir().mkdir(dataPath(QStringLiteral("folder"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dataPath(QStringLiteral("zero.gas"))));
    write(QStringLiteral("outside.dat"), "outside\r\n");
    ASSERT_TRUE(QFile::link(QDir::current().filePath(QStringLiteral("outside.dat")), registryPath()));
    struct Case {
        QString path;
        const char *reason;
    };
    const Case cases[] = {
        {pipe, "a pipe"},
        {QStringLiteral("/dev/zero"), "a device"},
        {dataPath(QStringLiteral("zero.gas")), "a link to /dev/zero"},
        {dataPath(QStringLiteral("folder")), "a folder"},
        {big, "larger"},
        {registryPath(), "a link to"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes;
        QString why;
        // Both the raw reader and RecordReader::open must refuse, and the raw reader's reason must
        // contain the case's word.
        EXPECT_FALSE(readWholeFile(c.path, bytes, &why));
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        RecordReader reader;
        EXPECT_FALSE(RecordReader::open(c.path, reader));
    }
    QList<VehicleRecord> records;
    QString why;
    // readVehicles reaches the registry through the link and must name the registry path before
    // the reason.
    EXPECT_FALSE(readVehicles(records, &why));
    EXPECT_TRUE(why.startsWith(registryPath() + QStringLiteral(": the file is a link"))) << why.toStdString();
}

// The one rule of every writer: a read-only file and a link are refused
// with the file's name, and stay as they are; the file a link leads to too.
TEST_F(DataFilesTest, writersRefuseReadOnlyFilesAndLinks)
{
    // One link to a file outside the data folder and one file made read-only through its
    // permissions; every writer below must refuse both.
    write(QStringLiteral("outside.gas"), "outside\r\n");
    ASSERT_TRUE(QFile::link(QDir::current().filePath(QStringLiteral("outside.gas")), dataPath(QStringLiteral("link.gas"))));
    write(dataPath(QStringLiteral("locked.gas")), "locked\r\n");
    ASSERT_TRUE(QFile::setPermissions(dataPath(QStringLiteral("locked.gas")), QFile::ReadOwner | QFile::ReadGroup));
    for (const QString &name : {QStringLiteral("link.gas"), QStringLiteral("locked.gas")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dataPath(name);
        const QByteArray before = read(path);
        const QString reason = name == QLatin1String("link.gas") ? QStringLiteral("the file is a link")
                                                                  : QStringLiteral("the file is read-only");
        QString why;
        EXPECT_FALSE(rewriteFile(path, {QStringLiteral("new\r\n")}, &why));
        EXPECT_TRUE(why.startsWith(reason)) << why.toStdString();
        EXPECT_FALSE(appendLine(path, QStringLiteral("new\r\n"), &why));
        // commitChanges reports the path, a colon and a blank, then the reason; the check rebuilds
        // the expected text from everything after the first ": ", so only the path prefix is
        // compared exactly.
        const ChangeResult replaced = commitChanges(QStringLiteral("a test"), {replacement(path, {QStringLiteral("x\r\n")})});
        EXPECT_EQ(replaced.error, path + QStringLiteral(": ") + replaced.error.section(QStringLiteral(": "), 1));
        EXPECT_TRUE(replaced.error.contains(reason)) << replaced.error.toStdString();
        const ChangeResult removed = commitChanges(QStringLiteral("a test"), {removal(path)});
        EXPECT_TRUE(removed.error.contains(reason)) << removed.error.toStdString();
        // A refusal must neither replace the link with a plain file nor turn the locked file into
        // a link.
        EXPECT_TRUE(QFileInfo(path).isSymLink() == (name == QLatin1String("link.gas")));
        EXPECT_EQ(read(path), before);
    }
    // The link's target outside the data folder must be untouched too.
    EXPECT_EQ(read(QStringLiteral("outside.gas")), QByteArray("outside\r\n"));
}

// The names sync services give the copies they leave, and the data files'
// own names, which must never be taken for one.
TEST(ConflictCopyNames, copiesAreKnownByTheirServicesNames)
{
    // As the rows show, a copy is named by a "conflicted copy" or "Case Conflict" note in
    // parentheses, a ".sync-conflict-" tail, "_conflict-" followed by at least one character, or a
    // data file's own stem with a hyphen and a non-empty tag before its own extension, upper case
    // included. An empty tag, another extension or a longer stem does not count.
    const struct {
        const char *name;
        bool copy;
    } cases[] = {
        {"carinfo (conflicted copy 2026-12-13).dat", true},
        {"Bob.gas (Conflicted Copy)", true},
        {"carinfo (Case Conflict).dat", true},
        {"Bob.gas.sync-conflict-20261213-101010-ABCDEFG", true},
        {"Bob_conflict-20261213.gas", true},
        {"Bob_conflict-x_conflict-2.gas", true},
        {"Bob_conflict-.gas", false},
        {"Bob_conflict-", false},
        {"carinfo-LAPTOP.dat", true},
        {"CARINFO-PC.DAT", true},
        {"srcfile-old.txt", true},
        {"bkinfo-x.txt", true},
        {"carinfo-.dat", false},
        {"carinfo-x.bak", false},
        {"mycarinfo-x.dat", false},
        {"carinfo.dat", false},
        {"Bob.gas", false},
        {"Bob conflict.gas", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isConflictCopyName(QString::fromUtf8(c.name)), c.copy) << c.name;
}
