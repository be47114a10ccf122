#include "dashboard/MeterLook.h"

#include <gtest/gtest.h>

namespace {

using Tint = MeterLook::Tint;

TEST(MeterLookTest, LevelsByFatigue)
{
    struct Case {
        double fatigue;
        qreal fill, minimum;
        Tint tint;
        bool tinted;
        qint64 percent;
    };
    const Case cases[] = {
        {0, 0, 0, Tint::calm, false, 0},         // no sliver at all
        {0.01, 0.01, 3, Tint::calm, false, 1},   // the 3-point sliver
        {0.74, 0.74, 3, Tint::calm, false, 74},
        {0.75, 0.75, 3, Tint::weary, true, 75},
        {1.0, 1.0, 3, Tint::overdue, true, 100},
        {1.37, 1.0, 3, Tint::overdue, true, 137},  // full bar past 100%
        {2.5, 1.0, 3, Tint::overdue, true, 250},
    };
    for (const Case& c : cases) {
        const auto look = MeterLook::of(c.fatigue, false, 0, 50);
        EXPECT_DOUBLE_EQ(look.fill, c.fill) << c.fatigue;
        EXPECT_EQ(look.minimumFill, c.minimum) << c.fatigue;
        EXPECT_EQ(look.level, c.tint) << c.fatigue;
        EXPECT_EQ(look.percentTinted, c.tinted) << c.fatigue;
        EXPECT_EQ(look.percent, c.percent) << c.fatigue;
        EXPECT_EQ(look.label.written(), QStringLiteral("Tiredness"));
        EXPECT_EQ(look.symbol, QStringLiteral("arrow.up"));
    }
}

TEST(MeterLookTest, LeafByFreshnessWhileWorkingOnly)
{
    struct Case {
        double freshness;
        std::optional<QString> leaf;
    };
    const Case cases[] = {
        {0.149, std::nullopt},
        {0.15, QStringLiteral("well rested: tiring about 3% slower for a while")},
        {0.625, QStringLiteral("well rested: tiring about 13% slower for a while")},  // the half rounds up
        {1.0, QStringLiteral("well rested: tiring about 20% slower for a while")},
    };
    for (const Case& c : cases) {
        const auto working = MeterLook::of(0.3, false, c.freshness, 50);
        EXPECT_EQ(working.leaf ? std::optional(working.leaf->written()) : std::nullopt, c.leaf) << c.freshness;
        EXPECT_FALSE(MeterLook::of(0.3, true, c.freshness, 50).leaf) << c.freshness;
    }
    EXPECT_EQ(MeterLook::of(0.3, false, 1.0, 50).leaf->key(), QStringLiteral("well rested: tiring about {0}% slower for a while"));
}

TEST(MeterLookTest, RestingKeepsTheLevelTint)
{
    const auto look = MeterLook::of(1.2, true, 1.0, 50);
    EXPECT_EQ(look.label.written(), QStringLiteral("Resting"));
    EXPECT_EQ(look.symbol, QStringLiteral("arrow.down"));
    EXPECT_EQ(look.level, Tint::overdue);
    EXPECT_TRUE(look.percentTinted);
}

TEST(MeterLookTest, CalmTintIsHighlightOnTheWarmPalettes)
{
    for (const Palette& palette : Palette::all()) {
        const bool warm = palette.id == QStringLiteral("mango") || palette.id == QStringLiteral("cream")
                          || palette.id == QStringLiteral("peach");
        const Color expected = warm ? palette.highlight : palette.accent;
        EXPECT_EQ(MeterLook::calmTint(palette), expected) << palette.id.toStdString();
        EXPECT_EQ(MeterLook::tint(Tint::calm, palette), expected);
        EXPECT_EQ(MeterLook::tint(Tint::weary, palette), palette.weary());
        EXPECT_EQ(MeterLook::tint(Tint::overdue, palette), palette.overdue());
    }
}

TEST(MeterLookTest, HelpCarriesTheBreakMinutes)
{
    const struct {
        int minutes;
        QStringList values;
    } cases[] = {{50, {"50", "80", "5"}}, {45, {"45", "72", "5"}}, {33, {"33", "52", "5"}}};
    for (const auto& c : cases) {
        const auto help = MeterLook::of(0, false, 0, c.minutes).help;
        EXPECT_EQ(help.values(), c.values) << c.minutes;
        EXPECT_TRUE(help.key().startsWith(QStringLiteral("rises while you work: 100% after about {0} minutes")));
        EXPECT_TRUE(help.key().contains(QStringLiteral("(about {1} the morning after")));
        EXPECT_TRUE(help.key().contains(QStringLiteral("stop for {2} seconds")));
    }
}

} // namespace
