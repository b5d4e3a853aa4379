/*
 * Lays out and paints the chart widget. parts() works out every rectangle at the widget's present
 * size, and paintEvent draws from that same result, so what is painted always matches what parts()
 * reports. setLines and setStackedBars each replace the series, the axes and the mode together,
 * then ask for a repaint. In bar mode the x range comes from barCount(), and drawSeries stacks
 * each series on the running totals of those before it. along() maps figures to pixels for both
 * layout and drawing, and drawnColour() lightens series colours on a dark ground.
 */
#include "gui/widgets/chart.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// 1, 2, 5 or 10 times a power of ten: the least at or above x when
// rounding up, else the nearest.
double niceNumber(double x, bool up)
{
    // Splits x into a mantissa f in [1,10) and its power of ten, e.g. 37 gives power 10 and f 3.7.
    // x must be positive, since log10 of zero or less is not finite; nice() ensures this by
    // padding.
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double f = x / power;
    double nice;
    // Rounding up, 3.7 becomes 5 (so 50). Rounding to nearest, 3.7 also gives 5 and 2.9 gives 2.
    if (up)
        nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    else
        nice = f < 1.5 ? 1 : f < 3 ? 2 : f < 7 ? 5 : 10;
    return nice * power;
}

QColor between(const QColor &a, const QColor &b)
{
    // An average of each channel. Alpha is not carried over, so the result is opaque.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// Where a figure stands along a length: 0 at low, `length` at high.
double along(const Chart::Axis &axis, double value, int length)
{
    const double span = axis.high - axis.low;
    // A zero or inverted span puts every value at the low end instead of dividing by zero.
    return span > 0 ? (value - axis.low) / span * length : 0;
}

constexpr double kBarWidth = 0.5; // of each bar's share of the width

} // namespace

Chart::Axis Chart::Axis::nice(double low, double high, int ticks)
{
    // The negated test also catches NaN bounds. For example, low = high = 50 becomes 49.5..50.5,
    // and low = high = 0 becomes -1..1.
    if (!(high > low)) {
        // One figure still needs a stretch of axis around it.
        const double pad = low == 0 ? 1 : std::abs(low) / 100;
        low -= pad;
        high += pad;
    }
    // With fewer than two ticks, the step below would divide by zero or by a negative count.
    ticks = std::max(ticks, 2);
    // Worked example: low 3, high 47, ticks 5. The range 44 rounds up to 50, and 50/4 = 12.5
    // rounds to the nearest nice step, 10. from = 0 and to = 5, so the axis runs 0..50 with 6
    // ticks; the count can differ from the one asked for.
    const double step = niceNumber(niceNumber(high - low, true) / (ticks - 1), false);
    // A hair's allowance, so that a bound already round stays where it is.
    const double from = std::floor(low / step + 1e-9);
    const double to = std::ceil(high / step - 1e-9);
    Axis axis;
    axis.low = from * step;
    axis.high = to * step;
    // lround absorbs a difference that lands a hair off a whole number.
    axis.ticks = int(std::lround(to - from)) + 1;
    return axis;
}

QList<double> Chart::Axis::values() const
{
    QList<double> out;
    // With fewer than two ticks (bar mode sets 0), no figures come out, so there are no grid lines
    // or x figures.
    if (ticks < 2)
        return out;
    const double step = (high - low) / (ticks - 1);
    for (int i = 0; i < ticks; ++i)
        out << low + step * i;
    return out;
}

int Chart::Axis::places() const
{
    if (decimals >= 0)
        return decimals;
    const double step = ticks < 2 ? 0 : (high - low) / (ticks - 1);
    // Places come from the step. A step of 0.5 gives floor(-0.30) = -1, so 1 place; a step of 20
    // gives 0 places. The 1e-6 keeps a step computed as 0.0999… at 1 place rather than 2.
    return step > 0 ? std::max(0, int(-std::floor(std::log10(step) + 1e-6))) : 0;
}

Chart::Chart(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The whole widget is painted: nothing beneath shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Chart::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void Chart::setLines(const QList<Series> &series, const Axis &x, const Axis &y)
{
    m_series = series;
    m_categories.clear();
    m_x = x;
    m_y = y;
    m_bars = false;
    update();
}

void Chart::setStackedBars(const QList<Series> &series, const QList<Category> &categories, const Axis &y)
{
    m_series = series;
    m_categories = categories;
    // m_bars must be set before barCount() is read below; otherwise it returns 0 and the x range
    // collapses to -0.5..-0.5.
    m_bars = true;
    // Each bar stands in the middle of its share of the width.
    m_x = Axis();
    // With 3 bars, x runs from -0.5 to 2.5, so bar i centres on i.
    m_x.low = -0.5;
    m_x.high = barCount() - 0.5;
    m_x.ticks = 0;
    m_y = y;
    update();
}

int Chart::barCount() const
{
    if (!m_bars)
        return 0;
    int count = 0;
    for (const Series &s : m_series)
        for (const QPointF &p : s.points)
            count = std::max(count, int(std::lround(p.x())) + 1);
    return count;
}

void Chart::setLegendVisible(bool visible)
{
    m_legend = visible;
    update();
}

QColor Chart::drawnColour(const QColor &colour) const
{
    const QColor ground = palette().color(QPalette::Base);
    // A ground with lightness below 128 counts as dark.
    return ground.lightness() < 128 ? between(colour, palette().color(QPalette::Text)) : colour;
}

QString Chart::figure(const Axis &axis, double value) const
{
    // No "-0" where a sum of steps falls a hair below zero.
    if (std::abs(value) < (axis.high - axis.low) * 1e-9)
        value = 0;
    return locale().toString(value, 'f', axis.places());
}

QFont Chart::titleFont() const
{
    QFont f = font();
    f.setBold(true);
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + 1);
    return f;
}

// Carves the widget from the outside in. The title comes off the top; the legend rows, x title and
// x labels come off the bottom; the y title and the widest y figure come off the left. Labels are
// then placed against the final plot. Each step uses only the area the earlier ones left, so their
// order matters.
Chart::Parts Chart::parts() const
{
    Parts l;
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const int gap = std::max(2, line / 4);
    const int tick = std::max(3, line / 4);
    QRect area = rect().adjusted(gap * 2, gap * 2, -gap * 2, -gap * 2);

    if (!m_title.isEmpty()) {
        l.title = QRect(area.left(), area.top(), area.width(), QFontMetrics(titleFont()).height());
        area.setTop(l.title.bottom() + 1 + gap);
    }

    if (m_legend) {
        // Entries side by side, as many rows as the width needs.
        const int box = fm.ascent();
        const int spacing = fm.averageCharWidth() * 3;
        QList<QList<int>> rows(1);
        QList<int> widths;
        int used = 0;
        for (const Series &s : m_series) {
            // A pixel to spare: the advance is rounded, and eliding counts exactly.
            const int w = std::min(box + gap + fm.horizontalAdvance(s.name) + 1, area.width());
            // A new row starts only when the current one already holds an entry, so no row is ever
            // left empty.
            if (!rows.last().isEmpty() && used + spacing + w > area.width()) {
                rows.append(QList<int>());
                used = 0;
            }
            used += (rows.last().isEmpty() ? 0 : spacing) + w;
            rows.last() << int(widths.size());
            widths << w;
        }
        // Legend rows sit at the bottom; with 2 rows and a line height of 16, they take the lowest
        // 32 pixels, and the area stops a gap above them.
        int top = area.bottom() + 1 - int(rows.size()) * line;
        area.setBottom(top - 1 - gap);
        l.legend.resize(widths.size());
        for (const QList<int> &row : std::as_const(rows)) {
            int total = 0;
            for (int i : row)
                total += (total ? spacing : 0) + widths.at(i);
            // Centres the row: its left edge sits at half of the width it leaves unused.
            int x = area.left() + (area.width() - total) / 2;
            for (int i : row) {
                l.legend[i] = {m_series.at(i).name, QRect(x, top, widths.at(i), line)};
                x += widths.at(i) + spacing;
            }
            top += line;
        }
    }

    int xTitleTop = -1;
    if (!m_x.title.isEmpty()) {
        xTitleTop = area.bottom() + 1 - line;
        area.setBottom(xTitleTop - 1);
    }
    const int xLabelTop = area.bottom() + 1 - line;
    // Space for one line of x labels plus the tick is reserved even when no label ends up fitting.
    area.setBottom(xLabelTop - 1 - tick);

    int yTitleLeft = -1;
    if (!m_y.title.isEmpty()) {
        yTitleLeft = area.left();
        area.setLeft(area.left() + line + gap);
    }
    const QList<double> yValues = m_y.values();
    QStringList yTexts;
    int yWidth = 0;
    for (double v : yValues) {
        yTexts << figure(m_y, v);
        yWidth = std::max(yWidth, fm.horizontalAdvance(yTexts.last()));
    }
    // The left margin follows the widest y figure, so every figure can right-align against the
    // tick.
    area.setLeft(area.left() + yWidth + tick + gap);

    // Room for half of the last figure beyond the plot's right edge, and half
    // a line above its top for the highest.
    const QList<double> xValues = m_x.values();
    QStringList xTexts;
    for (double v : xValues)
        xTexts << figure(m_x, v);
    const int rightRoom = xTexts.isEmpty() ? 0 : fm.horizontalAdvance(xTexts.last()) / 2;
    // Shrinks only by what the last label's half-width exceeds beyond the outer margin, which is
    // already 2*gap.
    area.setRight(area.right() - std::max(0, rightRoom - gap * 2));
    area.setTop(area.top() + line / 2);
    // On a tiny widget the plot is kept at least 1x1 pixel.
    if (area.width() < 1)
        area.setWidth(1);
    if (area.height() < 1)
        area.setHeight(1);
    l.plot = area;

    if (xTitleTop >= 0)
        l.xTitle = QRect(area.left(), xTitleTop, area.width(), line);
    if (yTitleLeft >= 0)
        l.yTitle = QRect(yTitleLeft, area.top(), line, area.height());

    // From the bottom up, each figure kept only clear of the one kept before.
    const QRect whole = rect();
    int lastTop = whole.bottom() + 1;
    for (qsizetype i = 0; i < yValues.size(); ++i) {
        // Using height-1 maps the axis high to plot.top() exactly.
        const int y = area.bottom() - int(std::lround(along(m_y, yValues.at(i), area.height() - 1)));
        const int w = fm.horizontalAdvance(yTexts.at(i));
        const QRect r(area.left() - tick - gap - w, y - line / 2, w, line);
        // Values rise, so each label must end above the last one kept. lastTop starts below the
        // widget, so the lowest label is kept whenever it lies inside.
        if (r.bottom() < lastTop && whole.contains(r)) {
            l.yLabels << Label{yTexts.at(i), r};
            lastTop = r.top();
        }
    }
    // From the left, each label kept only clear of the one kept before.
    QList<bool> keys; // of the labels kept
    const auto placeX = [&](const QString &text, double at, bool key) {
        const int x = area.left() + int(std::lround(along(m_x, at, area.width() - 1)));
        const int w = fm.horizontalAdvance(text);
        const QRect r(x - w / 2, xLabelTop, w, line);
        const auto clear = [&] {
            return l.xLabels.isEmpty() ? whole.left() : l.xLabels.last().rect.right() + fm.averageCharWidth();
        };
        // A key label pushes out the plain ones before it in its way.
        while (key && r.left() < clear() && !keys.isEmpty() && !keys.last()) {
            l.xLabels.removeLast();
            keys.removeLast();
        }
        // A label is kept only if it clears the last kept one by an average character width and
        // ends inside the widget; otherwise it is dropped, never shifted.
        if (r.left() >= clear() && r.right() <= whole.right()) {
            l.xLabels << Label{text, r};
            keys << key;
        }
    };
    if (m_bars) {
        for (const Category &c : m_categories)
            placeX(c.label, (c.first + c.last) / 2.0, c.key);
    } else {
        for (qsizetype i = 0; i < xValues.size(); ++i)
            placeX(xTexts.at(i), xValues.at(i), false);
    }
    return l;
}

void Chart::drawSeries(QPainter &p, const QRect &plot) const
{
    const auto at = [&](const QPointF &v) {
        return QPointF(plot.left() + along(m_x, v.x(), plot.width() - 1),
                       plot.bottom() - along(m_y, v.y(), plot.height() - 1));
    };
    if (m_bars) {
        const int count = barCount();
        if (count == 0)
            return;
        // Half of each bar's share, at least 1 pixel: a 400-pixel plot with 8 bars gives 25-pixel
        // bars.
        const double width = std::max(1.0, double(plot.width()) / count * kBarWidth);
        // Running total per bar index; series order is the stacking order from the bottom up.
        QList<double> base(count, 0.0);
        p.setPen(Qt::NoPen);
        for (const Series &s : m_series) {
            p.setBrush(drawnColour(s.colour));
            for (const QPointF &v : s.points) {
                const int i = int(std::lround(v.x()));
                // Points at negative indexes are skipped; an index past the end cannot occur
                // because count covers the highest.
                if (i < 0)
                    continue;
                const QPointF top = at({double(i), base.at(i) + v.y()});
                const QPointF bottom = at({double(i), base.at(i)});
                p.drawRect(QRectF(top.x() - width / 2, top.y(), width, bottom.y() - top.y()));
                base[i] += v.y();
            }
        }
        return;
    }
    for (const Series &s : m_series) {
        const QColor colour = drawnColour(s.colour);
        QPen pen(colour, s.width, s.style, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPolygonF line;
        for (const QPointF &v : s.points)
            line << at(v);
        // In pieces: the outline of a wide pen around a long line is built
        // whole before it is filled, some hundred kilobytes for a log's
        // worth of fuel-ups. Round ends make the pieces meet as one line.
        constexpr qsizetype kPiece = 64;
        // Each piece draws kPiece+1 points, starting on the last point of the one before, so the
        // pieces share an end. A line of one point draws nothing here, though markers still do.
        for (qsizetype from = 0; from + 1 < line.size(); from += kPiece)
            p.drawPolyline(line.constData() + from, int(std::min(kPiece + 1, line.size() - from)));
        if (s.markers) {
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            // Marker radius is twice the pen width, at least 3 pixels.
            const double r = std::max(3.0, s.width * 2);
            for (const QPointF &point : std::as_const(line))
                p.drawEllipse(point, r, r);
        }
    }
}

void Chart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ground = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    const QColor axisLine = between(ground, text);
    const QColor gridLine = between(ground, axisLine);
    p.fillRect(rect(), ground);
    p.setPen(axisLine);
    // The half-pixel inset keeps the 1-pixel frame wholly inside the widget.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // The layout is recomputed on each paint from the current size, font and locale.
    const Parts l = parts();
    const QRect &plot = l.plot;
    const QFontMetrics fm = fontMetrics();

    // Light lines at each figure of the axes, the axes themselves darker.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(gridLine);
    for (const double v : m_y.values()) {
        const int y = plot.bottom() - int(std::lround(along(m_y, v, plot.height() - 1)));
        p.drawLine(plot.left(), y, plot.right(), y);
    }
    for (const double v : m_x.values()) {
        const int x = plot.left() + int(std::lround(along(m_x, v, plot.width() - 1)));
        p.drawLine(x, plot.top(), x, plot.bottom());
    }
    p.setPen(axisLine);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());

    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    // The clip reaches 8 pixels beyond the plot, so markers and wide pens at the edges are not
    // cut, while points outside the axis range still cannot spill over the labels.
    p.setClipRect(plot.adjusted(-8, -8, 8, 8));
    drawSeries(p, plot);
    p.restore();

    p.setPen(text);
    p.setBrush(Qt::NoBrush);
    for (const Label &label : l.yLabels)
        p.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    for (const Label &label : l.xLabels)
        p.drawText(label.rect, Qt::AlignCenter, label.text);
    if (!l.xTitle.isNull())
        p.drawText(l.xTitle, Qt::AlignCenter, fm.elidedText(m_x.title, Qt::ElideRight, l.xTitle.width()));
    if (!l.yTitle.isNull()) {
        // Read from the bottom up, along the axis.
        p.save();
        // Rotates about the title's centre; turned swaps width and height so the text runs along
        // the plot's height.
        p.translate(QRectF(l.yTitle).center());
        p.rotate(-90);
        const QRect turned(-l.yTitle.height() / 2, -l.yTitle.width() / 2, l.yTitle.height(), l.yTitle.width());
        p.drawText(turned, Qt::AlignCenter, fm.elidedText(m_y.title, Qt::ElideRight, turned.width()));
        p.restore();
    }
    for (qsizetype i = 0; i < l.legend.size(); ++i) {
        const QRect &r = l.legend.at(i).rect;
        const int box = fm.ascent();
        // The swatch uses the same drawnColour as the series. Legend entry i matches m_series
        // entry i by index.
        p.fillRect(QRect(r.left(), r.center().y() - box / 2, box, box), drawnColour(m_series.at(i).colour));
        const QRect words = r.adjusted(box + std::max(2, fm.height() / 4), 0, 0, 0);
        p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(l.legend.at(i).text, Qt::ElideRight, words.width()));
    }
    if (!l.title.isNull()) {
        // The title font is set last, after every other text has been drawn in the widget's own
        // font.
        p.setFont(titleFont());
        p.drawText(l.title, Qt::AlignCenter, p.fontMetrics().elidedText(m_title, Qt::ElideRight, l.title.width()));
    }
}

void Chart::changeEvent(QEvent *event)
{
    // The palette and the font are seen to by QWidget; figures follow the locale.
    if (event->type() == QEvent::LocaleChange)
        update();
    QWidget::changeEvent(event);
    // Emitted after QWidget has handled the change, so listeners see the new palette in
    // drawnColour().
    if (event->type() == QEvent::PaletteChange)
        emit coloursChanged();
}

QSize Chart::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    // Both hints scale with the font, so the chart grows with larger text.
    return {fm.averageCharWidth() * 64, fm.height() * 20};
}

QSize Chart::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.averageCharWidth() * 24, fm.height() * 10};
}

} // namespace ui
