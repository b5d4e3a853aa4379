#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace ui {

// Writes text values into the per-user settings store under an application
// name and a section (tests redirect it with QSettings::setPath). Several
// values at once cost one rewrite of the store's file.
void SaveSettings(const QString &appName, const QString &section,
                  const QList<QPair<QString, QString>> &values);
// One value of any kind (a window's geometry, a column to sort by); Load
// gives an invalid QVariant when the store has none.
void SaveSetting(const QString &appName, const QString &section, const QString &key, const QVariant &value);
QVariant LoadSetting(const QString &appName, const QString &section, const QString &key);

} // namespace ui
