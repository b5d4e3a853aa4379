#include "app/allforms.h"
#include "transfer/exportcommand.h"
#include "ui/filesystem.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLockFile>

namespace {

// torvane --export fuel|maintenance|schedule --vehicle NAME [--output FILE]:
// no window, no display, and no claim on the working folder.
int exportMode(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Torvane"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption table(QStringLiteral("export"), QStringLiteral("Table to export."),
                                   QStringLiteral("fuel|maintenance|schedule"));
    const QCommandLineOption vehicle(QStringLiteral("vehicle"), QStringLiteral("Vehicle description, or year and description."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("CSV file to write instead of standard output."),
                                    QStringLiteral("FILE"));
    parser.addOptions({table, vehicle, output});
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.isSet(vehicle)) {
        err << "torvane: " << (parser.errorText().isEmpty() ? QStringLiteral("--vehicle NAME is missing") : parser.errorText())
            << "\n" << parser.helpText();
        return 2;
    }
    return transfer::exportCommand(parser.value(table), parser.value(vehicle), parser.value(output), out, err);
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--export") == 0 || qstrncmp(argv[i], "--export=", 9) == 0)
            return exportMode(argc, argv);
    }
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
