#include "ui/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ui::autostart {

namespace {

// Keys of the [Desktop Entry] group, values trimmed.
QString entryValue(const QByteArray &contents, const QByteArray &key)
{
    bool inEntry = false;
    for (QByteArray line : contents.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const int eq = line.indexOf('=');
        if (inEntry && eq > 0 && line.left(eq).trimmed() == key)
            return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return {};
}

bool hides(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = f.readAll();
    return entryValue(contents, "Hidden") == QLatin1String("true")
        || entryValue(contents, "X-GNOME-Autostart-enabled") == QLatin1String("false");
}

void setError(QString *error, const QString &why)
{
    if (error)
        *error = QDir::toNativeSeparators(overridePath()) + QStringLiteral(": ") + why;
}

} // namespace

QString entryName()
{
    return QStringLiteral("torvane-notify.desktop");
}

QString overridePath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/") + entryName();
}

bool isEnabled()
{
    return !hides(overridePath());
}

bool setEnabled(bool on, QString *error)
{
    const QString path = overridePath();
    if (on) {
        if (!hides(path) || QFile::remove(path))
            return true;
        setError(error, QStringLiteral("cannot be removed"));
        return false;
    }
    if (!QDir().mkpath(QFileInfo(path).path())) {
        setError(error, QStringLiteral("its folder cannot be made"));
        return false;
    }
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("[Desktop Entry]\n"
                "Type=Application\n"
                "Name=Torvane reminders\n"
                "Exec=torvane --notify\n"
                "Hidden=true\n");
        if (f.commit())
            return true;
    }
    setError(error, f.errorString());
    return false;
}

} // namespace ui::autostart
