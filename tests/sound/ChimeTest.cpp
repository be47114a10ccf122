#include "sound/Chime.h"
#include "sound/Mix.h"

#include "Peak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Rendered {
    Chime chime;
    std::size_t frames;
    float peak;
};

class ChimeRendering : public testing::TestWithParam<Rendered> {};

TEST_P(ChimeRendering, HasItsLengthPeakAndSilentEnd)
{
    const Rendered& expected = GetParam();
    const auto samples = chime::samples(expected.chime);
    ASSERT_EQ(samples.size(), expected.frames);
    EXPECT_NEAR(peakOf(samples), expected.peak, expected.peak * 1e-6);
    EXPECT_EQ(samples.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Recipes, ChimeRendering,
                         testing::Values(Rendered{Chime::tick, 1440, 0.06f}, Rendered{Chime::reveal, 19200, 0.15f},
                                         Rendered{Chime::grandReveal, 31680, 0.16f},
                                         Rendered{Chime::coin, 14400, 0.12f}, Rendered{Chime::shush, 13440, 0.045f},
                                         Rendered{Chime::click, 2400, 0.05f}, Rendered{Chime::dart, 9120, 0.07f},
                                         Rendered{Chime::thunk, 9600, 0.1f}));

TEST(Chime, EveryChimeRendersTheSameSamplesTwiceAndIsAudible)
{
    for (int i = 0; i < chimeCount; ++i) {
        const auto chime = static_cast<Chime>(i);
        const auto first = chime::samples(chime);
        EXPECT_EQ(first, chime::samples(chime)) << i;
        EXPECT_GT(peakOf(first), 0.04f) << i;
    }
}

TEST(Chime, FinishingCoefficientIsTheNearestFloatToTheSmoothingPole)
{
    const double exact = 1 - std::exp(-2 * 3.141592653589793 * 6500 / 48000);
    EXPECT_EQ(0.5729474f, static_cast<float>(exact));
    // One impulse through both passes: the first output is the coefficient squared.
    Mix mix(4);
    mix.samples[0] = 1;
    const auto out = mix.finished(1.0f, 0);
    EXPECT_FLOAT_EQ(out[1] / out[0], (1 - 0.5729474f) * 2);  // y1 = a(1−a) + (1−a)a
}

TEST(Chime, ClickToneStopsJustShortOfEightFades)
{
    // 0.0045 × 8 × 48,000 computed in doubles lands just under 1,728 and truncates.
    Mix mix(2400);
    Mix::Tone tone;
    tone.fade = 0.0045;
    tone.attack = 0.0008;
    tone.level = 0.8;
    mix.tone(2100, tone);
    const auto last = std::find_if(mix.samples.rbegin(), mix.samples.rend(), [](float s) { return s != 0; });
    EXPECT_EQ(mix.samples.rend() - last, 1727);
}

TEST(Chime, LengthClosesTheToneLinearly)
{
    Mix mix(4800);
    Mix::Tone tone;
    tone.fade = 1;
    tone.attack = 0.0001;
    tone.length = 0.05;  // 2,400 frames; the last 5 ms ramp to nothing
    mix.tone(1000, tone);
    EXPECT_EQ(mix.samples[2400], 0.0f);
    float lastFiveMs = 0;
    for (int i = 2400 - 48; i < 2400; ++i)
        lastFiveMs = std::max(lastFiveMs, std::fabs(mix.samples[i]));
    EXPECT_LT(lastFiveMs, 0.2f);
}

TEST(Chime, NoiseStartsFromTheSameStateInEveryMix)
{
    Mix a(100);
    Mix b(100);
    EXPECT_EQ(a.noiseState, 2654435769u);
    a.noise({0, 0.001, 1, 0.0001, {1000, 1000}, 1});
    b.noise({0, 0.001, 1, 0.0001, {1000, 1000}, 1});
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NE(a.noiseState, 2654435769u);
}

TEST(Chime, SilentBufferIsReturnedUnscaled)
{
    EXPECT_EQ(Mix(10).finished(0.5f, 0.1), std::vector<float>(10, 0.0f));
    EXPECT_TRUE(Mix(0).finished(0.5f, 0.1).empty());
}

TEST(Chime, ClapperLaysTicksAtTheirTimesAndLevels)
{
    const auto tick = chime::samples(Chime::tick);
    EXPECT_TRUE(chime::clapper({}, tick).empty());
    const auto out = chime::clapper({{0, 1.0f}, {0.5, 0.5f}}, tick);
    ASSERT_EQ(out.size(), 25440u);
    for (std::size_t k = 0; k < tick.size(); ++k) {
        ASSERT_EQ(out[k], tick[k]);
        ASSERT_EQ(out[24000 + k], 0.5f * tick[k]);
    }
    EXPECT_NEAR(peakOf(out), 0.06f, 1e-6);
    // Overlapping hits add; a hit before the start keeps only what falls inside.
    const auto overlapped = chime::clapper({{0, 1.0f}, {0, 1.0f}}, tick);
    EXPECT_EQ(overlapped[100], 2 * tick[100]);
    const auto early = chime::clapper({{-0.01, 1.0f}}, tick);
    EXPECT_EQ(early.size(), tick.size());
    EXPECT_EQ(early[0], tick[480]);
}

struct Tuned {
    const char* text;
    std::vector<int> tune;
};

class Tunes : public testing::TestWithParam<Tuned> {};

TEST_P(Tunes, FollowTheLine)
{
    EXPECT_EQ(chime::tune(QString::fromUtf8(GetParam().text)), GetParam().tune);
}

INSTANTIATE_TEST_SUITE_P(Lines, Tunes,
                         testing::Values(Tuned{"hello?", {1, 3}}, Tuned{"razare!", {3, 4}},
                                         Tuned{"what are you doing over there today?", {2, 3, 5}},
                                         Tuned{"", {3, 1}}));

TEST(Chime, TuneRulesHoldOverManyLines)
{
    const QStringList endings{QStringLiteral("?"), QStringLiteral("!"), QStringLiteral("."), QStringLiteral("?  \n")};
    for (int i = 0; i < 400; ++i) {
        const int words = 1 + i % 7;
        QStringList parts;
        for (int w = 0; w < words; ++w)
            parts << QStringLiteral("w%1").arg(i * 7 + w);
        const QString ending = endings[i % endings.size()];
        const QString text = parts.join(u' ') + ending;
        const auto steps = chime::tune(text);
        ASSERT_EQ(steps, chime::tune(text));
        ASSERT_EQ(steps.size(), words >= 5 ? 3u : 2u) << text.toStdString();
        EXPECT_GE(steps.front(), 1);
        EXPECT_LE(steps.front(), 3);
        if (steps.size() == 3) {
            EXPECT_GE(steps[1], 0);
            EXPECT_LE(steps[1], 5);
        }
        const int before = steps[steps.size() - 2];
        const int end = steps.back();
        if (ending.trimmed() == u"?")
            EXPECT_EQ(end, std::min(before + 2, 6)) << text.toStdString();
        else if (ending == u"!")
            EXPECT_TRUE(end == std::min(before + 1, 6) || end == std::min(before + 2, 6));
        else if (before == 0)
            EXPECT_EQ(end, 1);
        else
            EXPECT_TRUE(end == before - 1 || end == std::max(before - 2, 0));
    }
    // Only whitespace: hashed as it is, ends as a plain sentence.
    const auto blank = chime::tune(QStringLiteral("  \n"));
    EXPECT_EQ(blank.size(), 2u);
    EXPECT_LE(blank.back(), blank.front());
}

TEST(Chime, BabbleLengthsAndPeaks)
{
    EXPECT_EQ(chime::bubble({1, 3}, MascotCharacter::razare).size(), 11616u);
    const auto three = chime::bubble({2, 3, 5}, MascotCharacter::razare);
    EXPECT_EQ(three.size(), 15072u);
    EXPECT_NEAR(peakOf(three), 0.085f, 1e-6);
    EXPECT_EQ(three.back(), 0.0f);
    EXPECT_NEAR(peakOf(chime::bubble({1, 3}, MascotCharacter::knox)), 0.102f, 1e-6);
    EXPECT_EQ(chime::bubble({1, 3}, MascotCharacter::boo), chime::bubble({1, 3}, MascotCharacter::boo));
}

TEST(Chime, BabbleSyllablesStartJustBeforeTheirRoundFrames)
{
    // The second and third syllables land at 3,455 and 6,911: 0.072 × 48,000 falls just short.
    EXPECT_EQ(Mix::frames(1 * 0.072), 3455);
    EXPECT_EQ(Mix::frames(2 * 0.072), 6911);
    // A one-pitch voice (no glide, no breath) is silent before its second syllable's frame.
    Mix single(Mix::frames(0.17));
    Mix::Tone tone;
    tone.at = 0.072;
    tone.attack = 0.004;
    tone.fade = 0.06;
    single.tone(392, tone);
    EXPECT_EQ(single.samples[3455], 0.0f);  // the attack starts from nothing
    EXPECT_NE(single.samples[3456], 0.0f);
    EXPECT_EQ(single.samples[3454], 0.0f);
}

TEST(Chime, EveryVoiceBabblesAtItsGain)
{
    for (MascotCharacter c : Mascot::allCharacters()) {
        const auto voice = chime::Voice::of(c);
        const auto samples = chime::bubble(chime::tune(QStringLiteral("how was your day?")), c);
        EXPECT_NEAR(peakOf(samples), voice.gain * 0.085f, 1e-6) << Mascot::rawValue(c).toStdString();
    }
    EXPECT_EQ(chime::Voice::of(MascotCharacter::robo).slide, 0);
    EXPECT_EQ(chime::Voice::of(MascotCharacter::boo).slide, -3);
    EXPECT_EQ(chime::Voice::of(MascotCharacter::boo).breath, 1.0);
}

} // namespace
