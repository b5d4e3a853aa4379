#include "gui/backup/backupprompts.h"

#include "core/backup/backupdir.h"
#include "core/backup/profile.h"
#include "core/store/datafiles.h"
#include "core/platform/clock.h"
#include "core/platform/dates.h"
#include "core/platform/filesystem.h"
#include "gui/widgets/msgbox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {
const char *const kCorruptProfile =
    QT_TRANSLATE_NOOP("BackupPrompts", "Error: Backup info file is corrupt or unreadable. Making new file.");
const char *const kRestoreCopyFailed =
    QT_TRANSLATE_NOOP("BackupPrompts", "Error: Restore failed. Could not copy backup files. Try manually "
                                       "restoring the files from the backup disk to the data folder %1.");

// The damaged profile is dropped so that the backup screen makes a new one.
// A read-only file or a link is the owner's and is never removed: it is
// named, and left.
void dropDamagedProfile()
{
    const QString path = backup::profilePath();
    if (const QString refusal = store::writeRefusal(path); !refusal.isEmpty()) {
        ui::showMessage(QCoreApplication::translate("BackupPrompts", "Error: Backup info file is corrupt or "
                                                                     "unreadable. It is left as it is: %1")
                            .arg(store::fileError(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                                  refusal)),
                        ui::Critical);
        return;
    }
    ui::showMessage(QCoreApplication::translate("BackupPrompts", kCorruptProfile), ui::Critical);
    ui::fs::removeFile(path);
}
} // namespace

bool CheckBackupReminder()
{
    QString why;
    switch (backup::checkReminder(ui::today(), &why)) {
    case backup::ReminderCheck::NotDue:
        return false;
    case backup::ReminderCheck::Due:
        return true;
    case backup::ReminderCheck::NotSaved:
        ui::showMessage(QCoreApplication::translate("BackupPrompts",
                                                    "Error: The date of this backup reminder could not be saved in "
                                                    "the backup info file, which is kept as it was: %1")
                            .arg(store::fileError(backup::profilePath(), why)),
                   ui::Warning);
        return true;
    case backup::ReminderCheck::Damaged:
        // Due whether or not the file could be deleted: deciding again on a
        // file that cannot be deleted would only repeat the message.
        dropDamagedProfile();
        return true;
    }
    return true;
}

bool RestoreData()
{
    if (!backup::profileExists()) {
        ui::showMessage(QCoreApplication::translate("BackupPrompts",
                                                    "There is currently no Backup profile stored. Go into Backup, "
                                                    "select a backup option & directory, and press OK."),
                   ui::OkOnly);
        return false;
    }
    backup::BackupProfile profile;
    if (!backup::readProfile(profile)) {
        dropDamagedProfile();
        return false;
    }
    const QString backupDir = profile.BackupDir;
    if (backup::needsDiskPrompt(backupDir)
        && ui::showMessage(QCoreApplication::translate("BackupPrompts",
                                                       "Please make sure your restore disk is in the drive. If the "
                                                       "backup fails, check your backup settings. Files are restored "
                                                       "to the backup directory."),
                      ui::OkCancel)
               == ui::Cancel)
        return false;
    // A backup stopped while it was switched in is finished or put back
    // first, so that the folder and its date are those of a whole backup.
    const backup::BackupRepair repair = backup::repairBackup(backupDir);
    if (repair.outcome != backup::BackupRepair::Nothing)
        ui::showMessage(repair.message, repair.outcome == backup::BackupRepair::Failed ? ui::Warning : ui::Information);
    if (!ui::fs::canEnterDir(backupDir)) {
        ui::showMessage(QCoreApplication::translate("BackupPrompts", "Error: Restore failed. Could not access restore disk."), ui::Warning);
        return false;
    }
    // The date names which backup comes back; the owner decides before a
    // single file changes.
    const QDateTime made = backup::backupTime(backupDir);
    const QString when = made.isValid() ? ui::formatShortDateTime(made)
                                        : QCoreApplication::translate("BackupPrompts", "an unknown date");
    if (ui::showMessage(QCoreApplication::translate("BackupPrompts",
                                                    "Restore the backup of %1 from %2?\n\nThe data files it replaces "
                                                    "are kept, as they are now, in a folder beside the data folder.")
                            .arg(when, backupDir),
                        ui::YesNo | ui::Question | ui::DefaultButton2)
        != ui::Yes)
        return false;
    // Always into the data folder in use, whatever folder the profile names.
    const backup::RestoreResult result = backup::restoreFiles(backupDir, ui::fs::dataDirFullPath(), ui::now());
    if (!result.ok) {
        ui::showMessage(ui::withReason(QCoreApplication::translate("BackupPrompts", kRestoreCopyFailed)
                                           .arg(ui::fs::dataDirFullPath()),
                                       result.error),
                        ui::Warning);
        return result.changed;
    }
    const QString done = result.kept > 0
        ? QCoreApplication::translate("BackupPrompts", "Restore completed successfully\n\nThe data files it replaced "
                                                       "are kept, as they were before, in:\n%1")
              .arg(result.rescueDir)
        : QCoreApplication::translate("BackupPrompts", "Restore completed successfully");
    ui::showMessage(done, ui::Information);
    return true;
}
