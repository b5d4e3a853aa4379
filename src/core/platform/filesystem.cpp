#include "core/platform/filesystem.h"

#include "core/store/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui::fs {

namespace {
// In the data folder; a backup and a restore pass it by (listFiles).
const QString kLockName = QStringLiteral(".torvane.lock");
// Milliseconds after which a lock still without its content is looked at
// again, and the age past which such a lock is stale: a lock made meanwhile
// by another start is younger.
constexpr unsigned long kLockWriteGrace = 250;
constexpr int kUnnamedLockStaleAge = 100;
} // namespace

QString dirQuery(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.isHidden())
        return {};
    return info.fileName();
}

bool isOwnWorkFile(const QString &name, const QStringList &names)
{
    if (name == kLockName || name == kLockName + QLatin1String(".rmlock"))
        return true;
    return store::isWriteTemporaryName(name, names);
}

QStringList listFiles(const QString &folder)
{
    // Ordinary files only: a link would carry a file from outside the folder
    // into a backup, or into the data folder on a restore.
    const QStringList all =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
    QStringList out;
    for (const QString &name : all) {
        if (!isOwnWorkFile(name, all))
            out << name;
    }
    return out;
}

bool copyFile(const QString &from, const QString &to, QString *error)
{
    QByteArray bytes;
    QString why;
    if (!store::readWholeFile(from, bytes, &why)) {
        if (error)
            *error = store::fileError(from, why);
        return false;
    }
    if (!store::rewriteBytes(to, bytes, &why)) {
        if (error)
            *error = store::fileError(to, why);
        return false;
    }
    return true;
}

bool removeFile(const QString &path)
{
    return QFileInfo(path).isFile() && QFile::remove(path);
}

bool moveFile(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = store::fileError(to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

Exchange exchangePaths(const QString &a, const QString &b, QString *error)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                    RENAME_EXCHANGE)
        == 0)
        return Exchange::Done;
    const int code = errno;
    if (error)
        *error = store::fileError(b, QString::fromLocal8Bit(std::strerror(code)));
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP ? Exchange::Unsupported : Exchange::Failed;
}

bool makeDir(const QString &path)
{
    if (QFileInfo::exists(path))
        return false;
    return QDir().mkdir(path);
}

bool setCurrentDir(const QString &path)
{
    return QDir::setCurrent(path);
}

bool onSameFileSystem(const QString &a, const QString &b)
{
    struct stat first = {}, second = {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev;
}

bool canEnterDir(const QString &path)
{
    return QFileInfo(path).isDir() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

DataFolderClaim claimDataFolder(bool takeOverFromOtherComputer)
{
    DataFolderClaim claim;
    const QString folder = QFileInfo(store::dataDirName()).canonicalFilePath();
    if (folder.isEmpty())
        return claim;
    const auto cannotMake = [&folder](const QString &reason) {
        return QCoreApplication::translate("FileSystem", "%1: the lock file %2 cannot be made: %3")
            .arg(QDir::toNativeSeparators(folder), kLockName, reason);
    };
    // A link or a folder in the lock's place is no running program: say
    // what stands there, so that the owner can remove it.
    const QFileInfo standing(QDir(folder).filePath(kLockName));
    if (standing.isSymLink() || (standing.exists() && !standing.isFile())) {
        claim.error = cannotMake(QCoreApplication::translate("FileSystem", "a link or a folder stands in its place; remove it"));
        return claim;
    }
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(kLockName));
    lock->setStaleLockTime(0); // stale only when its process is gone
    errno = 0;
    if (lock->tryLock(0)) {
        claim.lock = std::move(lock);
        return claim;
    }
    int why = errno;
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, app;
        bool named = lock->getLockInfo(&pid, &host, &app);
        if (!named) {
            // A program writes its lock in one step right after making it:
            // a lock still without its content a moment later was left by a
            // start that died while making it, or came so with the folder.
            QThread::msleep(kLockWriteGrace);
            named = lock->getLockInfo(&pid, &host, &app);
        }
        if (!named) {
            // It names no process that could be running: stale, judged by
            // its age as QLockFile does (guarded against two starts removing
            // it at once); a lock made anew meanwhile is younger than that.
            auto unnamed = std::make_unique<QLockFile>(QDir(folder).filePath(kLockName));
            unnamed->setStaleLockTime(kUnnamedLockStaleAge);
            errno = 0;
            if (unnamed->tryLock(0)) {
                claim.lock = std::move(unnamed);
                return claim;
            }
            why = errno;
            if (unnamed->error() == QLockFile::LockFailedError) {
                claim.heldElsewhere = true;
                return claim;
            }
        } else {
            if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
                if (takeOverFromOtherComputer && lock->removeStaleLockFile() && lock->tryLock(0)) {
                    claim.lock = std::move(lock);
                    return claim;
                }
                claim.otherComputer = host;
                claim.lockedSince = QFileInfo(QDir(folder).filePath(kLockName)).lastModified();
            }
            claim.heldElsewhere = true;
            return claim;
        }
    }
    // The system's reason: a folder that cannot be written is no program
    // running elsewhere.
    claim.error = cannotMake(why != 0 ? QString::fromLocal8Bit(std::strerror(why))
                                      : QCoreApplication::translate("FileSystem", "the folder cannot be written"));
    return claim;
}

// The longest start of an absolute path that exists, with its links and
// dots resolved by the system; the remaining names go to `rest`.
QString existingStart(const QString &path, QStringList *rest)
{
    QString p = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(p))
        p = QDir::currentPath() + u'/' + p;
    for (;;) {
        while (p.size() > 1 && p.endsWith(u'/'))
            p.chop(1);
        const QFileInfo info(p);
        if (info.exists()) {
            const QString canonical = info.canonicalFilePath();
            if (!canonical.isEmpty())
                return canonical;
        }
        const qsizetype slash = p.lastIndexOf(u'/');
        if (slash < 0 || p == QLatin1String("/"))
            return p;
        if (rest)
            rest->prepend(p.mid(slash + 1));
        p = p.left(slash);
        if (p.isEmpty())
            p = QStringLiteral("/");
    }
}

QString dataDirFullPath()
{
    return QDir::toNativeSeparators(QDir(QDir::currentPath()).filePath(store::dataDirName()));
}

QString resolvedPath(const QString &path)
{
    QStringList rest;
    QString p = existingStart(path, &rest);
    if (!rest.isEmpty())
        p += u'/' + rest.join(u'/');
    return QDir::cleanPath(p);
}

bool isSamePath(const QString &a, const QString &b)
{
    return resolvedPath(a).compare(resolvedPath(b), Qt::CaseSensitive) == 0;
}

bool isSameOrInside(const QString &dir, const QString &folder)
{
    const QString d = resolvedPath(dir);
    QString f = resolvedPath(folder);
    if (d.compare(f, Qt::CaseSensitive) == 0)
        return true;
    if (!f.endsWith(u'/'))
        f += u'/';
    return d.startsWith(f, Qt::CaseSensitive);
}

QString dataFolderTargetProblem(const QString &path)
{
    const QString data = dataDirFullPath();
    if (!isSameOrInside(path, data))
        return {};
    return QCoreApplication::translate("Export",
                                       "%1 is in Torvane's data folder %2, where it would replace the program's own "
                                       "files. "
                          "Choose a file outside that folder.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(resolvedPath(data)));
}

} // namespace ui::fs
