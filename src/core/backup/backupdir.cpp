#include "core/backup/backupdir.h"

#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/vehiclefiles.h"
#include "core/platform/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace backup {
namespace {



// An empty folder at `path`, whatever was there before.
bool freshFolder(const QString &path, QString *error)
{
    const QFileInfo info(path);
    bool cleared = true;
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        cleared = QFile::remove(path);
    else if (info.isDir())
        cleared = QDir(path).removeRecursively();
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

// The data files of a folder: a change's journal and work files are no
// data, and a backup or restore that carried them could bring back half a
// change.
QStringList dataFiles(const QString &folder)
{
    QStringList names = ui::fs::listFiles(folder);
    names.removeIf([](const QString &name) { return store::isChangeWorkFile(name); });
    return names;
}

// The files of the restored vehicles (those the backup registers and holds
// files of) that the data folder holds and the backup does not: a restored
// vehicle is exactly the backup's. A vehicle the backup holds no file of is
// not restored, and its files stay.
QStringList filesBeyondBackup(const QString &backupDir, const QString &dataDir, const QStringList &backedUp)
{
    QList<store::VehicleRecord> vehicles;
    if (!store::readVehiclesFrom(QDir(backupDir).filePath(QFileInfo(store::registryPath()).fileName()), vehicles))
        return {};
    QStringList extra;
    const QDir data(dataDir);
    for (const store::VehicleRecord &v : std::as_const(vehicles)) {
        const QStringList names = v.FileStem.isEmpty() ? QStringList() : store::vehicleFileNames(v.FileStem);
        if (std::none_of(names.cbegin(), names.cend(), [&](const QString &n) { return backedUp.contains(n); }))
            continue;
        for (const QString &name : names) {
            if (!backedUp.contains(name) && !extra.contains(name) && QFileInfo(data.filePath(name)).isFile())
                extra << name;
        }
    }
    return extra;
}

} // namespace

QString defaultBackupDir()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("TVNBACKUP"));
}

QString fullPathHint()
{
    return QStringLiteral("(Must have a FULL path name, e.g. /media/usb/TVNBACKUP)");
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
    return !ui::fs::onSameFileSystem(ui::fs::existingStart(dir, nullptr), QStringLiteral("."));
}

bool copyAllFiles(const QString &from, const QString &to, QString *error)
{
    if (!readableFolder(from, error))
        return false;
    const QDir source(from), target(to);
    for (const QString &name : dataFiles(from)) {
        if (!ui::fs::copyFile(source.filePath(name), target.filePath(name), error))
            return false;
    }
    return true;
}

QString rescueDirFor(const QString &dataDir)
{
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
    if (ui::fs::isSamePath(backupDir, dataDir) || ui::fs::isSameOrInside(backupDir, r.rescueDir)
        || ui::fs::isSameOrInside(dataDir, r.rescueDir)) {
        r.error = backupDir + QLatin1String(": is the data folder or its rescue folder");
        return r;
    }
    if (!readableFolder(dataDir, &r.error) || !readableFolder(backupDir, &r.error))
        return r;
    const QStringList names = dataFiles(backupDir);
    const QStringList beyond = filesBeyondBackup(backupDir, dataDir, names);
    if (!freshFolder(r.rescueDir, &r.error))
        return r;
    const QDir source(backupDir), data(dataDir), rescue(r.rescueDir);
    for (const QString &name : beyond) {
        if (!ui::fs::copyFile(data.filePath(name), rescue.filePath(name), &r.error))
            return r;
        ++r.kept;
    }
    for (const QString &name : names) {
        const QString target = data.filePath(name);
        if (QFileInfo(target).isFile()) {
            if (!ui::fs::copyFile(target, rescue.filePath(name), &r.error))
                return r;
            ++r.kept;
        }
        if (!ui::fs::copyFile(source.filePath(name), target, &r.error))
            return r;
    }
    for (const QString &name : beyond) {
        QFile file(data.filePath(name));
        if (!file.remove()) {
            r.error = store::fileError(file.fileName(), file.errorString());
            return r;
        }
    }
    r.ok = true;
    return r;
}

} // namespace backup
