/*
 * Reads numbers from typed or stored text, rounds them for display and for integer fields, and
 * measures text in code points. Val and leadingDecimal take the number at the start of a text.
 * readDecimal accepts a text only when the whole of it is one number, in the locale's form or the
 * plain form. roundDecimal rounds on the decimal digits as written, decimalText formats through
 * it, and toInt16 and toInt32 round with roundHalfEven before a range check. The functions share
 * no state.
 */
#include "core/store/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace store {

bool IsAllDigits(const QString &text)
{
    for (const QChar c : text) {
        // Compares UTF-16 units against the ASCII range, so digits of other scripts count as
        // non-digits.
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

double Val(const QString &text)
{
    QString number;
    bool seenSign = false;
    bool seenDigit = false;
    bool seenPoint = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t')
            continue;
        // A sign counts only once and only before any digit or point; a later one ends the number,
        // so "12-3" reads 12.
        if ((u == u'+' || u == u'-') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            number += c;
        } else if (u >= u'0' && u <= u'9') {
            seenDigit = true;
            number += c;
        } else if (u == u'.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    // A lone sign or point, as in "-" or ".", gives 0.
    if (!seenDigit)
        return 0;
    // A trailing point, as in "12.", is dropped before the conversion.
    if (number.endsWith(u'.'))
        number.chop(1);
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // More digits than a double holds: a number past every field, not 0,
    // so that the integer conversions refuse it.
    return std::isinf(value) ? value : 0;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    // An exact half goes to the even neighbour: for -2.5, floor is -3 and fmod(-3, 2) is -1, so
    // the result is -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

bool readDecimal(const QString &text, double &out, const QLocale &locale, Grouping grouping)
{
    QString t = text;
    // Blanks, and the no-break spaces some locales group digits with.
    t.removeIf([](QChar c) { return c.isSpace(); });
    if (t.isEmpty())
        return false;
    QLocale own = locale;
    // Only the locale reader is switched; the plain C reader below always rejects grouping, so
    // "1,459" never reads as 1459 in the C form.
    if (grouping == Grouping::Refused)
        own.setNumberOptions(own.numberOptions() | QLocale::RejectGroupSeparator);
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    // Without the locale's own decimal separator, a period is the decimal
    // point ("1.459" a price under a German locale, never 1459).
    const bool periodFirst = locale.decimalPoint() != QLatin1String(".") && !t.contains(locale.decimalPoint());
    bool ok = false;
    double value = (periodFirst ? plain : own).toDouble(t, &ok);
    if (!ok)
        value = (periodFirst ? own : plain).toDouble(t, &ok);
    // An overflow such as "1e999" reads as infinite and is refused here.
    if (!ok || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

double leadingDecimal(const QString &text, const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point == QLatin1String("."))
        return Val(text);
    QString t = text;
    // Every separator is replaced, so "1,2,3" becomes "1.2.3" and Val stops at the second point,
    // giving 1.2.
    return Val(t.replace(point, QLatin1String(".")));
}

double roundDecimal(double value, int decimals, int significantDigits)
{
    if (!std::isfinite(value) || decimals < 0)
        return value;
    const bool negative = value < 0;
    // The digits of the value as written, d.ddd...e+x: `point` of them
    // stand before the decimal point.
    const QString written = QString::number(std::abs(value), 'e', std::max(significantDigits, 1) - 1);
    const qsizetype e = written.indexOf(u'e');
    QString digits = written.left(e).remove(u'.');
    qsizetype point = written.mid(e + 1).toInt() + 1;
    // A value below 0.1 has fewer leading digits than places: for 0.004, point is -2, and two
    // zeros are prepended so that the digits read "004".
    if (point < 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    const qsizetype keep = point + decimals;
    // When there are no more digits than places, the written value is returned, already rounded to
    // significantDigits.
    if (digits.size() <= keep)
        return negative ? -written.toDouble() : written.toDouble();
    QString kept = digits.left(keep);
    const QString rest = digits.mid(keep);
    const int first = rest.at(0).digitValue();
    const bool beyondHalf = std::any_of(rest.begin() + 1, rest.end(), [](QChar c) { return c != u'0'; });
    const bool lastOdd = !kept.isEmpty() && kept.back().digitValue() % 2 == 1;
    // For 27.35 with 1 decimal and 7 digits, kept is "273" and rest is "5000". That is an exact
    // half after an odd digit, so kept becomes "274" and the result is 27.4.
    if (first > 5 || (first == 5 && (beyondHalf || lastOdd))) {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept.at(i) == u'9')
            kept[i--] = u'0';
        if (i >= 0) {
            kept[i] = QChar(kept.at(i).unicode() + 1);
        } else {
            kept.prepend(u'1');
            ++point;
        }
    }
    // The added zeros keep the text a number when point is 0 or nothing follows the point.
    const double rounded = (QStringLiteral("0") + kept.left(point) + u'.' + kept.mid(point) + u'0').toDouble();
    // A negative value that rounds to nothing gives 0, not -0.
    if (rounded == 0)
        return 0;
    return negative ? -rounded : rounded;
}

QString decimalText(double value, int decimals, Places places, const QLocale &locale, int significantDigits)
{
    QLocale own = locale;
    own.setNumberOptions(QLocale::OmitGroupSeparator);
    if (!std::isfinite(value))
        return own.toString(value);
    const double rounded = roundDecimal(value, decimals, significantDigits);
    // UpTo formats the rounded double in its shortest form, so 11.50 shows "11.5" and 25 shows
    // "25".
    return places == Places::Exactly ? own.toString(rounded, 'f', decimals)
                                     : own.toString(rounded, 'f', QLocale::FloatingPointShortest);
}

namespace {

template <typename T>
bool toInteger(double value, T &out)
{
    if (!std::isfinite(value))
        return false;
    const double rounded = roundHalfEven(value);
    // Rounding happens before the range test, so 32767.5 rounds to the even 32768 and is refused
    // as an int16.
    if (rounded < static_cast<double>(std::numeric_limits<T>::min())
        || rounded > static_cast<double>(std::numeric_limits<T>::max()))
        return false;
    out = static_cast<T>(rounded);
    return true;
}

} // namespace

bool toInt16(double value, qint16 &out)
{
    return toInteger(value, out);
}

bool toInt32(double value, qint32 &out)
{
    return toInteger(value, out);
}

QDate addMonths(const QDate &date, int months)
{
    return date.addMonths(months);
}

bool isOldDate(const QDate &date, const QDate &today)
{
    // Only a date strictly before the same day two months back counts as old; with addMonths the
    // day is clamped, so on 30 April the limit is the last day of February.
    return date < addMonths(today, -2);
}

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An unpaired surrogate counts as one character on its own.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype i = 0;
    for (qsizetype taken = 0; taken < count && i < text.size(); ++taken) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++i;
    }
    return text.left(i);
}

QString lastCharacters(const QString &text, qsizetype count)
{
    qsizetype i = text.size();
    for (qsizetype taken = 0; taken < count && i > 0; ++taken) {
        --i;
        // Steps back over a whole pair, so a cut never splits a character outside the Basic
        // Multilingual Plane.
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            --i;
    }
    return text.mid(i);
}

} // namespace store
