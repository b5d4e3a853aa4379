/*
 * Prints the `--due` report as aligned text or as JSON. It also returns the exit status:
 * kCannotRead when anything could not be read, otherwise kSomethingDue or kNothingDue. Both forms
 * walk the same overview. Per-vehicle counts are summed by `totals`, and mileage and date items
 * are told apart by `DueItem::by`. Errors always go to err, even in JSON mode, where they are also
 * embedded. Conflict copies are listed after the text, or placed in a key of the JSON.
 */
#include "cli/due.h"

#include "core/platform/dates.h"
#include "core/status/dueoverview.h"
#include "core/store/catalogue.h"

#include <QCoreApplication>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

namespace cli {

namespace {

QString vehicleName(const status::VehicleDue &v)
{
    return v.record.Year + u' ' + v.record.Description;
}

// "at 30000 miles" (or km) or "in 12/2026", the month as the main screen
// writes it: what a row of that list falls due at.
QString dueAt(const status::DueItem &item, const store::VehicleUnits &units)
{
    // A mileage item reads "at N miles" or "at N km", as the vehicle's units choose. A valid
    // estimated date is appended after "≈".
    if (item.by == status::DueBy::Mileage) {
        QString at = store::byUnits(units, QCoreApplication::translate("DueReport", "at %1 miles"),
                                    QCoreApplication::translate("DueReport", "at %1 km"))
                         .arg(item.dueMileage);
        if (item.estimatedDate.isValid())
            at += QStringLiteral(" ≈ ") + status::estimatedDateText(item.estimatedDate);
        return at;
    }
    return QCoreApplication::translate("DueReport", "in %1").arg(ui::formatMonthYear(item.dueDate));
}

struct Totals {
    int overdue = 0, due = 0, dueSoon = 0;
};

// Sums the counts of every vehicle in the overview.
Totals totals(const status::DueOverview &o)
{
    Totals t;
    for (const status::VehicleDue &v : o.vehicles) {
        t.overdue += v.overdue();
        t.due += v.due();
        t.dueSoon += v.dueSoon();
    }
    return t;
}

void printText(const status::DueOverview &o, QTextStream &out)
{
    // The columns as wide as their longest word, as a translation may be.
    qsizetype classWidth = 9, atWidth = 17;
    for (const status::VehicleDue &v : o.vehicles) {
        for (const status::DueItem &item : v.items) {
            classWidth = std::max(classWidth, status::shownDueClassName(item.dueClass).size() + 1);
            atWidth = std::max(atWidth, dueAt(item, v.units).size() + 1);
        }
    }
    for (const status::VehicleDue &v : o.vehicles) {
        out << vehicleName(v) << '\n';
        // An unreadable vehicle prints its name and error only, but still counts toward n in the
        // summary line.
        if (!v.readable()) {
            out << ' ' << QCoreApplication::translate("DueReport", "cannot be read: %1").arg(v.error) << "\n\n";
            continue;
        }
        out << v.notice.text << '\n';
        out << ' ' << status::estimateText(v.estimate, v.units) << '\n';
        for (const status::DueItem &item : v.items) {
            out << "  " << status::shownDueClassName(item.dueClass).leftJustified(classWidth)
                << dueAt(item, v.units).leftJustified(atWidth) << store::shownDescription(item.description);
            // The likely-due note is placed after the description.
            if (item.likelyDue)
                out << " (" << status::likelyDueText(item.estimatedDate) << ')';
            out << '\n';
        }
        out << '\n';
    }
    const Totals t = totals(o);
    const qsizetype n = o.vehicles.size();
    // Said whole for one vehicle and for several: English has no "(s)" here.
    out << (n == 1 ? QCoreApplication::translate("DueReport", "1 vehicle: %1 overdue, %2 due, %3 due soon")
                   : QCoreApplication::translate("DueReport", "%n vehicles: %1 overdue, %2 due, %3 due soon", nullptr,
                                                 int(n)))
               .arg(t.overdue)
               .arg(t.due)
               .arg(t.dueSoon)
        << '\n';
}

// Entries made on another computer may be in them and nowhere else.
void printCopies(const QStringList &copies, QTextStream &out)
{
    out << QCoreApplication::translate("DueReport",
                                       "The data folder holds files that a sync service seems to have left beside "
                                       "the real ones; Torvane does not read them:")
        << '\n';
    for (const QString &name : copies)
        out << "  " << name << '\n';
}


// Today's estimated reading and the rate behind every estimated date, or
// why there is none ("too few readings", "too close"), with the readings
// left out and why.
QJsonObject estimateJson(const status::OdometerEstimate &e)
{
    QJsonArray ignored;
    for (const status::IgnoredReading &r : e.ignored)
        ignored.append(status::ignoredText(r));
    // Null when the reason is neither of the two named ones, for example when an estimate exists.
    const char *none = e.noEstimate == status::NoEstimateWhy::TooFewReadings ? "too few readings"
        : e.noEstimate == status::NoEstimateWhy::TooClose                    ? "too close"
                                                                              : nullptr;
    // Today's reading, rate and window are null without a valid estimate. The count of readings
    // used and the ignored list are always present.
    QJsonObject o{{QStringLiteral("today"), e.valid() ? QJsonValue(e.today) : QJsonValue()},
                  {QStringLiteral("rate_per_day"), e.valid() ? QJsonValue(e.ratePerDay) : QJsonValue()},
                  {QStringLiteral("window_days"), e.valid() ? QJsonValue(e.windowDays) : QJsonValue()},
                  {QStringLiteral("readings_used"), int(e.used.size())},
                  {QStringLiteral("no_estimate"), none ? QJsonValue(QLatin1String(none)) : QJsonValue()},
                  {QStringLiteral("ignored"), ignored}};
    return o;
}

void printJson(const status::DueOverview &o, const QDate &today, const QStringList &copies, QTextStream &out)
{
    QJsonArray vehicles;
    for (const status::VehicleDue &v : o.vehicles) {
        QJsonObject vehicle{{QStringLiteral("year"), v.record.Year},
                            {QStringLiteral("vehicle"), v.record.Description}};
        // An unreadable vehicle gets every key a readable one has, set to null, plus "error".
        if (!v.readable()) {
            // The keys of every vehicle, unknown ones null, so that a reader
            // of the array need not tell the two kinds apart first.
            for (const char *key : {"mileage", "distanceUnit", "notice", "overdue", "due", "dueSoon", "estimate", "items"})
                vehicle.insert(QLatin1String(key), QJsonValue());
            vehicle.insert(QStringLiteral("error"), v.error);
            vehicles.append(vehicle);
            continue;
        }
        vehicle.insert(QStringLiteral("mileage"), v.mileage);
        vehicle.insert(QStringLiteral("distanceUnit"), v.units.metric() ? QStringLiteral("km") : QStringLiteral("miles"));
        // Trimmed, unlike the text report, which prints the notice as it is.
        vehicle.insert(QStringLiteral("notice"), v.notice.text.trimmed());
        vehicle.insert(QStringLiteral("overdue"), v.overdue());
        vehicle.insert(QStringLiteral("due"), v.due());
        vehicle.insert(QStringLiteral("dueSoon"), v.dueSoon());
        vehicle.insert(QStringLiteral("estimate"), estimateJson(v.estimate));
        QJsonArray items;
        for (const status::DueItem &item : v.items) {
            const bool byMileage = item.by == status::DueBy::Mileage;
            // Only mileage items carry an estimated date. The vehicle's rate is repeated on each
            // such item.
            const bool estimated = byMileage && item.estimatedDate.isValid();
            items.append(QJsonObject{
                {QStringLiteral("item"), item.itemNo},
                {QStringLiteral("description"), item.description},
                {QStringLiteral("class"), status::dueClassName(item.dueClass)},
                {QStringLiteral("reason"), byMileage ? QStringLiteral("mileage") : QStringLiteral("date")},
                {QStringLiteral("dueMileage"), byMileage ? QJsonValue(item.dueMileage) : QJsonValue()},
                {QStringLiteral("dueDate"),
                 byMileage ? QJsonValue() : QJsonValue(item.dueDate.toString(Qt::ISODate))},
                {QStringLiteral("estimated_due_date"),
                 estimated ? QJsonValue(item.estimatedDate.toString(Qt::ISODate)) : QJsonValue()},
                {QStringLiteral("estimated_rate_per_day"), estimated ? QJsonValue(v.estimate.ratePerDay) : QJsonValue()},
                {QStringLiteral("likely_due"), item.likelyDue},
            });
        }
        vehicle.insert(QStringLiteral("items"), items);
        vehicles.append(vehicle);
    }
    const Totals t = totals(o);
    QJsonObject root{{QStringLiteral("today"), today.toString(Qt::ISODate)},
                     {QStringLiteral("vehicles"), vehicles},
                     {QStringLiteral("overdue"), t.overdue},
                     {QStringLiteral("due"), t.due},
                     {QStringLiteral("dueSoon"), t.dueSoon},
                     {QStringLiteral("conflictCopies"), QJsonArray::fromStringList(copies)}};
    // "error" appears only when the registry could not be read.
    if (!o.registryError.isEmpty())
        root.insert(QStringLiteral("error"), o.registryError);
    out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

int printDue(const status::DueOverview &o, const QDate &today, bool json, QTextStream &out, QTextStream &err,
             const QStringList &conflictCopies)
{
    // Whatever could be read is shown even when the rest could not: the
    // vehicles before a damaged registry line may have items overdue.
    const bool text = !json && (!o.vehicles.isEmpty() || o.registryError.isEmpty());
    if (json)
        printJson(o, today, conflictCopies, out);
    else if (text)
        printText(o, out);
    // JSON already carries the copies in "conflictCopies"; in text they follow, after a blank line
    // when a report came first.
    if (!json && !conflictCopies.isEmpty()) {
        if (text)
            out << '\n';
        printCopies(conflictCopies, out);
    }
    if (!o.registryError.isEmpty())
        err << "torvane: " << o.registryError << '\n';
    for (const status::VehicleDue &v : o.vehicles)
        if (!v.readable())
            err << "torvane: " << vehicleName(v) << ": " << v.error << '\n';
    // A read error outranks anything due, so a partly read overview with overdue items still
    // returns kCannotRead.
    if (!o.complete())
        return kCannotRead;
    return o.anythingDue() ? kSomethingDue : kNothingDue;
}

} // namespace cli
