#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

talk::Senses withBattery(const BatteryFacts& facts, int hour = 12)
{
    talk::Senses senses = senseAt(hour);
    senses.battery = facts;
    return senses;
}

BatteryFacts healthOf(int health)
{
    return factsWith(std::nullopt, health);
}

BatteryFacts cyclesOf(int cycles, std::optional<int> rated = std::nullopt)
{
    BatteryFacts facts = factsWith(cycles);
    facts.ratedCycles = rated;
    return facts;
}

BatteryFacts atDegrees(double celsius)
{
    BatteryFacts facts;
    facts.temperature = celsius;
    return facts;
}

talk::Senses recentCycles(int cycles, int days, const BatteryFacts& facts = {})
{
    talk::Senses senses = withBattery(facts);
    senses.cyclesSince = talk::Senses::Since{cycles, days};
    return senses;
}

} // namespace

TEST(NoticedBattery, HealthCyclesAndTheirPace)
{
    const NoticedRow rows[] = {
        {"no battery", senseAt(12), {}},
        {"health 98", withBattery(healthOf(98)), {"noticedBattery.1|98"}},
        {"health 97", withBattery(healthOf(97)), {"noticedBattery.2|97", "noticedBattery.2|97"}},
        {"health 90", withBattery(healthOf(90)), {"noticedBattery.2|90", "noticedBattery.2|90"}},
        {"health 89", withBattery(healthOf(89)), {"noticedBattery.3|89", "noticedBattery.3|89"}},
        {"health 80", withBattery(healthOf(80)), {"noticedBattery.3|80", "noticedBattery.3|80"}},
        {"health 79", withBattery(healthOf(79)), {"noticedBattery.4|79", "noticedBattery.4|79", "noticedBattery.4"}},
        {"health 95, one day together",
         changed(withBattery(healthOf(95)), [](talk::Senses& s) { s.daysTogether = 1; }),
         {"noticedBattery.2|95", "noticedBattery.2|95"}},
        {"health 95, two days together",
         changed(withBattery(healthOf(95)), [](talk::Senses& s) { s.daysTogether = 2; }),
         {"noticedBattery.2|95", "noticedBattery.2|95", "noticedBattery.5|95|2"}},
        {"health 95, 400 days together",
         changed(withBattery(healthOf(95)), [](talk::Senses& s) { s.daysTogether = 400; }),
         {"noticedBattery.2|95", "noticedBattery.2|95", "noticedBattery.5|95|400"}},
        {"health 95, 401 days together",
         changed(withBattery(healthOf(95)), [](talk::Senses& s) { s.daysTogether = 401; }),
         {"noticedBattery.2|95", "noticedBattery.2|95"}},
        {"no health, 10 days together", changed(withBattery({}), [](talk::Senses& s) { s.daysTogether = 10; }), {}},
        {"a condition", withBattery([] { BatteryFacts f; f.condition = QStringLiteral("Service"); return f; }()),
         {"noticedBattery.6"}},
        {"49 cycles", withBattery(cyclesOf(49)), {"noticedBattery.7|49"}},
        {"55 cycles", withBattery(cyclesOf(55)), {"noticedBattery.8|55", "noticedBattery.8|55"}},
        {"60 cycles", withBattery(cyclesOf(60)),
         {"noticedBattery.8|60", "noticedBattery.8|60", "noticedBattery.12|60|together.1"}},
        {"300 cycles", withBattery(cyclesOf(300)),
         {"noticedBattery.9|300", "noticedBattery.9|300|1000", "noticedBattery.9|300",
          "noticedBattery.12|300|together.3"}},
        {"700 cycles, no rated count", withBattery(cyclesOf(700)),
         {"noticedBattery.10|700", "noticedBattery.12|700|together.6"}},
        {"1001 cycles, no rated count", withBattery(cyclesOf(1001)),
         {"noticedBattery.10|1001", "noticedBattery.11|1001|1000", "noticedBattery.12|1001|for years"}},
        {"3 cycles in 5 days", recentCycles(3, 5), {"noticedBattery.13|3|5|2 days"}},
        {"4 cycles in 5 days", recentCycles(4, 5), {"noticedBattery.13|4|5|day"}},
        {"2 cycles in 10 days", recentCycles(2, 10), {}},
        {"0 cycles in 5 days", recentCycles(0, 5), {"noticedBattery.15|5"}},
        {"0 cycles in 4 days", recentCycles(0, 4), {}},
        {"3 cycles in 7 days at 500 of 1000", recentCycles(3, 7, cyclesOf(500, 1000)),
         {"noticedBattery.9|500", "noticedBattery.9|500|1000", "noticedBattery.9|500",
          "noticedBattery.12|500|for over a year", "noticedBattery.13|3|7|2 days", "noticedBattery.14|500|3 years"}},
        {"3 cycles in 6 days at 500 of 1000", recentCycles(3, 6, cyclesOf(500, 1000)),
         {"noticedBattery.9|500", "noticedBattery.9|500|1000", "noticedBattery.9|500",
          "noticedBattery.12|500|for over a year", "noticedBattery.13|3|6|2 days"}},
        {"30 cycles in 7 days at 500 of 1000", recentCycles(30, 7, cyclesOf(500, 1000)),
         {"noticedBattery.9|500", "noticedBattery.9|500|1000", "noticedBattery.9|500",
          "noticedBattery.12|500|for over a year", "noticedBattery.13|30|7|day"}},
        {"3 cycles in 7 days at 500, no rated count", recentCycles(3, 7, cyclesOf(500)),
         {"noticedBattery.9|500", "noticedBattery.9|500|1000", "noticedBattery.9|500",
          "noticedBattery.12|500|for over a year", "noticedBattery.13|3|7|2 days"}},
        {"3 cycles in 11 days at 900 of 1000", recentCycles(3, 11, cyclesOf(900, 1000)),
         {"noticedBattery.10|900", "noticedBattery.12|900|for years", "noticedBattery.13|3|11|4 days",
          "noticedBattery.14|100|a year"}},
    };
    expectNoticed(&SenseTalk::noticedBattery, rows);
}

TEST(NoticedBattery, ThePaceOfCyclesTakesItsValuesAnotherWayInTurkish)
{
    EXPECT_EQ(noticedBy(&SenseTalk::noticedBattery, recentCycles(3, 5), "tr"), QStringList{"tr:noticedBattery.13|5|3|2"});
    EXPECT_EQ(noticedBy(&SenseTalk::noticedBattery, recentCycles(4, 5), "tr"), QStringList{"tr:noticedBattery.13|5|4|1"});
    const QStringList lasting = noticedBy(&SenseTalk::noticedBattery, recentCycles(3, 7, cyclesOf(500, 1000)), "tr");
    ASSERT_FALSE(lasting.isEmpty());
    EXPECT_EQ(lasting.last(), "tr:noticedBattery.14|500|3");
    EXPECT_EQ(lasting.at(1), "tr:noticedBattery.9|500|1000");  // the same values in both texts
}

TEST(NoticedBattery, TemperatureSeasonTypingAndPowerState)
{
    const NoticedRow rows[] = {
        {"19 degrees", withBattery(atDegrees(19)), {"noticedBattery.16|19"}},
        {"20 degrees", withBattery(atDegrees(20)), {"noticedBattery.17|20"}},
        {"30.4 degrees", withBattery(atDegrees(30.4)), {"noticedBattery.17|30"}},
        {"30.5 degrees", withBattery(atDegrees(30.5)), {"noticedBattery.18|31"}},
        {"36 degrees", withBattery(atDegrees(36)), {"noticedBattery.18|36"}},
        {"37 degrees", withBattery(atDegrees(37)), {"noticedBattery.19|37"}},
        {"37 degrees after 90 minutes", changed(withBattery(atDegrees(37)), [](talk::Senses& s) { s.stretch = 90; }),
         {"noticedBattery.19|37", "noticedBattery.20|2 hours|37"}},
        {"37 degrees after 89 minutes", changed(withBattery(atDegrees(37)), [](talk::Senses& s) { s.stretch = 89; }),
         {"noticedBattery.19|37"}},
        {"36 degrees after 90 minutes", changed(withBattery(atDegrees(36)), [](talk::Senses& s) { s.stretch = 90; }),
         {"noticedBattery.18|36"}},
        {"hottest ever 44", withBattery(factsWith(std::nullopt, std::nullopt, 44)), {"noticedBattery.21|44"}},
        {"21 degrees in January", changed(withBattery(atDegrees(21)), [](talk::Senses& s) { s.month = 1; }),
         {"noticedBattery.17|21", "noticedBattery.22|21"}},
        {"21 degrees in December", changed(withBattery(atDegrees(21)), [](talk::Senses& s) { s.month = 12; }),
         {"noticedBattery.17|21", "noticedBattery.22|21"}},
        {"22 degrees in January", changed(withBattery(atDegrees(22)), [](talk::Senses& s) { s.month = 1; }),
         {"noticedBattery.17|22"}},
        {"21 degrees in March", withBattery(atDegrees(21)), {"noticedBattery.17|21"}},
        {"31 degrees typing 150", changed(withBattery(atDegrees(31)), [](talk::Senses& s) {
             s.typing = true;
             s.keysPerMinute = 150;
         }),
         {"noticedBattery.18|31", "noticedBattery.23|150|31"}},
        {"32 degrees typing 150", changed(withBattery(atDegrees(32)), [](talk::Senses& s) {
             s.typing = true;
             s.keysPerMinute = 150;
         }),
         {"noticedBattery.18|32"}},
        {"31 degrees typing 149", changed(withBattery(atDegrees(31)), [](talk::Senses& s) {
             s.typing = true;
             s.keysPerMinute = 149;
         }),
         {"noticedBattery.18|31"}},
        {"31 degrees, 150 without typing",
         changed(withBattery(atDegrees(31)), [](talk::Senses& s) { s.keysPerMinute = 150; }), {"noticedBattery.18|31"}},
        {"hottest today 37.9", changed(senseAt(12), [](talk::Senses& s) { s.hottestToday = 37.9; }), {}},
        {"hottest today 38.0", changed(senseAt(12), [](talk::Senses& s) { s.hottestToday = 38.0; }),
         {"noticedBattery.24|38"}},
        {"hottest today 38.5", changed(senseAt(12), [](talk::Senses& s) { s.hottestToday = 38.5; }),
         {"noticedBattery.24|39"}},
        {"thermal nominal", senseAt(12), {}},
        {"thermal fair", changed(senseAt(12), [](talk::Senses& s) { s.thermal = talk::Senses::Thermal::fair; }),
         {"noticedBattery.25"}},
        {"thermal critical", changed(senseAt(12), [](talk::Senses& s) { s.thermal = talk::Senses::Thermal::critical; }),
         {"noticedBattery.25"}},
        {"low power", changed(senseAt(12), [](talk::Senses& s) { s.lowPower = true; }),
         {"noticedBattery.26", "noticedBattery.26"}},
    };
    expectNoticed(&SenseTalk::noticedBattery, rows);
}
