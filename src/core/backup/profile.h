#pragma once
// The backup profile TVNDATA/bkinfo.dat and the reminder it drives.
#include <QDate>
#include <QString>

namespace backup {

struct BackupProfile {
    QString BackupDir;
    QString DataDir;
    QDate LastRemindDate;
    QString RemindDays;
};

// "TVNDATA/bkinfo.dat", relative to the working directory.
QString profilePath();
// True when the directory query for the profile returns exactly "bkinfo.dat".
bool profileExists();

// Reads the four fields. False when the file cannot be read, a field is
// missing or the third is not a date; `out` then keeps the fields read
// before the failure and the others stay empty.
bool readProfile(BackupProfile &out, QString *error = nullptr);
// Rewrites the profile as one record line (the days as quoted text).
bool writeProfile(const BackupProfile &profile, QString *error = nullptr);

// The days as a number: the leading number of the text, 0 when none.
double remindDaysValue(const QString &days);
// Day boundaries between the last reminder and today, as a positive number:
// a date in the future counts as one as far in the past.
qint64 daysSinceReminder(const QDate &lastRemind, const QDate &today);
// A reminder is due when the days are not 0 and at least that many have passed.
bool reminderDue(const BackupProfile &profile, const QDate &today);

enum class ReminderCheck {
    Due,      // no profile, or the days have passed (the profile now says today)
    NotDue,   // the profile is untouched
    Damaged,  // the profile could not be read
    NotSaved, // due, but today could not be written into the profile: it stays as it was
};
// `error` receives the system's reason of a profile that was not saved.
ReminderCheck checkReminder(const QDate &today, QString *error = nullptr);

} // namespace backup
