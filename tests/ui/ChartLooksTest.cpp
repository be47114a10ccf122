#include "ChartRig.h"
#include "ui/ChartLooks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QList<qint64> hoursWith(qint64 largest)
{
    QList<qint64> hours(24, 0);
    hours[9] = largest;
    hours[10] = largest / 2;
    return hours;
}

struct ChartLooks : ::testing::Test, ChartTexts {};

} // namespace

TEST(HourlyChartLook, ScaleTops)
{
    EXPECT_DOUBLE_EQ(HourlyChartLook::top(QList<qint64>(24, 0)), 11);
    EXPECT_DOUBLE_EQ(HourlyChartLook::top({}), 11);
    EXPECT_DOUBLE_EQ(HourlyChartLook::top(hoursWith(10)), 11);
    EXPECT_DOUBLE_EQ(HourlyChartLook::top(hoursWith(11)), 12.1);
    EXPECT_DOUBLE_EQ(HourlyChartLook::top(hoursWith(1000)), 1100);
}

TEST(HourlyChartLook, BarsAndTheCurrentHour)
{
    const QSizeF size(240, 56);
    const auto bars = HourlyChartLook::bars(hoursWith(1000), 0, size);
    EXPECT_DOUBLE_EQ(bars[0].opacity, 1);
    for (int h = 1; h < 24; ++h)
        EXPECT_DOUBLE_EQ(bars[size_t(h)].opacity, 0.5) << h;
    EXPECT_DOUBLE_EQ(HourlyChartLook::bars(hoursWith(5), 23, size)[23].opacity, 1);
    EXPECT_DOUBLE_EQ(HourlyChartLook::bars(hoursWith(5), 23, size)[0].opacity, 0.5);
    for (const auto& bar : HourlyChartLook::bars(hoursWith(5), std::nullopt, size))
        EXPECT_DOUBLE_EQ(bar.opacity, 0.5);

    // 0.62 of each 10 px band, centred; heights against 1.1 × the busiest hour, on the bottom.
    const auto& busiest = bars[9];
    EXPECT_DOUBLE_EQ(busiest.rect.width(), 6.2);
    EXPECT_DOUBLE_EQ(busiest.rect.left(), 90 + 1.9);
    EXPECT_DOUBLE_EQ(busiest.rect.height(), 56 / 1.1);
    EXPECT_DOUBLE_EQ(busiest.rect.bottom(), 56);
    EXPECT_DOUBLE_EQ(bars[3].rect.height(), 0);
    // A short list reads as zeros, a chart without room draws nothing.
    EXPECT_DOUBLE_EQ(HourlyChartLook::bars({5, 5}, std::nullopt, size)[20].rect.height(), 0);
    for (const auto& bar : HourlyChartLook::bars(hoursWith(5), 3, QSizeF(0, 0)))
        EXPECT_TRUE(bar.rect.isEmpty());
}

TEST_F(ChartLooks, DailyScaleStridesAndLabels)
{
    EXPECT_DOUBLE_EQ(DailyChartLook::top({chartDay(QDate(2026, 3, 2), 7)}), 11);
    EXPECT_DOUBLE_EQ(DailyChartLook::top({}), 11);
    EXPECT_DOUBLE_EQ(DailyChartLook::top({chartDay(QDate(2026, 3, 2), 2000)}), 2200);

    const std::pair<qsizetype, int> strides[] = {{1, 2}, {14, 2}, {15, 5}, {30, 5}, {31, 5}, {32, 14}, {90, 14}};
    for (const auto& [count, stride] : strides)
        EXPECT_EQ(DailyChartLook::labelStride(count), stride) << count;
    EXPECT_TRUE(DailyChartLook::showsLabel(0, 30));
    EXPECT_TRUE(DailyChartLook::showsLabel(25, 30));
    EXPECT_FALSE(DailyChartLook::showsLabel(29, 30));
    EXPECT_FALSE(DailyChartLook::showsLabel(30, 30));

    EXPECT_EQ(DailyChartLook::averageLabel(1234.5, fmt)->written(), QStringLiteral("avg 1,235"));
    EXPECT_EQ(DailyChartLook::averageLabel(1234.5, fmt)->key(), QStringLiteral("avg {0}"));
    EXPECT_EQ(DailyChartLook::averageLabel(0.4, fmt)->written(), QStringLiteral("avg 0"));
    EXPECT_FALSE(DailyChartLook::averageLabel(0, fmt));
    EXPECT_FALSE(DailyChartLook::averageLabel(-3, fmt));

    // Marks are cut, not rounded, before they are written.
    EXPECT_EQ(DailyChartLook::markLabel(2500.7, fmt), fmt.compact(2500));
    EXPECT_EQ(DailyChartLook::markLabel(999.7, fmt), QStringLiteral("999"));
    EXPECT_EQ(DailyChartLook::markLabel(std::nan(""), fmt), QString());
}

TEST_F(ChartLooks, DailyGeometryAndSelection)
{
    const QRectF plot = DailyChartLook::plot(QSizeF(540, 200), 40);
    EXPECT_EQ(plot, QRectF(40, 8, 500, 172));
    const QRectF bar = DailyChartLook::bar(plot, 3, 10, 550, 1100);
    EXPECT_DOUBLE_EQ(bar.width(), 31);
    EXPECT_DOUBLE_EQ(bar.center().x(), 40 + 3 * 50 + 25);
    EXPECT_DOUBLE_EQ(bar.height(), 86);
    EXPECT_DOUBLE_EQ(bar.bottom(), plot.bottom());
    EXPECT_DOUBLE_EQ(DailyChartLook::bar(plot, 0, 90, 5, 11).width(), 500.0 / 90 * 0.62);

    // No points, no room: nothing hovered, no NaN.
    EXPECT_FALSE(DailyChartLook::hovered(plot, 100, 0));
    EXPECT_TRUE(DailyChartLook::plot(QSizeF(30, 200), 40).isEmpty());
    EXPECT_TRUE(DailyChartLook::plot(QSizeF(0, 0), 40).isEmpty());
    EXPECT_FALSE(DailyChartLook::hovered(QRectF(), 10, 14));
    EXPECT_TRUE(DailyChartLook::bar(plot, 0, 0, 5, 11).isEmpty());
    EXPECT_EQ(DailyChartLook::hovered(plot, 539, 10), 9);
    EXPECT_FALSE(DailyChartLook::hovered(plot, 541, 10));
    EXPECT_FALSE(DailyChartLook::hovered(plot, 39, 10));

    const QList<DayPoint> days = chartDays(14);
    EXPECT_EQ(DailyChartLook::selected(days, QDate(2026, 3, 2)), 13);
    EXPECT_EQ(DailyChartLook::selected(days, QDate(2026, 2, 17)), 0);
    EXPECT_FALSE(DailyChartLook::selected(days, QDate(2026, 2, 1)));  // on no point's day
    EXPECT_FALSE(DailyChartLook::selected(days, std::nullopt));
}

TEST_F(ChartLooks, RhythmPeakShadesAndGeometry)
{
    WeeklyRhythm rhythm;
    rhythm.presses[2][10] = 0.8;
    EXPECT_DOUBLE_EQ(RhythmLook::peak(rhythm), 1);
    EXPECT_DOUBLE_EQ(*RhythmLook::shade(0.8, 1), 0.83);
    EXPECT_FALSE(RhythmLook::shade(0.49, 1));
    EXPECT_DOUBLE_EQ(*RhythmLook::shade(0.5, 100), 0.15425);
    EXPECT_DOUBLE_EQ(*RhythmLook::shade(300, 100), 1);
    EXPECT_DOUBLE_EQ(RhythmLook::peak(WeeklyRhythm{}), 1);
    rhythm.presses[6][23] = 412.4;
    EXPECT_DOUBLE_EQ(RhythmLook::peak(rhythm), 412.4);
    EXPECT_FALSE(RhythmLook::levelShade(0));
    EXPECT_DOUBLE_EQ(*RhythmLook::levelShade(0.25), 0.3625);
    EXPECT_DOUBLE_EQ(*RhythmLook::levelShade(1), 1);
    EXPECT_EQ(RhythmLook::legend(12.5, fmt).written(), QStringLiteral("more \u00B7 up to 13 an hour"));
    EXPECT_EQ(RhythmLook::legend(1, fmt).key(), QStringLiteral("more \u00B7 up to {0} an hour"));

    EXPECT_NEAR(RhythmLook::cellWidth(600, 3), 20.29, 0.005);
    EXPECT_DOUBLE_EQ(RhythmLook::height(18, 3), 22 + 126 + 18);
    // A grid narrower than its labels has no cells to point at.
    EXPECT_DOUBLE_EQ(RhythmLook::cellWidth(50, 3), 0);
    EXPECT_FALSE(RhythmLook::hit(QPointF(60, 40), 0, 18, 3));
    EXPECT_EQ(RhythmLook::hit(QPointF(44 + 23.29 * 4 + 1, 22 + 21 * 2 + 19), 20.29, 18, 3),
              (ChartKit::Cell{2, 4}));

    // The card opens below rows whose top is above 96 px, above the rest.
    const auto row3 = RhythmLook::anchor({3, 0}, 20, 18, 3);
    EXPECT_TRUE(row3.below);
    EXPECT_DOUBLE_EQ(row3.point.y(), 85 + 18);
    EXPECT_DOUBLE_EQ(row3.point.x(), 44 + 10);
    const auto row4 = RhythmLook::anchor({4, 5}, 20, 18, 3);
    EXPECT_FALSE(row4.below);
    EXPECT_DOUBLE_EQ(row4.point.y(), 106);

    EXPECT_TRUE(RhythmLook::showsHour(21, std::nullopt));
    EXPECT_FALSE(RhythmLook::showsHour(4, std::nullopt));
    EXPECT_TRUE(RhythmLook::showsHour(4, ChartKit::Cell{1, 4}));
    EXPECT_FALSE(RhythmLook::showsHour(5, ChartKit::Cell{1, 4}));
}

TEST_F(ChartLooks, RhythmCards)
{
    WeeklyRhythm rhythm;
    rhythm.presses[0][23] = 120.5;
    rhythm.active[0][23] = 2849.6;
    rhythm.days = {4, 1, 0, 4, 4, 4, 4};
    rhythm.presses[1][9] = 80;
    rhythm.active[1][9] = 600;

    const auto monday = RhythmLook::card(rhythm, {0, 23}, 120.5, fmt);
    EXPECT_EQ(monday.header, QStringLiteral("Monday \u00B7 23:00 \u2013 00:00"));
    EXPECT_EQ(monday.mean, QStringLiteral("121"));
    EXPECT_DOUBLE_EQ(*monday.swatch, 1);
    EXPECT_EQ(monday.detail.written(), QStringLiteral("47m at the computer \u00B7 over 4 Mondays"));
    EXPECT_EQ(monday.detail.key(), QStringLiteral("{0} at the computer \u00B7 over {1} {2}s"));

    const auto tuesday = RhythmLook::card(rhythm, {1, 9}, 120.5, fmt);
    EXPECT_EQ(tuesday.detail.written(), QStringLiteral("10m at the computer \u00B7 over 1 Tuesday"));
    EXPECT_EQ(tuesday.header, QStringLiteral("Tuesday \u00B7 09:00 \u2013 10:00"));

    const auto wednesday = RhythmLook::card(rhythm, {2, 14}, 120.5, fmt);
    EXPECT_FALSE(wednesday.mean);
    EXPECT_FALSE(wednesday.swatch);
    EXPECT_EQ(wednesday.detail.written(), QStringLiteral("No Wednesdays in the last 4 weeks"));
    EXPECT_EQ(wednesday.detail.key(), QStringLiteral("No {0}s in the last 4 weeks"));

    EXPECT_EQ(ChartHours::span(14), QStringLiteral("14:00 \u2013 15:00"));
    EXPECT_EQ(ChartHours::label(4), QStringLiteral("04"));
}
