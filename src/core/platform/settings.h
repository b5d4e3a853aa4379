#pragma once
#include <QList>
#include <QPair>
#include <QString>

namespace ui {

// Writes text values into the per-user settings store under an application
// name and a section (tests redirect it with QSettings::setPath). Several
// values at once cost one rewrite of the store's file.
void SaveSettings(const QString &appName, const QString &section,
                  const QList<QPair<QString, QString>> &values);

} // namespace ui
