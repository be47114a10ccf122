#include "DeviceRig.h"

#include <gtest/gtest.h>

namespace {

using News = DeviceWatch::News;
using Thermal = DeviceWatch::Thermal;

PowerState battery(int percent) { return PowerState{percent, false, false, false, {}}; }
PowerState charging(int percent) { return PowerState{percent, true, true, false, {}}; }

// Every event told, in order, while a script runs on a started watcher.
struct Told {
    explicit Told(DeviceRig& rig)
    {
        QObject::connect(rig.watch.get(), &DeviceWatch::newsChanged, [this, &rig] {
            if (rig.watch->news())
                whats << rig.watch->news()->what;
        });
    }
    QList<News::What> whats;
};

struct Script {
    const char* what;
    std::function<void(DeviceRig&)> run;  // after the first reading set by `start`
    QList<News::What> told;
    std::function<void(DeviceRig&)> start = [](DeviceRig&) {};
};

void plug(DeviceRig& rig, int percent, bool isCharging = true, bool charged = false)
{
    rig.power.setBattery(percent, true, isCharging, charged);
}
void unplug(DeviceRig& rig, int percent) { rig.power.setBattery(percent, false); }

} // namespace

TEST(DevicePower, EventScripts)
{
    const Script scripts[] = {
        {"unplugged at 15 %: low10 only at 10 %",
         [](DeviceRig& r) {
             r.advance(600);
             unplug(r, 15);
             r.advance(10);
             for (const int percent : {14, 12, 11, 10, 9})
                 unplug(r, percent);
         },
         {News::Unplugged{battery(15), 600.0, false}, News::Low{10, 10}},
         [](DeviceRig& r) { plug(r, 50); }},
        {"25 % to 4 % tells low5 once",
         [](DeviceRig& r) {
             unplug(r, 25);
             unplug(r, 4);
             unplug(r, 3);
         },
         {News::Low{5, 4}}, [](DeviceRig& r) { unplug(r, 30); }},
        {"the first reading at 3 % tells nothing",
         [](DeviceRig& r) { unplug(r, 2); }, {}, [](DeviceRig& r) { unplug(r, 3); }},
        {"a replug after 90 s tells nothing",
         [](DeviceRig& r) {
             r.advance(600);
             unplug(r, 50);
             r.advance(90);
             plug(r, 50);
             r.advance(30);
         },
         {News::Unplugged{battery(50), 600.0, false}}, [](DeviceRig& r) { plug(r, 50); }},
        {"a plug-in pulled after 3 s tells nothing either way",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 50);
             r.advance(3);
             unplug(r, 50);
             r.advance(30);
         },
         {}, [](DeviceRig& r) { unplug(r, 50); }},
        {"full from 40 %",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 40);
             r.advance(3600);
             plug(r, 100, false, true);
         },
         {News::PluggedIn{charging(40), std::nullopt, 600.0}, News::Full{40, 3600.0}},
         [](DeviceRig& r) { unplug(r, 40); }},
        {"full from 96 % is no news",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 96);
             r.advance(900);
             plug(r, 100, false, true);
         },
         {News::PluggedIn{charging(96), std::nullopt, 600.0}}, [](DeviceRig& r) { unplug(r, 96); }},
        {"held once",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 60);
             r.advance(1800);
             plug(r, 80, false);
             r.advance(60);
             plug(r, 81, false);
         },
         {News::PluggedIn{charging(60), std::nullopt, 600.0}, News::Held{80}}, [](DeviceRig& r) { unplug(r, 60); }},
        {"held from the plug-in on is never told",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 80, false);
             r.advance(60);
             plug(r, 81, false);
             r.advance(1800);
             plug(r, 80, false);
         },
         {News::PluggedIn{PowerState{80, true, false, false, {}}, std::nullopt, 600.0}},
         [](DeviceRig& r) { unplug(r, 80); }},
        {"weak after 5 minutes at a peak of 80 %",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 70);
             r.advance(10);
             plug(r, 80);
             r.advance(290);
             plug(r, 76);
             r.advance(60);
             plug(r, 70);
         },
         {News::PluggedIn{charging(70), 30, 600.0}, News::WeakCharger{30}},
         [](DeviceRig& r) {
             BatteryFacts facts;
             facts.watts = 30;
             facts.design = 5500;
             r.facts = facts;
             unplug(r, 70);
         }},
        {"no weak charger after a peak of 95 %",
         [](DeviceRig& r) {
             r.advance(600);
             plug(r, 94);
             r.advance(10);
             plug(r, 95);
             r.advance(400);
             plug(r, 80);
         },
         {News::PluggedIn{charging(94), std::nullopt, 600.0}}, [](DeviceRig& r) { unplug(r, 94); }},
        {"thermal rises with their cool-downs",
         [](DeviceRig& r) {
             r.power.setThermal(Thermal::fair);
             r.power.setThermal(Thermal::serious);
             r.advance(60);
             r.power.setThermal(Thermal::critical);
             r.advance(60);
             r.power.setThermal(Thermal::fair);
             r.advance(60);
             r.power.setThermal(Thermal::serious);
             r.advance(3600);
             r.power.setThermal(Thermal::nominal);
             r.power.setThermal(Thermal::serious);
         },
         {News::ThermalRise{Thermal::serious}, News::ThermalRise{Thermal::critical},
          News::ThermalRise{Thermal::serious}}},
        {"low power on for 10 minutes, then on again",
         [](DeviceRig& r) {
             r.power.setLowPowerMode(true);
             r.advance(600);
             r.power.setLowPowerMode(false);
             r.advance(600);
             r.power.setLowPowerMode(true);
             r.advance(1200);
             r.power.setLowPowerMode(false);
         },
         {News::LowPower{true}, News::LowPower{false}}},
        {"hot at 41, 38, 36 and 41 °C",
         [](DeviceRig& r) {
             for (const double celsius : {41.0, 38.0, 36.0, 41.0}) {
                 BatteryFacts facts;
                 facts.temperature = celsius;
                 r.facts = facts;
                 r.advance(1800);
                 unplug(r, r.watch->power()->percent - 1);
             }
         },
         {News::Hot{41}}, [](DeviceRig& r) { unplug(r, 80); }},
    };
    for (const Script& script : scripts) {
        DeviceRig rig;
        script.start(rig);
        rig.started();
        Told told(rig);
        script.run(rig);
        EXPECT_EQ(told.whats, script.told) << script.what;
    }
}

TEST(DevicePower, TheDayLogCountsSwitchesLowestAndHottest)
{
    DeviceRig rig;
    BatteryFacts facts;
    facts.temperature = 33.5;
    facts.cycles = 120;
    rig.facts = facts;
    unplug(rig, 60);
    DeviceWatch& watch = rig.started();
    rig.advance(30);
    plug(rig, 58);  // the plug-in reads the facts at once
    rig.advance(90);
    unplug(rig, 59);
    rig.advance(10);
    unplug(rig, 41);

    EXPECT_EQ(watch.today().plugIns, 1);
    EXPECT_EQ(watch.today().unplugs, 1);
    EXPECT_EQ(watch.today().lowest, 41);
    EXPECT_EQ(watch.today().hottest, 33.5);
    EXPECT_EQ(watch.firstCycles(), 120);
    EXPECT_EQ(watch.firstCyclesDay(), QStringLiteral("2026-03-02"));
    EXPECT_EQ(watch.percentAtSwitch(), 59);
    EXPECT_EQ(watch.today().levels.size(), 4);
    EXPECT_FALSE(watch.news()) << "a replug and a pull within two minutes tell nothing";
}

TEST(DevicePower, AnEventHeldBackByItsCoolDownIsDroppedNotDelayed)
{
    DeviceRig rig;
    plug(rig, 50);
    DeviceWatch& watch = rig.started();
    rig.advance(600);
    unplug(rig, 50);
    rig.advance(10);
    ASSERT_TRUE(rig.take());  // unplugged, told and taken
    rig.advance(300);
    plug(rig, 50);
    rig.advance(10);
    ASSERT_TRUE(rig.take());  // plugged in
    rig.advance(300);
    unplug(rig, 50);  // within 1200 s of the last unplug event
    rig.advance(10);
    EXPECT_FALSE(watch.news());
    rig.advance(1200);  // the cool-down has passed: nothing was kept to tell now
    unplug(rig, 49);
    EXPECT_FALSE(watch.news());
}

TEST(DevicePower, NothingIsToldOrLoggedWithoutABattery)
{
    DeviceRig rig;
    DeviceWatch& watch = rig.started();
    rig.power.setSources(QList<platform::PowerSource::Source>{});
    rig.advance(3600);
    rig.power.setThermal(Thermal::fair);
    EXPECT_FALSE(watch.power());
    EXPECT_TRUE(watch.today().levels.isEmpty());
    EXPECT_EQ(rig.batteryReads, 0);
}
