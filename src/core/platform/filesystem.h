#pragma once
// File system operations beyond reading and writing a data file.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

namespace ui::fs {

// The file name when path names an existing ordinary file, otherwise "".
QString dirQuery(const QString &path);
// Names of the regular files of a folder (never links), sorted by name:
// hidden ones too (a vehicle's files may begin with a period), but not this
// program's own lock and temporary files.
QStringList listFiles(const QString &folder);
// True for the name of a file this program only keeps while it works: its
// lock, or the temporary file of an atomic write (the target's name, a period
// and six letters or digits) left behind by an interruption while the target
// (a name of at least 8 characters, as every data file has) is in `names`.
bool isOwnWorkFile(const QString &name, const QStringList &names);
// Copies a file over the target with the store's atomic writer: an
// interrupted copy never leaves half a file.
bool copyFile(const QString &from, const QString &to, QString *error = nullptr);
bool removeFile(const QString &path);
// Renames a file over another on the same disk, in one step.
bool moveFile(const QString &from, const QString &to, QString *error = nullptr);
// Swaps two paths on one file system in a single step: each afterwards
// names what the other named. Unsupported where the file system has no such
// step (vfat, some network file systems).
enum class Exchange { Done, Unsupported, Failed };
Exchange exchangePaths(const QString &a, const QString &b, QString *error = nullptr);
// Makes one directory; false when it cannot be made or exists already.
bool makeDir(const QString &path);
bool setCurrentDir(const QString &path);
// True when both paths exist on one file system (device).
bool onSameFileSystem(const QString &a, const QString &b);
// True when the path is a folder this process may enter.
bool canEnterDir(const QString &path);

// One running program per data folder: a lock file inside the data folder
// (TVNDATA below the working directory, links resolved), so that two working
// folders that lead to the same data share the one lock. Nothing to claim
// while the folder does not exist. A lock left behind by a program that died
// is taken over. The claim lasts as long as the lock.
// A lock made on another computer (the folder came by sync or on a disk)
// cannot be judged from here: it is named with that computer and its date,
// and taken over only when the owner says so (takeOverFromOtherComputer).
struct DataFolderClaim {
    std::unique_ptr<QLockFile> lock; // null when not claimed
    bool heldElsewhere = false;       // another running program holds it
    QString otherComputer;            // with heldElsewhere: the computer named in the lock, when not this one
    QDateTime lockedSince;            // with otherComputer: when that lock was made
    QString error;                    // why the lock could not be made otherwise
};
DataFolderClaim claimDataFolder(bool takeOverFromOtherComputer = false);

// The data directory as a full path: the working directory and "TVNDATA".
QString dataDirFullPath();
// The longest leading part of path that exists, links resolved; the parts
// after it go to rest (when given), in order.
QString existingStart(const QString &path, QStringList *rest);
// The path with links and "." and ".." resolved; the part that does not
// exist yet is kept as written, made absolute against the working directory.
QString resolvedPath(const QString &path);
// True when `dir` is `folder` itself or lies inside it, links resolved.
bool isSameOrInside(const QString &dir, const QString &folder);
// Why a file written for the owner (an export, a PDF) must not go to path,
// or "" when it may: the data folder (links resolved) holds the program's
// own files, which it would replace.
QString dataFolderTargetProblem(const QString &path);
bool isSamePath(const QString &a, const QString &b);

} // namespace ui::fs
