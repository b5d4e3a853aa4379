#include "core/transfer/cells.h"

#include "core/fuel/fuelrules.h"
#include "core/store/recordline.h"
#include "core/store/values.h"
#include "core/platform/dates.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace transfer {

namespace {

// "a.b.c": three numbers with one of / . - between them, and what follows
// after blanks (a time of day) or after the "T" of the ISO form.
struct NumericDate {
    QStringView part[3];
    int value[3] = {0, 0, 0};
    QStringView rest;

    bool yearFirst() const { return part[0].size() == 4; }
    bool dayAndMonthFirst() const { return part[0].size() <= 2 && part[1].size() <= 2; }
    // Day and month before the year, both in 1..12 and different: two readings.
    bool unclear() const
    {
        return dayAndMonthFirst() && value[0] >= 1 && value[0] <= 12 && value[1] >= 1 && value[1] <= 12
               && value[0] != value[1];
    }
};

bool splitNumericDate(QStringView t, NumericDate &out)
{
    qsizetype i = 0;
    QChar separator;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            const bool ok = k == 1 ? (i < t.size() && (t[i] == u'/' || t[i] == u'.' || t[i] == u'-'))
                                   : (i < t.size() && t[i] == separator);
            if (!ok)
                return false;
            separator = t[i++];
        }
        const qsizetype from = i;
        int value = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9' && i - from < 4)
            value = value * 10 + (t[i++].unicode() - u'0');
        out.part[k] = t.mid(from, i - from);
        out.value[k] = value;
        if (out.part[k].isEmpty() || (i < t.size() && t[i].isDigit()))
            return false;
    }
    out.rest = {};
    if (i == t.size())
        return true;
    if (t[i] == u'T' && out.yearFirst()) {
        out.rest = t.mid(i + 1);
        return !out.rest.isEmpty();
    }
    out.rest = t.mid(i);
    return t[i].isSpace();
}

// Digits with at most one `mark` between them, read exactly as the
// standard reading would (a whole number of up to 15 digits divided once by
// a power of ten is correctly rounded): the common cell without the cost of
// the general reading.
bool plainDecimal(QStringView t, QChar mark, double &out)
{
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 digits = 0;
    int count = 0, decimals = -1;
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9') {
            if (++count > 15)
                return false;
            digits = digits * 10 + (c.unicode() - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == mark && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    out = double(digits) / kPowers[std::max(decimals, 0)];
    return true;
}

// The rest after a date as the record line's reader takes a time of day.
QString timeOf(QStringView rest)
{
    const QStringView time = rest.trimmed();
    return time.isEmpty() ? QString() : u' ' + time.toString();
}

} // namespace

void DateEvidence::see(const QString &cell, int line)
{
    NumericDate d;
    if (!splitNumericDate(QStringView(cell).trimmed(), d) || d.yearFirst() || !d.dayAndMonthFirst())
        return;
    const int a = d.value[0], b = d.value[1];
    if (a > 12 && b >= 1 && b <= 12 && dayFirstLine == 0) {
        dayFirstLine = line;
        dayFirstText = cell.trimmed();
    } else if (b > 12 && a >= 1 && a <= 12 && monthFirstLine == 0) {
        monthFirstLine = line;
        monthFirstText = cell.trimmed();
    } else if (d.unclear() && unclearLine == 0) {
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
    NumericDate d;
    if (!splitNumericDate(t, d)) {
        // A month spelt out, in the system's own form.
        if (t.size() > 40 || !std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); })
            || !std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            return {};
        QDate date = QLocale::system().toDate(t.toString(), ui::shortDateFormat());
        // Else as other trackers write a month in English, whatever the
        // system's language: "Dec 1, 2026", "1 Dec 2026", "December 1, 2026".
        static const QStringList english{QStringLiteral("MMM d, yyyy"), QStringLiteral("MMMM d, yyyy"),
                                         QStringLiteral("d MMM yyyy"), QStringLiteral("d MMMM yyyy"),
                                         QStringLiteral("MMM d yyyy"), QStringLiteral("d-MMM-yyyy")};
        for (qsizetype i = 0; !date.isValid() && i < english.size(); ++i)
            date = QLocale::c().toDate(t.toString(), english.at(i));
        // Only a date the log's own line reads back: a year of four digits.
        return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
    }
    int year = 0, month = 0, day = 0;
    if (d.yearFirst() && d.part[1].size() <= 2 && d.part[2].size() <= 2) {
        year = d.value[0];
        month = d.value[1];
        day = d.value[2];
    } else if (d.dayAndMonthFirst() && (d.part[2].size() == 2 || d.part[2].size() == 4)) {
        if (d.unclear() && order == DateOrder::Unknown)
            return {};
        const bool dayFirst = order == DateOrder::DayFirst;
        month = d.value[dayFirst ? 1 : 0];
        day = d.value[dayFirst ? 0 : 1];
        year = d.value[2];
    } else {
        return {};
    }
    if (d.part[2].size() == 2 || !d.rest.isEmpty()) {
        // Two-digit years and times of day as the record line reads them.
        const QString text = d.yearFirst()
                                 ? QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day)
                                 : QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(d.part[2].toString());
        return store::parseRecordDate(text + timeOf(d.rest));
    }
    return year >= 1 ? QDate(year, month, day) : QDate();
}

bool readVolumeCell(const QString &cell, double &out)
{
    const QString t = cell.trimmed();
    if (plainDecimal(t, u'.', out) || plainDecimal(t, u',', out) || fuel::readWholeNumber(t, out))
        return true;
    if (t.contains(u'.') || t.count(u',') != 1)
        return false;
    QString point = t;
    point.replace(u',', u'.');
    return fuel::readWholeNumber(point, out);
}

bool readOdometerCell(const QString &cell, double &out, DecimalMark mark)
{
    QString t = cell.trimmed();
    // A group separator no file writes as a decimal mark: a blank of any kind.
    const auto isBlank = [](QChar c) { return c.isSpace() || c == u'\u00a0' || c == u'\u202f'; };
    QChar group;
    if (std::any_of(t.begin(), t.end(), isBlank))
        group = u' ';
    else if (mark == DecimalMark::Comma && t.contains(u'.'))
        group = u'.';
    if (!group.isNull()) {
        if (group == u' ') {
            for (QChar &c : t) {
                if (isBlank(c))
                    c = u' ';
            }
        }
        const QStringList parts = t.split(group);
        // Groups of three after a first group of one to three: "1 23 456" is no number.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString &p = parts.at(i);
            if (p.isEmpty() || p.size() > 3 || (i > 0 && p.size() != 3)
                || !std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                return false;
        }
        return plainDecimal(parts.join(QString()), u'.', out);
    }
    // "45.000" is 45000 to a German and 45 to an American.
    const qsizetype at = std::max(t.indexOf(u'.'), t.indexOf(u','));
    const auto digits = [&t](qsizetype from, qsizetype to) {
        return std::all_of(t.begin() + from, t.begin() + to, [](QChar c) { return c.isDigit(); });
    };
    if (at > 0 && at <= 3 && t.size() == at + 4 && digits(0, at) && digits(at + 1, t.size()))
        return false;
    double value = 0;
    if (!plainDecimal(t, u'.', value) && !fuel::readWholeNumber(t, value))
        return false;
    if (value < 0 || value != std::floor(value))
        return false;
    out = value;
    return true;
}

MoneyCell readMoney(const QString &cell)
{
    MoneyCell out;
    QString t = cell;
    // Blanks (the French group separator among them), apostrophes (the Swiss
    // one) and currency signs or codes carry no figure.
    t.removeIf([](QChar c) {
        return c.isSpace() || c == u'\'' || c == u'\u2019' || c.category() == QChar::Symbol_Currency;
    });
    for (const char *code : {"EUR", "USD", "GBP", "CHF", "CAD", "AUD", "NZD", "SEK", "NOK", "DKK", "PLN", "CZK"}) {
        if (t.startsWith(QLatin1String(code), Qt::CaseInsensitive)
            || t.endsWith(QLatin1String(code), Qt::CaseInsensitive)) {
            t.remove(QLatin1String(code), Qt::CaseInsensitive);
            break;
        }
    }
    if (t.isEmpty()) {
        out.kind = MoneyCell::Empty;
        return out;
    }
    const qsizetype point = t.lastIndexOf(u'.'), comma = t.lastIndexOf(u',');
    const auto groupedBy = [&t](QChar group, qsizetype end) {
        // Groups of three digits after a first group of one to three.
        const QStringList parts = t.left(end).split(group);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString &p = parts.at(i);
            if (p.isEmpty() || (i > 0 && p.size() != 3) || (i == 0 && p.size() > 3))
                return false;
        }
        return true;
    };
    // Digits with at most one decimal point; no sign, no exponent.
    const auto number = [](const QString &digits, double &value) {
        const bool plain = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'.' || c.isDigit(); });
        return plain && !digits.isEmpty() && digits.count(u'.') <= 1 && readVolumeCell(digits, value);
    };
    QString plain;
    if (point >= 0 && comma >= 0) {
        // Both marks: the last is the decimal one.
        const bool commaLast = comma > point;
        const QChar group = commaLast ? u'.' : u',';
        const qsizetype mark = commaLast ? comma : point;
        if (t.count(commaLast ? u',' : u'.') != 1 || !groupedBy(group, mark))
            return out;
        plain = t.left(mark).remove(group) + u'.' + t.mid(mark + 1);
        out.mark = commaLast ? DecimalMark::Comma : DecimalMark::Point;
    } else if (point >= 0 || comma >= 0) {
        const QChar mark = point >= 0 ? u'.' : u',';
        const qsizetype at = std::max(point, comma);
        if (t.count(mark) > 1) {
            // "1,234,567": only groups.
            if (!groupedBy(mark, t.size()))
                return out;
            plain = QString(t).remove(mark);
            out.mark = mark == u'.' ? DecimalMark::Comma : DecimalMark::Point;
        } else {
            plain = t.left(at) + u'.' + t.mid(at + 1);
            const bool threeAfter = t.size() - at - 1 == 3;
            const bool groupBefore = at >= 1 && at <= 3 && t.at(0) != u'0';
            if (threeAfter && groupBefore) {
                double grouped = 0;
                if (!number(QString(t).remove(mark), grouped) || !number(plain, out.value))
                    return out;
                out.kind = MoneyCell::Unclear;
                out.grouped = grouped;
                return out;
            }
            out.mark = mark == u'.' ? DecimalMark::Point : DecimalMark::Comma;
        }
    } else {
        plain = t;
    }
    if (!number(plain, out.value) || !std::isfinite(out.value))
        return out;
    out.kind = MoneyCell::Amount;
    return out;
}

void DecimalEvidence::see(const QString &cell, int line)
{
    const MoneyCell m = readMoney(cell);
    if (m.kind != MoneyCell::Amount)
        return;
    if (m.mark == DecimalMark::Point && pointLine == 0) {
        pointLine = line;
        pointText = cell.trimmed();
    } else if (m.mark == DecimalMark::Comma && commaLine == 0) {
        commaLine = line;
        commaText = cell.trimmed();
    }
}

DecimalMark DecimalEvidence::mark() const
{
    if (conflicting())
        return DecimalMark::Unknown;
    if (pointLine > 0)
        return DecimalMark::Point;
    return commaLine > 0 ? DecimalMark::Comma : DecimalMark::Unknown;
}

QString previewNumber(double value, int decimals)
{
    // The screens' one form (rounding, the locale's separator), so that the
    // preview reads as the viewer will.
    if (decimals >= 0) {
        if (value == 0 || store::roundDecimal(value, decimals) != 0)
            return store::decimalText(value, decimals, store::Places::Exactly);
    } else if (value == std::trunc(value) && std::abs(value) < 1e15) {
        return store::decimalText(value, 0, store::Places::Exactly);
    }
    QLocale own;
    own.setNumberOptions(QLocale::OmitGroupSeparator);
    return own.toString(value, 'g', 7);
}

QString shownCell(const QString &text)
{
    return u'"' + (text.size() > 40 ? text.left(40) + QStringLiteral("...") : text) + u'"';
}

} // namespace transfer
