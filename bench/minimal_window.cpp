// The floor of the start-up and memory figures: a minimal Qt Widgets
// program that paints one empty window of the given size and ends; with a
// third argument "memory" it prints its peak memory first ("peak_kb N").
// With "hello" instead, the window holds Qt's own first program, a push
// button saying "Hello world!": what showing any text at all costs.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QFile>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

bool g_printPeak = false;

void printPeak()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("peak_kb %ld\n", line.mid(6).trimmed().split(' ').first().toLong());
    std::fflush(stdout);
}

class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_painted)
            QTimer::singleShot(0, qApp, [this] {
                if (g_printPeak)
                    printPeak();
                close();
                QCoreApplication::quit();
            });
        m_painted = true;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 458;
    const int height = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 363;
    g_printPeak = argc > 3 && qstrcmp(argv[3], "memory") == 0;
    EmptyWindow window;
    if (argc > 3 && qstrcmp(argv[3], "hello") == 0)
        (new QVBoxLayout(&window))->addWidget(new QPushButton(QStringLiteral("Hello world!")));
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
