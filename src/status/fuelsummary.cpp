/*
 * Builds the fuel summary that the main screen shows: the latest and average miles per gallon as
 * one-decimal text, and a trend word with its colour. summariseFuelLog totals the gallons, stores
 * the log sorted by mileage in the given state, and then has fuelTrend split the sorted records
 * into four groups. trendFromHalves compares the two halves, and oneDecimal rounds the numbers.
 */
#include "status/fuelsummary.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace status {

bool trendFromHalves(double earlier, double later, Trend &out)
{
    // A half must lead the other by at least 5% to count: earlier 30 and later 28 give 1.071,
    // FALLING; earlier 30 and later 29 give 1.034, STEADY. Equal halves are STEADY, and a zero in
    // the smaller half returns false instead of dividing.
    if (earlier > later) {
        if (later == 0)
            return false;
        if (earlier / later >= 1.05) {
            out = {QStringLiteral("FALLING "), kTrendRed};
            return true;
        }
    } else if (later > earlier) {
        if (earlier == 0)
            return false;
        if (later / earlier >= 1.05) {
            out = {QStringLiteral("RISING "), kTrendWhite};
            return true;
        }
    }
    out = {QStringLiteral("STEADY "), kTrendButtonText};
    return true;
}

bool fuelTrend(const QList<fuel::FuelRecord> &sorted, Trend &out)
{
    const qsizetype n = sorted.size();
    // Nine records or more are needed, so each of the four groups holds at least two.
    if (n <= 8) {
        out = {QStringLiteral("N/A"), kTrendBlack};
        return true;
    }
    // Record 0 is skipped and the remainder after division is left out: with 10 records g is 2,
    // the groups are [1,3), [3,5), [5,7) and [7,9), and record 9 goes unused. With 12 records the
    // last group is cut at n and holds only records 10 and 11.
    const qsizetype g = n / 4;
    float averages[4] = {0, 0, 0, 0};
    for (int q = 0; q < 4; ++q) {
        // Group q holds records 2 + q*g .. 1 + (q+1)*g, numbered from 1.
        const qsizetype first = 1 + q * g;
        const qsizetype last = std::min<qsizetype>(first + g, n);
        double sum = 0;
        for (qsizetype i = first; i < last; ++i)
            sum += sorted.at(i).Mpg;
        averages[q] = float(sum / double(last - first));
    }
    const double earlier = (double(averages[0]) + averages[1]) / 2;
    const double later = (double(averages[2]) + averages[3]) / 2;
    // Both halves are rounded to float before they are compared.
    return trendFromHalves(float(earlier), float(later), out);
}

// Rounds to one decimal through the 'g' text of the value, not its binary form. An exact half goes
// to the even tenth: 27.35 gives 273 tenths, which is odd, so 274 and "27.4", while 27.25 stays
// "27.2". A zero tenth is dropped: 27.96 rounds up to 280 tenths and shows "28".
QString oneDecimal(double value, int significantDigits)
{
    QString text = QString::number(value, 'g', significantDigits);
    qint64 tenths = 0;
    // Exponent form cannot be parsed digit by digit, so it is rounded with nearbyint instead.
    if (text.contains(u'e')) {
        tenths = qint64(std::nearbyint(value * 10));
    } else {
        const bool negative = text.startsWith(u'-');
        if (negative)
            text.remove(0, 1);
        const qsizetype point = text.indexOf(u'.');
        const QString whole = point < 0 ? text : text.left(point);
        const QString fraction = point < 0 ? QString() : text.mid(point + 1);
        tenths = whole.toLongLong() * 10 + (fraction.isEmpty() ? 0 : fraction.at(0).digitValue());
        const QString rest = fraction.mid(1);
        if (!rest.isEmpty()) {
            // 'g' drops trailing zeros, so "5" alone is exactly a half.
            const bool half = rest == QLatin1String("5");
            if (!half || tenths % 2 == 1)
                tenths += (rest.at(0).digitValue() >= 5) ? 1 : 0;
        }
        if (negative)
            tenths = -tenths;
    }
    const QLocale locale = QLocale::system();
    const qint64 wholePart = tenths / 10;
    const qint64 digit = qAbs(tenths % 10);
    // Whole part 0 would lose the sign, so -0.3 is built as "-0" and then ".3".
    QString result = (tenths < 0 && wholePart == 0) ? QStringLiteral("-0") : QString::number(wholePart);
    if (digit != 0)
        result += locale.decimalPoint() + QString::number(digit);
    return result;
}

// Writes out and fills state only on success, and reports the reason through error when one is
// given.
bool summariseFuelLog(const QList<fuel::FuelRecord> &fileOrder, FuelState state, FuelSummary &out,
                      QString *error)
{
    const qsizetype n = fileOrder.size();
    double totalGallons = 0;
    // Negative gallon amounts are left out of the total.
    for (const fuel::FuelRecord &r : fileOrder) {
        if (r.Gallons > 0)
            totalGallons += r.Gallons;
    }
    state.log = fileOrder;
    state.count = int(n);

    FuelSummary summary;
    summary.current = summary.average = QStringLiteral("N/A");
    // The average is the mileage span from the first to the last record in file order over all the
    // gallons: from 10000 to 10600 miles on 20 gallons is 30.
    if (n > 1) {
        if (totalGallons == 0) {
            if (error)
                *error = QStringLiteral("no gallons to divide by");
            return false;
        }
        state.avgMpg = (double(fileOrder.last().Mileage) - fileOrder.first().Mileage) / totalGallons;
        // The current figure is the last record in file order, not the highest mileage.
        summary.current = oneDecimal(fileOrder.last().Mpg, 7);
        summary.average = oneDecimal(state.avgMpg);
    } else {
        // No figure of another vehicle may stand for this one.
        state.avgMpg = 0;
    }

    // The trend needs mileage order, and the state keeps that order.
    fuel::sortByMileage(state.log);

    if (!fuelTrend(state.log, summary.trend)) {
        if (error)
            *error = QStringLiteral("trend halves divide by zero");
        return false;
    }
    out = summary;
    return true;
}

} // namespace status
