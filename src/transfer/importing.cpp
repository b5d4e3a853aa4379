/*
 * Turns the rows of a parsed CSV file into a preview of what an import would add to a fuel or
 * maintenance log, and then writes that preview into the log. Import::open reads the file and the
 * whole log, places the columns by their header names and builds the preview; setColumn builds it
 * again. commit reads the log once more and rewrites it only if it still equals the snapshot the
 * preview was made from. Every data row must have a readable date and odometer, then passes the
 * kind's own checks in a fixed order. Each refused row keeps its file line and reason. Accepted
 * fuel-ups are merged with the log by odometer and given an Mpg; maintenance entries are appended
 * in file order.
 */
#include "transfer/importing.h"

#include "fuel/fuellogfile.h"
#include "fuel/fuelrules.h"
#include "maintlog/maintlogfile.h"
#include "store/recordline.h"
#include "store/schedule.h"
#include "store/values.h"
#include "ui/dates.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace transfer {

namespace {

// Far more than 1500 rows of any log; a bigger file is not a log.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Lowercases the name and drops every whitespace character, so "Odo Meter " and "ODOMETER" both
// become "odometer" and header matching ignores case and blanks.
QString normalised(const QString &name)
{
    QString n;
    for (const QChar c : name) {
        if (!c.isSpace())
            n += c.toLower();
    }
    return n;
}

// The first name in each list is the one needName shows. Description leaves the switch through its
// break and gets the final return, as would any value the cases miss.
QStringList headerNames(Need need)
{
    switch (need) {
    case Need::Date: return {QStringLiteral("date")};
    case Need::Odometer: return {QStringLiteral("odometer"), QStringLiteral("mileage")};
    // Volumes in the vehicle's own units, whatever the column says.
    case Need::Gallons:
        return {QStringLiteral("gallons"), QStringLiteral("volume"), QStringLiteral("quantity"),
                QStringLiteral("litres"), QStringLiteral("liters"), QStringLiteral("imperial_gallons")};
    case Need::Description: break;
    }
    return {QStringLiteral("description"), QStringLiteral("notes")};
}

// A negative column (an unplaced need is -1) or one past the row's end gives an empty string, so a
// short row reads as empty cells rather than failing.
QString field(const CsvRow &row, int column)
{
    return column >= 0 && column < row.fields.size() ? row.fields.at(column) : QString();
}

// A row with no fields at all also counts as blank (all_of over an empty range is true), so such
// rows are skipped without a refusal.
bool isBlankRow(const CsvRow &row)
{
    return std::all_of(row.fields.begin(), row.fields.end(),
                       [](const QString &f) { return f.trimmed().isEmpty(); });
}

// Entries match on date, mileage and description only; the same test refuses duplicates in the
// preview and compares the log in commit.
bool sameEntry(const maintlog::LogEntry &a, const maintlog::LogEntry &b)
{
    return a.EntryDate == b.EntryDate && a.Mileage == b.Mileage && a.Description == b.Description;
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// Only a non-negative whole value that fits qint32 passes; "12.5" is refused because it differs
// from its floor, and "-5" because it is below zero.
bool readOdometer(const QString &text, qint32 &out)
{
    double value = 0;
    return fuel::readWholeNumber(text, value) && value >= 0 && value == std::floor(value)
           && store::toInt32(value, out);
}

// What every row of both logs must hold; false with the reason.
bool readDateAndOdometer(const CsvRow &row, const ColumnMap &map, QDate &date, qint32 &odometer,
                         QString &reason)
{
    // Checked first so that a row cut short by an unclosed quote gets that reason and not a
    // misleading date error.
    if (row.unclosed) {
        reason = QStringLiteral("a quoted field is not closed before the end of the file");
        return false;
    }
    // Both reasons quote the raw cell, so the owner sees exactly what could not be read.
    date = readImportDate(field(row, map.date));
    if (!date.isValid()) {
        reason = QStringLiteral("unreadable date %1").arg(quoted(field(row, map.date)));
        return false;
    }
    if (!readOdometer(field(row, map.odometer), odometer)) {
        reason = QStringLiteral("unreadable odometer %1").arg(quoted(field(row, map.odometer)));
        return false;
    }
    return true;
}

// With a limit of 500 and "entries" this reads "the log is full: it can hold at most 500 entries".
QString fullReason(int limit, const char *what)
{
    return QStringLiteral("the log is full: it can hold at most %1 %2").arg(limit).arg(QLatin1String(what));
}

// Sets problem and returns false when a need has no column, or when the file has no data rows; the
// missing columns are reported first.
bool startPreview(ImportPreview &preview, const QList<CsvRow> &rows, const ColumnMap &map, LogKind kind)
{
    const QList<Need> missing = unplaced(map, kind);
    if (!missing.isEmpty()) {
        QStringList names;
        for (Need n : missing)
            names << needName(n);
        preview.problem = QStringLiteral("Choose the column that holds: %1.").arg(names.join(QStringLiteral(", ")));
        return false;
    }
    // Row 0 is the header, so a file with only a header has fewer than two rows.
    if (rows.size() < 2) {
        preview.problem = QStringLiteral("The file holds no rows below its header.");
        return false;
    }
    // ready stays true even when every row is later refused, which is why commit also requires
    // acceptedLines.
    preview.ready = true;
    return true;
}

} // namespace

int importLimit(LogKind kind)
{
    return kind == LogKind::Fuel ? fuel::kMaxFuelRecords : maintlog::kMaxLogEntries;
}

// unplaced reports missing needs in this order, and the "Choose the column" sentence follows it.
QList<Need> needs(LogKind kind)
{
    if (kind == LogKind::Fuel)
        return {Need::Date, Need::Odometer, Need::Gallons};
    return {Need::Date, Need::Odometer, Need::Description};
}

QString needName(Need need)
{
    return headerNames(need).constFirst();
}

// Returns a reference so findColumns and setColumn can assign through it; Description and any
// value the cases miss map to description.
int &ColumnMap::at(Need need)
{
    switch (need) {
    case Need::Date: return date;
    case Need::Odometer: return odometer;
    case Need::Gallons: return gallons;
    case Need::Description: break;
    }
    return description;
}

// The const overload reuses the other one through const_cast; it only reads the field it gets
// back.
int ColumnMap::at(Need need) const
{
    return const_cast<ColumnMap *>(this)->at(need);
}

// For each need, the first header column whose normalised name is in that need's list wins; later
// matching columns are ignored, and needs with no match stay -1.
ColumnMap findColumns(const QStringList &header, LogKind kind)
{
    ColumnMap map;
    for (Need need : needs(kind)) {
        const QStringList names = headerNames(need);
        for (int i = 0; i < header.size(); ++i) {
            if (names.contains(normalised(header.at(i)))) {
                map.at(need) = i;
                break;
            }
        }
    }
    return map;
}

QList<Need> unplaced(const ColumnMap &map, LogKind kind)
{
    QList<Need> missing;
    for (Need need : needs(kind)) {
        if (map.at(need) < 0)
            missing << need;
    }
    return missing;
}

// yyyy-MM-dd is tried first and ui::parseDate after it. The result is then written back in that
// form and read by store::parseRecordDate, and any date that does not come back equal gives an
// invalid QDate.
QDate readImportDate(const QString &text)
{
    const QString t = text.trimmed();
    const QDate iso = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    const QDate date = iso.isValid() ? iso : ui::parseDate(t);
    // Only a date the log's own line reads back (no negative or five-digit year).
    if (!date.isValid() || store::parseRecordDate(date.toString(QStringLiteral("yyyy-MM-dd"))) != date)
        return {};
    return date;
}

// Each data row passes its checks in order, and the first failure becomes its refusal. Accepted
// rows are merged with the log, and the merged list yields fuelAdded, fuelLog and fuelLines.
ImportPreview previewFuelImport(const QList<CsvRow> &rows, const ColumnMap &map,
                                const QList<fuel::FuelRecord> &log)
{
    ImportPreview preview;
    if (!startPreview(preview, rows, map, LogKind::Fuel))
        return preview;
    const int limit = importLimit(LogKind::Fuel);

    // Imported fuel-ups stay in double precision, as the fuel-up dialog
    // appends them.
    struct Accepted {
        fuel::FuelUpRecord record;
        int line;
    };
    QList<Accepted> accepted;
    // Starts at 1 to skip the header row.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const CsvRow &row = rows.at(i);
        if (isBlankRow(row))
            continue;
        fuel::FuelUpRecord r;
        QString reason;
        double gallons = 0;
        const QString gallonsText = field(row, map.gallons);
        // The branch is empty because readDateAndOdometer has already set the reason; the else-if
        // chain stops at the first check that fails.
        if (!readDateAndOdometer(row, map, r.FuelDate, r.Mileage, reason)) {
        } else if (!fuel::readWholeNumber(gallonsText, gallons)) {
            reason = QStringLiteral("unreadable gallons %1").arg(quoted(gallonsText));
        } else if (gallons < 0) {
            reason = QStringLiteral("gallons below zero %1").arg(quoted(gallonsText));
        } else if (std::any_of(log.begin(), log.end(), [&r](const fuel::FuelRecord &x) {
                       return x.FuelDate == r.FuelDate && x.Mileage == r.Mileage;
                   })) {
            reason = QStringLiteral("the log already holds a fuel-up on this date at this odometer");
        } else if (!accepted.isEmpty() && r.Mileage < accepted.constLast().record.Mileage) {
            reason = QStringLiteral("the odometer goes backwards: %1 after %2 on line %3")
                         .arg(r.Mileage)
                         .arg(accepted.constLast().record.Mileage)
                         .arg(accepted.constLast().line);
        } else if (log.size() + accepted.size() >= limit) {
            reason = fullReason(limit, "fuel-ups");
        }
        if (!reason.isEmpty()) {
            preview.refused << Refusal{row.line, reason};
            continue;
        }
        // Gallons go into the record only once every check has passed.
        r.Gallons = gallons;
        accepted << Accepted{r, row.line};
    }

    // Merged in odometer order: the log's records first among equal readings.
    struct Slot {
        fuel::FuelUpRecord record;
        int line;      // 0 for a record of the log
        qsizetype own; // the log's record, for line 0
    };
    QList<Slot> merged;
    for (qsizetype i = 0; i < log.size(); ++i)
        merged << Slot{log.at(i), 0, i};
    for (const Accepted &a : accepted)
        merged << Slot{a.record, a.line, -1};
    // stable_sort keeps insertion order among equal readings. Log records were inserted first, so
    // they come before imported rows with the same odometer, and imported rows keep their file
    // order.
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Slot &x, const Slot &y) { return x.record.Mileage < y.record.Mileage; });
    // Mpg is computed only for imported slots, and only after the sort. Its predecessor is
    // whatever slot sits just before it, which may be a log record or another imported row.
    for (qsizetype i = 0; i < merged.size(); ++i) {
        Slot &s = merged[i];
        if (s.line == 0)
            continue;
        // As the fuel-up dialog computes it from the fuel-up before; a first
        // record or one without gallons is a starting point, as the log's
        // own first record is.
        s.record.Mpg = i == 0 || !(s.record.Gallons > 0)
                           ? 0
                           : fuel::fuelUpMpg(s.record.Mileage, merged.at(i - 1).record.Mileage, s.record.Gallons);
        preview.fuelAdded << s.record;
        preview.acceptedLines << s.line;
    }
    // Log records keep their stored values and are written by fuelLineSingle. Added ones are
    // narrowed to float for fuelLog but written at double precision by fuelLineDouble.
    for (const Slot &s : merged) {
        if (s.line == 0) {
            preview.fuelLog << log.at(s.own);
            preview.fuelLines << fuel::fuelLineSingle(log.at(s.own));
        } else {
            preview.fuelLog << fuel::FuelRecord{s.record.FuelDate, s.record.Mileage, float(s.record.Gallons),
                                                float(s.record.Mpg)};
            preview.fuelLines << fuel::fuelLineDouble(s.record);
        }
    }
    return preview;
}

ImportPreview previewMaintenanceImport(const QList<CsvRow> &rows, const ColumnMap &map,
                                       const QList<maintlog::LogEntry> &log)
{
    ImportPreview preview;
    if (!startPreview(preview, rows, map, LogKind::Maintenance))
        return preview;
    const int limit = importLimit(LogKind::Maintenance);

    for (qsizetype i = 1; i < rows.size(); ++i) {
        const CsvRow &row = rows.at(i);
        if (isBlankRow(row))
            continue;
        maintlog::LogEntry e;
        QString reason;
        // Notes are gathered per row and reach the preview only if the row is accepted.
        QStringList notes;
        // On failure readDateAndOdometer has already set the reason, and the row is refused below.
        if (readDateAndOdometer(row, map, e.EntryDate, e.Mileage, reason)) {
            QString text = field(row, map.description);
            // The log's line has no escape for a double quote nor room for a
            // line break; the record writer would change them silently.
            if (text.contains(u'"')) {
                text.replace(u'"', u'\'');
                notes << QStringLiteral("line %1: double quotes in the description become apostrophes")
                             .arg(row.line);
            }
            // "\r\n" is replaced first so that a CRLF becomes one blank, not two.
            if (text.contains(u'\n') || text.contains(u'\r')) {
                text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
                text.replace(u'\r', u' ');
                text.replace(u'\n', u' ');
                notes << QStringLiteral("line %1: line breaks in the description become blanks").arg(row.line);
            }
            // The length is measured by store::characterCount, and the cut keeps
            // store::firstCharacters of that many.
            if (store::characterCount(text) > store::kDescriptionLength) {
                text = store::firstCharacters(text, store::kDescriptionLength);
                notes << QStringLiteral("line %1: description cut to its first %2 characters")
                             .arg(row.line)
                             .arg(store::kDescriptionLength);
            }
            e.Description = text;
            // The duplicate test runs on the altered description, so it compares what would
            // actually be stored.
            if (std::any_of(log.begin(), log.end(), [&e](const maintlog::LogEntry &x) { return sameEntry(x, e); }))
                reason = QStringLiteral("the log already holds this entry");
            else if (log.size() + preview.entriesAdded.size() >= limit)
                reason = fullReason(limit, "entries");
        }
        if (!reason.isEmpty()) {
            preview.refused << Refusal{row.line, reason};
            continue;
        }
        preview.notes << notes;
        preview.entriesAdded << e;
        preview.acceptedLines << row.line;
    }
    // Accepted entries follow the log in file order, without sorting.
    preview.maintLog = log + preview.entriesAdded;
    return preview;
}

// rows is assigned only on success; error may be null.
bool readCsvFile(const QString &path, QList<CsvRow> &rows, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The file could not be read: %1").arg(file.errorString());
        return false;
    }
    // The size is checked before readAll, so an oversized file is never loaded; the message shows
    // kMaxFileBytes in whole MB (16).
    if (file.size() > kMaxFileBytes) {
        if (error)
            *error = QStringLiteral("The file is too large to be a log (more than %1 MB).")
                         .arg(kMaxFileBytes / (1024 * 1024));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("The file could not be read: %1").arg(file.errorString());
        return false;
    }
    // The bytes are decoded to text first and then split into rows.
    rows = parseCsv(decodeCsv(bytes));
    return true;
}

Import::Import(LogKind kind, QString stem) : m_kind(kind), m_stem(std::move(stem)) {}

// Clears the previous problem first. The log is read whole and kept as the snapshot commit
// compares against; on any failure the earlier rows may already be replaced.
bool Import::open(const QString &path)
{
    m_problem.clear();
    if (!readCsvFile(path, m_rows, &m_problem))
        return false;
    if (m_rows.isEmpty()) {
        m_problem = QStringLiteral("The file is empty.");
        return false;
    }
    // Adding means rewriting the log; one that was not read whole would lose
    // what was not read.
    if (m_kind == LogKind::Fuel) {
        const fuel::FuelLogRead log = fuel::readFuelLog(m_stem, -1);
        if (!log.complete) {
            m_problem = QStringLiteral("The fuel log could not be read whole, so nothing can be added to it: %1")
                            .arg(log.error);
            return false;
        }
        m_fuelLog = log.records;
    } else {
        const maintlog::MaintLogRead log = maintlog::readMaintLog(m_stem, -1);
        if (!log.complete) {
            m_problem =
                QStringLiteral("The maintenance log could not be read whole, so nothing can be added to it: %1")
                    .arg(log.error);
            return false;
        }
        m_maintLog = log.entries;
    }
    // Columns are found again on every open, replacing any that setColumn placed before.
    m_columns = findColumns(header(), m_kind);
    rebuild();
    return true;
}

QStringList Import::header() const
{
    return m_rows.isEmpty() ? QStringList() : m_rows.constFirst().fields;
}

// Any integer is accepted; a column past the row's width reads as empty cells, so every row is
// refused for that need.
void Import::setColumn(Need need, int column)
{
    m_columns.at(need) = column;
    rebuild();
}

// Always uses the log as read by open, not the log as it is now.
void Import::rebuild()
{
    m_preview = m_kind == LogKind::Fuel ? previewFuelImport(m_rows, m_columns, m_fuelLog)
                                        : previewMaintenanceImport(m_rows, m_columns, m_maintLog);
}

// Refuses when the preview is not ready or accepted nothing. It then reads the log again and
// compares it with the snapshot before writing the lines or entries computed in the preview.
bool Import::commit(QString *error) const
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!m_preview.ready || m_preview.acceptedLines.isEmpty())
        return fail(QStringLiteral("There are no rows to add."));
    // The preview was made from the log as it stood; a fuel-up or an entry
    // added meanwhile would be written over.
    const QString changed = QStringLiteral("The log changed while the preview was open. Nothing was added; "
                                           "please import the file again.");
    if (m_kind == LogKind::Fuel) {
        const fuel::FuelLogRead now = fuel::readFuelLog(m_stem, -1);
        // Compared as whole record lists; any record added, removed or changed since open stops
        // the write.
        if (!now.complete || now.records != m_fuelLog)
            return fail(changed);
        return fuel::rewriteFuelLogLines(m_stem, m_preview.fuelLines, error);
    }
    const maintlog::MaintLogRead now = maintlog::readMaintLog(m_stem, -1);
    // The sizes are compared first because three-iterator std::equal walks only as many entries as
    // the new read holds.
    if (!now.complete || now.entries.size() != m_maintLog.size()
        || !std::equal(now.entries.begin(), now.entries.end(), m_maintLog.begin(), sameEntry))
        return fail(changed);
    return maintlog::rewriteMaintLog(m_stem, m_preview.maintLog, error);
}

} // namespace transfer
