/*
 * Wraps the file and folder operations the program uses, reporting failure as false or an empty
 * value. Copies go through a temporary file, and a lock file in the current directory lets only
 * one process at a time hold the working folder.
 */
#include "ui/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace ui::fs {

QString dirQuery(const QString &path)
{
    const QFileInfo info(path);
    // Only an existing, non-hidden regular file gives its bare name; anything else gives an empty
    // string.
    if (!info.exists() || !info.isFile() || info.isHidden())
        return {};
    return info.fileName();
}

QStringList listFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = from + QLatin1String(": ") + in.errorString();
        return false;
    }
    // QSaveFile writes to a temporary file and renames it over the target only on commit, so a
    // failed copy leaves the target as it was.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = to + QLatin1String(": ") + out.errorString();
        return false;
    }
    bool copied = true;
    while (copied && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        // The loop stops when a read fails, shown by an empty chunk with an error set, or when a
        // write comes up short.
        copied = !(chunk.isEmpty() && in.error() != QFileDevice::NoError)
                 && out.write(chunk) == chunk.size();
    }
    // flush() before commit(): commit() does not notice a buffered write that
    // fails when the file is closed (a full disk), and would rename the short
    // copy over the target.
    if (!copied || in.error() != QFileDevice::NoError || !out.flush()) {
        if (error)
            *error = to + QLatin1String(": ")
                     + (in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        if (error)
            *error = to + QLatin1String(": ") + out.errorString();
        return false;
    }
    return true;
}

bool removeFile(const QString &path)
{
    return QFileInfo(path).isFile() && QFile::remove(path);
}

bool makeDir(const QString &path)
{
    // Returns false when anything already exists at the path. mkdir creates one level only, so the
    // parent must exist.
    if (QFileInfo::exists(path))
        return false;
    return QDir().mkdir(path);
}

QString currentDir()
{
    return QDir::currentPath();
}

bool setCurrentDir(const QString &path)
{
    return QDir::setCurrent(path);
}

bool onSameFileSystem(const QString &a, const QString &b)
{
    struct stat first = {}, second = {};
    // An equal st_dev means the same mounted file system; the result is false when either path
    // cannot be stat'ed.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

bool canEnterDir(const QString &path)
{
    // On a folder, execute permission is the right to enter it.
    return QFileInfo(path).isDir() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

std::unique_ptr<QLockFile> claimWorkingFolder()
{
    // Beside TVNDATA, not in it: a backup copies every file of the data folder.
    auto lock = std::make_unique<QLockFile>(QStringLiteral(".torvane.lock"));
    lock->setStaleLockTime(0); // stale only when its process is gone
    // The zero timeout makes this return at once. The lock is held for as long as the returned
    // object lives; nullptr means another process holds it.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace ui::fs
