#pragma once
// Where backups go and how files travel between the data directory and the
// backup directory. A backup directory is an absolute path; the file system
// of the working directory is the program's own disk.
#include <QDateTime>
#include <QString>

#include <functional>

namespace backup {

// The backup directory of a new profile.
QString defaultBackupDir();
// The hint under the directory box and the message for a path that is not complete.
QString fullPathHint();
QString incompletePathMessage();

bool isCompletePath(const QString &dir);
// True when the directory lies away from the program's own disk, so the
// owner is asked to insert one; a directory not made yet is judged by its
// nearest existing parent.
bool needsDiskPrompt(const QString &dir);


// Copies Torvane's own files of the data folder in use `from` into `to`:
// the registry, the catalogue, the backup profile and the files of each
// vehicle the registry names, never anything else a received folder holds.
// The backup holds those files only, of this one date: the previous
// backup's files of the program go (a vehicle deleted since included),
// files of the owner's own in the folder stay. Refused for a folder without
// its registry. The new backup is written whole in a work folder beside `to` and
// then takes the place of the previous one in one step (two renames where
// the file system has no exchange; a folder that cannot be swapped, such as
// a mount point or one holding folders of its own, gets its files replaced
// one by one, each whole). A failure while copying leaves `to` as it was
// (error says so); a stop while switching is finished by repairBackup.
bool copyAllFiles(const QString &from, const QString &to, QString *error = nullptr);

// A backup stopped while switching leaves its state beside or inside the
// backup folder: a complete new backup is put in place, an incomplete one
// removed, so that the folder holds one backup whole. Run before a backup
// folder is read or written; the message says what was found and done.
struct BackupRepair {
    enum Outcome { Nothing, Completed, PutBack, Failed };
    Outcome outcome = Nothing;
    QString message;
};
BackupRepair repairBackup(const QString &backupDir);

namespace switchseam {
enum class Step { Copy, Mark, Exchange, MoveOldAside, MoveNewIn, Move, ClearOld, Unmark };
// Called before each step; a text returned makes the step fail with that
// reason (an exchange that fails counts as one the file system lacks).
using Hook = std::function<QString(Step step, const QString &path)>;
void setHook(Hook hook);
} // namespace switchseam

// The first folder a restore into `dataDir` keeps the files it replaces in:
// beside it, named after it with "-before-restore".
QString rescueDirFor(const QString &dataDir);
// The folder this restore keeps them in: rescueDirFor when free, else that
// name with the date and time (and a number should that be taken too), so
// that no earlier rescue copy is ever emptied.
QString newRescueDirFor(const QString &dataDir, const QDateTime &now);
// True for a folder a restore into `dataDir` kept replaced files in, or one
// inside it (links resolved): it may hold their only copy.
bool isRescueDir(const QString &dir, const QString &dataDir);
// Why a backup must not go into `dir`, or "" when it may: the data folder
// or a folder inside it would overwrite the files being read, a rescue
// folder the only copy of what a restore replaced; the home folder (or one
// above it), or a folder holding files but no earlier backup, holds the
// owner's own files.
QString backupTargetProblem(const QString &dir, const QString &dataDir);

// Whether the owner chose or confirmed `dir` on this computer as where the
// data folder `dataDir` is backed up (kept in the per-user settings store).
bool isChosenTarget(const QString &dir, const QString &dataDir);
void rememberChosenTarget(const QString &dir, const QString &dataDir);

// When the backup in this folder was made (its registry's time), invalid
// when it holds none.
QDateTime backupTime(const QString &backupDir);

struct RestoreResult {
    bool ok = false;
    bool changed = false; // the data folder changed (or is left for the next start to finish)
    int kept = 0;         // data files replaced, kept in the rescue folder first
    QString rescueDir;
    QString error;
};
// Copies Torvane's own files of the backup directory (the registry, the
// catalogue, the profile, and the files of each vehicle its registry names;
// refused when that registry cannot be read whole) into the data folder in
// use (`dataDir` must be it), and removes the files of each restored vehicle
// (one the backup registers and holds files of) that the backup does not
// hold, so that each restored vehicle is exactly as backed up: all as one
// change (store::commitChanges). Each data file it replaces or removes is
// first kept in a rescue folder of its own (newRescueDirFor). Refuses
// (before anything is copied) a backup directory that is or lies in the data
// folder or a rescue folder.
RestoreResult restoreFiles(const QString &backupDir, const QString &dataDir, const QDateTime &now);

} // namespace backup
