#include "core/platform/settings.h"

#include <QSettings>

namespace ui {

void SaveSettings(const QString &appName, const QString &section,
                  const QList<QPair<QString, QString>> &values)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    settings.beginGroup(section);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.endGroup();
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
