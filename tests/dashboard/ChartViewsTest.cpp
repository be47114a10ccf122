#include "ui/ChartRig.h"
#include "dashboard/DailyChart.h"
#include "dashboard/Heatmap.h"
#include "ui/ChartLooks.h"
#include "ui/ChartOverlay.h"
#include "ui/HourlyChart.h"
#include "ui/HoverCard.h"

#include <gtest/gtest.h>

#include <map>
#include <ranges>

namespace {

struct ChartViews : ThemeTestBase, ChartTexts {
    InterfaceText texts{world.defaults, translations, words};

    // The chart and its card as they reach the screen, on the window's background.
    QImage picture(QWidget& widget, QSize size, qreal ratio = 2)
    {
        return renderWidget(widget, ratio, size, theme.color(theme.palette().background));
    }
    QColor accent() const { return theme.color(theme.palette().accent); }
};

WeeklyRhythm sampleRhythm()
{
    WeeklyRhythm rhythm;
    for (int r = 0; r < 7; ++r) {
        rhythm.days[size_t(r)] = r == 5 ? 0 : 4;
        for (int h = 0; h < 24; ++h) {
            const bool work = r < 5 && h >= 9 && h < 18 && h != 12;
            const double evening = h >= 20 && h <= 22 ? 120.0 : 0.0;
            rhythm.presses[size_t(r)][size_t(h)] = r == 5 ? 0 : work ? 300 + 90 * ((r + h) % 5) : evening;
            rhythm.active[size_t(r)][size_t(h)] = work ? 2400 + 100 * (h % 7) : evening > 0 ? 1200 : 0;
        }
    }
    return rhythm;
}

} // namespace

TEST_F(ChartViews, HourlyChartEmphasisesTheCurrentHour)
{
    QList<qint64> hours(24, 0);
    for (int h = 8; h < 19; ++h)
        hours[h] = 200 + 60 * ((h * 7) % 11);
    HourlyChart chart(theme, hours, 14);
    const QImage image = picture(chart, QSize(240, 56), 1);
    // Bar 14 fills its band's middle in full accent; bar 9 at half, over the background.
    const auto bars = HourlyChartLook::bars(hours, 14, QSizeF(240, 56));
    EXPECT_TRUE(near(pixelAt(image, bars[14].rect.center() + QPointF(0, bars[14].rect.height() / 4)), accent(), 4));
    EXPECT_FALSE(near(pixelAt(image, bars[9].rect.center() + QPointF(0, bars[9].rect.height() / 4)), accent(), 30));
    chart.setCurrentHour(std::nullopt);
    EXPECT_EQ(chart.currentHour(), std::nullopt);

    for (const bool dark : {false, true}) {
        world.setDark(dark);
        HourlyChart panel(theme, hours, 14);
        saveToGallery(picture(panel, QSize(300, 56)),
                      dark ? QStringLiteral("hourly-chart-dark.png") : QStringLiteral("hourly-chart-light.png"));
    }
}

TEST_F(ChartViews, AnHourlyChartWithoutPressesShowsALineAlongTheBarsFoot)
{
    HourlyChart chart(theme, QList<qint64>(24, 0), 9);
    const QImage image = picture(chart, QSize(240, 56), 1);
    const QColor line = theme.color(theme.palette().divider);
    const QColor background = theme.color(theme.palette().background);
    EXPECT_TRUE(near(pixelAt(image, {120, 55}), line, 4));
    EXPECT_TRUE(near(pixelAt(image, {120, 30}), background, 4));
    saveToGallery(picture(chart, QSize(300, 56)), QStringLiteral("hourly-chart-empty-light.png"));
}

TEST_F(ChartViews, DailyChartHoverSelectsADayAndKeepsItsCardInside)
{
    DailyChart chart(theme, texts, chartDays(14), 1234.5);
    chart.resize(600, 220);
    EXPECT_EQ(chart.averageText(), QStringLiteral("avg 1,235"));
    const QStringList dates = chart.dateLabels();
    ASSERT_EQ(dates.size(), 14);
    EXPECT_EQ(dates[0], QStringLiteral("feb 17"));
    EXPECT_TRUE(dates[1].isEmpty());
    EXPECT_EQ(dates[12], QStringLiteral("mar 1"));

    const QRectF plot = chart.plot();
    ASSERT_FALSE(plot.isEmpty());
    chart.hoverAt(QPointF(plot.right() - 2, 100));  // the newest day, on the right edge
    EXPECT_EQ(chart.selection(), QDate(2026, 3, 2));
    EXPECT_EQ(chart.selectedIndex(), 13);
    ASSERT_TRUE(chart.overlay()->cardShown());
    const QRect card = chart.overlay()->cardGeometry();
    EXPECT_GE(card.left(), 0);
    EXPECT_LE(card.right(), chart.width());
    EXPECT_EQ(chart.tooltip()->title(), QStringLiteral("mon, mar 2"));
    ASSERT_EQ(chart.tooltip()->lines().size(), 2);
    EXPECT_EQ(chart.tooltip()->lines()[1].label, QStringLiteral("typing"));

    // New points without that day: no line, no card.
    chart.setPoints(chartDays(14).mid(0, 10), 0);
    EXPECT_FALSE(chart.selectedIndex());
    EXPECT_FALSE(chart.overlay()->cardShown());
    EXPECT_FALSE(chart.averageText());
    chart.hoverEnded();
    EXPECT_FALSE(chart.selection());

    // Without points nothing is hovered; without room, nothing either.
    chart.setPoints({}, 900);
    chart.hoverAt(QPointF(300, 100));
    EXPECT_FALSE(chart.selection());
    chart.resize(10, 10);
    chart.hoverAt(QPointF(5, 5));
    EXPECT_FALSE(chart.selection());
    EXPECT_EQ(chart.marks(), (QList<double>{0, 5, 10}));
}

TEST_F(ChartViews, DailyChartPictures)
{
    for (const bool dark : {false, true})
        for (const int count : {14, 30, 90}) {
            world.setDark(dark);
            DailyChart chart(theme, texts, chartDays(count), 1900);
            chart.resize(640, 220);
            if (count != 30) {
                chart.hoverAt(chart.plot().topLeft() + QPointF(chart.plot().width() * (count == 14 ? 0.55 : 0.98), 50));
                chart.overlay()->settle();
            }
            const QImage image = picture(chart, QSize(640, 220));
            saveToGallery(image, QStringLiteral("daily-chart-%1-%2.png").arg(count).arg(dark ? "dark" : "light"));
            if (count != 30)
                continue;
            // Without a card over them, the bars stand in the order of the days' presses.
            std::map<qint64, qreal> heights;
            for (qsizetype i = 0; i < count; ++i)
                heights[chart.points()[i].total()] =
                    barHeight(image, DailyChartLook::bar(chart.plot(), i, count, 0, 1).left() + 1, chart.plot());
            std::vector<qreal> tallness;  // in the order of the totals
            for (const auto& [total, height] : heights)
                tallness.push_back(height);
            EXPECT_TRUE(std::is_sorted(tallness.begin(), tallness.end())) << (dark ? "dark" : "light");
        }
}

TEST_F(ChartViews, HeatmapHoverFollowsCells)
{
    Heatmap heatmap(theme, texts, sampleRhythm(), 6, 18, 3);
    heatmap.resize(600, heatmap.sizeHint().height());
    EXPECT_NEAR(heatmap.cellWidth(), 20.29, 0.005);
    EXPECT_EQ(heatmap.legendText(), QStringLiteral("more \u00B7 up to 660 an hour"));

    heatmap.hoverAt(QPointF(30, 60));  // the weekday labels
    EXPECT_FALSE(heatmap.hovered());
    heatmap.hoverAt(QPointF(44 + 23.29 * 23 + 2, 22 + 2));
    EXPECT_EQ(heatmap.hovered(), (Heatmap::Cell{0, 23}));
    ASSERT_TRUE(heatmap.overlay()->cardShown());
    EXPECT_EQ(heatmap.card()->texts().header, QStringLiteral("monday \u00B7 23:00 \u2013 00:00"));
    // Row 0 opens below its cell; the card stays inside the grid's width on the trailing side.
    EXPECT_GT(heatmap.overlay()->cardGeometry().top(), 22 + 18);
    EXPECT_LE(heatmap.overlay()->cardGeometry().right(), 600 + 16);

    heatmap.hoverAt(QPointF(44 + 23.29 * 10 + 5, 22 + 21 * 5 + 5));  // Saturday: no days counted
    EXPECT_EQ(heatmap.hovered(), (Heatmap::Cell{5, 10}));
    EXPECT_FALSE(heatmap.card()->texts().mean);
    EXPECT_EQ(heatmap.card()->texts().detail, QStringLiteral("no saturdays in the last 4 weeks"));
    EXPECT_LT(heatmap.overlay()->cardGeometry().bottom(), 22 + 21 * 5);  // above the cell

    heatmap.hoverAt(QPointF(300, heatmap.gridHeight() + 5));  // the legend
    EXPECT_FALSE(heatmap.hovered());
    EXPECT_FALSE(heatmap.overlay()->cardShown());

    // Narrower than its labels: no cells, no crash.
    heatmap.resize(40, heatmap.height());
    heatmap.hoverAt(QPointF(39, 40));
    EXPECT_FALSE(heatmap.hovered());
    EXPECT_FALSE(picture(heatmap, QSize(40, heatmap.height())).isNull());
}

TEST_F(ChartViews, HeatmapPictures)
{
    for (const bool dark : {false, true}) {
        world.setDark(dark);
        Heatmap heatmap(theme, texts, sampleRhythm(), 2, 18, 3);
        const QSize size(640, heatmap.sizeHint().height());
        heatmap.resize(size);
        const QImage image = picture(heatmap, size);
        saveToGallery(image, QStringLiteral("heatmap-%1.png").arg(dark ? "dark" : "light"));
        // The quiet Saturday is bare track where a Tuesday's working morning is shaded.
        const auto cell = [&](int row) { return pixelAt(image, RhythmLook::cell(row, 10, heatmap.cellWidth(), 18, 3).center()); };
        const QColor track = theme.color(theme.palette().track);
        EXPECT_TRUE(near(cell(5), track) && !near(cell(1), track, 8)) << (dark ? "dark" : "light");
        heatmap.hoverAt(RhythmLook::cell(4, 15, heatmap.cellWidth(), 18, 3).center());
        heatmap.overlay()->settle();
        saveToGallery(picture(heatmap, size), QStringLiteral("heatmap-hovered-%1.png").arg(dark ? "dark" : "light"));
    }
}

TEST_F(ChartViews, OverlayFadesInOnlyWhenTheCardAppears)
{
    QWidget chart;
    chart.resize(300, 200);
    auto* content = new QWidget;
    content->setFixedSize(80, 30);
    ChartOverlay overlay(theme, content, &chart);
    EXPECT_FALSE(overlay.cardShown());
    overlay.showAt(QPointF(10, 10));
    EXPECT_TRUE(overlay.cardShown());
    EXPECT_LT(overlay.opacity(), 0.5);  // just appeared: fading in
    overlay.settle();
    EXPECT_DOUBLE_EQ(overlay.opacity(), 1);
    overlay.showAt(QPointF(60, 10));    // moved: no second fade
    EXPECT_DOUBLE_EQ(overlay.opacity(), 1);
    EXPECT_EQ(overlay.cardGeometry().left(), 60);
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    chart.resize(500, 300);
    overlay.showAt(QPointF(400, 250));
    EXPECT_EQ(overlay.size(), QSize(500, 300));
    overlay.hideCard();
    EXPECT_FALSE(overlay.cardShown());
}
