/*
 * Shared fixture and expected texts for the backup screen tests. BackupFormTest seeds the working
 * folder with a one-vehicle carinfo.dat and a file under that vehicle's stem, and provides helpers
 * to write and read bkinfo.dat as a single profile line. openBackup shows a BackupDialog and, on
 * its exited signal, shows a plain frmSelectCar form if none is loaded, so the return path has a
 * screen to land on. The message constants are compared with the scripted box texts, so they must
 * match the program's wording exactly.
 */
#pragma once
// The backup form tests: a working folder with one vehicle's data files and
// scripted message boxes.
#include "gui/backup/backupprompts.h"
#include "gui/backup/backupdialog.h"
#include "testsupport.h"
#include "gui/widgets/forms.h"
#include "gui/widgets/msgbox.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include <ostream>

namespace backuptest {

// The sixth field, "Golff GT", is the stem: SetUp writes a file under exactly that name.
inline const QByteArray kCars = "\"2010\",\"Golf GT\",\"1000\",\"NO\",\"NO\",\"Golff GT\",#2010-05-01#\r\n";
inline const QString kBackupFailed =
    QStringLiteral("The backup FAILED. Make sure your drive and directory settings are correct.");
inline const QString kCorrupt = QStringLiteral("Error: Backup info file is corrupt or unreadable. Making new file.");
inline const QString kDiskPrompt = QStringLiteral(
    "Please insert your backup disk into the drive. If the backup directory does not exist, it will be created.");
inline const QString kDone = QStringLiteral("Backup completed successfully");
inline const QString kSaved = QStringLiteral("Backup Settings Saved. Would you like to backup now?");
// The question before a backup into a folder only the profile names.
inline QString confirmTarget(const QString &dir)
{
    return QStringLiteral("Back up to %1?\n\nThis folder is named by the backup settings stored in the data folder "
                          "and has not been chosen on this computer.")
        .arg(dir);
}

class BackupFormTest : public testsupport::WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        writeFile(QStringLiteral("TVNDATA/carinfo.dat"), kCars);
        writeFile(QStringLiteral("TVNDATA/Golff GT"), "the schedule\r\n");
    }

    // Working folder paths as the program sees them (links resolved).
    static QString cwd() { return QDir::currentPath(); }
    static QString dataDir() { return cwd() + QStringLiteral("/TVNDATA"); }
    // For example, "/media/usb/B", "/x/TVNDATA", 2026-12-01 and "0" give
    // "/media/usb/B","/x/TVNDATA",#2026-12-01#,"0" ending in CR LF, with each of the four fields
    // quoted except the #-wrapped date.
    static QByteArray profileLine(const QString &dir, const QString &data, const QDate &date, const char *days)
    {
        return "\"" + dir.toUtf8() + "\",\"" + data.toUtf8() + "\",#" + date.toString(Qt::ISODate).toLatin1()
               + "#,\"" + days + "\"\r\n";
    }
    void writeProfile(const QString &dir, const QDate &date, const char *days)
    {
        // dataDir() is built from the resolved current path, so the stored data folder matches the
        // one the program compares it against.
        writeFile(QStringLiteral("TVNDATA/bkinfo.dat"), profileLine(dir, dataDir(), date, days));
    }
    QByteArray profile() const { return readFile(QStringLiteral("TVNDATA/bkinfo.dat")); }
    static QStringList files(const QString &folder)
    {
        // Hidden and system entries are included and sorted by name, so a list comparison sees
        // every file in the folder.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    // The backup screen as the selection screen opens it; a plain form stands
    // in for the selection screen it returns to.
    static BackupDialog *openBackup(bool backupDue = false)
    {
        auto *f = new BackupDialog(backupDue);
        // Without a selection screen to fall back to, leaving the backup screen would leave no
        // form loaded.
        QObject::connect(f, &BackupDialog::exited, [] {
            if (!ui::Find(QStringLiteral("frmSelectCar")))
                ui::Show(new ui::Form(QStringLiteral("frmSelectCar")));
        });
        return qobject_cast<BackupDialog *>(ui::Show(f));
    }
    static BackupDialog *backupScreen() { return ui::FindAs<BackupDialog>(); }
    template <class T> static T *child(QWidget *form, const char *name)
    {
        // A null form yields null rather than a crash, so a test's assertion on the result reports
        // the failure.
        return form ? form->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    }
    static QLineEdit *box(QWidget *form, const char *name) { return child<QLineEdit>(form, name); }
};

} // namespace backuptest
