/*
 * Checks the backup profile, one comma-separated line holding the backup folder, the data folder,
 * a #yyyy-mm-dd# reminder date and the reminder days, as backup::readProfile and
 * backup::writeProfile handle it. It also checks the rule that decides a reminder is due, and
 * checkReminder, which moves the date forward only when the reminder is due. The fixture writes
 * and reads the raw bytes at backup::profilePath(). That lets each case plant exact content and
 * confirm that a failed or not-due check leaves those bytes untouched.
 */
#include "core/backup/profile.h"
#include "coretest.h"

using backup::BackupProfile;
using backup::ReminderCheck;
using backuptest::kToday;

namespace {

class BackupProfileTest : public backuptest::CoreTest {
protected:
    void writeProfile(const QByteArray &line) { write(backup::profilePath(), line); }
    QByteArray profileBytes() { return read(backup::profilePath()); }
};

struct ReadCase {
    const char *name;
    QByteArray content;
    bool ok;
    QString backupDir, dataDir;
    QDate date;
    QString days;
};

TEST_F(BackupProfileTest, read_keepsTheFieldsBeforeTheDamage)
{
    const QDate d(2003, 10, 5);
    // A failed read still fills every field up to the first one it cannot parse. A text date keeps
    // both folders, a missing fourth field keeps the date as well, and the later fields come back
    // empty.
    const ReadCase cases[] = {
        {"windows profile", "\"A:\\TVNBACKUP\",\"C:\\CARS\\TVNDATA\",#2003-10-05#,\"30\"\r\n", true,
         "A:\\TVNBACKUP", "C:\\CARS\\TVNDATA", d, "30"},
        {"unquoted days", "\"/m/b\",\"/h/TVNDATA\",#2003-10-05#,30\r\n", true, "/m/b", "/h/TVNDATA", d, "30"},
        {"date holds text", "\"/m/b\",\"/h/TVNDATA\",\"soon\",\"30\"\r\n", false, "/m/b", "/h/TVNDATA", {}, ""},
        {"three fields", "\"/m/b\",\"/h/TVNDATA\",#2003-10-05#\r\n", false, "/m/b", "/h/TVNDATA", d, ""},
        {"empty file", "", false, "", "", {}, ""},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        writeProfile(c.content);
        BackupProfile p;
        // Every case expects this leftover to be replaced, with an empty string when the read
        // fails, so readProfile cannot leave a caller's old days in place.
        p.RemindDays = QStringLiteral("stale");
        EXPECT_EQ(backup::readProfile(p), c.ok);
        EXPECT_EQ(p.BackupDir, c.backupDir);
        EXPECT_EQ(p.DataDir, c.dataDir);
        EXPECT_EQ(p.LastRemindDate, c.date);
        EXPECT_EQ(p.RemindDays, c.days);
    }
}

TEST_F(BackupProfileTest, write_daysAreQuotedText)
{
    ASSERT_TRUE(backup::writeProfile({QStringLiteral("/media/usb/TVNBACKUP"), QStringLiteral("/home/u/TVNDATA"),
                                      QDate(2003, 10, 5), QStringLiteral("30")}));
    EXPECT_EQ(profileBytes(), QByteArray("\"/media/usb/TVNBACKUP\",\"/home/u/TVNDATA\",#2003-10-05#,\"30\"\r\n"));
}

TEST(BackupReminderRule, dueAfterTheDaysHavePassedEitherWay)
{
    // Due once the date is at least the given days away in either direction, so 30 days ahead
    // counts like 30 days ago. A days field of "0", an empty one or one without a leading number
    // never makes it due, and "7 days" counts as 7.
    struct Case {
        const char *days;
        int daysAgo;
        bool due;
    } cases[] = {
        {"30", 29, false}, {"30", 30, true},   {"30", 400, true},  {"30", -29, false}, {"30", -30, true},
        {"0", 5000, false}, {"", 5000, false}, {"abc", 5000, false}, {"7 days", 7, true}, {"1", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.days) + " days, last " + std::to_string(c.daysAgo) + " days ago");
        const BackupProfile p{{}, {}, kToday.addDays(-c.daysAgo), QString::fromLatin1(c.days)};
        EXPECT_EQ(backup::reminderDue(p, kToday), c.due);
    }
}

TEST_F(BackupProfileTest, checkReminder_rewritesTheDateOnlyWhenDue)
{
    EXPECT_EQ(backup::checkReminder(kToday), ReminderCheck::Due) << "no profile";
    EXPECT_FALSE(QFile::exists(backup::profilePath()));

    // 2026-11-14 and 2026-11-13 lie one day apart, across the 30-day limit. The first is not due
    // and its bytes stay; the second is due and its date is rewritten to 2026-12-13.
    const QByteArray notDue = "\"/m/b\",\"/h/TVNDATA\",#2026-11-14#,\"30\"\r\n";
    writeProfile(notDue);
    EXPECT_EQ(backup::checkReminder(kToday), ReminderCheck::NotDue);
    EXPECT_EQ(profileBytes(), notDue);

    writeProfile("\"/m/b\",\"/h/TVNDATA\",#2026-11-13#,\"30\"\r\n");
    EXPECT_EQ(backup::checkReminder(kToday), ReminderCheck::Due);
    EXPECT_EQ(profileBytes(), QByteArray("\"/m/b\",\"/h/TVNDATA\",#2026-12-13#,\"30\"\r\n"));
    EXPECT_EQ(backup::checkReminder(kToday), ReminderCheck::NotDue) << "the count starts again";

    const QByteArray damaged = "\"/m/b\",\"/h/TVNDATA\",\"yesterday\",\"30\"\r\n";
    writeProfile(damaged);
    EXPECT_EQ(backup::checkReminder(kToday), ReminderCheck::Damaged);
    EXPECT_EQ(profileBytes(), damaged);
}

TEST_F(BackupProfileTest, checkReminder_keepsAProfileThatCannotBeWritten)
{
    const QByteArray due = "\"/m/b\",\"/h/TVNDATA\",#2026-11-13#,\"30\"\r\n";
    writeProfile(due);
    QString why;
    ReminderCheck check;
    {
        testsupport::WriteLimit disk(8); // the disk takes no whole profile
        ASSERT_TRUE(disk.ok());
        // The limit ends with the block, so the bytes compared below are read without it; NotSaved
        // comes with a reason and the old profile stays whole.
        check = backup::checkReminder(kToday, &why);
    }
    EXPECT_EQ(check, ReminderCheck::NotSaved);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(profileBytes(), due);
}

} // namespace
