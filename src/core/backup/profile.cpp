/*
 * Reads and writes the backup profile as one record line in the data folder, and decides from it
 * whether a backup reminder is due. checkReminder ties the pieces together. A missing profile
 * counts as due without anything being written. An unreadable profile counts as damaged. A due
 * reminder first writes today into the profile and only then reports due, so the next check counts
 * its days from today.
 */
#include "core/backup/profile.h"

#include "core/store/datafiles.h"
#include "core/store/recordline.h"
#include "core/store/values.h"
#include "core/platform/filesystem.h"

#include <QStringList>

namespace backup {

QString profilePath()
{
    return store::dataPath(QStringLiteral("bkinfo.dat"));
}

bool profileExists()
{
    return ui::fs::dirQuery(profilePath()) == QLatin1String("bkinfo.dat");
}

bool readProfile(BackupProfile &out, QString *error)
{
    // Clearing `out` first means fields the reader never reaches come back empty rather than
    // holding the caller's earlier values.
    out = BackupProfile();
    store::RecordReader reader;
    if (!store::RecordReader::open(profilePath(), reader, error))
        return false;
    // A failed read leaves its field untouched, so a damaged file still
    // yields the fields before the damage.
    if (!reader.readText(out.BackupDir) || !reader.readText(out.DataDir)
        || !reader.readDate(out.LastRemindDate) || !reader.readText(out.RemindDays)) {
        if (error)
            *error = reader.errorString();
        return false;
    }
    return true;
}

bool writeProfile(const BackupProfile &profile, QString *error)
{
    const QString line = store::RecordWriter()
                             .text(profile.BackupDir)
                             .text(profile.DataDir)
                             .date(profile.LastRemindDate)
                             .text(profile.RemindDays)
                             .line();
    return store::rewriteFile(profilePath(), QStringList{line}, error);
}

double remindDaysValue(const QString &days)
{
    return store::Val(days);
}

qint64 daysSinceReminder(const QDate &lastRemind, const QDate &today)
{
    // The absolute value makes a last reminder three days ahead of today count as 3, the same as
    // one three days back.
    return qAbs(lastRemind.daysTo(today));
}

bool reminderDue(const BackupProfile &profile, const QDate &today)
{
    const double n = remindDaysValue(profile.RemindDays);
    // RemindDays "7" gives 7: six days since the reminder is not due, seven is due. "0", or text
    // with no leading number, gives 0 and is never due.
    return n != 0 && double(daysSinceReminder(profile.LastRemindDate, today)) >= n;
}

ReminderCheck checkReminder(const QDate &today, QString *error)
{
    if (!profileExists())
        return ReminderCheck::Due;
    BackupProfile profile;
    // The error pointer is not passed here, so a Damaged result leaves `error` unset.
    if (!readProfile(profile))
        return ReminderCheck::Damaged;
    if (!reminderDue(profile, today))
        return ReminderCheck::NotDue;
    profile.LastRemindDate = today;
    // A profile that cannot be written is still whole: it is kept.
    if (!writeProfile(profile, error))
        return ReminderCheck::NotSaved;
    return ReminderCheck::Due;
}

} // namespace backup
