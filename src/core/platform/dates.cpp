#include "core/platform/dates.h"

#include <QCoreApplication>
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
    // The day goes with the separator that joins it to the rest: the one
    // after it, or before it when it stands last; a month's name becomes its
    // number. Written out, since every due row of the main screen comes here.
    const QString f = shortDateFormat();
    const auto isField = [](QChar c) { return c == u'd' || c == u'M' || c == u'y'; };
    const auto runOf = [&f](qsizetype i, auto &&belongs) {
        while (i < f.size() && belongs(f.at(i)))
            ++i;
        return i;
    };
    QString out;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f.at(i);
        if (c == u'd') {
            i = runOf(runOf(i, [](QChar x) { return x == u'd'; }), [&](QChar x) { return !isField(x); });
        } else if (!isField(c)) {
            const qsizetype end = runOf(i, [&](QChar x) { return !isField(x); });
            if (end < f.size() && f.at(end) == u'd') {
                i = runOf(end, [](QChar x) { return x == u'd'; });
            } else {
                out += QStringView(f).mid(i, end - i);
                i = end;
            }
        } else if (c == u'M') {
            // Two digits where the dates beside it show two (01.2027 beside
            // 14.01.2027); a spelled month becomes its plain number.
            const qsizetype end = runOf(i, [](QChar x) { return x == u'M'; });
            out += end - i == 2 ? QStringLiteral("MM") : QStringLiteral("M");
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return QLocale::system().toString(date, out);
}

QString formatDayMonth(const QDate &date, bool withYear, const QLocale &locale)
{
    static const QRegularExpression dottedDay(QStringLiteral("(^|[^d])d{1,2}\\."));
    QString f = locale.dateFormat(QLocale::LongFormat).contains(dottedDay) ? QStringLiteral("d. MMM")
                                                                            : QStringLiteral("d MMM");
    if (withYear)
        f += QStringLiteral(" yyyy");
    return locale.toString(date, f);
}

bool dayFirst()
{
    const QString f = shortDateFormat();
    const qsizetype day = f.indexOf(QLatin1Char('d'));
    return day >= 0 && day < f.indexOf(QLatin1Char('M'));
}

namespace {
const QRegularExpression &dateShape()
{
    static const QRegularExpression numeric(
        QStringLiteral("^(\\d{1,4})\\s*[/.-]\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{1,4})$"));
    return numeric;
}

// The translated form "mm-dd-yy" in its month, day and year letters.
QString monthFirstForm()
{
    //: The typed form of a date, month first, as captions and messages name it. Its three letters (month, day, year) also spell the form the date boxes show, such as "mm/dd/yyyy".
    return QCoreApplication::translate("Dates", "mm-dd-yy");
}
} // namespace

QString typedDateForm()
{
    // The letters of the translation's month, day and year, in that order.
    const QStringList parts = monthFirstForm().split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts);
    const QChar month = parts.size() == 3 ? parts.at(0).at(0) : QLatin1Char('m');
    const QChar day = parts.size() == 3 ? parts.at(1).at(0) : QLatin1Char('d');
    const QChar year = parts.size() == 3 ? parts.at(2).at(0) : QLatin1Char('y');
    const QString f = shortDateFormat();
    QString out;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f.at(i);
        qsizetype end = i;
        while (end < f.size() && f.at(end) == c)
            ++end;
        if (c == u'd')
            out += QString(2, day);
        else if (c == u'M')
            out += QString(2, month);
        else if (c == u'y')
            out += QString(4, year);
        else
            out += QStringView(f).mid(i, end - i);
        i = end;
    }
    return out;
}

QString inDateOrder(const QString &text)
{
    QString out = text;
    return out.replace(monthFirstForm(), typedDateForm());
}

bool hasDateShape(const QString &text)
{
    return dateShape().match(text.trimmed()).hasMatch();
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

    // Figures alone (an odometer reading, a price) are no date; the viewers'
    // sorting asks of every column.
    if (!t.contains(u'/') && !t.contains(u'.') && !t.contains(u'-'))
        return {};
    const auto m = dateShape().match(t);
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
