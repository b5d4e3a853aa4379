/*
 * Creates the program's widgets, each named so that screens and tests can find it with findChild.
 * It also turns the program's colour numbers, point sizes and 1/1440-inch units into Qt palettes,
 * fonts and pixels. Each maker builds one widget under the given parent, which owns it, and leaves
 * layout to the caller. The status bar keeps its date and time current with a timer of its own.
 */
#include "ui/controls.h"

#include "ui/clock.h"
#include "ui/dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace ui {

// Builds a control-array member name: family "Label" with index 3 gives "Label(3)".
QString arrayName(const QString &family, int index)
{
    return family + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// Sets the object name and hands back the same pointer, so each maker can create, name and set up
// a widget in one expression.
template <class T> static T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = named(new QLabel(caption, parent), name);
    l->setWordWrap(true);
    return l;
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, int maxLength)
{
    auto *t = named(new QLineEdit(parent), name);
    // Zero or a negative maxLength keeps the line edit's own default limit.
    if (maxLength > 0)
        t->setMaxLength(maxLength);
    return t;
}

QCheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QRadioButton(caption, parent), name);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = named(new QPushButton(caption, parent), name);
    // In a dialog, an auto-default button becomes the default while it has focus, and Enter would
    // press it; this turns that off.
    b->setAutoDefault(false);
    return b;
}

QListWidget *makeListBox(QWidget *parent, const QString &name)
{
    auto *l = named(new QListWidget(parent), name);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QComboBox *makeDropDown(QWidget *parent, const QString &name)
{
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(false);
    return c;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QLabel *makeImage(QWidget *parent, const QString &name)
{
    auto *l = named(new QLabel(parent), name);
    l->setScaledContents(true);
    return l;
}

QTableWidget *makeGrid(QWidget *parent, const QString &name, const QString &format)
{
    auto *g = named(new QTableWidget(parent), name);
    // Columns are separated by '|'. A title starting with '<' is left-aligned, one with '^' is
    // centred, and any other is right-aligned. Example: "<Date|^Type|Miles" gives Date left, Type
    // centred and Miles right.
    const QStringList columns = format.split(QLatin1Char('|'));
    g->setColumnCount(int(columns.size()));
    const QFontMetrics fm(g->font());
    for (int c = 0; c < columns.size(); ++c) {
        QString title = columns.at(c);
        Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter;
        if (title.startsWith(QLatin1Char('<'))) {
            title.remove(0, 1);
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (title.startsWith(QLatin1Char('^'))) {
            title.remove(0, 1);
            align = Qt::AlignHCenter | Qt::AlignVCenter;
        }
        auto *header = new QTableWidgetItem(title.trimmed());
        header->setTextAlignment(align);
        // The alignment is also stored as an int under Qt::UserRole, so it can be read back from
        // the header item.
        header->setData(Qt::UserRole, int(align));
        g->setHorizontalHeaderItem(c, header);
        // The width is the title's text width plus two average characters. It is measured before
        // trimming, so spaces around a title widen its column.
        g->setColumnWidth(c, fm.horizontalAdvance(title) + fm.averageCharWidth() * 2);
    }
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QStatusBar *makeStatusBar(QWidget *parent, const QString &name)
{
    auto *bar = named(new QStatusBar(parent), name);
    bar->setSizeGripEnabled(false);
    auto *status = new QLabel(QStringLiteral("Status"), bar);
    auto *date = new QLabel(bar);
    auto *time = new QLabel(bar);
    status->setObjectName(QStringLiteral("panelStatus"));
    date->setObjectName(QStringLiteral("panelDate"));
    time->setObjectName(QStringLiteral("panelTime"));
    bar->addWidget(status, 1);
    bar->addPermanentWidget(date);
    bar->addPermanentWidget(time);
    auto update = [date, time] {
        const QDateTime n = now();
        date->setText(formatShortDate(n.date()));
        time->setText(QLocale::system().toString(n.time(), QLocale::ShortFormat));
    };
    // Runs once now, so the labels are not blank until the first tick.
    update();
    // The timer is a child of the bar and the bar is the connection's context, so ticking stops
    // when the bar is destroyed.
    auto *timer = new QTimer(bar);
    QObject::connect(timer, &QTimer::timeout, bar, update);
    timer->start(1000);
    return bar;
}

bool LoadPicture(QLabel *image, const QString &path)
{
    QImageReader reader(path);
    const QImage img = reader.read();
    // If the file is missing or unreadable, the label keeps the pixmap it had.
    if (img.isNull())
        return false;
    image->setPixmap(QPixmap::fromImage(img));
    return true;
}

QColor colorFromNumber(qint64 number)
{
    // A negative number, or one with bit 31 set, names a system colour by its low byte from the
    // application palette: 18 gives ButtonText, 5 Base, 15 Button, and 8 or any other index
    // WindowText.
    if (number < 0 || (number & 0x80000000LL)) {
        // System colours: the few the program uses.
        const int index = int(number & 0xFF);
        const QPalette pal = QGuiApplication::palette();
        switch (index) {
        case 18: return pal.color(QPalette::ButtonText);
        case 5: return pal.color(QPalette::Base);
        case 8: return pal.color(QPalette::WindowText);
        case 15: return pal.color(QPalette::Button);
        default: return pal.color(QPalette::WindowText);
        }
    }
    // Otherwise the low byte is red, the next byte green and the third blue, and higher bits are
    // ignored. Example: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

void setForeColor(QWidget *widget, qint64 number)
{
    QPalette pal = widget->palette();
    const QColor c = colorFromNumber(number);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    widget->setPalette(pal);
}

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without auto-fill, a child widget does not paint its Window colour, so the background would
    // not change.
    widget->setAutoFillBackground(true);
}

void setFont(QWidget *widget, double points, bool bold)
{
    QFont f = widget->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    widget->setFont(f);
}

int twips(int units)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // Converts 1/1440-inch units to pixels at the primary screen's logical DPI, using 96 when
    // there is no screen. Example: 1440 at 96 DPI gives 96 px, and 15 gives qRound(1.0) = 1.
    return qRound(units * dpi / 1440.0);
}

} // namespace ui
