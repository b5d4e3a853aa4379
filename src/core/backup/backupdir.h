#pragma once
// Where backups go and how files travel between the data directory and the
// backup directory. A backup directory is an absolute path; the file system
// of the working directory is the program's own disk.
#include <QString>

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


// Copies every ordinary file of `from` into `to` (a change's journal and
// work files excepted), replacing files of the same names; each file
// arrives whole or not at all. Stops at the first failure; the files copied
// so far stay.
bool copyAllFiles(const QString &from, const QString &to, QString *error = nullptr);

// Where a restore into `dataDir` keeps the files it replaces: a folder beside
// it, named after it with "-before-restore".
QString rescueDirFor(const QString &dataDir);

struct RestoreResult {
    bool ok = false;
    int kept = 0;       // data files replaced, kept in the rescue folder first
    QString rescueDir;
    QString error;
};
// Copies every file of the backup directory into the data directory, and
// removes the files of each restored vehicle (one the backup registers and
// holds files of) that the backup does not hold, so that each restored
// vehicle is exactly as backed up. Each
// data file it replaces or removes is first kept in the rescue folder, which
// is made afresh at each restore. Refuses (before anything is copied) a backup
// directory that is the data directory or the rescue folder itself.
RestoreResult restoreFiles(const QString &backupDir, const QString &dataDir);

} // namespace backup
