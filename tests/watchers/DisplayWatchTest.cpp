// The display watcher on a fake clock: when it re-reads, when it decides and what it tells.
#include "NightRig.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeDisplays.h"
#include "watchers/DisplayWatch.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;
using platform::Displays;
using News = DisplayWatch::News;

namespace {

Displays::Reading panel()
{
    Displays::Reading r;
    r.id = 1;
    r.connector = QStringLiteral("eDP-1");
    r.builtIn = true;
    r.main = true;
    r.modes = {{2560, 1600, 60, true}};
    return r;
}

Displays::Reading monitor(quint32 id, const QString& name = QStringLiteral("Studio 27"), int width = 1920,
                          int height = 1080, double widthMm = 600, double heightMm = 340)
{
    Displays::Reading r;
    r.id = id;
    r.name = name;
    r.connector = QStringLiteral("HDMI-%1").arg(id);
    r.vendor = 16;
    r.model = id;
    r.modes = {{width, height, 60, true}};
    r.widthMm = widthMm;
    r.heightMm = heightMm;
    return r;
}

struct WatchRig {
    explicit WatchRig(std::vector<Displays::Reading> start = {panel()}) { displays.readings = std::move(start); }

    DisplayWatch& make()
    {
        watch = std::make_unique<DisplayWatch>(
            DisplayWatch::Services{.clock = clock, .defaults = &defaults, .displays = displays, .sound = nullptr,
                                   .later = queue.later()});
        watch->heard = [this](const News& n) { news.push_back(n); };
        return *watch;
    }
    DisplayWatch& started()
    {
        make().start();
        return *watch;
    }
    void set(std::vector<Displays::Reading> next) { displays.set(std::move(next)); }
    void advance(double seconds) { queue.advance(std::chrono::milliseconds(qint64(seconds * 1000))); }

    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc())};
    LaterQueue queue{clock, {}};
    platform::Defaults defaults;
    platform::fake::FakeDisplays displays;
    std::unique_ptr<DisplayWatch> watch;
    std::vector<News> news;
};

template <typename T>
const T* as(const News& n)
{
    return std::get_if<T>(&n.what);
}

} // namespace

TEST(DisplayWatch, APluggedMonitorIsToldAfterFourPointSixSeconds)
{
    WatchRig r;
    r.started();
    const QDateTime plugged = r.clock.now();
    r.set({panel(), monitor(2)});
    r.advance(4.5);
    EXPECT_TRUE(r.news.empty());
    r.advance(0.2);
    ASSERT_EQ(r.news.size(), 1u);
    EXPECT_EQ(r.news[0].at, plugged.addMSecs(4600));
    const auto* c = as<News::Connected>(r.news[0]);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->display.id, 2u);
    EXPECT_TRUE(c->firstTime);
    EXPECT_EQ(c->today, 1);
    EXPECT_EQ(c->total, 2);
    EXPECT_EQ(r.watch->externals().size(), 1u);

    // Out (no news: the last external went within 15 s of nothing, but a minute is enough) and in
    // again within 15 minutes: counted, not told.
    r.advance(60);
    r.set({panel()});
    r.advance(8.7);
    ASSERT_EQ(r.news.size(), 2u);
    const auto* gone = as<News::Disconnected>(r.news[1]);
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->minutes, 1);
    r.set({panel(), monitor(2)});
    r.advance(10);
    EXPECT_EQ(r.news.size(), 2u);
    EXPECT_EQ(r.watch->log().today.connects, 2);

    // After the cool-down it is told again, no longer for the first time.
    r.set({panel()});
    r.advance(10);
    r.advance(900);
    r.set({panel(), monitor(2)});
    r.advance(10);
    const auto* again = as<News::Connected>(r.news.back());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->firstTime);
    EXPECT_EQ(again->today, 3);
}

TEST(DisplayWatch, EveryChangeRestartsTheWaitWithinTwoSeconds)
{
    WatchRig r;
    r.started();
    const int before = r.displays.reads;
    for (int i = 0; i < 5; ++i) {
        r.set({panel(), monitor(2)});
        r.advance(0.5);
    }
    EXPECT_EQ(r.displays.reads, before + 1);  // read once, 2 s after the burst began
    // A change undone within the wait: the list read equals the old one, nothing to decide.
    WatchRig u;
    u.started();
    u.set({panel(), monitor(2)});
    u.advance(0.3);
    u.set({panel()});
    u.advance(20);
    EXPECT_TRUE(u.news.empty());
}

TEST(DisplayWatch, TheHigherRankedOfTwoNewDisplaysIsTold)
{
    WatchRig r;
    r.started();
    r.set({panel(), monitor(2), monitor(3, QStringLiteral("Wide"), 3840, 2160), monitor(4, QStringLiteral("Bravia"))});
    r.advance(5);
    ASSERT_EQ(r.news.size(), 1u);
    EXPECT_EQ(as<News::Connected>(r.news[0])->display.id, 4u);
    EXPECT_EQ(r.watch->log().today.connects, 3);
    EXPECT_EQ(r.watch->log().today.kinds, QList<DisplayWatch::Display::Kind>{DisplayWatch::Display::Kind::tv});

    WatchRig s;
    s.started();
    s.set({panel(), monitor(2), monitor(3, QStringLiteral("Wide"), 3840, 2160)});
    s.advance(5);
    EXPECT_EQ(as<News::Connected>(s.news[0])->display.id, 3u);  // 4K before 1920 x 1080
}

TEST(DisplayWatch, UnpluggingTellsOnlyTheLastExternalAndNoMinutesForOneThereAtStart)
{
    WatchRig r({panel(), monitor(2), monitor(3)});
    r.started();
    r.set({panel(), monitor(2)});
    r.advance(30);
    EXPECT_TRUE(r.news.empty());
    const QDateTime pulled = r.clock.now();
    r.set({panel()});
    r.advance(8.5);
    EXPECT_TRUE(r.news.empty());
    r.advance(0.2);
    ASSERT_EQ(r.news.size(), 1u);
    EXPECT_EQ(r.news[0].at, pulled.addMSecs(8600));  // 8 s after a removal
    const auto* gone = as<News::Disconnected>(r.news[0]);
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->minutes);
}

TEST(DisplayWatch, SleepAndWakeHoldDecisionsBack)
{
    WatchRig r({panel(), monitor(2)});
    r.started();
    r.advance(600);
    r.watch->asleep(r.clock.now());
    r.advance(3600);
    const QDateTime woke = r.clock.now();
    r.watch->woke(woke);
    r.set({panel()});
    r.set({panel(), monitor(2)});
    r.set({panel()});  // the monitor flickers away and stays away
    r.advance(20.9);
    EXPECT_TRUE(r.news.empty());
    r.advance(60);
    EXPECT_TRUE(r.news.empty());  // decided 21 s after the wake, under 35 s: not told at all

    // A day later, a wake with a monitor coming back: no decision before 21 s.
    r.advance(86400);
    r.watch->woke(r.clock.now());
    r.set({panel(), monitor(2)});
    r.advance(20.9);
    EXPECT_TRUE(r.news.empty());
    r.advance(0.2);
    EXPECT_EQ(r.news.size(), 1u);
}

TEST(DisplayWatch, MirroringAndTheClosedLid)
{
    WatchRig r({panel(), monitor(2)});
    r.started();
    auto mirrored = monitor(2);
    mirrored.mirrored = true;
    auto panelMirrored = panel();
    panelMirrored.mirrored = true;
    r.set({panelMirrored, mirrored});
    r.advance(5);
    ASSERT_EQ(r.news.size(), 1u);
    EXPECT_EQ(as<News::Mirroring>(r.news[0])->on.id, 2u);
    r.set({panel(), monitor(2)});  // switched off: nothing
    r.advance(5);
    r.set({panelMirrored, mirrored});  // on again within the hour: nothing
    r.advance(5);
    EXPECT_EQ(r.news.size(), 1u);
    EXPECT_TRUE(r.watch->log().today.mirrored);

    // The lid closes: the panel goes, the monitor stays.
    r.set({monitor(2)});
    r.advance(5);
    ASSERT_EQ(r.news.size(), 2u);
    EXPECT_EQ(as<News::Clamshell>(r.news[1])->on.id, 2u);
    EXPECT_TRUE(r.watch->clamshell());
    r.set({panel(), monitor(2)});
    r.advance(5);
    r.set({monitor(2)});
    r.advance(5);
    EXPECT_EQ(r.news.size(), 2u);  // within two hours
    r.advance(7200);
    r.set({panel(), monitor(2)});
    r.advance(5);
    r.set({monitor(2)});
    r.advance(5);
    EXPECT_EQ(r.news.size(), 3u);

    // A computer that never had a panel is never in clamshell mode.
    WatchRig desk({monitor(2)});
    desk.started();
    EXPECT_FALSE(desk.watch->clamshell());
}

TEST(DisplayWatch, KeepsItsLogAndWhatItHasSeenAcrossALaunch)
{
    WatchRig r({panel(), monitor(2)});
    r.started();
    r.advance(600);
    r.watch->terminating(r.clock.now());
    EXPECT_EQ(r.watch->log().today.spans, (QList<DisplayLog::Span>{{32400, 33000}}));
    EXPECT_TRUE(r.defaults.get(platform::keys::displayHasBuiltIn));
    EXPECT_EQ(r.defaults.get(platform::keys::displaysSeen).size(), 2);

    r.make();
    EXPECT_EQ(r.watch->log().today.spans, (QList<DisplayLog::Span>{{32400, 33000}}));
    EXPECT_TRUE(r.watch->log().hasBuiltIn);
    EXPECT_TRUE(r.watch->log().seen.contains(QStringLiteral("built-in")));
    r.watch->start();
    r.advance(60);
    EXPECT_EQ(r.watch->bigScreenSeconds(std::nullopt, r.clock.now()), 660);
}
