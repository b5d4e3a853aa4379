/*
 * Helpers for fault tests that let a test check what an operation left on disk. snapshot records
 * every file and folder under a folder by relative path, and differences turns two snapshots into
 * readable lines. The sample builders make deterministic vehicles, schedules and logs from a
 * number and a variant. WorkFolderTest runs each test inside its own temporary folder holding an
 * empty TVNDATA folder, and restores the previous working folder afterwards.
 */
#include "faultsupport.h"

#include "core/store/values.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>


namespace faults {

Snapshot snapshot(const QString &folder)
{
    Snapshot files;
    // Hidden and system entries are included. Folders are stored with a trailing slash and no
    // content, so an empty folder appearing or going also shows.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = base.relativeFilePath(path);
        if (it.fileInfo().isDir())
            files.insert(name + u'/', QByteArray());
        else
            files.insert(name, readBytes(path));
    }
    return files;
}

QString differences(const Snapshot &before, const Snapshot &after)
{
    QStringList lines;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // Entries of before are reported as gone or changed first, with new and old sizes, then
        // entries only in after as new. An empty string means the snapshots are equal.
        if (!after.contains(it.key()))
            lines << QStringLiteral("gone: ") + it.key();
        else if (after.value(it.key()) != it.value())
            lines << QStringLiteral("changed: %1 (%2 bytes, was %3)")
                         .arg(it.key())
                         .arg(after.value(it.key()).size())
                         .arg(it.value().size());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            lines << QStringLiteral("new: ") + it.key();
    }
    return lines.join(u'\n');
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open: ") + file.errorString().toUtf8() + '>';
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fatal assertions here return only from this helper; the calling test carries on unless it
    // checks for fatal failures.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

store::VehicleRecord sampleVehicle(int n)
{
    store::VehicleRecord v;
    // Every field follows from n. For n = 7: year 1997, description Vehicle number 007, mileage
    // 18638, gas log YES because 7 is odd, maintenance log YES because 7 is not a multiple of 3.
    v.Year = QString::number(1990 + n % 30);
    v.Description = QStringLiteral("Vehicle number %1").arg(n, 3, 10, QLatin1Char('0'));
    v.Mileage = QString::number(10000 + 1234 * n);
    v.GasLog = n % 2 ? QStringLiteral("YES") : QStringLiteral("NO");
    v.MaintLog = n % 3 ? QStringLiteral("YES") : QStringLiteral("NO");
    v.FileStem = store::MakeFileStem(v.Description);
    v.MileageDate = QDate(2003, 1, 1).addDays(n);
    return v;
}

QList<store::VehicleRecord> sampleVehicles(int count)
{
    QList<store::VehicleRecord> list;
    for (int n = 1; n <= count; ++n)
        list << sampleVehicle(n);
    return list;
}

store::Schedule sampleSchedule(int variant)
{
    store::Schedule s;
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem &item = s[n];
        item.ItemNo = static_cast<qint16>(n);
        // Enabled alternates with n, and an odd variant flips it. The variant also shifts the last
        // mileage and last date, so two variants differ in every item. Month intervals run from 1
        // to 24.
        item.Enabled = static_cast<qint16>((n + variant) % 2);
        item.setDescription(QStringLiteral("Service item %1, variant %2").arg(n).arg(variant));
        item.MileInterval = 3000 * n;
        item.MonthInterval = static_cast<qint16>(n % 24 + 1);
        item.LastMileage = 1000 * n + variant;
        item.LastDate = QDate(2003, 10, 5).addDays(n + variant);
    }
    return s;
}

QList<fuel::FuelRecord> sampleFuelLog(int count, int variant)
{
    QList<fuel::FuelRecord> log;
    for (int i = 0; i < count; ++i) {
        fuel::FuelRecord r;
        // Weekly records 300 miles apart; the first has zero gallons and mpg.
        r.FuelDate = QDate(2003, 10, 5).addDays(7 * i);
        r.Mileage = 45000 + 300 * i + variant;
        // Values that seven significant digits carry exactly.
        r.Gallons = i == 0 ? 0 : 10.5 + (i % 7) * 0.25;
        r.Mpg = i == 0 ? 0 : 20 + (i % 9) * 0.125;
        log << r;
    }
    return log;
}

QList<maintlog::LogEntry> sampleMaintLog(int count, int variant)
{
    QList<maintlog::LogEntry> log;
    for (int i = 0; i < count; ++i) {
        maintlog::LogEntry e;
        // Entries 30 days and 1000 miles apart, and the first has a fixed description.
        e.EntryDate = QDate(2000, 1, 14).addDays(30 * i);
        e.Mileage = 27999 + 1000 * i + variant;
        e.Description = i == 0 ? QStringLiteral("Maintenance log started")
                               : QStringLiteral("Work done, round %1 (variant %2)").arg(i).arg(variant);
        log << e;
    }
    return log;
}

void WorkFolderTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    // Each test works in its own temporary folder, so relative paths such as TVNDATA resolve
    // there.
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("TVNDATA")));
}

void WorkFolderTest::TearDown()
{
    // Restores the working folder the test started in, so later tests do not run inside this one's
    // folder.
    QDir::setCurrent(m_previousDir);
}

} // namespace faults
