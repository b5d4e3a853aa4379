/*
 * Reads cells of imported CSV rows as log values (dates, volumes, odometer readings) and formats
 * numbers for a preview. A numeric date is split into three numbers; when its day and month could
 * be swapped, the reading depends on the order that DateEvidence gathers over the file, one see()
 * call per date cell, before order() is passed to readDateCell. Each date is read back through the
 * record line's own date parser, so an imported date is one the log can store.
 */
#include "transfer/cells.h"

#include "fuel/fuelrules.h"
#include "store/recordline.h"
#include "ui/dates.h"

#include <QLocale>

#include <cmath>

namespace transfer {

namespace {

// "a.b.c" with one of / . - between three numbers, and what follows after
// blanks (a time of day).
struct NumericDate {
    QStringView first, second, third, rest;
};

bool splitNumericDate(QStringView t, NumericDate &out)
{
    qsizetype i = 0;
    // Each part is one to four ASCII digits; full-width or other Unicode digits end the part.
    const auto number = [&](QStringView &part) {
        const qsizetype from = i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
            ++i;
        part = t.mid(from, i - from);
        return !part.isEmpty() && part.size() <= 4;
    };
    if (!number(out.first) || i >= t.size())
        return false;
    const QChar separator = t[i];
    // The same separator must appear twice: "1/2-2024" is refused.
    if (separator != u'/' && separator != u'.' && separator != u'-')
        return false;
    ++i;
    if (!number(out.second) || i >= t.size() || t[i] != separator)
        return false;
    ++i;
    if (!number(out.third))
        return false;
    out.rest = {};
    if (i == t.size())
        return true;
    // The time of the ISO form after its "T", or after blanks.
    if (t[i] == u'T' && out.first.size() == 4) {
        out.rest = t.mid(i + 1);
        return !out.rest.isEmpty();
    }
    out.rest = t.mid(i);
    // Anything else after the third number must begin with a blank, so "1/2/2024x" is refused.
    return t[i].isSpace();
}

bool yearFirst(const NumericDate &d)
{
    return d.first.size() == 4;
}

// Day and month before the year, both in 1..12 and different: two readings.
bool unclear(const NumericDate &d)
{
    // A year-first date, or one with a three- or four-digit first or second part, is never
    // ambiguous.
    if (yearFirst(d) || d.first.size() > 2 || d.second.size() > 2)
        return false;
    const int a = d.first.toInt(), b = d.second.toInt();
    // "3/4/2024" is unclear; "4/4/2024" is not, since both readings agree, and "13/4/2024" is
    // plainly day first.
    return a >= 1 && a <= 12 && b >= 1 && b <= 12 && a != b;
}

// The rest after a date as the record line's reader takes a time of day.
QString timeOf(QStringView rest)
{
    const QStringView time = rest.trimmed();
    // An empty rest adds nothing; otherwise the trimmed time follows one blank.
    return time.isEmpty() ? QString() : u' ' + time.toString();
}

} // namespace

void DateEvidence::see(const QString &cell, int line)
{
    NumericDate d;
    // Only dates with one- or two-digit first and second parts, not year first, say anything about
    // day and month order.
    if (!splitNumericDate(QStringView(cell).trimmed(), d) || yearFirst(d) || d.first.size() > 2
        || d.second.size() > 2)
        return;
    const int a = d.first.toInt(), b = d.second.toInt();
    // Only the first cell of each kind is recorded, with its line and trimmed text, so a message
    // can quote it.
    if (a > 12 && b >= 1 && b <= 12 && dayFirstLine == 0) {
        dayFirstLine = line;
        dayFirstText = cell.trimmed();
    } else if (b > 12 && a >= 1 && a <= 12 && monthFirstLine == 0) {
        monthFirstLine = line;
        monthFirstText = cell.trimmed();
    } else if (unclear(d) && unclearLine == 0) {
        unclearLine = line;
        unclearText = cell.trimmed();
    }
}

DateOrder DateEvidence::order() const
{
    if (conflicting())
        return DateOrder::Unknown;
    if (dayFirstLine > 0)
        return DateOrder::DayFirst;
    if (monthFirstLine > 0)
        return DateOrder::MonthFirst;
    return DateOrder::Unknown;
}

QDate readDateCell(const QString &cell, DateOrder order)
{
    const QStringView t = QStringView(cell).trimmed();
    QDate date;
    NumericDate d;
    if (splitNumericDate(t, d)) {
        QString text;
        if (yearFirst(d)) {
            // A year-first date is rebuilt with dashes whatever its separator: "2024/3/5" becomes
            // "2024-3-5".
            text = QStringList{d.first.toString(), d.second.toString(), d.third.toString()}.join(u'-');
        } else if (d.first.size() <= 2 && d.second.size() <= 2) {
            // An ambiguous date with no known order gives no date rather than a guess.
            if (unclear(d) && order == DateOrder::Unknown)
                return {};
            const bool dayFirst = order == DateOrder::DayFirst;
            const QStringView month = dayFirst ? d.second : d.first, day = dayFirst ? d.first : d.second;
            // Rebuilt as month/day/year: "13.4.2024" with DayFirst becomes "4/13/2024"; with any
            // order other than DayFirst the first part is taken as the month.
            text = QStringList{month.toString(), day.toString(), d.third.toString()}.join(u'/');
        }
        date = store::parseRecordDate(text + timeOf(d.rest));
    } else if (std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); })) {
        // Text containing letters, such as a month name, is read with the system locale's short
        // date format.
        date = QLocale::system().toDate(t.toString(), ui::shortDateFormat());
    }
    // Only a date the log's own line reads back (no negative or five-digit year).
    if (!date.isValid() || store::parseRecordDate(date.toString(QStringLiteral("yyyy-MM-dd"))) != date)
        return {};
    return date;
}

bool readVolumeCell(const QString &cell, double &out)
{
    const QString t = cell.trimmed();
    // Otherwise, with exactly one comma and no point, the comma is taken as a decimal point:
    // "12,5" becomes "12.5"; "1,234.5" and "1,2,3" get no second try.
    if (fuel::readWholeNumber(t, out))
        return true;
    if (t.contains(u'.') || t.count(u',') != 1)
        return false;
    QString point = t;
    point.replace(u',', u'.');
    return fuel::readWholeNumber(point, out);
}

bool readOdometerCell(const QString &cell, double &out)
{
    const QString t = cell.trimmed();
    // "45.000" is 45000 to a German and 45 to an American.
    const qsizetype mark = std::max(t.indexOf(u'.'), t.indexOf(u','));
    const auto digits = [&t](qsizetype from, qsizetype to) {
        return std::all_of(t.begin() + from, t.begin() + to, [](QChar c) { return c.isDigit(); });
    };
    // One to three digits, a mark, then exactly three digits is ambiguous, so "45.000" or "1,250"
    // is refused; "45.0" and "1250" go on to be read.
    if (mark > 0 && mark <= 3 && t.size() == mark + 4 && digits(0, mark) && digits(mark + 1, t.size()))
        return false;
    double value = 0;
    // Only whole, non-negative readings pass: "123.5" is refused.
    if (!fuel::readWholeNumber(t, value) || value < 0 || value != std::floor(value))
        return false;
    out = value;
    return true;
}

QString previewNumber(double value, int decimals)
{
    if (decimals >= 0) {
        const QString fixed = QString::number(value, 'f', decimals);
        // A fixed form that rounds a nonzero value to zero is not used: 0.0004 with 2 decimals
        // would show "0.00", so it falls through to "0.0004".
        if (value == 0 || fixed.toDouble() != 0)
            return fixed;
    } else if (value == std::trunc(value) && std::abs(value) < 1e15) {
        return QString::number(value, 'f', 0);
    }
    return QString::number(value, 'g', 7);
}

} // namespace transfer
