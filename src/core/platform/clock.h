#pragma once
// The one clock of the program: every "today" and "now" comes from here so
// that tests can fix the day.
#include <QDate>
#include <QDateTime>

namespace ui {

QDate today();
QDateTime now();
// Fixes today (and now's date) for tests; a null date returns to the system clock.
void setToday(const QDate &date);

} // namespace ui
