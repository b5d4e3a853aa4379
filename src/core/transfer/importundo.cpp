/*
 * Keeps a record of the last import into a vehicle's fuel or maintenance log, so that the import
 * can be taken back. recordImport reads the log and its facts file as they stand now, and works
 * out how the import's pending changes will leave them. It then adds a JSON record to those same
 * changes: the bytes from before in base64, a SHA-256 fingerprint of the state after, the row
 * count and any raised odometer reading. lastImport compares that fingerprint with the files as
 * they are now, so any later change to either file's bytes makes the import Overtaken.
 * undoLastImport repeats the check, then commits the restored files, the removal of the record and
 * possibly a lowered mileage as one change.
 */
#include "core/transfer/importundo.h"

#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellogfile.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/store/registrychanges.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace transfer {

namespace {

// The two files an import touches for one stem; they are saved and fingerprinted as a pair.
struct LogFiles {
    QString log;
    QString facts;
};

// Fuel selects the fuel paths, and every other kind falls to the maintenance paths.
LogFiles logFiles(LogKind kind, const QString &stem)
{
    if (kind == LogKind::Fuel)
        return {fuel::fuelLogPath(stem), fuel::fillFactsPath(stem)};
    return {maintlog::maintLogPath(stem), maintlog::entryFactsPath(stem)};
}

// A file's bytes, none when it does not exist; false when it cannot be read.
bool readBytes(const QString &path, std::optional<QByteArray> &out, QString *error)
{
    // Reset first, so that a file that is not there comes back as nullopt, which is distinct from
    // a file that is there but empty.
    out.reset();
    // A missing file is not a failure: the record keeps it as absent.
    if (!store::standsThere(path))
        return true;
    QByteArray bytes;
    QString why;
    if (!store::readWholeFile(path, bytes, &why)) {
        if (error)
            *error = store::fileError(path, why);
        return false;
    }
    out = bytes;
    return true;
}

// The same text for the same two files, a missing file included.
QString fingerprint(const std::optional<QByteArray> &log, const std::optional<QByteArray> &facts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::optional<QByteArray> &bytes : {log, facts}) {
        // Each file adds "+<size>:" and then its bytes, or "-" when it is absent. For example, an
        // absent log with facts "ab" hashes "-+2:ab", while an empty log hashes "+0:+2:ab". An
        // empty file and a missing one therefore differ, and the size prefix fixes where the first
        // file ends.
        hash.addData(bytes ? QByteArrayView("+" + QByteArray::number(bytes->size()) + ":") : QByteArrayView("-"));
        if (bytes)
            hash.addData(*bytes);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QJsonValue savedBytes(const std::optional<QByteArray> &bytes)
{
    // An absent file is saved as JSON null; a present one is saved as a base64 string, "" for an
    // empty file.
    return bytes ? QJsonValue(QString::fromLatin1(bytes->toBase64())) : QJsonValue();
}

std::optional<QByteArray> bytesSaved(const QJsonValue &value)
{
    // Null, a missing key or any non-string value reads back as an absent file, while "" reads
    // back as empty bytes.
    if (!value.isString())
        return std::nullopt;
    return QByteArray::fromBase64(value.toString().toLatin1());
}

QString logName(LogKind kind)
{
    return kind == LogKind::Fuel ? QCoreApplication::translate("ImportUndo",
                                                               "fuel log") : QCoreApplication::translate("ImportUndo", "maintenance log");
}

// valid is set only when the record parsed and holds a string "after"; error is set only when the
// record file exists but could not be read.
struct Record {
    bool valid = false;
    QString error; // why a record that is there cannot be read
    int rows = 0;
    std::optional<QByteArray> log;
    std::optional<QByteArray> facts;
    QString after;
    std::optional<RaisedMileage> raised;
};

// Only a reading of figures alone goes back into carinfo.dat: the record
// lies in the data folder, which travels.
bool isReading(const QString &text)
{
    // At most ten characters and digits only: "52000" passes, while "52,000", " 52000" and ""
    // fail.
    return !text.isEmpty() && text.size() <= 10
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QJsonObject savedRaise(const RaisedMileage &raised)
{
    QJsonObject o;
    o.insert(QLatin1String("before"), raised.before);
    o.insert(QLatin1String("beforeDate"), raised.beforeDate.toString(Qt::ISODate));
    o.insert(QLatin1String("after"), raised.after);
    o.insert(QLatin1String("afterDate"), raised.afterDate.toString(Qt::ISODate));
    return o;
}

std::optional<RaisedMileage> raiseSaved(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    RaisedMileage r{o.value(QLatin1String("before")).toString(),
                    QDate::fromString(o.value(QLatin1String("beforeDate")).toString(), Qt::ISODate),
                    o.value(QLatin1String("after")).toString(),
                    QDate::fromString(o.value(QLatin1String("afterDate")).toString(), Qt::ISODate)};
    // A raise with a non-digit reading or an invalid after date is dropped, so the undo leaves the
    // mileage alone; beforeDate is not checked.
    if (!isReading(r.before) || !isReading(r.after) || !r.afterDate.isValid())
        return std::nullopt;
    return r;
}

Record readRecord(LogKind kind, const QString &stem)
{
    Record r;
    const QString path = lastImportPath(kind, stem);
    // No path or no file means no record: valid stays false and error stays empty, which
    // lastImport reports as nothing to take back.
    if (path.isEmpty() || !store::standsThere(path))
        return r;
    // It holds the log and its facts as they were, each in base64.
    constexpr qint64 kMaxRecordBytes = 3 * store::kMaxDataFileBytes;
    QByteArray bytes;
    QString why;
    if (!store::readWholeFile(path, bytes, &why, kMaxRecordBytes)) {
        r.error = store::fileError(path, why);
        return r;
    }
    // Bytes that are not a JSON object give an empty object, which lacks "after" and so counts as
    // no record, not as an error.
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    if (!o.value(QLatin1String("after")).isString())
        return r;
    r.valid = true;
    // A missing or non-numeric "rows" gives 0.
    r.rows = o.value(QLatin1String("rows")).toInt();
    r.log = bytesSaved(o.value(QLatin1String("log")));
    r.facts = bytesSaved(o.value(QLatin1String("facts")));
    r.after = o.value(QLatin1String("after")).toString();
    r.raised = raiseSaved(o.value(QLatin1String("mileage")));
    return r;
}

// The reading the import raised goes back, unless the owner gave a newer
// one since (or the vehicle is gone): that one stands.
bool lowerRaisedMileage(const QString &stem, const RaisedMileage &raised, QList<store::FileChange> &changes,
                        QString *error)
{
    QList<store::VehicleRecord> vehicles;
    QStringList refused;
    if (!store::readUsableVehicles(vehicles, refused, error))
        return false;
    for (const store::VehicleRecord &v : std::as_const(vehicles)) {
        if (v.FileStem != stem)
            continue;
        // The reading is lowered only while both the trimmed figure and its date still equal what
        // the import left. For example, if the import left "52000" and the owner has since entered
        // "52300", the vehicle is left untouched and the function still succeeds.
        if (v.Mileage.trimmed() != raised.after || v.MileageDate != raised.afterDate)
            return true;
        store::FileChange lowered;
        // The change is addressed by the vehicle's description and joins the same commit as the
        // restored logs.
        if (!store::mileageChange(v.Description, raised.before, raised.beforeDate, lowered, nullptr, error))
            return false;
        changes << lowered;
        return true;
    }
    // No vehicle with this stem means there is nothing to lower, which is not an error.
    return true;
}

} // namespace

QString lastImportPath(LogKind kind, const QString &stem)
{
    return store::vehicleFilePath(stem, kind == LogKind::Fuel ? store::VehicleFile::FuelImport
                                                              : store::VehicleFile::MaintImport);
}

bool recordImport(LogKind kind, const QString &stem, int rows, QList<store::FileChange> &changes,
                  const std::optional<RaisedMileage> &raised, QString *error)
{
    const LogFiles files = logFiles(kind, stem);
    std::optional<QByteArray> logBefore, factsBefore;
    // These reads take the files before the import is written, so callers must call this before
    // committing `changes`.
    if (!readBytes(files.log, logBefore, error) || !readBytes(files.facts, factsBefore, error))
        return false;
    // As the change leaves them: what it writes, else as they are.
    std::optional<QByteArray> logAfter = logBefore, factsAfter = factsBefore;
    // A later change to the same path overrides an earlier one; a file the changes do not touch
    // keeps its current bytes in the fingerprint.
    for (const store::FileChange &c : std::as_const(changes)) {
        if (c.path == files.log)
            logAfter = c.bytes;
        else if (c.path == files.facts)
            factsAfter = c.bytes;
    }
    QJsonObject o;
    o.insert(QLatin1String("rows"), rows);
    o.insert(QLatin1String("log"), savedBytes(logBefore));
    o.insert(QLatin1String("facts"), savedBytes(factsBefore));
    o.insert(QLatin1String("after"), fingerprint(logAfter, factsAfter));
    if (raised)
        o.insert(QLatin1String("mileage"), savedRaise(*raised));
    // The record rides in the import's own change list, so it is written together with the import.
    changes << store::FileChange{lastImportPath(kind, stem), QJsonDocument(o).toJson(QJsonDocument::Compact)};
    return true;
}

LastImport lastImport(LogKind kind, const QString &stem)
{
    LastImport last;
    const Record record = readRecord(kind, stem);
    // A record that exists but cannot be read makes the import Overtaken rather than None.
    if (!record.error.isEmpty()) {
        last.state = LastImport::Overtaken;
        last.why = QCoreApplication::translate("ImportUndo", "The last import cannot be taken back: %1").arg(record.error);
        return last;
    }
    // With no record, state stays None and only the sentence is set.
    if (!record.valid) {
        last.why = QCoreApplication::translate("ImportUndo",
                                               "There is no import into the %1 to take back.").arg(logName(kind));
        return last;
    }
    last.rows = record.rows;
    const LogFiles files = logFiles(kind, stem);
    std::optional<QByteArray> log, facts;
    // readBytes puts the bare file error in last.why, which the next line wraps in the sentence
    // for the owner.
    if (!readBytes(files.log, log, &last.why) || !readBytes(files.facts, facts, &last.why)) {
        last.state = LastImport::Overtaken;
        last.why = QCoreApplication::translate("ImportUndo", "The last import cannot be taken back: %1").arg(last.why);
        return last;
    }
    // Any difference from the saved fingerprint, including a file created or deleted since, means
    // the log changed after the import.
    if (fingerprint(log, facts) != record.after) {
        last.state = LastImport::Overtaken;
        last.why = QCoreApplication::translate("ImportUndo",
                                               "The last import can no longer be taken back: the %1 changed after it.")
                       .arg(logName(kind));
        return last;
    }
    last.state = LastImport::Possible;
    return last;
}

bool undoLastImport(LogKind kind, const QString &stem, QString *error, bool *unfinished)
{
    if (unfinished)
        *unfinished = false;
    // Undo runs the same checks as lastImport, so it refuses exactly when the view would.
    const LastImport last = lastImport(kind, stem);
    if (last.state != LastImport::Possible) {
        if (error)
            *error = last.why;
        return false;
    }
    const Record record = readRecord(kind, stem);
    const LogFiles files = logFiles(kind, stem);
    // Three changes: the log and the facts file get their saved bytes (nullopt for a file that was
    // absent), and the record is removed so that the same import cannot be taken back twice.
    QList<store::FileChange> changes{{files.log, record.log},
                                     {files.facts, record.facts},
                                     store::removal(lastImportPath(kind, stem))};
    // If the vehicles cannot be read, this returns before anything is committed.
    if (record.raised && !lowerRaisedMileage(stem, *record.raised, changes, error))
        return false;
    const store::ChangeResult result =
        store::commitChanges(QCoreApplication::translate("Changes",
                                                         "taking back the import into the %1").arg(logName(kind)), changes);
    if (result.done())
        return true;
    // `unfinished` is set only for LeftUnfinished; other failures pass on the commit's own error.
    if (result.outcome == store::ChangeResult::LeftUnfinished && unfinished)
        *unfinished = true;
    if (error)
        *error = result.outcome == store::ChangeResult::LeftUnfinished
                     ? store::changeFailureMessage(QCoreApplication::translate("Changes",
                         "Taking back the import"), result)
                     : result.error;
    return false;
}

} // namespace transfer
