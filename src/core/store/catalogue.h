#pragma once
// The catalogue's own descriptions, as a vehicle's schedule holds them, shown
// in the owner's language. A description the owner typed is shown as typed;
// the files keep what they hold, so that a data folder reads the same in any
// language.
#include <QString>

namespace store {

QString shownDescription(const QString &stored);

} // namespace store
