#include "core/backup/backupdir.h"

#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/vehiclefiles.h"
#include "core/platform/filesystem.h"
#include "core/platform/settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QStringList>

#include <algorithm>
#include <unistd.h>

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
            *error = store::fileError(path, QCoreApplication::translate("Backup", "cannot make a fresh folder"));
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
        *error = store::fileError(path, QCoreApplication::translate("Backup", "not a readable folder"));
    return false;
}

const QString kRegistryName = QStringLiteral("carinfo.dat");

// The program's own files beside the vehicles' (the registry, the default
// catalogue, the backup profile).
const QStringList &fixedFileNames()
{
    static const QStringList names{kRegistryName, QStringLiteral("srcfile.txt"), QStringLiteral("bkinfo.dat")};
    return names;
}

QStringList vehiclesFileNames(const QList<store::VehicleRecord> &vehicles)
{
    QStringList names;
    for (const store::VehicleRecord &v : vehicles)
        names << store::vehicleFileNames(v.FileStem);
    return names;
}

// Of the wanted names, those an ordinary file of the folder has (never a
// link), in the folder's order.
QStringList presentFiles(const QString &folder, const QStringList &wanted)
{
    QStringList names = ui::fs::listFiles(folder);
    names.removeIf([&](const QString &name) { return !wanted.contains(name) || store::isChangeWorkFile(name); });
    return names;
}

// Torvane's own files of the data folder in use: nothing else of a folder
// received from elsewhere travels into a backup. The registry's lines that
// cannot be used go with it as they stand, but name no files.
QStringList dataFiles(const QList<store::VehicleRecord> &vehicles)
{
    return presentFiles(store::dataDirName(), fixedFileNames() + vehiclesFileNames(vehicles));
}

// The vehicles a backup's registry names, up to a line that cannot be read.
bool backupVehicles(const QString &backupDir, QList<store::VehicleRecord> &vehicles, QString *error = nullptr)
{
    return store::readVehiclesFrom(QDir(backupDir).filePath(kRegistryName), vehicles, error);
}

// The files of the previous backup that a new one replaces or drops: the
// program's own names there and the files of every vehicle its registry or
// the data folder's names. Any other file in the folder is the owner's and
// stays.
QStringList previousBackupFiles(const QString &backupDir, const QStringList &copied,
                                const QList<store::VehicleRecord> &vehicles)
{
    QList<store::VehicleRecord> before;
    backupVehicles(backupDir, before);
    return presentFiles(backupDir, copied + fixedFileNames() + vehiclesFileNames(before) + vehiclesFileNames(vehicles));
}

// The files of the restored vehicles (those the backup registers and holds
// files of) that the data folder holds and the backup does not: a restored
// vehicle is exactly the backup's. A vehicle the backup holds no file of is
// not restored, and its files stay.
QStringList filesBeyondBackup(const QList<store::VehicleRecord> &vehicles, const QString &dataDir,
                              const QStringList &backedUp)
{
    QStringList extra;
    const QDir data(dataDir);
    for (const store::VehicleRecord &v : vehicles) {
        const QStringList names = store::vehicleFileNames(v.FileStem);
        if (std::none_of(names.cbegin(), names.cend(), [&](const QString &n) { return backedUp.contains(n); }))
            continue;
        for (const QString &name : names) {
            if (!backedUp.contains(name) && !extra.contains(name) && QFileInfo(data.filePath(name)).isFile())
                extra << name;
        }
    }
    return extra;
}

const QString kIncoming = QStringLiteral(".torvane-incoming");
// Inside a new backup until it stands in place of the previous one. Named
// as a change's work file, so that a restore passes it by.
const QString kMarker = QStringLiteral(".torvane-backup.tvn-new");

switchseam::Hook &seamHook()
{
    static switchseam::Hook hook;
    return hook;
}

QString seam(switchseam::Step step, const QString &path)
{
    return seamHook() ? seamHook()(step, path) : QString();
}

// The backup folder (links followed, so that a link keeps leading to it)
// and the two folders beside it that a switch uses.
struct Places {
    QString backup, fresh, old;
};

Places placesFor(const QString &dir)
{
    QString path = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    for (int hops = 0; hops < 16 && QFileInfo(path).isSymLink(); ++hops)
        path = QDir::cleanPath(QFileInfo(path).symLinkTarget());
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        path = canonical;
    const QFileInfo info(path);
    const QString base = u'.' + info.fileName() + QLatin1String(".torvane-");
    return {path, info.dir().filePath(base + QLatin1String("new")), info.dir().filePath(base + QLatin1String("old"))};
}

// The folders a backup works in beside the backup folder are its own, never
// links: one found there is not followed, so that what it leads to stays.
bool isOwnFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool hasMarker(const QString &folder)
{
    return isOwnFolder(folder) && QFileInfo(QDir(folder).filePath(kMarker)).isFile();
}

// The previous backup, now at `leftover`, goes; then the new one loses its
// marker. A stop in between is finished by repairBackup.
void finishSwitch(const Places &p, const QString &leftover)
{
    seam(switchseam::Step::ClearOld, leftover);
    if (isOwnFolder(leftover))
        QDir(leftover).removeRecursively();
    seam(switchseam::Step::Unmark, p.backup);
    QFile::remove(QDir(p.backup).filePath(kMarker));
}

// Puts the complete, marked folder `fresh` in the place of the backup
// folder: one exchange, or two renames where the file system has none.
bool switchIn(const Places &p, QString *error)
{
    QString why;
    if (!QFileInfo::exists(p.backup)) {
        why = seam(switchseam::Step::MoveNewIn, p.backup);
        if (!why.isEmpty() || !ui::fs::moveFile(p.fresh, p.backup, &why)) {
            *error = why;
            return false;
        }
        finishSwitch(p, p.old);
        return true;
    }
    why = seam(switchseam::Step::Exchange, p.backup);
    const ui::fs::Exchange exchange =
        why.isEmpty() ? ui::fs::exchangePaths(p.fresh, p.backup, &why) : ui::fs::Exchange::Unsupported;
    if (exchange == ui::fs::Exchange::Done) {
        finishSwitch(p, p.fresh);
        return true;
    }
    if (exchange == ui::fs::Exchange::Failed) {
        *error = why;
        return false;
    }
    why = seam(switchseam::Step::MoveOldAside, p.backup);
    if (!why.isEmpty() || !ui::fs::moveFile(p.backup, p.old, &why)) {
        *error = why;
        return false;
    }
    why = seam(switchseam::Step::MoveNewIn, p.backup);
    if (!why.isEmpty() || !ui::fs::moveFile(p.fresh, p.backup, &why)) {
        ui::fs::moveFile(p.old, p.backup);
        *error = why;
        return false;
    }
    finishSwitch(p, p.old);
    return true;
}

// A folder can be swapped whole when it is no mount point and holds only
// ordinary files: a folder or link of the owner's inside would go with the
// previous backup.
bool canSwapWhole(const Places &p)
{
    const QFileInfo info(p.backup);
    if (!info.isDir() || QStorageInfo(p.backup).rootPath() == p.backup)
        return false;
    const QFileInfoList entries =
        QDir(p.backup).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(entries.cbegin(), entries.cend(),
                       [](const QFileInfo &e) { return e.isFile() && !e.isSymLink(); });
}

QString unchanged(const QString &why, const QString &backupDir)
{
    return why + u'\n'
        + QCoreApplication::translate("Backup", "The previous backup in %1 is unchanged.").arg(backupDir);
}

// The new backup is made whole in the fresh folder beside the previous one,
// then switched in. It holds the files copied now and, of the previous
// backup, only what is not the program's (the owner's own files): a file of
// a vehicle deleted since does not live on into it.
bool copyBeside(const QString &from, const QStringList &names, const QStringList &owned, const Places &p,
                QString *error)
{
    const QDir source(from), fresh(p.fresh), previous(p.backup);
    QString why;
    const auto failed = [&] {
        QDir(p.fresh).removeRecursively();
        if (error)
            *error = unchanged(why, p.backup);
        return false;
    };
    // The folder that takes the previous one's place keeps who may read it.
    if (!QFile::setPermissions(p.fresh, QFileInfo(p.backup).permissions())) {
        why = store::fileError(p.fresh, QCoreApplication::translate("Backup", "cannot be given the backup folder's permissions"));
        return failed();
    }
    for (const QString &name : previous.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (names.contains(name) || owned.contains(name))
            continue;
        const QByteArray src = QFile::encodeName(previous.filePath(name)), dst = QFile::encodeName(fresh.filePath(name));
        if (::link(src.constData(), dst.constData()) != 0 && !QFile::copy(previous.filePath(name), fresh.filePath(name))) {
            why = store::fileError(fresh.filePath(name), QCoreApplication::translate("Backup", "cannot be copied"));
            return failed();
        }
    }
    for (const QString &name : names) {
        why = seam(switchseam::Step::Copy, name);
        if (!why.isEmpty() || !ui::fs::copyFile(source.filePath(name), fresh.filePath(name), &why))
            return failed();
    }
    why = seam(switchseam::Step::Mark, p.fresh);
    if (!why.isEmpty() || !store::rewriteBytes(fresh.filePath(kMarker), QByteArray(), &why))
        return failed();
    if (!switchIn(p, &why))
        return failed();
    return true;
}

// The marker of a copy whose files replace the previous one's one by one
// names the previous backup's files the new one does not hold, one a line,
// so that a stop after the marking still ends without them.
QByteArray dropList(const QStringList &names)
{
    return names.join(u'\n').toUtf8();
}

// Removes the files the marker in `staging` names from the backup folder:
// plain names of ordinary files only, whatever else the marker holds.
void dropNamed(const QString &staging, const QString &backupDir)
{
    QByteArray bytes;
    if (!store::readWholeFile(QDir(staging).filePath(kMarker), bytes))
        return;
    const QDir backup(backupDir);
    for (const QString &name : QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts)) {
        const QFileInfo file(backup.filePath(name));
        if (store::plainNameProblem(name).isEmpty() && file.isFile() && !file.isSymLink())
            QFile::remove(file.filePath());
    }
}

// A folder that cannot be swapped gets its files replaced one by one, each
// by a rename, and the previous backup's other files of the program
// removed; the copy is marked whole first, so that a stop between the
// renames is finished by repairBackup.
bool copyInside(const QString &from, const QStringList &names, const QStringList &owned, const Places &p,
                QString *error)
{
    const QDir source(from), target(p.backup);
    const QString staging = target.filePath(kIncoming);
    QString why;
    const auto failed = [&] {
        QDir(staging).removeRecursively();
        if (error)
            *error = unchanged(why, p.backup);
        return false;
    };
    if (!freshFolder(staging, &why))
        return failed();
    for (const QString &name : names) {
        why = seam(switchseam::Step::Copy, name);
        if (!why.isEmpty() || !ui::fs::copyFile(source.filePath(name), QDir(staging).filePath(name), &why))
            return failed();
    }
    QStringList dropped = owned;
    dropped.removeIf([&](const QString &name) { return names.contains(name); });
    why = seam(switchseam::Step::Mark, staging);
    if (!why.isEmpty() || !store::rewriteBytes(QDir(staging).filePath(kMarker), dropList(dropped), &why))
        return failed();
    for (const QString &name : names) {
        why = seam(switchseam::Step::Move, name);
        if (!why.isEmpty() || !ui::fs::moveFile(QDir(staging).filePath(name), target.filePath(name), &why)) {
            if (error)
                *error = why;
            return false;
        }
    }
    dropNamed(staging, p.backup);
    seam(switchseam::Step::ClearOld, staging);
    QDir(staging).removeRecursively();
    return true;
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
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Which files are the program's is read from the data folder's registry.
    if (!ui::fs::isSamePath(from, store::dataDirName()))
        return refuse(store::fileError(
            from, QCoreApplication::translate("Backup", "is not the data folder in use; a backup copies only from there")));
    if (!readableFolder(from, error))
        return false;
    // Without its registry a folder is no data folder: a backup of it could
    // not be restored, and would take the previous backup's place.
    const QFileInfo registry(QDir(from).filePath(kRegistryName));
    if (!registry.isFile() || registry.isSymLink())
        return refuse(unchanged(store::fileError(registry.filePath(),
                                                 QCoreApplication::translate("Backup", "the vehicle registry is missing "
                                                                                       "or not an ordinary file; "
                                                                                       "nothing was backed up")),
                                to));
    const BackupRepair repair = repairBackup(to);
    if (repair.outcome == BackupRepair::Failed) {
        if (error)
            *error = repair.message;
        return false;
    }
    const Places places = placesFor(to);
    store::RegistryLines lines;
    store::readRegistryLines(lines);
    const QList<store::VehicleRecord> vehicles = lines.usable();
    const QStringList names = dataFiles(vehicles);
    const QStringList owned = previousBackupFiles(places.backup, names, vehicles);
    if (canSwapWhole(places) && freshFolder(places.fresh, nullptr))
        return copyBeside(from, names, owned, places, error);
    return copyInside(from, names, owned, places, error);
}

BackupRepair repairBackup(const QString &backupDir)
{
    const Places p = placesFor(backupDir);
    BackupRepair r;
    const auto outcome = [&](BackupRepair::Outcome o, const QString &why = QString()) {
        r.outcome = o;
        if (o == BackupRepair::Completed)
            r.message = QCoreApplication::translate("Backup", "A backup to %1 was stopped after it had been written "
                                                              "whole; it has now been put in place.")
                            .arg(p.backup);
        else if (o == BackupRepair::PutBack)
            r.message = QCoreApplication::translate("Backup", "A backup to %1 was stopped before it was complete; "
                                                              "the unfinished copy was removed and the previous "
                                                              "backup there is unchanged.")
                            .arg(p.backup);
        else if (o == BackupRepair::Failed)
            r.message = QCoreApplication::translate("Backup", "A backup to %1 was stopped part way, and could not "
                                                              "be finished now: %2")
                            .arg(p.backup, why);
        return r;
    };
    QString why;

    // Files replaced one by one: once the copy was marked whole, every move
    // can be made again.
    const QString incoming = QDir(p.backup).filePath(kIncoming);
    if (isOwnFolder(incoming)) {
        if (!hasMarker(incoming)) {
            QDir(incoming).removeRecursively();
            return outcome(BackupRepair::PutBack);
        }
        const QStringList names = QDir(incoming).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        for (const QString &name : names) {
            if (name != kMarker && !ui::fs::moveFile(QDir(incoming).filePath(name), QDir(p.backup).filePath(name), &why))
                return outcome(BackupRepair::Failed, why);
        }
        dropNamed(incoming, p.backup);
        QDir(incoming).removeRecursively();
        return outcome(BackupRepair::Completed);
    }

    // A whole folder swapped in: the marker tells the new backup from the
    // previous one, wherever each of them stands.
    const bool backupThere = QFileInfo::exists(p.backup) || QFileInfo(p.backup).isSymLink();
    if (!backupThere && hasMarker(p.fresh)) {
        if (!ui::fs::moveFile(p.fresh, p.backup, &why))
            return outcome(BackupRepair::Failed, why);
    } else if (!backupThere && isOwnFolder(p.old)) {
        if (!ui::fs::moveFile(p.old, p.backup, &why))
            return outcome(BackupRepair::Failed, why);
        return outcome(BackupRepair::PutBack);
    }
    if (hasMarker(p.backup)) {
        finishSwitch(p, isOwnFolder(p.old) ? p.old : p.fresh);
        if (isOwnFolder(p.fresh))
            QDir(p.fresh).removeRecursively();
        return outcome(BackupRepair::Completed);
    }
    if (hasMarker(p.fresh)) {
        if (!switchIn(p, &why))
            return outcome(BackupRepair::Failed, why);
        return outcome(BackupRepair::Completed);
    }
    if (isOwnFolder(p.fresh)) {
        QDir(p.fresh).removeRecursively();
        return outcome(BackupRepair::PutBack);
    }
    return r;
}

namespace switchseam {
void setHook(Hook hook)
{
    seamHook() = std::move(hook);
}
} // namespace switchseam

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

bool isRescueDir(const QString &dir, const QString &dataDir)
{
    return ui::fs::resolvedPath(dir).startsWith(ui::fs::resolvedPath(rescueDirFor(dataDir)));
}

QString backupTargetProblem(const QString &dir, const QString &dataDir)
{
    if (ui::fs::isSameOrInside(dir, dataDir))
        return QCoreApplication::translate("Backup", "%1: the backup directory is the data folder %2 or lies inside "
                                                     "it (links followed); a backup must be kept elsewhere.")
            .arg(dir, dataDir);
    if (isRescueDir(dir, dataDir))
        return QCoreApplication::translate("Backup", "%1: a restore keeps the files it replaced in this folder, and "
                                                     "a backup there would overwrite them; a backup must be kept "
                                                     "elsewhere.")
            .arg(dir);
    if (ui::fs::isSameOrInside(QDir::homePath(), dir))
        return QCoreApplication::translate("Backup", "%1: this is the home folder or a folder that holds it; a "
                                                     "backup there would lie among the owner's own files. Choose a "
                                                     "folder of its own, such as %2.")
            .arg(dir, defaultBackupDir());
    // A folder of the owner's (settings, a desktop's autostart entries) is
    // no place for a backup, which would replace files there of the same
    // names: only an empty folder or one holding an earlier backup is.
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const bool holdsFiles =
        std::any_of(entries.cbegin(), entries.cend(), [](const QFileInfo &e) { return e.isSymLink() || !e.isDir(); });
    const QFileInfo registry(QDir(dir).filePath(kRegistryName));
    if (holdsFiles && (!registry.isFile() || registry.isSymLink()))
        return QCoreApplication::translate("Backup", "%1: the folder holds files but no earlier backup (no %2); a "
                                                     "backup goes into an empty folder or one that holds an earlier "
                                                     "backup.")
            .arg(dir, kRegistryName);
    return {};
}

namespace {
// The remembered choices live in the per-user settings store, never in the
// data folder: a profile that came with a received folder cannot vouch for
// its own target. One key for each data folder and target, so that neither
// a received folder nor another target inherits an approval.
const QString kSettingsApp = QStringLiteral("Torvane");
const QString kChosenSection = QStringLiteral("ChosenBackupFolders");

QString chosenKey(const QString &dir, const QString &dataDir)
{
    const QByteArray pair = (ui::fs::resolvedPath(dataDir) + QChar(0) + ui::fs::resolvedPath(dir)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(pair, QCryptographicHash::Sha256).toHex());
}
} // namespace

bool isChosenTarget(const QString &dir, const QString &dataDir)
{
    return ui::LoadSetting(kSettingsApp, kChosenSection, chosenKey(dir, dataDir)).isValid();
}

void rememberChosenTarget(const QString &dir, const QString &dataDir)
{
    if (!isChosenTarget(dir, dataDir))
        ui::SaveSetting(kSettingsApp, kChosenSection, chosenKey(dir, dataDir), ui::fs::resolvedPath(dir));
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
        r.error = store::fileError(
            dataDir, QCoreApplication::translate("Backup", "is not the data folder in use; a restore writes only there"));
        return r;
    }
    r.rescueDir = newRescueDirFor(dataDir, now);
    // Copying a folder onto itself, or from a rescue folder, would destroy
    // the very files being restored.
    if (ui::fs::isSamePath(backupDir, dataDir) || ui::fs::isSameOrInside(backupDir, dataDir)
        || isRescueDir(backupDir, dataDir)) {
        r.error = store::fileError(backupDir, QCoreApplication::translate("Backup", "is the data folder or a rescue folder"));
        return r;
    }
    // Never read from a backup left half switched in.
    const BackupRepair repair = repairBackup(backupDir);
    if (repair.outcome == BackupRepair::Failed) {
        r.error = repair.message;
        return r;
    }
    if (!readableFolder(dataDir, &r.error) || !readableFolder(backupDir, &r.error))
        return r;
    // Which files a backup holds is read from its registry: a line that
    // cannot be read names files that cannot be told, so nothing is restored.
    QList<store::VehicleRecord> vehicles;
    QString unread;
    if (!backupVehicles(backupDir, vehicles, &unread)) {
        r.error = QCoreApplication::translate("Backup", "%1\nThe backup's vehicle registry cannot be read whole; "
                                                        "nothing was restored.")
                      .arg(unread);
        return r;
    }
    // Only the program's own files come back: the registry, the catalogue,
    // the profile and the files of the vehicles the backup registers. A
    // link, a pipe or a device in the place of one is no file of the backup:
    // restoring around it would leave that vehicle without its file.
    const QStringList wanted = fixedFileNames() + vehiclesFileNames(vehicles);
    for (const QString &name : wanted) {
        const QFileInfo e(QDir(backupDir).filePath(name));
        if (e.isSymLink() || (e.exists() && !e.isFile())) {
            r.error = store::fileError(e.filePath(), QCoreApplication::translate(
                                                         "Backup", "not an ordinary file (a link, a pipe or a device); "
                                                                   "nothing was restored"));
            return r;
        }
    }
    const QStringList names = presentFiles(backupDir, wanted);
    const QStringList beyond = filesBeyondBackup(vehicles, dataDir, names);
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
        r.error = store::fileError(r.rescueDir,
                                   QCoreApplication::translate("Backup", "cannot make the folder for the replaced files"));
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
