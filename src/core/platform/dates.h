#pragma once
// Dates as the owner sees and types them.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ui {

// The system's short date form, always with a four-digit year so that a date
// written on screen reads back as the same day.
QString shortDateFormat();
// Overrides the short date form (tests); an empty text restores the system's.
void setShortDateFormat(const QString &format);

QString formatShortDate(const QDate &date);
// A moment as the owner reads it: the short date and the system's short time.
QString formatShortDateTime(const QDateTime &moment);

// A month of a year in the short date's order and separator, the day left
// out: "1/2027" where the short date is 1/13/2027, "01.2027" for 13.01.2027.
QString formatMonthYear(const QDate &date);

// A day with its month's short name, and the year when asked: "27 Dec 2026",
// "27. Dez. 2026", "27 déc.". The day takes a dot where the locale's long
// date gives it one: German reads "27 Dez." as a typo.
QString formatDayMonth(const QDate &date, bool withYear, const QLocale &locale);

// True when the short date puts the day before the month (13.12.2026).
bool dayFirst();
// The short date's form as the owner types it, in the letters of the
// translation that is installed: "mm/dd/yyyy", "TT.MM.JJJJ", "jj/mm/aaaa".
QString typedDateForm();
// A text that names the typed form "mm-dd-yy" (a caption, a message), with
// the form a date box shows and reads in its place (typedDateForm).
QString inDateOrder(const QString &text);
// True when the text is three numbers joined as a typed date is, whether or
// not they make a day of the calendar (31/02/2026 does not).
bool hasDateShape(const QString &text);

// Reads a typed date: the system's short form, the typed form of
// inDateOrder with "-", "/" or "." between its numbers (day and month only
// ever in the short date's order, never the other way round), four-digit
// years, and yyyy-mm-dd. Two-digit years fall in 1930..2029. A null date
// when the text is not a real date.
QDate parseDate(const QString &text);

} // namespace ui
