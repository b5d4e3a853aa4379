// Stands in for the desktop's notification service on a private session
// bus: appends every notification it is given to a file, one JSON object a
// line, and closes each one a moment later.
//   fakenotifyd <record file> [markup] [keep]
// With "markup" it says that it reads markup in bodies; with "keep" it keeps
// every notification open until it is asked to close it, as servers that
// keep them until dismissed do.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

class Server : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    Server(QString record, bool markup, bool keep) : m_record(std::move(record)), m_markup(markup), m_keep(keep) {}

public slots:
    QStringList GetCapabilities()
    {
        QStringList caps = {QStringLiteral("actions"), QStringLiteral("body")};
        if (m_markup)
            caps << QStringLiteral("body-markup");
        return caps;
    }

    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout)
    {
        const QJsonObject call{{QStringLiteral("app"), appName},
                               {QStringLiteral("replaces"), qint64(replacesId)},
                               {QStringLiteral("icon"), appIcon},
                               {QStringLiteral("summary"), summary},
                               {QStringLiteral("body"), body},
                               {QStringLiteral("actions"), QJsonArray::fromStringList(actions)},
                               {QStringLiteral("desktopEntry"), hints.value(QStringLiteral("desktop-entry")).toString()},
                               {QStringLiteral("timeout"), expireTimeout}};
        QFile f(m_record);
        if (f.open(QIODevice::Append))
            f.write(QJsonDocument(call).toJson(QJsonDocument::Compact) + '\n');
        const uint id = ++m_lastId;
        if (!m_keep)
            QTimer::singleShot(50, this, [this, id] { emit NotificationClosed(id, 2); });
        return id;
    }

    void CloseNotification(uint id) { emit NotificationClosed(id, 3); }

    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fakenotifyd");
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);

private:
    QString m_record;
    bool m_markup;
    bool m_keep;
    uint m_lastId = 0;
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QStringList options = QCoreApplication::arguments().mid(2);
    Server server(QString::fromLocal8Bit(argv[1]), options.contains(QStringLiteral("markup")),
                  options.contains(QStringLiteral("keep")));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.freedesktop.Notifications")))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "fakenotifyd.moc"
