#pragma once
// torvane --notify: one desktop notification when the vehicles' due and
// overdue items, the vehicles that cannot be read, or the conflict copies in
// the data folder have changed since the last one.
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

// At most this many vehicles are named; the rest are counted.
constexpr int kNamedVehicles = 5;

// The notification of an overview: the totals when more than one vehicle
// has items due, then the vehicles most urgent first, then what could not be
// read, then the items only estimated to fall due soon, each named as an
// estimate unless toldBefore (the last notification's lines) holds it
// already, then the conflict copies a sync service left in the data folder
// (counted; --due names them). Empty summary when there is nothing to tell.
// told receives one sorted line per due or overdue row, per item estimated
// to fall due soon, per vehicle that cannot be read and per conflict copy.
ui::Notification dueNotification(const status::DueOverview &overview, QStringList *told,
                                 const QStringList &toldBefore = {}, const QStringList &conflictCopies = {});

// $XDG_STATE_HOME/torvane/notified (~/.local/state by default): what the
// last notification told, one line each.
QString notifyStatePath();

// Posts through notifier when what it would tell differs from what
// stateFile holds, records it there as soon as the service has taken it,
// then waits for the owner's action. Silent without a data folder or with
// nothing to tell; without a notification service a line on err. Status 2
// when anything could not be read (each reason on err), otherwise 0.
int notifyDue(const QDate &today, ui::Notifier &notifier, const QString &stateFile, QTextStream &err);

} // namespace cli
