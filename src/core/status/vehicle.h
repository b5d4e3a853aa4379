#pragma once
// The open vehicle: one object every screen of that vehicle works through.
// Each change of the vehicle's files goes through it; it then reads again
// what the change touched and says so with changed(), so that every open
// screen shows the new state without being opened again.
#include "core/fuel/fillfacts.h"
#include "core/fuel/fuellog.h"
#include "core/maintlog/entryfacts.h"
#include "core/maintlog/maintlog.h"
#include "core/status/odometerestimate.h"
#include "core/status/vehiclesession.h"
#include "core/store/changes.h"

#include <QDate>
#include <QObject>

#include <optional>

namespace status {

class Vehicle : public QObject {
    Q_OBJECT
public:
    // What a change touched.
    enum Part {
        Mileage = 0x1,        // the registry's reading and its date
        Schedule = 0x2,       // the schedule, and so the due lists
        FuelLog = 0x4,        // the fuel log and its facts
        MaintenanceLog = 0x8, // the maintenance log and its costs
        Units = 0x10,         // the units its readings are kept in
    };
    Q_DECLARE_FLAGS(Parts, Part)
    Q_FLAG(Parts)

    // The vehicle the selection screen names by its year and description;
    // nothing is read until read().
    Vehicle(qint16 year, const QString &description, QObject *parent = nullptr);
    // A vehicle whose state was read already (a setup run hands its own on).
    explicit Vehicle(VehicleSession state, QObject *parent = nullptr);

    const VehicleSession &state() const { return m_state; }
    const store::CurrentVehicleState &current() const { return m_state.CurrentVehicle; }

    // Failed: a file was not read whole, and nothing may act on the vehicle.
    // ScheduleUnreadable: the same, for the schedule file, which the owner
    // restores or sets up again. FuelLogOverfull: a fuel log longer than its limit, which its viewer
    // can bring back under it; the rest was read.
    enum class ReadResult { Read, Failed, ScheduleUnreadable, FuelLogOverfull };
    // Reads every file of the vehicle: registry, units, schedule, due lists
    // against `today` and, with a fuel log, its summary.
    ReadResult read(const QDate &today);
    // Whether the last read() read the vehicle (an overfull fuel log counts).
    bool isRead() const { return m_read; }
    const QString &readError() const { return m_state.readError(); }
    // The due lists' counts and the fuel figures of the last read; the
    // counts once the schedule was read and listed.
    bool dueListed() const { return m_dueListing.complete; }
    const DueCounts &dueCounts() const { return m_dueListing.counts; }
    // Each due row's class with the counts, as of the last read.
    const DueListing &dueListing() const { return m_dueListing; }
    const FuelSummary &fuelSummary() const { return m_fuelSummary; }
    // Today's reading estimated from every dated reading of the vehicle's
    // files, as of the last read or change, and the day it was made for.
    const OdometerEstimate &estimate() const { return m_estimate; }
    const QDate &estimatedOn() const { return m_estimatedOn; }

    // The changes. Each stores through the rule that owns it, then reads
    // again what it touched and emits changed(); a change not stored leaves
    // the state as it was and emits nothing.
    store::ChangeResult recordMileage(const QString &typed, const QDate &today);
    store::ChangeResult recordFuelUp(const fuel::FuelUpRecord &record, const fuel::FillFacts &facts,
                                     const QString &newMileage, const QDate &today);
    // "Service performed": the schedule and, when given, the log's line with
    // its cost. An item whose last service changes is no longer estimated.
    store::ChangeResult recordService(const store::Schedule &schedule, const maintlog::LogEntry *logEntry,
                                      const maintlog::EntryFacts &facts, const QDate &today);
    // A postponed or reset item: the schedule alone. False with why. A reset
    // item (`settledItem`, 0 for none) is no longer estimated.
    bool writeSchedule(const store::Schedule &schedule, const QDate &today, QString *why, int settledItem = 0);
    // The schedule a setup run leaves, with the items it leaves estimated.
    store::ChangeResult recordSetup(const store::Schedule &schedule, const store::ItemSet &estimated,
                                    const QDate &today);
    store::ChangeResult addMaintenanceEntry(const maintlog::LogEntry &entry, const maintlog::EntryFacts &facts);
    // The logs without the entries a viewer deleted, each with its facts.
    store::ChangeResult rewriteFuelLog(const QList<fuel::FuelRecord> &rows, const QList<fuel::FillFacts> &facts);
    store::ChangeResult rewriteMaintenanceLog(const QList<maintlog::LogEntry> &rows,
                                              const QList<maintlog::EntryFacts> &facts);
    // A change another rule stored (an import, a change of units): reads
    // those parts again and tells of them. `today` counts the due lists;
    // only a change of the mileage or the schedule needs it. False when a
    // part could not be read (readError() says why).
    bool refresh(Parts parts, const QDate &today);

    // The vehicle is being closed: every screen of it closes too.
    void close();

    // True the first time a facts file's error is to be told in this visit,
    // so that it is not said again each time the figures are shown.
    bool tellOnce(const QString &error);

signals:
    void changed(status::Vehicle::Parts parts);
    void closing();
    // A change was stored, with something the owner should still hear of.
    void warned(const QString &text);

private:
    bool readParts(Parts parts, const QDate &today);
    // A change's result; once stored, the parts it touched read again and told.
    store::ChangeResult stored(const store::ChangeResult &result, Parts parts, const QDate &today);
    // The name of a change for the owner: `what` with this vehicle's description.
    QString changeLabel(const char *what) const;
    bool readDue(const QDate &today);
    // rereadMaintLog: the maintenance log changed since its readings were taken.
    void readEstimate(const QDate &today, bool rereadMaintLog);

    VehicleSession m_state;
    // Nothing listed until a read lists the schedule.
    static DueListing notListed();
    DueListing m_dueListing = notListed();
    FuelSummary m_fuelSummary;
    OdometerEstimate m_estimate;
    // The maintenance log's entries, kept for their dates and readings alone
    // (its viewer keeps its own rows): read again only when that log changes.
    std::optional<QList<maintlog::LogEntry>> m_maintEntries;
    QDate m_estimatedOn; // the day the estimate runs to
    QString m_factsTold;
    bool m_read = false;
};

} // namespace status

Q_DECLARE_OPERATORS_FOR_FLAGS(status::Vehicle::Parts)
