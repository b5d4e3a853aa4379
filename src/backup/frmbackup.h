#pragma once
#include "ui/forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The backup screen: settings, "BACKUP NOW!" and the exit that ends the
// program after a reminder.
class frmBackup : public ui::Form {
    Q_OBJECT
public:
    frmBackup();

    // The actions of its controls, callable as a click would.
    void chkbackup_Click();
    void Command3_Click(); // Save Settings
    void Command2_Click(); // BACKUP NOW!
    void Command4_Click(); // Exit Backup

protected:
    void Form_Load() override;

private:
    bool daysInvalid();
    // A directory the profile cannot name as typed; shows why.
    bool dirInvalid();
    // Sets the days to "0" when no reminder is wanted, then writes the
    // profile with today's date.
    bool saveProfile(const QString &backupDir, const QString &dataDir);

    QLabel *lbllast_remind;
    QCheckBox *chkbackup;
    QLineEdit *txtbkdays;
    QLineEdit *txtdir;
};
