// The per-minute sample and the day log kept in the defaults.
#include "SoundRig.h"

#include <gtest/gtest.h>

namespace {

QDateTime on(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), QTimeZone::utc());
}

// Samples a minute apart for `minutes`, with the user's idle seconds; the last result.
std::optional<SoundWatch::Hearing> minutes(SoundRig& r, int count, double idle = 5)
{
    std::optional<SoundWatch::Hearing> last;
    for (int i = 0; i < count; ++i) {
        r.advance(60);
        if (auto h = r.watch->sample(r.now(), idle))
            last = h;
    }
    return last;
}

Device pods(double volume)
{
    return device(QStringLiteral("AirPods Pro"), fourCC("blue"), volume, true, 3);
}

} // namespace

TEST(SoundDayLog, AMinuteAfterMidnightArchivesYesterdayAndAnEighthDayPushesTheOldestOut)
{
    SoundRig r(on(2, 23, 59));
    r.audio.out = pods(0.62);
    SoundWatch& w = r.started();
    w.sample(r.now(), 5);
    EXPECT_EQ(w.today().playingMinutes, 1);
    r.advance(90);  // 00:00:30
    w.sample(r.now(), 5);
    ASSERT_EQ(w.days().size(), 1);
    EXPECT_EQ(w.days()[0].day, QStringLiteral("2026-03-02"));
    EXPECT_EQ(w.days()[0].playingMinutes, 1);
    EXPECT_EQ(w.today().day, QStringLiteral("2026-03-03"));
    EXPECT_EQ(w.today().playingMinutes, 1);
    for (int i = 0; i < 8; ++i) {
        r.advance(86400);
        w.sample(r.now(), 5);
    }
    ASSERT_EQ(w.days().size(), 7);
    EXPECT_EQ(w.days()[0].day, QStringLiteral("2026-03-04"));
}

TEST(SoundDayLog, AStoredTodayAfterTheClockIsDroppedNotArchived)
{
    SoundRig r(on(5, 9));
    r.started();
    r.watch->sample(r.now(), 5);
    r.clock.setNow(on(4, 9));
    r.watch->sample(r.now(), 5);
    EXPECT_EQ(r.watch->today().day, QStringLiteral("2026-03-04"));
    EXPECT_TRUE(r.watch->days().isEmpty());
}

TEST(SoundDayLog, MusicInAirPodsWhileTypingCountsEverywhere)
{
    SoundRig r;
    r.audio.out = pods(0.62);
    SoundWatch& w = r.started();
    minutes(r, 1);
    const SoundWatch::Day& d = w.today();
    EXPECT_EQ(d.playingMinutes, 1);
    EXPECT_EQ(d.earMinutes, 1);
    EXPECT_EQ(d.kindMinutes.at(QStringLiteral("airpods")), 1);
    EXPECT_EQ(d.volumeMinutes.at(62), 1);
    EXPECT_EQ(d.loudest, 62);
}

TEST(SoundDayLog, OutLoudAfterMidnightNotesTheFifthLateMinuteOnce)
{
    SoundRig r(on(2, 0, 55));
    r.audio.out = device(QStringLiteral("Built-in Audio"), fourCC("bltn"), 0.5);
    SoundWatch& w = r.started();
    minutes(r, 4);
    EXPECT_EQ(w.today().lateLoudMinutes, 4);
    EXPECT_TRUE(r.memory.events(w.today().day).isEmpty());
    minutes(r, 3);
    EXPECT_EQ(w.today().lateLoudMinutes, 7);
    const auto events = r.memory.events(w.today().day);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0], MascotMemory::Event::loudLate(3600));  // the fifth minute: 01:00
}

TEST(SoundDayLog, FortyFiveLoudMinutesWithShortGapsGiveOneHearingReport)
{
    SoundRig r;
    r.audio.out = pods(0.85);
    SoundWatch& w = r.started();
    EXPECT_FALSE(minutes(r, 20));
    // Quieter for four minutes: the loud minute before is 240 s old at the last of them, not more.
    r.audio.out = pods(0.5);
    EXPECT_FALSE(minutes(r, 4));
    r.audio.out = pods(0.9);
    EXPECT_FALSE(minutes(r, 24));
    ASSERT_EQ(w.loudNow(), (SoundWatch::Hearing{44, 90}));
    const auto hearing = minutes(r, 1);
    EXPECT_EQ(hearing, (SoundWatch::Hearing{45, 90}));
    EXPECT_TRUE(w.today().hearingNoted);
    EXPECT_EQ(r.memory.events(w.today().day), QList<MascotMemory::Event>{MascotMemory::Event::loudEars(45, 90)});
    // A second stretch the same day says nothing.
    r.audio.out = pods(0.5);
    minutes(r, 5);
    EXPECT_FALSE(w.loudNow());
    r.audio.out = pods(0.9);
    EXPECT_FALSE(minutes(r, 50));
}

TEST(SoundDayLog, ALoudMinuteOlderThan240SecondsEndsTheStretch)
{
    SoundRig r;
    r.audio.out = pods(0.85);
    SoundWatch& w = r.started();
    minutes(r, 10);
    r.audio.out = pods(0.5);
    r.advance(60);
    w.sample(r.now(), 5);
    r.advance(60);
    w.sample(r.now(), 5);
    r.advance(60);
    w.sample(r.now(), 5);
    r.advance(60);
    w.sample(r.now(), 5);
    EXPECT_TRUE(w.loudNow());  // exactly 240 s
    r.advance(1);
    w.sample(r.now(), 5);
    EXPECT_FALSE(w.loudNow());
}

TEST(SoundDayLog, ACallInHeadphonesCountsEarMinutesAndTheCallsOwnOnly)
{
    SoundRig r;
    r.audio.out = pods(0.9);
    SoundWatch& w = r.started();
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    minutes(r, 3);
    minutes(r, 2, 120);
    EXPECT_EQ(w.today().earMinutes, 5);
    EXPECT_EQ(w.today().playingMinutes, 0);
    EXPECT_TRUE(w.today().kindMinutes.empty());
    EXPECT_EQ(w.today().loudest, 0);
    EXPECT_FALSE(w.loudNow());
    EXPECT_EQ(w.call()->activeMinutes, 3);
}

TEST(SoundDayLog, MutedWhileActiveCountsOnlyMutedMinutes)
{
    SoundRig r;
    Device muted = pods(0.6);
    muted.muted = true;
    r.audio.out = muted;
    SoundWatch& w = r.started();
    minutes(r, 2);
    EXPECT_EQ(w.today().mutedMinutes, 2);
    EXPECT_TRUE(w.today().volumeMinutes.empty());
}

TEST(SoundDayLog, TwelveMinutesPlayingWhileAwayAreToldAndNineAreNot)
{
    for (const int away : {12, 9}) {
        SoundRig r;
        r.audio.out = device(QStringLiteral("Built-in Audio"), fourCC("bltn"), 0.4);
        SoundWatch& w = r.started();
        minutes(r, away, 300);
        EXPECT_EQ(w.today().awayPlayingMinutes, away);
        minutes(r, 1, 2);
        if (away >= 10) {
            ASSERT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::leftPlaying});
            EXPECT_EQ(r.heard[0].minutes, 12);
        } else {
            EXPECT_TRUE(r.heard.isEmpty());
        }
        // Counting starts again from nothing.
        minutes(r, 5, 300);
        minutes(r, 1, 2);
        EXPECT_EQ(r.heard.size(), away >= 10 ? 1 : 0);
    }
}

TEST(SoundDayLog, UsualVolumeAndCallMinutes)
{
    SoundWatch::Day day;
    day.volumeMinutes = {{40, 15}, {55, 15}};
    EXPECT_EQ(day.usualVolume(), 55);
    day.volumeMinutes = {{40, 29}};
    EXPECT_FALSE(day.usualVolume());
    const QDateTime t = on(2, 9);
    SoundWatch::Call call;
    call.start = t;
    call.lastSeen = t.addSecs(30 * 60);
    SoundWatch::Call recording = call;
    recording.recording = true;
    recording.lastSeen = t.addSecs(10 * 60);
    day.calls = {call, recording};
    EXPECT_EQ(day.callMinutes(), 30);
}

TEST(SoundDayStore, TheLogSurvivesARestart)
{
    SoundRig r;
    r.audio.out = pods(0.62);
    r.started();
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    minutes(r, 3);
    r.mics({});
    r.advance(31);
    const SoundWatch::Day before = r.watch->today();
    ASSERT_EQ(before.calls.size(), 1);
    r.started();
    EXPECT_EQ(r.watch->today(), before);
}

TEST(SoundDayStore, AnUnreadableLogIsKeptAsideAndAFreshOneStarts)
{
    SoundRig r;
    // One call heard on a kind this build does not know.
    const QByteArray odd = R"({"today":{"day":"2026-03-02","calls":[{"start":1,"lastSeen":100,"recording":false,
        "activeMinutes":0,"heardOn":"earbuds"}],"volumeChanges":0,"switches":0,"playingMinutes":9,"earMinutes":0,
        "loudEarMinutes":0,"mutedMinutes":0,"awayPlayingMinutes":0,"lateLoudMinutes":0,"loudest":0,
        "volumeMinutes":{},"kindMinutes":{},"hearingNoted":false},"days":[]})";
    r.defaults.set(QStringLiteral("soundDays"), odd);
    SoundWatch& w = r.make();
    EXPECT_EQ(w.today().playingMinutes, 0);
    EXPECT_EQ(w.today().day, QStringLiteral("2026-03-02"));
    const QString aside = QStringLiteral("soundDays.unreadable-%1").arg(r.now().toSecsSinceEpoch());
    EXPECT_EQ(r.defaults.data(aside), odd);
}

TEST(SoundDayStore, EveryRequiredKeyMustBeThere)
{
    SoundWatch::Saved saved;
    saved.today.day = QStringLiteral("2026-03-02");
    saved.today.volumeMinutes = {{55, 3}};
    saved.today.kindMinutes = {{QStringLiteral("airpods"), 3}};
    const QByteArray whole = saved.encode();
    ASSERT_TRUE(SoundWatch::Saved::decode(whole));
    EXPECT_EQ(SoundWatch::Saved::decode(whole)->today, saved.today);
    for (const char* key : {"hearingNoted", "kindMinutes", "loudest", "calls"}) {
        QByteArray cut = whole;
        cut.replace(QByteArray("\"") + key + "\":", "\"x\":");
        EXPECT_FALSE(SoundWatch::Saved::decode(cut)) << key;
    }
    QByteArray badPercent = whole;
    badPercent.replace("\"55\"", "\"loud\"");
    EXPECT_FALSE(SoundWatch::Saved::decode(badPercent));
}
