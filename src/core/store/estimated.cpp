#include "core/store/estimated.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/schedule.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace store {

ItemSet allCatalogueItems()
{
    ItemSet items;
    for (int n = 1; n <= kCatalogueItems; ++n)
        items.insert(n);
    return items;
}

namespace {

// Every item on a line of its own is a few hundred bytes; anything far
// larger is not this file and is not read at all.
constexpr qint64 kMaxBytes = 4096;

struct EstimatesRead {
    OwnLinesRead file;
    ItemSet items;
    QHash<int, QString> more; // an item's fields after its number, a newer build's
};

EstimatesRead readEstimates(const Stem &stem)
{
    EstimatesRead result;
    const QString path = vehicleFilePath(stem, VehicleFile::Estimates);
    if (path.isEmpty())
        return result;
    result.file = readOwnLines(path, [&result](LineRecord &line) {
        qint32 n = 0;
        if (!line.readInt32(n))
            return false;
        if (n < 1 || n > kCatalogueItems)
            return line.fail(QCoreApplication::translate("Schedule", "%1 is no catalogue item").arg(n));
        result.items.insert(n);
        if (!line.atEnd())
            result.more.insert(n, line.rest());
        return true;
    }, kMaxBytes);
    return result;
}

} // namespace

ItemSet readEstimatedItems(const Stem &stem, QString *error)
{
    EstimatesRead read = readEstimates(stem);
    if (error)
        *error = read.file.error;
    return read.items;
}

FileChange estimatedItemsChange(const Stem &stem, const ItemSet &items)
{
    const QString path = vehicleFilePath(stem, VehicleFile::Estimates);
    // What a newer build wrote beside an item, and the lines this one cannot
    // read, stay.
    const EstimatesRead now = readEstimates(stem);
    const QList<QByteArray> kept = now.file.readable ? now.file.kept : QList<QByteArray>();
    if (items.isEmpty() && kept.isEmpty())
        return removal(path);
    QList<int> sorted(items.cbegin(), items.cend());
    std::sort(sorted.begin(), sorted.end());
    QStringList lines;
    for (int n : std::as_const(sorted))
        lines << RecordWriter().integer(n).fields(now.more.value(n)).line();
    return {path, withKeptLines(lines, kept)};
}

void addSettledItems(QList<FileChange> &changes, const Stem &stem, const ItemSet &settled)
{
    const EstimatesRead now = readEstimates(stem);
    if (!now.file.readable || !now.items.intersects(settled))
        return;
    changes << estimatedItemsChange(stem, now.items - settled);
}

} // namespace store
