#include "SenseRig.h"

#include "text/Phrase.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

// The offered lines as "<group>|<values>", read off the echo deck.
struct CallRig : SenseRig {
    explicit CallRig(QDateTime start = at(2026, 3, 3, 9, 0)) : SenseRig(start) {}

    QStringList offered(const SoundWatch::Call& call, const MascotState& state = {}, bool turkish = false)
    {
        QStringList lines;
        rig().afterCall(call, state, [&](const Phrase& english, const QString& inTurkish) {
            lines.append(turkish ? named(inTurkish) : named(english.text(words)));
        });
        return lines;
    }
    SenseTalk& rig()
    {
        made = std::make_unique<SenseTalk>(talk());
        return *made;
    }
    // A camera session with the microphone from `from` to `to`, ended and logged.
    void cameraWithMic(const QDateTime& from, const QDateTime& to)
    {
        device.watch->start();  // the rig stands at `from`
        device.cameras.setCameras({platform::Cameras::Camera{1, QStringLiteral("Cam"), std::nullopt, true}});
        device.sound.startCall(from);
        device.advance(from.secsTo(to));
        device.cameras.setRunning(1, false);
        device.advance(60);
        device.sound.endCall();
    }
    std::unique_ptr<SenseTalk> made;
};

SoundWatch::Call callOf(const QDateTime& start, qint64 seconds, const char* app = "zoom")
{
    SoundWatch::Call call;
    call.start = start;
    call.lastSeen = start.addSecs(seconds);
    call.app = QString::fromLatin1(app);
    return call;
}

QStringList groupsIn(const QStringList& lines)
{
    QStringList groups;
    for (const QString& line : lines)
        if (!groups.contains(line.section(u'|', 0, 0)))
            groups.append(line.section(u'|', 0, 0));
    return groups;
}

} // namespace

TEST(AfterCall, AnAudioCallByItsLengthAndApp)
{
    CallRig rig;
    rig.device.watch->start();
    EXPECT_TRUE(rig.offered(callOf(rig.device.now(), 40)).isEmpty());
    EXPECT_EQ(rig.offered(callOf(rig.device.now(), 12 * 60)),
              (QStringList{"afterCall.17|12", "afterCall.17", "afterCall.17|12"}));
    EXPECT_TRUE(rig.offered(callOf(rig.device.now(), 12 * 60, "other")).isEmpty());
    EXPECT_TRUE(rig.offered(callOf(rig.device.now(), 8 * 60)).isEmpty());
}

TEST(AfterCall, AVideoCallAtFourFifthsOfItsMinutesElseAPartVideoCall)
{
    for (const auto& [camera, expected] :
         std::vector<std::pair<int, QStringList>>{{16, {"afterCall.1", "afterCall.2", "afterCall.4", "afterCall.5"}},
                                                 {15, {"afterCall.15", "afterCall.16"}}}) {
        CallRig rig(at(2026, 3, 3, 14, 0));
        rig.cameraWithMic(at(2026, 3, 3, 14, 0), at(2026, 3, 3, 14, camera));
        SoundWatch::Call call = callOf(at(2026, 3, 3, 14, 0), 20 * 60);
        call.activeMinutes = 10;
        EXPECT_EQ(groupsIn(rig.offered(call)), expected) << camera;
        if (camera == 15) {
            EXPECT_EQ(rig.offered(call).first(), "afterCall.15|15|20");
            EXPECT_EQ(rig.offered(call, {}, true).first(), "tr:afterCall.15|20|15");
        }
    }
}

TEST(AfterCall, WhatTheCallDidToTheBattery)
{
    CallRig rig(at(2026, 3, 3, 10, 0));
    rig.device.power.setBattery(60, false);
    rig.device.watch->start();
    rig.device.advance(30 * 60);
    rig.device.power.setBattery(45, false);
    const SoundWatch::Call call = callOf(at(2026, 3, 3, 10, 0), 30 * 60, "other");
    EXPECT_EQ(rig.offered(call), (QStringList{"afterCall.19|60|45", "afterCall.20|15"}));
    rig.device.power.setBattery(19, false);
    EXPECT_EQ(rig.offered(call), (QStringList{"afterCall.19|60|19", "afterCall.20|41", "afterCall.21|19"}));
    rig.device.power.setBattery(19, true, true);
    EXPECT_EQ(rig.offered(callOf(at(2026, 3, 3, 10, 0), 4 * 60, "other")), QStringList{});
    EXPECT_EQ(rig.offered(callOf(at(2026, 3, 3, 10, 0), 5 * 60, "other")), QStringList{"afterCall.18"});
}

TEST(AfterCall, TheCameraWhisperHalfTheTimesWithItsLowBatteryAndDeskViewLines)
{
    SenseRig rig;
    rig.device.power.setBattery(15, false);
    rig.device.watch->start();
    EXPECT_EQ(rig.talk().cameraWhisper(), std::nullopt);  // no camera running
    rig.device.cameras.setCameras({platform::Cameras::Camera{1, QStringLiteral("Cam"), std::nullopt, true}});
    rig.device.advance(11);
    ASSERT_TRUE(rig.device.watch->cameraOn());
    rig.random = platform::fake::FakeRandom({0.5});
    EXPECT_EQ(rig.talk().cameraWhisper(), std::nullopt);
    rig.random = platform::fake::FakeRandom({0.49, 0.99});
    EXPECT_EQ(named(*rig.talk().cameraWhisper()), "cameraWhisper.2|15");  // the last of nine candidates
    EXPECT_TRUE(rig.memory.said().isEmpty());
}
