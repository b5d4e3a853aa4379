#pragma once
// The catalogue items whose last service the setup estimated rather than the
// owner gave: one item number a line in <stem>.est beside the vehicle's
// other files. The schedule's own lines cannot say it; a vehicle without the
// file (set up before it existed) has no estimated items. Each line is read
// on its own: the fields after the number (a newer build's) stay with their
// item, and a line that cannot be read is named and kept as it is.
#include "core/store/changes.h"
#include "core/store/vehiclefiles.h"

#include <QSet>

namespace store {

using ItemSet = QSet<int>;

// Every catalogue item, as a new vehicle's first estimate leaves them.
ItemSet allCatalogueItems();

// The items the file lists: none when it is missing or its bytes cannot be
// read, and none of a line that is not an item number (`error` then names
// the file and the lines): a mark is only ever shown on the file's word.
ItemSet readEstimatedItems(const Stem &stem, QString *error = nullptr);

// The file's part in a change: it lists these items (and keeps the lines it
// cannot read), or goes when there is nothing to list or keep.
FileChange estimatedItemsChange(const Stem &stem, const ItemSet &items);

// Once the owner has given items' last service they are no estimates: the
// file without them, added to `changes` only when it listed one of them (a
// file whose bytes cannot be read is left as it is).
void addSettledItems(QList<FileChange> &changes, const Stem &stem, const ItemSet &settled);

} // namespace store
