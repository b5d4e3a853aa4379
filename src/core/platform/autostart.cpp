#include "core/platform/autostart.h"

#include "core/store/datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ui::autostart {

namespace {

const QByteArray kEntry = "[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Torvane reminders\n"
                          "Comment=Tells you at login when a vehicle needs service\n"
                          "Exec=torvane --notify\n"
                          "TryExec=torvane\n"
                          "Icon=torvane\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n";
// Earlier versions wrote it without TryExec; their hiding entry is this
// program's to remove too.
const QByteArray kEarlierEntry = QByteArray(kEntry).replace("TryExec=torvane\n", "");
const QByteArray kHide = "Hidden=true\n";

bool isGroupHeader(const QByteArray &trimmed)
{
    return trimmed.startsWith('[');
}

// The key of a "key=value" line of the [Desktop Entry] group, or "".
QByteArray keyOf(const QByteArray &trimmed)
{
    const int eq = trimmed.indexOf('=');
    return eq > 0 && !trimmed.startsWith('#') ? trimmed.left(eq).trimmed() : QByteArray();
}

// Keys of the [Desktop Entry] group, values trimmed.
QString entryValue(const QByteArray &contents, const QByteArray &key)
{
    bool inEntry = false;
    for (const QByteArray &line : contents.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (isGroupHeader(trimmed)) {
            inEntry = trimmed == "[Desktop Entry]";
            continue;
        }
        if (inEntry && keyOf(trimmed) == key)
            return QString::fromUtf8(trimmed.mid(trimmed.indexOf('=') + 1).trimmed());
    }
    return {};
}

// The contents with one key of the [Desktop Entry] group set: its line
// replaced where it stands, or added at the end of the group. Every other
// byte stays as the owner wrote it.
QByteArray withValue(const QByteArray &contents, const QByteArray &key, const QByteArray &value)
{
    const QByteArray line = key + '=' + value;
    QList<QByteArray> lines = contents.split('\n');
    const bool endsInNewline = contents.endsWith('\n');
    if (endsInNewline)
        lines.removeLast();
    qsizetype entryEnd = -1; // index after the group's last line
    bool inEntry = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines.at(i).trimmed();
        if (isGroupHeader(trimmed)) {
            inEntry = trimmed == "[Desktop Entry]";
            if (inEntry)
                entryEnd = i + 1;
            continue;
        }
        if (!inEntry)
            continue;
        if (keyOf(trimmed) == key) {
            lines[i] = lines.at(i).endsWith('\r') ? line + '\r' : line;
            return lines.join('\n') + (endsInNewline ? "\n" : "");
        }
        if (!trimmed.isEmpty())
            entryEnd = i + 1;
    }
    if (entryEnd < 0) {
        lines.prepend("[Desktop Entry]");
        entryEnd = 1;
    }
    lines.insert(entryEnd, line);
    return lines.join('\n') + '\n';
}

// Whether `program` of a TryExec key is there: a full path to an
// executable, or a name found on the PATH.
bool programExists(const QString &program)
{
    if (QDir::isAbsolutePath(program)) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Why the desktop would not start an entry, or "" when it would.
QString whyNotRun(const QByteArray &contents)
{
    if (entryValue(contents, "Hidden") == QLatin1String("true"))
        return QCoreApplication::translate("Autostart", "it is hidden (Hidden=true)");
    if (entryValue(contents, "X-GNOME-Autostart-enabled") == QLatin1String("false"))
        return QCoreApplication::translate("Autostart", "it is switched off (X-GNOME-Autostart-enabled=false)");
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    const auto names = [&](const QByteArray &key) {
        QStringList listed;
        for (const QString &d : entryValue(contents, key).split(u';', Qt::SkipEmptyParts))
            if (desktops.contains(d))
                listed << d;
        return listed;
    };
    const QString only = entryValue(contents, "OnlyShowIn");
    if (!only.isEmpty() && names("OnlyShowIn").isEmpty())
        return QCoreApplication::translate("Autostart", "it runs only on other desktops (OnlyShowIn=%1)").arg(only);
    if (!names("NotShowIn").isEmpty())
        return QCoreApplication::translate("Autostart",
                                           "it does not run on this desktop (NotShowIn=%1)").arg(entryValue(contents, "NotShowIn"));
    const QString tryExec = entryValue(contents, "TryExec");
    if (!tryExec.isEmpty() && !programExists(tryExec))
        return QCoreApplication::translate("Autostart", "its program %1 is not installed (TryExec)").arg(tryExec);
    return {};
}

// The entry the desktop reads: the owner's, or the first installed one in
// the desktop's configuration folders ($XDG_CONFIG_DIRS, /etc/xdg by default).
QString effectiveEntry()
{
    if (QFileInfo::exists(overridePath()))
        return overridePath();
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        const QString path = dir + QStringLiteral("/autostart/") + entryName();
        if (QDir::isAbsolutePath(dir) && QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool readEntry(const QString &path, QByteArray *contents)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *contents = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool writeEntry(const QString &path, const QByteArray &contents, QString *error)
{
    QString why;
    if (!QDir().mkpath(QFileInfo(path).path()))
        why = QCoreApplication::translate("Autostart", "its folder cannot be made");
    else if (store::rewriteBytes(path, contents, &why))
        return true;
    if (error)
        *error = store::fileError(QDir::toNativeSeparators(path), why);
    return false;
}

void setError(QString *error, const QString &path, const QString &why)
{
    if (error)
        *error = store::fileError(QDir::toNativeSeparators(path), why);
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
    QByteArray contents;
    const QString path = effectiveEntry();
    return !path.isEmpty() && readEntry(path, &contents) && whyNotRun(contents).isEmpty();
}

bool setEnabled(bool on, QString *error)
{
    const QString path = overridePath();
    QByteArray own;
    const bool hasOwn = QFileInfo::exists(path);
    if (hasOwn && !readEntry(path, &own)) {
        setError(error, path, QCoreApplication::translate("Autostart", "cannot be read"));
        return false;
    }
    if (!on) {
        if (!hasOwn)
            return writeEntry(path, kEntry + kHide, error);
        if (entryValue(own, "Hidden") == QLatin1String("true"))
            return true;
        return writeEntry(path, withValue(own, "Hidden", "true"), error);
    }
    // The hiding entry this program wrote, or a bare one without a program
    // of its own, goes; an owner's own entry stays with its Hidden key changed.
    const bool onlyHides = own == kEntry + kHide || own == kEarlierEntry + kHide || entryValue(own, "Exec").isEmpty();
    if (hasOwn && onlyHides) {
        if (!QFile::remove(path)) {
            setError(error, path, QCoreApplication::translate("Autostart", "cannot be removed"));
            return false;
        }
    } else if (hasOwn) {
        QByteArray shown = own;
        if (entryValue(shown, "Hidden") == QLatin1String("true"))
            shown = withValue(shown, "Hidden", "false");
        if (entryValue(shown, "X-GNOME-Autostart-enabled") == QLatin1String("false"))
            shown = withValue(shown, "X-GNOME-Autostart-enabled", "true");
        if (shown != own && !writeEntry(path, shown, error))
            return false;
    }
    if (isEnabled())
        return true;
    // Without an installed entry (a program run from its build folder) the
    // owner's own entry is the one that runs it.
    const bool written = !QFileInfo::exists(path);
    if (written && !writeEntry(path, kEntry, error))
        return false;
    QByteArray contents;
    const QString counting = effectiveEntry();
    if (readEntry(counting, &contents)) {
        if (const QString why = whyNotRun(contents); !why.isEmpty()) {
            // An entry of its own that would not run is not left behind.
            if (written && counting == path)
                QFile::remove(path);
            setError(error, counting, QCoreApplication::translate("Autostart",
                                                                  "the desktop would not run it: %1").arg(why));
            return false;
        }
    }
    return true;
}

} // namespace ui::autostart
