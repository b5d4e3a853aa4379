// The copies of backup and restore, made to fail part way: each file at the
// destination is whole, either as it was or as the source, and nothing half
// copied is left behind.
#include "faultsupport.h"

#include "core/backup/backupdir.h"
#include "core/platform/filesystem.h"

#include <QDir>
#include <QFileInfo>

using namespace faults;

namespace {

QByteArray content(char fill, int size)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += QByteArray("\"") + QByteArray(40, fill) + "\"," + QByteArray::number(i) + "\r\n";
    return bytes.left(size);
}

class CopyFault : public WorkFolderTest {};

// Sizes below and above the copy's buffers: the last piece of a copy is
// written when the file is closed.
TEST_F(CopyFault, copyFileThatDoesNotFitLeavesTheTargetAsItWas)
{
    for (const int size : {300, 20000, 200000}) {
        SCOPED_TRACE(size);
        writeBytes(QStringLiteral("source.dat"), content('n', size));
        writeBytes(QStringLiteral("TVNDATA/target.dat"), content('o', 100));
        const Snapshot before = snapshot(m_dir.path());
        QString error;
        bool copied = true;
        {
            FileSizeLimit limit(size / 2);
            ASSERT_TRUE(limit.ok());
            copied = ui::fs::copyFile(QStringLiteral("source.dat"), QStringLiteral("TVNDATA/target.dat"), &error);
        }
        EXPECT_FALSE(copied);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(differences(before, snapshot(m_dir.path())), QString());
    }
}

TEST_F(CopyFault, copyFileIntoAFolderThatCannotBeUsedChangesNothing)
{
    writeBytes(QStringLiteral("source.dat"), content('n', 500));
    writeBytes(QStringLiteral("blocker"), QByteArray("a file, not a folder"));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("TVNDATA/target.dat")));
    const Snapshot before = snapshot(m_dir.path());
    for (const QString &target : {QStringLiteral("blocker/target.dat"), QStringLiteral("missing/target.dat"),
                                  QStringLiteral("TVNDATA/target.dat")}) {
        QString error;
        EXPECT_FALSE(ui::fs::copyFile(QStringLiteral("source.dat"), target, &error)) << target.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(differences(before, snapshot(m_dir.path())), QString());
}

// A backup that runs out of room leaves the previous backup whole (never two
// dates mixed), no half file, and says so.
TEST_F(CopyFault, backupThatRunsOutOfRoomLeavesWholeFiles)
{
    // A backup copies the files the registry names.
    writeBytes(QStringLiteral("TVNDATA/carinfo.dat"),
               "\"2001\",\"A\",\"1\",\"NO\",\"NO\",\"a.dat\",#2026-01-01#\r\n"
               "\"2002\",\"B\",\"1\",\"NO\",\"NO\",\"b.dat\",#2026-01-01#\r\n"
               "\"2003\",\"C\",\"1\",\"NO\",\"NO\",\"c.dat\",#2026-01-01#\r\n");
    writeBytes(QStringLiteral("TVNDATA/a.dat"), content('a', 200));
    writeBytes(QStringLiteral("TVNDATA/b.dat"), content('b', 3000));
    writeBytes(QStringLiteral("TVNDATA/c.dat"), content('c', 40000));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("backup")));
    writeBytes(QStringLiteral("backup/b.dat"), content('B', 1000));
    writeBytes(QStringLiteral("backup/c.dat"), content('C', 500));
    writeBytes(QStringLiteral("backup/other.txt"), QByteArray("not the program's"));
    const Snapshot source = snapshot(workPath(QStringLiteral("TVNDATA")));
    const Snapshot before = snapshot(workPath(QStringLiteral("backup")));

    for (const qint64 limit : {100, 1500, 20000}) {
        SCOPED_TRACE(limit);
        QString error;
        bool copied = true;
        {
            FileSizeLimit lowered(limit);
            ASSERT_TRUE(lowered.ok());
            copied = backup::copyAllFiles(workPath(QStringLiteral("TVNDATA")), workPath(QStringLiteral("backup")), &error);
        }
        EXPECT_FALSE(copied);
        EXPECT_TRUE(error.contains(QStringLiteral("The previous backup in"))) << error.toStdString();
        EXPECT_EQ(differences(before, snapshot(workPath(QStringLiteral("backup")))), QString());
        EXPECT_EQ(differences(source, snapshot(workPath(QStringLiteral("TVNDATA")))), QString());
    }
}

// A restore that runs out of room leaves every data file as it was, and the
// backup itself untouched.
TEST_F(CopyFault, restoreThatRunsOutOfRoomLeavesWholeDataFiles)
{
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("backup")));
    writeBytes(QStringLiteral("backup/carinfo.dat"), content('r', 700));
    writeBytes(QStringLiteral("backup/Vehi 001"), content('s', 4000));
    writeBytes(QStringLiteral("backup/Vehi 001.gas"), content('g', 30000));
    writeBytes(QStringLiteral("TVNDATA/carinfo.dat"), content('R', 600));
    writeBytes(QStringLiteral("TVNDATA/Vehi 001"), content('S', 3900));
    writeBytes(QStringLiteral("TVNDATA/Vehi 001.gas"), content('G', 900));
    const Snapshot backupFiles = snapshot(workPath(QStringLiteral("backup")));

    for (const qint64 limit : {300, 2000, 10000}) {
        SCOPED_TRACE(limit);
        const Snapshot before = snapshot(workPath(QStringLiteral("TVNDATA")));
        backup::RestoreResult result;
        {
            FileSizeLimit lowered(limit);
            ASSERT_TRUE(lowered.ok());
            result = backup::restoreFiles(workPath(QStringLiteral("backup")), workPath(QStringLiteral("TVNDATA")),
                                          QDateTime(QDate(2026, 12, 13), QTime(10, 10, 10)));
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.changed);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(differences(before, snapshot(workPath(QStringLiteral("TVNDATA")))), QString());
        EXPECT_EQ(differences(backupFiles, snapshot(workPath(QStringLiteral("backup")))), QString());
    }
}

} // namespace
