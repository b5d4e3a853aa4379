#pragma once
#include <QString>

namespace ui {

// Writes one text value into the per-user settings store under an
// application name and a section (tests redirect it with QSettings::setPath).
void SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value);

} // namespace ui
