// (c) Start-up to the selection screen painted and back out, against one
// empty window of the same size shown, painted and closed. The QApplication
// exists already (main.cpp), as it does for both sides.
#include "benchdata.h"
#include "ratios.h"

#include "app/forms.h"
#include "app/module1.h"
#include "ui/forms.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

benchratio::Add ratioC("(c) program start to selection painted and out", "BM_ProgramStartup",
                       "BM_MinimalProgramFloor", 1.3, true);
benchratio::Add ratioC1("(c1) in-process: splash, selection painted, unloaded", "BM_StartupToSelection",
                        "BM_EmptyWindowFloor", 1.3);
benchratio::Add ratioC2("(c2) in-process: selection shown, painted, unloaded", "BM_SelectionShowUnload",
                        "BM_EmptyWindowFloor", 1.3);
// (d) opening the largest vehicle's main screen against an empty dialog of
// the same size, and (e) peak memory with the main screen and both log
// viewers open, join here.

// Notes the first paint of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *w) : m_widget(w) { w->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_widget && e->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private:
    QWidget *m_widget;
};

// Runs events until the widget has painted itself.
void untilPainted(QWidget *w)
{
    PaintWatch watch(w);
    for (int i = 0; i < 100 && !watch.painted; ++i)
        QCoreApplication::processEvents();
    if (!watch.painted)
        w->repaint();
    w->removeEventFilter(&watch);
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The program's surroundings: its data folder with 50 vehicles, window
// settings kept in the run's own folder, and an end that does not quit.
struct Program {
    benchdata::LargestVehicle data;
    Program()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::currentPath());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir::currentPath());
        static bool registered = false;
        if (!registered)
            registerAppForms();
        registered = true;
        resetModule1();
        ui::resetProgramEnded();
        ui::setEndHandler([] {});
    }
    ~Program() { ui::setEndHandler({}); }
};

QSize selectionSize()
{
    Program program;
    ui::Form *form = ui::Show(QStringLiteral("frmSelectCar"));
    const QSize size = form ? form->size() : QSize(458, 363);
    ui::Unload(form);
    settle();
    return size;
}

void BM_StartupToSelection(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        StartProgram();
        QPointer<ui::Form> selection = ui::Find(QStringLiteral("frmSelectCar"));
        if (!selection) {
            state.SkipWithError("no selection screen");
            break;
        }
        untilPainted(selection);
        ui::Unload(selection);
        settle();
    }
}
BENCHMARK(BM_StartupToSelection)->Unit(benchmark::kMicrosecond);

void BM_SelectionShowUnload(benchmark::State &state)
{
    Program program;
    for (auto _ : state) {
        ui::Form *selection = ui::Show(QStringLiteral("frmSelectCar"));
        if (!selection) {
            state.SkipWithError("no selection screen");
            break;
        }
        untilPainted(selection);
        ui::Unload(selection);
        settle();
    }
}
BENCHMARK(BM_SelectionShowUnload)->Unit(benchmark::kMicrosecond);

void BM_EmptyWindowFloor(benchmark::State &state)
{
    const QSize size = selectionSize();
    for (auto _ : state) {
        auto *window = new QWidget;
        window->resize(size);
        window->show();
        untilPainted(window);
        window->hide();
        window->deleteLater();
        settle();
    }
}
BENCHMARK(BM_EmptyWindowFloor)->Unit(benchmark::kMicrosecond);

// Whole processes: the program's start (startup_probe.cpp) against a minimal
// Qt Widgets program painting one empty window of the same size.
void runProcess(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::currentPath()); // its window settings
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::currentPath());
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QDir::currentPath());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            state.SkipWithError("the program did not end by itself");
            process.kill();
            process.waitForFinished();
            break;
        }
    }
}

void BM_ProgramStartup(benchmark::State &state)
{
    benchdata::LargestVehicle data;
    runProcess(state, QStringLiteral(TORVANE_STARTUP_PROBE), {});
}
BENCHMARK(BM_ProgramStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalProgramFloor(benchmark::State &state)
{
    const QSize size = selectionSize();
    benchdata::LargestVehicle data;
    runProcess(state, QStringLiteral(TORVANE_MINIMAL_WINDOW),
               {QString::number(size.width()), QString::number(size.height())});
}
BENCHMARK(BM_MinimalProgramFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
