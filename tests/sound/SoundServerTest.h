#pragma once
#include "Eventually.h"
#include "PulseServer.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "support/Prerequisite.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

// A sound is heard at its rendered level: never louder than this share above it. A stream starved
// for a moment on a loaded machine may lose a few milliseconds, and a key sound's crest lies in its
// first five: what is heard then is the next-loudest part, seen down to 0.8 of the crest. The floor
// still tells a level applied twice (0.55 of it) from the right one.
constexpr float peakTolerance = 0.05f;
constexpr float starvedFloor = 0.75f;

// Real streams playing into a private server that records what it plays. One server for the whole
// program run, every suite and every repetition of it: Qt's sound backend stays connected to the
// first server it finds, and when that one goes it tries again only seconds later, so a second
// server would miss the first sounds played to it.
class SoundServerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (s_server)
            return;
        s_server = new PulseServer;
        s_recording = s_server->isRunning() && s_server->record();
    }
    // Ends the server once the last repetition is over, while the program's application still runs.
    class Keeper : public testing::Environment {
        void TearDown() override
        {
            delete s_server;
            s_server = nullptr;
        }
    };
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "a PulseAudio server of its own (scripts/setup.sh installs pulseaudio)");
        VANTEL_REQUIRE(s_recording, "parec recording that server (pulseaudio-utils)");
        // Each test starts on a quiet server: no stream, and 0.1 s of silence recorded.
        ASSERT_TRUE(eventually([&] { return server.streams() == 0; }));
        server.clearRecording();
        ASSERT_TRUE(eventually([&] {
            if (server.recordedPeak() > 0)
                server.clearRecording();
            return server.recorded().size() >= 4800;
        }));
    }
    // Waits until the sound's loudest part has arrived (or the time a starved one would take), then
    // checks it was heard at `expected`.
    void expectHeardAt(float expected)
    {
        eventually([&] { return server.recordedPeak() >= expected * 0.98f; });
        const float heard = server.recordedPeak();
        EXPECT_LE(heard, expected * (1 + peakTolerance));
        EXPECT_GE(heard, expected * starvedFloor);
    }
    // Seconds from `since` until the server has no stream left.
    double secondsUntilNoStream(const QElapsedTimer& since)
    {
        eventually([&] { return server.streams() == 0; }, 10000);
        return static_cast<double>(since.elapsed()) / 1000;
    }

    static inline PulseServer* s_server = nullptr;
    static inline bool s_recording = false;
    static inline testing::Environment* const s_keeper = testing::AddGlobalTestEnvironment(new Keeper);
    PulseServer& server = *s_server;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
};
