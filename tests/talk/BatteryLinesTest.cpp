#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

SenseTalk::Pool lowPool(int level, int percent, const talk::Senses& senses, const MascotState& state = {})
{
    SenseRig rig;
    SenseTalk::Pool pool;
    rig.talk().low(level, percent, senses, state, pool);
    return pool;
}

QStringList fullSpecific(std::optional<int> from, std::optional<double> after, const talk::Senses& senses = senseAt(12),
                         const MascotState& state = {})
{
    SenseRig rig;
    SenseTalk::Pool pool;
    rig.talk().full(from, after, senses, state, pool);
    EXPECT_EQ(groupsOf(pool.general), QStringList{"full.1"});
    return withoutTouch(pool.specific);
}

} // namespace

TEST(BatteryLines, LowByLevelAloneWithTheOneOfLowPowerOrNot)
{
    const auto general = [](int level) { return named(lowPool(level, 19, senseAt(12)).general); };
    EXPECT_EQ(general(20), (QStringList{"low.1|19", "low.1|19", "low.1", "low.1|19", "low.1|19"}));
    EXPECT_EQ(general(10), (QStringList{"low.2|19", "low.2|19", "low.2", "low.2|19"}));
    EXPECT_EQ(general(5), (QStringList{"low.3|19", "low.3|19", "low.3|19", "low.3|19"}));
    EXPECT_EQ(general(15), general(5));  // never sent, answered as the last level
    EXPECT_EQ(withoutTouch(lowPool(20, 19, senseAt(12)).specific), QStringList{"low.8|19"});
}

TEST(BatteryLines, LowFitsTheMoment)
{
    const struct {
        const char* what;
        talk::Senses senses;
        MascotState state;
        QStringList specific;
    } rows[] = {
        {"bed in 120", [] { auto s = senseAt(12); s.toBed = 120; return s; }(), {}, {"low.4|19|2 hours", "low.8|19"}},
        {"bed in 121", [] { auto s = senseAt(12); s.toBed = 121; return s; }(), {}, {"low.8|19"}},
        {"typing 79", [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 79; return s; }(), {}, {"low.8|19"}},
        {"typing 80", [] { auto s = senseAt(12); s.typing = true; s.keysPerMinute = 80; return s; }(), {},
         {"low.5|19", "low.8|19"}},
        {"a heavy app", [] { auto s = senseAt(12); s.app = QStringLiteral("steam"); s.heavy = talk::Heavy::game; return s; }(),
         {}, {"low.6|19|steam", "low.8|19"}},
        {"low power", [] { auto s = senseAt(12); s.lowPower = true; return s; }(), {}, {"low.7|19"}},
        {"screen 70", [] { auto s = senseAt(12); s.brightness = 0.70; return s; }(), {}, {"low.8|19", "low.9|19|70"}},
        {"screen 69", [] { auto s = senseAt(12); s.brightness = 0.69; return s; }(), {}, {"low.8|19"}},
        {"tired", [] { auto s = senseAt(12); s.fatigue = 1.0; return s; }(), stateWith(1.0), {"low.8|19", "low.10|19|100"}},
        {"camera on", [] { auto s = senseAt(12); s.camera = CameraUse{}; return s; }(), {}, {"low.8|19", "low.11|19"}},
        {"22:59", senseAt(22, 59), {}, {"low.8|19"}},
        {"23:00", senseAt(23, 0), {}, {"low.8|19", "low.12|19|23:00"}},
        {"14:00 late night", senseAt(14, 0), stateWith(0, true), {"low.8|19", "low.12|19|14:00"}},
        {"minutes left", [] { auto s = senseAt(12); s.power = powerAt(19, false, false, false, 42); return s; }(), {},
         {"low.8|19", "low.13|19|42 minutes"}},
        {"10799 s off the charger", [] { auto s = senseAt(12); s.unpluggedSince = s.now.addSecs(-10799); return s; }(), {},
         {"low.8|19"}},
        {"10800 s off the charger", [] { auto s = senseAt(12); s.unpluggedSince = s.now.addSecs(-10800); return s; }(), {},
         {"low.8|19", "low.14|3 hours"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(withoutTouch(lowPool(20, 19, row.senses, row.state).specific), row.specific) << row.what;
}

TEST(BatteryLines, LowLateNightTakesTheValuesTheOtherWayRoundInTurkish)
{
    SenseRig rig;
    rig.speak("tr");
    SenseTalk::Pool pool;
    rig.talk().low(20, 19, senseAt(23, 0), {}, pool);
    EXPECT_EQ(withoutTouch(pool.specific), (QStringList{"tr:low.8|19", "tr:low.12|23:00|19"}));
}

TEST(BatteryLines, FullByWhatWasGainedAndHowFast)
{
    const struct {
        const char* what;
        std::optional<int> from;
        std::optional<double> after;
        QStringList specific;
    } rows[] = {
        {"60 % in 45 minutes", 60, 2700, {"full.3|40|45"}},
        {"70 % in 50 minutes", 70, 3000, {"full.4|from 70% to full in 50 minutes. not bad"}},
        {"50 % in 30 s", 50, 30, {"full.4|from 50% to full in 0 minutes. not bad"}},
        {"20 % in 5 hours", 20, 18000, {"full.5|5 hours"}},
        {"no time", 20, std::nullopt, {}},
        {"no start", std::nullopt, 3000, {}},
    };
    for (const auto& row : rows) {
        QStringList specific = fullSpecific(row.from, row.after);
        // The written line is no deck line: it names itself by its text.
        for (QString& line : specific)
            if (line.startsWith(u"from "))
                line.prepend(QStringLiteral("full.4|"));
        EXPECT_EQ(specific, row.specific) << row.what;
    }
}

TEST(BatteryLines, FullInTurkishSwapsGroupThreesValuesAndSaysTheWrittenLineFromTheDeck)
{
    SenseRig rig;
    rig.speak("tr");
    SenseTalk::Pool quick;
    rig.talk().full(60, 2700, senseAt(12), {}, quick);
    EXPECT_EQ(withoutTouch(quick.specific), QStringList{"tr:full.3|45|40"});
    SenseTalk::Pool slow;
    rig.talk().full(70, 3000, senseAt(12), {}, slow);
    EXPECT_EQ(withoutTouch(slow.specific), QStringList{"tr:full.4|70|50 dakika"});
}

TEST(BatteryLines, FullAtNightInTheMorningAndTired)
{
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, senseAt(22, 0)), QStringList{"full.2|22:00"});
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, senseAt(3, 59)), QStringList{"full.2|03:59"});
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, senseAt(4, 0)), QStringList{});
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, senseAt(21, 59)), QStringList{});
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, senseAt(5, 0)), QStringList{"full.7"});
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, senseAt(9, 59)), QStringList{"full.7"});
    talk::Senses tired = senseAt(12);
    tired.fatigue = 0.75;
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, tired, stateWith(0.75)), QStringList{"full.6|75"});
    tired.fatigue = 0.7499;
    EXPECT_EQ(fullSpecific(std::nullopt, std::nullopt, tired, stateWith(0.7499)), QStringList{});
}

TEST(BatteryLines, HeldByCyclesAndTheHour)
{
    const auto held = [](const talk::Senses& senses) {
        SenseRig rig;
        SenseTalk::Pool pool;
        rig.talk().held(80, senses, pool);
        EXPECT_EQ(groupsOf(pool.general), (QStringList{"held.1", "held.2"}));
        return withoutTouch(pool.specific);
    };
    talk::Senses cycles = senseAt(12);
    cycles.battery = factsWith(299);
    EXPECT_EQ(held(cycles), QStringList{});
    cycles.battery->cycles = 300;
    EXPECT_EQ(held(cycles), QStringList{"held.3|80|300"});
    EXPECT_EQ(held(senseAt(20, 0)), QStringList{"held.4|80"});
    EXPECT_EQ(held(senseAt(4, 59)), QStringList{"held.4|80"});
    EXPECT_EQ(held(senseAt(5, 0)), QStringList{});
    EXPECT_EQ(held(senseAt(19, 59)), QStringList{});
}
