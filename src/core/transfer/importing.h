#pragma once
// Bringing a CSV file into a log: the file's form (encoding, separator,
// header) and its columns found, a preview of the rows that will be added,
// of the rows worth a second look and of each row refused with its line and
// reason, and the one change of the log and its facts that adds them.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlog.h"
#include "core/store/units.h"
#include "core/transfer/cells.h"
#include "core/transfer/columns.h"
#include "core/transfer/csv.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace transfer {

// The largest log an import may leave: the log's own limit, which the main
// screen and the viewer still read whole.
int importLimit(LogKind kind);

// Refusals and notes beyond this many are counted, not listed.
constexpr int kListedRows = 500;

// What the checks know of the vehicle whose log receives the rows.
struct ImportVehicle {
    QString stem;
    QString description;
    int year = 0; // its model year; 0 when unknown
    store::VehicleUnits units;
};
// The vehicle of these files, as the registry and its units file have it.
ImportVehicle importVehicle(const QString &stem);

// A file as the import reads it: its text, separator and header row, and
// where its data end.
struct ImportFile {
    QString text;
    QChar separator = u',';
    QStringList header;
    int headerLine = 0;
    int endLine = 0;    // the first line past the data, 0 for the end of the file
    QString section;    // the title of the section read ("Log" of "## Log"), if the file has sections
    int sectionLine = 0;
    QString dateForm;   // the form of its dates where a section names it ("M/d/yyyy" of "Date Format")
    int dateFormLine = 0;
    bool wide = false;  // the header has more than kMaxColumns columns
    bool utf16 = false;

    // A line of the data below the header.
    bool holdsData(int line) const { return line > headerLine && (endLine == 0 || line < endLine); }
};
// False with a sentence for the owner when the bytes are no CSV file, or a
// file whose header has but one column. A file in sections ("##Refuelling",
// "## Vehicle" then "## Log", or a title of one cell after a blank line:
// "Metadata", "Vehicles", "Fill-Up Records") is read from the section whose
// header names most of what the log of `kind` needs; title lines of one cell
// before a header are passed over. A section with a "Date Format" column
// names the form of the file's dates.
bool readImportFile(const QByteArray &bytes, ImportFile &out, QString *problem, LogKind kind = LogKind::Fuel);

// What the owner decides in the preview.
struct ImportChoices {
    ColumnMap columns;
    DateOrder dateOrder = DateOrder::Unknown; // needed when the dates cannot tell
    QString vehicle; // the value of a column naming several vehicles whose rows are read
    QSet<int> left;  // lines of rows to check that the owner leaves out
    // Whether a column named only "price" holds the total paid; none while
    // its figures decide.
    std::optional<bool> plainPriceIsTotal;
    // Whether the tank was full at the log's reading without fuel that the
    // first imported fill-up follows (ImportPreview::startReading).
    bool fullAtStart = false;
};

struct Refusal {
    int line = 0;
    QString reason;
};

// A row that is added unless the owner leaves it out: the fuel-up dialog
// would have asked about it.
struct Check {
    int line = 0;
    QString reason;
    bool included = true;
};

struct ImportPreview {
    bool ready = false; // false: nothing can be imported, see problem
    QString problem;
    DateEvidence dates;
    DateOrder dateOrder = DateOrder::Unknown; // the order the dates are read in
    QStringList vehicles; // the values of a column naming more than one vehicle
    QString vehicle;      // the one whose rows are read
    QList<Refusal> refused; // the first kListedRows by line
    int refusedCount = 0;
    QList<Check> checks;
    QStringList notes; // the file's form and units, then each row changed or merged
    // A column named only "price" (see FillUpColumns), -1 for none; whether it
    // is read as the total paid, and whether neither its figures nor the
    // owner said so.
    int plainPrice = -1;
    bool plainPriceIsTotal = false;
    bool plainPriceUnclear = false;
    DecimalEvidence amounts; // the decimal mark of the file's amounts and volumes
    // The log's reading without fuel (the registration's) that the first
    // imported fill-up follows, -1 for none. How full the tank was there is
    // unknown, so that fill-up starts the first stretch and has no economy,
    // as in the tracker that wrote it, unless the owner says the tank was full.
    qint32 startReading = -1;
    QDate startDate;
    QList<int> acceptedLines;
    // Fuel: the accepted fuel-ups with their Mpg, in odometer order (lines
    // in acceptedLines follow that order), and the whole log after the
    // merge; the facts of each (full, missed, price and total), aligned.
    QList<fuel::FuelUpRecord> fuelAdded;
    QList<fuel::FillFacts> fuelAddedFacts;
    QList<fuel::FuelRecord> fuelLog;
    QList<fuel::FillFacts> fuelLogFacts;
    // The merged log's record lines: the log's records as a rewrite writes
    // what was read, the added ones as the fuel-up dialog appends them; and
    // the lines of their facts file, keyed the same way (none while no
    // fuel-up has a fact).
    QStringList fuelLines;
    QStringList fuelFactLines;
    // Maintenance: the accepted entries in the order added and the log
    // after them, each with its cost; the lines of the costs file.
    QList<maintlog::LogEntry> entriesAdded;
    QList<maintlog::EntryFacts> entriesAddedFacts;
    QList<maintlog::LogEntry> maintLog;
    QList<maintlog::EntryFacts> maintLogFacts;
    QStringList maintFactLines;
};

// Checks every data row of a file against the log as it stands (with its
// facts, aligned), the vehicle, today and the rows before it and after it. A fuel row's
// economy is the fuel-up dialog's: a partial fill-up or one after a missed
// fill-up has none (0 in its line) and nothing to question; a full tank
// after top-ups counts every volume since the last full tank. It is compared
// with the log's average, or, for a log too short to have one, with the
// middle stretch of the log and the file together, so that one wrong row is
// the row listed and not its neighbours.
ImportPreview previewFuelImport(const ImportFile &file, const ImportChoices &choices,
                                const ImportVehicle &vehicle, const QList<fuel::FuelRecord> &log,
                                const QList<fuel::FillFacts> &logFacts = {});
ImportPreview previewMaintenanceImport(const ImportFile &file, const ImportChoices &choices,
                                       const ImportVehicle &vehicle, const QList<maintlog::LogEntry> &log,
                                       const QList<maintlog::EntryFacts> &logFacts = {});

// The smallest fill-up that the log's two decimals still show.
constexpr double kSmallestFillUp = 0.01;

// One import as the viewers run it: the file, the log as read, the owner's
// choices and the preview, made again whenever a choice changes.
class Import {
public:
    Import(LogKind kind, QString stem);

    // Reads the file, the vehicle, the log and its facts; false with a
    // sentence in problem(), also when the log or its facts cannot be read.
    bool open(const QString &path);
    LogKind kind() const { return m_kind; }
    QString stem() const { return m_vehicle.stem; }
    const ImportVehicle &vehicle() const { return m_vehicle; }
    const ImportFile &file() const { return m_file; }
    QStringList header() const { return m_file.header; }
    const ColumnMap &columns() const { return m_choices.columns; }
    const ImportChoices &choices() const { return m_choices; }
    void setColumn(Need need, int column);
    void setDateOrder(DateOrder order);
    void setVehicle(const QString &value);
    void setIncluded(int line, bool included);
    void setPlainPriceIsTotal(bool total);
    void setFullAtStart(bool full);
    const ImportPreview &preview() const { return m_preview; }
    QString problem() const { return m_problem; }

    // Rewrites the log and its facts file with the accepted rows as one
    // change of the store; false when nothing is to be added or the change
    // fails. Then every file is as it was, unless `unfinished` says that
    // some are left for the next start to put back (error then says which).
    bool commit(QString *error = nullptr, bool *unfinished = nullptr) const;

private:
    void rebuild();

    LogKind m_kind;
    ImportVehicle m_vehicle;
    ImportFile m_file;
    ImportChoices m_choices;
    QList<fuel::FuelRecord> m_fuelLog;
    QList<fuel::FillFacts> m_fuelFacts;
    QList<maintlog::LogEntry> m_maintLog;
    QList<maintlog::EntryFacts> m_maintFacts;
    ImportPreview m_preview;
    QString m_problem;
};

} // namespace transfer
