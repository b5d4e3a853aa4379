#include "core/store/vehiclefiles.h"

#include "core/store/changes.h"
#include "core/store/datafiles.h"

#include <QCoreApplication>
#include <QDir>

namespace store {

namespace {

// Long enough for any stem the program makes or an older one kept, short
// enough that every derived name with its work suffix fits a file system.
constexpr qsizetype kMaxStemLength = 64;

constexpr VehicleFile kAllFiles[] = {VehicleFile::Schedule,  VehicleFile::FuelLog,    VehicleFile::MaintLog,
                                     VehicleFile::Units,     VehicleFile::FuelFacts,  VehicleFile::MaintFacts,
                                     VehicleFile::FuelImport, VehicleFile::MaintImport, VehicleFile::Estimates};

QLatin1String suffix(VehicleFile file)
{
    switch (file) {
    case VehicleFile::Schedule:
        return QLatin1String("");
    case VehicleFile::FuelLog:
        return QLatin1String(".gas");
    case VehicleFile::MaintLog:
        return QLatin1String(".log");
    case VehicleFile::Units:
        return QLatin1String(".uni");
    case VehicleFile::FuelFacts:
        return QLatin1String(".gfc");
    case VehicleFile::MaintFacts:
        return QLatin1String(".lfc");
    case VehicleFile::FuelImport:
        return QLatin1String(".gim");
    case VehicleFile::MaintImport:
        return QLatin1String(".lim");
    case VehicleFile::Estimates:
        return QLatin1String(".est");
    }
    return QLatin1String("");
}

QString fileName(const QString &stem, VehicleFile file)
{
    return stem + suffix(file);
}

// The program's own files: a stem naming one would let a vehicle's deletion
// or rewrite reach the registry, the backup profile, a journal or the lock.
// lowered is name.toLower(), which the caller makes once for all its names.
bool isReservedName(const QString &name, const QString &lowered)
{
    static const QStringList reserved{QStringLiteral("carinfo.dat"), QStringLiteral("bkinfo.dat"),
                                      QStringLiteral("srcfile.txt")};
    return reserved.contains(name, Qt::CaseInsensitive) || isChangeWorkFile(lowered)
        || name.startsWith(QLatin1String(".torvane.lock"), Qt::CaseInsensitive);
}

} // namespace

QString plainNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QCoreApplication::translate("VehicleFiles", "the file name is empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("VehicleFiles", "\"%1\" names a folder, not a file").arg(name);
    if (name.contains(u'/') || name.contains(u'\\'))
        return QCoreApplication::translate("VehicleFiles", "\"%1\" is a path, not a plain file name").arg(visibleText(name));
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QCoreApplication::translate("VehicleFiles",
                                               "the file name \"%1\" holds a control character").arg(visibleText(name));
    }
    if (name.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("VehicleFiles", "the file name \"%1\" is not readable text").arg(name);
    return {};
}

Stem::Stem(const QString &name)
    : m_text(name)
    , m_problem(problem(name))
{
}

QString Stem::problem(const QString &name)
{
    QString why = plainNameProblem(name);
    if (why.isEmpty() && name.size() > kMaxStemLength)
        why = QCoreApplication::translate("VehicleFiles",
                                          "the file name \"%1\" is longer than %2 characters").arg(name).arg(kMaxStemLength);
    if (why.isEmpty()) {
        // Every registry line is checked on every read: the names are made
        // in two buffers reused for each file, and the stem lowered once (a
        // lowered name is its lowered stem and its lower-case suffix).
        QString file = name, lowered = name.toLower();
        const qsizetype stemLength = file.size(), loweredLength = lowered.size();
        for (VehicleFile f : kAllFiles) {
            file.truncate(stemLength);
            file += suffix(f);
            lowered.truncate(loweredLength);
            lowered += suffix(f);
            if (isReservedName(file, lowered)) {
                why = QCoreApplication::translate("VehicleFiles",
                                                  "\"%1\" is the name of one of Torvane's own files").arg(file);
                break;
            }
        }
    }
    return why.isEmpty() ? why : QCoreApplication::translate("VehicleFiles",
                                                             "the vehicle's file name is refused: %1").arg(why);
}

QString vehicleFilePath(const Stem &stem, VehicleFile file)
{
    return stem.isValid() ? dataPath(fileName(stem.text(), file)) : QString();
}

QStringList vehicleFileNames(const Stem &stem)
{
    QStringList names;
    if (!stem.isValid())
        return names;
    for (VehicleFile file : kAllFiles)
        names << fileName(stem.text(), file);
    return names;
}

QStringList vehicleFilePaths(const Stem &stem)
{
    QStringList paths;
    for (const QString &name : vehicleFileNames(stem))
        paths << dataPath(name);
    return paths;
}

QStringList existingVehicleFiles(const Stem &stem)
{
    const QStringList wanted = vehicleFileNames(stem);
    QStringList found;
    const QStringList present =
        QDir(dataDirName()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : present) {
        if (wanted.contains(name, Qt::CaseInsensitive))
            found << name;
    }
    return found;
}

QString shorterStemSharingFiles(const QString &stem)
{
    const QString lowered = stem.toLower();
    for (VehicleFile f : kAllFiles) {
        const QLatin1String end = suffix(f);
        if (end.size() > 0 && lowered.size() > end.size() && lowered.endsWith(end))
            return lowered.chopped(end.size());
    }
    return {};
}

QString sharedFileName(const QString &stem, const QString &other)
{
    if (stem.compare(other, Qt::CaseInsensitive) == 0)
        return stem;
    // Only the longer can end in a suffix that makes its schedule the
    // other's file: every other file name of it ends in a second suffix.
    const QString &longer = stem.size() > other.size() ? stem : other;
    const QString &shorter = stem.size() > other.size() ? other : stem;
    return shorterStemSharingFiles(longer) == shorter.toLower() ? longer : QString();
}

QStringList vehicleConflictCopies(const Stem &stem)
{
    const QStringList own = vehicleFileNames(stem);
    QStringList found;
    if (own.isEmpty())
        return found;
    for (const QString &name : conflictCopies()) {
        if (own.contains(conflictCopyOriginal(name), Qt::CaseInsensitive))
            found << name;
    }
    return found;
}

} // namespace store
