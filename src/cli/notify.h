#pragma once
// torvane --notify: one desktop notification when the vehicles' due and
// overdue items have changed since the last one.
#include <QDate>
#include <QString>
#include <QStringList>

class QTextStream;

namespace ui {
class Notifier;
struct Notification;
}

namespace status {
struct DueOverview;
}

namespace cli {

// The notification of an overview, empty summary when nothing is due or
// overdue; dueSet receives one sorted line per due or overdue row.
ui::Notification dueNotification(const status::DueOverview &overview, QStringList *dueSet);

// $XDG_STATE_HOME/torvane/notified (~/.local/state by default): the due and
// overdue items of the last notification, one line each.
QString notifyStatePath();

// Posts through notifier when the set of due and overdue items differs from
// the one in stateFile, then records it there. Silent without a data folder
// or with nothing due; without a notification service a line on err and
// status 0. Status 2 when the registry cannot be read.
int notifyDue(const QDate &today, ui::Notifier &notifier, const QString &stateFile, QTextStream &err);

} // namespace cli
