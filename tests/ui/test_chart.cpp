/*
 * Checks ui::Chart mostly through the geometry it reports rather than through pixels. Axis::nice
 * widens a range from low to high so that it runs in round steps, and values() and places() give
 * the tick figures and the number of decimals that follow from it. After setLines or
 * setStackedBars and a resize, parts() returns the plot rectangle and the axis labels, each as
 * text with a rectangle. The tests compare those labels for locale, overlap and position. One test
 * grabs the drawn image to check the background and the adjusted series colour.
 */
#include "gui/widgets/chart.h"

#include <QImage>
#include <QLocale>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

using Axis = ui::Chart::Axis;

TEST(ChartAxis, widensToRoundStepsThatHoldTheRange)
{
    // The ticks count includes both ends. So {10300, 12700} widens to 10000..13000 in steps of
    // 1000 and gives four values: 10000, 11000, 12000 and 13000. The places field is the number of
    // decimals the step needs, which is one for the steps of 0.5 and 0.1 below.
    struct Case {
        double low, high;
        double niceLow, niceHigh;
        int ticks;
        int places;
    };
    const Case cases[] = {
        {10300, 12700, 10000, 13000, 4, 0}, // odometer readings
        {23, 34, 20, 35, 4, 0},             // miles per gallon, two either side
        {0, 517, 0, 600, 4, 0},             // a month's cost and a tenth more
        {6, 10.08, 6, 11, 6, 0},
        {0.3, 1.6, 0, 2, 5, 1},
        {0.3, 0.7, 0.3, 0.7, 5, 1}, // bounds already round are not passed by a hair
        {40, 60, 40, 60, 5, 0},
    };
    for (const Case &c : cases) {
        const Axis a = Axis::nice(c.low, c.high);
        const std::string where = std::to_string(c.low) + ".." + std::to_string(c.high);
        EXPECT_DOUBLE_EQ(a.low, c.niceLow) << where;
        // The high end is compared within 1e-9 rather than exactly, so a bound such as 0.7 that
        // carries a floating-point rounding error still passes.
        EXPECT_NEAR(a.high, c.niceHigh, 1e-9) << where;
        EXPECT_EQ(a.ticks, c.ticks) << where;
        EXPECT_EQ(a.places(), c.places) << where;
        // values() must give exactly ticks figures, starting at low and ending at high, so that
        // the labels agree with the axis bounds.
        const QList<double> values = a.values();
        ASSERT_EQ(values.size(), c.ticks) << where;
        EXPECT_DOUBLE_EQ(values.first(), a.low);
        EXPECT_NEAR(values.last(), a.high, 1e-9);
    }
}

// One reading, or none but zero: still an axis with room on both sides.
TEST(ChartAxis, aSingleFigureGetsAStretchAroundIt)
{
    // Zero is among the readings so that a range of no width at zero must also give finite bounds
    // and at least two ticks, not only a range around a positive figure.
    for (double v : {45300.0, 0.0, 28.4}) {
        const Axis a = Axis::nice(v, v);
        EXPECT_LT(a.low, v);
        EXPECT_GT(a.high, v);
        EXPECT_GE(a.ticks, 2);
        EXPECT_TRUE(std::isfinite(a.low) && std::isfinite(a.high));
    }
}

QStringList texts(const QList<ui::Chart::Label> &labels)
{
    QStringList out;
    for (const ui::Chart::Label &l : labels)
        out << l.text;
    return out;
}

// The German locale groups thousands with a dot. The range 0..1400 widens to 0..1500 in steps of
// 500, which gives four labels, with 1.000 and 1.500 grouped. With OmitGroupSeparator the mileage
// labels lose the dot, and the first rate label is written with a decimal comma.
TEST(Chart, writesFiguresInItsLocale)
{
    ui::Chart chart;
    chart.resize(800, 400);
    QLocale german(QLocale::German, QLocale::Germany);
    chart.setLocale(german);
    Axis money = Axis::nice(0, 1400);
    money.decimals = 0;
    chart.setStackedBars({{QStringLiteral("Fuel"), Qt::red, {{0, 1400}}}}, {{QStringLiteral("Jan."), 0, 0}}, money);
    EXPECT_EQ(texts(chart.parts().yLabels), (QStringList{"0", "500", "1.000", "1.500"}));

    german.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(german);
    chart.setLines({{QStringLiteral("Each fuel-up"), Qt::red, {{44000, 0.5}, {46000, 1.5}}}}, Axis::nice(44000, 46000),
                   Axis::nice(0.5, 1.5));
    EXPECT_EQ(texts(chart.parts().xLabels), (QStringList{"44000", "44500", "45000", "45500", "46000"}));
    EXPECT_EQ(texts(chart.parts().yLabels).first(), QStringLiteral("0,4"));
}

// As many figures as fit, none over another nor beyond the edge.
TEST(Chart, leavesOutLabelsThatDoNotFit)
{
    ui::Chart chart;
    Axis readings;
    readings.low = 100000;
    readings.high = 200000;
    readings.ticks = 11;
    readings.decimals = 0;
    chart.setLines({{QString(), Qt::red, {{100000, 1}, {200000, 2}}}}, readings, Axis::nice(0, 2));
    // The axis is set by hand to 11 ticks of 10000 each. At 1400 pixels all eleven six-digit
    // labels fit. At 220 pixels some must go, yet the first label, 100000, stays and at least two
    // remain.
    for (const int width : {1400, 220}) {
        chart.resize(width, 300);
        const ui::Chart::Parts l = chart.parts();
        if (width == 1400) {
            EXPECT_EQ(l.xLabels.size(), 11);
        } else {
            EXPECT_LT(l.xLabels.size(), 11);
        }
        ASSERT_GE(l.xLabels.size(), 2) << width;
        EXPECT_EQ(l.xLabels.first().text, chart.locale().toString(100000.0, 'f', 0));
        for (qsizetype i = 0; i < l.xLabels.size(); ++i) {
            EXPECT_TRUE(chart.rect().contains(l.xLabels.at(i).rect)) << width;
            if (i > 0) {
                // The comparison is strictly less, so neighbouring labels may neither overlap nor
                // touch.
                EXPECT_LT(l.xLabels.at(i - 1).rect.right(), l.xLabels.at(i).rect.left()) << width;
            }
        }
        EXPECT_TRUE(l.plot.isValid());
        EXPECT_TRUE(chart.rect().contains(l.plot));
    }
}

// A year's label stands under the middle of its own months' bars.
TEST(Chart, centresCategoryLabelsUnderTheirBars)
{
    ui::Chart chart;
    chart.resize(600, 300);
    ui::Chart::Series bars{QStringLiteral("Fuel"), Qt::red, {}};
    for (int i = 0; i < 12; ++i)
        bars.points << QPointF(i, 10);
    chart.setStackedBars({bars}, {{QStringLiteral("2025"), 0, 1}, {QStringLiteral("2026"), 2, 11}}, Axis::nice(0, 10));
    EXPECT_EQ(chart.barCount(), 12);
    const ui::Chart::Parts l = chart.parts();
    ASSERT_EQ(texts(l.xLabels), (QStringList{"2025", "2026"}));
    // Each of the 12 bars takes a twelfth of the plot width. Bars 0 and 1 span shares 0 to 2, so
    // their middle is at 1. Bars 2 to 11 span shares 2 to 12, so their middle is at 7. Both are
    // checked within 2 pixels.
    const double share = double(l.plot.width()) / 12;
    EXPECT_NEAR(l.xLabels.at(0).rect.center().x(), l.plot.left() + share, 2);
    EXPECT_NEAR(l.xLabels.at(1).rect.center().x(), l.plot.left() + share * 7, 2);
}

// Where the months' labels crowd, a month with its year stays and the
// plain month before it gives way: the year is never the label lost.
TEST(Chart, aMonthWithItsYearKeepsItsLabel)
{
    ui::Chart chart;
    ui::Chart::Series bars{QStringLiteral("Fuel"), Qt::red, {}};
    QList<ui::Chart::Category> months;
    const QStringList names{"Aug 2025", "Sep", "Oct", "Nov", "Dec", "Jan 2026", "Feb", "Mar", "Apr", "May", "Jun", "Jul"};
    for (int i = 0; i < names.size(); ++i) {
        bars.points << QPointF(i, 10);
        // The fourth field is set only for names that contain a space, which are the ones that
        // carry a year and must be kept when labels give way.
        months << ui::Chart::Category{names.at(i), i, i, names.at(i).contains(u' ')};
    }
    chart.setStackedBars({bars}, months, Axis::nice(0, 10));
    for (const int width : {1200, 330}) {
        chart.resize(width, 300);
        const QStringList shown = texts(chart.parts().xLabels);
        EXPECT_TRUE(shown.contains(QStringLiteral("Aug 2025"))) << width;
        EXPECT_TRUE(shown.contains(QStringLiteral("Jan 2026"))) << width << shown.join(u',').toStdString();
        if (width == 1200) {
            EXPECT_EQ(shown, names);
        } else {
            EXPECT_LT(shown.size(), names.size());
        }
    }
}

// On a dark palette the ground is the palette's and the series are
// lightened halfway to the text colour, in the key and in the picture.
TEST(Chart, drawsInThePalettesColours)
{
    const QColor purple(0xC0, 0x00, 0xC0);
    ui::Chart chart;
    chart.resize(400, 300);
    chart.setLegendVisible(true);
    chart.setStackedBars({{QStringLiteral("Fuel"), purple, {{0, 10}, {1, 8}}}}, {}, Axis::nice(0, 10));
    EXPECT_EQ(chart.drawnColour(purple), purple);

    QPalette dark = chart.palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(224, 224, 224));
    chart.setPalette(dark);
    // Halfway from purple (192, 0, 192) to the text colour (224, 224, 224) gives (208, 112, 208),
    // which is D0 70 D0.
    const QColor lightened(0xD0, 0x70, 0xD0);
    EXPECT_EQ(chart.drawnColour(purple), lightened);

    // Every pixel of the grabbed picture is tested for an exact match. Many lightened pixels and
    // no raw ones show that both the key and the bars use the adjusted colour.
    const QImage picture = chart.grab().toImage();
    const QPoint inside = chart.parts().plot.topLeft() + QPoint(2, 2);
    EXPECT_EQ(picture.pixelColor(inside), QColor(30, 30, 32));
    int lightenedPixels = 0, rawPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            lightenedPixels += c == lightened;
            rawPixels += c == purple;
        }
    EXPECT_GT(lightenedPixels, 100);
    EXPECT_EQ(rawPixels, 0);
}

} // namespace
