#pragma once
// A small chart drawn with QPainter: a title, a value axis on the left, a
// value axis or a row of categories at the bottom, lines or stacked bars and
// an optional legend under them. Figures are written in the widget's
// locale(); colours follow the palette of the window it stands in.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace ui {

class Chart : public QWidget {
    Q_OBJECT
public:
    // A line through its points or, in a bar chart, one part of every
    // stacked bar: x the bar's index, y its amount.
    struct Series {
        QString name;
        QColor colour; // as on a light palette
        QList<QPointF> points;
        qreal width = 2;
        Qt::PenStyle style = Qt::SolidLine;
        bool markers = false;
    };

    // A value axis: the range drawn, `ticks` evenly spaced figures from low
    // to high, written with `decimals` places (-1: as many as the step needs).
    struct Axis {
        QString title;
        double low = 0;
        double high = 1;
        int ticks = 2;
        int decimals = -1;

        // The range widened to round steps (1, 2 or 5 times a power of ten)
        // for about `ticks` figures.
        static Axis nice(double low, double high, int ticks = 5);
        QList<double> values() const;
        int places() const;
    };

    // A label beneath the bars first to last.
    struct Category {
        QString label;
        int first = 0;
        int last = 0;
        // Shown before a plain label beside it that leaves no room for both
        // (a month with its year).
        bool key = false;
        bool operator==(const Category &o) const { return label == o.label && first == o.first && last == o.last; }
    };

    // A text and where it stands; a label that would run into the one
    // before it is left out, as is one that would leave the widget.
    struct Label {
        QString text;
        QRect rect;
    };

    // Where everything stands at the widget's present size: what is painted
    // and what tests read are the same.
    struct Parts {
        QRect title;
        QRect plot;
        QRect xTitle;
        QRect yTitle; // before turning: its height runs along the plot's
        QList<Label> xLabels;
        QList<Label> yLabels;
        QList<Label> legend; // one for each series, in order
    };

    explicit Chart(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return m_title; }

    // Lines over a value axis at the bottom.
    void setLines(const QList<Series> &series, const Axis &x, const Axis &y);
    // Stacked bars, one for each index, with labels beneath.
    void setStackedBars(const QList<Series> &series, const QList<Category> &categories, const Axis &y);
    bool bars() const { return m_bars; }
    int barCount() const;

    const QList<Series> &series() const { return m_series; }
    const QList<Category> &categories() const { return m_categories; }
    const Axis &xAxis() const { return m_x; }
    const Axis &yAxis() const { return m_y; }

    void setLegendVisible(bool visible);
    bool legendVisible() const { return m_legend; }

    // A series' colour as drawn on this widget's palette: on a dark one,
    // halfway to the text colour, so that it stands out from the ground.
    QColor drawnColour(const QColor &colour) const;

    Parts parts() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The palette changed, and with it drawnColour().
    void coloursChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString figure(const Axis &axis, double value) const;
    QFont titleFont() const;
    void drawSeries(QPainter &p, const QRect &plot) const;

    QString m_title;
    QList<Series> m_series;
    QList<Category> m_categories;
    Axis m_x;
    Axis m_y;
    bool m_bars = false;
    bool m_legend = false;
};

} // namespace ui
