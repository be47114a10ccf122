// The evening dimmer through nights on a fake clock and backlight, one tick a second.
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "platform/fake/FakeBacklight.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "watchers/ScreenBrightness.h"
#include "watchers/ScreenDimmer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

QDateTime at(int hour, int minute = 0, int day = 2)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

struct Night {
    explicit Night(const QDateTime& start, double level, std::optional<ScreenDimmer::Saved> saved = {})
        : clock(start)
    {
        backlight.setPanel(level);
        if (saved)
            defaults.set(platform::keys::screenDimmer, saved->encode());
        dimmer = std::make_unique<ScreenDimmer>(ScreenDimmer::Services{
            .brightness = brightness, .defaults = &defaults, .random = random, .clock = clock, .memory = &memory});
    }
    // One decision now, the user present unless told.
    std::optional<ScreenDimmer::Report> tick(bool present = true, bool enabled = true)
    {
        auto report = dimmer->update(clock.now(), present, enabled);
        if (report)
            reports.push_back(*report);
        return report;
    }
    // Ticks once a second for `seconds`.
    void run(int seconds, bool present = true, bool enabled = true)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1s);
            tick(present, enabled);
        }
    }
    double level() const { return *backlight.level(); }
    const ScreenDimmer::Saved& saved() const { return dimmer->saved(); }
    bool caught() const
    {
        for (const auto& e : memory.entries())
            if (e.event == MascotMemory::Event::caughtDimming())
                return true;
        return false;
    }

    platform::fake::FakeClock clock;
    platform::fake::FakeBacklight backlight;
    ScreenBrightness brightness{backlight};
    platform::Defaults defaults;
    platform::fake::FakeRandom random{{}, 1.0};  // the largest step; the latest next step (40 s)
    MascotMemory memory{clock, defaults};
    std::unique_ptr<ScreenDimmer> dimmer;
    std::vector<ScreenDimmer::Report> reports;
};

// The dimmer in control at `level`, the user's own level 0.8, this night begun.
ScreenDimmer::Saved dimming(double level, const QString& night = QStringLiteral("2026-03-02"))
{
    ScreenDimmer::Saved s;
    s.own = 0.8;
    s.set = level;
    s.night = night;
    s.from = 0.8;
    return s;
}

struct Case {
    const char* name;
    std::function<void()> check;
};

} // namespace

TEST(ScreenDimmer, ANightMinuteByMinute)
{
    const std::vector<Case> cases{
        {"the first minute back at the keys is held", [] {
             Night n(at(20), 0.8);
             n.tick();
             n.run(59);
             EXPECT_EQ(n.backlight.sets, 0);
             n.run(1);
             EXPECT_EQ(n.backlight.sets, 1);
             EXPECT_NEAR(n.level(), 0.794, 1e-9);
             EXPECT_EQ(n.saved().from, 0.8);
             EXPECT_EQ(n.saved().own, 0.8);
         }},
        {"at 20:00 with own level 0.8 the target is 0.53", [] {
             Night n(at(19, 59), 0.535, dimming(0.535));
             n.tick();
             n.clock.setNow(at(20));
             n.tick();
             EXPECT_DOUBLE_EQ(n.level(), 0.53);
             EXPECT_EQ(n.saved().settled, at(20));
         }},
        {"at 00:00 the floor of 0.4 holds", [] {
             Night n(at(23, 59, 2), 0.405, dimming(0.405));
             n.tick();
             n.clock.setNow(at(0, 0, 3));
             n.tick();
             EXPECT_DOUBLE_EQ(n.level(), 0.4);
             n.run(600);
             EXPECT_DOUBLE_EQ(n.level(), 0.4);
         }},
        {"an own level of 0.35 is below every target: nothing is dimmed", [] {
             Night n(at(20), 0.35);
             n.tick();
             n.run(1800);
             EXPECT_EQ(n.backlight.sets, 0);
             EXPECT_FALSE(n.saved().set);
         }},
        {"in the daytime nothing is dimmed", [] {
             Night n(at(12), 0.8);
             n.tick();
             n.run(600);
             EXPECT_EQ(n.backlight.sets, 0);
         }},
        {"a raise pauses for ten minutes and counts", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick();
             n.run(60);
             n.clock.advance(40s);  // the last step is more than 30 s old
             n.backlight.setPanel(0.75);
             n.tick();
             EXPECT_EQ(n.saved().raises, 1);
             EXPECT_EQ(n.saved().pausedUntil, n.clock.now().addSecs(600));
             EXPECT_FALSE(n.saved().set);
             const int sets = n.backlight.sets;
             n.run(599);
             EXPECT_EQ(n.backlight.sets, sets);
             n.run(60);
             EXPECT_GT(n.backlight.sets, sets);
             EXPECT_FALSE(n.caught());
         }},
        {"a raise within 30 s of a step is caught: three raises at once", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick();
             n.run(60);
             ASSERT_EQ(n.backlight.sets, 1);
             n.run(5);
             n.backlight.setPanel(n.level() + 0.05);
             n.tick();
             EXPECT_EQ(n.saved().raises, 3);
             EXPECT_TRUE(n.caught());
             const int sets = n.backlight.sets;
             n.run(3600);
             EXPECT_EQ(n.backlight.sets, sets);  // given up for the night
         }},
        {"a lowering becomes the own level, with no pause and no count", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick();
             n.backlight.setPanel(0.6);
             n.run(15);
             EXPECT_EQ(n.saved().own, 0.6);
             EXPECT_EQ(n.saved().raises, 0);
             EXPECT_FALSE(n.saved().pausedUntil);
         }},
        {"a change of 0.03 or less is no change by the user", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick();
             n.backlight.setPanel(0.728);
             n.run(15);
             EXPECT_EQ(n.saved().raises, 0);
             EXPECT_TRUE(n.saved().set);
         }},
        {"at 09:00 the raises of the night start afresh", [] {
             auto saved = dimming(0.7, QStringLiteral("2026-03-02"));
             saved.raises = 3;
             Night n(at(8, 59, 3), 0.7, saved);
             n.tick();
             EXPECT_EQ(n.saved().raises, 3);
             n.run(75);
             EXPECT_EQ(n.saved().raises, 0);
             EXPECT_EQ(n.saved().night, QStringLiteral("2026-03-03"));
         }},
        {"a whole night reports once, and the morning brings the level back", [] {
             Night n(at(20), 0.8);
             n.tick();
             for (int minute = 0; minute < 14 * 60; ++minute)
                 n.run(60);
             ASSERT_EQ(n.reports.size(), 1u);
             EXPECT_EQ(n.reports.front().from, 80);
             EXPECT_LT(n.reports.front().to, 70);
             EXPECT_EQ(n.saved().night, QStringLiteral("2026-03-03"));  // and its report not yet given
             // 10:00: the comfortable level is far above 0.6 and the own level is back.
             EXPECT_NEAR(n.level(), 0.8, 0.0035);
             EXPECT_FALSE(n.saved().set);
         }},
        {"the report carries whole percents: 80 to 62", [] {
             auto saved = dimming(0.62, QStringLiteral("2026-03-02"));
             saved.settled = at(7, 0, 3);
             // 07:31, comfortable 0.5396: the target is 0.6196 and the screen is on it.
             Night n(at(7, 31, 3), 0.62, saved);
             EXPECT_EQ(n.tick(), (ScreenDimmer::Report{80, 62}));
             n.run(300);
             EXPECT_EQ(n.reports.size(), 1u);
         }},
        {"a switch allows one quick step at once", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick();
             n.run(60);
             ASSERT_EQ(n.backlight.sets, 1);  // the next one is 40 s out
             n.run(10);
             const double before = n.level();
             n.dimmer->maskedUntil = n.clock.now().addSecs(1);
             n.tick();
             EXPECT_NEAR(before - n.level(), 0.008, 1e-9);
             n.dimmer->maskedUntil = n.clock.now().addSecs(1);
             n.tick();
             EXPECT_EQ(n.backlight.sets, 2);  // not within 6 s of the last step
         }},
        {"switched off: the own level comes back while the screen shows ours", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick(true, false);
             EXPECT_DOUBLE_EQ(n.level(), 0.8);
             EXPECT_FALSE(n.saved().own);
             EXPECT_FALSE(n.saved().set);
             EXPECT_FALSE(n.saved().from);
         }},
        {"switched off after the user moved the level: it stays", [] {
             Night n(at(21), 0.75, dimming(0.7));
             n.tick(true, false);
             EXPECT_DOUBLE_EQ(n.level(), 0.75);
             EXPECT_EQ(n.backlight.sets, 0);
             EXPECT_FALSE(n.saved().set);
         }},
        {"away from the keys nothing is read or set", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.tick(false);
             n.run(600, false);
             EXPECT_EQ(n.backlight.sets, 0);
         }},
        {"an unreadable backlight pushes the next step out and changes nothing", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.backlight.setPanel(std::nullopt);
             n.tick();
             n.run(120);
             EXPECT_EQ(n.saved().set, 0.7);
         }},
        {"a failed set records no step", [] {
             Night n(at(21), 0.7, dimming(0.7));
             n.backlight.setSettable(false);
             n.tick();
             n.run(61);
             EXPECT_EQ(n.saved().set, 0.7);
             EXPECT_GE(n.backlight.sets, 2);  // tried again
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST(ScreenDimmer, StoredStateKeepsItsKeysInOrderAndNeedsRaisesAndReported)
{
    ScreenDimmer::Saved s;
    s.own = 0.8;
    s.set = 0.6;
    s.night = QStringLiteral("2026-03-02");
    s.raises = 1;
    s.settled = ReferenceDate::date(10.5);
    EXPECT_EQ(s.encode(),
              QByteArray(R"({"own":0.8,"set":0.6,"night":"2026-03-02","raises":1,"settled":10.5,"reported":false})"));
    EXPECT_EQ(ScreenDimmer::Saved::decode(s.encode())->encode(), s.encode());
    EXPECT_FALSE(ScreenDimmer::Saved::decode(R"({"own":0.8,"reported":false})"));
    EXPECT_FALSE(ScreenDimmer::Saved::decode(R"({"raises":1})"));
    EXPECT_FALSE(ScreenDimmer::Saved::decode(R"({"raises":1,"reported":false,"own":"0.8"})"));
    EXPECT_FALSE(ScreenDimmer::Saved::decode("not json"));

    // A move of the own level under 0.005 is not worth a write.
    ScreenDimmer::Saved near = s;
    near.own = 0.804;
    EXPECT_FALSE(s.differs(near));
    near.own = 0.806;
    EXPECT_TRUE(s.differs(near));
}

TEST(ScreenDimmer, AStoredBlobWithoutRaisesCountsAsNone)
{
    platform::fake::FakeClock clock(at(21));
    platform::fake::FakeBacklight backlight;
    ScreenBrightness brightness{backlight};
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    defaults.set(platform::keys::screenDimmer, QByteArray(R"({"own":0.8,"set":0.6,"reported":false})"));
    ScreenDimmer dimmer({.brightness = brightness, .defaults = &defaults, .random = random, .clock = clock});
    EXPECT_FALSE(dimmer.saved().own);
    EXPECT_FALSE(dimmer.saved().set);
}
