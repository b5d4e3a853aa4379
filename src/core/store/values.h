#pragma once
// Small value helpers shared by every subsystem: digits, numbers typed into
// boxes, rounding into integer fields and calendar months.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace store {

// True when every character is one of "0".."9"; the empty text is all digits.
bool IsAllDigits(const QString &text);

// The number at the start of a text: blanks anywhere are ignored, an optional
// sign, digits with at most one decimal point, up to the first other
// character; 0 when the text does not begin with a number ("27,999" is 27).
// Digits past the range of a double read as an infinity of their sign.
double Val(const QString &text);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// A decimal number typed into a box (a volume, a price, a cost): in the
// locale's form, with its decimal separator and, where `grouping` allows
// it, its digit grouping; or in the plain form with a period, whatever the
// locale ("42,5" and "42.5" under a German locale). Blanks anywhere are
// ignored. A text without the locale's decimal separator reads a period as
// the decimal point ("1.459" under a German locale is 1,459, not 1459).
// False for a text that is not one finite number as a whole.
enum class Grouping { Refused, Allowed };
bool readDecimal(const QString &text, double &out, const QLocale &locale = QLocale(),
                 Grouping grouping = Grouping::Refused);
// The number at the start of a typed text, as Val reads it, the locale's
// decimal separator read as a point too ("42,5x" is 42.5 under a German
// locale).
double leadingDecimal(const QString &text, const QLocale &locale = QLocale());

// Rounded to `decimals` places, a half going to the even digit. Whether the
// value is a half is judged on it written with `significantDigits` digits
// (7 for a single-precision field), so 27.35 is a half though the double
// nearest to it lies below. The result is the double nearest that decimal.
double roundDecimal(double value, int decimals, int significantDigits = 15);

// The one form of every figure shown on screen, in the printouts, the chart
// and the import preview: rounded by roundDecimal, the locale's decimal
// separator and digits, no grouping. Exactly `decimals` places ("11.50"),
// or at most that many ("11.5"; a whole value shows none: "25").
enum class Places { Exactly, UpTo };
QString decimalText(double value, int decimals, Places places, const QLocale &locale = QLocale(),
                    int significantDigits = 15);

// Conversions into integer fields: rounded half to even; false when the
// value does not fit the field.
bool toInt16(double value, qint16 &out);
bool toInt32(double value, qint32 &out);

// n calendar months later (earlier when negative), the day clamped to the
// last day of the target month.
QDate addMonths(const QDate &date, int months);

// A date typed into a dialog that lies before two calendar months ago: worth
// a question before it is stored.
bool isOldDate(const QDate &date, const QDate &today);

// The date that stands for "no date" in the data files (30 December 1899).
QDate zeroDate();

// Lengths and cuts in characters (code points), not UTF-16 units, so that a
// character outside the Basic Multilingual Plane counts once.
qsizetype characterCount(const QString &text);
QString firstCharacters(const QString &text, qsizetype count);
QString lastCharacters(const QString &text, qsizetype count);

} // namespace store
