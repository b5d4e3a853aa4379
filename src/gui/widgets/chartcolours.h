#pragma once
// A chart drawn in the colours of the window it stands in, so that it reads
// on a light and on a dark palette alike. Header only: the screens that draw
// charts link Qt Charts, the shared helpers do not.
#include <QPalette>
#include <QPen>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QXYSeries>

namespace ui {

// The chart's ground, texts and lines from the palette; on a dark one the
// series' own hues are lightened halfway to the text colour, as the title
// colours are.
inline void useWindowColours(QChart *chart, const QPalette &palette)
{
    const QColor ground = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = ground.lightness() < 128;
    const auto between = [](const QColor &a, const QColor &b) {
        return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
    };
    chart->setBackgroundBrush(ground);
    chart->setBackgroundPen(QPen(between(ground, text)));
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    // A legend cut short for room tells its whole text on the tool tip.
    chart->legend()->setShowToolTips(true);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(between(ground, text));
        axis->setGridLineColor(between(ground, between(ground, text)));
    }
    if (!dark)
        return;
    for (QAbstractSeries *series : chart->series()) {
        if (auto *line = qobject_cast<QXYSeries *>(series)) {
            QPen pen = line->pen();
            pen.setColor(between(pen.color(), text));
            line->setPen(pen);
            line->setColor(pen.color());
        } else if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets())
                set->setColor(between(set->color(), text));
        }
    }
}

} // namespace ui
