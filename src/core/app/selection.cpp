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

store::VehicleEdit deleteVehicle(const QString &entry, QString *error)
{
    store::RegistryLines file;
    if (!store::readRegistryLines(file, error))
        return store::VehicleEdit::Failed;
    qsizetype index = -1;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (file.lines.at(i).refusal.isEmpty() && vehicleEntry(file.lines.at(i).record) == entry)
            index = i;
    }
    if (index < 0) {
        if (error)
            *error = store::fileError(store::registryPath(), QCoreApplication::translate("Selection",
                "no such vehicle"));
        return store::VehicleEdit::NotFound;
    }
    const store::VehicleRecord gone = file.lines.takeAt(index).record;
    QList<store::FileChange> changes{{store::registryPath(), file.fileBytes()}};
    // Every file of the vehicle goes with its line, or none does; files
    // another line still names stay theirs, and so do files a refused line
    // may name: it cannot be read, so any mention of the stem counts.
    const QList<store::VehicleRecord> records = file.usable();
    const bool shared = std::any_of(records.cbegin(), records.cend(), [&](const store::VehicleRecord &r) {
        return r.FileStem.compare(gone.FileStem, Qt::CaseInsensitive) == 0;
    }) || std::any_of(file.lines.cbegin(), file.lines.cend(), [&](const store::RegistryLines::Line &l) {
        return !l.refusal.isEmpty() && store::decodeText(l.bytes).contains(gone.FileStem, Qt::CaseInsensitive);
    });
    if (!shared) {
        using store::VehicleFile;
        const store::Stem stem(gone.FileStem);
        changes << store::removal(store::vehicleFilePath(stem, VehicleFile::Schedule))
                << store::removal(store::vehicleFilePath(stem, VehicleFile::Units))
                << store::removal(store::vehicleFilePath(stem, VehicleFile::Estimates));
        // A log whose flag is off is not the vehicle's and stays with its
        // facts; the facts of a log that is gone go, so that a later vehicle
        // of the stem does not inherit them.
        for (const auto &[log, facts, on] : {std::tuple{VehicleFile::FuelLog, VehicleFile::FuelFacts, gone.GasLog},
                                             std::tuple{VehicleFile::MaintLog, VehicleFile::MaintFacts, gone.MaintLog}}) {
            const QString logPath = store::vehicleFilePath(stem, log);
            const bool own = on == QLatin1String("YES");
            if (own)
                changes << store::removal(logPath);
            if (own || !QFileInfo::exists(logPath))
                changes << store::removal(store::vehicleFilePath(stem, facts));
        }
    }
    const store::ChangeResult result =
        store::commitChanges(QCoreApplication::translate("Changes",
                                                         "the deletion of %1").arg(gone.Description), changes);
    if (result.done())
        return store::VehicleEdit::Done;
    if (error) {
        *error = result.outcome == store::ChangeResult::LeftUnfinished
            ? store::changeFailureMessage(QCoreApplication::translate("Changes", "The deletion"), result)
            : result.error;
    }
    return store::VehicleEdit::Failed;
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
