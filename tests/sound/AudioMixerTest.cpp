#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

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

} // namespace
