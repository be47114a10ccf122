#include "KeysViewRig.h"
#include "dashboard/HeatmapLook.h"
#include "dashboard/KeyTooltip.h"
#include "dashboard/KeyboardHeatmap.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

namespace {

struct HeatmapView : KeysViewRig {
    KeyboardHeatmap map{theme, KeyboardHeatmap::Services{names, &layout, fmt, render, work.later()}};
    HeatmapView() { map.resize(600, map.heightForWidth(600)); }
    QPointF centreOf(int code) const
    {
        const auto& spots = map.isIso() ? KeyboardLayout::iso() : KeyboardLayout::ansi();
        const auto spot = std::find_if(spots.begin(), spots.end(), [code](const KeySpot& s) { return s.code == code; });
        return spot->rects.first().center() * map.unit();
    }
};

QHash<qint64, qint64> dayCounts()
{
    // A morning of typing: the home row and space busy, a few shortcuts' letters.
    QHash<qint64, qint64> counts{{49, 1800}, {14, 1200}, {0, 800}, {1, 700}, {2, 650}, {3, 500}, {31, 900},
                                 {45, 600},  {17, 750},  {15, 640}, {34, 520}, {8, 300}, {9, 280}, {51, 410},
                                 {36, 220},  {56, 260},  {55, 330}, {48, 120}, {123, 60}, {53, 12}, {18, 40}};
    return counts;
}

} // namespace

TEST_F(HeatmapView, HoverRevealsCountsAndLeavingHidesThemLater)
{
    map.setCounts(dayCounts(), std::nullopt);
    map.show();
    map.hoverAt(centreOf(0));
    EXPECT_TRUE(map.showsCounts());
    ASSERT_TRUE(map.hovered());
    EXPECT_TRUE(map.tooltipShown());
    EXPECT_EQ(map.tooltip()->texts().name, QStringLiteral("a"));
    map.leave();
    EXPECT_FALSE(map.hovered());
    EXPECT_FALSE(map.tooltipShown());
    work.advance(1.0);
    map.hoverAt(centreOf(1));  // back within 1.5 s: the counts stay
    work.advance(2.0);
    EXPECT_TRUE(map.showsCounts());
    map.leave();
    work.advance(1.49);
    EXPECT_TRUE(map.showsCounts());
    work.advance(0.01);
    EXPECT_FALSE(map.showsCounts());
}

TEST_F(HeatmapView, TooltipFiguresAndTheBlankKey)
{
    map.setCounts({{0, 40}, {1, 40}, {2, 10}, {3, 0}}, std::nullopt);
    map.show();
    map.hoverAt(centreOf(2));
    EXPECT_EQ(map.tooltip()->texts().rank, QStringLiteral("#3 of 4"));
    EXPECT_EQ(map.tooltip()->texts().share, fmt.share(10, 90));
    map.hoverAt(centreOf(3));
    EXPECT_FALSE(map.tooltip()->texts().rank);
    EXPECT_FALSE(map.tooltip()->texts().count);
    EXPECT_FALSE(map.tooltip()->texts().swatch);
    // The blank key at the end of the function row is outlined but tells nothing.
    map.hoverAt(QPointF(14.5, 0.3) * map.unit());
    ASSERT_TRUE(map.hovered());
    EXPECT_FALSE(map.tooltipShown());
}

TEST_F(HeatmapView, LegendWithAndWithoutAScale)
{
    EXPECT_EQ(map.legendText(), QStringLiteral("more \u00B7 0 max"));
    map.setCounts({{0, 1234}}, std::nullopt);
    EXPECT_EQ(map.legendText(), QStringLiteral("more \u00B7 1,234 max"));
    map.setCounts({{0, 1234}}, 90);
    EXPECT_EQ(map.legendText(), QStringLiteral("more \u00B7 90 max"));
}

TEST_F(HeatmapView, PaintsTheBusiestKeyInTheLastStop)
{
    map.setCounts(dayCounts(), std::nullopt);
    const QImage image = renderWidget(map, 1, map.size());
    const QColor space = pixelAt(image, centreOf(49) + QPointF(40, 0));
    EXPECT_TRUE(near(space, Heat::fill(1, false).color, 3)) << space.name().toStdString();
    // An unpressed key is card-coloured.
    const QColor unpressed = pixelAt(image, centreOf(6) + QPointF(8, -8));
    EXPECT_TRUE(near(unpressed, theme.color(theme.palette().card), 3)) << unpressed.name().toStdString();
}

// The heatmap ANSI and ISO, light and dark, with counts revealed and a tooltip, to look at.
TEST_F(HeatmapView, Gallery)
{
    for (bool iso : {false, true}) {
        QHash<int, QString> chars = layout.characters();
        layout.setLayout(chars, iso);
        for (bool isDark : {false, true}) {
            world.setDark(isDark);
            KeyboardHeatmap view{theme, KeyboardHeatmap::Services{names, &layout, fmt, render, work.later()}};
            view.setCounts(dayCounts(), std::nullopt);
            view.resize(720, view.heightForWidth(720));
            view.show();
            const auto& spots = iso ? KeyboardLayout::iso() : KeyboardLayout::ansi();
            const auto spot = std::find_if(spots.begin(), spots.end(), [](const KeySpot& s) { return s.code == 14; });
            view.hoverAt(spot->rects.first().center() * view.unit());
            ASSERT_TRUE(testsupport::waitUntil([&] { return view.reveal() >= 1; }));
            QImage image = renderWidget(view, 2, view.size(), theme.color(theme.palette().background));
            // The hovered key's card shows over the board.
            const QWidget& card = *view.tooltip()->parentWidget();
            EXPECT_TRUE(near(pixelAt(image, card.mapTo(&view, QPointF(4, card.height() / 2.0))),
                             theme.color(theme.palette().card)));
            save(image, QStringLiteral("keys-heatmap-%1-%2.png")
                            .arg(iso ? QStringLiteral("iso") : QStringLiteral("ansi"),
                                 isDark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
    }
}
