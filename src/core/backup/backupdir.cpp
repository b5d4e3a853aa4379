#include "core/backup/backupdir.h"

#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/vehiclefiles.h"
#include "core/platform/filesystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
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
    return QCoreApplication::translate("Backup", "(Must have a FULL path name, e.g. /media/usb/TVNBACKUP)");
}

QString incompletePathMessage()
{
    return QCoreApplication::translate("Backup",
                                       "Error: Backup directory must be a complete path (for example: "
                                       "/media/usb/TVNBACKUP)");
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
    // Everything is written beside the previous backup first; only a
    // complete copy takes its place, so that a full disk or a stop leaves
    // the previous backup whole rather than two dates mixed.
    const QDir source(from), target(to);
    const QString staging = target.filePath(QStringLiteral(".torvane-incoming"));
    const auto failed = [&](const QString &why) {
        QDir(staging).removeRecursively();
        if (error)
            *error = QCoreApplication::translate("Backup", "%1\nThe previous backup in %2 is unchanged.").arg(why, to);
        return false;
    };
    QString why;
    if (!freshFolder(staging, &why))
        return failed(why);
    const QStringList names = dataFiles(from);
    for (const QString &name : names) {
        if (!ui::fs::copyFile(source.filePath(name), QDir(staging).filePath(name), &why))
            return failed(why);
    }
    for (const QString &name : names) {
        if (!ui::fs::moveFile(QDir(staging).filePath(name), target.filePath(name), &why)) {
            if (error)
                *error = why;
            return false;
        }
    }
    QDir(staging).removeRecursively();
    return true;
}

QString rescueDirFor(const QString &dataDir)
{
    const QFileInfo data(QDir::cleanPath(QDir::fromNativeSeparators(dataDir)));
    return QDir::toNativeSeparators(
        QDir(data.absolutePath()).filePath(data.fileName() + QLatin1String("-before-restore")));
}

QString newRescueDirFor(const QString &dataDir, const QDateTime &now)
{
    // An earlier rescue copy may hold the only copy of an entry made after
    // the last backup: it is never emptied or overwritten.
    const QString plain = rescueDirFor(dataDir);
    QString dir = plain;
    for (int n = 1; QFileInfo::exists(dir) || QFileInfo(dir).isSymLink(); ++n) {
        dir = plain + u'-' + now.toString(QStringLiteral("yyyy-MM-ddTHHmmss"));
        if (n > 1)
            dir += u'-' + QString::number(n);
    }
    return dir;
}

QDateTime backupTime(const QString &backupDir)
{
    return QFileInfo(QDir(backupDir).filePath(QFileInfo(store::registryPath()).fileName())).lastModified();
}

RestoreResult restoreFiles(const QString &backupDir, const QString &dataDir, const QDateTime &now)
{
    RestoreResult r;
    // Only ever into the data folder in use: a profile from elsewhere must
    // not choose where a restore writes.
    if (!ui::fs::isSamePath(dataDir, store::dataDirName())) {
        r.error = dataDir + QLatin1String(": is not the data folder in use; a restore writes only there");
        return r;
    }
    r.rescueDir = newRescueDirFor(dataDir, now);
    // Copying a folder onto itself, or from a rescue folder, would destroy
    // the very files being restored.
    const QString anyRescue = rescueDirFor(dataDir);
    if (ui::fs::isSamePath(backupDir, dataDir) || ui::fs::isSameOrInside(backupDir, dataDir)
        || ui::fs::resolvedPath(backupDir).startsWith(ui::fs::resolvedPath(anyRescue))) {
        r.error = backupDir + QLatin1String(": is the data folder or a rescue folder");
        return r;
    }
    if (!readableFolder(dataDir, &r.error) || !readableFolder(backupDir, &r.error))
        return r;
    const QStringList names = dataFiles(backupDir);
    const QStringList beyond = filesBeyondBackup(backupDir, dataDir, names);
    const QDir source(backupDir), data(dataDir);
    QList<store::FileChange> changes;
    for (const QString &name : names) {
        const QString why = store::plainNameProblem(name);
        QByteArray bytes;
        if (!why.isEmpty() || !store::readWholeFile(source.filePath(name), bytes, &r.error)) {
            r.error = store::fileError(source.filePath(name), why.isEmpty() ? r.error : why);
            return r;
        }
        changes << store::FileChange{store::dataPath(name), bytes};
    }
    for (const QString &name : beyond)
        changes << store::removal(store::dataPath(name));

    // The files it replaces or removes are kept first, in a folder of this
    // restore's own.
    if (!QDir().mkdir(r.rescueDir)) {
        r.error = r.rescueDir + QLatin1String(": cannot make the folder for the replaced files");
        return r;
    }
    QDir rescue(r.rescueDir);
    for (const store::FileChange &c : std::as_const(changes)) {
        const QString name = QFileInfo(c.path).fileName();
        if (!QFileInfo(data.filePath(name)).isFile())
            continue;
        if (!ui::fs::copyFile(data.filePath(name), rescue.filePath(name), &r.error)) {
            rescue.removeRecursively();
            return r;
        }
        ++r.kept;
    }
    const store::ChangeResult result = store::commitChanges(
        QCoreApplication::translate("Changes", "the restore of the backup of %1")
            .arg(QLocale::c().toString(backupTime(backupDir), QStringLiteral("yyyy-MM-dd hh:mm"))),
        changes);
    if (!result.done()) {
        r.error = result.outcome == store::ChangeResult::LeftUnfinished
            ? store::changeFailureMessage(QCoreApplication::translate("Changes", "The restore"), result)
            : result.error;
        r.changed = result.outcome == store::ChangeResult::LeftUnfinished;
        if (!r.changed)
            rescue.removeRecursively();
        return r;
    }
    if (r.kept == 0)
        rescue.removeRecursively();
    r.ok = true;
    r.changed = true;
    return r;
}

} // namespace backup
