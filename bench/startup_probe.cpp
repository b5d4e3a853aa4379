// The program's start exactly as main() makes it, ending once the selection
// screen has painted and been unloaded again: the measured side of the
// start-up figure. Run in a working folder holding TVNDATA.
// With "memory <year> <description>" it opens that vehicle's main screen and
// both log viewers instead, and once all three have painted prints its peak
// memory ("peak_kb N") and ends.
#include "gui/app/startup.h"
#include "core/app/language.h"
#include "core/platform/filesystem.h"
#include "gui/status/vehiclewindow.h"
#include "gui/widgets/forms.h"
#include "core/version.h"

#include <cstdio>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLockFile>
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

// Ends the program once every named form has painted.
class AfterAllPainted : public QObject {
public:
    explicit AfterAllPainted(QStringList names) : m_waiting(std::move(names)) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_waiting.removeAll(o->objectName()) && m_waiting.isEmpty())
            QTimer::singleShot(0, qApp, [] {
                std::printf("peak_kb %ld\n", peakKb());
                std::fflush(stdout);
                ui::End();
            });
        return false;
    }

private:
    static long peakKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        return -1;
    }
    QStringList m_waiting;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    QApplication::setApplicationVersion(ui::versionNumber());
    app::loadTranslations(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/torvane/torvane.png")));
    QApplication::setQuitOnLastWindowClosed(false);
    const bool memory = argc > 3 && qstrcmp(argv[1], "memory") == 0;
    // The data folder is claimed and checked as main() does, before any form.
    ui::fs::DataFolderClaim claim;
    if (int exitCode = 0; !PrepareDataFolder(claim, exitCode))
        return exitCode ? exitCode : 1;
    AfterFirstPaint watch;
    AfterAllPainted allPainted({QStringLiteral("frmMainScreen"), QStringLiteral("frmviewgas"),
                                QStringLiteral("frmviewmaint")});
    app.installEventFilter(memory ? static_cast<QObject *>(&allPainted) : &watch);
    if (memory) {
        VehicleWindow *main = VehicleWindow::open(static_cast<qint16>(QString::fromLocal8Bit(argv[2]).toInt()),
                                                  QString::fromLocal8Bit(argv[3]), {});
        if (main) {
            main->viewFuelLog();
            main->viewMaintenanceLog();
        }
    } else {
        StartProgram();
    }
    return QApplication::exec();
}
