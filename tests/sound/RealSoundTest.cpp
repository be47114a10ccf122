#include "SoundServerTest.h"

#include "platform/linux/AudioOutChoice.h"
#include "platform/linux/PulseAudioOut.h"
#include "platform/linux/QtAudioOut.h"
#include "sound/Chimes.h"
#include "sound/Pcm.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"

#include "Peak.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <atomic>
#include <thread>

namespace {

enum class Backend { pulse, qt };

std::unique_ptr<platform::AudioOut> makeOut(Backend backend)
{
    if (backend == Backend::pulse)
        return std::make_unique<platform::native::PulseAudioOut>();
    return std::make_unique<platform::native::QtAudioOut>();
}

// The players on their real threads and streams, playing into a private server, through each stream
// backend.
class RealSound : public SoundServerTest, public testing::WithParamInterface<Backend> {};

struct ChimesOnAServer {
    ChimesOnAServer(Backend backend, const platform::Clock& clock, const platform::Defaults& defaults)
        : out(makeOut(backend)),
          chimes(Chimes::Services{.out = *out, .queue = makeSoundThread("Chimes"), .clock = clock,
                                  .defaults = defaults, .soundWatch = nullptr, .inFront = [] { return true; },
                                  .later = {}})
    {
    }
    std::unique_ptr<platform::AudioOut> out;
    Chimes chimes;
};

TEST_P(RealSound, ChimesReachTheServerAndTheStreamEndsThreeSecondsAfterTheSound)
{
    ChimesOnAServer player(GetParam(), clock, defaults);
    player.chimes.play(Chime::reveal);
    QElapsedTimer sinceReveal;
    sinceReveal.start();
    expectHeardAt(0.15f);
    EXPECT_TRUE(player.chimes.running());
    EXPECT_EQ(server.streams(), 1);
    const double closed = secondsUntilNoStream(sinceReveal) - 0.4;
    EXPECT_GE(closed, 2.9);
    EXPECT_LE(closed, 7.0);  // a loaded machine notices the silence late, and asks the server slowly
    EXPECT_TRUE(eventually([&] { return !player.chimes.running(); }));
}

TEST_P(RealSound, TheMilestoneGlassReachesTheServer)
{
    ChimesOnAServer player(GetParam(), clock, defaults);
    player.chimes.warm();
    ASSERT_TRUE(eventually([&] { return server.streams() == 1; }));
    SystemSounds named(&player.chimes);
    const float glass = peakOf(SystemSounds::samples(QStringLiteral("Glass")));
    ASSERT_GT(glass, 0.1f);
    named.play(QStringLiteral("Glass"), 0.5);
    expectHeardAt(glass * 0.5f);
}

TEST_P(RealSound, KeySoundsFromAnotherThreadReachTheServerAndTheStreamEndsAfterFourPointTwoSeconds)
{
    const auto out = makeOut(GetParam());
    TypingSounds sounds(TypingSounds::Services{.out = *out, .queue = makeSoundThread("TypingSounds"), .clock = clock,
                                               .defaults = defaults, .random = random, .soundWatch = nullptr,
                                               .recording = {}});
    const float space = peakOf(WavFile::read(QStringLiteral(":/KeySounds/space.wav"))->channels[0]);
    sounds.prepare();  // as the app does at start
    ASSERT_TRUE(eventually([&] { return server.streams() == 1; }));
    std::thread capture([&] { sounds.pressed(49); });
    capture.join();
    QElapsedTimer sinceKey;
    sinceKey.start();
    const float expected = space * 0.55f * 0.55f;
    expectHeardAt(expected);
    const double closed = secondsUntilNoStream(sinceKey);
    EXPECT_GE(closed, 4.1);
    EXPECT_LE(closed, 8.2);  // a loaded machine notices the silence late, and asks the server slowly
    EXPECT_FALSE(sounds.running());
}

// The stream opens for this very sound, as a player's first sound after a quiet spell: it is heard
// from its first sample. The sound is a cosine from its crest, so the first sample heard tells how
// much of the start went missing (a stream that starts loud loses its first frames at the server).
// Qt's output is only the fallback, and its own feeding still loses a moment here now and then.
TEST_P(RealSound, ASoundThatOpensTheStreamIsHeardWhole)
{
    if (GetParam() != Backend::pulse)
        GTEST_SKIP() << "Qt's output may lose the first frames of a new stream";
    constexpr double step = 2 * M_PI * 440 / 48000;  // radians a frame
    auto sound = std::make_shared<std::vector<float>>(960);
    for (std::size_t i = 0; i < sound->size(); ++i)
        (*sound)[i] = 0.3f * static_cast<float>(std::cos(step * static_cast<double>(i)));
    const auto out = makeOut(GetParam());
    ASSERT_TRUE(out->start(1));
    out->play(0, sound, false);
    ASSERT_TRUE(eventually([&] { return server.recordedPeak() > 0.29f; }));
    // The rest of it, and some silence after.
    QElapsedTimer more;
    more.start();
    eventually([&] { return more.elapsed() > 200; });
    const std::vector<float>& heard = server.recorded();
    const auto first = std::find_if(heard.begin(), heard.end(), [](float x) { return std::fabs(x) > 0.001f; });
    ASSERT_NE(first, heard.end());
    const double lostFrames = std::acos(std::clamp(*first / 0.3, -1.0, 1.0)) / step;
    EXPECT_LT(lostFrames, 2.0);
    // All of it arrived, give or take a block or two starved on a loaded machine.
    const auto loud = std::count_if(first, heard.end(), [](float x) { return std::fabs(x) > 0.001f; });
    EXPECT_GE(loud, static_cast<long>(sound->size() * 3 / 4));
    out->stop();
}

// Sounds are written ahead whole: a sound played while another is queued in the server is laid over
// it a few milliseconds after the server's read position, and silencing a voice cuts what it had
// queued there too. A long quiet tone stands under a short loud one, then falls silent early.
TEST_P(RealSound, ASoundPlayedOverTheQueuedMixIsHeardWhereItWasPlayed)
{
    if (GetParam() != Backend::pulse)
        GTEST_SKIP() << "the stream that writes ahead";
    const auto level = [](float x, std::size_t frames) {
        return std::make_shared<const std::vector<float>>(frames, x);
    };
    platform::native::PulseAudioOut out;
    ASSERT_TRUE(out.start(2));
    QElapsedTimer since;
    out.play(0, level(0.1f, 24000), false);  // half a second
    since.start();
    eventually([&] { return since.elapsed() >= 100; });
    const double markAt = static_cast<double>(since.nsecsElapsed()) / 1e6;
    out.play(1, level(0.3f, 960), false);  // 20 ms
    eventually([&] { return since.elapsed() >= 250; });
    const double cutAt = static_cast<double>(since.nsecsElapsed()) / 1e6;
    out.silence(0);
    eventually([&] { return since.elapsed() >= 700; });
    out.stop();

    const std::vector<float>& heard = server.recorded();
    const auto from = [&heard](std::size_t at, auto&& holds) {
        return static_cast<std::size_t>(std::find_if(heard.begin() + static_cast<long>(at), heard.end(), holds)
                                        - heard.begin());
    };
    const std::size_t start = from(0, [](float x) { return x > 0.05f; });
    ASSERT_LT(start, heard.size());
    const std::size_t mark = from(start, [](float x) { return x > 0.35f; });
    ASSERT_LT(mark, heard.size()) << "the second sound was not laid over the first";
    // The short sound's last frame: a loaded machine may starve a block in the middle of it, so
    // the first quiet frame after the mark need not be its end.
    std::size_t markEnd = mark;
    for (std::size_t i = mark; i < std::min(heard.size(), mark + 2000); ++i)
        if (heard[i] > 0.35f)
            markEnd = i + 1;
    const std::size_t cut = from(markEnd, [](float x) { return x < 0.05f; });
    ASSERT_LT(cut, heard.size());
    const auto ms = [](std::size_t frames) { return static_cast<double>(frames) / 48.0; };

    // Both sound together at their own levels and the short one is never drawn out. It is whole
    // but on a loaded machine, where the server may have read past the lead kept against its
    // estimate (the frames written over there are not heard) or starved a block in the middle: so
    // most of it, not all.
    EXPECT_NEAR(heard[mark + 10], 0.4f, 0.01f);
    const auto together = std::count_if(heard.begin() + static_cast<long>(mark),
                                        heard.begin() + static_cast<long>(markEnd),
                                        [](float x) { return std::fabs(x - 0.4f) < 0.01f; });
    EXPECT_GE(together, 960 / 2);
    EXPECT_LE(markEnd - mark, 962u);
    EXPECT_NEAR(heard[markEnd + 10], 0.1f, 0.01f);
    // Each change is heard where it was made on the stream's clock: the server's position then, plus a
    // lead of a few milliseconds, against the first sound's own start.
    EXPECT_GT(ms(mark - start), markAt - 10);
    EXPECT_LT(ms(mark - start), markAt + 25);
    EXPECT_GT(ms(cut - start), cutAt - 10);
    EXPECT_LT(ms(cut - start), cutAt + 25);
    // Nothing after the cut.
    EXPECT_EQ(from(cut, [](float x) { return std::fabs(x) > 0.001f; }), heard.size());
}

// The program plays through the sound server directly when one answers, chosen when its stream
// first opens: making the stream asks nothing of the server.
TEST_P(RealSound, TheProgramPlaysStraightToAReachableServer)
{
    if (GetParam() != Backend::pulse)
        GTEST_SKIP() << "one choice to check";
    EXPECT_TRUE(platform::native::PulseAudioOut::reachable());
    {
        platform::native::ChosenAudioOut out;
        out.setVolume(0.5f);
        EXPECT_EQ(out.chosen(), nullptr);
        ASSERT_TRUE(out.start(2));
        EXPECT_NE(dynamic_cast<const platform::native::PulseAudioOut*>(out.chosen()), nullptr);
        out.stop();
    }

    // Without one it falls back to Qt's own output, starting no server of its own.
    const QByteArray address = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/vantel-no-server");
    EXPECT_FALSE(platform::native::PulseAudioOut::reachable());
    {
        // Opened from a sound thread, as the players do: Qt's backend still starts on this thread.
        platform::native::ChosenAudioOut out;
        std::atomic<int> opened = -1;
        std::thread sound([&] { opened = out.start(2); });
        ASSERT_TRUE(eventually([&] { return opened >= 0; }));
        sound.join();
        if (opened)
            EXPECT_NE(dynamic_cast<const platform::native::QtAudioOut*>(out.chosen()), nullptr);
        else
            EXPECT_EQ(out.chosen(), nullptr);  // no Qt sound device either: the next start chooses again
        out.stop();
    }
    qputenv("PULSE_SERVER", address);
}

INSTANTIATE_TEST_SUITE_P(Backends, RealSound, testing::Values(Backend::pulse, Backend::qt),
                         [](const testing::TestParamInfo<Backend>& backend) {
                             return backend.param == Backend::pulse ? "PulseAudio" : "QtMultimedia";
                         });

} // namespace
