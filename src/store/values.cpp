/*
 * Parses and converts small values: a digit test, Val's leading-number reading, half-to-even
 * rounding into 16- and 32-bit integer fields, month arithmetic for date checks, the data files'
 * zero date, and lengths and cuts of strings counted in code points. The integer conversions rely
 * on Val turning oversized digit strings into infinities, which toInteger refuses instead of
 * storing 0.
 */
#include "store/values.h"

#include <cmath>
#include <limits>

namespace store {

bool IsAllDigits(const QString &text)
{
    for (const QChar c : text) {
        // Only ASCII digits pass; other Unicode digits, such as Arabic-Indic ones, fail.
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
        // A sign counts only before any digit or point, so "-5-3" stops at the second minus and
        // reads as -5.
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
    // A text of only a sign or a point, such as "-" or ".", gives 0.
    if (!seenDigit)
        return 0;
    // A trailing point, as in "12.", is dropped, leaving "12".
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
    // diff lies in [0, 1); for -2.5 floor is -3 and diff 0.5, which goes to the halfway case
    // below.
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1;
    // For an exact half the even neighbour wins: fmod(-3, 2) is -1, so -2.5 gives -2, just as 2.5
    // gives 2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

namespace {

template <typename T>
bool toInteger(double value, T &out)
{
    if (!std::isfinite(value))
        return false;
    const double rounded = roundHalfEven(value);
    // The range is checked after rounding: 32767.4 becomes 32767 and fits a qint16, while 32767.5
    // becomes 32768 and is refused.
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
    // Strictly before: a date exactly two calendar months before today is not old.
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
        // A high surrogate followed by a low one counts as one character; an unpaired surrogate
        // counts on its own.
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
        // A pair is never split: taking 1 character of a text that starts with an emoji takes two
        // UTF-16 units.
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
        // From the end the low surrogate is met first, and its high surrogate is taken with it.
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            --i;
    }
    return text.mid(i);
}

} // namespace store
