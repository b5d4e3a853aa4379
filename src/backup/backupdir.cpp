/*
 * Path rules and file copying for backup and restore. Paths are compared after resolving each one
 * through its longest existing start. Links and dots in the existing part therefore compare by
 * their real location, and names not yet created are appended as typed. Windows and other systems
 * differ in the default folder, in what counts as a complete path and in how a change of drive is
 * detected. restoreFiles first copies each data file that the backup will replace into a sibling
 * rescue folder, then copies the backup's file over it.
 */
#include "backup/backupdir.h"

#include "store/datafiles.h"
#include "ui/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace backup {
namespace {

// Windows file names ignore case, so paths there compare case-insensitively.
Qt::CaseSensitivity pathCase()
{
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

bool isRootPath(const QString &p)
{
    // A root is "/" or a drive root such as "C:/"; existingStart never strips its slash or climbs
    // past it.
    return p == QLatin1String("/") || (p.size() == 3 && p.at(1) == u':' && p.at(2) == u'/');
}

// The longest start of an absolute path that exists, with its links and
// dots resolved by the system; the remaining names go to `rest`.
QString existingStart(const QString &path, QStringList *rest)
{
    QString p = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(p))
        p = QDir::currentPath() + u'/' + p;
    for (;;) {
        // Trailing slashes are dropped so QFileInfo and lastIndexOf see the last name, but a root
        // keeps its slash.
        while (p.size() > 1 && p.endsWith(u'/') && !isRootPath(p))
            p.chop(1);
        const QFileInfo info(p);
        if (info.exists()) {
            // canonicalFilePath comes back empty when the path cannot be resolved, and the loop
            // then climbs one level instead of returning.
            const QString canonical = info.canonicalFilePath();
            if (!canonical.isEmpty())
                return canonical;
        }
        const qsizetype slash = p.lastIndexOf(u'/');
        // With nothing left to climb, the path as built is returned even if it does not exist.
        if (slash < 0 || isRootPath(p))
            return p;
        if (rest)
            rest->prepend(p.mid(slash + 1));
        // Climbing from "C:/x" leaves "C:", which becomes the drive root "C:/" again; climbing
        // from "/x" leaves an empty string, which becomes "/".
        p = p.left(slash);
        if (p.isEmpty())
            p = QStringLiteral("/");
        else if (p.size() == 2 && p.at(1) == u':')
            p += u'/';
    }
}

// An empty folder at `path`, whatever was there before.
bool freshFolder(const QString &path, QString *error)
{
    const QFileInfo info(path);
    bool cleared = true;
    // A link is checked first and removed itself, because isDir follows links; otherwise
    // removeRecursively would empty the folder the link points to.
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        cleared = QFile::remove(path);
    else if (info.isDir())
        cleared = QDir(path).removeRecursively();
    // mkdir fails if anything is still at the path, so a folder made here always starts empty.
    if (!cleared || !QDir().mkdir(path)) {
        if (error)
            *error = path + QLatin1String(": cannot make a fresh folder");
        return false;
    }
    return true;
}

bool readableFolder(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (info.isDir() && info.isReadable())
        return true;
    if (error)
        *error = path + QLatin1String(": not a readable folder");
    return false;
}

} // namespace

QString dataDirFullPath()
{
    // The data folder inside the current directory, as an absolute path with native separators.
    return QDir::toNativeSeparators(QDir(QDir::currentPath()).filePath(store::dataDirName()));
}

#ifdef Q_OS_WIN

QString defaultBackupDir()
{
    return QStringLiteral("A:\\TVNBACKUP");
}

QString fullPathHint()
{
    return QStringLiteral("(Must have a FULL path name with drive letter (i.e.  A:\\TVNBACKUP)");
}

QString incompletePathMessage()
{
    return QStringLiteral("Error: Backup directory must be a complete path with a drive specification "
                          "(for example: A:\\TVNDATA)");
}

bool isCompletePath(const QString &dir)
{
    // Only the colon in the second place is checked, so "A:TVN" also counts as complete.
    return dir.size() >= 2 && dir.at(1) == u':';
}

bool needsDiskPrompt(const QString &dir)
{
    // Any drive other than C is treated as a separate disk that needs a prompt.
    return !dir.startsWith(u'C', Qt::CaseInsensitive);
}

bool prepareBackupDir(const QString &dir)
{
    const QString c0 = ui::fs::currentDir();
    // Entering the drive root tests that the drive is ready; if it cannot be entered, false is
    // returned before any folder is made.
    if (!ui::fs::setCurrentDir(dir.left(2) + u'\\'))
        return false;
    ui::fs::makeDir(dir);
    // The previous current directory is restored, so relative data paths keep pointing at the
    // working folder.
    ui::fs::setCurrentDir(c0);
    return true;
}

bool canEnterDir(const QString &dir)
{
    const QString c0 = ui::fs::currentDir();
    // Both steps must succeed: entering the folder, then returning to the previous directory.
    return ui::fs::setCurrentDir(dir) && ui::fs::setCurrentDir(c0);
}

#else

QString defaultBackupDir()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("TVNBACKUP"));
}

QString fullPathHint()
{
    return QStringLiteral("(Must have a FULL path name (i.e.  /media/usb/TVNBACKUP)");
}

QString incompletePathMessage()
{
    return QStringLiteral("Error: Backup directory must be a complete path (for example: /media/usb/TVNBACKUP)");
}

bool isCompletePath(const QString &dir)
{
    return dir.startsWith(u'/');
}

bool needsDiskPrompt(const QString &dir)
{
    struct stat target = {}, own = {};
    const QString existing = existingStart(dir, nullptr);
    // The deepest existing part of the target is compared with the current directory by device
    // number; a failed stat also asks for a disk.
    if (::stat(QFile::encodeName(existing).constData(), &target) != 0 || ::stat(".", &own) != 0)
        return true;
    return target.st_dev != own.st_dev;
}

// The program never changes its own directory to test a drive: a directory
// that cannot be made here makes the copy fail instead.
bool prepareBackupDir(const QString &dir)
{
    ui::fs::makeDir(dir);
    return true;
}

bool canEnterDir(const QString &dir)
{
    // Execute permission on a folder is what lets it be entered.
    return QFileInfo(dir).isDir() && ::access(QFile::encodeName(dir).constData(), X_OK) == 0;
}

#endif

QString resolvedPath(const QString &path)
{
    QStringList rest;
    // For "/media/usb/TVNBACKUP" where only /media/usb exists, this is the canonical /media/usb
    // plus "/TVNBACKUP"; cleanPath then folds any ".." among the names that do not exist yet.
    QString p = existingStart(path, &rest);
    if (!rest.isEmpty())
        p += u'/' + rest.join(u'/');
    return QDir::cleanPath(p);
}

bool isSamePath(const QString &a, const QString &b)
{
    return resolvedPath(a).compare(resolvedPath(b), pathCase()) == 0;
}

bool isSameOrInside(const QString &dir, const QString &folder)
{
    const QString d = resolvedPath(dir);
    QString f = resolvedPath(folder);
    if (d.compare(f, pathCase()) == 0)
        return true;
    // The added slash keeps "/data2" from counting as inside "/data".
    if (!f.endsWith(u'/'))
        f += u'/';
    return d.startsWith(f, pathCase());
}

bool copyAllFiles(const QString &from, const QString &to, QString *error)
{
    if (!readableFolder(from, error))
        return false;
    const QDir source(from), target(to);
    // Copying stops at the first file that fails; the files already copied stay in `to`.
    for (const QString &name : ui::fs::listFiles(from)) {
        if (!ui::fs::copyFile(source.filePath(name), target.filePath(name), error))
            return false;
    }
    return true;
}

QString rescueDirFor(const QString &dataDir)
{
    // The rescue folder sits beside the data folder, so ".../TVNDATA" gives
    // ".../TVNDATA-before-restore"; cleanPath first drops a trailing separator so fileName is not
    // empty.
    const QFileInfo data(QDir::cleanPath(QDir::fromNativeSeparators(dataDir)));
    return QDir::toNativeSeparators(
        QDir(data.absolutePath()).filePath(data.fileName() + QLatin1String("-before-restore")));
}

RestoreResult restoreFiles(const QString &backupDir, const QString &dataDir)
{
    RestoreResult r;
    r.rescueDir = rescueDirFor(dataDir);
    // Copying a folder onto itself, or emptying the rescue folder that is
    // the source, would destroy the very files being restored.
    if (isSamePath(backupDir, dataDir) || isSameOrInside(backupDir, r.rescueDir)
        || isSameOrInside(dataDir, r.rescueDir)) {
        r.error = backupDir + QLatin1String(": is the data folder or its rescue folder");
        return r;
    }
    // Both folders are checked before the rescue folder is cleared, so an unreadable source leaves
    // the previous rescue copy in place.
    if (!readableFolder(dataDir, &r.error) || !readableFolder(backupDir, &r.error))
        return r;
    const QStringList names = ui::fs::listFiles(backupDir);
    // Each restore starts from an empty rescue folder, so it holds only what this restore
    // replaced.
    if (!freshFolder(r.rescueDir, &r.error))
        return r;
    const QDir source(backupDir), data(dataDir), rescue(r.rescueDir);
    for (const QString &name : names) {
        const QString target = data.filePath(name);
        // Only data files that the backup overwrites are saved; data files with no counterpart in
        // the backup are neither copied nor touched.
        if (QFileInfo(target).isFile()) {
            if (!ui::fs::copyFile(target, rescue.filePath(name), &r.error))
                return r;
            // kept counts the data files saved to the rescue folder.
            ++r.kept;
        }
        // A failure here returns with ok false after earlier files were already replaced; their
        // previous versions are in the rescue folder.
        if (!ui::fs::copyFile(source.filePath(name), target, &r.error))
            return r;
    }
    // ok is set only after every listed name has been copied.
    r.ok = true;
    return r;
}

} // namespace backup
