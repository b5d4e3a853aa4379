#include "app/forms.h"
#include "cli/commandline.h"
#include "ui/filesystem.h"
#include "ui/msgbox.h"
#include "ui/version.h"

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
        QTextStream out(stdout), err(stderr);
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
    StartProgram();
    return QApplication::exec();
}
