// (c) Start-up to the selection screen painted and back out, against one
// empty window of the same size shown, painted and closed. The QApplication
// exists already (main.cpp), as it does for both sides.
#include "benchdata.h"
#include "ratios.h"

#include "gui/app/startup.h"
#include "gui/app/selectionwindow.h"
#include "gui/status/vehiclewindow.h"
#include "gui/widgets/msgbox.h"
#include "gui/widgets/forms.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

benchratio::Add ratioC("(c) program start to selection painted and out", "BM_ProgramStartup",
                       "BM_MinimalProgramFloor", 1.3, true);
// Not a goal: how far above the floor any window that shows a text stands,
// its fonts found, loaded and shaped.
benchratio::Add ratioC0("(c0) Qt's hello world: a window with one push button", "BM_HelloWorldProgram",
                        "BM_MinimalProgramFloor", 0, true);
benchratio::Add ratioC1("(c1) in-process: splash, selection painted, unloaded", "BM_StartupToSelection",
                        "BM_EmptyWindowFloor", 1.3);
benchratio::Add ratioC2("(c2) in-process: selection shown, painted, unloaded", "BM_SelectionShowUnload",
                        "BM_EmptyWindowFloor", 1.3);
benchratio::Add ratioD("(d) largest vehicle's main screen opened and painted", "BM_OpenMainScreen",
                       "BM_EmptyDialogFloor", 2);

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
        ui::resetProgramEnded();
        ui::setEndHandler([] {});
    }
    ~Program()
    {
        ui::End();
        settle();
        ui::resetProgramEnded();
        ui::setEndHandler({});
    }
};

// Answers every message box, and tells whether one came up.
struct CountedBoxes {
    int count = 0;
    CountedBoxes()
    {
        ui::setMessageHandler([this](const QString &, int) {
            ++count;
            return ui::Ok;
        });
    }
    ~CountedBoxes() { ui::setMessageHandler({}); }
};

QSize selectionSize()
{
    Program program;
    ui::Form *form = ui::Show(new SelectionWindow);
    const QSize size = form ? form->size() : QSize(458, 363);
    ui::Unload(form);
    settle();
    return size;
}

// Each round: `open` brings up the selection screen, which is painted and
// unloaded again.
void paintSelection(benchmark::State &state, const std::function<ui::Form *()> &open)
{
    Program program;
    for (auto _ : state) {
        QPointer<ui::Form> selection = open();
        if (!selection) {
            state.SkipWithError("no selection screen");
            break;
        }
        untilPainted(selection);
        ui::Unload(selection);
        settle();
    }
}

void BM_StartupToSelection(benchmark::State &state)
{
    paintSelection(state, [] {
        StartProgram();
        return ui::Find(QStringLiteral("frmSelectCar"));
    });
}
BENCHMARK(BM_StartupToSelection)->Unit(benchmark::kMicrosecond);

void BM_SelectionShowUnload(benchmark::State &state)
{
    paintSelection(state, [] { return ui::Show(new SelectionWindow); });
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

// The largest vehicle's main screen: its load (registry, schedule, due
// lists, fuel summary and chart) and first paint. Closing it is not timed.
void BM_OpenMainScreen(benchmark::State &state)
{
    Program program;
    CountedBoxes boxes;
    for (auto _ : state) {
        ui::Form *screen = VehicleWindow::open(static_cast<qint16>(program.data.year().toInt()),
                                               program.data.description(), {});
        if (!screen || boxes.count) {
            state.SkipWithError("the main screen did not open cleanly");
            break;
        }
        untilPainted(screen);
        state.PauseTiming();
        ui::End();
        settle();
        ui::resetProgramEnded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainScreen)->Unit(benchmark::kMicrosecond);

QSize mainScreenSize()
{
    Program program;
    CountedBoxes boxes;
    ui::Form *screen = VehicleWindow::open(static_cast<qint16>(program.data.year().toInt()),
                                           program.data.description(), {});
    return screen ? screen->size() : QSize(800, 600);
}

void BM_EmptyDialogFloor(benchmark::State &state)
{
    const QSize size = mainScreenSize();
    for (auto _ : state) {
        auto *dialog = new QDialog;
        dialog->resize(size);
        dialog->show();
        untilPainted(dialog);
        state.PauseTiming();
        dialog->hide();
        dialog->deleteLater();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyDialogFloor)->Unit(benchmark::kMicrosecond);

// Whole processes: the program's start (startup_probe.cpp) against a minimal
// Qt Widgets program painting one empty window of the same size.
QProcessEnvironment probeEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir::currentPath()); // its window settings
    if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::currentPath());
    return env;
}

// Runs a program to its end; its standard output, or a null text when it
// failed.
QByteArray runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(probeEnvironment());
    process.setWorkingDirectory(QDir::currentPath());
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const QByteArray out = process.readAllStandardOutput();
    return out.isNull() ? QByteArray("") : out;
}

void runProcess(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        if (runToEnd(program, arguments).isNull()) {
            state.SkipWithError("the program did not end by itself");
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

void BM_HelloWorldProgram(benchmark::State &state)
{
    const QSize size = selectionSize();
    benchdata::LargestVehicle data;
    runProcess(state, QStringLiteral(TORVANE_MINIMAL_WINDOW),
               {QString::number(size.width()), QString::number(size.height()), QStringLiteral("hello")});
}
BENCHMARK(BM_HelloWorldProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

double peakKb(const QByteArray &output)
{
    const qsizetype at = output.indexOf("peak_kb ");
    return at < 0 ? -1 : output.mid(at + 8).trimmed().split('\n').first().toDouble();
}

// Peak memory of the program with the largest vehicle's main screen and
// both log viewers open, against the minimal program's.
void BM_PeakMemory(benchmark::State &state)
{
    const QSize size = mainScreenSize();
    benchdata::LargestVehicle data;
    for (auto _ : state) {
        const double measured = peakKb(runToEnd(QStringLiteral(TORVANE_STARTUP_PROBE),
                                                {QStringLiteral("memory"), data.year(), data.description()}));
        const double floor = peakKb(runToEnd(QStringLiteral(TORVANE_MINIMAL_WINDOW),
                                             {QString::number(size.width()), QString::number(size.height()),
                                              QStringLiteral("memory")}));
        if (measured <= 0 || floor <= 0) {
            state.SkipWithError("a program did not report its peak memory");
            break;
        }
        state.counters["peak_MB"] = measured / 1024;
        state.counters["floor_MB"] = floor / 1024;
        benchratio::memoryFigures() = {{"(e) peak memory: main screen and both log viewers open", measured, floor, 15}};
    }
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
