#pragma once
// Bringing a CSV file into a log: the columns found by their header names,
// a preview of the rows that will be added and of each row refused with its
// line and reason, and the one atomic rewrite of the log that adds them.
#include "fuel/fuellog.h"
#include "maintlog/maintlog.h"
#include "transfer/csv.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace transfer {

enum class LogKind { Fuel, Maintenance };

// The largest log an import may leave: the log's own limit, which the main
// screen and the viewer still read whole.
int importLimit(LogKind kind);

// What a log needs from a file, in this order: date, odometer, and gallons
// (fuel) or description (maintenance).
enum class Need { Date, Odometer, Gallons, Description };
QList<Need> needs(LogKind kind);
QString needName(Need need);

// Column of each need in the file, -1 where none was placed.
struct ColumnMap {
    int date = -1;
    int odometer = -1;
    int gallons = -1;
    int description = -1;

    int &at(Need need);
    int at(Need need) const;
};

// Places the needs by header name, case and blanks ignored: "date";
// "odometer" or "mileage"; "gallons", "volume" or "quantity";
// "description" or "notes". The first matching column wins.
ColumnMap findColumns(const QStringList &header, LogKind kind);
// The needs of the kind that have no column.
QList<Need> unplaced(const ColumnMap &map, LogKind kind);

// A date as yyyy-mm-dd, or as the system's short form (and the other forms
// a date box takes).
QDate readImportDate(const QString &text);

struct Refusal {
    int line = 0;
    QString reason;
};

struct ImportPreview {
    bool ready = false; // false: nothing can be imported, see problem
    QString problem;
    QList<Refusal> refused;
    QStringList notes; // what was changed in an accepted row, with its line
    QList<int> acceptedLines;
    // Fuel: the accepted fuel-ups with their Mpg, in odometer order (lines
    // in acceptedLines follow that order), and the whole log after the merge.
    QList<fuel::FuelUpRecord> fuelAdded;
    QList<fuel::FuelRecord> fuelLog;
    // The merged log's record lines: the log's records as a rewrite writes
    // what was read, the added ones as the fuel-up dialog appends them.
    QStringList fuelLines;
    // Maintenance: the accepted entries in file order and the log after them.
    QList<maintlog::LogEntry> entriesAdded;
    QList<maintlog::LogEntry> maintLog;
};

// Checks every data row of a parsed file (its first row is the header)
// against the log as it stands and against the rows accepted before it.
ImportPreview previewFuelImport(const QList<CsvRow> &rows, const ColumnMap &map,
                                const QList<fuel::FuelRecord> &log);
ImportPreview previewMaintenanceImport(const QList<CsvRow> &rows, const ColumnMap &map,
                                       const QList<maintlog::LogEntry> &log);

// Reads a CSV file whole; false with a sentence for the owner when it cannot.
bool readCsvFile(const QString &path, QList<CsvRow> &rows, QString *error);

// One import as the viewers run it: the file, the log as read, the columns
// and the preview, made again whenever the columns change.
class Import {
public:
    Import(LogKind kind, QString stem);

    // Reads the file and the log; false with a sentence in problem().
    bool open(const QString &path);
    LogKind kind() const { return m_kind; }
    QString stem() const { return m_stem; }
    QStringList header() const;
    const ColumnMap &columns() const { return m_columns; }
    void setColumn(Need need, int column);
    const ImportPreview &preview() const { return m_preview; }
    QString problem() const { return m_problem; }

    // Rewrites the log once, atomically, with the accepted rows; false (the
    // log unchanged) when nothing is to be added or the write fails.
    bool commit(QString *error = nullptr) const;

private:
    void rebuild();

    LogKind m_kind;
    QString m_stem;
    QList<CsvRow> m_rows;
    ColumnMap m_columns;
    QList<fuel::FuelRecord> m_fuelLog;
    QList<maintlog::LogEntry> m_maintLog;
    ImportPreview m_preview;
    QString m_problem;
};

} // namespace transfer
