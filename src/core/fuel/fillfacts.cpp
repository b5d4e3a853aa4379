/*
 * Keeps per-fill-up facts (full tank, missed fill-up before, price, total and further fields) in a
 * file beside the fuel log. Each line is keyed by date, reading and volume so it can be paired
 * with a log record. Reading parses each line into KeyedFillFacts, and matchFillFacts aligns them
 * with the log's records. Writing builds the lines from records and facts together and hands them
 * to store helpers that append to or rewrite the facts file along with the log. addFillUp and
 * rewriteFuelLogWithFacts recompute the stored economy figures through fuelEconomy, since adding
 * or dropping a row changes the stretches beside it.
 */
#include "core/fuel/fillfacts.h"

#include "core/fuel/economy.h"
#include "core/fuel/fuellogfile.h"
#include "core/store/datafiles.h"
#include "core/store/factfiles.h"
#include "core/store/money.h"
#include "core/store/recordline.h"
#include "core/store/vehiclefiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace fuel {

namespace {

// A volume read back from a line written in double precision and the same
// volume in a log rewritten in single precision differ in the seventh digit.
bool sameVolume(double a, double b)
{
    // The tolerance is relative plus a tiny absolute part: 12.3456 against 12.34561 differ by
    // 1e-5, under 2e-6 × 12.34561 ≈ 2.47e-5, so they match. The 1e-9 lets two zero volumes match.
    return std::abs(a - b) <= 2e-6 * std::max(std::abs(a), std::abs(b)) + 1e-9;
}

bool sameAmount(const std::optional<double> &a, const std::optional<double> &b)
{
    // Two missing amounts are equal, a missing and a present one never are, and two present ones
    // must be exactly equal.
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

QString withFacts(store::RecordWriter &writer, const FillFacts &facts)
{
    // The fields after the key go full, missed, price, total, the same order readFillFacts reads
    // them back in.
    writer.text(store::yesNo(facts.full)).text(store::yesNo(facts.missedBefore));
    store::writeAmount(writer, facts.price);
    store::writeAmount(writer, facts.total);
    // The fields read as the line's rest are written after the known ones, so a rewrite carries
    // them along.
    return writer.fields(facts.more).line();
}

} // namespace

bool operator==(const FillFacts &a, const FillFacts &b)
{
    return a.full == b.full && a.missedBefore == b.missedBefore && sameAmount(a.price, b.price)
        && sameAmount(a.total, b.total) && a.more == b.more;
}

FillFacts withCost(FillFacts facts, double volume)
{
    // Price 3.5 with volume 10 and no total gives total wholeCents(35). Total 40 with no price and
    // volume 8 gives price 5. With both or neither given nothing changes, and a total with zero
    // volume leaves the price empty rather than dividing by zero.
    if (facts.price && !facts.total)
        facts.total = store::wholeCents(*facts.price * volume);
    else if (facts.total && !facts.price && volume > 0)
        facts.price = *facts.total / volume;
    return facts;
}

void convertFillFacts(QList<FillFacts> &facts, const store::VehicleUnits &from, const store::VehicleUnits &to)
{
    // A price per volume goes the other way of a volume.
    const double perUnit = store::convertVolume(1.0, from, to);
    for (FillFacts &f : facts) {
        if (f.price)
            f.price = *f.price / perUnit;
    }
}

QString fillFactsPath(const store::Stem &stem)
{
    return store::vehicleFilePath(stem, store::VehicleFile::FuelFacts);
}

FillFactsRead readFillFacts(const QString &stem)
{
    FillFactsRead result;
    // Only the base part is assigned from readFactsFile's result, so `lines`, which the callback
    // fills through the captured reference, survives the assignment.
    static_cast<store::FactsRead &>(result) =
        store::readFactsFile(fillFactsPath(stem), [&result](store::LineRecord &record) {
            KeyedFillFacts line;
            // A line missing any of the seven leading fields, or with a flag that does not read as
            // yes or no, makes the callback return false.
            if (!record.readDate(line.date) || !record.readInt32(line.mileage) || !record.readReal(line.volume)
                || !store::readYesNo(record, line.facts.full) || !store::readYesNo(record, line.facts.missedBefore)
                || !store::readAmount(record, line.facts.price) || !store::readAmount(record, line.facts.total))
                return false;
            line.facts.more = record.rest();
            result.lines.append(line);
            return true;
        });
    return result;
}

QList<FillFacts> matchFillFacts(const QList<FuelRecord> &records, const QList<KeyedFillFacts> &lines)
{
    // Records and lines pair up by Julian day and reading. Volumes are compared with sameVolume's
    // tolerance, since the log may hold single precision where the facts line holds double.
    return store::matchFacts<FillFacts>(
        records, lines, [](const FuelRecord &r) { return std::pair{r.FuelDate.toJulianDay(), r.Mileage}; },
        [](const KeyedFillFacts &l) { return std::pair{l.date.toJulianDay(), l.mileage}; },
        [](const FuelRecord &r, const KeyedFillFacts &l) { return sameVolume(r.Gallons, l.volume); });
}

LogFacts fillFactsOf(const QString &stem, const QList<FuelRecord> &records)
{
    const FillFactsRead read = readFillFacts(stem);
    return store::logFacts(read, matchFillFacts(records, read.lines));
}

QString unreadableFillFactsMessage(const store::VehicleUnits &units)
{
    return store::byUnits(
        units,
        QCoreApplication::translate("FillFacts",
                                    "The partial fill-ups and prices of this vehicle's gas log cannot be read, so its gas "
                                    "mileage counts every fill-up as a full tank and its costs leave out fuel. You may "
                                    "need to restore from backup."),
        QCoreApplication::translate("FillFacts",
                                    "The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its "
                                    "fuel economy counts every fill-up as a full tank and its costs leave out fuel. You "
                                    "may need to restore from backup."),
        QCoreApplication::translate("FillFacts",
                                    "The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its "
                                    "fuel use counts every fill-up as a full tank and its costs leave out fuel. You may "
                                    "need to restore from backup."),
        QCoreApplication::translate("FillFacts",
                                    "The partial fill-ups and prices of this vehicle's fuel log cannot be read, so its "
                                    "fuel economy counts every fill-up as a full tank and its costs leave out fuel. You "
                                    "may need to restore from backup."));
}

QString fillFactsLine(const FuelRecord &record, const FillFacts &facts)
{
    store::RecordWriter writer;
    // Written with single(), so the key volume is the single-precision figure a fuelLineSingle log
    // line holds.
    writer.date(record.FuelDate).integer(record.Mileage).single(record.Gallons);
    return withFacts(writer, facts);
}

QString fillFactsLine(const FuelUpRecord &record, const FillFacts &facts)
{
    store::RecordWriter writer;
    // Written with real(), matching the double-precision volume fuelLineDouble writes for a new
    // fill-up.
    writer.date(record.FuelDate).integer(record.Mileage).real(record.Gallons);
    return withFacts(writer, facts);
}

namespace {

// Gives factsLines one function to call instead of the overloaded fillFactsLine name.
QString lineOf(const FuelRecord &record, const FillFacts &facts)
{
    return fillFactsLine(record, facts);
}

} // namespace

bool rewriteFillFacts(const QString &stem, const QList<FuelRecord> &records, const QList<FillFacts> &facts,
                      QString *error)
{
    bool anyFacts = false;
    // factsLines reports through anyFacts whether any row's facts go into the file. rewriteFacts
    // receives that together with the facts currently on disk.
    const QStringList lines = store::factsLines(records, facts, lineOf, anyFacts);
    return store::rewriteFacts(fillFactsPath(stem), lines, anyFacts, readFillFacts(stem), error);
}

bool addFillUp(QList<store::FileChange> &changes, const QString &stem, const FuelUpRecord &record,
               const FillFacts &facts, QString *error)
{
    // A fill-up below the last reading splits the stretch of the one after
    // it: the figures it changes are written with it.
    const FuelLogRead log = readFuelLog(stem, -1);
    const bool below = std::any_of(log.records.begin(), log.records.end(),
                                   [&](const FuelRecord &r) { return r.Mileage > record.Mileage; });
    // When the log is not read whole, or the new reading is the highest, both files just get one
    // more line. Only an insert below a reading in a complete log rewrites the log.
    if (!log.complete || !below)
        return store::addLineWithFacts(changes, fuelLogPath(stem), fuelLineDouble(record), fillFactsPath(stem),
                                       fillFactsLine(record, facts), facts.isDefault(), error);
    QList<FuelRecord> rows = log.records;
    QList<FillFacts> rowFacts = fillFactsOf(stem, rows).facts;
    // The new row comes last in file order. Odometer ordering places it by reading, so
    // figureOf(rows.size() - 1) is its own figure.
    rows.append({record.FuelDate, record.Mileage, float(record.Gallons), float(record.Mpg)});
    rowFacts.append(facts);
    FuelUpRecord added = record;
    // Full tanks at 1000 and 1400 plus a new full fill-up of 8 at 1200 give the new row 200 / 8 =
    // 25. The row at 1400 then measures only from 1200.
    added.Mpg = fuelEconomy(rows, rowFacts).figureOf(rows.size() - 1).value_or(0);
    // This stores the changed figures of the other rows, such as the one whose stretch was split.
    withFiguresStored(rows, rowFacts);
    QStringList lines;
    for (qsizetype i = 0; i + 1 < rows.size(); ++i)
        lines << fuelLineSingle(rows.at(i));
    // The new row is written from `added` in double precision, keeping its volume as entered and
    // its computed figure. The facts line below uses the same record.
    lines << fuelLineDouble(added);
    // The whole log goes into `changes` as one replacement, to be applied with the facts line
    // added next.
    changes << store::replacement(fuelLogPath(stem), lines);
    return store::addFactsLine(changes, fillFactsPath(stem), fillFactsLine(added, facts), facts.isDefault(), error);
}

store::ChangeResult rewriteFuelLogWithFacts(const QString &label, const QString &stem,
                                            QList<FuelRecord> records, const QList<FillFacts> &facts)
{
    // What the rows no longer hold changes the figures of those beside them.
    withFiguresStored(records, facts);
    QStringList logLines;
    for (const FuelRecord &record : records)
        logLines << fuelLineSingle(record);
    bool anyFacts = false;
    const QStringList lines = store::factsLines(records, facts, lineOf, anyFacts);
    return store::rewriteLogWithFacts(label, fuelLogPath(stem), logLines, fillFactsPath(stem), lines, anyFacts,
                                      readFillFacts(stem));
}

} // namespace fuel
