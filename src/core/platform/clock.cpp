/*
 * Holds one optional fixed day: today() returns it, and now() keeps the system's time of day on
 * it.
 */
#include "core/platform/clock.h"

namespace ui {
namespace {
QDate g_fixedToday;
}

QDate today()
{
    return g_fixedToday.isValid() ? g_fixedToday : QDate::currentDate();
}

QDateTime now()
{
    QDateTime t = QDateTime::currentDateTime();
    // A null date, the default, leaves the system clock untouched.
    if (g_fixedToday.isValid())
        t.setDate(g_fixedToday);
    return t;
}

void setToday(const QDate &date)
{
    g_fixedToday = date;
}

} // namespace ui
