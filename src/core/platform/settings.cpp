#include "core/platform/settings.h"

#include <QSettings>

namespace ui {

void SaveSettings(const QString &appName, const QString &section,
                  const QList<QPair<QString, QString>> &values)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    settings.beginGroup(section);
    // Values as they stand are not written again: each write rewrites the
    // whole file, with its lock and its wait for the disk.
    bool changed = false;
    for (const auto &[key, value] : values) {
        if (settings.contains(key) && settings.value(key).toString() == value)
            continue;
        settings.setValue(key, value);
        changed = true;
    }
    settings.endGroup();
    if (changed)
        settings.sync();
}

void SaveSetting(const QString &appName, const QString &section, const QString &key, const QVariant &value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
}

QVariant LoadSetting(const QString &appName, const QString &section, const QString &key)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    return settings.value(section + QLatin1Char('/') + key);
}

} // namespace ui
