// The flash guard with a scripted capture and backlight, its course timer driven by hand on a
// fake clock.
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeBacklight.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeScreenSampler.h"
#include "watchers/FlashGuard.h"
#include "watchers/ScreenBrightness.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

struct GuardRig {
    GuardRig()
    {
        backlight.setPanel(0.8);
        make();
    }
    // A new guard on the same defaults and backlight, as after a relaunch.
    FlashGuard& make()
    {
        guard = std::make_unique<FlashGuard>(FlashGuard::Services{
            .brightness = brightness, .sampler = &sampler, .clock = clock, .defaults = &defaults});
        QObject::connect(guard.get(), &FlashGuard::softened, [this] { ++softened; });
        return *guard;
    }
    // A frame arrives; its luma reaches the guard on the main thread's next turn.
    void frame(double luma, bool complete = true)
    {
        sampler.push(luma, complete);
        QCoreApplication::processEvents();
    }
    // A dark second, then a white page.
    void flash()
    {
        for (int i = 0; i < 4; ++i) {
            frame(0.2);
            clock.advance(250ms);
        }
        frame(0.9);
    }
    // Runs the course's timer until `seconds` from now or until it stops.
    void runFor(double seconds)
    {
        const QDateTime end = clock.now().addMSecs(qint64(seconds * 1000));
        while (const auto next = guard->nextTick()) {
            if (*next > end)
                break;
            clock.setNow(*next);
            guard->tick();
        }
        if (clock.now() < end)
            clock.setNow(end);
    }
    double level() const { return *backlight.level(); }

    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(22, 0), QTimeZone::utc())};
    platform::fake::FakeBacklight backlight;
    ScreenBrightness brightness{backlight};
    platform::Defaults defaults;
    platform::fake::FakeScreenSampler sampler;
    std::unique_ptr<FlashGuard> guard;
    int softened = 0;
};

} // namespace

TEST(FlashGuard, AFlashDipsAtOnceAndTheCourseTicksQuickly)
{
    GuardRig r;
    r.guard->start();
    ASSERT_TRUE(r.sampler.running());
    EXPECT_EQ(r.sampler.watching, QStringLiteral("eDP-1"));
    r.flash();
    EXPECT_NEAR(r.level(), 0.7067, 1e-4);
    EXPECT_TRUE(r.guard->dipping());
    EXPECT_TRUE(r.guard->holdsBacklight(r.clock.now()));
    EXPECT_EQ(r.guard->nextTick(), r.clock.now().addMSecs(50));
    r.runFor(0.1);
    EXPECT_NEAR(r.level(), 0.52, 1e-9);
    // A still screen sends no whole frames: the course goes on by its timer alone.
    r.frame(0.9, false);
    r.runFor(10);
    EXPECT_NEAR(r.level(), 0.604, 1e-9);
    const qint64 wait = r.clock.now().msecsTo(*r.guard->nextTick());
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 500);  // a level held: twice a second
}

TEST(FlashGuard, TheWholeCourseEndsWithTheBaselineAndOneReport)
{
    GuardRig r;
    r.guard->start();
    r.flash();
    const QDateTime began = r.clock.now();
    r.runFor(419);
    EXPECT_TRUE(r.guard->dipping());
    EXPECT_EQ(r.softened, 0);
    r.runFor(2);
    EXPECT_FALSE(r.guard->dipping());
    EXPECT_DOUBLE_EQ(r.level(), 0.8);
    EXPECT_EQ(r.softened, 1);
    EXPECT_FALSE(r.guard->nextTick());
    // A second of quiet after putting it back.
    EXPECT_GE(r.guard->quietUntil(), began.addSecs(421));
    EXPECT_LE(r.guard->quietUntil(), began.addMSecs(421500));
    EXPECT_FALSE(r.defaults.contains(platform::keys::flashDip.name));
}

TEST(FlashGuard, TheUserTakingOverEndsTheDipWithoutAReport)
{
    GuardRig r;
    r.guard->start();
    r.flash();
    r.runFor(1);
    r.backlight.setPanel(0.3);
    r.runFor(1);
    EXPECT_FALSE(r.guard->dipping());
    EXPECT_DOUBLE_EQ(r.level(), 0.3);
    EXPECT_EQ(r.softened, 0);
}

TEST(FlashGuard, StoppingDuringADipPutsTheBaselineBackAtOnceUnreported)
{
    GuardRig r;
    r.guard->start();
    r.flash();
    r.runFor(2);
    r.guard->stop();
    EXPECT_DOUBLE_EQ(r.level(), 0.8);
    EXPECT_EQ(r.softened, 0);
    EXPECT_FALSE(r.sampler.running());
    EXPECT_FALSE(r.guard->running());
    EXPECT_TRUE(r.guard->holdsBacklight(r.clock.now().addMSecs(999)));
    EXPECT_FALSE(r.guard->holdsBacklight(r.clock.now().addMSecs(1000)));
    // Frames still on their way from the old capture are ignored.
    r.frame(0.9);
    EXPECT_FALSE(r.guard->dipping());
}

TEST(FlashGuard, AFailedRestoreIsOwedAndToldOnlyOnceSettled)
{
    for (const bool userMoved : {false, true}) {
        SCOPED_TRACE(userMoved ? "the user moved the level since" : "the level is still ours");
        GuardRig r;
        r.guard->start();
        r.flash();
        r.runFor(419.9);
        const double left = r.level();
        r.backlight.setSettable(false);
        r.runFor(1);
        EXPECT_FALSE(r.guard->dipping());
        EXPECT_EQ(r.softened, 0);  // nothing was put back
        EXPECT_TRUE(r.defaults.contains(platform::keys::flashDip.name));
        r.backlight.setSettable(true);
        if (userMoved)
            r.backlight.setPanel(left - 0.2);
        const int sets = r.backlight.sets;
        r.guard->start();  // the same display: only the owed restore is settled
        EXPECT_EQ(r.backlight.sets, sets + (userMoved ? 0 : 1));
        EXPECT_DOUBLE_EQ(r.level(), userMoved ? left - 0.2 : 0.8);
        EXPECT_EQ(r.softened, userMoved ? 0 : 1);
        EXPECT_FALSE(r.defaults.contains(platform::keys::flashDip.name));
        EXPECT_EQ(r.sampler.starts, 1);
    }
}

TEST(FlashGuard, AProcessKilledMidDipHasItsBaselineBackAtTheNextStart)
{
    GuardRig r;
    r.guard->start();
    r.flash();
    r.runFor(0.2);
    ASSERT_NEAR(r.level(), 0.52, 1e-9);
    r.guard.reset();  // gone without stopping, as in a crash
    EXPECT_NEAR(r.level(), 0.52, 1e-9);

    r.make();
    r.guard->start();
    EXPECT_DOUBLE_EQ(r.level(), 0.8);
    EXPECT_EQ(r.softened, 0);
    EXPECT_FALSE(r.defaults.contains(platform::keys::flashDip.name));
}

TEST(FlashGuard, AKeptDipTheUserHasSinceChangedIsLeftAlone)
{
    GuardRig r;
    r.defaults.set(platform::keys::flashDip, QVariantMap{{QStringLiteral("baseline"), 0.9},
                                                         {QStringLiteral("left"), 0.5},
                                                         {QStringLiteral("report"), false}});
    r.backlight.setPanel(0.7);
    r.make().stop();
    EXPECT_DOUBLE_EQ(r.level(), 0.7);
    EXPECT_FALSE(r.defaults.contains(platform::keys::flashDip.name));
}

TEST(FlashGuard, FollowsTheControlledDisplayAndStopsWhenTheCaptureEnds)
{
    GuardRig r;
    r.guard->start();
    r.guard->start();
    EXPECT_EQ(r.sampler.starts, 1);
    r.backlight.connector = QStringLiteral("eDP-2");
    r.guard->start();
    EXPECT_EQ(r.sampler.starts, 2);
    EXPECT_EQ(r.sampler.watching, QStringLiteral("eDP-2"));
    r.sampler.end();
    QCoreApplication::processEvents();
    EXPECT_FALSE(r.guard->running());

    // A display that cannot be captured, or no capture on this desktop: the guard stays off.
    r.sampler.displays = {QStringLiteral("HDMI-1")};
    r.guard->start();
    EXPECT_FALSE(r.guard->running());
    r.sampler.displays.clear();
    r.sampler.available = false;
    r.guard->start();
    EXPECT_FALSE(r.guard->running());
    EXPECT_FALSE(r.guard->canCapture());
}

TEST(FlashGuardMeter, MeasuresTheMeanLumaOfWholeBgraFrames)
{
    // B, G, R, A of a pure red, green and blue pixel and one white.
    const unsigned char pixels[] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 0};
    platform::ScreenSampler::Frame frame{pixels, 2, 2, 8, true, true};
    EXPECT_NEAR(*FlashGuard::Meter::luminance(frame), (0.2126 + 0.7152 + 0.0722 + 1.0) / 4, 1e-12);
    frame.complete = false;
    EXPECT_FALSE(FlashGuard::Meter::luminance(frame));
    frame.complete = true;
    frame.bgra = false;
    EXPECT_FALSE(FlashGuard::Meter::luminance(frame));
    frame.bgra = true;
    frame.width = 0;
    EXPECT_FALSE(FlashGuard::Meter::luminance(frame));
}
