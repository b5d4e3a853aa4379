#pragma once
// A vehicle's service schedule: 36 slots of ServiceItem, item n in slot n,
// slot 36 never filled; its file (the vehicle's FileStem, no extension) and
// the default catalogue srcfile.txt.
#include "core/store/vehiclefiles.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace store {

constexpr int kCatalogueItems = 35;
constexpr int kScheduleSlots = 36;
constexpr int kDescriptionLength = 70;

struct ServiceItem {
    qint16 ItemNo = 0;
    qint16 Enabled = 0;
    QString Description;     // always exactly 70 characters
    qint32 MileInterval = 0;
    qint16 MonthInterval = 0;
    qint32 LastMileage = 0;
    QDate LastDate;          // zeroDate() when never set
    // LastDate with the time of day its file gave it (invalid when none). The
    // time belongs to that day only: it lapses once LastDate is another day.
    QDateTime LastDateTime;

    // Never-filled contents: zeros, 70 NUL characters, the zero date.
    ServiceItem();
    // Stores a text into Description: blank-filled or cut to 70 characters.
    void setDescription(const QString &text);
    // Description without its trailing blanks (and NULs of a never-filled item).
    QString trimmedDescription() const;
    // The time of day of LastDate as read; null when it has none.
    QTime lastTimeOfDay() const;
    // Gives the current LastDate a time of day (null: none).
    void setLastTime(const QTime &time);
};

bool operator==(const ServiceItem &a, const ServiceItem &b);
bool operator!=(const ServiceItem &a, const ServiceItem &b);

// Slots 1..36; index 0 is unused so that item n sits at slot n.
// (Not named "slots": Qt defines that word away as a keyword.)
struct Schedule {
    std::array<ServiceItem, kScheduleSlots + 1> items;
    ServiceItem &operator[](int n) { return items[static_cast<size_t>(n)]; }
    const ServiceItem &operator[](int n) const { return items[static_cast<size_t>(n)]; }
};

// Path of the schedule file of a stem.
QString scheduleFilePath(const store::Stem &stem);

// Fills slots 1..35 from the stem's schedule file. False when the file is
// missing, shorter than 35 lines or holds a value that does not fit its
// field; slots read before the failure keep their new values.
bool readScheduleFile(const QString &stem, Schedule &schedule, QString *error = nullptr);

// Slots 1..36 as the 36 record lines of a schedule file.
QStringList scheduleLines(const Schedule &schedule);
// Writes slots 1..36 as 36 lines, replacing the file atomically.
bool writeScheduleFile(const QString &stem, const Schedule &schedule, QString *error = nullptr);

// Fills slots 1..35 from TVNDATA/srcfile.txt (fields read untyped, numbers
// rounded half to even).
bool readDefaultCatalogue(Schedule &schedule, QString *error = nullptr);

// First four characters of the description followed by its last four.
QString MakeFileStem(const QString &description);

} // namespace store
