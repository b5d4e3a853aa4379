#pragma once
// The catalogue items whose last service the setup estimated rather than the
// owner gave: one item number a line in <stem>.est beside the vehicle's
// other files. The schedule's own lines cannot say it; a vehicle without the
// file (set up before it existed) has no estimated items.
#include "core/store/changes.h"
#include "core/store/vehiclefiles.h"

#include <QSet>

namespace store {

using ItemSet = QSet<int>;

// Every catalogue item, as a new vehicle's first estimate leaves them.
ItemSet allCatalogueItems();

// The items the file lists. None when it is missing, and none when it cannot
// be read or holds anything but item numbers (`error` then says why): a mark
// is only ever shown on the file's word.
ItemSet readEstimatedItems(const Stem &stem, QString *error = nullptr);

// The file's part in a change: it lists these items, or goes when none.
FileChange estimatedItemsChange(const Stem &stem, const ItemSet &items);

// Once the owner has given items' last service they are no estimates: the
// file without them, added to `changes` only when it listed one of them (a
// file that cannot be read is left as it is).
void addSettledItems(QList<FileChange> &changes, const Stem &stem, const ItemSet &settled);

} // namespace store
