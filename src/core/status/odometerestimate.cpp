#include "core/status/odometerestimate.h"

#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/platform/dates.h"
#include "core/status/duelists.h"
#include "core/store/values.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace status {

namespace {

// The rate is measured on the readings' line sampled once a week, back from
// the newest reading: each stretch of time then counts by its length, not by
// how often the owner filled up, so that weeks of fill-ups before a long
// pause do not outvote the pause.
constexpr int kSampleDays = 7;

// Day, then reading: the day's readings rise within it.
const auto earlier = [](const DatedReading &a, const DatedReading &b) {
    return a.date != b.date ? a.date < b.date : a.reading < b.reading;
};

// The indexes of the longest run of readings (in date order) that never goes
// down: the readings that agree with each other. A typo too low or too high
// stands outside it, however many readings it is compared with.
std::vector<size_t> longestRising(const std::vector<DatedReading> &r)
{
    std::vector<size_t> tails;  // index of the smallest last reading of a run of each length
    std::vector<qsizetype> before(r.size(), -1);
    for (size_t i = 0; i < r.size(); ++i) {
        const auto at = std::upper_bound(tails.begin(), tails.end(), r[i].reading,
                                         [&r](qint64 value, size_t t) { return value < r[t].reading; });
        if (at != tails.begin())
            before[i] = qsizetype(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<size_t> run;
    for (qsizetype i = tails.empty() ? -1 : qsizetype(tails.back()); i >= 0; i = before[size_t(i)])
        run.push_back(size_t(i));
    std::reverse(run.begin(), run.end());
    return run;
}

// Splits the rising readings where one would have to be driven faster than
// `most` a day from the one before, and keeps the longest piece (the newest
// of equal ones): a wild reading at either end, or a first reading of 0,
// stands alone.
std::vector<size_t> plausiblePiece(const std::vector<DatedReading> &r, const std::vector<size_t> &rising,
                                   qint64 most)
{
    size_t bestStart = 0, bestLength = 0, start = 0;
    for (size_t k = 0; k <= rising.size(); ++k) {
        bool breaks = k == rising.size();
        if (!breaks && k > start) {
            const DatedReading &a = r[rising[k - 1]], &b = r[rising[k]];
            const qint64 days = std::max<qint64>(1, a.date.daysTo(b.date));
            breaks = b.reading - a.reading > most * days;
        }
        if (!breaks)
            continue;
        if (k - start >= bestLength) {
            bestStart = start;
            bestLength = k - start;
        }
        start = k;
    }
    return {rising.begin() + qsizetype(bestStart), rising.begin() + qsizetype(bestStart + bestLength)};
}

// One reading a day (the highest, the day's last), within `days` of today.
std::vector<DatedReading> window(const std::vector<DatedReading> &kept, const QDate &today, int days)
{
    const QDate from = today.addDays(-days);
    std::vector<DatedReading> w;
    for (const DatedReading &r : kept) {
        if (r.date < from)
            continue;
        if (!w.empty() && w.back().date == r.date)
            w.back() = r;
        else
            w.push_back(r);
    }
    return w;
}

bool enough(const std::vector<DatedReading> &w)
{
    return w.size() >= 2 && w.front().date.daysTo(w.back().date) >= kMinimumSpanDays;
}

// The median of the slopes between every two weekly samples of the line
// through the readings (one reading a day, oldest first, at least two).
double medianSlope(const std::vector<DatedReading> &w)
{
    const QDate first = w.front().date;
    const qint64 span = first.daysTo(w.back().date);
    std::vector<double> at; // the reading at day span, span - 7, ... from the first
    size_t seg = w.size() - 1;
    for (qint64 day = span; day >= 0; day -= kSampleDays) {
        while (seg > 0 && first.daysTo(w[seg - 1].date) >= day)
            --seg;
        // Between reading seg - 1 and seg, or on the first reading.
        if (seg == 0) {
            at.push_back(double(w[0].reading));
            continue;
        }
        const DatedReading &a = w[seg - 1], &b = w[seg];
        const double da = double(first.daysTo(a.date)), db = double(first.daysTo(b.date));
        at.push_back(double(a.reading) + double(b.reading - a.reading) * (double(day) - da) / (db - da));
    }
    std::vector<double> slopes;
    slopes.reserve(at.size() * (at.size() - 1) / 2);
    // at[i] is kSampleDays * i before the newest reading.
    for (size_t i = 0; i < at.size(); ++i)
        for (size_t j = i + 1; j < at.size(); ++j)
            slopes.push_back((at[i] - at[j]) / double(kSampleDays * (j - i)));
    const size_t mid = slopes.size() / 2;
    std::nth_element(slopes.begin(), slopes.begin() + qsizetype(mid), slopes.end());
    double m = slopes[mid];
    if (slopes.size() % 2 == 0)
        m = (m + *std::max_element(slopes.begin(), slopes.begin() + qsizetype(mid))) / 2;
    return m;
}

QString unitADay(double rate, const store::VehicleUnits &units)
{
    // Whole units from ten a day up; below, a tenth says more than "about 0".
    const QString n = rate >= 10 ? QLocale::system().toString(qlonglong(std::llround(rate)))
                                 : QLocale::system().toString(rate, 'f', 1);
    return store::byUnits(units, QCoreApplication::translate("OdometerEstimate", "about %1 mi a day"),
                          QCoreApplication::translate("OdometerEstimate", "about %1 km a day"))
        .arg(n);
}

} // namespace

std::optional<QDate> OdometerEstimate::dateAt(qint64 mileage, const QDate &todayDate) const
{
    if (!valid() || mileage <= last.reading || ratePerDay <= 0)
        return std::nullopt;
    // The day it is reached, not the one before: 14.0000001 days is 14.
    const double days = std::ceil(double(mileage - last.reading) / ratePerDay - 1e-9);
    if (days > double(last.date.daysTo(todayDate) + kHorizonDays))
        return std::nullopt;
    return last.date.addDays(qint64(days));
}

OdometerEstimate estimateOdometer(const QList<DatedReading> &readings, const QDate &today,
                                  const store::VehicleUnits &units)
{
    OdometerEstimate e;
    static const QDate zero = store::zeroDate();
    std::vector<DatedReading> dated;
    std::vector<IgnoredReading> afterToday;
    dated.reserve(size_t(readings.size()));
    for (const DatedReading &r : readings) {
        if (!r.date.isValid() || r.date <= zero)
            e.ignored.append({r, IgnoredWhy::Undated});
        else if (r.date > today)
            afterToday.push_back({r, IgnoredWhy::AfterToday});
        else
            dated.push_back(r);
    }
    // The logs come in date order mostly: a sort that finds them so is cheap.
    if (!std::is_sorted(dated.begin(), dated.end(), earlier))
        std::stable_sort(dated.begin(), dated.end(), earlier);

    const std::vector<size_t> rising = longestRising(dated);
    const qint64 most = store::scaledDistance(kMostMilesADay, units);
    const std::vector<size_t> piece = plausiblePiece(dated, rising, most);
    std::vector<DatedReading> kept;
    kept.reserve(piece.size());
    {
        std::vector<char> inRising(dated.size(), 0), inPiece(dated.size(), 0);
        for (size_t i : rising)
            inRising[i] = 1;
        for (size_t i : piece)
            inPiece[i] = 1;
        for (size_t i = 0; i < dated.size(); ++i) {
            if (inPiece[i])
                kept.push_back(dated[i]);
            else
                e.ignored.append({dated[i], inRising[i] ? IgnoredWhy::TooFast : IgnoredWhy::OutOfStep});
        }
    }
    // The undated first, then in date order: those left out of the dated
    // readings are in it already.
    const auto byDate = [](const IgnoredReading &a, const IgnoredReading &b) { return a.reading.date < b.reading.date; };
    if (!std::is_sorted(afterToday.begin(), afterToday.end(), byDate))
        std::stable_sort(afterToday.begin(), afterToday.end(), byDate);
    e.ignored.append(QList<IgnoredReading>(afterToday.begin(), afterToday.end()));

    std::vector<DatedReading> w = window(kept, today, kRecentDays);
    e.windowDays = kRecentDays;
    if (!enough(w)) {
        w = window(kept, today, kFallbackDays);
        e.windowDays = kFallbackDays;
    }
    if (!enough(w)) {
        e.noEstimate = w.size() < 2 ? NoEstimateWhy::TooFewReadings : NoEstimateWhy::TooClose;
        return e;
    }
    e.noEstimate = NoEstimateWhy::None;
    e.used = QList<DatedReading>(w.begin(), w.end());
    e.ratePerDay = std::clamp(medianSlope(w), 0.0, double(most));
    e.last = kept.back();
    e.today = e.last.reading + std::llround(e.ratePerDay * double(e.last.date.daysTo(today)));
    return e;
}

QList<DatedReading> vehicleReadings(qint64 mileage, const QDate &mileageDate, const store::Schedule &schedule,
                                    const store::ItemSet &estimated, const QList<fuel::FuelRecord> &fuelLog,
                                    const QList<maintlog::LogEntry> &maintLog)
{
    QList<DatedReading> r;
    r.reserve(1 + store::kCatalogueItems + fuelLog.size() + maintLog.size());
    r.append({mileageDate, mileage, ReadingSource::Registry});
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        const store::ServiceItem &item = schedule[n];
        // A service never done, one the setup guessed, or an item not
        // tracked (whose fields the setup left as they came) is no reading.
        if (item.Enabled == 1 && item.LastMileage > 0 && item.LastDate.isValid()
            && item.LastDate != store::zeroDate() && !estimated.contains(n))
            r.append({item.LastDate, item.LastMileage, ReadingSource::Service});
    }
    for (const fuel::FuelRecord &f : fuelLog)
        r.append({f.FuelDate, f.Mileage, ReadingSource::FuelUp});
    for (const maintlog::LogEntry &m : maintLog)
        r.append({m.EntryDate, m.Mileage, ReadingSource::MaintenanceEntry});
    return r;
}

QList<DatedReading> readVehicleReadings(const QString &stem, qint64 mileage, const QDate &mileageDate,
                                        const store::Schedule &schedule, bool gasLog, bool maintLog)
{
    const store::ItemSet estimated = store::readEstimatedItems(store::Stem(stem));
    const QList<fuel::FuelRecord> fuelRecords = gasLog ? fuel::readFuelLog(stem).records : QList<fuel::FuelRecord>();
    const QList<maintlog::LogEntry> entries = maintLog ? maintlog::readMaintLog(stem).entries
                                                       : QList<maintlog::LogEntry>();
    return vehicleReadings(mileage, mileageDate, schedule, estimated, fuelRecords, entries);
}

QString rateText(double ratePerDay, const store::VehicleUnits &units)
{
    return unitADay(ratePerDay, units);
}

QString estimateText(const OdometerEstimate &e, const store::VehicleUnits &units)
{
    switch (e.noEstimate) {
    case NoEstimateWhy::TooFewReadings:
        return QCoreApplication::translate("OdometerEstimate",
                                           "No estimate of today's reading: fewer than two readings in the last year");
    case NoEstimateWhy::TooClose:
        return QCoreApplication::translate("OdometerEstimate",
                                           "No estimate of today's reading: the readings of the last year lie less "
                                           "than %1 days apart")
            .arg(kMinimumSpanDays);
    case NoEstimateWhy::None: break;
    }
    const QString reading = QLocale::system().toString(qlonglong(e.today));
    if (e.ratePerDay <= 0)
        return QCoreApplication::translate("OdometerEstimate", "≈ %1 today, not driven lately").arg(reading);
    return QCoreApplication::translate("OdometerEstimate", "≈ %1 today, %2").arg(reading, unitADay(e.ratePerDay, units));
}

QString ignoredText(const IgnoredReading &r)
{
    const QString what = QLocale::system().toString(qlonglong(r.reading.reading));
    switch (r.why) {
    case IgnoredWhy::Undated:
        return QCoreApplication::translate("OdometerEstimate", "%1 has no date").arg(what);
    case IgnoredWhy::AfterToday:
        return QCoreApplication::translate("OdometerEstimate", "%1 on %2 is dated after today")
            .arg(what, estimatedDateText(r.reading.date));
    case IgnoredWhy::OutOfStep:
        return QCoreApplication::translate("OdometerEstimate",
                                           "%1 on %2 is out of step with the readings before and after it")
            .arg(what, estimatedDateText(r.reading.date));
    case IgnoredWhy::TooFast:
        return QCoreApplication::translate("OdometerEstimate",
                                           "%1 on %2 is further from the readings around it than a car is driven")
            .arg(what, estimatedDateText(r.reading.date));
    }
    return what;
}

QString estimatedDateText(const QDate &date)
{
    return ui::formatDayMonth(date, true, QLocale::system());
}

QString likelyDueText(const QDate &date)
{
    return QCoreApplication::translate("OdometerEstimate", "likely due by %1, estimated")
        .arg(ui::formatDayMonth(date, false, QLocale::system()));
}

QString estimatedMileageRowText(qint32 dueMileage, const QString &description, const QDate &estimated, bool likely)
{
    if (!estimated.isValid())
        return mileageRowText(dueMileage, description);
    // The words where the eye reads the mileage, not past the padded description.
    if (likely)
        return withSignPlace(dueMileage) + QStringLiteral(" (") + likelyDueText(estimated) + QStringLiteral(") ")
            + description;
    return withSignPlace(dueMileage) + QStringLiteral(" ≈ ") + estimatedDateText(estimated) + u' ' + description;
}

bool likelyDueSoon(const QDate &estimated, const QDate &today)
{
    return estimated.isValid() && estimated <= store::addMonths(today, 1);
}

} // namespace status
