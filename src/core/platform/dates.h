#pragma once
// Dates as the owner sees and types them.
#include <QDate>
#include <QString>

namespace ui {

// The system's short date form, always with a four-digit year so that a date
// written on screen reads back as the same day.
QString shortDateFormat();
// Overrides the short date form (tests); an empty text restores the system's.
void setShortDateFormat(const QString &format);

QString formatShortDate(const QDate &date);

// Reads a typed date: the system's short form (day and month in its order),
// mm-dd-yy and mm/dd/yy, four-digit years, and yyyy-mm-dd. Two-digit years
// fall in 1930..2029. A null date when the text is not a real date.
QDate parseDate(const QString &text);

} // namespace ui
