#include "app/allforms.h"
#include "cli/commandline.h"
#include "store/changes.h"
#include "ui/appinfo.h"
#include "ui/filesystem.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QIcon>
#include <QLockFile>
#include <QTextStream>

#include <cstdio>

namespace {

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Torvane"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(ui::kVersionMajor).arg(ui::kVersionMinor).arg(ui::kVersionRevision));
}

} // namespace

int main(int argc, char *argv[])
{
    // Command-line modes need no display and only read the data files, so
    // they run before any window and beside a Torvane that holds the folder.
    if (cli::isCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        QTextStream out(stdout), err(stderr);
        // A change a stopped program left half made is finished before
        // anything reads the files, unless a running Torvane holds the
        // folder: then the change is its own, still in progress.
        if (store::changeLeftBehind()) {
            const std::unique_ptr<QLockFile> claim = ui::fs::claimWorkingFolder();
            const std::optional<store::Recovery> recovery = claim ? store::recoverChanges() : std::nullopt;
            if (recovery)
                err << "torvane: " << store::recoveryMessage(*recovery).replace(u'\n', u' ') << Qt::endl;
        }
        return cli::run(QCoreApplication::arguments(), cli::systemContext(), out, err);
    }
    QApplication app(argc, argv);
    nameApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torvane/torvane.png")));
    // Forms end the program themselves; closing a window only unloads it.
    QApplication::setQuitOnLastWindowClosed(false);
    // A second copy on the same files would write back its own older view of
    // them over what the first one stored.
    const std::unique_ptr<QLockFile> claim = ui::fs::claimWorkingFolder();
    if (!claim) {
        ui::MsgBox(QStringLiteral("Torvane is already running with these data files. "
                                  "Please use the Torvane window that is already open."),
                   ui::vbExclamation);
        return 0;
    }
    if (const std::optional<store::Recovery> recovery = store::recoverChanges())
        ui::MsgBox(store::recoveryMessage(*recovery), recovery->complete ? ui::vbInformation : ui::vbExclamation);
    registerAllForms();
    StartProgram();
    return QApplication::exec();
}
