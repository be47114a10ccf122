#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

platform::AudioOut::Buffer buffer(std::vector<float> samples)
{
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

TEST(AudioMixer, VoicesAddQueueAndInterrupt)
{
    platform::AudioMixer mixer(2);
    std::vector<float> out(4);
    EXPECT_EQ(mixer.render(out.data(), out.size()), -1);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));

    mixer.play(0, buffer({1, 1, 1}), false);
    mixer.play(0, buffer({2}), false);  // queued after the first
    mixer.play(1, buffer({0.5f}), false);
    EXPECT_EQ(mixer.render(out.data(), out.size()), 0);
    EXPECT_EQ(out, (std::vector<float>{1.5f, 1, 1, 2}));
    EXPECT_TRUE(mixer.idle());

    // Interrupting drops what the voice still had; the new buffer's start is reported.
    mixer.play(0, buffer({1, 1, 1, 1, 1, 1}), false);
    mixer.render(out.data(), 2);
    mixer.play(0, buffer({3, 3}), true);
    mixer.setVolume(0.5f);
    EXPECT_EQ(mixer.render(out.data(), 3), 0);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 3), (std::vector<float>{1.5f, 1.5f, 0}));

    // A buffer queued behind another reports where it began inside the period.
    mixer.play(1, buffer({1, 1}), false);
    mixer.play(1, buffer({1}), false);
    mixer.render(out.data(), 1);
    EXPECT_EQ(mixer.render(out.data(), 3), 1);
    mixer.play(1, buffer({1}), false);
    mixer.silence(1);
    EXPECT_TRUE(mixer.idle());
    // Bad voices and empty buffers are ignored.
    mixer.play(5, buffer({1}), false);
    mixer.play(0, buffer({}), false);
    mixer.play(-1, nullptr, true);
    EXPECT_TRUE(mixer.idle());
}

// A new stream's first sound comes after the lead of silence, over as many periods as it takes,
// and is reported where it begins; later sounds play at once.
TEST(AudioMixer, ANewStreamLeadsWithSilence)
{
    platform::AudioMixer mixer(1, 5);
    mixer.play(0, buffer({1, 2, 3}), false);
    std::vector<float> out(4, 9.0f);
    EXPECT_EQ(mixer.render(out.data(), out.size()), -1);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
    EXPECT_EQ(mixer.render(out.data(), out.size()), 1);
    EXPECT_EQ(out, (std::vector<float>{0, 1, 2, 3}));
    mixer.play(0, buffer({4}), false);
    EXPECT_EQ(mixer.render(out.data(), 2), 0);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 2), (std::vector<float>{4, 0}));
    EXPECT_EQ(platform::AudioMixer::streamLead, 240u);  // 5 ms at 48 kHz
}

struct Change {
    platform::AudioMixer::Frame at;
    int voice;
    std::vector<float> samples;  // none: silence the voice
    bool interrupt = false;
};

struct SpanCase {
    const char* name;
    std::vector<Change> changes;
    platform::AudioMixer::Frame from;
    std::vector<float> expected;
};

void apply(platform::AudioMixer& mixer, const std::vector<Change>& changes)
{
    for (const Change& c : changes) {
        if (c.samples.empty())
            mixer.silenceAt(c.at, c.voice);
        else
            mixer.playAt(c.at, c.voice, buffer(c.samples), c.interrupt);
    }
}

// Any span of the mix renders from the buffers' start frames, however the voices were changed.
TEST(AudioMixer, RendersAnySpanFromTheStartFrames)
{
    const std::vector<SpanCase> cases{
        {"one voice", {{3, 0, {1, 2}}}, 0, {0, 0, 0, 1, 2, 0}},
        {"two overlapping", {{0, 0, {1, 1, 1}}, {2, 1, {2, 2}}}, 0, {1, 1, 3, 2, 0}},
        {"queued behind the voice's sound", {{0, 0, {1, 1}}, {1, 0, {2}}}, 0, {1, 1, 2, 0}},
        {"an interrupt cuts the voice", {{0, 0, {1, 1, 1, 1}}, {2, 0, {5}, true}}, 0, {1, 1, 5, 0}},
        {"an interrupt drops what was queued", {{0, 0, {1, 1}}, {0, 0, {2, 2}}, {1, 0, {5}, true}}, 0, {1, 5, 0, 0}},
        {"silence cuts the voice", {{0, 0, {1, 1, 1, 1}}, {3, 0, {}}}, 0, {1, 1, 1, 0}},
        {"silence spares the other voice", {{0, 0, {1, 1}}, {0, 1, {2, 2, 2}}, {1, 1, {}}}, 0, {3, 1, 0}},
        {"from the middle", {{0, 0, {1, 1, 1}}, {2, 1, {2, 2}}}, 2, {3, 2, 0}},
        {"before the stream's start", {{0, 0, {1}}}, -2, {0, 0, 1}},
        {"bad voices and empty buffers ignored", {{0, 4, {1}}, {0, -1, {1}}, {0, 0, {1}}}, 0, {1, 0}},
    };
    for (const SpanCase& c : cases) {
        platform::AudioMixer mixer(2);
        apply(mixer, c.changes);
        std::vector<float> out(c.expected.size(), 9.0f);
        mixer.renderAt(c.from, out.data(), out.size());
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// A mix rendered again from any frame, in pieces of any size, is the same as rendered straight
// through; starts are reported once each, at their frame, and the lead holds the first sound back.
TEST(AudioMixer, ARenderFromTheMiddleMatchesAStraightOne)
{
    platform::AudioMixer mixer(3, 4);
    std::vector<float> ramp(50);
    std::iota(ramp.begin(), ramp.end(), 1.0f);
    EXPECT_EQ(mixer.playAt(0, 0, buffer(ramp), false), 4);
    EXPECT_EQ(mixer.playAt(10, 1, buffer(std::vector<float>(30, 0.5f)), false), 10);
    EXPECT_EQ(mixer.playAt(12, 1, buffer({7, 7}), false), 40);  // after the voice's own sound
    EXPECT_EQ(mixer.playAt(20, 2, buffer(std::vector<float>(8, -1)), false), 20);
    mixer.silenceAt(45, 0);
    mixer.setVolume(0.5f);
    EXPECT_EQ(mixer.end(), 45);

    std::vector<float> straight(60);
    mixer.renderAt(0, straight.data(), straight.size());
    EXPECT_EQ(straight[4], 0.5f);
    EXPECT_EQ(straight[41], 22.5f);  // (38 + 7) / 2
    EXPECT_EQ(straight[44], 20.5f);  // the ramp's last frame before its cut
    EXPECT_EQ(straight[45], 0.0f);
    for (platform::AudioMixer::Frame from : {1, 7, 20, 33, 44}) {
        std::vector<float> again(straight.begin(), straight.begin() + from);
        for (platform::AudioMixer::Frame at = from; at < 60; at += 7) {
            std::vector<float> piece(static_cast<std::size_t>(std::min<platform::AudioMixer::Frame>(7, 60 - at)));
            mixer.renderAt(at, piece.data(), piece.size());
            again.insert(again.end(), piece.begin(), piece.end());
        }
        EXPECT_EQ(again, straight) << "from " << from;
    }

    EXPECT_EQ(mixer.reportStart(5, 30), 10);
    EXPECT_EQ(mixer.reportStart(0, 30), 4);
    EXPECT_EQ(mixer.reportStart(0, 30), -1);
    EXPECT_EQ(mixer.reportStart(0, 60), 40);

    // What is forgotten is done: the rest renders as before.
    mixer.forget(42);
    std::vector<float> tail(18);
    mixer.renderAt(42, tail.data(), tail.size());
    EXPECT_EQ(tail, std::vector<float>(straight.begin() + 42, straight.end()));
    mixer.forget(45);
    EXPECT_EQ(mixer.end(), 0);
}

} // namespace
