#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

namespace {

// On the charger at a clock time since a moment, with a little tiredness so that a full battery
// alone says nothing.
talk::Senses pluggedAt(int hour, int minute, const PowerState& power, const std::optional<QDateTime>& since)
{
    talk::Senses senses = senseAt(hour, minute);
    senses.power = power;
    senses.pluggedSince = since;
    senses.fatigue = 0.5;
    return senses;
}

// On battery at noon, off the charger for a number of seconds when given.
talk::Senses onBatteryFor(int percent, std::optional<qint64> seconds = std::nullopt,
                          std::optional<int> minutesLeft = std::nullopt)
{
    talk::Senses senses = senseAt(12);
    senses.power = powerAt(percent, false, false, false, minutesLeft);
    if (seconds)
        senses.unpluggedSince = senses.now.addSecs(-*seconds);
    senses.fatigue = 0.5;
    return senses;
}

BatteryFacts adapterOf(int watts)
{
    BatteryFacts facts;
    facts.watts = watts;
    return facts;
}

} // namespace

TEST(NoticedPower, OnTheChargerHowLongHowFullAndHowStrong)
{
    const PowerState in = powerAt(60, true);
    const QDateTime eight = at(2026, 3, 3, 8, 0);
    const NoticedRow rows[] = {
        {"since 08:00, first active 08:30, at 15:00",
         changed(pluggedAt(15, 0, in, eight), [](talk::Senses& s) { s.firstActive = 30600; }),
         {"noticedPower.1", "noticedPower.1", "noticedPower.2|08:00"}},
        {"since 08:00, first active 08:30, at 14:59",
         changed(pluggedAt(14, 59, in, eight), [](talk::Senses& s) { s.firstActive = 30600; }), {}},
        {"since 08:00, after an unplug", changed(pluggedAt(15, 0, in, eight), [](talk::Senses& s) { s.unplugs = 1; }), {}},
        {"since 09:00:00, first activity unknown", pluggedAt(15, 0, in, at(2026, 3, 3, 9, 0)),
         {"noticedPower.1", "noticedPower.1", "noticedPower.2|09:00"}},
        {"since 09:00:01, first activity unknown", pluggedAt(15, 0, in, at(2026, 3, 3, 9, 0, 1)), {}},
        {"since yesterday 09:00 at 15:00", pluggedAt(15, 0, in, at(2026, 3, 2, 9, 0)),
         {"noticedPower.1", "noticedPower.1"}},
        {"since yesterday 22:00 at 07:00", pluggedAt(7, 0, in, at(2026, 3, 2, 22, 0)),
         {"noticedPower.3", "noticedPower.3"}},
        {"since yesterday 15:59 at 07:00", pluggedAt(7, 0, in, at(2026, 3, 2, 15, 59)), {}},
        {"since today 04:00 at 07:00", pluggedAt(7, 0, in, at(2026, 3, 3, 4, 0)), {}},
        {"since yesterday 22:00 at 12:00", pluggedAt(12, 0, in, at(2026, 3, 2, 22, 0)), {}},
        {"for 50 hours", pluggedAt(12, 0, in, at(2026, 3, 1, 10, 0)), {"noticedPower.4|2"}},
        {"for 47 hours", pluggedAt(12, 0, in, at(2026, 3, 1, 13, 0)), {}},
        {"charged for 3 hours", pluggedAt(12, 0, powerAt(100, true, false, true), at(2026, 3, 3, 9, 0)),
         {"noticedPower.5"}},
        {"charged for 2:59", pluggedAt(12, 0, powerAt(100, true, false, true), at(2026, 3, 3, 9, 1)), {}},
        {"at 100 % for 3 hours", pluggedAt(12, 0, powerAt(100, true), at(2026, 3, 3, 9, 0)), {"noticedPower.5"}},
        {"held at 80", pluggedAt(12, 0, powerAt(80, true), eight), {"noticedPower.6|80"}},
        {"not held at 86", pluggedAt(12, 0, powerAt(86, true), eight), {}},
        {"40 minutes to full", pluggedAt(12, 0, powerAt(60, true, true, false, 40), eight),
         {"noticedPower.7|40 minutes"}},
        {"41 minutes to full", pluggedAt(12, 0, powerAt(60, true, true, false, 41), eight), {}},
        {"charging at 49", pluggedAt(12, 0, powerAt(49, true, true), eight), {"noticedPower.8|49"}},
        {"charging at 50", pluggedAt(12, 0, powerAt(50, true, true), eight), {}},
        {"a 140 W adapter", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) { s.battery = adapterOf(140); }),
         {"noticedPower.10|140"}},
        {"an 89 W adapter", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) { s.battery = adapterOf(89); }), {}},
        {"a weak adapter", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) {
             s.battery = adapterOf(96);
             s.battery->design = 9000;
             s.battery->watts = 45;
         }),
         {"noticedPower.9|45"}},
        {"tired on the charger", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) { s.fatigue = 1.0; }),
         {"noticedPower.11"}},
        {"a break that charged 5", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) {
             s.lastBreak = talk::Senses::Break{20, 70, 75, true};
         }),
         {"noticedPower.12"}},
        {"a break that charged 4", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) {
             s.lastBreak = talk::Senses::Break{20, 70, 74, true};
         }),
         {}},
        {"a break on battery", changed(pluggedAt(12, 0, in, eight), [](talk::Senses& s) {
             s.lastBreak = talk::Senses::Break{20, 70, 80, false};
         }),
         {}},
        {"since when unknown", pluggedAt(12, 0, powerAt(40, true, true, false, 30), std::nullopt), {}},
    };
    expectNoticed(&SenseTalk::noticedPower, rows);
}

TEST(NoticedPower, OnBatteryTheDrainAndWhatTheBatteryWillLast)
{
    const NoticedRow rows[] = {
        {"off for 119 minutes at 60", changed(onBatteryFor(60, 119 * 60), [](talk::Senses& s) { s.percentAtSwitch = 100; }),
         {}},
        {"off for 120 minutes at 50", onBatteryFor(50, 120 * 60), {"noticedPower.13|2 hours|50"}},
        {"off for 120 minutes at 49", onBatteryFor(49, 120 * 60), {}},
        {"from 90 to 50 in 120 minutes", changed(onBatteryFor(50, 120 * 60), [](talk::Senses& s) { s.percentAtSwitch = 90; }),
         {"noticedPower.13|2 hours|50", "noticedPower.14|20"}},
        {"from 90 to 74 in 120 minutes", changed(onBatteryFor(74, 120 * 60), [](talk::Senses& s) { s.percentAtSwitch = 90; }),
         {"noticedPower.13|2 hours|74", "noticedPower.15|8"}},
        {"from 90 to 70 in 120 minutes", changed(onBatteryFor(70, 120 * 60), [](talk::Senses& s) { s.percentAtSwitch = 90; }),
         {"noticedPower.13|2 hours|70"}},
        {"from 60 to 59 in 120 minutes", changed(onBatteryFor(59, 120 * 60), [](talk::Senses& s) { s.percentAtSwitch = 60; }),
         {"noticedPower.13|2 hours|59", "noticedPower.15|1"}},  // half a percent an hour rounds up
        {"from 60 to 60 in 120 minutes", changed(onBatteryFor(60, 120 * 60), [](talk::Senses& s) { s.percentAtSwitch = 60; }),
         {"noticedPower.13|2 hours|60"}},
        {"off for 10 minutes at 96", onBatteryFor(96, 600), {"noticedPower.16|96"}},
        {"off for 1800 seconds at 96", onBatteryFor(96, 1800), {}},
        {"off for 10 minutes at 94", onBatteryFor(94, 600), {}},
        {"no charger all day at 15:00", changed(onBatteryFor(80), [](talk::Senses& s) { s.hour = 15; }),
         {"noticedPower.17"}},
        {"plugged in once, at 15:00", changed(onBatteryFor(80), [](talk::Senses& s) {
             s.hour = 15;
             s.plugIns = 1;
         }),
         {}},
        {"200 left, bed in 170", changed(onBatteryFor(80, {}, 200), [](talk::Senses& s) { s.toBed = 170; }),
         {"noticedPower.18|3 hours", "noticedPower.19|3 hours|3 hours"}},
        {"200 left, bed in 171", changed(onBatteryFor(80, {}, 200), [](talk::Senses& s) { s.toBed = 171; }),
         {"noticedPower.18|3 hours"}},
        {"200 left, bed in 201", changed(onBatteryFor(80, {}, 200), [](talk::Senses& s) { s.toBed = 201; }),
         {"noticedPower.18|3 hours", "noticedPower.20|3 hours|3 hours"}},
        {"100 left, 900 keys at 10 a minute", changed(onBatteryFor(80, {}, 100), [](talk::Senses& s) {
             s.toGoal = 900;
             s.pace = 10.0;
         }),
         {"noticedPower.18|2 hours", "noticedPower.21|2 hours|2 hours"}},
        {"100 left, 900 keys at 9 a minute", changed(onBatteryFor(80, {}, 100), [](talk::Senses& s) {
             s.toGoal = 900;
             s.pace = 9.0;
         }),
         {"noticedPower.18|2 hours", "noticedPower.22|2 hours|2 hours"}},
        {"100 left, 900 keys at 4.9 a minute", changed(onBatteryFor(80, {}, 100), [](talk::Senses& s) {
             s.toGoal = 900;
             s.pace = 4.9;
         }),
         {"noticedPower.18|2 hours"}},
        {"30 left, 3601 keys at 5 a minute", changed(onBatteryFor(80, {}, 30), [](talk::Senses& s) {
             s.toGoal = 3601;
             s.pace = 5.0;
         }),
         {"noticedPower.18|30 minutes"}},  // more than 12 hours away
        {"30 left, 3600 keys at 5 a minute", changed(onBatteryFor(80, {}, 30), [](talk::Senses& s) {
             s.toGoal = 3600;
             s.pace = 5.0;
         }),
         {"noticedPower.18|30 minutes", "noticedPower.22|12 hours|30 minutes"}},
        {"tired at 30", changed(onBatteryFor(30), [](talk::Senses& s) { s.fatigue = 1.0; }), {"noticedPower.23|100|30"}},
        {"tired at 31", changed(onBatteryFor(31), [](talk::Senses& s) { s.fatigue = 1.0; }), {}},
        {"screen 90 at 50", changed(onBatteryFor(50), [](talk::Senses& s) { s.brightness = 0.9; }), {"noticedPower.24|90"}},
        {"screen 89 at 50", changed(onBatteryFor(50), [](talk::Senses& s) { s.brightness = 0.89; }), {}},
        {"screen 90 at 51", changed(onBatteryFor(51), [](talk::Senses& s) { s.brightness = 0.9; }), {}},
        {"66 against 60 after an unplug", changed(onBatteryFor(80), [](talk::Senses& s) {
             s.wpm = 66;
             s.usualWPM = 60;
             s.unplugs = 1;
         }),
         {"noticedPower.25"}},
        {"65 against 60 after an unplug", changed(onBatteryFor(80), [](talk::Senses& s) {
             s.wpm = 65;
             s.usualWPM = 60;
             s.unplugs = 1;
         }),
         {}},
        {"66 against 60, never unplugged", changed(onBatteryFor(80), [](talk::Senses& s) {
             s.wpm = 66;
             s.usualWPM = 60;
         }),
         {}},
        {"a break from 80 to 77", changed(onBatteryFor(77), [](talk::Senses& s) {
             s.lastBreak = talk::Senses::Break{15, 80, 77, false};
         }),
         {"noticedPower.26|15 minutes|3"}},
        {"a break from 80 to 78", changed(onBatteryFor(78), [](talk::Senses& s) {
             s.lastBreak = talk::Senses::Break{15, 80, 78, false};
         }),
         {}},
        {"a break whose end is unknown", changed(onBatteryFor(78), [](talk::Senses& s) {
             s.lastBreak = talk::Senses::Break{15, 80, std::nullopt, false};
         }),
         {}},
    };
    expectNoticed(&SenseTalk::noticedPower, rows);
}

TEST(NoticedPower, EitherWayAFullRestedDayTheLowestAndTheUnplugs)
{
    const NoticedRow rows[] = {
        {"charged, fatigue 0.2", changed(senseAt(12), [](talk::Senses& s) {
             s.power = powerAt(100, true, false, true);
             s.fatigue = 0.2;
         }),
         {"noticedPower.27"}},
        {"charged, fatigue 0.3", changed(senseAt(12), [](talk::Senses& s) {
             s.power = powerAt(100, true, false, true);
             s.fatigue = 0.3;
         }),
         {}},
        {"nothing known, fatigue 0", senseAt(12), {}},
        {"lowest 10, now 31", changed(onBatteryFor(31), [](talk::Senses& s) { s.battery = factsWith({}); s.battery->lowestToday = 10; }),
         {"noticedPower.28|10"}},
        {"lowest 10, now 30", changed(onBatteryFor(30), [](talk::Senses& s) { s.battery = factsWith({}); s.battery->lowestToday = 10; }),
         {}},
        {"lowest 11, now 31", changed(onBatteryFor(31), [](talk::Senses& s) { s.battery = factsWith({}); s.battery->lowestToday = 11; }),
         {}},
        {"four unplugs on battery", changed(onBatteryFor(80), [](talk::Senses& s) { s.unplugs = 4; }), {"noticedPower.29|4"}},
        {"four unplugs, power unknown", changed(senseAt(12), [](talk::Senses& s) { s.unplugs = 4; }), {"noticedPower.29|4"}},
        {"three unplugs", changed(senseAt(12), [](talk::Senses& s) { s.unplugs = 3; }), {}},
    };
    expectNoticed(&SenseTalk::noticedPower, rows);
}
