#pragma once
// Fuel logs worked out by hand: fill-ups as owners make them (top-ups,
// forgotten fill-ups, nothing but top-ups), with the economy each row, the
// average and the current figure must show. Distances and volumes are in
// the vehicle's own units, so the same log serves km/L, L/100 km and MPG.
#include "core/fuel/economy.h"
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"

#include <QList>

#include <optional>

namespace workedlogs {

struct Fill {
    qint32 odometer;
    float volume;
    bool full = true;
    bool missedBefore = false;
};

struct Log {
    QList<fuel::FuelRecord> records; // in the order entered
    QList<fuel::FillFacts> facts;
};

// The fill-ups as the fuel-up dialog appends them: each economy field is
// the figure of its own entry (the first record is the baseline, 0 and 0).
inline Log entered(const QList<Fill> &fills)
{
    Log log;
    for (qsizetype i = 0; i < fills.size(); ++i) {
        const Fill &f = fills.at(i);
        fuel::FillFacts facts;
        facts.full = f.full;
        facts.missedBefore = f.missedBefore;
        fuel::FuelRecord r{QDate(2026, 1, 1).addDays(int(7 * i)), f.odometer, f.volume, 0};
        if (i > 0)
            r.Mpg = float(fuel::newFillUpEconomy({f.odometer, double(f.volume), f.full, f.missedBefore},
                                                 fuel::openTank(log.records, log.facts))
                              .economy);
        log.records.append(r);
        log.facts.append(facts);
    }
    return log;
}

using Figure = std::optional<double>;
constexpr std::nullopt_t none = std::nullopt;

struct Worked {
    const char *what;
    QList<Fill> fills;
    QList<Figure> rows; // each row's economy, odometer order
    Figure average;
    Figure current;
};

// Every segment measured here is a whole number of units per volume or a
// plain fraction, so each figure can be checked by hand.
inline const QList<Worked> &workedLogs()
{
    static const QList<Worked> logs = {
        {"a top-up between two full tanks",
         // 600 on 48 is 12.5. The 4-unit top-up after 550 has no figure (as
         // a figure of its own it would be 137.5, or 0.7 per 100). The full
         // tank after it counts every unit since the last full tank:
         // 800 on 4 + 60 is 12.5 (its own 60 over the 250 since the top-up
         // would be three times the real use).
         {{10000, 0}, {10600, 48}, {11150, 4, false}, {11400, 60}},
         {0.0, 12.5, none, 12.5},
         12.5,
         12.5},
        {"a forgotten fill-up",
         // 500 on 40 is 12.5; the stretch to 11100 lost a fill-up, so 600 on
         // 30 (20) is no figure and counts nowhere; 400 on 40 is 10. Average
         // 900 on 80 = 11.25, not 1500 on 110 (13.6, above the best figure).
         {{10000, 0}, {10500, 40}, {11100, 30, true, true}, {11500, 40}},
         {0.0, 12.5, none, 10.0},
         11.25,
         10.0},
        {"a forgotten fill-up before a top-up",
         // The missed fill-up lies in the stretch the next full tank closes.
         {{10000, 0}, {10500, 40}, {10700, 8, false, true}, {11000, 32}, {11300, 30}},
         {0.0, 12.5, none, none, 10.0},
         800.0 / 70,
         10.0},
        {"nothing but top-ups",
         {{10000, 0}, {10300, 10, false}, {10600, 12, false}, {10900, 9, false}},
         {0.0, none, none, none},
         none,
         none},
        {"top-ups alone, not even a full tank to start from",
         {{10000, 10, false}, {10300, 10, false}},
         {none, none},
         none,
         none},
        {"figures of per fill-up averaging would leave the range",
         // 300 on 30 = 10; 750 on 10 + 40 = 15; 360 on 30 = 12. Average
         // 1410 on 110 = 12.818..., between 10 and 15. The mean of the rows
         // with the top-up's own 300 on 10 would be 16.75, above them all.
         {{20000, 0}, {20300, 30}, {20600, 10, false}, {21050, 40}, {21410, 30}},
         {0.0, 10.0, none, 15.0, 12.0},
         1410.0 / 110,
         12.0},
        {"the last fill-up a top-up: current is the last measured stretch",
         // 300 on 30 = 10, then 400 on 50 = 8; average 700 on 80 = 8.75.
         {{20000, 0}, {20300, 30}, {20700, 50}, {20900, 5, false}},
         {0.0, 10.0, 8.0, none},
         700.0 / 80,
         8.0},
    };
    return logs;
}

} // namespace workedlogs
