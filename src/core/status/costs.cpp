/*
 * Sums the money of a vehicle's fill-ups and maintenance entries per year, per month and for all
 * time, measures the distance driven from its odometer readings, and words the result as table
 * rows. vehicleCosts turns each fill-up and entry into an Amounts and passes it through a local
 * add, which counts it in all time, in its year when it has a valid date, and in its month only
 * when it carried money. The readings of both logs and the caller's extra readings then feed
 * Odometer, which gives each year's and all time's distance. costTable and plainCostTable each
 * fill a CostWords and share makeTable, which decides for each cell whether a figure, a word or
 * nothing stands there.
 */
#include "core/status/costs.h"

#include "core/fuel/fuellogfile.h"
#include "core/maintlog/maintlogfile.h"
#include "core/store/money.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <functional>

namespace status {

namespace {

// The key of the months map: 17 Mar 2024 becomes 1 Mar 2024, so every day of a month adds to one
// CostMonth.
QDate firstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

// Readings sorted by day, each with the highest reading up to it.
struct Odometer {
    QList<Reading> byDate;
    // Parallel to byDate: index i holds the highest mileage among byDate[0..i]. Readings of 1000,
    // 900 and 1200 on ascending days give 1000, 1000, 1200.
    QList<qint64> highestSoFar;

    explicit Odometer(QList<Reading> readings)
    {
        // A reading without a valid day cannot be placed in a year, so it is dropped here and
        // counts neither for a year nor for all time. The stable sort keeps readings of the same
        // day in the order they came in.
        readings.erase(std::remove_if(readings.begin(), readings.end(),
                                      [](const Reading &r) { return !r.date.isValid(); }),
                       readings.end());
        std::stable_sort(readings.begin(), readings.end(),
                         [](const Reading &a, const Reading &b) { return a.date < b.date; });
        byDate = readings;
        for (const Reading &r : byDate)
            highestSoFar.append(highestSoFar.isEmpty() ? r.mileage : std::max(highestSoFar.last(), r.mileage));
    }

    // The spread between the lowest and the highest dated reading, whatever their days: 900 to
    // 1200 gives 300. None when there are no readings or they are all equal.
    std::optional<double> allTime() const
    {
        if (byDate.isEmpty())
            return std::nullopt;
        const auto [low, high] = std::minmax_element(byDate.begin(), byDate.end(), [](const Reading &a, const Reading &b) {
            return a.mileage < b.mileage;
        });
        return positive(double(high->mileage) - double(low->mileage));
    }

    // The year is the half-open range from 1 Jan y to 1 Jan y+1, found by lower_bound, which works
    // because byDate is sorted by day. The start is the highest reading before the year, or the
    // year's own lowest if no reading comes before it. The end is the highest reading up to the
    // year's last one. Readings of 10000 in Dec 2023, then 11000 and 12500 in 2024, give 2024 a
    // distance of 2500. 2023, with its single reading, gets 0 and so none.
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

    // Zero or a negative spread gives none, so no year shows a distance of 0 and nothing divides
    // by it.
    static std::optional<double> positive(double distance)
    {
        return distance > 0 ? std::optional<double>(distance) : std::nullopt;
    }
};

// What one fill-up or one entry adds to a period; each count is 0 or 1. addTo adds priced into
// pricedFillUps, unpriced into unpricedFillUps and costed into costedEntries.
struct Amounts {
    double fuel = 0;
    double maintenance = 0;
    double pricedVolume = 0;
    int fillUps = 0;
    int priced = 0;
    int unpriced = 0;
    int entries = 0;
    int costed = 0;
};

void addTo(CostPeriod &p, const Amounts &a)
{
    p.fuel += a.fuel;
    p.maintenance += a.maintenance;
    p.pricedVolume += a.pricedVolume;
    p.fillUps += a.fillUps;
    p.pricedFillUps += a.priced;
    p.unpricedFillUps += a.unpriced;
    p.entries += a.entries;
    p.costedEntries += a.costed;
}

} // namespace

// fuel holds only the priced fill-ups' totals and pricedVolume only their volume, so unpriced
// fill-ups do not lower the figure: 120.00 over 80 gallons gives 1.50. The negated test also turns
// away NaN.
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
    // A copy, so that the readings of both logs can be added to the caller's.
    QList<Reading> readings = input.readings;
    std::optional<int> firstYear, lastYear;

    // Every fill-up and entry counts for all time, even without a date. Only dated ones reach a
    // year, and only those with money reach a month. firstYear and lastYear widen to span every
    // dated one.
    const auto add = [&](const QDate &date, const Amounts &a, bool isCost) {
        addTo(costs.allTime, a);
        if (!date.isValid())
            return;
        CostPeriod &year = years[date.year()];
        year.year = date.year();
        addTo(year, a);
        firstYear = std::min(firstYear.value_or(date.year()), date.year());
        lastYear = std::max(lastYear.value_or(date.year()), date.year());
        if (!isCost)
            return;
        CostMonth &month = months[firstOfMonth(date)];
        month.month = firstOfMonth(date);
        month.fuel += a.fuel;
        month.maintenance += a.maintenance;
    };

    for (qsizetype i = 0; i < input.fuel.size(); ++i) {
        const fuel::FuelRecord &r = input.fuel.at(i);
        readings.append({r.FuelDate, r.Mileage});
        const double volume = r.Gallons;
        const fuel::FillFacts f =
            fuel::withCost(i < input.fillFacts.size() ? input.fillFacts.at(i) : fuel::FillFacts(), volume);
        Amounts a;
        // A fill-up is counted only with a positive volume. A priced one without a volume still
        // adds its money, but no priced volume, so the average price stays right.
        a.fillUps = volume > 0 ? 1 : 0;
        if (f.total) {
            // The cents the log's rows show, whatever digits an older file kept.
            a.fuel = store::wholeCents(*f.total);
            a.pricedVolume = volume > 0 ? volume : 0;
            a.priced = 1;
        } else if (volume > 0) {
            a.unpriced = 1;
        }
        add(r.FuelDate, a, f.total.has_value());
    }
    for (qsizetype i = 0; i < input.maintenance.size(); ++i) {
        const maintlog::LogEntry &e = input.maintenance.at(i);
        readings.append({e.EntryDate, e.Mileage});
        // Entries beyond entryFacts have no cost: they count as entries but not as costed ones.
        const std::optional<double> cost = i < input.entryFacts.size() ? input.entryFacts.at(i).cost : std::nullopt;
        Amounts a;
        a.entries = 1;
        a.maintenance = cost.value_or(0);
        a.costed = cost ? 1 : 0;
        add(e.EntryDate, a, cost.has_value());
    }

    const Odometer odometer(readings);
    costs.allTime.distance = odometer.allTime();
    // Years run without gaps from the first dated item to the last. A year with nothing logged
    // gets an empty period, but with its year set and its distance from the readings.
    if (firstYear) {
        for (int y = *firstYear; y <= *lastYear; ++y) {
            CostPeriod year = years.value(y);
            year.year = y;
            year.distance = odometer.year(y);
            costs.years.append(year);
        }
    }
    if (!months.isEmpty()) {
        const QDate lastMonth = months.lastKey();
        // The keys are first days of months, so stepping with addMonths(1) stays on first days and
        // lands on each key; months between them without money are filled with zeros.
        for (QDate m = months.firstKey(); m <= lastMonth; m = m.addMonths(1))
            costs.months.append(months.value(m, CostMonth{m, 0, 0}));
    }
    return costs;
}

// Reads each log the vehicle keeps and returns at the first that cannot be read whole, with no
// costs computed. An unreadable facts file only records its error; the log's rows are still
// counted with whatever facts came back.
CostsRead readVehicleCosts(const store::CurrentVehicleState &vehicle)
{
    CostsRead read;
    CostInput input;
    const QString stem = vehicle.FileStem;
    if (vehicle.GasLogOn) {
        const fuel::FuelLogRead log = fuel::readFuelLog(stem, -1);
        if (!log.complete) {
            read.complete = false;
            read.error = log.error;
            return read;
        }
        const fuel::LogFacts facts = fuel::fillFactsOf(stem, log.records);
        if (facts.unreadable)
            read.fuelFactsError = facts.error;
        input.fuel = log.records;
        input.fillFacts = facts.facts;
    }
    if (vehicle.MaintLogOn) {
        const maintlog::MaintLogRead log = maintlog::readMaintLog(stem, -1);
        if (!log.complete) {
            read.complete = false;
            read.error = log.error;
            return read;
        }
        const maintlog::LogFacts facts = maintlog::entryFactsOf(stem, log.entries);
        if (facts.unreadable)
            read.maintFactsError = facts.error;
        input.maintenance = log.entries;
        input.entryFacts = facts.facts;
    }
    // The registry's current reading joins those of the logs, so distance reaches today's
    // odometer.
    input.readings = {{vehicle.MileageDate, vehicle.Mileage}};
    read.costs = vehicleCosts(input);
    return read;
}

std::optional<double> costPerDistance(double amount, const std::optional<double> &distance,
                                      const store::VehicleUnits &units)
{
    if (!distance || !(*distance > 0))
        return std::nullopt;
    // Per mile, or per 100 km for a kilometre vehicle: 45.00 over 600 miles gives 0.075, and over
    // 600 km it gives 7.50.
    return amount / *distance * (units.metric() ? 100.0 : 1.0);
}

namespace {

// What one form of the table needs to say each kind of figure.
struct CostWords {
    QStringList header;
    // Called with 0 for the all-time row.
    std::function<QString(int year)> year;
    std::function<QString(double)> money;
    std::function<QString(double)> perDistance;
    std::function<QString(double)> distance;
    std::function<QString(double)> price;
    std::function<QString(const CostPeriod &)> unpriced;
    QString noPrices; // where fill-ups or a total have no price at all
    QString noCosts;  // where entries have no cost at all
    QString mark;     // after a figure that leaves fill-ups out
    QString notAllPriced; // for a cost per distance with fill-ups left out
};

// plain gives the CSV spelling, with an underscore in place of the space. A metric vehicle always
// gets litre.
QString volumeName(const store::VehicleUnits &units, bool plain)
{
    if (units.metric())
        return QStringLiteral("litre");
    if (units.system == store::UnitSystem::MilesImperialGallons)
        return plain ? QStringLiteral("imperial_gallon") : QStringLiteral("imperial gallon");
    return QStringLiteral("gallon");
}

CostTable makeTable(const VehicleCosts &costs, const store::VehicleUnits &units, const CostWords &w)
{
    CostTable table;
    table.header = w.header;
    const auto row = [&](const QString &label, const CostPeriod &p) {
        // A single fill-up without a price marks both the period's fuel and its total, since both
        // leave its money out.
        const QString fuelMark = p.unpricedFillUps > 0 ? w.mark : QString();
        const auto per = [&](bool known, double amount, const QString &mark) {
            const std::optional<double> v = known ? costPerDistance(amount, p.distance, units) : std::nullopt;
            return v ? w.perDistance(*v) + mark : QString();
        };
        // Money of some fill-ups over the distance of all of them would be a
        // figure far too low: none is given while fill-ups lack a price.
        const auto fuelPer = [&](bool known, double amount) {
            return p.unpricedFillUps > 0 && known ? w.notAllPriced : per(known, amount, QString());
        };
        QString fuel, maintenance, total;
        // Each money cell is the money when some was recorded, a word when items were logged
        // without any, and empty when nothing was logged.
        if (p.hasFuelCost())
            fuel = w.money(p.fuel) + fuelMark;
        else if (p.fillUps > 0)
            fuel = w.noPrices;
        if (p.hasMaintenanceCost())
            maintenance = w.money(p.maintenance);
        else if (p.entries > 0)
            maintenance = w.noCosts;
        if (p.hasCost())
            total = w.money(p.total()) + fuelMark;
        else if (p.fillUps > 0 || p.entries > 0)
            total = w.noPrices;
        const std::optional<double> price = p.averagePrice();
        return QStringList{label,
                           fuel,
                           maintenance,
                           total,
                           p.distance ? w.distance(*p.distance) : QString(),
                           fuelPer(p.hasFuelCost(), p.fuel),
                           per(p.hasMaintenanceCost(), p.maintenance, QString()),
                           fuelPer(p.hasCost(), p.total()),
                           price ? w.price(*price) : QString(),
                           w.unpriced(p)};
    };
    // One row per year, in the order of costs.years, and then the all-time row, whose label comes
    // from year(0).
    for (const CostPeriod &year : costs.years)
        table.rows.append(row(w.year(year.year), year));
    table.rows.append(row(w.year(0), costs.allTime));
    return table;
}

} // namespace

// costsNote trims it to a bare "*" before its sentence.
QString incompleteMark()
{
    return QStringLiteral(" *");
}

QString noPricesText()
{
    return QCoreApplication::translate("Costs", "No prices recorded");
}

QString noCostsText()
{
    return QCoreApplication::translate("Costs", "No costs recorded");
}

QString costsNote(const VehicleCosts &costs)
{
    const CostPeriod &all = costs.allTime;
    // The checks run in order: nothing priced at all, then everything whole (an empty note), then
    // the count of unpriced fill-ups.
    if (!all.hasCost())
        return QCoreApplication::translate("Costs",
                                           "%1. The price of a fill-up and the cost of a maintenance entry are "
                                           "counted here once they are entered.")
            .arg(noPricesText());
    if (all.unpricedFillUps == 0)
        return {};
    return incompleteMark().trimmed() + u' '
        + (all.unpricedFillUps == 1
               ? QCoreApplication::translate("Costs", "Leaves out 1 fill-up without a price.")
               : QCoreApplication::translate("Costs", "Leaves out %n fill-ups without a price.", nullptr,
                                             all.unpricedFillUps));
}

CostTable costTable(const VehicleCosts &costs, const store::VehicleUnits &units, const QLocale &locale)
{
    const bool km = units.metric();
    // A cent is too coarse for a mile: a tenth of one shows the difference.
    const int perDigits = km ? 2 : 3;
    CostWords w;
    w.header = QStringList{
        QCoreApplication::translate("Costs", "Year"),
        QCoreApplication::translate("Costs", "Fuel"),
        QCoreApplication::translate("Costs", "Maintenance"),
        QCoreApplication::translate("Costs", "Total"),
        store::byUnits(units, QCoreApplication::translate("Costs", "Miles"),
                       QCoreApplication::translate("Costs", "Kilometres")),
        store::byUnits(units, QCoreApplication::translate("Costs", "Fuel per mile"),
                       QCoreApplication::translate("Costs", "Fuel per 100 km")),
        store::byUnits(units, QCoreApplication::translate("Costs", "Maintenance per mile"),
                       QCoreApplication::translate("Costs", "Maintenance per 100 km")),
        store::byUnits(units, QCoreApplication::translate("Costs", "Total per mile"),
                       QCoreApplication::translate("Costs", "Total per 100 km")),
        store::byUnits(units, QCoreApplication::translate("Costs", "Price per gallon"),
                       QCoreApplication::translate("Costs", "Price per imperial gallon"),
                       QCoreApplication::translate("Costs", "Price per litre"),
                       QCoreApplication::translate("Costs", "Price per litre")),
        QCoreApplication::translate("Costs", "Fill-ups without price")};
    w.year = [](int year) { return year ? QString::number(year) : QCoreApplication::translate("Costs", "All time"); };
    w.money = [&locale](double v) { return store::formatMoney(v, locale); };
    w.perDistance = [&locale, perDigits](double v) {
        // The locale's currency form with perDigits decimals, so 0.075 per mile shows all three of
        // them.
        return locale.toCurrencyString(v, locale.currencySymbol(), perDigits);
    };
    // Distances are cut to whole units by the cast, not rounded.
    w.distance = [&locale](double v) { return locale.toString(qint64(v)); };
    w.price = [&locale](double v) { return store::formatUnitPrice(v, locale); };
    w.unpriced = [&locale](const CostPeriod &p) {
        return p.unpricedFillUps > 0 ? locale.toString(p.unpricedFillUps) : QString();
    };
    w.noPrices = noPricesText();
    w.noCosts = noCostsText();
    w.mark = incompleteMark();
    w.notAllPriced = QCoreApplication::translate("Costs", "Not all priced");
    return makeTable(costs, units, w);
}

CostTable plainCostTable(const VehicleCosts &costs, const store::VehicleUnits &units)
{
    const bool km = units.metric();
    const QString per = km ? QStringLiteral("_per_100_km") : QStringLiteral("_per_mile");
    // A German spreadsheet takes three decimals for a thousands group (0.100
    // becomes 100); four it keeps as they are.
    const int perDigits = km ? 2 : 4;
    CostWords w;
    w.header = QStringList{QStringLiteral("year"),
                           QStringLiteral("fuel"),
                           QStringLiteral("maintenance"),
                           QStringLiteral("total"),
                           km ? QStringLiteral("km") : QStringLiteral("miles"),
                           QStringLiteral("fuel") + per,
                           QStringLiteral("maintenance") + per,
                           QStringLiteral("total") + per,
                           QStringLiteral("price_per_") + volumeName(units, true),
                           QStringLiteral("unpriced_fill_ups")};
    w.year = [](int year) { return year ? QString::number(year) : QStringLiteral("all"); };
    // QString::number ignores the locale, so every number in the CSV has a period and no thousands
    // groups.
    w.money = [](double v) { return QString::number(v, 'f', 2); };
    w.perDistance = [perDigits](double v) { return QString::number(v, 'f', perDigits); };
    w.distance = [](double v) { return QString::number(qint64(v)); };
    w.price = [](double v) { return QString::number(v, 'f', 4); };
    // Always a number, 0 included, where costTable leaves the cell empty.
    w.unpriced = [](const CostPeriod &p) { return QString::number(p.unpricedFillUps); };
    return makeTable(costs, units, w);
}

} // namespace status
