#include "DeviceRig.h"

#include <gtest/gtest.h>

namespace {

using News = DeviceWatch::News;
using Kind = CameraUse::Kind;

} // namespace

TEST(DeviceNews, TakeNewsReturnsAnEventOnceWhileItIsStillTrue)
{
    // Each row tells one event, changes the world, waits and takes.
    struct Row {
        const char* what;
        std::function<void(DeviceRig&)> tell;   // on a started watcher that reads 50 % on battery
        std::function<void(DeviceRig&)> after;  // what happens before the take
        double wait;
        bool returned;
    };
    const auto lowTold = [](DeviceRig& r) {
        r.power.setBattery(21, false);
        r.power.setBattery(20, false);
    };
    const auto plugTold = [](DeviceRig& r) {
        r.advance(600);
        r.power.setBattery(50, true, true);
        r.advance(7);
    };
    const auto unplugTold = [plugTold](DeviceRig& r) {
        plugTold(r);
        r.advance(600);
        r.power.setBattery(50, false);
        r.advance(5);
    };
    const auto cameraOnTold = [](DeviceRig& r) {
        r.cameras.setCameras({platform::Cameras::Camera{1, QStringLiteral("Cam"), std::nullopt, true}});
        r.advance(11);
    };
    const auto nothing = [](DeviceRig&) {};
    const Row rows[] = {
        {"low after 15 minutes on battery", lowTold, nothing, 900, true},
        {"low after 25 minutes", lowTold, nothing, 1500, false},
        {"low after the charger came", lowTold, [](DeviceRig& r) { r.power.setBattery(20, true, true); }, 10, false},
        {"plugged in, still plugged", plugTold, nothing, 60, true},
        {"plugged in, pulled again", plugTold, [](DeviceRig& r) { r.power.setBattery(50, false); }, 10, false},
        {"plugged in after 11 minutes", plugTold, nothing, 660, false},
        {"unplugged, still on battery", unplugTold, nothing, 60, true},
        {"unplugged, charger back", unplugTold, [](DeviceRig& r) { r.power.setBattery(50, true); }, 10, false},
        {"low power on, still on", [](DeviceRig& r) { r.power.setLowPowerMode(true); }, nothing, 60, true},
        {"low power on, off again", [](DeviceRig& r) { r.power.setLowPowerMode(true); },
         [](DeviceRig& r) { r.power.setLowPowerMode(false); }, 60, false},
        {"thermal after 9 minutes", [](DeviceRig& r) { r.power.setThermal(DeviceWatch::Thermal::serious); }, nothing,
         540, true},
        {"thermal after 11 minutes", [](DeviceRig& r) { r.power.setThermal(DeviceWatch::Thermal::serious); },
         nothing, 660, false},
        {"camera on, still on", cameraOnTold, nothing, 60, true},
        {"camera on, stopped", cameraOnTold, [](DeviceRig& r) { r.cameras.setRunning(1, false); }, 1, false},
        {"camera on, a call started", cameraOnTold, [](DeviceRig& r) { r.sound.startCall(r.now()); }, 1, false},
        {"camera on, another use since",
         cameraOnTold,
         [](DeviceRig& r) {
             r.cameras.setRunning(1, false);
             r.advance(25);
             r.cameras.setRunning(1, true);
         },
         1, false},
    };
    for (const Row& row : rows) {
        DeviceRig rig;
        rig.power.setBattery(50, false);
        rig.started();
        row.tell(rig);
        ASSERT_TRUE(rig.watch->news()) << row.what;
        row.after(rig);
        rig.advance(row.wait);
        EXPECT_EQ(rig.take().has_value(), row.returned) << row.what;
        EXPECT_FALSE(rig.watch->news()) << row.what << ": the slot is empty after every take";
        EXPECT_FALSE(rig.take()) << row.what << ": a second take gives nothing";
    }
}

TEST(DeviceNews, TheNewerEventTakesTheOneSlot)
{
    DeviceRig rig;
    rig.power.setBattery(50, false);
    DeviceWatch& watch = rig.started();
    int changes = 0;
    QObject::connect(&watch, &DeviceWatch::newsChanged, [&] { ++changes; });
    rig.power.setThermal(DeviceWatch::Thermal::serious);
    rig.advance(1);
    rig.power.setLowPowerMode(true);
    EXPECT_EQ(changes, 2);
    const auto taken = rig.take();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->what, News::What(News::LowPower{true}));
    EXPECT_EQ(taken->at, rig.now());

    // Within its cool-down, the same event leaves slot and stamp alone.
    rig.power.setThermal(DeviceWatch::Thermal::nominal);
    rig.advance(30);
    rig.power.setThermal(DeviceWatch::Thermal::serious);
    EXPECT_FALSE(watch.news());
}
