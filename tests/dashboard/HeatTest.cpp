#include "dashboard/Heat.h"
#include "dashboard/HeatmapLook.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
QColor hex(quint32 v)
{
    return QColor::fromRgb(QRgb(0xFF000000 | v));
}
bool closeTo(const QColor& a, const QColor& b, int tolerance = 1)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

TEST(Heat, FillTable)
{
    struct Case {
        double t;
        bool dark;
        quint32 color;
        bool darkText;
    } cases[] = {
        {-1, false, 0xD5E3F0, true},  {0, false, 0xD5E3F0, true},   {0.125, false, 0xE2DECC, true},
        {0.25, false, 0xEFD9A7, true}, {0.5, false, 0xEE9A4F, true}, {0.625, false, 0xE0703F, false},
        {0.75, false, 0xD2462F, false}, {1, false, 0x8C1C2C, false}, {7, false, 0x8C1C2C, false},
        {0, true, 0x1F3249, false},    {0.25, true, 0x5B3557, false}, {0.5, true, 0xB2453F, false},
        {0.625, true, 0xCF683E, false}, {0.75, true, 0xEC8A3C, true}, {1, true, 0xFFD98A, true},
        {std::numeric_limits<double>::infinity(), true, 0xFFD98A, true},
    };
    for (const Case& c : cases) {
        const Heat::Fill f = Heat::fill(c.t, c.dark);
        EXPECT_TRUE(closeTo(f.color, hex(c.color))) << c.t << " " << c.dark << " " << f.color.name().toStdString();
        EXPECT_EQ(f.wantsDarkText, c.darkText) << c.t << " " << c.dark;
        EXPECT_EQ(f.color.alphaF(), 1.0f);
    }
    // The stops themselves come out exactly.
    EXPECT_EQ(Heat::fill(0.25, false).color.rgb(), hex(0xEFD9A7).rgb());
    EXPECT_EQ(Heat::fill(NAN, false).color.rgb(), hex(0xD5E3F0).rgb());
}

TEST(Heat, Stops)
{
    const QList<QColor> light = Heat::stops(false), dark = Heat::stops(true);
    ASSERT_EQ(light.size(), 5);
    ASSERT_EQ(dark.size(), 5);
    EXPECT_EQ(light.first().rgb(), hex(0xD5E3F0).rgb());
    EXPECT_EQ(light.last().rgb(), hex(0x8C1C2C).rgb());
    EXPECT_EQ(dark[2].rgb(), hex(0xB2453F).rgb());
}

TEST(HeatmapLook, PeakRanksAndLegend)
{
    const QHash<qint64, qint64> counts{{0, 40}, {1, 40}, {2, 10}, {3, 0}};
    EXPECT_EQ(HeatmapLook::peak(counts, std::nullopt), 40);
    EXPECT_EQ(HeatmapLook::peak(counts, 5), 5);  // a replay scale is used as given
    EXPECT_EQ(HeatmapLook::peak({}, std::nullopt), 1);
    EXPECT_EQ(HeatmapLook::legendMax({}, std::nullopt), 0);
    EXPECT_EQ(HeatmapLook::legendMax(counts, 12), 12);
    EXPECT_EQ(HeatmapLook::rank(counts, 40), 1);
    EXPECT_EQ(HeatmapLook::rank(counts, 10), 3);  // ties share 1, the next is 3
    EXPECT_EQ(HeatmapLook::rank(counts, 0), std::nullopt);

    const HeatmapLook::Tooltip unpressed = HeatmapLook::tooltip(counts, 3, 40, false);
    EXPECT_EQ(unpressed.count, 0);
    EXPECT_EQ(unpressed.rank, std::nullopt);
    EXPECT_EQ(unpressed.keys, 4);  // the zero entry still counts
    EXPECT_FALSE(unpressed.swatch);
    const HeatmapLook::Tooltip busiest = HeatmapLook::tooltip(counts, 1, 40, false);
    EXPECT_EQ(busiest.rank, 1);
    EXPECT_EQ(busiest.swatch->rgb(), Heat::fill(1, false).color.rgb());
    // A quarter of the peak sits at the middle stop.
    EXPECT_EQ(HeatmapLook::heat(10, 40, false)->color.rgb(), Heat::fill(0.5, false).color.rgb());
    // A scale below a count draws that key in the last stop.
    EXPECT_EQ(HeatmapLook::heat(40, 5, true)->color.rgb(), Heat::fill(1, true).color.rgb());
}

TEST(HeatmapLook, HitTestingOnFullRectangles)
{
    const auto& ansi = KeyboardLayout::ansi();
    const double unit = 40;
    // The gap between caps belongs to a key: x = 1.5 units is the left edge of F1.
    const auto f1 = HeatmapLook::hit(ansi, unit, QPointF(1.5 * unit, 0.1 * unit));
    ASSERT_TRUE(f1);
    EXPECT_EQ(ansi[size_t(*f1)].code, 122);
    const auto esc = HeatmapLook::hit(ansi, unit, QPointF(1.5 * unit - 0.01, 0.1 * unit));
    EXPECT_EQ(ansi[size_t(*esc)].code, 53);
    // The empty corner beside the up arrow.
    EXPECT_EQ(HeatmapLook::hit(ansi, unit, QPointF(12.5 * unit, 4.7 * unit)), std::nullopt);
    EXPECT_EQ(HeatmapLook::hit(ansi, 0, QPointF(1, 1)), std::nullopt);
    // The blank key at the end of the function row is hit but has no code.
    const auto blank = HeatmapLook::hit(ansi, unit, QPointF(14.5 * unit, 0.3 * unit));
    ASSERT_TRUE(blank);
    EXPECT_FALSE(ansi[size_t(*blank)].code);
}

TEST(HeatmapLook, IsoReturnIsOneCapAndTooltipsHangBelowTheTop)
{
    const auto& iso = KeyboardLayout::iso();
    const auto ret = std::find_if(iso.begin(), iso.end(), [](const KeySpot& s) { return s.code == 36; });
    ASSERT_NE(ret, iso.end());
    ASSERT_EQ(ret->rects.size(), 2);
    const QPainterPath cap = HeatmapLook::capShape(*ret, 40);
    EXPECT_EQ(cap.toFillPolygons().size(), 1);  // merged into one L-shaped outline
    // Both rows of the Return key hit it.
    EXPECT_EQ(HeatmapLook::hit(iso, 40, QPointF(13.6 * 40, 1.7 * 40)), ret->id);
    EXPECT_EQ(HeatmapLook::hit(iso, 40, QPointF(14.5 * 40, 3.2 * 40)), ret->id);

    // unit 40: the number row's top is 24 px down (below), the Tab row's 64 px (below), the Caps row's
    // 104 px (above).
    const auto at = [&](int code) {
        return *std::find_if(iso.begin(), iso.end(), [code](const KeySpot& s) { return s.code == code; });
    };
    EXPECT_TRUE(HeatmapLook::tooltipAnchor(at(18), 40).below);
    EXPECT_TRUE(HeatmapLook::tooltipAnchor(at(12), 40).below);
    const HeatmapLook::Anchor caps = HeatmapLook::tooltipAnchor(at(57), 40);
    EXPECT_FALSE(caps.below);
    EXPECT_EQ(caps.point.y(), 2.6 * 40);
    const HeatmapLook::Anchor returnKey = HeatmapLook::tooltipAnchor(*ret, 40);
    EXPECT_TRUE(returnKey.below);
    EXPECT_DOUBLE_EQ(returnKey.point.y(), 3.6 * 40);       // under the whole key
    EXPECT_DOUBLE_EQ(returnKey.point.x(), 14.25 * 40);     // centred on its upper part
}

TEST(HeatmapLook, LabelsShrinkToFitButNotBelowSixtyPercent)
{
    EXPECT_EQ(HeatmapLook::fitScale(30, 20), 1);
    EXPECT_DOUBLE_EQ(HeatmapLook::fitScale(30, 40), 0.75);
    EXPECT_DOUBLE_EQ(HeatmapLook::fitScale(30, 100), 0.6);
    EXPECT_DOUBLE_EQ(HeatmapLook::fitScale(-4, 10), 0.6);
}
