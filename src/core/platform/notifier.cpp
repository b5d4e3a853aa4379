/*
 * Posts one desktop notification over the session D-Bus to the freedesktop notification service
 * and, when an action was offered, blocks in a local event loop until the owner answers. post asks
 * the server for its capabilities, escapes the body for servers that read markup, and hooks the
 * Outcome object and a service watcher up before calling Notify, then records the returned id.
 * waitForAction must follow post: it runs Outcome's loop, which quits on an answer for that id, on
 * the service going away, on a lost bus or after four hours, and starts the program again when the
 * default action was chosen.
 */
#include "core/platform/notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace ui {

namespace {

const char *const kService = "org.freedesktop.Notifications";
const char *const kPath = "/org/freedesktop/Notifications";
const char *const kInterface = "org.freedesktop.Notifications";
// The action key sent in Notify's action list and matched in ActionInvoked; the notification spec
// reserves "default" for a click on the notification itself.
const char *const kDefaultAction = "default";
// A notification left open all day should not keep this process alive for ever.
constexpr int kLongestWaitMs = 4 * 60 * 60 * 1000;

// How often a waiting notifier looks whether its bus is still there: a
// session that ends takes its bus with it and sends no signal.
constexpr int kBusCheckMs = 60 * 1000;

// Receives the service's signals about one notification.
class Outcome : public QObject {
    Q_OBJECT
public:
    // The id Notify returned; signals for any other id belong to other notifications on the same
    // bus and are ignored.
    uint id = 0;
    bool opened = false;
    // Run by waitForAction; every way the wait can end is a quit of this loop.
    QEventLoop loop;

public slots:
    // Any action on this notification ends the wait, but only the default key sets opened, so
    // another key ends it without starting the program.
    void actionInvoked(uint which, const QString &action)
    {
        if (which != id)
            return;
        if (action == QLatin1String(kDefaultAction))
            opened = true;
        loop.quit();
    }
    void closed(uint which, uint /*reason*/)
    {
        if (which == id)
            loop.quit();
    }
};

class SessionNotifier : public Notifier {
public:
    bool post(const Notification &n, QString *why) override
    {
        // Refuses early when the session bus could not be reached, giving the bus's own error text
        // as the reason.
        if (!m_bus.isConnected()) {
            *why = QCoreApplication::translate("Notifier", "no session bus (%1)").arg(m_bus.lastError().message());
            return false;
        }
        QDBusInterface server(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), m_bus);
        // GetCapabilities also serves as a probe: an invalid reply means no server answers on the
        // bus, so nothing is posted.
        const QDBusReply<QStringList> caps = server.call(QStringLiteral("GetCapabilities"));
        if (!caps.isValid()) {
            *why = QCoreApplication::translate("Notifier", "no notification service (%1)").arg(caps.error().message());
            return false;
        }
        // The action is offered only when the caller gave a label and the server lists "actions";
        // otherwise the notification goes out without actions and waitForAction returns at once.
        const bool actions = !n.actionLabel.isEmpty() && caps.value().contains(QLatin1String("actions"));
        // A server that reads markup would take "&" or "<" in a description for it.
        const QString body = caps.value().contains(QLatin1String("body-markup")) ? n.body.toHtmlEscaped() : n.body;

        // Listening before the notification exists, so that no answer to it is missed.
        if (actions) {
            m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                          QStringLiteral("ActionInvoked"), &m_outcome, SLOT(actionInvoked(uint, QString)));
            m_bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                          QStringLiteral("NotificationClosed"), &m_outcome, SLOT(closed(uint, uint)));
            // Unregistration or a change of owner means the server holding this notification is
            // gone and no signal for its id will come, so both quit the loop.
            m_watcher = std::make_unique<QDBusServiceWatcher>(QLatin1String(kService), m_bus,
                                                              QDBusServiceWatcher::WatchForUnregistration
                                                                  | QDBusServiceWatcher::WatchForOwnerChange);
            QObject::connect(m_watcher.get(), &QDBusServiceWatcher::serviceUnregistered, &m_outcome.loop,
                             &QEventLoop::quit);
            QObject::connect(m_watcher.get(), &QDBusServiceWatcher::serviceOwnerChanged, &m_outcome.loop,
                             &QEventLoop::quit);
        }
        QVariantMap hints;
        if (!n.desktopEntry.isEmpty())
            hints.insert(QStringLiteral("desktop-entry"), n.desktopEntry);
        const QStringList actionList =
            actions ? QStringList{QLatin1String(kDefaultAction), n.actionLabel} : QStringList{};
        // Arguments in the spec's order: application name, replaces-id 0 for a new notification,
        // icon, summary, body, actions as key/label pairs, hints, and timeout -1, which leaves
        // expiry to the server.
        const QDBusReply<uint> id = server.call(QStringLiteral("Notify"), QCoreApplication::applicationName(),
                                                uint(0), n.icon, n.summary, body, actionList, hints, -1);
        if (!id.isValid()) {
            *why = QCoreApplication::translate("Notifier",
                                               "the notification service refused it (%1)").arg(id.error().message());
            return false;
        }
        m_outcome.id = id.value();
        // Set only after a successful Notify with actions; this flag is all waitForAction tests.
        m_waitForAction = actions;
        return true;
    }

    void waitForAction() override
    {
        if (!m_waitForAction)
            return;
        // Cleared first, so a second call returns at once instead of waiting again on a
        // notification already answered.
        m_waitForAction = false;
        // Caps the wait even if the server never signals.
        QTimer::singleShot(kLongestWaitMs, &m_outcome.loop, &QEventLoop::quit);
        QTimer busCheck;
        // Polled because a session bus that ends sends no signal; the timer lives only for this
        // call and stops when the loop returns.
        QObject::connect(&busCheck, &QTimer::timeout, &m_outcome.loop, [this] {
            if (!m_bus.isConnected())
                m_outcome.loop.quit();
        });
        busCheck.start(kBusCheckMs);
        m_outcome.loop.exec();
        // Starts the same executable with no arguments in the current working directory, detached
        // so it outlives this process.
        if (m_outcome.opened)
            QProcess::startDetached(QCoreApplication::applicationFilePath(), {}, QDir::currentPath());
    }

private:
    // The signal connections made in post live on this connection.
    QDBusConnection m_bus = QDBusConnection::sessionBus();
    Outcome m_outcome;
    // Created in post only when actions are offered; a later post replaces it.
    std::unique_ptr<QDBusServiceWatcher> m_watcher;
    bool m_waitForAction = false;
};

} // namespace

std::unique_ptr<Notifier> sessionNotifier()
{
    return std::make_unique<SessionNotifier>();
}

} // namespace ui

#include "notifier.moc"
