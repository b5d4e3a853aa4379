/*
 * Builds the preview of importing a CSV file into a vehicle's fuel or maintenance log, and commits
 * it. Import holds the parsed file, the owner's choices, the vehicle and the log as open read
 * them; every setter changes one choice and rebuilds the whole preview. RowReader first scans
 * every data row for date and decimal evidence, vehicle names and plain-price figures, then yields
 * the rows whose units, date and odometer pass; refusals and notes gather in Listings until
 * finish. Fuel rows then go through readFuelRows, rowsBesideTheLog, comparedEconomy and two runs
 * of mergeFuelRows. commit checks that the log is unchanged and writes everything as one recorded
 * change.
 */
#include "core/transfer/importing.h"

#include "core/fuel/fuellogfile.h"
#include "core/fuel/fuelrules.h"
#include "core/maintlog/maintlogfile.h"
#include "core/fuel/economy.h"
#include "core/store/changes.h"
#include "core/store/registry.h"
#include "core/store/registrychanges.h"
#include "core/store/schedule.h"
#include "core/store/values.h"
#include "core/transfer/fillupcolumns.h"
#include "core/transfer/importundo.h"
#include "core/platform/clock.h"
#include "core/platform/dates.h"

#include <QCoreApplication>
#include <QLocale>
#include <QFile>
#include <QRegularExpression>
#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>

namespace transfer {

namespace {

// Far more than 1500 rows of any log, even with the many columns of another
// tracker; a bigger file is not a log, and the preview stays quick.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
// Values of a vehicle column offered to pick from.
constexpr int kMaxVehicles = 50;

// A name or a cell from the file, between the quotation marks of the
// owner's language: German „…“ and French « … » beside straight ones read as
// a slip.
QString quoted(const QString &text)
{
    // The quotation marks come from the translation of "\"%1\"", so each language can give its own
    // marks around the text.
    return QCoreApplication::translate("Import", "\"%1\"", "a name or a cell from the file, quoted").arg(text);
}

// Empty text for column -1 or past the row's end. Columns the file lacks, such as a price column
// at -1, read as empty cells.
QString field(const CsvRow &row, int column)
{
    return column >= 0 && column < row.fields.size() ? row.fields.at(column) : QString();
}

// Date, odometer and description only, the fields entryKey also uses; commit compares the log read
// again with these alone.
bool sameEntry(const maintlog::LogEntry &a, const maintlog::LogEntry &b)
{
    return a.EntryDate == b.EntryDate && a.Mileage == b.Mileage && a.Description == b.Description;
}

// The same text for the same entry, and only for it.
QString entryKey(const maintlog::LogEntry &e)
{
    // The Julian day and the mileage are plain numbers and hold no '|'. The description comes
    // last, so a '|' in it cannot be taken for a separator.
    return QString::number(e.EntryDate.toJulianDay()) + u'|' + QString::number(e.Mileage) + u'|' + e.Description;
}

QString shownDate(const QDate &date)
{
    return ui::formatShortDate(date);
}

QString volumeWord(const store::VehicleUnits &units)
{
    return store::byUnits(units, QCoreApplication::translate("Import", "gallons"),
                          QCoreApplication::translate("Import", "imperial gallons"),
                          QCoreApplication::translate("Import",
                                                      "litres"), QCoreApplication::translate("Import", "litres"));
}

QString fullReason(int limit, const char *what)
{
    // `what` is the source text that callers mark with QT_TRANSLATE_NOOP; it is translated only
    // here.
    return QCoreApplication::translate("Import",
                                       "the log is full: it can hold at most %1 %2").arg(limit).arg(QCoreApplication::translate("Import", what));
}

// "litre" of "litres", "imperial gallon" of "imperial gallons".
QString singular(const QString &units)
{
    // Drops one trailing "s"; a word that has none is returned as it is.
    return units.endsWith(u's') ? units.chopped(1) : units;
}

QString dateOrderName(DateOrder order)
{
    return order == DateOrder::DayFirst ? QCoreApplication::translate("Import",
                                                                      "day first") : QCoreApplication::translate("Import", "month first");
}

// The order of day and month a date form names ("M/d/yyyy", "dd.MM.yyyy");
// Unknown for one that starts with the year or names neither.
DateOrder namedDateOrder(const QString &form)
{
    // Lowercased, so "M" and "m" both count as month. "M/d/yyyy" gives MonthFirst, "dd.MM.yyyy"
    // gives DayFirst, and "yyyy-MM-dd" or an empty form gives Unknown.
    const QString f = form.toLower();
    if (f.startsWith(u'y'))
        return DateOrder::Unknown;
    const qsizetype day = f.indexOf(u'd'), month = f.indexOf(u'm');
    if (day < 0 || month < 0)
        return DateOrder::Unknown;
    return day < month ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

// The first kListedRows items by line (then by the order added) of any
// number added; the rest are only counted, and their text is never made.
class Listing {
public:
    template <typename Make>
    void add(int line, Make text)
    {
        // Every item is counted, listed or not, so count() gives the whole number for the "more"
        // line.
        ++m_count;
        const Item probe{line, m_order, {}};
        // When the heap is full, an item that does not come before the latest one kept is only
        // counted, and text() is never called. This keeps the earliest kListedRows items by line.
        if (int(m_heap.size()) >= kListedRows && !(probe < m_heap.top()))
            return;
        // The order grows only for items pushed; it breaks ties between items of one line, in the
        // order added.
        m_heap.push({line, m_order++, text()});
        if (int(m_heap.size()) > kListedRows)
            m_heap.pop();
    }
    int count() const { return m_count; }
    template <typename Out>
    QList<Out> sorted(const std::function<Out(int, const QString &)> &make) const
    {
        // The heap is copied so sorted can be const. Popping goes from the latest item to the
        // earliest, and prepending leaves the result in line order.
        auto heap = m_heap;
        QList<Out> out;
        while (!heap.empty()) {
            out.prepend(make(heap.top().line, heap.top().text));
            heap.pop();
        }
        return out;
    }

private:
    struct Item {
        int line;
        int order;
        QString text;
        bool operator<(const Item &o) const { return line < o.line || (line == o.line && order < o.order); }
    };
    std::priority_queue<Item> m_heap; // the last listed on top
    int m_count = 0;
    int m_order = 0;
};

// What both logs read of every row: the vehicle's rows, their date and
// odometer reading checked and in the vehicle's units, and the preview's
// refusals and notes.
class RowReader {
public:
    RowReader(const ImportFile &file, const ImportChoices &choices, const ImportVehicle &vehicle, LogKind kind,
              ImportPreview &preview)
        : m_file(file), m_choices(choices), m_vehicle(vehicle), m_kind(kind), m_preview(preview), m_today(ui::today())
    {
    }

    // Looks over the whole file first: the order of its dates and the
    // vehicles it names. False, with the problem set, when nothing can be
    // read until the owner decides.
    bool start();

    // Each data row of the vehicle whose date and odometer reading are sound.
    void forEachRow(const std::function<void(const CsvRow &, const QDate &, qint32)> &take);

    template <typename Make>
    void refuse(int line, Make reason)
    {
        m_refusals.add(line, reason);
    }
    template <typename Make>
    void note(int line, Make text)
    {
        // The "line N:" prefix is built only when the note is listed. Refusals keep their line
        // apart, in a Refusal.
        m_notes.add(line, [&] { return QCoreApplication::translate("Import", "line %1: %2").arg(line).arg(text()); });
    }
    // File-wide notes are not limited by kListedRows; finish puts them before the row notes.
    void fileNote(const QString &text) { m_fileNotes << text; }
    // Puts the refusals and notes into the preview.
    void finish();

    const FileUnits &units() const { return m_units; }
    // The units of the row being read: its own unit cells where the file
    // has them, else the header's.
    const FileUnits &rowUnits() const { return m_rowUnits; }

    // Columns whose cells show the file's decimal mark (amounts and
    // volumes) and which of them hold money; a plain price column whose
    // figures are set beside the volumes.
    void watchAmounts(const QList<int> &columns, const QList<int> &money, int plainPrice = -1)
    {
        m_markColumns = columns;
        m_moneyColumns = money;
        m_plainPrice = plainPrice;
    }
    const QList<std::pair<double, double>> &plainPriceFigures() const { return m_plainFigures; }

private:
    // Sets the problem that the preview shows; preview.ready stays false, so commit adds nothing.
    bool fail(const QString &problem)
    {
        m_preview.problem = problem;
        return false;
    }
    bool chooseVehicle();
    bool readDate(const CsvRow &row, QDate &date);
    bool readOdometer(const CsvRow &row, qint32 &odometer);
    bool readRowUnits(const CsvRow &row);
    void noteUnits();

    const ImportFile &m_file;
    const ImportChoices &m_choices;
    const ImportVehicle &m_vehicle;
    LogKind m_kind;
    ImportPreview &m_preview;
    QDate m_today;
    FileUnits m_units;
    UnitColumns m_unitColumns;
    FileUnits m_rowUnits;
    int m_vehicleColumn = -1;
    QList<int> m_vehicleRows; // rows per value of the vehicle column
    int m_emptyVehicleRows = 0;
    Listing m_refusals;
    Listing m_notes;
    QStringList m_fileNotes;
    QList<int> m_markColumns;
    QList<int> m_moneyColumns;
    int m_plainPrice = -1;
    QList<std::pair<double, double>> m_plainFigures; // amount, volume
    int m_unclearLine = 0; // the first amount that reads as a decimal and as thousands
    QString m_unclearText;
    void noteAmounts();
};

bool RowReader::start()
{
    const ColumnMap &map = m_choices.columns;
    const QList<Need> missing = unplaced(map, m_kind);
    // Every needed column must be placed before anything is read; the message names each one still
    // missing.
    if (!missing.isEmpty()) {
        QStringList names;
        for (Need n : missing)
            names << needName(n);
        return fail(QCoreApplication::translate("Import",
                                                "Choose the column that holds: %1.").arg(names.join(QStringLiteral(", "))));
    }

    m_vehicleColumn = vehicleColumn(m_file.header);
    // A vehicle column that is also one of the needed columns is read for that need, not as a
    // vehicle.
    for (Need need : needs(m_kind)) {
        if (map.at(need) == m_vehicleColumn)
            m_vehicleColumn = -1; // "vehicle description" describes the work
    }
    int dataRows = 0;
    readCsvRows(m_file.text, m_file.separator, [&](const CsvRow &row) {
        // Rows from the end of the chosen section on stop the scan. Rows before the header, and
        // blank rows, are passed over.
        if (m_file.endLine > 0 && row.line >= m_file.endLine)
            return false;
        if (!m_file.holdsData(row.line) || isBlankRow(row))
            return true;
        ++dataRows;
        m_preview.dates.see(field(row, map.date), row.line);
        for (const int column : std::as_const(m_markColumns))
            m_preview.amounts.see(field(row, column), row.line);
        for (const int column : std::as_const(m_moneyColumns)) {
            // Only the first money cell that reads both ways is kept; noteAmounts explains how it
            // was read.
            if (m_unclearLine == 0 && readMoney(field(row, column)).kind == MoneyCell::Unclear) {
                m_unclearLine = row.line;
                m_unclearText = field(row, column).trimmed();
            }
        }
        if (m_plainPrice >= 0) {
            const MoneyCell amount = readMoney(field(row, m_plainPrice));
            double volume = 0;
            // An amount that reads two ways is taken as a decimal: the spread compared is the same either way.
            if ((amount.kind == MoneyCell::Amount || amount.kind == MoneyCell::Unclear) && amount.value > 0
                && readVolumeCell(field(row, map.gallons), volume)
                && volume > 0)
                m_plainFigures << std::pair{amount.value, volume};
        }
        if (m_vehicleColumn >= 0) {
            const QString value = field(row, m_vehicleColumn).trimmed();
            // Empty values are counted apart. Values past kMaxVehicles are neither listed nor
            // counted, so the "%3 of %4" note leaves their rows out of the total.
            const qsizetype at = m_preview.vehicles.indexOf(value);
            if (value.isEmpty()) {
                ++m_emptyVehicleRows;
            } else if (at >= 0) {
                ++m_vehicleRows[at];
            } else if (m_preview.vehicles.size() < kMaxVehicles) {
                m_preview.vehicles << value;
                m_vehicleRows << 1;
            }
        }
        return true;
    });
    if (dataRows == 0)
        return fail(QCoreApplication::translate("Import", "The file holds no rows below its header."));
    // The vehicle is settled before the dates, so a file of several vehicles asks for that first.
    if (!chooseVehicle())
        return false;

    const DateEvidence &dates = m_preview.dates;
    m_preview.dateOrder = dates.order();
    const DateOrder named = namedDateOrder(m_file.dateForm);
    // A date form the file names wins while the owner has chosen no order. The owner's order
    // counts only where the dates conflict, or leave the order open and it cannot be inferred;
    // otherwise the evidence decides.
    if (named != DateOrder::Unknown && m_choices.dateOrder == DateOrder::Unknown) {
        m_preview.dateOrder = named;
        fileNote(QCoreApplication::translate("Import", "Dates are read %1, as the file names their form (line %2: %3).")
                     .arg(dateOrderName(named))
                     .arg(m_file.dateFormLine)
                     .arg(quoted(m_file.dateForm)));
    } else if (dates.conflicting() || (dates.needsOrder() && m_preview.dateOrder == DateOrder::Unknown)) {
        m_preview.dateOrder = m_choices.dateOrder;
        // Dates seen both ways, with no order chosen: nothing is read until the owner picks one.
        if (m_preview.dateOrder == DateOrder::Unknown && dates.conflicting())
            return fail(QCoreApplication::translate("Import",
                                                    "The dates of this file are written both day first (line %1: %2) "
                                                    "and month first "
                                       "(line %3: %4). Choose the order in which to read them; a date that cannot be "
                                       "read so is refused.")
                            .arg(dates.dayFirstLine)
                            .arg(quoted(dates.dayFirstText))
                            .arg(dates.monthFirstLine)
                            .arg(quoted(dates.monthFirstText)));
        // The first date that reads both ways is shown both ways in the long form, so the owner
        // can see which day each order gives.
        if (m_preview.dateOrder == DateOrder::Unknown) {
            const QDate dayFirst = readDateCell(dates.unclearText, DateOrder::DayFirst);
            const QDate monthFirst = readDateCell(dates.unclearText, DateOrder::MonthFirst);
            const QString longForm = QStringLiteral("d MMMM yyyy");
            return fail(QCoreApplication::translate("Import",
                                                    "The dates of this file can be read day first or month first "
                                                    "(line %1: %2 is "
                                       "%3 or %4). Choose the order in which to read them.")
                            .arg(dates.unclearLine)
                            .arg(quoted(dates.unclearText), QLocale().toString(dayFirst, longForm),
                                 QLocale().toString(monthFirst, longForm)));
        }
        fileNote(QCoreApplication::translate("Import",
                                             "Dates are read %1, as chosen.").arg(dateOrderName(m_preview.dateOrder)));
    } else if (m_preview.dateOrder != DateOrder::Unknown) {
        const bool dayFirst = m_preview.dateOrder == DateOrder::DayFirst;
        fileNote(QCoreApplication::translate("Import", "Dates are read %1, as line %2 shows (%3).")
                     .arg(dateOrderName(m_preview.dateOrder))
                     .arg(dayFirst ? dates.dayFirstLine : dates.monthFirstLine)
                     .arg(quoted(dayFirst ? dates.dayFirstText : dates.monthFirstText)));
    }

    if (!m_file.section.isEmpty())
        fileNote(QCoreApplication::translate("Import", "The rows are read from the section %1 (line %2).")
                     .arg(quoted(m_file.section))
                     .arg(m_file.sectionLine));
    if (m_file.separator != u',')
        fileNote(QCoreApplication::translate("Import",
                                             "The file is %1 separated.").arg(separatorName(m_file.separator)));
    // Placed here so that the note on amounts comes among the file notes, in this order.
    noteAmounts();
    if (m_file.utf16)
        fileNote(QCoreApplication::translate("Import", "The file is UTF-16 text."));
    if (m_file.wide)
        fileNote(QCoreApplication::translate("Import",
                                             "The file has more than %1 columns; the first %1 are read.").arg(kMaxColumns));
    // noteUnits fills m_units and m_unitColumns; forEachRow relies on both, so start must finish
    // before any row is read.
    noteUnits();
    m_preview.ready = true;
    return true;
}

bool RowReader::chooseVehicle()
{
    // With fewer than two vehicle values there is nothing to choose, and forEachRow reads every
    // row.
    if (m_preview.vehicles.size() < 2)
        return true;
    const QString column = m_file.header.value(m_vehicleColumn);
    QString chosen = m_choices.vehicle;
    // The owner's choice must be one of the values listed. Otherwise the value matching the
    // vehicle's description, ignoring case, is chosen; if several match, the last one wins.
    if (!m_preview.vehicles.contains(chosen)) {
        chosen.clear();
        for (const QString &v : std::as_const(m_preview.vehicles)) {
            if (v.compare(m_vehicle.description.trimmed(), Qt::CaseInsensitive) == 0)
                chosen = v;
        }
    }
    if (chosen.isEmpty())
        return fail(QCoreApplication::translate("Import",
                                                "The file holds the rows of %1 vehicles (column %2). Choose the "
                                                "vehicle whose rows "
                                   "to import.")
                        .arg(m_preview.vehicles.size())
                        .arg(quoted(column)));
    m_preview.vehicle = chosen;
    // The total counts rows with an empty vehicle cell beside those of every listed vehicle.
    int all = m_emptyVehicleRows;
    for (int rows : std::as_const(m_vehicleRows))
        all += rows;
    fileNote(QCoreApplication::translate("Import", "Only the rows of %1 (column %2) are read: %3 of %4.")
                 .arg(quoted(chosen), quoted(column))
                 .arg(m_vehicleRows.at(m_preview.vehicles.indexOf(chosen)))
                 .arg(all));
    return true;
}

void RowReader::noteAmounts()
{
    const DecimalEvidence &amounts = m_preview.amounts;
    // Nothing to say unless some money cell read both as a decimal and as thousands.
    if (m_unclearLine == 0)
        return;
    // Both marks seen: the unclear amount cannot be settled from the file, so the note says such
    // amounts are refused.
    if (amounts.conflicting()) {
        fileNote(QCoreApplication::translate("Import",
                                             "Amounts are written with a decimal point (line %1: %2) and with a "
                                             "decimal comma "
                                "(line %3: %4); one that reads both ways, as “1,234” does, is refused.")
                     .arg(amounts.pointLine)
                     .arg(quoted(amounts.pointText))
                     .arg(amounts.commaLine)
                     .arg(quoted(amounts.commaText)));
        return;
    }
    if (amounts.mark() == DecimalMark::Unknown)
        return;
    const bool point = amounts.mark() == DecimalMark::Point;
    const MoneyCell unclear = readMoney(m_unclearText);
    // This follows the same rule as moneyCellAsWritten. In a point file "1,234" shows its
    // thousands reading and "1.234" its decimal one; in a comma file it is the reverse.
    const double value = point == m_unclearText.contains(u'.') ? unclear.value : unclear.grouped;
    const QString note = point
        ? QCoreApplication::translate("Import", "Amounts are read with a decimal point, as line %1 shows (%2): %3 on "
                                                "line %4 is %5.")
        : QCoreApplication::translate("Import", "Amounts are read with a decimal comma, as line %1 shows (%2): %3 on "
                                                "line %4 is %5.");
    fileNote(note.arg(point ? amounts.pointLine : amounts.commaLine)
                 .arg(quoted(point ? amounts.pointText : amounts.commaText), quoted(m_unclearText))
                 .arg(m_unclearLine)
                 .arg(previewNumber(value)));
}

void RowReader::noteUnits()
{
    const ColumnMap &map = m_choices.columns;
    m_units = fileUnits(m_file.header, map);
    m_unitColumns = unitColumns(m_file.header);
    // Only a fuel log reads a volume unit column; a maintenance log converts distances alone.
    if (m_kind != LogKind::Fuel)
        m_unitColumns.volume = -1;
    const store::VehicleUnits &units = m_vehicle.units;
    const auto rowByRow = [&](int column, const QString &unit) {
        fileNote(QCoreApplication::translate("Import",
                                             "Column %1 names the unit of each row; figures in another unit are "
                                             "converted to %2.")
                     .arg(quoted(m_file.header.value(column)), unit));
    };
    // A unit column for each row takes the place of the header's unit, so the note says figures
    // are converted row by row.
    if (m_unitColumns.distance >= 0)
        rowByRow(m_unitColumns.distance, store::distanceUnit(units));
    else if (!sameUnit(m_units.distance, units))
        fileNote(QCoreApplication::translate("Import",
                                             "Odometer readings are in %1, as column %2 shows, and are converted to "
                                             "%3.")
                     .arg(unitName(m_units.distance), quoted(m_units.distanceFrom), store::distanceUnit(units)));
    if (m_kind != LogKind::Fuel)
        return;
    if (m_unitColumns.volume >= 0)
        rowByRow(m_unitColumns.volume, volumeName(units));
    else if (m_units.volume == VolumeUnit::Unnamed)
        fileNote(QCoreApplication::translate("Import",
                                             "The column %1 names no unit; its volumes are taken as %2, the vehicle's "
                                             "unit.")
                     .arg(quoted(m_file.header.value(map.gallons)), volumeName(units)));
    else if (!sameUnit(m_units.volume, units))
        fileNote(QCoreApplication::translate("Import",
                                             "Volumes are in %1, as column %2 shows, and are converted to %3.")
                     .arg(unitName(m_units.volume), quoted(m_units.volumeFrom), volumeName(units)));
}

bool RowReader::readDate(const CsvRow &row, QDate &date)
{
    const QString text = field(row, m_choices.columns.date);
    // Read in the order start settled. An unclear date under Unknown is presumably refused as
    // unreadable.
    date = readDateCell(text, m_preview.dateOrder);
    if (!date.isValid()) {
        refuse(row.line, [&] { return QCoreApplication::translate("Import",
                                                                  "unreadable date %1").arg(shownCell(text)); });
        return false;
    }
    if (date == store::zeroDate()) {
        refuse(row.line, [&] {
            return QCoreApplication::translate("Import",
                                               "the date %1 is the program's empty date, not a day").arg(shownDate(date));
        });
        return false;
    }
    if (date > m_today) {
        refuse(row.line, [&] { return QCoreApplication::translate("Import",
                                                                  "dated %1, after today").arg(shownDate(date)); });
        return false;
    }
    // A model year is sold from the year before.
    if (m_vehicle.year > 0 && date.year() < m_vehicle.year - 1) {
        refuse(row.line, [&] {
            return QCoreApplication::translate("Import",
                                               "dated %1, more than a year before the vehicle's model year %2")
                .arg(shownDate(date))
                .arg(m_vehicle.year);
        });
        return false;
    }
    return true;
}

bool RowReader::readRowUnits(const CsvRow &row)
{
    // Each row starts from the header's units. An empty unit cell (Unnamed) keeps the header's
    // unit, and an unknown one refuses the row.
    m_rowUnits = m_units;
    const auto unknown = [&](int column) {
        refuse(row.line, [&] {
            return QCoreApplication::translate("Import", "column %1 names no unit known here: %2")
                .arg(quoted(m_file.header.value(column)), shownCell(field(row, column)));
        });
        return false;
    };
    DistanceUnit distance = DistanceUnit::Unnamed;
    if (m_unitColumns.distance >= 0) {
        if (!readUnitCell(field(row, m_unitColumns.distance), distance))
            return unknown(m_unitColumns.distance);
        if (distance != DistanceUnit::Unnamed)
            m_rowUnits.distance = distance;
    }
    VolumeUnit volume = VolumeUnit::Unnamed;
    if (m_unitColumns.volume >= 0) {
        if (!readUnitCell(field(row, m_unitColumns.volume), volume))
            return unknown(m_unitColumns.volume);
        if (volume != VolumeUnit::Unnamed)
            m_rowUnits.volume = volume;
    }
    return true;
}

bool RowReader::readOdometer(const CsvRow &row, qint32 &odometer)
{
    const QString text = field(row, m_choices.columns.odometer);
    double value = 0;
    // The reading uses the file's decimal mark, is converted to the vehicle's distance unit, and
    // must then fit store::toInt32; otherwise the row is refused.
    if (readOdometerCell(text, value, m_preview.amounts.mark())) {
        if (!sameUnit(m_rowUnits.distance, m_vehicle.units))
            value = store::convertDistance(value, unitsOf(m_rowUnits.distance), m_vehicle.units);
        if (store::toInt32(value, odometer))
            return true;
    }
    refuse(row.line, [&] { return QCoreApplication::translate("Import",
                                                              "unreadable odometer %1").arg(shownCell(text)); });
    return false;
}

void RowReader::forEachRow(const std::function<void(const CsvRow &, const QDate &, qint32)> &take)
{
    // With one vehicle value, or none, the vehicle column is not checked row by row.
    const bool severalVehicles = m_preview.vehicles.size() >= 2;
    const int headerFields = int(m_file.header.size());
    readCsvRows(m_file.text, m_file.separator, [&](const CsvRow &row) {
        if (m_file.endLine > 0 && row.line >= m_file.endLine)
            return false;
        if (!m_file.holdsData(row.line) || isBlankRow(row))
            return true;
        if (severalVehicles) {
            const QString value = field(row, m_vehicleColumn).trimmed();
            // In a file of several vehicles, a row with an empty vehicle cell is refused; rows of
            // other vehicles are passed over silently.
            if (value.isEmpty()) {
                refuse(row.line, [&] {
                    return QCoreApplication::translate("Import",
                                                       "names no vehicle in column %1").arg(quoted(m_file.header.value(m_vehicleColumn)));
                });
                return true;
            }
            if (value != m_preview.vehicle)
                return true;
        }
        if (row.unclosed) {
            refuse(row.line, [] { return QCoreApplication::translate("Import",
                                                                     "a quoted field is not closed before the end of "
                                                                     "the file"); });
            return true;
        }
        // A row is too long when it was cut at kMaxColumns while the header was not, or when any
        // nonblank field lies past the header's width. In a comma file an unquoted "12,5" splits
        // into two fields and makes one too many.
        const bool extra = (row.cut && !m_file.wide)
                           || std::any_of(row.fields.begin() + std::min<qsizetype>(headerFields, row.fields.size()),
                                          row.fields.end(), [](const QString &f) { return !f.trimmed().isEmpty(); });
        if (extra) {
            refuse(row.line, [&] {
                return m_file.separator == u','
                           ? QCoreApplication::translate("Import",
                                                         "the row has more fields than the header: a number with a "
                                                         "decimal comma "
                                            "must stand in quotes in a comma separated file")
                           : QCoreApplication::translate("Import", "the row has more fields than the header");
            });
            return true;
        }
        QDate date;
        qint32 odometer = 0;
        // The short-circuit keeps each row to one refusal, the first check that fails.
        if (readRowUnits(row) && readDate(row, date) && readOdometer(row, odometer))
            take(row, date, odometer);
        return true;
    });
}

void RowReader::finish()
{
    // refusedCount counts every refusal; refused lists only the first kListedRows of them by line.
    m_preview.refused = m_refusals.sorted<Refusal>([](int line, const QString &reason) { return Refusal{line, reason}; });
    m_preview.refusedCount = m_refusals.count();
    m_preview.notes = m_fileNotes;
    m_preview.notes << m_notes.sorted<QString>([](int, const QString &text) { return text; });
    // Row notes past those listed get one line that counts them.
    if (m_notes.count() > kListedRows)
        m_preview.notes << QCoreApplication::translate("Import",
                                                       "... and %1 more notes.").arg(m_notes.count() - kListedRows);
}

// A fuel row read whole, waiting for the checks that compare it with the
// log and with the other rows.
struct FuelRow {
    int line = 0;
    QDate date;
    qint32 odometer = 0;
    double gallons = 0;
    fuel::FillFacts facts; // its price and total both filled when either is given
    QString costDoubt;     // the price and the total given do not agree
    QString volumeCell;    // as the file wrote it
};

// A whole number of three digits or more that a spreadsheet may have made
// of a decimal ("125" of 0.125, "9875" of 9.875): said after a doubt.
QString thousandsHint(const QString &cell)
{
    // Only cells of three or more digits and nothing else. "125" gives 0.125, "9875" gives 9.875,
    // "1250" gives 1.250.
    const QString digits = cell.trimmed();
    if (digits.size() < 3 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    const QString whole = digits.size() == 3 ? QStringLiteral("0") : digits.chopped(3);
    return QCoreApplication::translate("Import",
                                       " (a spreadsheet may have read %1.%2 as %3)").arg(whole, digits.right(3), digits);
}

// The lines of a facts file for a log's lines: none until the first line
// with a fact, then one for each, as the fuel-up dialog and the entry
// dialog start and go on with the file.
template <typename Facts>
QStringList factLinesFrom(const QStringList &lines, const QList<Facts> &facts)
{
    // Lines are kept from the first fact that is not default. With none, first is the end and the
    // list is empty, so commit writes no facts file unless one exists.
    const auto first = std::find_if(facts.begin(), facts.end(), [](const Facts &f) { return !f.isDefault(); });
    return lines.mid(first - facts.begin());
}

QString economyDoubt(double mpg, double avgMpg, const store::VehicleUnits &units)
{
    const QString unit = store::economyUnit(units);
    const double shown = store::displayedEconomy(mpg, units);
    const double most = fuel::mostPlausibleMpg(units);
    // Above the plausible ceiling: for a consumption unit a higher mpg shows as a smaller figure,
    // hence "less than".
    if (mpg > most) {
        return (units.consumption() ? QCoreApplication::translate("Import", "economy %1 %2: less than %3 %4")
                                    : QCoreApplication::translate("Import", "economy %1 %2: more than %3 %4"))
            .arg(fuel::economyFigureText(shown), unit, fuel::economyFigureText(store::displayedEconomy(most, units)), unit);
    }
    const double average = store::displayedEconomy(avgMpg, units);
    // Otherwise the percentage from the average, rounded. A figure of 30 against 25 says 20%
    // above.
    return (shown > average ? QCoreApplication::translate("Import", "economy %1 %2: %3% above the average %4 %5")
                            : QCoreApplication::translate("Import", "economy %1 %2: %3% below the average %4 %5"))
        .arg(fuel::economyFigureText(shown), unit)
        .arg(std::lround(std::abs(shown / average - 1) * 100))
        .arg(fuel::economyFigureText(average), unit);
}

} // namespace

int importLimit(LogKind kind)
{
    return kind == LogKind::Fuel ? fuel::kMaxFuelRecords : maintlog::kMaxLogEntries;
}

ImportVehicle importVehicle(const QString &stem)
{
    ImportVehicle vehicle;
    vehicle.stem = stem;
    QList<store::VehicleRecord> records;
    QStringList refused;
    store::readUsableVehicles(records, refused);
    // With no record of the stem, the description stays empty and the year 0. A year that is not a
    // number also gives 0, which readDate's model-year check then skips.
    for (const store::VehicleRecord &r : std::as_const(records)) {
        if (r.FileStem == stem) {
            vehicle.description = r.Description;
            vehicle.year = r.Year.trimmed().toInt();
        }
    }
    // Without a readable units file the import counts in miles, as the log does.
    store::readVehicleUnits(stem, vehicle.units);
    return vehicle;
}

namespace {

// The fill-ups of a fuel file that no row can come between: odometer, line.
using Skipped = QList<std::pair<qint32, int>>;

// A fill-up not imported lies between these two readings.
Skipped::const_iterator skippedBetween(const Skipped &skipped, qint32 from, qint32 to)
{
    // The pair (from, INT_MAX) finds the first reading strictly above from; it is returned only if
    // it lies below to. With a skipped reading at 1000, the stretch 900–1200 finds it, but
    // 1000–1200 does not. skipped must be sorted.
    const auto it = std::upper_bound(skipped.cbegin(), skipped.cend(), std::pair{from, INT_MAX});
    return it != skipped.cend() && it->first < to ? it : skipped.cend();
}

QString columnNote(const QStringList &header, const std::pair<int, int> &unused)
{
    return QCoreApplication::translate("Import", "Column %1 is not read: column %2 gives the same.")
        .arg(quoted(header.value(unused.first)), quoted(header.value(unused.second)));
}

// Which column gives the price and which the total: a plain "price" by the
// owner's word, else by whether its figures follow the volumes.
void settlePlainPrice(FillUpColumns &columns, const ImportChoices &choices, RowReader &reader,
                      const ImportFile &file, const store::VehicleUnits &units, ImportPreview &preview)
{
    if (columns.plainPrice < 0)
        return;
    // Kept before takePlainPriceAsTotal clears columns.price, so the preview can still name the
    // column.
    preview.plainPrice = columns.plainPrice;
    const std::optional<bool> byFigures = plainPriceIsTotal(reader.plainPriceFigures());
    // The owner's choice wins over the figures. When neither tells, the column is read as a price
    // per unit and plainPriceUnclear asks the owner.
    const std::optional<bool> total = choices.plainPriceIsTotal ? choices.plainPriceIsTotal : byFigures;
    preview.plainPriceIsTotal = total.value_or(false);
    preview.plainPriceUnclear = !total.has_value();
    if (preview.plainPriceIsTotal)
        takePlainPriceAsTotal(columns);
    const QString column = quoted(file.header.value(preview.plainPrice));
    const QString perUnit = QCoreApplication::translate("Import", "the price per %1").arg(singular(volumeName(units)));
    const QString meaning = preview.plainPriceIsTotal ? QCoreApplication::translate("Import",
        "the total paid") : perUnit;
    QString note;
    if (choices.plainPriceIsTotal)
        note = QCoreApplication::translate("Import", "Column %1 holds %2, as chosen.").arg(column, meaning);
    else if (byFigures)
        note = (preview.plainPriceIsTotal
                    ? QCoreApplication::translate("Import", "Column %1 holds %2: its figures follow the volumes.")
                    : QCoreApplication::translate("Import", "Column %1 holds %2: its figures do not follow the volumes."))
                   .arg(column, meaning);
    else
        note = QCoreApplication::translate("Import",
                                           "Column %1 may hold %2 or the total paid; it is read as %2 until you "
                                           "choose.")
                   .arg(column, perUnit);
    reader.fileNote(note);
}

// Every row of the vehicle read whole: its volume in the vehicle's unit and
// its facts. A row refused that holds fuel is remembered, since an economy
// across it would lack that fuel.
QList<FuelRow> readFuelRows(const ImportFile &file, const ImportChoices &choices, const ImportVehicle &vehicle,
                            const FillUpColumns &fillUps, const DecimalMark mark, RowReader &reader,
                            Skipped &skipped)
{
    const store::VehicleUnits &units = vehicle.units;
    const QString gallonsWord = volumeWord(units);
    // The header's price unit is used for the file note; each row's own unit is taken again
    // further down.
    const VolumeUnit pricedIn = priceUnit(file.header, fillUps, reader.units().volume);
    if (fillUps.price >= 0 && !sameUnit(pricedIn, units))
        reader.fileNote(QCoreApplication::translate("Import",
                                                    "Prices are per %1, as column %2 shows, and are converted to "
                                                    "prices per %3.")
                            .arg(singular(unitName(pricedIn)), quoted(file.header.value(fillUps.price)),
                                 singular(volumeName(units))));
    for (const auto &unused : fillUps.unused)
        reader.fileNote(columnNote(file.header, unused));
    const int volumeColumn = choices.columns.gallons;
    const double largest = fuel::largestFillUp(units);

    QList<FuelRow> rows;
    bool commaNoted = false;
    reader.forEachRow([&](const CsvRow &row, const QDate &date, qint32 odometer) {
        const QString text = field(row, volumeColumn);
        double value = 0;
        if (!readVolumeCell(text, value)) {
            reader.refuse(row.line, [&] { return QCoreApplication::translate("Import",
                                                                             "unreadable %1 %2").arg(gallonsWord, shownCell(text)); });
            return;
        }
        // Zero passes: a reading without fuel is a row of its own.
        if (value < 0) {
            reader.refuse(row.line, [&] { return QCoreApplication::translate("Import",
                                                                             "%1 below zero %2").arg(gallonsWord, shownCell(text)); });
            return;
        }
        // Only the first volume written with a comma is noted.
        if (text.contains(u',') && !commaNoted) {
            commaNoted = true;
            reader.fileNote(QCoreApplication::translate("Import",
                                                        "Volumes are read with a decimal comma (line %1: %2).")
                                .arg(row.line)
                                .arg(quoted(text.trimmed())));
        }
        // Rows refused from here on hold fuel, so they go into skipped. Rows refused earlier, such
        // as an unreadable volume or date, do not.
        const auto skip = [&](const QString &reason) {
            reader.refuse(row.line, [&] { return reason; });
            skipped << std::pair{odometer, row.line};
        };
        const FileUnits &fileUnits = reader.rowUnits();
        const double gallons = sameUnit(fileUnits.volume, units)
                                   ? value
                                   : store::convertVolume(value, unitsOf(fileUnits.volume), units);
        // Zero is let through; only an amount above zero but under kSmallestFillUp is refused.
        if (gallons > 0 && gallons < kSmallestFillUp) {
            skip(QCoreApplication::translate("Import", "%1 %2: less than %3, too little for a fill-up")
                     .arg(previewNumber(gallons), gallonsWord, previewNumber(kSmallestFillUp)));
            return;
        }
        if (gallons > largest) {
            QString reason = QCoreApplication::translate("Import",
                                                         "no tank holds %1 %2").arg(previewNumber(gallons), gallonsWord);
            // The hint is added only when a thousandth of the figure would fit a tank, as with 125
            // read for 0.125.
            if (gallons / 1000 <= largest)
                reason += thousandsHint(text);
            skip(reason);
            return;
        }
        QString why;
        fuel::FillFacts facts;
        if (!readFillFacts(fillUps, file.header, row, facts, &why, mark)) {
            skip(why);
            return;
        }
        const VolumeUnit rowPricedIn = priceUnit(file.header, fillUps, fileUnits.volume);
        // A price per file unit is divided by the vehicle units in one file unit. For example,
        // 1.50 per litre for a vehicle counted in US gallons gives about 5.68 per gallon.
        if (facts.price && !sameUnit(rowPricedIn, units))
            facts.price = *facts.price / store::convertVolume(1.0, unitsOf(rowPricedIn), units);
        QString costDoubt;
        if (facts.price && facts.total) {
            // A receipt rounds its total; more than that is another price or unit.
            const double made = *facts.price * gallons;
            // The tolerance is the larger of 0.05 and 2% of the total. A total of 50 allows 1.00,
            // so 1.459 × 34.2 = 49.90 agrees.
            if (std::abs(made - *facts.total) > std::max(0.05, 0.02 * *facts.total))
                costDoubt = QCoreApplication::translate("Import", "its price %1 for %2 %3 makes %4, not its total %5")
                                .arg(previewNumber(*facts.price), previewNumber(gallons), gallonsWord,
                                     previewNumber(made, 2), previewNumber(*facts.total, 2));
        }
        // fuel::withCost fills whichever of price and total is missing from the other and the
        // volume.
        rows << FuelRow{row.line, date, odometer, gallons, fuel::withCost(facts, gallons), costDoubt, text};
    });
    if (!std::is_sorted(rows.begin(), rows.end(),
                        [](const FuelRow &a, const FuelRow &b) { return a.odometer < b.odometer; }))
        reader.fileNote(QCoreApplication::translate("Import",
                                                    "The rows are taken in odometer order, not in the order of the "
                                                    "file."));
    // A stable sort keeps the file's order among equal readings, so rowsBesideTheLog meets the
    // earlier line of a repeated reading first.
    std::stable_sort(rows.begin(), rows.end(), [](const FuelRow &a, const FuelRow &b) { return a.odometer < b.odometer; });
    // Sorted by reading, then by line, as skippedBetween's binary search needs.
    std::sort(skipped.begin(), skipped.end());
    return rows;
}

// The rows that may join the log: before or after its own fill-ups, never
// between two of them, whose economy already counts its distance (the
// lowest of them counts from the reading before it when it has an economy:
// one before it was deleted); once each, within the log's limit.
QList<FuelRow> rowsBesideTheLog(const QList<FuelRow> &rows, const QList<fuel::FuelRecord> &log, RowReader &reader)
{
    qint32 logLow = 0, logHigh = 0;
    QHash<qint32, qsizetype> logAt; // the first record at each odometer reading
    // logLow starts below the lowest record by the distance its own economy covers (Mpg × Gallons,
    // clamped at 0 and at the reading). A record at 10000 with 30 mpg over 10 gallons gives 9700.
    for (qsizetype i = 0; i < log.size(); ++i) {
        const fuel::FuelRecord &r = log.at(i);
        if (i == 0 || r.Mileage < logLow)
            logLow = qint32(std::clamp(r.Mileage - std::round(double(r.Mpg) * double(r.Gallons)), 0.0,
                                       double(r.Mileage)));
        logHigh = i == 0 ? r.Mileage : std::max(logHigh, r.Mileage);
        // value() returns the index already stored, so the first record at a reading is kept.
        logAt.insert(r.Mileage, logAt.value(r.Mileage, i));
    }
    const int limit = importLimit(LogKind::Fuel);
    QList<FuelRow> kept;
    for (const FuelRow &r : rows) {
        if (logAt.contains(r.odometer)) {
            const fuel::FuelRecord &same = log.at(logAt.value(r.odometer));
            reader.refuse(r.line, [&] {
                return same.FuelDate == r.date
                           ? QCoreApplication::translate("Import",
                                                         "the log already holds a fuel-up on this date at this "
                                                         "odometer")
                           : QCoreApplication::translate("Import",
                                                         "the log already holds a fuel-up at this odometer (%1)")
                                 .arg(shownDate(same.FuelDate));
            });
            continue;
        }
        // Only rows strictly between logLow and logHigh are refused. Rows at or below logLow, or
        // above logHigh, join, and with an empty log every row does.
        if (!log.isEmpty() && r.odometer > logLow && r.odometer < logHigh) {
            reader.refuse(r.line, [&] {
                return QCoreApplication::translate("Import",
                                                   "between two fill-ups of the log (%1 to %2), whose economy already "
                                                   "counts "
                                      "its distance")
                    .arg(previewNumber(logLow), previewNumber(logHigh));
            });
            continue;
        }
        // Rows are sorted, so a repeated reading follows the row kept for it. The same date and
        // volume count as one row added once; anything else at that reading is refused.
        if (!kept.isEmpty() && kept.constLast().odometer == r.odometer) {
            const FuelRow &twin = kept.constLast();
            if (twin.date == r.date && twin.gallons == r.gallons)
                reader.note(r.line, [&] { return QCoreApplication::translate("Import",
                                                                             "repeats line %1; added once").arg(twin.line); });
            else
                reader.refuse(r.line, [&] { return QCoreApplication::translate("Import",
                    "the same odometer as line %1").arg(twin.line); });
            continue;
        }
        // The limit counts the log's records together with the rows already kept.
        if (log.size() + kept.size() >= limit) {
            reader.refuse(r.line, [] { return fullReason(fuel::kMaxFuelRecords, QT_TRANSLATE_NOOP("Import", "fuel-ups")); });
            continue;
        }
        kept << r;
    }
    return kept;
}

// The economy each row is compared with: the log's own average, or, for a
// log too short to have one, the middle one of the stretches from full tank
// to full tank of the log with the file's rows, so that one wrong row (a
// top-up of 0.125 read as 125) cannot move it and have its neighbours
// blamed. A stretch across a fill-up not imported lacks its fuel and counts
// as one with a missed fill-up: in no figure.
double comparedEconomy(const QList<fuel::FuelRecord> &log, const QList<fuel::FillFacts> &logFacts,
                       const QList<FuelRow> &kept, const Skipped &skipped)
{
    // A log with its own average is compared with that alone; the file's rows cannot move it.
    if (const std::optional<double> own = fuel::fuelEconomy(log, logFacts).average)
        return *own;
    QList<fuel::FuelRecord> records;
    QList<fuel::FillFacts> facts;
    for (qsizetype i = 0; i < log.size(); ++i) {
        records << log.at(i);
        facts << logFacts.value(i);
    }
    for (const FuelRow &r : kept) {
        // The file's rows get Mpg 0; fuel::fuelEconomy works their economies out of the stretches.
        records << fuel::FuelRecord{r.date, r.odometer, float(r.gallons), 0};
        facts << r.facts;
    }
    QList<qsizetype> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return records.at(a).Mileage < records.at(b).Mileage; });
    // The lowest reading, and each one reached across a skipped row, gets missedBefore; their
    // stretches count as unknown and give no figure.
    for (qsizetype k = 0; k < order.size(); ++k) {
        fuel::FillFacts &f = facts[order.at(k)];
        // The lowest reading follows fuel nobody logged; saying so also puts
        // the full-tank rules, whose stretches are wanted here, in charge.
        if (k == 0 || skippedBetween(skipped, records.at(order.at(k - 1)).Mileage, records.at(order.at(k)).Mileage)
                          != skipped.cend())
            f.missedBefore = true;
    }
    QList<double> economies;
    for (const fuel::Segment &s : fuel::fuelEconomy(records, facts).segments) {
        if (s.known())
            economies << s.economy();
    }
    // No known stretch gives 0, and mergeFuelRows then checks each economy against the ceiling
    // alone.
    if (economies.isEmpty())
        return 0;
    // For an even count, the middle element is averaged with the largest of the lower half. 20,
    // 25, 30, 40 give (30 + 25) / 2 = 27.5.
    const auto middle = economies.begin() + economies.size() / 2;
    std::nth_element(economies.begin(), middle, economies.end());
    if (economies.size() % 2 == 1)
        return *middle;
    return (*middle + *std::max_element(economies.begin(), middle)) / 2;
}

// Merges the rows into the log in odometer order; each added fuel-up takes
// its Mpg as the fuel-up dialog computes it, from the tank the fill-ups kept
// before it leave open, and is listed for a check when the dialog would have
// asked. A first record is a starting point, as the log's own first record
// is. A full tank whose economy is implausible only for a top-up of its
// stretch that holds more than the rest of its fuel has that top-up listed
// (`blame` gets its line and reason, given back as `blamed` on the run that
// counts), not itself.
void mergeFuelRows(const QList<FuelRow> &kept, const QList<fuel::FuelRecord> &log,
                   const QList<fuel::FillFacts> &logFacts, double average, const ImportChoices &choices,
                   const store::VehicleUnits &units, Skipped skipped, const QHash<int, QString> &blamed,
                   QHash<int, QString> *blame, ImportPreview &preview)
{
    struct Slot {
        qint32 odometer;
        qsizetype index; // into the log, or into kept
        bool own;
    };
    QList<Slot> merged;
    for (qsizetype i = 0; i < log.size(); ++i)
        merged << Slot{log.at(i).Mileage, i, true};
    for (qsizetype i = 0; i < kept.size(); ++i)
        merged << Slot{kept.at(i).odometer, i, false};
    // Log records are added first, so a stable sort keeps the log's own order among equal
    // readings.
    std::stable_sort(merged.begin(), merged.end(), [](const Slot &x, const Slot &y) { return x.odometer < y.odometer; });
    const QString gallonsWord = volumeWord(units);
    // The log's lowest reading, which the rows below it come before.
    const auto lowest = std::min_element(log.cbegin(), log.cend(), [](const fuel::FuelRecord &x,
                                                                      const fuel::FuelRecord &y) {
        return x.Mileage < y.Mileage;
    });
    bool havePrevious = false;
    fuel::FuelUpRecord previous;
    int previousLine = 0; // 0 for the log's own
    fuel::OpenTank tank;
    // Points into kept; it is reset at each full tank and set only once the tank has started.
    const FuelRow *largestTopUp = nullptr; // of the file, since the last full tank
    QStringList factLines; // one per record of the merged log
    for (const Slot &s : std::as_const(merged)) {
        if (s.own) {
            const fuel::FuelRecord &r = log.at(s.index);
            const fuel::FillFacts facts = logFacts.value(s.index);
            preview.fuelLog << r;
            preview.fuelLogFacts << facts;
            preview.fuelLines << fuel::fuelLineSingle(r);
            factLines << fuel::fillFactsLine(r, facts);
            previous = r;
            previousLine = 0;
            havePrevious = true;
            // The tank runs through the log's own records too, so a row's economy counts from the
            // fuel the log left open before it.
            tank = fuel::afterFillUp(tank, r.Mileage, double(r.Gallons), facts);
            if (facts.full)
                largestTopUp = nullptr;
            continue;
        }
        const FuelRow &r = kept.at(s.index);
        fuel::FuelUpRecord record(r.date, r.odometer, r.gallons, 0);
        // The first fill-up after the log's reading without fuel: the tank
        // there was not measured, so the stretch starts here unless the owner
        // says it was full.
        if (havePrevious && previousLine == 0 && previous.Gallons == 0 && r.gallons > 0
            && preview.fuelLogFacts.constLast().full) {
            preview.startReading = previous.Mileage;
            preview.startDate = previous.FuelDate;
            if (!choices.fullAtStart) {
                preview.fuelLogFacts.last().full = false;
                factLines.last() = fuel::fillFactsLine(preview.fuelLog.constLast(), preview.fuelLogFacts.constLast());
                tank = fuel::OpenTank();
            }
        }
        QStringList doubts;
        if (blamed.contains(r.line))
            doubts << blamed.value(r.line);
        // A top-up, or a fill-up after a missed one, has no economy of its own to question.
        if (r.gallons > 0) {
            const fuel::NewFillUpEconomy economy =
                fuel::newFillUpEconomy({r.odometer, r.gallons, r.facts.full, r.facts.missedBefore}, tank);
            if (economy.measured) {
                record.Mpg = economy.economy;
                // Without any average only the ceiling is asked about.
                const double against = average > 0 ? average : record.Mpg;
                if (fuel::isImplausibleMpg(record.Mpg, against, units)) {
                    // A top-up that outweighs the rest of the stretch's fuel.
                    const bool outweighs =
                        largestTopUp && largestTopUp->gallons > tank.volume + r.gallons - largestTopUp->gallons;
                    fuel::NewFillUpEconomy without;
                    if (outweighs) {
                        fuel::OpenTank rest = tank;
                        rest.volume -= largestTopUp->gallons;
                        // The stretch is measured again without the top-up, as a full tank with
                        // nothing missed.
                        without = fuel::newFillUpEconomy({r.odometer, r.gallons, true, false}, rest);
                    }
                    // When the stretch is plausible without it, the top-up is blamed, and recorded
                    // only on the trial run that passes `blame`. Otherwise this row gets the
                    // doubt.
                    if (without.measured && !fuel::isImplausibleMpg(without.economy, against, units)) {
                        if (blame)
                            blame->insert(largestTopUp->line,
                                          QCoreApplication::translate("Import", "its %1 %2 bring line %3 to %4%5")
                                              .arg(previewNumber(largestTopUp->gallons), gallonsWord)
                                              .arg(r.line)
                                              .arg(economyDoubt(record.Mpg, average, units),
                                                   thousandsHint(largestTopUp->volumeCell)));
                    } else {
                        doubts << economyDoubt(record.Mpg, average, units) + thousandsHint(r.volumeCell);
                    }
                }
                // Every skipped row whose reading lies inside this row's stretch is named, since
                // its fuel is not counted.
                for (auto it = skippedBetween(skipped, tank.fromMileage, r.odometer);
                     it != skipped.cend() && it->first < r.odometer; ++it)
                    doubts << QCoreApplication::translate("Import",
                                                          "its economy runs across line %1, which is not imported").arg(it->second);
            }
        }
        if (havePrevious && r.date < previous.FuelDate)
            doubts << (previousLine > 0 ? QCoreApplication::translate("Import",
                                                                      "dated %1, before line %2 (%3) at a lower "
                                                                      "odometer")
                                              .arg(shownDate(r.date))
                                              .arg(previousLine)
                                              .arg(shownDate(previous.FuelDate))
                                        : QCoreApplication::translate("Import",
                                                                      "dated %1, before the log's fill-up at %2 (%3)")
                                              .arg(shownDate(r.date), previewNumber(previous.Mileage),
                                                   shownDate(previous.FuelDate)));
        if (lowest != log.cend() && r.odometer < lowest->Mileage && r.date > lowest->FuelDate)
            doubts << QCoreApplication::translate("Import", "dated %1, after the log's reading of %2 (%3), which is "
                                                            "higher")
                          .arg(shownDate(r.date), previewNumber(lowest->Mileage), shownDate(lowest->FuelDate));
        if (!r.costDoubt.isEmpty())
            doubts << r.costDoubt;
        if (!doubts.isEmpty()) {
            // A row the owner leaves out is listed as a check but not added. Its reading is put
            // into skipped in sorted order, so later rows measured across it are flagged.
            const bool included = !choices.left.contains(r.line);
            preview.checks << Check{r.line, doubts.join(QStringLiteral("; ")), included};
            if (!included) {
                const std::pair left{r.odometer, r.line};
                skipped.insert(std::upper_bound(skipped.cbegin(), skipped.cend(), left), left);
                continue;
            }
        }
        preview.fuelAdded << record;
        preview.fuelAddedFacts << r.facts;
        preview.acceptedLines << r.line;
        preview.fuelLog << fuel::FuelRecord{record.FuelDate, record.Mileage, float(record.Gallons), float(record.Mpg)};
        preview.fuelLogFacts << r.facts;
        preview.fuelLines << fuel::fuelLineDouble(record);
        factLines << fuel::fillFactsLine(record, r.facts);
        previous = record;
        previousLine = r.line;
        havePrevious = true;
        // Fuel added here feeds the next row's economy through the tank.
        tank = fuel::afterFillUp(tank, r.odometer, r.gallons, r.facts);
        if (r.facts.full)
            largestTopUp = nullptr;
        else if (tank.started && (!largestTopUp || r.gallons > largestTopUp->gallons))
            largestTopUp = &r;
    }
    // The facts lines cover the whole merged log, from its first non-default fact on.
    preview.fuelFactLines = factLinesFrom(factLines, preview.fuelLogFacts);
}

} // namespace

ImportPreview previewFuelImport(const ImportFile &file, const ImportChoices &choices, const ImportVehicle &vehicle,
                                const QList<fuel::FuelRecord> &log, const QList<fuel::FillFacts> &logFacts)
{
    ImportPreview preview;
    RowReader reader(file, choices, vehicle, LogKind::Fuel, preview);
    FillUpColumns fillUps = findFillUpColumns(file.header);
    // watchAmounts comes before start, which gathers the evidence; the mark is read from the
    // preview only afterwards.
    reader.watchAmounts({choices.columns.gallons, fillUps.price, fillUps.total}, {fillUps.price, fillUps.total},
                        fillUps.plainPrice);
    if (!reader.start())
        return preview;
    settlePlainPrice(fillUps, choices, reader, file, vehicle.units, preview);
    Skipped skipped;
    const QList<FuelRow> rows =
        readFuelRows(file, choices, vehicle, fillUps, preview.amounts.mark(), reader, skipped);
    const QList<FuelRow> kept = rowsBesideTheLog(rows, log, reader);
    const double average = comparedEconomy(log, logFacts, kept, skipped);
    // Once to find the top-ups to blame, once with them listed.
    QHash<int, QString> blamed;
    {
        // The trial run writes into a preview of its own, so its lists and checks are not doubled.
        // Only its blamed top-ups are kept for the real run.
        ImportPreview trial;
        mergeFuelRows(kept, log, logFacts, average, choices, vehicle.units, skipped, {}, &blamed, trial);
    }
    // The real run gets the blamed lines and no map to add to, so blame is not gathered twice.
    mergeFuelRows(kept, log, logFacts, average, choices, vehicle.units, skipped, blamed, nullptr, preview);
    reader.finish();
    return preview;
}

ImportPreview previewMaintenanceImport(const ImportFile &file, const ImportChoices &choices,
                                       const ImportVehicle &vehicle, const QList<maintlog::LogEntry> &log,
                                       const QList<maintlog::EntryFacts> &logFacts)
{
    ImportPreview preview;
    RowReader reader(file, choices, vehicle, LogKind::Maintenance, preview);

    struct Entry {
        int line;
        maintlog::LogEntry entry;
        QStringList notes;
        maintlog::EntryFacts facts;
    };
    QList<std::pair<int, int>> unused;
    const int costAt = costColumn(file.header, &unused);
    // The cost column may be -1; it then adds no evidence and every entry's cost stays empty.
    reader.watchAmounts({costAt}, {costAt});
    if (!reader.start())
        return preview;
    for (const auto &column : std::as_const(unused))
        reader.fileNote(columnNote(file.header, column));
    const DecimalMark mark = preview.amounts.mark();
    QList<Entry> entries;
    reader.forEachRow([&](const CsvRow &row, const QDate &date, qint32 odometer) {
        Entry e{row.line, {date, odometer, {}}, {}, {}};
        QString why;
        if (!readEntryFacts(costAt, file.header, row, e.facts, &why, mark)) {
            reader.refuse(row.line, [&] { return why; });
            return;
        }
        // fromSpreadsheetText takes off the apostrophe that spreadsheetText put before a
        // formula-like text.
        QString text = fromSpreadsheetText(field(row, choices.columns.description));
        // The log's line has no escape for a double quote nor room for a
        // line break; the record writer would change them silently.
        if (text.contains(u'"')) {
            text.replace(u'"', u'\'');
            e.notes << QCoreApplication::translate("Import", "double quotes in the description become apostrophes");
        }
        if (text.contains(u'\n') || text.contains(u'\r')) {
            // CRLF is replaced first, so it becomes one blank rather than two.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            text.replace(u'\r', u' ');
            text.replace(u'\n', u' ');
            e.notes << QCoreApplication::translate("Import", "line breaks in the description become blanks");
        }
        bool control = false;
        for (QChar &c : text) {
            // The tab is kept; every other control character becomes a blank.
            if (c.category() == QChar::Other_Control && c != u'\t') {
                c = u' ';
                control = true;
            }
        }
        if (control)
            e.notes << QCoreApplication::translate("Import", "control characters in the description become blanks");
        if (store::characterCount(text) > store::kDescriptionLength) {
            text = store::firstCharacters(text, store::kDescriptionLength);
            e.notes << QCoreApplication::translate("Import",
                                                   "description cut to its first %1 characters").arg(store::kDescriptionLength);
        }
        e.entry.Description = text;
        entries << e;
    });

    // A file that lists the newest entry first is added oldest first.
    const bool newestFirst =
        entries.size() > 1
        && std::is_sorted(entries.begin(), entries.end(),
                          [](const Entry &a, const Entry &b) { return a.entry.EntryDate > b.entry.EntryDate; })
        && entries.constFirst().entry.EntryDate > entries.constLast().entry.EntryDate;
    if (newestFirst) {
        std::reverse(entries.begin(), entries.end());
        reader.fileNote(QCoreApplication::translate("Import",
                                                    "The file lists the newest entry first; the entries are added "
                                                    "oldest first."));
    }

    const int limit = importLimit(LogKind::Maintenance);
    // Entries already in the log are refused; a repeat within the file is noted and added once,
    // under the line of its first occurrence.
    QSet<QString> inLog;
    for (const maintlog::LogEntry &x : log)
        inLog.insert(entryKey(x));
    QHash<QString, int> added; // line of each entry added
    for (const Entry &e : std::as_const(entries)) {
        const QString key = entryKey(e.entry);
        if (inLog.contains(key)) {
            reader.refuse(e.line, [] { return QCoreApplication::translate("Import",
                                                                          "the log already holds this entry"); });
            continue;
        }
        if (added.contains(key)) {
            reader.note(e.line, [&] { return QCoreApplication::translate("Import",
                                                                         "repeats line %1; added once").arg(added.value(key)); });
            continue;
        }
        if (log.size() + preview.entriesAdded.size() >= limit) {
            reader.refuse(e.line, [] { return fullReason(maintlog::kMaxLogEntries, QT_TRANSLATE_NOOP("Import", "entries")); });
            continue;
        }
        // Description notes are given only for entries that are added.
        for (const QString &n : e.notes)
            reader.note(e.line, [&] { return n; });
        preview.entriesAdded << e.entry;
        preview.entriesAddedFacts << e.facts;
        preview.acceptedLines << e.line;
        added.insert(key, e.line);
    }
    // The added entries follow the log in file order; the log is not sorted again.
    preview.maintLog = log + preview.entriesAdded;
    // A log record without facts gets default ones, so the facts line up one to one with the log.
    for (qsizetype i = 0; i < log.size(); ++i)
        preview.maintLogFacts << logFacts.value(i);
    preview.maintLogFacts << preview.entriesAddedFacts;
    QStringList factLines;
    for (qsizetype i = 0; i < preview.maintLog.size(); ++i)
        factLines << maintlog::entryFactsLine(preview.maintLog.at(i), preview.maintLogFacts.at(i));
    preview.maintFactLines = factLinesFrom(factLines, preview.maintLogFacts);
    reader.finish();
    return preview;
}

Import::Import(LogKind kind, QString stem) : m_kind(kind)
{
    m_vehicle.stem = std::move(stem);
}

bool Import::open(const QString &path)
{
    m_problem.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = QCoreApplication::translate("Import", "The file could not be read: %1").arg(file.errorString());
        return false;
    }
    // The size is checked before anything is read, so a large file is refused without being
    // loaded.
    if (file.size() > kMaxFileBytes) {
        m_problem = QCoreApplication::translate("Import", "The file is too large to be a log (more than %1 MB).")
                        .arg(kMaxFileBytes / (1024 * 1024));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_problem = QCoreApplication::translate("Import", "The file could not be read: %1").arg(file.errorString());
        return false;
    }
    if (!readImportFile(bytes, m_file, &m_problem, m_kind))
        return false;
    m_vehicle = importVehicle(m_vehicle.stem);
    // Adding means rewriting the log; one that was not read whole would lose
    // what was not read.
    if (m_kind == LogKind::Fuel) {
        const fuel::FuelLogRead log = fuel::readFuelLog(m_vehicle.stem, -1);
        if (!log.complete) {
            m_problem = QCoreApplication::translate("Import",
                                                    "The fuel log could not be read whole, so nothing can be added to "
                                                    "it: %1")
                            .arg(log.error);
            return false;
        }
        const fuel::LogFacts facts = fuel::fillFactsOf(m_vehicle.stem, log.records);
        if (facts.unreadable) {
            m_problem = QCoreApplication::translate("Import",
                                                    "The partial fill-ups and prices of the fuel log cannot be read, "
                                                    "so nothing "
                                       "can be added to it: %1")
                            .arg(facts.error);
            return false;
        }
        m_fuelLog = log.records;
        m_fuelFacts = facts.facts;
    } else {
        const maintlog::MaintLogRead log = maintlog::readMaintLog(m_vehicle.stem, -1);
        if (!log.complete) {
            m_problem =
                QCoreApplication::translate("Import",
                                            "The maintenance log could not be read whole, so nothing can be added to "
                                            "it: %1")
                    .arg(log.error);
            return false;
        }
        const maintlog::LogFacts facts = maintlog::entryFactsOf(m_vehicle.stem, log.entries);
        if (facts.unreadable) {
            m_problem = QCoreApplication::translate("Import",
                                                    "The costs of the maintenance log cannot be read, so nothing can "
                                                    "be added "
                                       "to it: %1")
                            .arg(facts.error);
            return false;
        }
        m_maintLog = log.entries;
        m_maintFacts = facts.facts;
    }
    // A new file starts with no owner choices and with the columns findColumns places for the
    // vehicle's units.
    m_choices = ImportChoices();
    m_choices.columns = findColumns(m_file.header, m_kind, m_vehicle.units);
    rebuild();
    return true;
}

void Import::setColumn(Need need, int column)
{
    // Each setter changes one choice and rebuilds the whole preview from the file.
    m_choices.columns.at(need) = column;
    rebuild();
}

void Import::setDateOrder(DateOrder order)
{
    m_choices.dateOrder = order;
    rebuild();
}

void Import::setVehicle(const QString &value)
{
    m_choices.vehicle = value;
    rebuild();
}

void Import::setIncluded(int line, bool included)
{
    if (included)
        m_choices.left.remove(line);
    else
        m_choices.left.insert(line);
    rebuild();
}

void Import::setPlainPriceIsTotal(bool total)
{
    m_choices.plainPriceIsTotal = total;
    rebuild();
}

void Import::setFullAtStart(bool full)
{
    m_choices.fullAtStart = full;
    rebuild();
}

void Import::rebuild()
{
    m_preview = m_kind == LogKind::Fuel
                    ? previewFuelImport(m_file, m_choices, m_vehicle, m_fuelLog, m_fuelFacts)
                    : previewMaintenanceImport(m_file, m_choices, m_vehicle, m_maintLog, m_maintFacts);
}

bool Import::commit(QString *error, bool *unfinished) const
{
    if (unfinished)
        *unfinished = false;
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Nothing is written for a preview that is not ready, or that accepts no line.
    if (!m_preview.ready || m_preview.acceptedLines.isEmpty())
        return fail(QCoreApplication::translate("Import", "There are no rows to add."));
    // The preview was made from the log as it stood; a fuel-up or an entry
    // added meanwhile, or a fact changed, would be written over.
    const QString changed = QCoreApplication::translate("Import",
                                                        "The log changed while the preview was open. Nothing was "
                                                        "added; "
                                           "please import the file again.");
    const QString &stem = m_vehicle.stem;
    QString logPath, factsPath;
    QStringList lines, factLines;
    if (m_kind == LogKind::Fuel) {
        const fuel::FuelLogRead now = fuel::readFuelLog(stem, -1);
        // The log and its facts must equal what open read, because the preview's lines replace
        // both files whole.
        if (!now.complete || now.records != m_fuelLog)
            return fail(changed);
        const fuel::LogFacts facts = fuel::fillFactsOf(stem, now.records);
        if (facts.unreadable || facts.facts != m_fuelFacts)
            return fail(changed);
        logPath = fuel::fuelLogPath(stem);
        factsPath = fuel::fillFactsPath(stem);
        lines = m_preview.fuelLines;
        factLines = m_preview.fuelFactLines;
    } else {
        const maintlog::MaintLogRead now = maintlog::readMaintLog(stem, -1);
        // Maintenance entries are compared by date, odometer and description, as sameEntry does.
        if (!now.complete || now.entries.size() != m_maintLog.size()
            || !std::equal(now.entries.begin(), now.entries.end(), m_maintLog.begin(), sameEntry))
            return fail(changed);
        const maintlog::LogFacts facts = maintlog::entryFactsOf(stem, now.entries);
        if (facts.unreadable || facts.facts != m_maintFacts)
            return fail(changed);
        logPath = maintlog::maintLogPath(stem);
        factsPath = maintlog::entryFactsPath(stem);
        for (const maintlog::LogEntry &e : m_preview.maintLog)
            lines << maintlog::logEntryLine(e);
        factLines = m_preview.maintFactLines;
    }
    QList<store::FileChange> changes{store::replacement(logPath, lines)};
    // A log without facts gets no file of them; one it has is kept in step.
    if (!factLines.isEmpty() || QFile::exists(factsPath))
        changes << store::replacement(factsPath, factLines);
    // Fuel-ups past the odometer raise it, as each of them in the fuel-up
    // dialog would: else the next fuel-up counts back from the old reading.
    std::optional<RaisedMileage> raise;
    if (m_kind == LogKind::Fuel && !m_preview.fuelAdded.isEmpty()) {
        const auto highest = std::max_element(
            m_preview.fuelAdded.cbegin(), m_preview.fuelAdded.cend(),
            [](const fuel::FuelUpRecord &a, const fuel::FuelUpRecord &b) { return a.Mileage < b.Mileage; });
        QList<store::VehicleRecord> registry;
        QStringList refused;
        QString why;
        if (!store::readUsableVehicles(registry, refused, &why))
            return fail(why);
        for (const store::VehicleRecord &r : std::as_const(registry)) {
            bool known = false;
            // A registry reading that is not a number is raised as well. A known reading at or
            // above the highest fuel-up is left as it is.
            const qint64 mileage = r.Mileage.trimmed().toLongLong(&known);
            if (r.FileStem != stem || (known && mileage >= highest->Mileage))
                continue;
            store::FileChange raised;
            // The raise keeps the reading before and after it, and dates itself with the later of
            // the registry's date and the highest fuel-up's date.
            raise = RaisedMileage{r.Mileage.trimmed(), r.MileageDate, QString::number(highest->Mileage),
                                  std::max(r.MileageDate, highest->FuelDate)};
            if (!store::mileageChange(r.Description, raise->after, raise->afterDate, raised, nullptr, &why))
                return fail(why);
            changes << raised;
            // Only the first registry record of this stem is raised.
            break;
        }
    }
    // Kept with the import itself, so that it can be taken back whole.
    QString why;
    // The import is recorded with its changes before they are committed, so it can be taken back
    // as one.
    if (!recordImport(m_kind, stem, int(m_preview.acceptedLines.size()), changes, raise, &why))
        return fail(why);
    const store::ChangeResult result = store::commitChanges(
        QCoreApplication::translate("Changes", "the import into the %1 of %2")
            .arg(m_kind == LogKind::Fuel ? QCoreApplication::translate("Import",
                                                                       "fuel log") : QCoreApplication::translate("Import", "maintenance log"),
                 m_vehicle.description.isEmpty() ? stem : m_vehicle.description),
        changes);
    if (result.done())
        return true;
    // Writing stopped partway: `unfinished` tells the caller, beside the failure message.
    if (result.outcome == store::ChangeResult::LeftUnfinished) {
        if (unfinished)
            *unfinished = true;
        return fail(store::changeFailureMessage(QCoreApplication::translate("Changes", "The import"), result));
    }
    return fail(result.error);
}

} // namespace transfer
