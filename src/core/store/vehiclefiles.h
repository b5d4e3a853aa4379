#pragma once
// The files a vehicle keeps in the data directory, all named after its file
// stem: the schedule <stem>, the fuel log .gas, the maintenance log .log,
// the units .uni, and the facts the two logs cannot hold in their own lines
// (partial fill-ups, prices, costs): .gfc beside the .gas, .lfc beside the
// .log; the last import into each log, to take it back: .gim, .lim; and the
// items whose last service the setup estimated: .est. A
// new kind of vehicle file is added here: deletion, the unit change, the
// test of a new vehicle's stem and the restore all go through this list.
#include <QString>
#include <QStringList>

namespace store {

// Why a name taken from a file's content cannot name a file of the data
// folder ("" when it can): it must be one plain file name there, never a
// path, a parent, a hidden work name of the program, or unreadable text.
QString plainNameProblem(const QString &name);

// A vehicle's file stem as the registry names it. A stem is only ever made
// by the check below: a name that fails it gives a stem with no files (every
// path below is empty, and nothing opens, writes or removes an empty path),
// so a registry line from a received folder cannot reach a file outside the
// data folder or one of the program's own files. The conversion from text
// is implicit on purpose: every caller that holds a stem as text goes
// through the check on its way to a path.
class Stem
{
public:
    Stem(const QString &name); // NOLINT(google-explicit-constructor)

    // "" when the name can be a stem, else why not.
    static QString problem(const QString &name);

    bool isValid() const { return m_problem.isEmpty(); }
    QString problem() const { return m_problem; }
    // The stem as the registry writes it (also when it failed the check).
    const QString &text() const { return m_text; }
    operator const QString &() const { return m_text; } // NOLINT(google-explicit-constructor)

private:
    QString m_text;
    QString m_problem;
};

enum class VehicleFile { Schedule, FuelLog, MaintLog, Units, FuelFacts, MaintFacts, FuelImport, MaintImport,
                         Estimates };

QString vehicleFilePath(const Stem &stem, VehicleFile file);

// Every file a vehicle may have, in the order above (whether it exists or
// not): names, and the same as paths TVNDATA/<name>. Empty for a stem that
// failed its check.
QStringList vehicleFileNames(const Stem &stem);
QStringList vehicleFilePaths(const Stem &stem);

// The names of the files in the data folder that belong to this stem,
// letter case ignored (two such names are one file on many disks).
QStringList existingVehicleFiles(const Stem &stem);

// A file that both stems name, letter case ignored, "" when they name none:
// one stem names all of the other's files, or a stem that is another's with
// a suffix ("Car.gas") names that file of the other ("Car"'s fuel log) as
// its schedule. Two vehicles of such stems would read, rewrite and delete
// each other's files.
QString sharedFileName(const QString &stem, const QString &other);
// The shorter stem that shares a file with this one ("car" for "Car.gas"),
// in lower case: the stem without the suffix it ends in, "" when it ends in
// none. What a registry looks up for each line, instead of comparing every
// two of them.
QString shorterStemSharingFiles(const QString &stem);

// The conflict copies a sync service left of this stem's files (their
// names), in the order of conflictCopies().
QStringList vehicleConflictCopies(const Stem &stem);

} // namespace store
