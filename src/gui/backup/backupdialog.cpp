/*
 * Lets the owner set the backup reminder and target folder, save those settings, and copy the data
 * files to the folder. The profile is read once in load (or, when none exists, a default one is
 * written), and the folder it named is kept in m_profileDir. daysInvalid and dirInvalid guard both
 * saving and backing up, and saveProfile writes the settings with today's date. Leaving either
 * emits exited for the opener or, when the dialog was opened because a backup was due at exit,
 * ends the program.
 */
#include "gui/backup/backupdialog.h"

#include "core/backup/backupdir.h"
#include "core/backup/profile.h"
#include "core/store/datafiles.h"
#include "core/platform/clock.h"
#include "gui/widgets/controls.h"
#include "core/platform/dates.h"
#include "core/platform/filesystem.h"
#include "gui/widgets/filedialog.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Marked for translation here and translated where they are shown, through tr().
const char *const kInvalidDays = QT_TRANSLATE_NOOP("BackupDialog", "Error: Invalid number of days between backup.");
const char *const kBackupFailed =
    QT_TRANSLATE_NOOP("BackupDialog", "The backup FAILED. Make sure your drive and directory settings are correct.");
const char *const kQuoteInDir =
    QT_TRANSLATE_NOOP("BackupDialog", "Error: Backup directory cannot contain a double quote (\").");
} // namespace

// backupDue decides whether leaving this dialog ends the program or returns to whoever opened it.
BackupDialog::BackupDialog(bool backupDue) : ui::Form(QStringLiteral("frmBackup")), m_backupDue(backupDue)
{
    setWindowTitle(ui::taskCaption(tr("Backup")));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    resize(ui::twipsSize(6360, 4680));

    auto *frame2 = ui::makeFrame(this, QStringLiteral("Frame2"), tr("Backup"));
    const QString firstSentence = tr("It's a good idea to periodically back up the program's data files.");
    auto *label4 = ui::makeLabel(
        frame2, QStringLiteral("Label4"),
        firstSentence + u'\n'
            + tr("You may accept the backup settings below, or modify them. For no backup reminder, "
                 "uncheck the check box below. Make sure you save your new settings by pressing the "
                 "'Save Settings' button."));
    // The first sentence on a line of its own, whole.
    label4->setMinimumWidth(label4->fontMetrics().horizontalAdvance(firstSentence) + 8);
    (new QVBoxLayout(frame2))->addWidget(label4);

    auto *frame1 = ui::makeFrame(this, QStringLiteral("Frame1"), tr("Backup Options"));
    auto *label3 = ui::makeLabel(frame1, QStringLiteral("label3"), tr("Last backup reminder was on:"));
    label3->setWordWrap(false);
    lbllast_remind = ui::makeLabel(frame1, QStringLiteral("lbllast_remind"), QString());
    chkbackup = ui::makeCheckBox(frame1, QStringLiteral("chkbackup"), tr("Remind me to backup after every"));
    txtbkdays = ui::makeTextBox(frame1, QStringLiteral("txtbkdays"), 3);
    // Wide enough for about four zero digits plus a margin.
    txtbkdays->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    auto *label6 = ui::makeLabel(frame1, QStringLiteral("Label6"), tr("days"));
    auto *label1 = ui::makeLabel(frame1, QStringLiteral("Label1"), tr("Backup files to:"));
    label1->setWordWrap(false);
    txtdir = ui::makeTextBox(frame1, QStringLiteral("txtdir"));
    label1->setBuddy(txtdir);
    auto *browse = ui::makeButton(frame1, QStringLiteral("cmdbrowse"), tr("Browse..."));
    browse->setAccessibleName(tr("Choose the folder to back up to"));
    // The picker starts at the folder now typed. An empty result keeps the text as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString folder = ui::getExistingFolder(tr("Backup files to"), txtdir->text().trimmed());
        if (!folder.isEmpty())
            txtdir->setText(QDir::toNativeSeparators(folder));
    });
    auto *label2 = ui::makeLabel(frame1, QStringLiteral("Label2"), backup::fullPathHint());
    auto *label5 = ui::makeLabel(frame1, QStringLiteral("Label5"),
                                 tr("Press 'Save Settings' or 'Backup Now' to save your backup settings."));

    auto *days = new QHBoxLayout;
    days->addWidget(chkbackup);
    days->addWidget(txtbkdays);
    days->addWidget(label6);
    days->addStretch(1);
    auto *options = new QGridLayout(frame1);
    options->addWidget(label3, 0, 0);
    options->addWidget(lbllast_remind, 0, 1);
    options->addLayout(days, 1, 0, 1, 2);
    options->addWidget(label1, 2, 0);
    auto *dirRow = new QHBoxLayout;
    dirRow->addWidget(txtdir, 1);
    dirRow->addWidget(browse);
    options->addLayout(dirRow, 2, 1);
    options->addWidget(label2, 3, 0, 1, 2);
    options->addWidget(label5, 4, 0, 1, 2);
    options->setColumnStretch(1, 1);

    auto *saveButton = ui::makeButton(this, QStringLiteral("Command3"), tr("Save Settings"));
    auto *backupNowButton = ui::makeButton(this, QStringLiteral("Command2"), tr("BACKUP NOW!"));
    auto *exitButton = ui::makeButton(this, QStringLiteral("Command4"), tr("Exit Backup"));
    txtbkdays->setAccessibleName(tr("Days between backup reminders"));
    // No default button; Escape leaves as "Exit Backup" does.
    ui::setDefaultAndCancel(this, nullptr, exitButton);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveButton);
    buttons->addStretch(1);
    buttons->addWidget(backupNowButton);
    buttons->addStretch(1);
    buttons->addWidget(exitButton);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame2);
    outer->addWidget(frame1, 1);
    outer->addLayout(buttons);

    // A fixed border, but never smaller than what the wrapped texts need.
    const int w = qMax(width(), outer->totalMinimumSize().width());
    setFixedSize(w, qMax(height(), outer->totalHeightForWidth(w)));
    // Connected only after the first fixed size is set, so a long folder grows that size instead
    // of being squeezed into it.
    connect(txtdir, &QLineEdit::textChanged, this, &BackupDialog::fitFolderBox);

    // The rule follows the state, however it changed: mouse, keyboard, a
    // screen reader's toggle or the program itself.
    connect(chkbackup, &QCheckBox::toggled, this, &BackupDialog::toggleReminder);
    connect(saveButton, &QPushButton::clicked, this, &BackupDialog::saveSettings);
    connect(backupNowButton, &QPushButton::clicked, this, &BackupDialog::backUpNow);
    connect(exitButton, &QPushButton::clicked, this, &BackupDialog::exitBackup);
}

// Grows the folder box to show its text, capped at 80 average characters. For example, text 300
// pixels wide in a font averaging 7 pixels gives min(300, 560) plus the box's own minimum hint. It
// only ever grows: a shorter text leaves the width as it was, and the dialog is refitted only when
// the box grew.
void BackupDialog::fitFolderBox()
{
    const QFontMetrics fm = txtdir->fontMetrics();
    const int wanted = qMin(fm.horizontalAdvance(txtdir->text()), 80 * fm.averageCharWidth())
                       + txtdir->minimumSizeHint().width();
    if (wanted <= txtdir->minimumWidth())
        return;
    txtdir->setMinimumWidth(wanted);
    ui::fixSize(this);
}

// First use has no profile. The defaults (reminder on, 30 days, the default folder) are shown, the
// folder is remembered as chosen on this computer, and a profile dated today is written. That
// branch returns early, so the last-reminder label stays empty.
void BackupDialog::load()
{
    const QString dataDir = ui::fs::dataDirFullPath();
    if (!backup::profileExists()) {
        chkbackup->setChecked(true);
        txtbkdays->setEnabled(true);
        txtbkdays->setText(QStringLiteral("30"));
        txtdir->setText(backup::defaultBackupDir());
        // The program's own default, made on this computer: no question at a
        // later backup.
        backup::rememberChosenTarget(txtdir->text(), dataDir);
        backup::writeProfile({txtdir->text(), dataDir, ui::today(), QStringLiteral("30")});
        return;
    }
    // A damaged profile shows what could be read, without a message.
    backup::BackupProfile profile;
    backup::readProfile(profile);
    m_profileDir = profile.BackupDir;
    txtdir->setText(profile.BackupDir);
    // A reminder counts as on only when the stored days read as more than zero. When it is off,
    // the box shows "0" whatever the profile held.
    const bool remind = backup::remindDaysValue(profile.RemindDays) > 0;
    chkbackup->setChecked(remind);
    txtbkdays->setEnabled(remind);
    ui::showStoredText(txtbkdays, remind ? profile.RemindDays : QStringLiteral("0"));
    lbllast_remind->setText(profile.LastRemindDate.isValid() ? ui::formatShortDate(profile.LastRemindDate)
                                                             : QString());
    // Heard with its question, and as "none" when empty rather than as the
    // frame around it.
    lbllast_remind->setAccessibleName(tr("Last backup reminder was on: %1")
                                          .arg(lbllast_remind->text().isEmpty() ? tr("none") : lbllast_remind->text()));
}

// Unchecking resets the days to "0". Checking again leaves that "0" in the now enabled box, so
// saving or backing up fails daysInvalid until a number of at least one is entered.
void BackupDialog::toggleReminder()
{
    if (!chkbackup->isChecked())
        txtbkdays->setText(QStringLiteral("0"));
    txtbkdays->setEnabled(chkbackup->isChecked());
}

// True only while the reminder is checked and the days do not read as at least one; for example
// "0" or an empty box. Focus goes to the box so it can be corrected at once.
bool BackupDialog::daysInvalid()
{
    if (!chkbackup->isChecked() || backup::remindDaysValue(txtbkdays->text()) >= 1)
        return false;
    ui::showMessage(tr(kInvalidDays), ui::Warning);
    txtbkdays->setFocus();
    return true;
}

bool BackupDialog::dirInvalid()
{
    // The profile cannot carry a double quote: it would name another
    // directory than the one the backup went to, and a restore would read
    // from there.
    if (!txtdir->text().contains(u'"'))
        return false;
    ui::showMessage(tr(kQuoteInDir), ui::Warning);
    txtdir->setFocus();
    return true;
}

// With the reminder off, "0" is stored, so it reads as off at the next load. Today's date goes in
// with the settings. On failure the reason is replaced by one that names the profile file, but
// only when the caller asked for a reason.
bool BackupDialog::saveProfile(const QString &backupDir, const QString &dataDir, QString *error)
{
    if (!chkbackup->isChecked())
        txtbkdays->setText(QStringLiteral("0"));
    if (backup::writeProfile({backupDir, dataDir, ui::today(), txtbkdays->text()}, error))
        return true;
    // The reason alone ("the file is a link ...") would not say which file
    // the owner has to look at.
    if (error)
        *error = store::fileError(QDir::toNativeSeparators(QFileInfo(backup::profilePath()).absoluteFilePath()),
                                  *error);
    return false;
}

// Order: both checks, then the write, then the chosen-folder record, then the offer to back up.
// The dialog closes and emits exited whatever that backup's outcome.
void BackupDialog::saveSettings()
{
    if (daysInvalid() || dirInvalid())
        return;
    // Telling the owner the settings were saved when they were not would
    // leave the old reminder running unnoticed.
    QString why;
    if (!saveProfile(txtdir->text(), ui::fs::dataDirFullPath(), &why)) {
        ui::showMessage(ui::withReason(tr("Error: Backup settings could not be saved."), why), ui::Critical);
        return;
    }
    // A folder unchanged from the profile is not recorded here; backing up to it is confirmed by
    // targetConfirmed instead.
    if (txtdir->text() != m_profileDir)
        backup::rememberChosenTarget(txtdir->text(), ui::fs::dataDirFullPath());
    if (ui::showMessage(tr("Backup Settings Saved. Would you like to backup now?"), ui::YesNo) == ui::Yes)
        backUpNow();
    ui::Unload(this);
    emit exited();
}

// Each step stops the backup with its own message: days, the disk prompt, a complete path, the
// quote, target problems, then confirmation. Only after all of them is the folder made, repaired,
// and filled.
void BackupDialog::backUpNow()
{
    const QString dir = txtdir->text();
    if (daysInvalid())
        return;
    if (backup::needsDiskPrompt(dir)
        && ui::showMessage(tr("Please insert your backup disk into the drive. If the backup directory "
                              "does not exist, it will be created."),
                      ui::OkCancel)
               == ui::Cancel)
        return;
    if (!backup::isCompletePath(dir)) {
        ui::showMessage(backup::incompletePathMessage(), ui::Warning);
        return;
    }
    if (dirInvalid())
        return;
    const QString dataDir = ui::fs::dataDirFullPath();
    if (const QString problem = backup::backupTargetProblem(dir, dataDir); !problem.isEmpty()) {
        ui::showMessage(ui::withReason(tr(kBackupFailed), problem), ui::Critical);
        return;
    }
    if (!targetConfirmed(dir, dataDir))
        return;
    // A directory that cannot be made here makes the copy fail instead.
    ui::fs::makeDir(dir);
    // A failed repair only warns; the copy still goes ahead.
    const backup::BackupRepair repair = backup::repairBackup(dir);
    if (repair.outcome != backup::BackupRepair::Nothing)
        ui::showMessage(repair.message, repair.outcome == backup::BackupRepair::Failed ? ui::Warning : ui::Information);
    QString why;
    // The profile is written only after every file was copied, so a failed copy leaves the stored
    // settings as they were. why holds the reason from whichever step failed.
    if (!backup::copyAllFiles(dataDir, dir, &why) || !saveProfile(dir, dataDir, &why)) {
        ui::showMessage(ui::withReason(tr(kBackupFailed), why), ui::Critical);
        return;
    }
    // Recorded only after success, so the next backup to this folder asks no question.
    backup::rememberChosenTarget(dir, dataDir);
    ui::showMessage(tr("Backup completed successfully"), ui::Information);
}

// A folder chosen on this computer passes, and so does any folder other than the one the profile
// named, since the owner typed or picked it here. Only the profile's own folder, never chosen
// here, is asked about, with No as the default. For example, a profile synced from another
// computer naming a folder here asks once, and after a successful backup it is recorded and asks
// no more.
bool BackupDialog::targetConfirmed(const QString &dir, const QString &dataDir)
{
    if (backup::isChosenTarget(dir, dataDir))
        return true;
    return dir != m_profileDir
        || ui::showMessage(tr("Back up to %1?\n\nThis folder is named by the backup settings stored in the data "
                              "folder and has not been chosen on this computer.")
                               .arg(dir),
                           ui::YesNo | ui::Question | ui::DefaultButton2)
               == ui::Yes;
}

// When a backup was due at program exit, the forms are unloaded down to one and the program ends
// without emitting exited. Otherwise exited lets the opener bring its screen back.
void BackupDialog::exitBackup()
{
    ui::Unload(this);
    if (m_backupDue) {
        ui::UnloadFormsDownTo(1);
        ui::End();
        return;
    }
    emit exited();
}
