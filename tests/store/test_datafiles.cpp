#include "core/store/datafiles.h"
#include "storetest.h"

#include <QFileInfo>

using namespace store;

namespace {

using FileSizeLimit = testsupport::WriteLimit;

QStringList manyLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("\"line %1\",%1\r\n").arg(i);
    return lines;
}

} // namespace

class DataFilesTest : public storetest::StoreTest {};

TEST_F(DataFilesTest, dataFilesLiveInTvndata)
{
    EXPECT_EQ(dataDirName(), QStringLiteral("TVNDATA"));
    EXPECT_EQ(dataPath(QStringLiteral("carinfo.dat")), QStringLiteral("TVNDATA/carinfo.dat"));
}

TEST_F(DataFilesTest, rewriteReplacesTheWholeFileInUtf8)
{
    const QString path = dataPath(QStringLiteral("x.dat"));
    writeBytes(path, QByteArray("a much longer old content that must not survive\r\n"));
    QString error;
    ASSERT_TRUE(rewriteFile(path, {QStringLiteral("1,2\r\n"), QStringLiteral(u"\"Crème\"\r\n")}, &error))
        << error.toStdString();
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
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(rewriteFile(path, manyLines(200), &error));
    }
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(QDir(dataDirName()).entryList(QDir::Files), QStringList{QStringLiteral("carinfo.dat")})
        << "no temporary file left behind";
}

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
