/*
 * Saves one value to the per-user INI store and syncs at once, so it is on disk before returning.
 */
#include "ui/settings.h"

#include <QSettings>

namespace ui {

void SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
}

} // namespace ui
