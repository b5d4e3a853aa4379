#include "cli/notify.h"

#include "cli/due.h"
#include "status/dueoverview.h"
#include "store/datafiles.h"
#include "ui/notifier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace cli {

namespace {

QString countsLine(const status::VehicleDue &v)
{
    QStringList parts;
    if (v.overdue() > 0)
        parts << QStringLiteral("%1 overdue").arg(v.overdue());
    if (v.due() > 0)
        parts << QStringLiteral("%1 due").arg(v.due());
    return v.record.Description + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// One line per due or overdue row: enough to tell that one changed class,
// was serviced, or a new one came due.
QStringList dueLines(const status::VehicleDue &v)
{
    QStringList lines;
    for (const status::DueItem &item : v.items) {
        if (item.dueClass != status::DueClass::Due && item.dueClass != status::DueClass::Overdue)
            continue;
        const QString at = item.by == status::DueBy::Mileage ? QString::number(item.dueMileage)
                                                              : item.dueDate.toString(Qt::ISODate);
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(v.record.FileStem)
                     .arg(item.itemNo)
                     .arg(item.by == status::DueBy::Mileage ? QStringLiteral("mileage") : QStringLiteral("date"), at,
                          status::dueClassName(item.dueClass));
    }
    return lines;
}

QStringList readState(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool writeState(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    return QDir().mkpath(QFileInfo(path).path()) && store::rewriteBytes(path, bytes);
}

} // namespace

ui::Notification dueNotification(const status::DueOverview &o, QStringList *dueSet)
{
    ui::Notification n;
    QStringList body;
    for (const status::VehicleDue &v : o.vehicles) {
        if (v.overdue() + v.due() == 0)
            continue;
        body << countsLine(v);
        *dueSet << dueLines(v);
    }
    dueSet->sort();
    if (body.isEmpty())
        return n;
    n.summary = QStringLiteral("Torvane: service due");
    n.body = body.join(u'\n');
    n.icon = QStringLiteral("torvane");
    n.desktopEntry = QStringLiteral("torvane");
    n.actionLabel = QStringLiteral("Open Torvane");
    return n;
}

QString notifyStatePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/torvane/notified");
}

int notifyDue(const QDate &today, ui::Notifier &notifier, const QString &stateFile, QTextStream &err)
{
    if (!QFileInfo(store::dataDirName()).isDir())
        return kNothingDue;
    const status::DueOverview o = status::dueOverview(today);
    if (!o.registryError.isEmpty()) {
        err << "torvane: " << o.registryError << '\n';
        return kCannotRead;
    }
    QStringList dueSet;
    const ui::Notification n = dueNotification(o, &dueSet);
    if (dueSet == readState(stateFile))
        return kNothingDue;
    if (n.summary.isEmpty()) {
        // Nothing due now: whatever comes due next is news again.
        QFile::remove(stateFile);
        return kNothingDue;
    }
    QString why;
    if (!notifier.post(n, &why)) {
        err << "torvane: no reminder shown: " << why << '\n';
        return kNothingDue;
    }
    if (!writeState(stateFile, dueSet))
        err << "torvane: " << QDir::toNativeSeparators(stateFile) << " cannot be written\n";
    return kNothingDue;
}

} // namespace cli
