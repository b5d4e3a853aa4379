#pragma once
// How the cells of an imported file are read: dates in one order of day and
// month for the whole file, volumes with a decimal point or a decimal comma,
// odometer readings as whole numbers; and the one form of every figure the
// import preview shows.
#include <QDate>
#include <QString>

namespace transfer {

enum class DateOrder { Unknown, DayFirst, MonthFirst };

// What a file's date cells show of the order of day and month: a date whose
// first number is above 12 is written day first, one whose second number is
// above 12 month first. Dates that start with the year show nothing.
struct DateEvidence {
    int dayFirstLine = 0; // the first line that shows each order, 0 for none
    QString dayFirstText;
    int monthFirstLine = 0;
    QString monthFirstText;
    int unclearLine = 0; // the first date that reads as two different days
    QString unclearText;

    void see(const QString &cell, int line);
    // The order the dates show; Unknown when they show none, or both.
    DateOrder order() const;
    bool conflicting() const { return dayFirstLine > 0 && monthFirstLine > 0; }
    // Some date cannot be read without knowing the order.
    bool needsOrder() const { return unclearLine > 0; }
};

// A date cell: the year first (2026-01-19, 2026/01/19, 2026.01.19), or day
// and month before the year in `order` (19.01.2026, 1/19/26), two-digit
// years in 1930..2029; a time of day after it is passed over. A cell with a
// month name is read in the system's short date form, else as "Dec 1, 2026"
// or "1 Dec 2026" in English. A null date when the cell is no date, needs an
// order that is Unknown, or has a year the log's line cannot carry.
QDate readDateCell(const QString &cell, DateOrder order);

// A volume: digits with a decimal point or a decimal comma ("11.948",
// "11,948"), or an exponent ("1e3"); a sign is read, any other character
// makes it no number.
bool readVolumeCell(const QString &cell, double &out);

// The decimal mark of a file's amounts and volumes.
enum class DecimalMark { Unknown, Point, Comma };

// An amount of money as it is written: "1.234,50", "$1,250.00", "1 234,50 €",
// "CHF 1'250.00". A cell with one mark and three digits after it ("1,234")
// reads as a decimal or as thousands; the file decides which.
struct MoneyCell {
    enum Kind { Empty, Amount, Unclear, Invalid };
    Kind kind = Invalid;
    double value = 0;   // Amount; Unclear read as a decimal (1.234)
    double grouped = 0; // Unclear read as thousands (1234)
    DecimalMark mark = DecimalMark::Unknown; // the mark its form shows, if any
};
MoneyCell readMoney(const QString &cell);

// What a file's amounts and volumes show of their decimal mark: the first
// cell of each form, and the order they show when only one is seen.
struct DecimalEvidence {
    int pointLine = 0;
    QString pointText;
    int commaLine = 0;
    QString commaText;

    void see(const QString &cell, int line);
    DecimalMark mark() const;
    bool conflicting() const { return pointLine > 0 && commaLine > 0; }
};

// An odometer reading: a whole number of at least zero. Groups of three
// digits may stand apart by a blank ("14 100", a no-break or narrow
// no-break space too), or by a dot where the file's decimal mark is a comma
// ("12.500"). Otherwise one that could be grouped ("45,950", "45.000")
// reads as nothing, since it could be a decimal too.
bool readOdometerCell(const QString &cell, double &out, DecimalMark mark = DecimalMark::Unknown);

// A cell quoted in a sentence of the preview, cut where it is long.
QString shownCell(const QString &text);

// Every figure of the import preview, in its grids and in its sentences,
// in the form of every figure on screen (store::decimalText): whole numbers
// as digits, others with up to 7 significant digits (or with `decimals`
// places), never rounded to 0.
QString previewNumber(double value, int decimals = -1);

} // namespace transfer
