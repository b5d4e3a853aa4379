#pragma once
// What every reader target shares: a temporary working folder holding
// TVNDATA, made current once, a way to put the input bytes into a file, and
// the checks that several targets make.
#include "core/store/schedule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

// The stem the targets give the vehicle files they write.
inline QString stem()
{
    return QStringLiteral("FUZZ CAR");
}

// Memory-backed when the machine has /dev/shm: a file truncated and
// written again on disk is flushed at every close, which slows a run tenfold.
inline QString workDirTemplate()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    return base + QStringLiteral("/torvane-fuzz-XXXXXX");
}

inline void enterWorkDir()
{
    static QTemporaryDir dir(workDirTemplate());
    static bool entered = false;
    if (entered)
        return;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()) || !QDir().mkpath(QStringLiteral("TVNDATA"))) {
        std::fprintf(stderr, "cannot set up a working folder\n");
        std::abort();
    }
    entered = true;
}

inline void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size))
               != static_cast<qint64>(size)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// A property of the reader that must hold for every input.
#define FUZZ_CHECK(cond)                                                                    \
    do {                                                                                    \
        if (!(cond)) {                                                                      \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);   \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

// How a writer stores a text read from an unquoted field: a double quote
// cannot stand in a record line and becomes an apostrophe.
inline QString asWritten(QString text)
{
    return text.replace(u'"', u'\'');
}

// Shows a slot that changed on its way through a file.
inline void printItems(int n, const store::ServiceItem &before, const store::ServiceItem &after)
{
    for (const store::ServiceItem *item : {&before, &after})
        std::fprintf(stderr, "slot %d: %d,%d,\"%s\",%d,%d,%d,%s\n", n, item->ItemNo, item->Enabled,
                     item->Description.toUtf8().toPercentEncoding(" ").constData(), item->MileInterval,
                     item->MonthInterval, item->LastMileage,
                     qPrintable(item->LastDate.toString(Qt::ISODate)));
}

// A schedule written as a vehicle's schedule file reads back as the same
// items, their descriptions as the writer stores them.
inline void checkScheduleFileKeeps(const store::Schedule &schedule)
{
    QString error;
    FUZZ_CHECK(store::writeScheduleFile(stem(), schedule, &error));
    store::Schedule again;
    FUZZ_CHECK(store::readScheduleFile(stem(), again, &error));
    for (int n = 1; n <= store::kCatalogueItems; ++n) {
        store::ServiceItem expected = schedule[n];
        expected.Description = asWritten(expected.Description);
        if (again[n] != expected)
            printItems(n, expected, again[n]);
        FUZZ_CHECK(again[n] == expected);
    }
}

} // namespace fuzzsupport
