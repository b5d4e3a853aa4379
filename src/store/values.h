#pragma once
// Small value helpers shared by every subsystem: digits, numbers typed into
// boxes, rounding into integer fields and calendar months.
#include <QDate>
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
