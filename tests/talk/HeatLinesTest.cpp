#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

talk::Senses heavyIn(const char* app, talk::Heavy heavy, int hour = 12)
{
    talk::Senses senses = senseAt(hour);
    senses.app = QString::fromUtf8(app);
    senses.heavy = heavy;
    return senses;
}

} // namespace

TEST(HeatLines, AWeakChargerByItsWattsTheAppAndThePower)
{
    const auto specific = [](std::optional<int> watts, const talk::Senses& senses) {
        SenseRig rig;
        SenseTalk::Pool pool;
        rig.talk().weakCharger(watts, senses, pool);
        EXPECT_EQ(groupsOf(pool.general), QStringList{"weakCharger.1"});
        return named(pool.specific);  // no touch for a weak charger
    };
    EXPECT_EQ(specific(45, senseAt(12)), (QStringList{"weakCharger.2|45", "weakCharger.3|45"}));
    EXPECT_EQ(specific(46, senseAt(12)), QStringList{"weakCharger.2|46"});
    EXPECT_EQ(specific(std::nullopt, senseAt(12)), QStringList{});
    EXPECT_EQ(specific(std::nullopt, heavyIn("blender", talk::Heavy::threeD)), QStringList{"weakCharger.4|blender"});
    talk::Senses plugged = senseAt(12);
    plugged.power = powerAt(64, true);
    EXPECT_EQ(specific(std::nullopt, plugged), QStringList{"weakCharger.5|64"});
}

TEST(HeatLines, HotByDegreesAndTheMoment)
{
    const struct {
        const char* what;
        int celsius;
        talk::Senses senses;
        QStringList general;
        QStringList specific;
    } rows[] = {
        {"44", 44, senseAt(12), {"hot.1|44", "hot.2|44", "hot.2|44", "hot.2|44", "hot.2|44", "hot.2|44"}, {}},
        {"45", 45, senseAt(12), {"hot.2|45", "hot.2|45", "hot.2|45", "hot.2|45", "hot.2|45"}, {"hot.4|45"}},
        {"23:00", 40, senseAt(23, 0), {}, {"hot.3|40|23:00"}},
        {"04:59", 40, senseAt(4, 59), {}, {"hot.3|40|04:59"}},
        {"05:00", 40, senseAt(5, 0), {}, {}},
        {"charging", 40, [] { auto s = senseAt(12); s.power = powerAt(50, true, true); return s; }(), {}, {"hot.5|40"}},
        {"a heavy app", 40, heavyIn("blender", talk::Heavy::threeD), {}, {"hot.6|40|blender"}},
        {"an ordinary app", 40, [] { auto s = senseAt(12); s.app = QStringLiteral("gedit"); return s; }(), {}, {}},
        {"89 minutes at it", 40, [] { auto s = senseAt(12); s.stretch = 89; return s; }(), {}, {}},
        {"90 minutes at it", 40, [] { auto s = senseAt(12); s.stretch = 90; return s; }(), {}, {"hot.7|2 hours|40"}},
        {"typing, not fast", 40, [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 119; return s; }(), {}, {}},
        {"fast, not typing", 40, [] { auto s = senseAt(12); s.keysPerMinute = 200; return s; }(), {}, {}},
        {"typing 120", 40, [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 120; return s; }(), {},
         {"hot.8|120|40"}},
        {"May", 40, [] { auto s = senseAt(12); s.month = 5; return s; }(), {}, {}},
        {"June", 40, [] { auto s = senseAt(12); s.month = 6; return s; }(), {}, {"hot.9|40"}},
        {"August", 40, [] { auto s = senseAt(12); s.month = 8; return s; }(), {}, {"hot.9|40"}},
        {"at the hottest", 41, [] { auto s = senseAt(12); s.battery = factsWith({}, {}, 41); return s; }(), {}, {}},
        {"below the hottest", 41, [] { auto s = senseAt(12); s.battery = factsWith({}, {}, 42); return s; }(),
         {}, {"hot.10|41|42"}},
    };
    for (const auto& row : rows) {
        SenseRig rig;
        SenseTalk::Pool pool;
        rig.talk().hot(row.celsius, row.senses, pool);
        if (!row.general.isEmpty()) {
            EXPECT_EQ(named(pool.general), row.general) << row.what;
        }
        EXPECT_EQ(withoutTouch(pool.specific), row.specific) << row.what;
        EXPECT_TRUE(named(pool.specific).last().startsWith(u"touch.razare.heat")) << row.what;
    }
}

TEST(HeatLines, ThermalByStateAppAndMoment)
{
    const auto thermal = [](DeviceWatch::Thermal state, const talk::Senses& senses, double fatigue = 0) {
        SenseRig rig;
        SenseTalk::Pool pool;
        rig.talk().thermal(state, senses, stateWith(fatigue), pool);
        return std::pair{groupsOf(pool.general), withoutTouch(pool.specific)};
    };
    using T = DeviceWatch::Thermal;
    EXPECT_EQ(thermal(T::critical, senseAt(12)).first, QStringList{"thermal.1"});
    EXPECT_EQ(thermal(T::serious, senseAt(12)).first, QStringList{"thermal.2"});
    EXPECT_EQ(named(SenseTalk::Pool{}.general), QStringList{});
    EXPECT_EQ(thermal(T::serious, heavyIn("steam", talk::Heavy::game)).second,
              (QStringList{"thermal.3|steam", "thermal.4"}));
    EXPECT_EQ(thermal(T::serious, heavyIn("xcode", talk::Heavy::build)).second, QStringList{"thermal.3|xcode"});
    talk::Senses apps = senseAt(12);
    apps.openApps = 19;
    EXPECT_EQ(thermal(T::serious, apps).second, QStringList{});
    apps.openApps = 20;
    EXPECT_EQ(thermal(T::serious, apps).second, QStringList{"thermal.5|20"});
    talk::Senses battery = senseAt(12);
    battery.power = powerAt(50, false);
    EXPECT_EQ(thermal(T::serious, battery).second, QStringList{"thermal.7"});
    battery.lowPower = true;
    EXPECT_EQ(thermal(T::serious, battery).second, QStringList{});
    EXPECT_EQ(thermal(T::serious, senseAt(12), 0.99).second, QStringList{});
    talk::Senses tired = senseAt(12);
    tired.fatigue = 1.0;
    EXPECT_EQ(thermal(T::serious, tired, 1.0).second, QStringList{"thermal.10|100"});
    EXPECT_EQ(thermal(T::serious, senseAt(0, 30)).second, QStringList{"thermal.9|00:30"});
}

TEST(HeatLines, ThermalInTurkishSaysTheAppSweatsTheComputer)
{
    SenseRig rig;
    rig.speak("tr");
    SenseTalk::Pool pool;
    rig.talk().thermal(DeviceWatch::Thermal::serious, heavyIn("steam", talk::Heavy::game), {}, pool);
    EXPECT_EQ(withoutTouch(pool.specific), (QStringList{"steam bilgisayarı terletti", "tr:thermal.4"}));
}

TEST(HeatLines, LowPowerOnFitsTheMomentAndOffSaysOnlyItsOwnLines)
{
    const auto lowPower = [](bool on, const talk::Senses& senses, double fatigue = 0) {
        SenseRig rig;
        SenseTalk::Pool pool;
        rig.talk().lowPower(on, senses, stateWith(fatigue), pool);
        return std::pair{named(pool.general), named(pool.specific)};
    };
    talk::Senses busy = heavyIn("steam", talk::Heavy::game, 23);
    busy.power = powerAt(90, true);
    busy.thermal = DeviceWatch::Thermal::fair;
    busy.typing = true;
    busy.wpm = 60;
    EXPECT_EQ(lowPower(false, busy, 2.0), (std::pair{QStringList{"lowPower.1", "lowPower.1", "lowPower.1"}, QStringList{}}));
    EXPECT_EQ(lowPower(true, busy, 2.0).second,
              (QStringList{"lowPower.3|23:00", "lowPower.4", "lowPower.7|steam", "lowPower.8|60", "lowPower.9",
                           "lowPower.10"}));
    const auto onBattery = [&](int percent) {
        talk::Senses senses = senseAt(12);
        senses.power = powerAt(percent, false);
        return lowPower(true, senses).second;
    };
    EXPECT_EQ(onBattery(80), QStringList{"lowPower.5|80"});
    EXPECT_EQ(onBattery(25), QStringList{"lowPower.6|25"});
    EXPECT_EQ(onBattery(50), QStringList{});
    talk::Senses notTyping = senseAt(12);
    notTyping.wpm = 60;
    EXPECT_EQ(lowPower(true, notTyping).second, QStringList{});
}
