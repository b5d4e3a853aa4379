#include "app/allforms.h"
#include "ui/filesystem.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QIcon>
#include <QLockFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.0"));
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
    registerAllForms();
    StartProgram();
    return QApplication::exec();
}
