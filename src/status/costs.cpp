/*
 * Totals a vehicle's fill-up and maintenance money into all time, years and months, and measures
 * distance from odometer readings gathered from both logs and the caller's extra readings.
 * vehicleCosts feeds each record through one add step, builds an Odometer from every reading, and
 * fills in a row for each year and month between the first and last with a cost. costTable turns
 * the result into locale-formatted rows, dividing by distance through costPerDistance.
 */
#include "status/costs.h"

#include "store/money.h"

#include <QMap>

#include <algorithm>

namespace status {

namespace {

QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

// Readings sorted by day, each with the highest reading up to it.
struct Odometer {
    QList<Reading> byDate;
    QList<qint64> highestSoFar;

    // Readings without a valid date are dropped; the stable sort keeps same-day readings in input
    // order. highestSoFar[i] is the top reading among byDate[0..i], so a low reading dated after a
    // higher one cannot shrink a year's distance.
    explicit Odometer(QList<Reading> readings)
    {
        readings.erase(std::remove_if(readings.begin(), readings.end(),
                                      [](const Reading &r) { return !r.date.isValid(); }),
                       readings.end());
        std::stable_sort(readings.begin(), readings.end(),
                         [](const Reading &a, const Reading &b) { return a.date < b.date; });
        byDate = readings;
        for (const Reading &r : byDate)
            highestSoFar.append(highestSoFar.isEmpty() ? r.mileage : std::max(highestSoFar.last(), r.mileage));
    }

    // The spread between the lowest and highest reading whatever their dates; none with no
    // readings or zero spread.
    std::optional<double> allTime() const
    {
        if (byDate.isEmpty())
            return std::nullopt;
        const auto [low, high] = std::minmax_element(byDate.begin(), byDate.end(), [](const Reading &a, const Reading &b) {
            return a.mileage < b.mileage;
        });
        return positive(double(high->mileage) - double(low->mileage));
    }

    // Takes the readings dated within year y. It starts from the highest reading before the year,
    // or the year's lowest when none is earlier, and ends at the highest so far at the year's last
    // reading. With 10000 in June 2020, 15000 in March 2021 and 22000 in November 2021, 2021 gives
    // 22000 - 10000 = 12000, and 2020 gives 10000 - 10000, hence none.
    std::optional<double> year(int y) const
    {
        const QDate first(y, 1, 1);
        const auto begin = std::lower_bound(byDate.begin(), byDate.end(), first,
                                            [](const Reading &r, const QDate &d) { return r.date < d; });
        const auto end = std::lower_bound(byDate.begin(), byDate.end(), QDate(y + 1, 1, 1),
                                          [](const Reading &r, const QDate &d) { return r.date < d; });
        if (begin == end)
            return std::nullopt;
        const qsizetype last = (end - byDate.begin()) - 1;
        double from = 0;
        if (begin != byDate.begin()) {
            from = double(highestSoFar.at((begin - byDate.begin()) - 1));
        } else {
            from = double(std::min_element(begin, end, [](const Reading &a, const Reading &b) {
                              return a.mileage < b.mileage;
                          })->mileage);
        }
        return positive(double(highestSoFar.at(last)) - from);
    }

    static std::optional<double> positive(double distance)
    {
        return distance > 0 ? std::optional<double>(distance) : std::nullopt;
    }
};

struct Amounts {
    double fuel = 0;
    double maintenance = 0;
    double pricedVolume = 0;
    int unpriced = 0;
};

void addTo(CostPeriod &p, const Amounts &a)
{
    p.fuel += a.fuel;
    p.maintenance += a.maintenance;
    p.pricedVolume += a.pricedVolume;
    p.unpricedFillUps += a.unpriced;
}

} // namespace

// Written as !(x > 0) so that zero, negative and NaN volumes all give none.
std::optional<double> CostPeriod::averagePrice() const
{
    if (!(pricedVolume > 0))
        return std::nullopt;
    return fuel / pricedVolume;
}

VehicleCosts vehicleCosts(const CostInput &input)
{
    VehicleCosts costs;
    QMap<int, CostPeriod> years;
    QMap<QDate, CostMonth> months;
    QList<Reading> readings = input.readings;
    std::optional<int> firstYear, lastYear;

    // Every record counts toward all time; one without a valid date goes no further. A dated one
    // adds to its year, but only a record with a cost adds to its month and widens the year range,
    // so both lists span only the costed period.
    const auto add = [&](const QDate &date, const Amounts &a, bool isCost) {
        addTo(costs.allTime, a);
        if (!date.isValid())
            return;
        CostPeriod &year = years[date.year()];
        year.year = date.year();
        addTo(year, a);
        if (!isCost)
            return;
        CostMonth &month = months[firstOfMonth(date)];
        month.month = firstOfMonth(date);
        month.fuel += a.fuel;
        month.maintenance += a.maintenance;
        firstYear = std::min(firstYear.value_or(date.year()), date.year());
        lastYear = std::max(lastYear.value_or(date.year()), date.year());
    };

    for (qsizetype i = 0; i < input.fuel.size(); ++i) {
        const fuel::FuelRecord &r = input.fuel.at(i);
        readings.append({r.FuelDate, r.Mileage});
        const double volume = r.Gallons;
        // Facts missing for this index are default-constructed, so a short or empty fillFacts list
        // treats the unmatched fill-ups alike.
        const fuel::FillFacts f =
            fuel::withCost(i < input.fillFacts.size() ? input.fillFacts.at(i) : fuel::FillFacts(), volume);
        Amounts a;
        // A priced fill-up adds its total and, if positive, its volume for the average price; an
        // unpriced one with volume is only counted.
        if (f.total) {
            a.fuel = *f.total;
            a.pricedVolume = volume > 0 ? volume : 0;
        } else if (volume > 0) {
            a.unpriced = 1;
        }
        add(r.FuelDate, a, f.total.has_value());
    }
    for (qsizetype i = 0; i < input.maintenance.size(); ++i) {
        const maintlog::LogEntry &e = input.maintenance.at(i);
        readings.append({e.EntryDate, e.Mileage});
        // An entry without facts or without a cost adds nothing to maintenance and stays out of
        // the month list.
        const std::optional<double> cost = i < input.entryFacts.size() ? input.entryFacts.at(i).cost : std::nullopt;
        Amounts a;
        a.maintenance = cost.value_or(0);
        add(e.EntryDate, a, cost.has_value());
    }

    const Odometer odometer(readings);
    costs.allTime.distance = odometer.allTime();
    // No costed record means months is empty too; returning here keeps firstKey and lastKey from
    // being asked of an empty map.
    if (!firstYear)
        return costs;
    for (int y = *firstYear; y <= *lastYear; ++y) {
        // A year in the range with no records at all still gets a zeroed row carrying its year
        // number.
        CostPeriod year = years.value(y);
        year.year = y;
        year.distance = odometer.year(y);
        costs.years.append(year);
    }
    const QDate lastMonth = months.lastKey();
    // Months between the first and last costed month that have no cost get a zero entry, so the
    // chart's series has no gaps.
    for (QDate m = months.firstKey(); m <= lastMonth; m = m.addMonths(1))
        costs.months.append(months.value(m, CostMonth{m, 0, 0}));
    return costs;
}

std::optional<double> costPerDistance(double amount, const std::optional<double> &distance,
                                      const store::VehicleUnits &units)
{
    // Example: 300 over 1500 km gives 20 per 100 km; 300 over 1000 miles gives 0.3 per mile.
    if (!distance || !(*distance > 0))
        return std::nullopt;
    return amount / *distance * (units.metric() ? 100.0 : 1.0);
}

CostTable costTable(const VehicleCosts &costs, const store::VehicleUnits &units, const QLocale &locale)
{
    const bool km = units.metric();
    const QString per = km ? QStringLiteral("per 100 km") : QStringLiteral("per mile");
    QString volume = QStringLiteral("gallon");
    if (km)
        volume = QStringLiteral("litre");
    else if (units.system == store::UnitSystem::MilesImperialGallons)
        volume = QStringLiteral("imperial gallon");

    CostTable table;
    table.header = QStringList{QStringLiteral("Year"),
                               QStringLiteral("Fuel"),
                               QStringLiteral("Maintenance"),
                               QStringLiteral("Total"),
                               km ? QStringLiteral("Kilometres") : QStringLiteral("Miles"),
                               QStringLiteral("Fuel ") + per,
                               QStringLiteral("Maintenance ") + per,
                               QStringLiteral("Total ") + per,
                               QStringLiteral("Price per ") + volume};
    // A cent is too coarse for a mile: a tenth of one shows the difference.
    const int perDigits = km ? 2 : 3;
    const auto perText = [&](double amount, const CostPeriod &p) {
        const std::optional<double> v = costPerDistance(amount, p.distance, units);
        return v ? locale.toCurrencyString(*v, locale.currencySymbol(), perDigits) : QString();
    };
    // Nine cells in the header's order; a period without distance or priced volume leaves those
    // cells empty, and the distance is shown cut to a whole number.
    const auto row = [&](const QString &label, const CostPeriod &p) {
        const std::optional<double> price = p.averagePrice();
        return QStringList{label,
                           store::formatMoney(p.fuel, locale),
                           store::formatMoney(p.maintenance, locale),
                           store::formatMoney(p.total(), locale),
                           p.distance ? locale.toString(qint64(*p.distance)) : QString(),
                           perText(p.fuel, p),
                           perText(p.maintenance, p),
                           perText(p.total(), p),
                           price ? store::formatUnitPrice(*price, locale) : QString()};
    };
    for (const CostPeriod &year : costs.years)
        table.rows.append(row(QString::number(year.year), year));
    // The all-time row always ends the table, even when there are no year rows.
    table.rows.append(row(QStringLiteral("All time"), costs.allTime));
    return table;
}

} // namespace status
