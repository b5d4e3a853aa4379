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

} // namespace ui
