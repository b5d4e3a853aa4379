#include "app/forms.h"
#include "backup/forms.h"
#include "fuel/forms.h"
#include "maintlog/forms.h"
#include "setup/forms.h"
#include "status/forms.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torvane/torvane.png")));
    // Forms end the program themselves; closing a window only unloads it.
    QApplication::setQuitOnLastWindowClosed(false);
    registerAppForms();
    registerStatusForms();
    registerSetupForms();
    registerFuelForms();
    registerMaintlogForms();
    registerBackupForms();
    StartProgram();
    return QApplication::exec();
}
