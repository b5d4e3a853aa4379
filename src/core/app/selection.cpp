#include "core/app/selection.h"

#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/schedule.h"
#include "core/store/units.h"
#include "core/store/vehiclefiles.h"
#include "core/store/values.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace app {

QString setupNewCarEntry()
{
    return QCoreApplication::translate("Selection", "<Setup New Car>");
}

QString vehicleEntry(const store::VehicleRecord &record)
{
    return record.Year + QLatin1Char(' ') + record.Description;
}

void parseVehicleEntry(const QString &entry, qint16 &year, QString &description)
{
    qint16 y = 0;
    store::toInt16(store::Val(entry.left(4)), y);
    year = y;
    description = entry.mid(5);
}

QStringList vehicleFiles(const store::VehicleRecord &record)
{
    const store::Stem stem(record.FileStem);
    QStringList files{store::scheduleFilePath(stem)};
    if (record.GasLog == QLatin1String("YES"))
        files << store::vehicleFilePath(stem, store::VehicleFile::FuelLog);
    if (record.MaintLog == QLatin1String("YES"))
        files << store::vehicleFilePath(stem, store::VehicleFile::MaintLog);
    return files;
}

namespace {

// What deleting a vehicle removes: its line, and its files unless another
// line may name them.
struct Deletion {
    store::RegistryLines rest; // the registry without the vehicle's line
    store::VehicleRecord gone;
    QStringList files;  // the paths the deletion removes
    QStringList copies; // the conflict copies left of those files (names)
};

store::VehicleEdit planDeletion(const QString &entry, Deletion &plan, QString *error)
{
    if (!store::readRegistryLines(plan.rest, error))
        return store::VehicleEdit::Failed;
    qsizetype index = -1;
    for (qsizetype i = 0; i < plan.rest.lines.size(); ++i) {
        if (plan.rest.lines.at(i).refusal.isEmpty() && vehicleEntry(plan.rest.lines.at(i).record) == entry)
            index = i;
    }
    if (index < 0) {
        if (error)
            *error = store::fileError(store::registryPath(), QCoreApplication::translate("Selection",
                "no such vehicle"));
        return store::VehicleEdit::NotFound;
    }
    plan.gone = plan.rest.lines.takeAt(index).record;
    const store::VehicleRecord &gone = plan.gone;
    // A refused line cannot be read, so any mention of the stem counts:
    // none of the files go.
    if (std::any_of(plan.rest.lines.cbegin(), plan.rest.lines.cend(), [&](const store::RegistryLines::Line &l) {
            return !l.refusal.isEmpty() && store::decodeText(l.bytes).contains(gone.FileStem, Qt::CaseInsensitive);
        }))
        return store::VehicleEdit::Done;
    // Every file another line's stem makes stays that vehicle's.
    QSet<QString> others;
    for (const store::VehicleRecord &r : plan.rest.usable()) {
        for (const QString &name : store::vehicleFileNames(store::Stem(r.FileStem)))
            others.insert(name.toLower());
    }
    using store::VehicleFile;
    const store::Stem stem(gone.FileStem);
    QList<VehicleFile> kinds{VehicleFile::Schedule, VehicleFile::Units, VehicleFile::Estimates};
    // A log whose flag is off is not the vehicle's and stays with its facts
    // and its import record; those of a log that is gone go, so that a later
    // vehicle of the stem does not inherit them (nor undo an import into
    // its own log).
    for (const auto &[log, facts, undo, on] :
         {std::tuple{VehicleFile::FuelLog, VehicleFile::FuelFacts, VehicleFile::FuelImport, gone.GasLog},
          std::tuple{VehicleFile::MaintLog, VehicleFile::MaintFacts, VehicleFile::MaintImport, gone.MaintLog}}) {
        const bool own = on == QLatin1String("YES");
        if (own)
            kinds << log;
        if (own || !QFileInfo::exists(store::vehicleFilePath(stem, log)))
            kinds << facts << undo;
    }
    QStringList names;
    for (VehicleFile kind : std::as_const(kinds)) {
        const QString path = store::vehicleFilePath(stem, kind);
        if (!path.isEmpty() && !others.contains(QFileInfo(path).fileName().toLower())) {
            plan.files << path;
            names << QFileInfo(path).fileName();
        }
    }
    for (const QString &copy : store::vehicleConflictCopies(stem)) {
        if (names.contains(store::conflictCopyOriginal(copy), Qt::CaseInsensitive) && !others.contains(copy.toLower()))
            plan.copies << copy;
    }
    return store::VehicleEdit::Done;
}

} // namespace

QStringList vehicleConflictCopies(const QString &entry)
{
    Deletion plan;
    return planDeletion(entry, plan, nullptr) == store::VehicleEdit::Done ? plan.copies : QStringList();
}

store::VehicleEdit deleteVehicle(const QString &entry, QString *error, const QStringList &conflictCopies)
{
    Deletion plan;
    if (const store::VehicleEdit found = planDeletion(entry, plan, error); found != store::VehicleEdit::Done)
        return found;
    // Every file of the vehicle goes with its line, or none does.
    QList<store::FileChange> changes{{store::registryPath(), plan.rest.fileBytes()}};
    for (const QString &path : std::as_const(plan.files))
        changes << store::removal(path);
    // Only the copies the owner was shown, and only while they are still
    // copies of this vehicle's files.
    for (const QString &copy : std::as_const(plan.copies)) {
        if (conflictCopies.contains(copy))
            changes << store::removal(store::dataPath(copy));
    }
    const store::ChangeResult result =
        store::commitChanges(QCoreApplication::translate("Changes",
                                                         "the deletion of %1").arg(plan.gone.Description), changes);
    if (result.done())
        return store::VehicleEdit::Done;
    if (error) {
        *error = result.outcome == store::ChangeResult::LeftUnfinished
            ? store::changeFailureMessage(QCoreApplication::translate("Changes", "The deletion"), result)
            : result.error;
    }
    return store::VehicleEdit::Failed;
}

QString firstOfMany(const QStringList &items, int shown, qsizetype longest)
{
    QStringList lines;
    for (const QString &item : items.mid(0, shown))
        lines << (item.size() > longest ? item.left(longest - 1) + u'\u2026' : item);
    if (items.size() > shown)
        lines << QCoreApplication::translate("Selection", "... and %n more", nullptr, int(items.size() - shown));
    return lines.join(u'\n');
}

bool readHelpRows(const QString &path, QStringList &rows)
{
    store::RecordReader reader;
    if (!store::RecordReader::open(path, reader))
        return false;
    while (!reader.atEnd()) {
        store::Field field;
        if (!reader.readField(field))
            return false;
        switch (field.kind) {
        case store::Field::Number:
            rows << QString::number(field.number, 'g', 15);
            break;
        default:
            rows << field.text;
            break;
        }
    }
    return true;
}

bool readHelpLines(const QString &path, QStringList &rows)
{
    QByteArray bytes;
    if (!store::readWholeFile(path, bytes))
        return false;
    const QStringList lines = store::decodeText(bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // No row for the line end of the last line.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"'))
            line = line.mid(1, line.size() - 2);
        rows << line;
    }
    return true;
}

} // namespace app
