#include "gui/app/startup.h"
#include "cli/commandline.h"
#include "core/store/changes.h"
#include "core/platform/filesystem.h"
#include "gui/widgets/msgbox.h"
#include "core/version.h"

#include <QApplication>
#include <QIcon>
#include <QLockFile>
#include <QTextStream>

#include <cstdio>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Torvane"));
    QCoreApplication::setApplicationVersion(ui::versionNumber());
}

} // namespace

int main(int argc, char *argv[])
{
    // Command-line modes need no display and only read the data files, so
    // they run before any window and beside a Torvane that holds the folder.
    if (cli::isCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        // Enters the working folder first: everything below reads its TVNDATA.
        const cli::Context context = cli::systemContext();
        // A change a stopped program left half made is finished only by the
        // window, which holds the folder's lock; the commands never write a
        // data file, and say that they report the files as they stand.
        if (const std::optional<QString> notice = store::unfinishedChangeNotice())
            QTextStream(stderr) << "torvane: " << *notice << Qt::endl;
        return cli::runOnStandardStreams(QCoreApplication::arguments(), context);
    }
    QApplication app(argc, argv);
    nameApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torvane/torvane.png")));
    // Forms end the program themselves; closing a window only unloads it.
    QApplication::setQuitOnLastWindowClosed(false);
    // A second copy on the same files would write back its own older view of
    // them over what the first one stored.
    const ui::fs::DataFolderClaim claim = ui::fs::claimDataFolder();
    if (claim.heldElsewhere) {
        ui::showMessage(QStringLiteral("Torvane is already running with these data files. "
                                  "Please use the Torvane window that is already open."),
                   ui::Warning);
        return 0;
    }
    if (!claim.error.isEmpty()) {
        ui::showMessage(QStringLiteral("Torvane cannot start: it cannot keep a second copy of itself from using "
                                  "these data files at the same time.\n")
                       + claim.error,
                   ui::Critical);
        return 1;
    }
    if (const std::optional<store::Recovery> recovery = store::recoverChanges())
        ui::showMessage(store::recoveryMessage(*recovery), recovery->complete ? ui::Information : ui::Warning);
    StartProgram();
    return QApplication::exec();
}
