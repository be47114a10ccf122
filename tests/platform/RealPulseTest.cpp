// The sound watcher on a real PulseAudio server of the test's own, with a null sink and a null
// source; the watcher's own timing runs on the fake clock.
#include "../sound/PulseServer.h"
#include "watchers/SoundRig.h"

#include "platform/linux/PulseAudioDevices.h"
#include "platform/linux/PulseServerLink.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {

bool pactl(const PulseServer& server, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), QStringList{QStringLiteral("--server=") + server.address()} + args);
    return p.waitForFinished(5000) && p.exitCode() == 0;
}

// A client that plays silence into the sink, or records from the source, until it is ended.
struct Client {
    QProcess process;
    bool start(const PulseServer& server, bool record)
    {
        QStringList args{QStringLiteral("--server=") + server.address(), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                         QStringLiteral("--channels=1")};
        if (record) {
            args << QStringLiteral("--record") << QStringLiteral("--device=vantel_mic");
            process.setStandardOutputFile(QProcess::nullDevice());
        } else {
            args << QStringLiteral("--playback") << QStringLiteral("--device=vantel_test");
            process.setStandardInputFile(QStringLiteral("/dev/zero"));
        }
        process.start(QStringLiteral("pacat"), args);
        return process.waitForStarted(5000);
    }
    ~Client()
    {
        process.kill();
        process.waitForFinished(3000);
    }
};

} // namespace

TEST(RealPulse, VolumeMutePlayingAndARecorderAreReadAsTheyAre)
{
    PulseServer server;
    VANTEL_REQUIRE(server.isRunning(), "a PulseAudio server of its own (scripts/setup.sh installs pulseaudio)");
    ASSERT_TRUE(pactl(server, {QStringLiteral("load-module"), QStringLiteral("module-null-source"),
                               QStringLiteral("source_name=vantel_mic")}));
    ASSERT_TRUE(pactl(server, {QStringLiteral("set-default-source"), QStringLiteral("vantel_mic")}));
    using platform::native::PulseServerLink;
    platform::native::PulseAudioDevices devices(nullptr, [](auto& listener) { return PulseServerLink::open(listener); },
                                                std::chrono::milliseconds(0));
    ASSERT_TRUE(testsupport::waitUntil([&] { return devices.ready() && devices.output(); }));

    SoundRig r;
    r.source = &devices;
    SoundWatch& w = r.started();
    ASSERT_TRUE(w.output());
    EXPECT_EQ(w.output()->kind, SoundKind::virtual_);  // a null sink
    EXPECT_FALSE(w.output()->playing);

    // Each change reaches the watcher as a re-read, which the fake clock then lets run.
    auto settled = [&](const std::function<bool()>& seen) {
        return testsupport::waitUntil([&] {
            r.advance(0.4);
            return seen();
        });
    };
    ASSERT_TRUE(pactl(server, {QStringLiteral("set-sink-volume"), QStringLiteral("vantel_test"), QStringLiteral("69%")}));
    ASSERT_TRUE(settled([&] { return w.output()->percent() == 69; }));
    ASSERT_TRUE(pactl(server, {QStringLiteral("set-sink-mute"), QStringLiteral("vantel_test"), QStringLiteral("1")}));
    ASSERT_TRUE(settled([&] { return w.output()->muted; }));
    ASSERT_TRUE(pactl(server, {QStringLiteral("set-sink-mute"), QStringLiteral("vantel_test"), QStringLiteral("0")}));
    ASSERT_TRUE(settled([&] { return !w.output()->muted; }));

    Client player;
    ASSERT_TRUE(player.start(server, false));
    ASSERT_TRUE(settled([&] { return w.output()->playing; }));
    EXPECT_EQ(devices.othersPlaying(), true);

    {
        Client recorder;
        ASSERT_TRUE(recorder.start(server, true));
        ASSERT_TRUE(settled([&] { return w.call().has_value(); }));
        EXPECT_EQ(w.call()->app, QStringLiteral("other"));
        EXPECT_TRUE(devices.inputRunning());
    }
    // The recorder gone: the next reading (here the minute's sample) starts the hang-up wait, and the
    // call ends 30 s (of the fake clock) later.
    ASSERT_TRUE(testsupport::waitUntil([&] { return devices.micUses() && devices.micUses()->isEmpty(); }));
    w.sample(r.now(), 5);
    r.advance(31);
    EXPECT_FALSE(w.call());
    EXPECT_EQ(r.callChanges, 2);
}
