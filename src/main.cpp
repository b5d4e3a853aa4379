#include "gui/app/startup.h"
#include "cli/commandline.h"
#include "core/app/language.h"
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
        app::loadTranslations(app);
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
    app::loadTranslations(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torvane/torvane.png")));
    // Forms end the program themselves; closing a window only unloads it.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::fs::DataFolderClaim claim;
    if (int exitCode = 0; !PrepareDataFolder(claim, exitCode))
        return exitCode;
    StartProgram();
    return QApplication::exec();
}
