// The program's start exactly as main() makes it, ending once the selection
// screen has painted and been unloaded again: the measured side of the
// start-up figure. Run in a working folder holding TVNDATA.
#include "app/forms.h"
#include "backup/forms.h"
#include "fuel/forms.h"
#include "maintlog/forms.h"
#include "setup/forms.h"
#include "status/forms.h"
#include "ui/forms.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

namespace {

// Unloads the selection screen after its first paint; the program then ends
// as it does when its last form goes.
class AfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!m_done && e->type() == QEvent::Paint && o->objectName() == QLatin1String("frmSelectCar")) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] { ui::Unload(QStringLiteral("frmSelectCar")); });
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torvane/torvane.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    AfterFirstPaint watch;
    app.installEventFilter(&watch);
    registerAppForms();
    registerStatusForms();
    registerSetupForms();
    registerFuelForms();
    registerMaintlogForms();
    registerBackupForms();
    StartProgram();
    return QApplication::exec();
}
