/*
 * Builds a desktop reminder from the due overview and decides whether to post it by comparing text
 * lines with those the last run stored. dueNotification walks the vehicles once. It fills told
 * with tab-separated lines (stem, item number, kind, when, class) for due, overdue and likely-due
 * rows, unreadable vehicles and conflict copies, and builds the summary and body. notifyDue
 * compares the sorted told with the state file: equal means nothing changed and nothing is posted.
 * Otherwise it posts, writes the new state before waiting for the owner's action, and returns 0 or
 * 2 by readability alone.
 */
#include "cli/notify.h"

#include "cli/status.h"
#include "core/status/dueoverview.h"
#include "core/store/catalogue.h"
#include "core/store/datafiles.h"
#include "core/store/registry.h"
#include "core/platform/notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace cli {

namespace {

// "3 overdue, 1 due", leaving out what is none.
QString counts(int overdue, int due)
{
    // counts(3, 1) gives "3 overdue, 1 due"; counts(0, 0) gives an empty string.
    QStringList parts;
    if (overdue > 0)
        parts << QCoreApplication::translate("Notification", "%1 overdue").arg(overdue);
    if (due > 0)
        parts << QCoreApplication::translate("Notification", "%1 due").arg(due);
    return parts.join(QStringLiteral(", "));
}

QString countsLine(const status::VehicleDue &v)
{
    return QCoreApplication::translate("Notification",
                                       "%1: %2").arg(v.record.Description, counts(v.overdue(), v.due()));
}

bool isDueOrOverdue(const status::DueItem &item)
{
    return item.dueClass == status::DueClass::Due || item.dueClass == status::DueClass::Overdue;
}

// One line per due or overdue row: enough to tell that one changed class,
// was serviced, or a new one came due. A mileage row is known by its last
// service, not by its due mileage, so that a change of units alone is no news.
QStringList toldLines(const status::VehicleDue &v)
{
    // Not sorted here; dueNotification sorts the whole told list once all lines are in.
    QStringList lines;
    for (const status::DueItem &item : v.items) {
        if (!isDueOrOverdue(item))
            continue;
        const bool byMileage = item.by == status::DueBy::Mileage;
        // A date row carries its due date, for example "stem\t4\tdate\tYYYY-MM-DD\t<class name>";
        // a mileage row replaces it with "serviced " plus the last service date and, when valid,
        // "T" and its time.
        QString at = item.dueDate.toString(Qt::ISODate);
        if (byMileage) {
            at = QStringLiteral("serviced ") + item.lastDate.toString(Qt::ISODate);
            if (item.lastTime.isValid())
                at += u'T' + item.lastTime.toString(Qt::ISODate);
        }
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(v.record.FileStem)
                     .arg(item.itemNo)
                     .arg(byMileage ? QStringLiteral("mileage") : QStringLiteral("date"), at,
                          status::dueClassName(item.dueClass));
    }
    return lines;
}

// The lines of a state file written before mileage rows were known by their
// last service: due mileages in the vehicle's units.
QStringList earlierToldLines(const status::DueOverview &o)
{
    // Same five fields as toldLines, but a mileage row carries its due mileage; there are no
    // likely, unreadable or copy lines. The result is sorted so it can be compared whole with a
    // state file of that form.
    QStringList lines;
    for (const status::VehicleDue &v : o.vehicles) {
        for (const status::DueItem &item : v.items) {
            if (!isDueOrOverdue(item))
                continue;
            const bool byMileage = item.by == status::DueBy::Mileage;
            lines << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                         .arg(v.record.FileStem)
                         .arg(item.itemNo)
                         .arg(byMileage ? QStringLiteral("mileage") : QStringLiteral("date"),
                              byMileage ? QString::number(item.dueMileage) : item.dueDate.toString(Qt::ISODate),
                              status::dueClassName(item.dueClass));
        }
    }
    lines.sort();
    return lines;
}

bool isEarlierForm(const QStringList &state)
{
    // A state file is in the earlier form when any five-field mileage line has a fourth field not
    // starting with "serviced "; likely lines also say "mileage" but start with "serviced ", so
    // they never trigger it.
    return std::any_of(state.cbegin(), state.cend(), [](const QString &line) {
        const QStringList fields = line.split(u'\t');
        return fields.size() == 5 && fields.at(2) == QLatin1String("mileage")
            && !fields.at(3).startsWith(QLatin1String("serviced "));
    });
}

// The line of an item only estimated to fall due soon, known, like a due
// mileage row, by its last service: the estimate is told once, not again
// each time the rate moves its day.
QString likelyLine(const status::VehicleDue &v, const status::DueItem &item)
{
    // The class field is the fixed "likely due", so this line never equals a toldLines line of the
    // same item; once the item becomes due it is told anew.
    QString at = QStringLiteral("serviced ") + item.lastDate.toString(Qt::ISODate);
    if (item.lastTime.isValid())
        at += u'T' + item.lastTime.toString(Qt::ISODate);
    return QStringLiteral("%1\t%2\tmileage\t%3\tlikely due").arg(v.record.FileStem).arg(item.itemNo).arg(at);
}

bool isLikelyOnly(const status::DueItem &item)
{
    // Only items not yet due: an item already due or overdue is told by toldLines instead.
    return item.likelyDue && item.dueClass == status::DueClass::NotDue;
}

QString unreadableLine(const QString &what)
{
    return what + QStringLiteral("\tcannot be read");
}

// One line a copy: a copy removed or a new one is news, the same ones are not.
QStringList copyLines(const QStringList &copies)
{
    QStringList lines;
    for (const QString &name : copies)
        lines << name + QStringLiteral("\tconflict copy");
    return lines;
}

QStringList readState(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A missing or unopenable file gives an empty list, which equals only an empty told; a first
    // run with anything to tell therefore posts.
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool writeState(const QString &path, const QStringList &lines, QString *why)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    // The state folder may not exist yet on a first run.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *why = QCoreApplication::translate("Notification", "its folder cannot be made");
        return false;
    }
    return store::rewriteBytes(path, bytes, why);
}

} // namespace

ui::Notification dueNotification(const status::DueOverview &o, QStringList *told, const QStringList &toldBefore,
                                 const QStringList &conflictCopies)
{
    QStringList likely;
    QList<const status::VehicleDue *> due;
    int unreadable = 0;
    int overdue = 0, dueNow = 0;
    // An unreadable vehicle contributes only its line: its items are neither told nor counted.
    for (const status::VehicleDue &v : o.vehicles) {
        if (!v.readable()) {
            ++unreadable;
            *told << unreadableLine(v.record.FileStem);
            continue;
        }
        for (const status::DueItem &item : v.items) {
            if (!isLikelyOnly(item))
                continue;
            const QString line = likelyLine(v, item);
            *told << line;
            // An estimate already in toldBefore still goes into told, so it stays recorded, but is
            // left out of the body.
            if (!toldBefore.contains(line))
                likely << QCoreApplication::translate("Notification", "%1: %2 %3")
                              .arg(v.record.Description, store::shownDescription(item.description),
                                   status::likelyDueText(item.estimatedDate));
        }
        // A vehicle with only likely items is not added to due and is not in the totals.
        if (v.overdue() + v.due() == 0)
            continue;
        due << &v;
        overdue += v.overdue();
        dueNow += v.due();
        *told << toldLines(v);
    }
    if (!o.registryError.isEmpty())
        *told << unreadableLine(store::registryPath());
    *told << copyLines(conflictCopies);
    // Sorting makes the list independent of vehicle and item order, so it compares line for line
    // with the stored state.
    told->sort();

    ui::Notification n;
    QStringList body;
    // The totals line appears only when at least two vehicles have something due.
    if (due.size() > 1)
        body << QCoreApplication::translate("Notification", "%n vehicles: %1", nullptr, int(due.size()))
                    .arg(counts(overdue, dueNow));
    // Most overdue first, then most due; for example (2,0) comes before (1,5), which comes before
    // (1,3); the stable sort keeps overview order for ties.
    std::stable_sort(due.begin(), due.end(), [](const status::VehicleDue *a, const status::VehicleDue *b) {
        return std::make_pair(a->overdue(), a->due()) > std::make_pair(b->overdue(), b->due());
    });
    // With 7 vehicles due, 5 are named (kNamedVehicles) and "and 2 more" follows.
    for (qsizetype i = 0; i < due.size() && i < kNamedVehicles; ++i)
        body << countsLine(*due.at(i));
    if (due.size() > kNamedVehicles)
        body << QCoreApplication::translate("Notification", "and %1 more").arg(due.size() - kNamedVehicles);
    // The same cap limits the likely lines, although these count items, not vehicles.
    for (qsizetype i = 0; i < likely.size() && i < kNamedVehicles; ++i)
        body << likely.at(i);
    if (likely.size() > kNamedVehicles)
        body << QCoreApplication::translate("Notification", "and %1 more likely due, estimated")
                    .arg(likely.size() - kNamedVehicles);
    // A registry error takes the place of the per-vehicle count, since the vehicles read may not
    // be all of them.
    if (!o.registryError.isEmpty())
        body << QCoreApplication::translate("Notification", "Some vehicles could not be read (torvane --due says why)");
    else if (unreadable > 0)
        body << (unreadable == 1
                     ? QCoreApplication::translate("Notification",
                                                   "1 vehicle could not be read (torvane --due says why)")
                     : QCoreApplication::translate("Notification",
                                                   "%n vehicles could not be read (torvane --due says why)", nullptr,
                                                   unreadable));
    const bool unread = !o.registryError.isEmpty() || unreadable > 0;
    if (!conflictCopies.isEmpty())
        body << QCoreApplication::translate("Notification",
                                            "%n file(s) in the data folder left by a sync service (torvane --due "
                                            "names them)",
                                            nullptr, int(conflictCopies.size()));
    // An empty body leaves the summary empty, which notifyDue takes as nothing to post.
    if (body.isEmpty())
        return n;
    // The summary names the most urgent kind present: due, then likely, then unreadable, then only
    // copies.
    n.summary = !due.isEmpty()  ? QCoreApplication::translate("Notification", "Torvane: service due")
        : !likely.isEmpty()    ? QCoreApplication::translate("Notification", "Torvane: service likely due soon (estimated)")
        : unread               ? QCoreApplication::translate("Notification", "Torvane: vehicles could not be read")
                               : QCoreApplication::translate("Notification", "Torvane: copies left by a sync service");
    n.body = body.join(u'\n');
    n.icon = QStringLiteral("torvane");
    n.desktopEntry = QStringLiteral("torvane");
    n.actionLabel = QCoreApplication::translate("Notification", "Open Torvane");
    return n;
}

QString notifyStatePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory specification requires, and
    // the default under the home folder is used.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/torvane/notified");
}

int notifyDue(const QDate &today, ui::Notifier &notifier, const QString &stateFile, QTextStream &err)
{
    // Without a data folder in the working directory the run is silent, returns 0 and leaves the
    // state file as it is.
    if (!QFileInfo(store::dataDirName()).isDir())
        return kNothingDue;
    const status::DueOverview o = status::dueOverview(today);
    if (!o.registryError.isEmpty())
        err << "torvane: " << o.registryError << '\n';
    for (const status::VehicleDue &v : o.vehicles)
        if (!v.readable())
            err << "torvane: " << v.record.Year << ' ' << v.record.Description << ": " << v.error << '\n';
    // Unlike --due, due items do not give status 1: only what could not be read changes the
    // status.
    const int status = o.complete() ? kNothingDue : kCannotRead;

    QStringList told;
    const QStringList copies = store::conflictCopies();
    const QStringList before = readState(stateFile);
    const ui::Notification n = dueNotification(o, &told, before, copies);
    // A state file in the earlier form also counts as unchanged when it equals what
    // earlierToldLines gives now and there are no conflict copies, so those mileage lines alone do
    // not post again.
    if (before == told || (isEarlierForm(before) && copies.isEmpty() && before == earlierToldLines(o)))
        return status;
    if (n.summary.isEmpty()) {
        // Nothing to tell now: whatever comes due next is news again, while
        // an estimate told before stays told.
        QString why;
        // With nothing told at all the state file goes, so the next item due is news; otherwise
        // told, which may hold only estimates, is kept so they are not told again. A failed write
        // is not reported here.
        if (told.isEmpty())
            QFile::remove(stateFile);
        else
            writeState(stateFile, told, &why);
        return status;
    }
    QString why;
    // When posting fails the state is left as it was, so the next run tries again.
    if (!notifier.post(n, &why)) {
        err << "torvane: " << QCoreApplication::translate("Notification", "no reminder shown: %1").arg(why) << '\n';
        return status;
    }
    // Recorded before waiting: a notification the owner leaves open for
    // hours, or a session that ends meanwhile, must not make the next run
    // tell it again.
    if (!writeState(stateFile, told, &why))
        err << "torvane: "
            << QCoreApplication::translate("Notification", "%1 cannot be written: %2")
                   .arg(QDir::toNativeSeparators(stateFile), why)
            << '\n';
    // Reached only after the state is written, so waiting here cannot lose what was told.
    notifier.waitForAction();
    return status;
}

} // namespace cli
