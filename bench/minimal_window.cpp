// The floor of the start-up figure: a minimal Qt Widgets program that paints
// one empty window of the selection screen's size and ends.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class EmptyWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_painted)
            QTimer::singleShot(0, qApp, [this] {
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
    EmptyWindow window;
    window.resize(width, height);
    window.show();
    return QApplication::exec();
}
