#include "core/store/estimated.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/schedule.h"

#include <QFile>

#include <algorithm>

namespace store {

ItemSet allCatalogueItems()
{
    ItemSet items;
    for (int n = 1; n <= kCatalogueItems; ++n)
        items.insert(n);
    return items;
}

ItemSet readEstimatedItems(const Stem &stem, QString *error)
{
    const QString path = vehicleFilePath(stem, VehicleFile::Estimates);
    if (path.isEmpty() || !QFile::exists(path))
        return {};
    ItemSet items;
    QString bad;
    const RecordsRead read = readRecords(path, kCatalogueItems, QStringLiteral("items"), [&](RecordReader &reader) {
        qint32 n = 0;
        if (!reader.readInt32(n))
            return false;
        if (n < 1 || n > kCatalogueItems) {
            bad = QStringLiteral("%1 is no catalogue item").arg(n);
            return false;
        }
        items.insert(n);
        return true;
    });
    if (read.complete && bad.isEmpty())
        return items;
    if (error)
        *error = bad.isEmpty() ? read.error : fileError(path, bad);
    return {};
}

FileChange estimatedItemsChange(const Stem &stem, const ItemSet &items)
{
    const QString path = vehicleFilePath(stem, VehicleFile::Estimates);
    if (items.isEmpty())
        return removal(path);
    QList<int> sorted(items.cbegin(), items.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList lines;
    for (int n : std::as_const(sorted))
        lines << RecordWriter().integer(n).line();
    return replacement(path, lines);
}

void addSettledItems(QList<FileChange> &changes, const Stem &stem, const ItemSet &settled)
{
    QString why;
    const ItemSet items = readEstimatedItems(stem, &why);
    if (!why.isEmpty() || !items.intersects(settled))
        return;
    changes << estimatedItemsChange(stem, items - settled);
}

} // namespace store
