// Bursts of changes, switches and volume moves, on the fake clock.
#include "SoundRig.h"

#include <gtest/gtest.h>

namespace {

Device speakersAt(double volume, bool running = true)
{
    return device(QStringLiteral("Built-in Audio"), fourCC("bltn"), volume, running, 1);
}

} // namespace

TEST(SoundWatchReading, TenChangesATenthApartMakeOneReadingAfterTheLast)
{
    SoundRig r;
    SoundWatch& w = r.started();
    for (int i = 0; i < 10; ++i) {
        r.audio.change();
        r.advance(0.1);
    }
    EXPECT_EQ(w.changes, 0);
    r.advance(0.24);
    EXPECT_EQ(w.changes, 0);
    r.advance(0.02);
    EXPECT_EQ(w.changes, 1);
}

TEST(SoundWatchReading, ASteadyStreamOfChangesIsReadTwoSecondsAfterItsFirst)
{
    SoundRig r;
    SoundWatch& w = r.started();
    QList<double> readAt;
    for (int i = 0; i < 25; ++i) {
        r.audio.change();
        const int before = w.changes;
        r.advance(0.2);
        if (w.changes > before)
            readAt.append(0.2 * (i + 1));
    }
    ASSERT_FALSE(readAt.isEmpty());
    EXPECT_NEAR(readAt[0], 2.0, 0.21);
    EXPECT_GE(readAt.size(), 2);
}

TEST(SoundWatchSwitch, HeadphonesInTheJackAreASwitchThreeSecondsLater)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5);
    SoundWatch& w = r.started();
    EXPECT_TRUE(r.heard.isEmpty());  // the first output is no switch
    Device jack = speakersAt(0.5);
    jack.source = fourCC("hdpn");
    r.set(jack);  // read 0.35 s after the change
    r.advance(2.9);
    EXPECT_TRUE(r.heard.isEmpty());
    r.advance(0.1);
    ASSERT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::switched});
    EXPECT_EQ(r.heard[0].from->kind, SoundKind::speakers);
    EXPECT_EQ(r.heard[0].output->kind, SoundKind::wired);
    EXPECT_EQ(w.today().switches, 1);
}

TEST(SoundWatchSwitch, UnpluggedAndBackWithinThreeSecondsIsNoSwitch)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5);
    SoundWatch& w = r.started();
    Device jack = speakersAt(0.5);
    jack.source = fourCC("hdpn");
    r.set(jack, 1);
    r.set(speakersAt(0.5), 5);
    EXPECT_TRUE(r.heard.isEmpty());
    EXPECT_EQ(w.today().switches, 0);
}

TEST(SoundWatchSwitch, AnOutputGoneAndAnotherLaterIsASwitchFromNothing)
{
    for (const double gap : {5.0, 1.0}) {
        SoundRig r;
        r.audio.out = speakersAt(0.5);
        r.started();
        r.set(std::nullopt, gap);
        r.set(device(QStringLiteral("AirPods Pro"), fourCC("blue"), 0.5, true, 9), 4);
        ASSERT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::switched}) << gap;
        EXPECT_EQ(r.heard[0].from.has_value(), gap < 3) << gap;
    }
}

TEST(SoundWatchSwitch, TwoSwitchesToTheSameKindWithinTwentyMinutesAreToldOnce)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5);
    r.started();
    const Device pods = device(QStringLiteral("AirPods Pro"), fourCC("blue"), 0.5, true, 9);
    r.set(pods, 4);
    r.set(speakersAt(0.5), 4);
    r.set(pods, 4);
    EXPECT_EQ(r.whats(), (QList<SoundWhat>{SoundWhat::switched, SoundWhat::switched}));
    EXPECT_EQ(r.heard[1].output->kind, SoundKind::speakers);
    r.advance(1200);
    r.set(speakersAt(0.5), 4);
    r.set(pods, 4);
    EXPECT_EQ(r.heard.size(), 4);
}

TEST(SoundWatchVolume, SixtyNineIsSetOnceInSixHoursAndSeventyIsNothing)
{
    SoundRig r;
    r.audio.out = speakersAt(0.52);
    SoundWatch& w = r.started();
    r.set(speakersAt(0.69));
    ASSERT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::setTo});
    EXPECT_EQ(r.heard[0].percent, 69);
    EXPECT_EQ(r.heard[0].output->volume, 0.69);
    r.advance(600);
    r.set(speakersAt(0.52));
    r.set(speakersAt(0.69));
    r.set(speakersAt(0.70));
    EXPECT_EQ(r.heard.size(), 1);
    r.advance(21600);
    r.set(speakersAt(0.69));
    EXPECT_EQ(r.heard.size(), 2);
    EXPECT_EQ(w.today().volumeChanges, 5);
}

TEST(SoundWatchVolume, MaxedFromNinetyButNotFromJustUnderFull)
{
    SoundRig r;
    r.audio.out = speakersAt(0.996);
    r.started();
    r.set(speakersAt(1.0));
    EXPECT_TRUE(r.heard.isEmpty());
    r.set(speakersAt(0.9));
    r.set(speakersAt(1.0));
    EXPECT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::maxed});
}

TEST(SoundWatchVolume, SevenMovesInThreeMinutesAreFiddledAndNothingElse)
{
    SoundRig r;
    r.audio.out = speakersAt(0.3);
    r.started();
    const double volumes[] = {0.35, 0.3, 0.35, 0.3, 0.35, 0.9, 1.0};
    for (const double v : volumes) {
        r.set(speakersAt(v));
        r.advance(19.6);
    }
    EXPECT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::fiddled});  // the seventh would have been maxed
    EXPECT_EQ(r.heard[0].times, 7);
    EXPECT_EQ(r.heard[0].minutes, 2);
}

TEST(SoundWatchVolume, MutingWhilePlayingIsHushedOnceAndInSilenceNothing)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5, false);
    r.started();
    Device muted = speakersAt(0.5, false);
    muted.muted = true;
    r.set(muted);
    EXPECT_TRUE(r.heard.isEmpty());
    r.set(speakersAt(0.5));
    r.set(speakersAt(0.0));
    EXPECT_EQ(r.whats(), QList<SoundWhat>{SoundWhat::hushed});
    r.set(speakersAt(0.5));
    r.advance(60);
    muted.running = true;
    r.set(muted);
    EXPECT_EQ(r.heard.size(), 1);  // one key for both ways
}

TEST(SoundWatchVolume, DuringACallMovesAndSwitchesAreCountedButNotTold)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5);
    SoundWatch& w = r.started();
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    r.set(speakersAt(0.69));
    r.set(device(QStringLiteral("AirPods Pro"), fourCC("blue"), 0.5, true, 9), 4);
    EXPECT_TRUE(r.heard.isEmpty());
    EXPECT_EQ(w.today().volumeChanges, 1);
    EXPECT_EQ(w.today().switches, 1);
}

TEST(SoundWatchVolume, AMoveUnderFourThousandthsIsNoMove)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5);
    SoundWatch& w = r.started();
    r.set(speakersAt(0.503));
    EXPECT_EQ(w.today().volumeChanges, 0);
    r.set(speakersAt(0.507));
    EXPECT_EQ(w.today().volumeChanges, 1);
}

TEST(SoundWatchState, PlayingSilentAndMutedSinceFollowTheOutput)
{
    SoundRig r;
    r.audio.out = speakersAt(0.5, false);
    SoundWatch& w = r.started();
    EXPECT_EQ(w.silentSince(), r.now());
    r.set(speakersAt(0.5), 0);
    r.advance(0.35);
    EXPECT_EQ(w.playingSince(), r.now());
    EXPECT_FALSE(w.silentSince());
    Device muted = speakersAt(0.5);
    muted.muted = true;
    r.set(muted, 0);
    r.advance(0.35);
    EXPECT_EQ(w.mutedSince(), r.now());
    r.set(std::nullopt);
    EXPECT_FALSE(w.mutedSince());
}
