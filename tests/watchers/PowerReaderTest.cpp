#include "watchers/PowerReader.h"

#include <gtest/gtest.h>

using Source = platform::PowerSource::Source;
using Battery = platform::PowerSource::Battery;

namespace {

Source internal(std::optional<qint64> current, std::optional<qint64> max, bool plugged = false)
{
    Source s;
    s.type = Source::internalBattery;
    s.current = current;
    s.max = max;
    s.state = plugged ? Source::acPower : QStringLiteral("Battery Power");
    return s;
}

} // namespace

TEST(PowerReader, PercentOfTheFirstInternalBatteryThatCanBeRead)
{
    struct Case {
        const char* what;
        QList<Source> sources;
        std::optional<int> percent;
    };
    Source mouse = internal(10, 100);
    mouse.type = QStringLiteral("Mouse");
    const Case cases[] = {
        {"4500 of 5000", {internal(4500, 5000)}, 90},
        {"5100 of 5000 is capped", {internal(5100, 5000)}, 100},
        {"max 0 skips the source", {internal(4500, 0)}, std::nullopt},
        {"max 0 skips to the next", {internal(4500, 0), internal(30, 60)}, 50},
        {"a mouse battery never counts", {mouse}, std::nullopt},
        {"no capacity", {internal(std::nullopt, 5000)}, std::nullopt},
        {"none at all", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto state = PowerReader::power(c.sources);
        EXPECT_EQ(state ? std::optional(state->percent) : std::nullopt, c.percent) << c.what;
    }
    EXPECT_FALSE(PowerReader::power(std::nullopt));
}

TEST(PowerReader, MinutesLeftOnlyFromOneTo1439AndFromTheRightSide)
{
    struct Case {
        bool plugged;
        std::optional<qint64> toFull, toEmpty;
        std::optional<int> minutes;
    };
    const Case cases[] = {
        {true, 90, 300, 90}, {true, -1, 300, std::nullopt}, {true, 1440, 300, std::nullopt},
        {true, 1439, std::nullopt, 1439}, {false, 90, 300, 300}, {false, 90, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        Source s = internal(50, 100, c.plugged);
        s.timeToFull = c.toFull;
        s.timeToEmpty = c.toEmpty;
        EXPECT_EQ(PowerReader::power(QList<Source>{s})->minutesLeft, c.minutes);
    }
    // No state at all reads as on battery.
    Source s = internal(50, 100);
    s.state.clear();
    s.timeToEmpty = 200;
    EXPECT_FALSE(PowerReader::power(QList<Source>{s})->plugged);
    EXPECT_EQ(PowerReader::power(QList<Source>{s})->minutesLeft, 200);
}

TEST(PowerReader, BatteryFactsFieldByField)
{
    struct Case {
        const char* what;
        Battery entry;
        std::optional<int> health;
        std::optional<double> temperature;
    };
    const auto entry = [](std::optional<qint64> design, std::optional<qint64> full, std::optional<qint64> temp) {
        Battery b;
        b.designCapacity = design;
        b.fullCapacity = full;
        b.temperature = temp;
        return b;
    };
    const Case cases[] = {
        {"4200 of 5000", entry(5000, 4200, 3050), 84, 30.5},
        {"6000 of 5000 clamps", entry(5000, 6000, std::nullopt), 110, std::nullopt},
        {"5 of 5000 clamps up", entry(5000, 5, 0), 1, std::nullopt},
        {"no design", entry(std::nullopt, 4200, -2001), std::nullopt, std::nullopt},
        {"no full", entry(5000, std::nullopt, 9001), std::nullopt, std::nullopt},
        {"limits", entry(5000, 0, -2000), std::nullopt, -20.0},
    };
    for (const Case& c : cases) {
        const auto facts = PowerReader::battery(c.entry, std::nullopt, std::nullopt);
        ASSERT_TRUE(facts) << c.what;
        EXPECT_EQ(facts->health, c.health) << c.what;
        EXPECT_EQ(facts->temperature, c.temperature) << c.what;
        EXPECT_EQ(facts->ratedCycles, 1000) << c.what;
    }
    EXPECT_FALSE(PowerReader::battery(std::nullopt, std::nullopt, 60));

    Battery b;
    b.cycleCount = 312;
    b.designCycles = 0;
    b.lowestToday = 101;
    b.highestToday = 100;
    b.hottestEver = 19;
    Source bad = internal(1, 2);
    bad.healthCondition = QStringLiteral("Dead");
    Source good = internal(1, 2);
    const auto facts = PowerReader::battery(b, QList<Source>{bad, good}, 0);
    EXPECT_EQ(facts->cycles, 312);
    EXPECT_EQ(facts->ratedCycles, 1000);
    EXPECT_EQ(facts->lowestToday, std::nullopt);
    EXPECT_EQ(facts->highestToday, 100);
    EXPECT_EQ(facts->hottestEver, std::nullopt);
    EXPECT_EQ(facts->watts, std::nullopt);
    EXPECT_EQ(facts->condition, std::nullopt);  // the last internal battery decides
    EXPECT_EQ(PowerReader::battery(b, QList<Source>{good, bad}, 65)->condition, QStringLiteral("Dead"));
    EXPECT_EQ(PowerReader::battery(b, QList<Source>{good, bad}, 65)->watts, 65);
}

TEST(PowerReader, WeakChargerAndHeld)
{
    struct Weak {
        std::optional<int> watts, design;
        bool weak;
    };
    const Weak weak[] = {
        {30, 4500, false}, {30, 5500, true}, {59, 7500, true}, {60, 7500, false},
        {45, std::nullopt, false}, {29, std::nullopt, true}, {std::nullopt, 7500, false}, {0, 7500, false},
    };
    for (const Weak& w : weak) {
        BatteryFacts facts;
        facts.watts = w.watts;
        facts.design = w.design;
        EXPECT_EQ(facts.weakCharger(), w.weak) << w.watts.value_or(-1) << " W, " << w.design.value_or(-1) << " mAh";
    }
    struct Held {
        int percent;
        bool plugged, charging, charged, held;
    };
    const Held held[] = {
        {80, true, false, false, true}, {75, true, false, false, true}, {85, true, false, false, true},
        {86, true, false, false, false}, {74, true, false, false, false}, {80, true, true, false, false},
        {80, true, false, true, false}, {80, false, false, false, false},
    };
    for (const Held& h : held)
        EXPECT_EQ((PowerState{h.percent, h.plugged, h.charging, h.charged, {}}.held()), h.held) << h.percent;
}
