#pragma once
// objectName: frmBackup
#include "gui/widgets/forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The backup screen: settings, "BACKUP NOW!" and the exit that ends the
// program after a reminder.
class BackupDialog : public ui::Form {
    Q_OBJECT
public:
    // backupDue: the selection screen's exit found a reminder due, so that
    // "Exit Backup" ends the program.
    explicit BackupDialog(bool backupDue);

    bool BackupDue() const { return m_backupDue; }

    // The actions of its controls, callable as a click would.
    void toggleReminder();
    void saveSettings(); // Save Settings
    void backUpNow(); // BACKUP NOW!
    void exitBackup(); // Exit Backup

signals:
    // The owner left the screen and the program goes on: back to the
    // selection screen.
    void exited();

protected:
    void load() override;

private:
    bool daysInvalid();
    // A directory the profile cannot name as typed; shows why.
    bool dirInvalid();
    // Sets the days to "0" when no reminder is wanted, then writes the
    // profile with today's date; false with the reason when it cannot.
    bool saveProfile(const QString &backupDir, const QString &dataDir, QString *error);
    // True when a backup may go to `dir`: one made there before from this
    // computer, a folder typed or picked on this screen, or one the owner
    // confirms now when it came from the profile in the data folder, which
    // may have come from elsewhere.
    bool targetConfirmed(const QString &dir, const QString &dataDir);
    // Widens the window until the folder box shows its whole path, up to a
    // limit: the owner checks where the backups go.
    void fitFolderBox();

    const bool m_backupDue;
    QLabel *lbllast_remind;
    QCheckBox *chkbackup;
    QLineEdit *txtbkdays;
    QLineEdit *txtdir;
    // The backup directory as the profile named it when the screen loaded.
    QString m_profileDir;
};
