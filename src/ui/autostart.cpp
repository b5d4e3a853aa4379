/*
 * Turns the login reminder on and off following the XDG autostart rules: a user entry under the
 * config home overrides a system entry with the same name. An entry hides it when it says
 * Hidden=true or X-GNOME-Autostart-enabled=false. isEnabled reads the user entry if there is one
 * and otherwise looks for a system entry. setEnabled removes a hiding user entry, or writes its
 * own, to turn the reminder on; to turn it off it writes the entry with Hidden=true.
 */
#include "ui/autostart.h"

#include "store/datafiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ui::autostart {

namespace {

// Keys of the [Desktop Entry] group, values trimmed.
QString entryValue(const QByteArray &contents, const QByteArray &key)
{
    // inEntry follows the current group, so keys under other groups are ignored; the first
    // matching key wins, and an absent key gives an empty string.
    bool inEntry = false;
    for (QByteArray line : contents.split('\n')) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        // eq > 0 skips lines without "=" and lines that begin with one.
        const int eq = line.indexOf('=');
        if (inEntry && eq > 0 && line.left(eq).trimmed() == key)
            return QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return {};
}

// A missing or unreadable file does not hide anything.
bool hides(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contents = f.readAll();
    return entryValue(contents, "Hidden") == QLatin1String("true")
        || entryValue(contents, "X-GNOME-Autostart-enabled") == QLatin1String("false");
}

// The entry the package installs, in one of the desktop's configuration
// folders ($XDG_CONFIG_DIRS, /etc/xdg by default).
bool systemEntryExists()
{
    // XDG_CONFIG_DIRS is a colon-separated list; empty parts and relative folders are skipped.
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir) && QFileInfo::exists(dir + QStringLiteral("/autostart/") + entryName()))
            return true;
    return false;
}

bool writeEntry(const QString &path, const QByteArray &contents)
{
    // The autostart folder is created first, so writing works on an account that has none yet.
    return QDir().mkpath(QFileInfo(path).path()) && store::rewriteBytes(path, contents);
}

const char *const kEntry = "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Torvane reminders\n"
                           "Comment=Tells you at login when a vehicle needs service\n"
                           "Exec=torvane --notify\n"
                           "Icon=torvane\n"
                           "Terminal=false\n"
                           "NoDisplay=true\n";

// The message names the user entry's path in native separators, followed by the reason.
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

// An empty or relative XDG_CONFIG_HOME is ignored in favour of ~/.config, as the XDG base
// directory rules require.
QString overridePath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/") + entryName();
}

bool isEnabled()
{
    const QString path = overridePath();
    // An existing user entry decides on its own; a system entry counts only when there is no user
    // entry.
    return QFileInfo::exists(path) ? !hides(path) : systemEntryExists();
}

bool setEnabled(bool on, QString *error)
{
    const QString path = overridePath();
    if (on) {
        // Only a hiding entry is removed; a user entry that does not hide anything is left in
        // place.
        if (hides(path) && !QFile::remove(path)) {
            setError(error, QStringLiteral("cannot be removed"));
            return false;
        }
        // Without an installed entry (a program run from its build folder)
        // the owner's own entry is the one that runs it.
        if (isEnabled() || writeEntry(path, kEntry))
            return true;
        setError(error, QStringLiteral("cannot be written"));
        return false;
    }
    // Turning off always writes a full user entry with Hidden=true, whether or not a system entry
    // exists.
    if (writeEntry(path, QByteArray(kEntry) + "Hidden=true\n"))
        return true;
    setError(error, QStringLiteral("cannot be written"));
    return false;
}

} // namespace ui::autostart
