#pragma once
// What a fuel-up's record line cannot say: whether the tank was filled,
// whether a fill-up before it went unlogged, and what it cost. These live in
// TVNDATA/<stem>.gfc beside the fuel log, one record line per fuel-up:
//
//   #2026-03-02#,45210,3.8,"NO","NO",1.459,5.5442
//   date, odometer, volume (the fuel-up's own fields, as its .gas line holds
//   them), filled the tank, a fill-up before it missed, price per volume,
//   total ("" where no price was given).
//
// Each line is read on its own: a line that ends early (an older build's)
// takes the defaults for the facts it leaves out, the fields after the
// total (a newer build's) are kept and written back with the fill-up's
// facts, and a line that cannot be read is named and kept as it is.
//
// A line belongs to the fuel-up with the same date, odometer and volume, so
// it stays with it whatever rewrites, sorts or merges the log; a fuel-up
// without a line is a full tank with nothing missed and no price, which is
// how every log written before these facts reads.
#include "core/fuel/fuellog.h"
#include "core/store/changes.h"
#include "core/store/vehiclefiles.h"
#include "core/store/factfiles.h"
#include "core/store/units.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace fuel {

struct FillFacts {
    bool full = true;          // "Filled the tank"
    bool missedBefore = false; // "A fill-up before this one was not logged"
    std::optional<double> price; // per unit of volume, in the vehicle's units
    std::optional<double> total;
    // The fields after these, as a newer build wrote them.
    QString more;

    bool isDefault() const { return full && !missedBefore && !price && !total && more.isEmpty(); }
};

bool operator==(const FillFacts &a, const FillFacts &b);
inline bool operator!=(const FillFacts &a, const FillFacts &b) { return !(a == b); }

// The price and the total of a fuel-up of this volume, either given, the
// other computed from it; both given stay as given (a receipt's own
// rounding). A total worked out from the price is money paid, in whole
// cents; the price stays as typed.
FillFacts withCost(FillFacts facts, double volume);

// Prices per volume in another vehicle's units (per gallon becomes per
// litre); totals and the other facts stay.
void convertFillFacts(QList<FillFacts> &facts, const store::VehicleUnits &from, const store::VehicleUnits &to);

QString fillFactsPath(const store::Stem &stem);

// One line of the file: the fuel-up it belongs to and its facts.
struct KeyedFillFacts {
    QDate date;
    qint32 mileage = 0;
    double volume = 0;
    FillFacts facts;
};

struct FillFactsRead : store::FactsRead {
    QList<KeyedFillFacts> lines; // those that could be read
};

FillFactsRead readFillFacts(const QString &stem);

// The facts of each record (in whatever order they are given), aligned with
// them. Lines are matched in their order to the first record of the same
// date, odometer and volume not yet matched; lines of fuel-ups no longer in
// the log are left out, records without a line take the defaults.
QList<FillFacts> matchFillFacts(const QList<FuelRecord> &records, const QList<KeyedFillFacts> &lines);

// The facts of a log's records as a screen or a command needs them; a
// fuel-up whose line cannot be read counts as a full tank with no price.
using LogFacts = store::LogFacts<FillFacts>;
LogFacts fillFactsOf(const QString &stem, const QList<FuelRecord> &records);

// What the owner is told, once, when the file cannot be read.
QString unreadableFillFactsMessage(const store::VehicleUnits &units = {});

// The record lines of the file: keyed by the record as a rewrite of the log
// writes it (single precision), or as a fuel-up appends it (double).
QString fillFactsLine(const FuelRecord &record, const FillFacts &facts);
QString fillFactsLine(const FuelUpRecord &record, const FillFacts &facts);

// Replaces the file with a line for each record (records and facts
// aligned), atomically. A log whose fuel-ups all have the defaults and that
// has no file yet gets none.
bool rewriteFillFacts(const QString &stem, const QList<FuelRecord> &records, const QList<FillFacts> &facts,
                      QString *error = nullptr);

// A fuel-up's part in a change: its record at the end of the fuel log (below
// the last reading, with its own figure and the log's figures it changes
// rewritten) and its line at the end of the facts file (none for the defaults while there
// is no file). False when a file cannot be read to add to.
bool addFillUp(QList<store::FileChange> &changes, const QString &stem, const FuelUpRecord &record,
               const FillFacts &facts, QString *error = nullptr);

// A viewer's deletion: the log rewritten with these records (in single
// precision, each economy field its figure now) and the facts file with
// their facts (rows and facts aligned) and its lines that cannot be read, as
// one change; a facts file whose bytes cannot be read is left as it is.
// `label` names the change for the owner.
store::ChangeResult rewriteFuelLogWithFacts(const QString &label, const QString &stem,
                                            QList<FuelRecord> records, const QList<FillFacts> &facts);

} // namespace fuel
