#include "ui/Waveform.h"

#include <gtest/gtest.h>

namespace {

constexpr double rest = IterativeVariableColor::resting;
constexpr qint64 step = IterativeVariableColor::stepMs;
constexpr qint64 rise = IterativeVariableColor::riseMs;

} // namespace

TEST(IterativeVariableColor, TheLightStepsAlongTheBarsOneAtATimeAndComesRound)
{
    IterativeVariableColor effect;
    effect.start(1000);
    struct Case {
        qint64 after;
        int lit;
    };
    const Case cases[] = {{0, 0}, {step - 1, 0}, {step, 1}, {3 * step + 5, 3}, {4 * step, 4}, {5 * step, 0},
                          {12 * step + 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(effect.lit(1000 + c.after), c.lit);
        // Once lit in full, the lit bar alone stands out; every other bar rests dimmer.
        const waveform::Levels levels = effect.levels(1000 + c.after - (c.after % step) + rise);
        for (int i = 0; i < waveform::barCount; ++i)
            EXPECT_DOUBLE_EQ(levels[size_t(i)], i == c.lit ? 1.0 : rest) << i;
    }
}

TEST(IterativeVariableColor, ALayerRisesAsTheOneBeforeItFalls)
{
    IterativeVariableColor effect;
    effect.start(0);
    EXPECT_DOUBLE_EQ(effect.level(0, 0), rest);  // the first bar rises from rest too
    EXPECT_DOUBLE_EQ(effect.level(4, 0), rest);  // nothing was lit before it
    EXPECT_DOUBLE_EQ(effect.level(0, rise / 2), rest + (1 - rest) / 2);
    EXPECT_DOUBLE_EQ(effect.level(1, step + rise / 2), rest + (1 - rest) / 2);
    EXPECT_DOUBLE_EQ(effect.level(0, step + rise / 2), 1 - (1 - rest) / 2);
    EXPECT_DOUBLE_EQ(effect.level(4, 5 * step + rise / 2), 1 - (1 - rest) / 2);  // round from the last
    EXPECT_DOUBLE_EQ(effect.level(2, step + rise / 2), rest);
}

TEST(IterativeVariableColor, StoppedEveryBarShowsInFullAndAStartWhileRunningKeepsItsPace)
{
    IterativeVariableColor effect;
    EXPECT_FALSE(effect.running());
    EXPECT_FALSE(effect.lit(500));
    EXPECT_EQ(effect.levels(500), waveform::full);
    effect.start(500);
    effect.start(500 + step);  // already running: the light goes on where it is
    EXPECT_EQ(effect.lit(500 + 2 * step), 2);
    effect.stop();
    EXPECT_FALSE(effect.running());
    EXPECT_FALSE(effect.lit(500 + 2 * step));
    EXPECT_EQ(effect.levels(500 + 2 * step), waveform::full);
}

TEST(Waveform, FiveRoundedBarsSideBySideLoudestInTheMiddle)
{
    const QRectF box(10, 20, 14, 14);
    qreal right = box.left();
    for (int i = 0; i < waveform::barCount; ++i) {
        const QRectF bar = waveform::bar(box, i);
        SCOPED_TRACE(i);
        EXPECT_GE(bar.left(), right - 1e-9);
        EXPECT_NEAR(bar.center().y(), box.center().y(), 1e-9);
        EXPECT_GE(bar.height(), bar.width());
        EXPECT_LE(bar.height(), box.height());
        right = bar.right();
    }
    EXPECT_NEAR(right, box.right(), 1e-9);
    EXPECT_DOUBLE_EQ(waveform::bar(box, 2).height(), box.height());
    EXPECT_LT(waveform::bar(box, 4).height(), waveform::bar(box, 0).height());
}
