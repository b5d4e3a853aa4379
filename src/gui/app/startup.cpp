#include "gui/app/startup.h"

#include "core/app/selection.h"
#include "core/platform/dates.h"
#include "core/store/changes.h"
#include "core/store/datafiles.h"
#include "gui/app/splashscreen.h"
#include "gui/widgets/msgbox.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLockFile>

bool PrepareDataFolder(ui::fs::DataFolderClaim &claim, int &exitCode)
{
    exitCode = 0;
    // A second copy on the same files would write back its own older view of
    // them over what the first one stored.
    claim = ui::fs::claimDataFolder();
    if (claim.heldElsewhere && !claim.otherComputer.isEmpty()) {
        // Whether Torvane still runs there cannot be seen from here; the
        // owner knows, and a lock that came along by sync must not lock
        // them out for good.
        const QString since = claim.lockedSince.isValid()
            ? ui::formatShortDateTime(claim.lockedSince)
            : QCoreApplication::translate("Startup", "an unknown date");
        if (ui::showMessage(QCoreApplication::translate(
                                "Startup",
                                "These data files are marked as in use by Torvane on the computer \"%1\" "
                                "since %2.\n\nIf Torvane is not running there now (the mark may have "
                                "come along with the files), you can take them over. If it is running "
                                "there, two copies would overwrite each other's entries.\n\nTake over "
                                "the data files?")
                                .arg(claim.otherComputer, since),
                            ui::YesNo | ui::Question | ui::DefaultButton2)
            != ui::Yes)
            return false;
        claim = ui::fs::claimDataFolder(true);
    }
    if (claim.heldElsewhere) {
        ui::showMessage(QCoreApplication::translate("Startup", "Torvane is already running with these data files. "
                                                               "Please use the Torvane window that is already open."),
                        ui::Warning);
        return false;
    }
    if (!claim.error.isEmpty()) {
        ui::showMessage(QCoreApplication::translate("Startup",
                                                    "Torvane cannot start: it cannot keep a second copy of itself "
                                                    "from using these data files at the same time.\n%1")
                            .arg(claim.error),
                        ui::Critical);
        exitCode = 1;
        return false;
    }
    if (const std::optional<store::Recovery> recovery = store::recoverChanges())
        ui::showMessage(store::recoveryMessage(*recovery), recovery->complete ? ui::Information : ui::Warning);
    // The first few named: a folder of many copies still gives a box that fits the screen.
    if (const QStringList copies = store::conflictCopies(); !copies.isEmpty())
        ui::showMessage(store::conflictCopiesMessage({app::firstOfMany(copies, 10)}), ui::Warning);
    return true;
}

void StartProgram()
{
    ui::Form *splash = ui::Show(new SplashScreen);
    ui::Refresh(splash);
    ui::Unload(splash);
}
