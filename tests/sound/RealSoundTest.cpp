#include "Eventually.h"
#include "PulseServer.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "platform/linux/QtAudioOut.h"
#include "sound/Chimes.h"
#include "sound/Pcm.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"

#include "Peak.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cmath>
#include <thread>

namespace {

// A stream starved for a moment on a loaded machine may drop the odd period, and with it the very
// peak: a sound counts as heard at its rendered level within this share.
constexpr float peakTolerance = 0.05f;

// The players on their real threads and streams, playing into a private server. One server for the
// whole program: Qt's sound backend stays connected to the first server it finds.
class RealSound : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_server = new PulseServer;
        s_recording = s_server->isRunning() && s_server->record();
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << "pulseaudio did not start (scripts/setup.sh installs it)";
        ASSERT_TRUE(s_recording) << "parec did not record";
        // Each test starts on a quiet server: no stream, and 0.1 s of silence recorded.
        ASSERT_TRUE(eventually([&] { return server.streams() == 0; }));
        server.clearRecording();
        ASSERT_TRUE(eventually([&] {
            if (server.recordedPeak() > 0)
                server.clearRecording();
            return server.recorded().size() >= 4800;
        }));
    }
    // Waits until the sound's loudest part has arrived, then a little longer for it to end.
    float heardPeak(float expected)
    {
        eventually([&] { return server.recordedPeak() >= expected * 0.98f; });
        return server.recordedPeak();
    }
    // Seconds from `since` until the server has no stream left.
    double secondsUntilNoStream(const QElapsedTimer& since)
    {
        eventually([&] { return server.streams() == 0; }, 10000);
        return static_cast<double>(since.elapsed()) / 1000;
    }

    static inline PulseServer* s_server = nullptr;
    static inline bool s_recording = false;
    PulseServer& server = *s_server;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
};

struct ChimesOnAServer {
    explicit ChimesOnAServer(const platform::Clock& clock, const platform::Defaults& defaults)
        : chimes(Chimes::Services{.out = out, .queue = makeSoundThread("Chimes"), .clock = clock,
                                  .defaults = defaults, .soundWatch = nullptr, .inFront = [] { return true; },
                                  .later = {}})
    {
    }
    platform::native::QtAudioOut out;
    Chimes chimes;
};

TEST_F(RealSound, ChimesReachTheServerAndTheStreamEndsThreeSecondsAfterTheSound)
{
    ChimesOnAServer player(clock, defaults);
    player.chimes.play(Chime::reveal);
    QElapsedTimer sinceReveal;
    sinceReveal.start();
    EXPECT_NEAR(heardPeak(0.15f), 0.15f, 0.15f * peakTolerance);
    EXPECT_TRUE(player.chimes.running());
    EXPECT_EQ(server.streams(), 1);
    const double closed = secondsUntilNoStream(sinceReveal) - 0.4;
    EXPECT_GE(closed, 2.9);
    EXPECT_LE(closed, 4.0);
    EXPECT_TRUE(eventually([&] { return !player.chimes.running(); }));
}

TEST_F(RealSound, TheMilestoneGlassReachesTheServer)
{
    ChimesOnAServer player(clock, defaults);
    player.chimes.warm();
    ASSERT_TRUE(eventually([&] { return server.streams() == 1; }));
    SystemSounds named(&player.chimes);
    const float glass = peakOf(SystemSounds::samples(QStringLiteral("Glass")));
    ASSERT_GT(glass, 0.1f);
    named.play(QStringLiteral("Glass"), 0.5);
    EXPECT_NEAR(heardPeak(glass * 0.5f), glass * 0.5f, glass * 0.5f * peakTolerance);
}

TEST_F(RealSound, KeySoundsFromAnotherThreadReachTheServerAndTheStreamEndsAfterFourPointTwoSeconds)
{
    platform::native::QtAudioOut out;
    TypingSounds sounds(TypingSounds::Services{.out = out, .queue = makeSoundThread("TypingSounds"), .clock = clock,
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
    EXPECT_NEAR(heardPeak(expected), expected, expected * peakTolerance);
    const double closed = secondsUntilNoStream(sinceKey);
    EXPECT_GE(closed, 4.1);
    EXPECT_LE(closed, 5.2);
    EXPECT_FALSE(sounds.running());
}

} // namespace
