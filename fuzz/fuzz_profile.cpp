// The backup profile bkinfo.dat: read, the reminder check that may rewrite
// it, and what the rewrite leaves must read again with today's date.
#include "fuzzsupport.h"

#include "core/backup/profile.h"

using namespace backup;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::enterWorkDir();
    fuzzsupport::writeFile(profilePath(), data, size);

    BackupProfile profile;
    QString error;
    const bool read = readProfile(profile, &error);
    FUZZ_CHECK(read || !error.isEmpty());
    remindDaysValue(profile.RemindDays);
    const QDate today(2026, 12, 13);
    reminderDue(profile, today);

    switch (checkReminder(today)) {
    case ReminderCheck::Damaged:
        FUZZ_CHECK(!read);
        break;
    case ReminderCheck::NotDue:
        FUZZ_CHECK(read);
        break;
    case ReminderCheck::Due: {
        FUZZ_CHECK(read);
        BackupProfile again;
        FUZZ_CHECK(readProfile(again, &error));
        FUZZ_CHECK(again.BackupDir == fuzzsupport::asWritten(profile.BackupDir));
        FUZZ_CHECK(again.DataDir == fuzzsupport::asWritten(profile.DataDir));
        FUZZ_CHECK(again.RemindDays == fuzzsupport::asWritten(profile.RemindDays));
        FUZZ_CHECK(again.LastRemindDate == today);
        break;
    }
    case ReminderCheck::NotSaved:
        // The fuzzer's own folder takes every write.
        FUZZ_CHECK(false);
        break;
    }
    return 0;
}
