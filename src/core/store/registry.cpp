/*
 * Reads and writes the vehicle registry file, one vehicle record per line. readLines turns the
 * file into RegistryLines, where each line either holds a usable VehicleRecord or is refused,
 * keeping its original bytes and a reason. The public readers then either stop at the first
 * refusal (readVehiclesFrom) or skip refused lines (readUsableVehicles,
 * completeVehicleFromRegistry). editVehicle and removeRefusedLine read the file on disk again and
 * rewrite it whole from fileBytes, which regenerates usable lines with vehicleLine and puts
 * refused lines back unchanged in their places. AppendVehicle adds one line without reading the
 * file.
 */
#include "core/store/registry.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/values.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace store {

namespace {

void setError(QString *error, const QString &why)
{
    if (error)
        *error = fileError(registryPath(), why);
}

// Reads the seven fields in the order vehicleLine writes them; the && chain stops at the first
// field that fails, leaving the later members of record as they were.
bool readVehicle(RecordReader &reader, VehicleRecord &record)
{
    return reader.readText(record.Year) && reader.readText(record.Description)
        && reader.readText(record.Mileage) && reader.readText(record.GasLog)
        && reader.readText(record.MaintLog) && reader.readText(record.FileStem)
        && reader.readDate(record.MileageDate);
}

} // namespace

QString registryPath()
{
    return dataPath(QStringLiteral("carinfo.dat"));
}

// The field order must match readVehicle, and the line ends in CRLF, so a registry written here
// reads back one vehicle a line.
QString vehicleLine(const VehicleRecord &record)
{
    return RecordWriter()
        .text(record.Year)
        .text(record.Description)
        .text(record.Mileage)
        .text(record.GasLog)
        .text(record.MaintLog)
        .text(record.FileStem)
        .date(record.MileageDate)
        .line();
}

bool readVehicles(QList<VehicleRecord> &out, QString *error)
{
    return readVehiclesFrom(registryPath(), out, error);
}

namespace {

// A line whose stem is another line's with a suffix ("Car.gas" beside
// "Car") would take that vehicle's file as its schedule: deleting it would
// delete the other's log. The longer stem is refused, whichever line comes
// first, so that the vehicle whose files they are keeps them. One look-up a
// line: a registry of thousands of lines is read at once.
void refuseSharedFiles(const QString &path, RegistryLines &file)
{
    // Only usable lines are indexed, keyed by lowered stem so the match ignores case; the first
    // line with a given stem keeps its number, and a later duplicate does not replace it.
    QHash<QString, qsizetype> lineOfStem; // lowered stem: its first usable line
    for (const RegistryLines::Line &line : std::as_const(file.lines)) {
        if (line.refusal.isEmpty() && !lineOfStem.contains(line.record.FileStem.toLower()))
            lineOfStem.insert(line.record.FileStem.toLower(), line.number);
    }
    for (RegistryLines::Line &line : file.lines) {
        if (!line.refusal.isEmpty())
            continue;
        // An empty result means there is no shorter stem to check, and the look-up is skipped.
        const QString shorter = shorterStemSharingFiles(line.record.FileStem);
        const auto other = shorter.isEmpty() ? lineOfStem.cend() : lineOfStem.constFind(shorter);
        if (other == lineOfStem.cend())
            continue;
        line.refusal = fileError(
            path, QCoreApplication::translate("Registry", "line %1: %2")
                      .arg(line.number)
                      .arg(QCoreApplication::translate("VehicleFiles", "the vehicle's file name is refused: %1")
                               .arg(QCoreApplication::translate("Registry",
                                                                "\"%1\" is a file of the vehicle on line %2")
                                        .arg(line.record.FileStem)
                                        .arg(*other))));
        // The record is cleared, so a refused line adds nothing to usable(); fileBytes writes its
        // original bytes instead.
        line.record = {};
    }
}

bool readLines(const QString &path, RegistryLines &out, QString *error)
{
    // Cleared first, so a caller sees no lines when the file cannot be read.
    out.lines.clear();
    QByteArray bytes;
    QString why;
    if (!readWholeFile(path, bytes, &why)) {
        if (error)
            *error = fileError(path, why);
        return false;
    }
    // One vehicle a line: a damaged line is named as itself, not as the
    // fields it would take from the lines after it.
    const QStringList lines = decodeText(bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The trimmed text is parsed, but the untrimmed text becomes bytes below, so a refused
        // line is written back with its leading blanks.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        RecordReader reader(line);
        RegistryLines::Line entry;
        // Kept as the text it reads as: written back in the encoding of the
        // lines around it, so that an older Windows-1252 file does not come
        // back with two encodings in it. A UTF-8 line keeps its bytes.
        entry.bytes = lines.at(i).toUtf8();
        // Counts every line of the file, blank ones included: a registry whose first line is blank
        // gives its first vehicle the number 2.
        entry.number = i + 1;
        // Splitting on LF alone leaves the CR of a CRLF line at its end; it is dropped so that
        // bytes never carries it and fileBytes adds exactly one CRLF.
        if (entry.bytes.endsWith('\r'))
            entry.bytes.chop(1);
        // A line also fails when fields remain after the seventh, because atEnd is false then.
        if (!readVehicle(reader, entry.record) || !reader.atEnd()) {
            // A reader error keeps only what follows its first ": ", dropping the reader's own
            // line number, since the refusal adds the file's line. Running out of fields, or extra
            // fields with no error, gets the generic list of expected fields.
            why = reader.failed() && !reader.errorString().endsWith(QCoreApplication::translate("RecordLine",
                "input past end of file"))
                ? reader.errorString().section(QStringLiteral(": "), 1)
                : QCoreApplication::translate("Registry",
                                              "not a vehicle's line (year, description, mileage, gas log, maintenance "
                                 "log, file name, date)");
        } else {
            // A line whose fields all read can still be refused for its file name.
            why = Stem::problem(entry.record.FileStem);
        }
        if (!why.isEmpty()) {
            entry.refusal = fileError(path, QCoreApplication::translate("Registry", "line %1: %2").arg(i + 1).arg(why));
            entry.record = {};
        }
        out.lines.append(entry);
    }
    // Runs after every line is in, so a shared stem is caught whichever of the two lines comes
    // first.
    refuseSharedFiles(path, out);
    // True even when lines were refused; each caller decides whether a refusal is an error.
    return true;
}

// The records up to the first refused line, which is the error.
bool strictRecords(const RegistryLines &file, QList<VehicleRecord> &out, QString *error)
{
    out.clear();
    // Example: usable, refused, usable lines give out holding the first record only, with error
    // set to the second line's refusal.
    for (const RegistryLines::Line &line : file.lines) {
        if (!line.refusal.isEmpty()) {
            if (error)
                *error = line.refusal;
            return false;
        }
        out.append(line.record);
    }
    return true;
}

bool rewriteRegistry(const RegistryLines &file, QString *error)
{
    QString why;
    // The whole file is written from fileBytes, so refused lines stay where they stood and blank
    // lines are dropped.
    if (!rewriteBytes(registryPath(), file.fileBytes(), &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

} // namespace

QList<VehicleRecord> RegistryLines::usable() const
{
    QList<VehicleRecord> out;
    for (const Line &line : lines) {
        if (line.refusal.isEmpty())
            out.append(line.record);
    }
    return out;
}

QStringList RegistryLines::refused() const
{
    QStringList out;
    for (const Line &line : lines) {
        if (!line.refusal.isEmpty())
            out.append(line.refusal);
    }
    return out;
}

QByteArray RegistryLines::fileBytes() const
{
    QByteArray out;
    // Usable records are regenerated, so their text may differ from what was read; refused lines
    // keep their bytes.
    for (const Line &line : lines)
        out += line.refusal.isEmpty() ? vehicleLine(line.record).toUtf8() : line.bytes + "\r\n";
    return out;
}

bool readRegistryLines(RegistryLines &out, QString *error)
{
    return readLines(registryPath(), out, error);
}

bool readVehiclesFrom(const QString &path, QList<VehicleRecord> &out, QString *error)
{
    RegistryLines file;
    if (!readLines(path, file, error)) {
        out.clear();
        return false;
    }
    return strictRecords(file, out, error);
}

bool readUsableVehicles(QList<VehicleRecord> &out, QStringList &refused, QString *error)
{
    RegistryLines file;
    // On a failed read the lines were cleared, so out and refused come back empty.
    const bool read = readRegistryLines(file, error);
    out = file.usable();
    refused = file.refused();
    return read;
}

VehicleEdit removeRefusedLine(const QByteArray &bytes, QString *error)
{
    RegistryLines file;
    if (!readRegistryLines(file, error))
        return VehicleEdit::Failed;
    // Scans from the end, so the last refused line with these bytes is removed; usable lines are
    // never matched, even when their bytes are equal.
    for (qsizetype i = file.lines.size() - 1; i >= 0; --i) {
        if (file.lines.at(i).refusal.isEmpty() || file.lines.at(i).bytes != bytes)
            continue;
        file.lines.removeAt(i);
        return rewriteRegistry(file, error) ? VehicleEdit::Done : VehicleEdit::Failed;
    }
    setError(error, QStringLiteral("no such line"));
    return VehicleEdit::NotFound;
}

bool completeVehicle(const QList<VehicleRecord> &registry, CurrentVehicleState &current, QString *error)
{
    // Up to the most kept; the last record of its description is the vehicle's.
    const qsizetype kept = std::min<qsizetype>(registry.size(), kMaxVehicles);
    // Every matching record overwrites current, so the last match among the first 50 wins; with no
    // match, current is left untouched and the result is true.
    for (qsizetype i = 0; i < kept; ++i) {
        const VehicleRecord &record = registry.at(i);
        if (record.Description != current.Description)
            continue;
        qint32 mileage = 0;
        // A matching record with an out-of-range mileage fails the whole call even when a later
        // record matches, and current may already hold an earlier match's values.
        if (!toInt32(Val(record.Mileage), mileage)) {
            setError(error, QCoreApplication::translate("Registry", "line %1: mileage out of range").arg(i + 1));
            return false;
        }
        // Its place in the list, from 1: with descriptions A, B, A and current A, RegistryIndex
        // becomes 3. Refused lines are not in the list, so this can differ from the file's line
        // number.
        current.RegistryIndex = qint32(i + 1);
        current.Mileage = mileage;
        current.FileStem = record.FileStem;
        current.GasLogOn = record.GasLog == QLatin1String("YES");
        current.MaintLogOn = record.MaintLog == QLatin1String("YES");
        current.MileageDate = record.MileageDate;
    }
    return true;
}

bool completeVehicleFromRegistry(QList<VehicleRecord> &registry, CurrentVehicleState &current, QString *error)
{
    RegistryLines file;
    // registry is filled even on a failed read; it is empty then, so completeVehicle changes
    // nothing.
    const bool read = readRegistryLines(file, error);
    registry = file.usable();
    // The records read before a fault still complete the vehicle.
    if (!completeVehicle(registry, current, error) || !read)
        return false;
    if (registry.isEmpty()) {
        setError(error, QCoreApplication::translate("Registry", "no vehicle registered"));
        return false;
    }
    // Checked after completion: a vehicle that matches only past the 50th record is not completed,
    // and the call fails here.
    if (registry.size() > kMaxVehicles) {
        setError(error, QCoreApplication::translate("Registry", "more than %1 vehicles").arg(kMaxVehicles));
        return false;
    }
    return true;
}

bool WriteRegistry(const QList<VehicleRecord> &registry, QString *error)
{
    QStringList lines;
    for (const VehicleRecord &record : registry)
        lines << vehicleLine(record);
    QString why;
    if (!rewriteFile(registryPath(), lines, &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

VehicleEdit editVehicle(const std::function<bool(const VehicleRecord &)> &matches,
                        const std::function<void(VehicleRecord &)> &change, VehicleRecord *found,
                        QList<VehicleRecord> *written, QString *error)
{
    RegistryLines file;
    if (!readRegistryLines(file, error))
        return VehicleEdit::Failed;
    qsizetype index = -1;
    // The loop runs to the end, so index ends at the last usable matching line.
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (file.lines.at(i).refusal.isEmpty() && matches(file.lines.at(i).record))
            index = i;
    }
    if (index < 0) {
        setError(error, QCoreApplication::translate("Registry", "no such vehicle"));
        return VehicleEdit::NotFound;
    }
    // found receives the record before change runs.
    if (found)
        *found = file.lines.at(index).record;
    // With no change the line is removed, and the rewrite below writes the remaining lines,
    // refused ones included.
    if (change)
        change(file.lines[index].record);
    else
        file.lines.removeAt(index);
    if (!rewriteRegistry(file, error))
        return VehicleEdit::Failed;
    // Taken from the edited lines, without reading the file again.
    if (written)
        *written = file.usable();
    return VehicleEdit::Done;
}

VehicleEdit setVehicleMileage(const QString &description, const QString &mileage, const QDate &date,
                              QList<VehicleRecord> *written, QString *error)
{
    // Matches by exact description; because editVehicle takes the last match, only that record's
    // mileage and date change.
    return editVehicle([&](const VehicleRecord &r) { return r.Description == description; },
                       [&](VehicleRecord &r) {
                           r.Mileage = mileage;
                           r.MileageDate = date;
                       },
                       nullptr, written, error);
}

bool AppendVehicle(const VehicleRecord &record, QString *error)
{
    QString why;
    // The line is added without reading the file, so neither the 50-vehicle limit nor the
    // file-name checks of readLines apply until the registry is next read.
    if (!appendLine(registryPath(), vehicleLine(record), &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

} // namespace store
