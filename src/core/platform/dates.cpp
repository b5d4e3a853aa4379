#include "core/platform/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace ui {
namespace {
QString g_format;

int windowYear(const QString &digits)
{
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}
} // namespace

QString shortDateFormat()
{
    // A system without a configured locale gets the month-first form the
    // program has always used, rather than the C locale's spelled months.
    if (g_format.isEmpty() && QLocale::system().language() == QLocale::C)
        return QStringLiteral("M/d/yyyy");
    QString f = g_format.isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : g_format;
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return f;
}

void setShortDateFormat(const QString &format)
{
    g_format = format;
}

QString formatShortDate(const QDate &date)
{
    return QLocale::system().toString(date, shortDateFormat());
}

QString formatShortDateTime(const QDateTime &moment)
{
    return formatShortDate(moment.date()) + u' ' + QLocale::system().toString(moment.time(), QLocale::ShortFormat);
}

QString formatMonthYear(const QDate &date)
{
    QString f = shortDateFormat();
    // The day and the separator that joins it to the rest go.
    static const QRegularExpression day(QStringLiteral("d+[^dMy]*|[^dMy]*d+"));
    static const QRegularExpression month(QStringLiteral("M+"));
    f.remove(day);
    f.replace(month, QStringLiteral("M"));
    return QLocale::system().toString(date, f);
}

bool dayFirst()
{
    const QString f = shortDateFormat();
    const qsizetype day = f.indexOf(QLatin1Char('d'));
    return day >= 0 && day < f.indexOf(QLatin1Char('M'));
}

QString inDateOrder(const QString &text)
{
    if (!dayFirst())
        return text;
    QString out = text;
    return out.replace(QLatin1String("mm-dd-yy"), QLatin1String("dd-mm-yy"));
}

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // The system's own form first (it may spell month names).
    const QDate own = QLocale::system().toDate(t, shortDateFormat());
    if (own.isValid())
        return own;

    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})\\s*[/.-]\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{1,4})$"));
    const auto m = numeric.match(t);
    if (!m.hasMatch())
        return {};
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
    if (a.size() >= 3)
        return QDate(a.toInt(), b.toInt(), c.toInt());

    // One reading only: the order the caption names. A date that would
    // read the other way is refused, never stored as another day.
    const int year = windowYear(c);
    return dayFirst() ? QDate(year, b.toInt(), a.toInt()) : QDate(year, a.toInt(), b.toInt());
}

} // namespace ui
