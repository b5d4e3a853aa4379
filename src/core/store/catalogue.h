#pragma once
// The catalogue's own descriptions, as a vehicle's schedule holds them, and
// the words the program itself writes into a maintenance log, shown in the
// owner's language. A description the owner typed is shown as typed;
// the files keep what they hold, so that a data folder reads the same in any
// language.
#include <QString>

namespace store {

// The translation when the stored text (blank-padded or not) is one of the
// catalogue's descriptions or the program's own log words and a translation
// is loaded; else the stored text.
QString shownDescription(const QString &stored);

// True when the text, blanks at its end aside, is one of the catalogue's
// descriptions: the one place they are translated, for the due lists and
// for the setup screens' captions that name them alike.
bool isCatalogueDescription(const QString &text);

} // namespace store
