#include "core/store/estimated.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/schedule.h"

#include <QCoreApplication>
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
    if (path.isEmpty() || !standsThere(path))
        return {};
    // Every item on a line of its own is a few hundred bytes; anything far
    // larger is not this file and is not read at all.
    constexpr qint64 kMaxBytes = 4096;
    QByteArray bytes;
    QString why;
    if (readWholeFile(path, bytes, &why, kMaxBytes)) {
        RecordReader reader(decodeText(bytes));
        ItemSet items;
        for (int lines = 0; why.isEmpty() && !reader.atEnd(); ++lines) {
            qint32 n = 0;
            if (lines == kCatalogueItems)
                why = QCoreApplication::translate("Schedule", "more than %1 items").arg(kCatalogueItems);
            else if (!reader.readInt32(n))
                why = reader.errorString();
            else if (n < 1 || n > kCatalogueItems)
                why = QCoreApplication::translate("Schedule", "%1 is no catalogue item").arg(n);
            else
                items.insert(n);
        }
        if (why.isEmpty())
            return items;
    }
    if (error)
        *error = fileError(path, why);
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
