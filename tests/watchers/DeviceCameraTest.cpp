#include "DeviceRig.h"

#include <gtest/gtest.h>

namespace {

using News = DeviceWatch::News;
using Kind = CameraUse::Kind;
using Camera = platform::Cameras::Camera;

const quint32 kBuiltIn = CameraUse::fourCC(QStringLiteral("bltn"));
const quint32 kVirtual = CameraUse::fourCC(QStringLiteral("virt"));

struct CameraRig : DeviceRig {
    CameraRig()
    {
        cameras.setCameras({Camera{1, QStringLiteral("Integrated Camera"), kBuiltIn, false},
                            Camera{2, QStringLiteral("Desk View Camera"), std::nullopt, false}});
        started();
        advance(1);
    }
    // Switches a camera and lets the 0.3 s read happen.
    void set(quint32 id, bool running, double thenWait = 0.3)
    {
        cameras.setRunning(id, running);
        advance(thenWait);
    }
    void use(double seconds, quint32 id = 1)
    {
        set(id, true, seconds);
        set(id, false, 21);
    }
};

} // namespace

TEST(DeviceCamera, KindsFromNameAndTransport)
{
    struct Case {
        std::optional<QString> name;
        std::optional<quint32> transport;
        Kind kind;
    };
    const Case cases[] = {
        {QStringLiteral("Desk View Camera"), kBuiltIn, Kind::deskView},
        {QStringLiteral("Masa Görünümü Kamerası"), std::nullopt, Kind::deskView},
        {QStringLiteral("iPhone Camera"), std::nullopt, Kind::phone},
        {QStringLiteral("Continuity Camera"), kVirtual, Kind::phone},
        {QStringLiteral("Integrated Camera"), kBuiltIn, Kind::builtIn},
        {QStringLiteral("OBS Virtual Camera"), std::nullopt, Kind::virtual_},
        {QStringLiteral("Dummy video device (0x0000)"), kVirtual, Kind::virtual_},
        // Plain substrings, as they come: "obs" anywhere in a name makes a virtual camera...
        {QStringLiteral("Lobster Cam"), std::nullopt, Kind::virtual_},
        // ...unless the camera is built in.
        {QStringLiteral("Lobster Cam"), kBuiltIn, Kind::builtIn},
        {QStringLiteral("FaceTime HD Camera"), std::nullopt, Kind::builtIn},
        {QStringLiteral("Logitech BRIO"), std::nullopt, Kind::external},
        {std::nullopt, std::nullopt, Kind::external},
        {QString(), 0u, Kind::external},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraUse::kindOf(c.name, c.transport), c.kind) << c.name.value_or(QStringLiteral("(none)")).toStdString();
    EXPECT_EQ(CameraUse::fourCC(QStringLiteral("bltn")), 0x626c746eu);
}

TEST(DeviceCamera, TwoRunningReportTheFirstKindInOrder)
{
    CameraRig rig;
    rig.set(1, true);
    rig.set(2, true);
    ASSERT_TRUE(rig.watch->camera());
    EXPECT_EQ(rig.watch->camera()->kind, Kind::deskView);
    const Kind order[] = {Kind::deskView, Kind::phone, Kind::external, Kind::builtIn, Kind::virtual_};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        for (std::size_t j = 0; j < std::size(order); ++j)
            EXPECT_EQ(CameraUse::first(order[i], order[j]), order[std::min(i, j)]);
    }
}

TEST(DeviceCamera, OnTenSecondsTellsCameraOnAndTheGraceKeepsOneUse)
{
    CameraRig rig;
    const QDateTime start = rig.now().addMSecs(300);
    rig.set(1, true, 11);
    ASSERT_TRUE(rig.watch->news());
    const auto* on = std::get_if<News::CameraOn>(&rig.watch->news()->what);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->use.start, start);
    EXPECT_TRUE(rig.watch->cameraOn());

    // Off for 15 s and back: the same use, its end refreshed.
    rig.set(1, false, 15);
    EXPECT_FALSE(rig.watch->cameraOn());
    rig.set(1, true, 60);
    EXPECT_EQ(rig.watch->camera()->start, start);
    const QDateTime offAt = rig.now().addMSecs(300);
    rig.set(1, false, 19);
    EXPECT_TRUE(rig.watch->camera()) << "still in its grace period";
    rig.advance(2);
    EXPECT_FALSE(rig.watch->camera());
    ASSERT_EQ(rig.watch->today().cameras.size(), 1);
    EXPECT_EQ(rig.watch->today().cameras.first().end, offAt);
    EXPECT_EQ(rig.watch->today().cameras.first().start, start);
}

TEST(DeviceCamera, AShortUseIsDroppedButCountsTowardFlicker)
{
    CameraRig rig;
    rig.use(8);
    EXPECT_TRUE(rig.watch->today().cameras.isEmpty());
    EXPECT_FALSE(rig.watch->news());
    rig.use(8);
    rig.use(8);
    rig.set(1, true, 30);
    ASSERT_TRUE(rig.watch->news());
    EXPECT_EQ(rig.watch->news()->what, News::What(News::CameraFlicker{4}))
        << "the fourth start within 10 minutes; no camera-on check follows";
}

TEST(DeviceCamera, EndingAUseTellsCameraOffFromThreeMinutesWithTheEarlierUse)
{
    CameraRig rig;
    rig.use(120);
    EXPECT_EQ(rig.watch->today().cameras.size(), 1);
    EXPECT_FALSE(std::holds_alternative<News::CameraOff>(rig.watch->news()->what)) << "2 minutes: no camera-off";
    const CameraUse first = rig.watch->today().cameras.first();

    rig.advance(3600);
    rig.use(200);
    ASSERT_EQ(rig.watch->today().cameras.size(), 2);
    const auto* off = std::get_if<News::CameraOff>(&rig.watch->news()->what);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->use, rig.watch->today().cameras.last());
    EXPECT_EQ(off->before, first);
}

TEST(DeviceCamera, DuringACallTheUseIsWithMicAndTellsNothing)
{
    CameraRig rig;
    rig.sound.startCall(rig.now());
    rig.use(300);
    rig.sound.endCall();
    ASSERT_EQ(rig.watch->today().cameras.size(), 1);
    EXPECT_TRUE(rig.watch->today().cameras.first().withMic);
    EXPECT_FALSE(rig.watch->news());
    EXPECT_EQ(rig.watch->today().videoCalls(), 1);

    // A call from the sound log that overlapped the use counts too.
    rig.advance(3600);
    rig.calls << DeviceWatch::Call{rig.now().addSecs(60), rig.now().addSecs(120)};
    rig.use(300);
    EXPECT_TRUE(rig.watch->today().cameras.last().withMic);
}

TEST(DeviceCamera, SleepClosesTheUseQuietly)
{
    CameraRig rig;
    rig.set(1, true, 600);
    ASSERT_TRUE(rig.take());  // camera on
    const QDateTime sleepAt = rig.now();
    rig.watch->asleep(sleepAt);
    EXPECT_FALSE(rig.watch->camera());
    ASSERT_EQ(rig.watch->today().cameras.size(), 1);
    EXPECT_EQ(rig.watch->today().cameras.first().end, sleepAt);
    EXPECT_FALSE(rig.watch->news()) << "no camera-off at sleep";
    EXPECT_TRUE(rig.defaults.contains(QStringLiteral("deviceDays")));
}

TEST(DeviceCamera, MinutesOverARangeCountTheNewestArchivedDayTodayAndTheRunningUse)
{
    CameraRig rig;
    const QDateTime day1 = rig.now();
    rig.use(600);  // day 1
    rig.clock.setNow(day1.addDays(1));
    rig.watch->rollOver(rig.now());
    rig.use(600);  // day 2, archived next
    rig.clock.setNow(QDateTime(day1.date().addDays(2), QTime(10, 0), QTimeZone::utc()));
    rig.watch->rollOver(rig.now());
    rig.set(1, true, 1800);
    rig.set(1, false, 21);  // today 10:00:00.3 to 10:30:00.3
    const QDateTime ten = QDateTime(rig.now().date(), QTime(10, 0), QTimeZone::utc());
    const auto part = rig.watch->cameraMinutes(ten.addSecs(20 * 60), ten.addSecs(60 * 60));
    ASSERT_EQ(part.uses.size(), 1);
    EXPECT_EQ(part.uses.first().start, ten.addMSecs(300));
    EXPECT_EQ(part.minutes, 10);

    rig.set(1, true, 120);  // running, last seen as it started
    const auto all = rig.watch->cameraMinutes(day1.addDays(-1), rig.now());
    EXPECT_EQ(all.uses.size(), 3) << "only the newest archived day, today and the running use";
    EXPECT_EQ(all.minutes, 40);
}
