// The flash guard's decisions: flashes told from frame lumas, and the course of a dip.
#include "watchers/FlashGuard.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

using Wince = FlashGuard::Wince;
using Step = Wince::Step;

namespace {

const QDateTime t0(QDate(2026, 3, 2), QTime(22, 0), QTimeZone::utc());

QDateTime at(double seconds)
{
    return t0.addMSecs(qint64(std::llround(seconds * 1000)));
}

Wince::Screen reads(std::optional<double> level, int* asked = nullptr)
{
    return [level, asked] {
        if (asked)
            ++*asked;
        return level;
    };
}

// A dark screen for a second, then a flash of `luma` at 1 s, with the backlight at `backlight`.
std::optional<Step> flash(Wince& w, double backlight, double dark = 0.2, double luma = 0.9, double when = 1.0)
{
    for (double t = when - 1.0; t < when - 0.01; t += 0.25)
        EXPECT_FALSE(w.saw(dark, at(t), reads(backlight)));
    return w.saw(luma, at(when), reads(backlight));
}

} // namespace

TEST(FlashWince, TheWorkedExample)
{
    Wince w;
    const auto first = flash(w, 0.8);
    ASSERT_TRUE(w.dip);
    EXPECT_DOUBLE_EQ(w.dip->low, 0.52);
    EXPECT_DOUBLE_EQ(w.dip->rest, 0.604);
    EXPECT_DOUBLE_EQ(w.dip->dark, 0.55);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, Step::Kind::set);
    EXPECT_NEAR(first->level, 0.7067, 1e-4);

    // Each tick reads back what the guard set, as a panel does.
    const auto level = [&](double t) {
        const auto step = w.step(at(1 + t), w.dip ? std::optional(w.dip->set) : std::nullopt);
        return step;
    };
    EXPECT_DOUBLE_EQ(level(0.1)->level, 0.52);
    EXPECT_FALSE(level(0.3));  // holding: nothing new to set
    EXPECT_NEAR(level(1.8)->level, 0.52 + 0.5 * 0.084, 1e-12);  // halfway up the recovery
    EXPECT_DOUBLE_EQ(level(3.05)->level, 0.604);
    EXPECT_FALSE(level(200));
    EXPECT_NEAR(level(360)->level, 0.604 + 0.5 * 0.196, 1e-12);
    const auto done = level(420);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->kind, Step::Kind::restore);
    EXPECT_DOUBLE_EQ(done->baseline, 0.8);
    EXPECT_FALSE(w.dip);
}

TEST(FlashWince, WhatIsNoFlash)
{
    {
        SCOPED_TRACE("the first frame has nothing to compare with");
        Wince w;
        EXPECT_FALSE(w.saw(1.0, at(0), reads(0.8)));
    }
    {
        SCOPED_TRACE("a frame of 0.69 is not bright enough");
        Wince w;
        EXPECT_FALSE(flash(w, 0.8, 0.0, 0.69));
        EXPECT_FALSE(w.dip);
    }
    {
        SCOPED_TRACE("a rise of 0.39 is not sudden enough");
        Wince w;
        EXPECT_FALSE(flash(w, 0.8, 0.4, 0.79));
        EXPECT_FALSE(w.dip);
    }
    {
        SCOPED_TRACE("the history reaches back to the newest frame half a second old, no further");
        Wince w;
        EXPECT_FALSE(w.saw(0.1, at(0), reads(0.8)));
        EXPECT_FALSE(w.saw(0.6, at(0.5), reads(0.8)));
        EXPECT_FALSE(w.saw(0.95, at(1.2), reads(0.8)));  // 0.35 above 0.6; 0.1 is forgotten
        EXPECT_FALSE(w.dip);
    }
}

TEST(FlashWince, HowDeepADipGoes)
{
    struct Row {
        double backlight, dark, luma;
        std::optional<double> low;
    } rows[] = {
        {0.16, 0.0, 1.0, std::nullopt},  // never dipped: 0.15 is too close
        {0.25, 0.0, 1.0, 0.15},          // not 0.125: the floor holds
        {1.0, 0.25, 0.75, 0.75},         // a rise of 0.5 takes a quarter away
        {1.0, 0.0, 1.0, 0.5},            // a rise of 1.0 takes half
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.backlight);
        Wince w;
        flash(w, r.backlight, r.dark, r.luma);
        EXPECT_EQ(w.dip.has_value(), r.low.has_value());
        if (w.dip && r.low) {
            EXPECT_NEAR(w.dip->low, *r.low, 1e-12);
        }
    }
}

TEST(FlashWince, AFlashThatStartsNoDipStillHoldsTheNextOffForThreeSeconds)
{
    Wince w;
    int asked = 0;
    for (double t = 0; t < 1; t += 0.25)
        w.saw(0.1, at(t), reads(std::nullopt, &asked));
    EXPECT_EQ(asked, 0);  // the backlight is read only for a flash
    EXPECT_FALSE(w.saw(0.9, at(1), reads(std::nullopt, &asked)));  // unreadable: no dip
    EXPECT_EQ(asked, 1);
    w.saw(0.1, at(2), reads(0.8));
    EXPECT_FALSE(w.saw(0.9, at(3.9), reads(0.8)));  // within 3 s of the last
    EXPECT_FALSE(w.dip);
    w.saw(0.1, at(4.5), reads(0.8));
    EXPECT_TRUE(w.saw(0.9, at(4.75), reads(0.8)));
    EXPECT_TRUE(w.dip);
}

TEST(FlashWince, TheUserTakesOver)
{
    Wince w;
    flash(w, 0.8);
    // During the fall a different reading is overwritten by the next step.
    const auto fall = w.step(at(1.05), 0.3);
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->kind, Step::Kind::set);
    EXPECT_DOUBLE_EQ(w.step(at(1.3), 0.3)->level, 0.52);
    // From 0.55 s a move of more than 0.04 ends the dip with nothing touched.
    EXPECT_EQ(w.step(at(1.56), 0.55)->kind, Step::Kind::set);
    const auto taken = w.step(at(1.6), 0.62);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->kind, Step::Kind::drop);
    EXPECT_FALSE(w.dip);
}

TEST(FlashWince, TheBrightContentGoesAwayAndComesBack)
{
    Wince w;
    flash(w, 0.8);
    double set = w.dip->set;
    for (double t = 0.05; t <= 1.0; t += 0.05)
        if (const auto s = w.step(at(1 + t), set))
            set = s->level;
    // The dark page returns at 2 s: the glide starts from the level of the moment.
    w.step(at(3), set);
    set = w.dip->set;
    EXPECT_FALSE(w.saw(0.6, at(3), reads(set)));  // not darker than 0.55
    const auto glide = w.saw(0.2, at(3.1), reads(set));
    ASSERT_TRUE(w.dip->home);
    EXPECT_DOUBLE_EQ(w.dip->home->from, set);
    EXPECT_FALSE(glide);  // at its start the glide is still at `from`
    const auto half = w.step(at(3.6), set);
    ASSERT_TRUE(half);
    EXPECT_NEAR(half->level, set + 0.5 * (0.8 - set), 1e-12);
    set = half->level;

    // A new flash during the glide: a new dip from here to the same baseline, with no gate.
    w.saw(0.2, at(3.7), reads(set));
    const auto again = w.saw(0.95, at(3.85), reads(set));
    ASSERT_TRUE(w.dip);
    EXPECT_FALSE(w.dip->home);
    EXPECT_DOUBLE_EQ(w.dip->baseline, 0.8);
    EXPECT_DOUBLE_EQ(w.dip->top, set);
    EXPECT_DOUBLE_EQ(w.dip->low, std::min(set, 0.8 * (1 - 0.75 / 2)));
    ASSERT_TRUE(again);
    EXPECT_LT(again->level, set);

    // It too goes home when the page darkens, and then the whole chain ends with one restore.
    w.saw(0.1, at(5), reads(w.dip->set));
    std::optional<Step> last;
    for (double t = 5.05; t < 6.2 && w.dip; t += 0.05)
        last = w.step(at(t), w.dip->set);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->kind, Step::Kind::restore);
    EXPECT_DOUBLE_EQ(last->baseline, 0.8);
}

TEST(FlashWince, AnUnreadableBacklightSetsNothingButTheCourseStillEnds)
{
    Wince w;
    flash(w, 0.8);
    EXPECT_FALSE(w.step(at(1.1), std::nullopt));
    EXPECT_FALSE(w.step(at(200), std::nullopt));
    const auto done = w.step(at(421), std::nullopt);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->kind, Step::Kind::restore);
}
