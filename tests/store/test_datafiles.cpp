#include "store/datafiles.h"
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
