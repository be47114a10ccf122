#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

QStringList pluggedSpecific(const talk::Senses& senses, int percent, std::optional<int> watts = std::nullopt,
                            std::optional<double> onBattery = std::nullopt, const MascotState& state = {})
{
    SenseRig rig;
    SenseTalk::Pool pool;
    rig.talk().pluggedIn(powerAt(percent, true), watts, onBattery, senses, state, pool);
    EXPECT_EQ(groupsOf(pool.general), QStringList{"pluggedIn.1"});
    return withoutTouch(pool.specific);
}

QStringList unpluggedSpecific(const talk::Senses& senses, PowerState power, std::optional<double> charged = std::nullopt,
                              bool wasHeld = false)
{
    SenseRig rig;
    SenseTalk::Pool pool;
    rig.talk().unplugged(power, charged, wasHeld, senses, pool);
    return withoutTouch(pool.specific);
}

talk::Senses withBattery(int design)
{
    talk::Senses senses = senseAt(12);
    senses.battery = BatteryFacts{};
    senses.battery->design = design;
    return senses;
}

} // namespace

TEST(ChargerLines, PluggedInByPercentTimeOnBatteryAndAdapter)
{
    const struct {
        const char* what;
        talk::Senses senses;
        int percent;
        std::optional<int> watts;
        std::optional<double> onBattery;
        QStringList specific;
    } rows[] = {
        {"5 %", senseAt(12), 5, {}, {}, {"pluggedIn.4|5", "pluggedIn.4|5"}},
        {"6 %", senseAt(12), 6, {}, {}, {"pluggedIn.5|6", "pluggedIn.5|6"}},
        {"20 %", senseAt(12), 20, {}, {}, {"pluggedIn.5|20", "pluggedIn.5|20"}},
        {"21 %", senseAt(12), 21, {}, {}, {}},
        {"89 %", senseAt(12), 89, {}, {}, {}},
        {"90 %", senseAt(12), 90, {}, {}, {"pluggedIn.6|90", "pluggedIn.6|90"}},
        {"119 s on battery", senseAt(12), 50, {}, 119, {}},
        {"120 s on battery", senseAt(12), 50, {}, 120, {"pluggedIn.8|2 minutes"}},
        {"1199 s on battery", senseAt(12), 50, {}, 1199, {"pluggedIn.8|19 minutes"}},
        {"1200 s on battery", senseAt(12), 50, {}, 1200, {}},
        {"10799 s on battery", senseAt(12), 50, {}, 10799, {}},
        {"3 hours on battery", senseAt(12), 50, {}, 10800, {"pluggedIn.7|3 hours"}},
        {"45 W on 6000 mAh", withBattery(6000), 50, 45, {}, {"pluggedIn.11|45"}},
        {"44 W on 6000 mAh", withBattery(6000), 50, 44, {}, {"pluggedIn.9|44", "pluggedIn.9|44"}},
        {"59 W on 7500 mAh", withBattery(7500), 50, 59, {}, {"pluggedIn.9|59", "pluggedIn.9|59"}},
        {"60 W on 7500 mAh", withBattery(7500), 50, 60, {}, {}},
        {"96 W", withBattery(7500), 50, 96, {}, {"pluggedIn.10|96"}},
        {"30 W without facts", senseAt(12), 50, 30, {}, {"pluggedIn.11|30"}},
        {"29 W without facts", senseAt(12), 50, 29, {}, {"pluggedIn.9|29", "pluggedIn.9|29"}},
        {"08:15", senseAt(8, 15), 50, {}, {}, {"pluggedIn.2|08:15"}},
        {"fourth plug-in", [] { auto s = senseAt(12); s.plugIns = 4; return s; }(), 50, {}, {}, {"pluggedIn.3|4"}},
        {"low power", [] { auto s = senseAt(12); s.lowPower = true; return s; }(), 50, {}, {}, {"pluggedIn.14"}},
        {"a heavy app", [] { auto s = senseAt(12); s.app = QStringLiteral("blender"); s.heavy = talk::Heavy::threeD; return s; }(),
         50, {}, {}, {"pluggedIn.15|blender"}},
        {"an ordinary app", [] { auto s = senseAt(12); s.app = QStringLiteral("gedit"); return s; }(), 50, {}, {}, {}},
        {"typing 120", [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 120; return s; }(), 50, {}, {},
         {"pluggedIn.16"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(pluggedSpecific(row.senses, row.percent, row.watts, row.onBattery), row.specific) << row.what;
}

TEST(ChargerLines, PluggedInNearBedtimeOrTired)
{
    talk::Senses senses = senseAt(23, 40);
    EXPECT_EQ(pluggedSpecific(senses, 50), QStringList{});
    senses.toBed = 30;
    EXPECT_EQ(pluggedSpecific(senses, 50), QStringList{"pluggedIn.12|23:40"});
    senses.toBed = 31;
    EXPECT_EQ(pluggedSpecific(senses, 50), QStringList{});
    EXPECT_EQ(pluggedSpecific(senses, 50, {}, {}, stateWith(0, true)), QStringList{"pluggedIn.12|23:40"});
    talk::Senses tired = senseAt(12);
    tired.fatigue = 1.0;  // as the answer sees the mascot's own tiredness
    EXPECT_EQ(pluggedSpecific(tired, 50, {}, {}, stateWith(1.0)), QStringList{"pluggedIn.13|100"});
}

TEST(ChargerLines, UnpluggedByDayHourTimeOnTheChargerAndCharge)
{
    const struct {
        const char* what;
        talk::Senses senses;
        PowerState power;
        std::optional<double> charged;
        bool wasHeld;
        QStringList specific;
    } rows[] = {
        {"saturday", senseAt(12, 0, 7), powerAt(55, false), {}, false, {"unplugged.4|saturday"}},
        {"sunday", senseAt(12, 0, 1), powerAt(55, false), {}, false, {"unplugged.4|sunday"}},
        {"16:59", senseAt(16, 59), powerAt(55, false), {}, false, {"unplugged.6|16:59", "unplugged.6"}},
        {"17:00", senseAt(17, 0), powerAt(55, false), {}, false, {}},
        {"06:30", senseAt(6, 30), powerAt(55, false), {}, false, {"unplugged.7|06:30"}},
        {"22:00", senseAt(22, 0), powerAt(55, false), {}, false, {"unplugged.8|22:00"}},
        {"05:00", senseAt(5, 0), powerAt(55, false), {}, false, {}},
        {"2 days on the charger", senseAt(12), powerAt(55, false), 172800, false, {"unplugged.9|2"}},
        {"1 day 23 hours", senseAt(12), powerAt(55, false), 172800 - 3600, false, {"unplugged.10"}},
        {"8 hours", senseAt(12), powerAt(55, false), 28800, false, {"unplugged.11|8 hours"}},
        {"held at 80 %", senseAt(12), powerAt(80, false, false, true), {}, true, {"unplugged.12|80"}},
        {"full", senseAt(12), powerAt(80, false, false, true), {}, false, {"unplugged.13"}},
        {"100 %", senseAt(12), powerAt(100, false), {}, false, {"unplugged.13"}},
        {"49 %", senseAt(12), powerAt(49, false), {}, false, {"unplugged.14|49"}},
        {"50 %", senseAt(12), powerAt(50, false), {}, false, {}},
        {"fourth unplug", [] { auto s = senseAt(12); s.unplugs = 4; return s; }(), powerAt(55, false), {}, false,
         {"unplugged.5|4"}},
        {"a build tool", [] { auto s = senseAt(12); s.app = QStringLiteral("xcode"); s.heavy = talk::Heavy::build; return s; }(),
         powerAt(55, false), {}, false, {"unplugged.15|xcode", "unplugged.18|xcode"}},
        {"a video editor", [] { auto s = senseAt(12); s.app = QStringLiteral("kdenlive"); s.heavy = talk::Heavy::video; return s; }(),
         powerAt(55, false), {}, false, {"unplugged.16", "unplugged.18|kdenlive"}},
        {"a game", [] { auto s = senseAt(12); s.app = QStringLiteral("steam"); s.heavy = talk::Heavy::game; return s; }(),
         powerAt(55, false), {}, false, {"unplugged.17", "unplugged.18|steam"}},
        {"music", [] { auto s = senseAt(12); s.app = QStringLiteral("ardour"); s.heavy = talk::Heavy::music; return s; }(),
         powerAt(55, false), {}, false, {"unplugged.18|ardour"}},
        {"airpods", [] { auto s = senseAt(12); s.airpods = true; return s; }(), powerAt(55, false), {}, false, {"unplugged.19"}},
        {"typing 100", [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 100; return s; }(), powerAt(55, false), {},
         false, {"unplugged.20|100"}},
        {"bright screen", [] { auto s = senseAt(12); s.brightness = 0.9; return s; }(), powerAt(55, false), {}, false,
         {"unplugged.21|90"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(unpluggedSpecific(row.senses, row.power, row.charged, row.wasHeld), row.specific) << row.what;
}

TEST(ChargerLines, UnpluggedGeneralLinesAndTheBatteryTouchBelowHalf)
{
    SenseRig rig;
    SenseTalk::Pool pool;
    rig.talk().unplugged(powerAt(60, false), std::nullopt, false, senseAt(12), pool);
    EXPECT_EQ(named(pool.general), (QStringList{"unplugged.1", "unplugged.1", "unplugged.2|60", "unplugged.3",
                                                "unplugged.3", "unplugged.3"}));
    EXPECT_TRUE(pool.specific.isEmpty());  // no touch at 60 %
    SenseTalk::Pool low;
    rig.talk().unplugged(powerAt(49, false), std::nullopt, false, senseAt(12), low);
    EXPECT_TRUE(named(low.specific).last().startsWith(u"touch.razare.battery"));
}

TEST(ChargerLines, TheWeekendLineTakesTheTurkishDayInTurkish)
{
    SenseRig rig;
    rig.speak("tr");
    SenseTalk::Pool pool;
    rig.talk().unplugged(powerAt(55, false), std::nullopt, false, senseAt(12, 0, 7), pool);
    EXPECT_EQ(named(pool.specific), QStringList{"tr:unplugged.4|cumartesi"});
}
