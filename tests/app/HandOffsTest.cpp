#include "ModelFixture.h"

#include "platform/fake/FakeSession.h"

using namespace std::chrono_literals;
using What = SoundWatch::News::What;
using Moment = LidWatch::Moment;

TEST_F(ModelFixture, ACallEndIsKeptFromLesserSoundNewsForHalfAnHour)
{
    const QDateTime ended = clock.now();
    parts->watchers.heard({What::callEnded, ended, {}});
    parts->watchers.heard({What::headphonesIn, ended.addSecs(600), {}});
    EXPECT_EQ(parts->watchers.soundNews()->what, What::callEnded);
    parts->watchers.heard({What::headphonesIn, ended.addSecs(31 * 60), {}});
    EXPECT_EQ(parts->watchers.soundNews()->what, What::headphonesIn);

    parts->watchers.heard({What::callEnded, ended, {}});
    EXPECT_FALSE(parts->watchers.takeSoundNews(false));  // of the other sort: stays
    EXPECT_TRUE(parts->watchers.soundNews());
    clock.advance(1800s);
    EXPECT_TRUE(parts->watchers.takeSoundNews(true));

    parts->watchers.heard({What::loud, clock.now(), {}});
    clock.advance(601s);
    EXPECT_FALSE(parts->watchers.takeSoundNews(false));  // late: nothing, and gone
    EXPECT_FALSE(parts->watchers.soundNews());
}

TEST_F(ModelFixture, LidMomentsByRank)
{
    const QDateTime t = clock.now();
    parts->watchers.lidMoved({Moment::fiddled, t, {}});
    parts->watchers.lidMoved({Moment::lowered, t.addSecs(10), {}});
    EXPECT_EQ(parts->watchers.lidNews()->what, Moment::fiddled);
    parts->watchers.lidMoved({Moment::squeezed, t.addSecs(10), {}});
    EXPECT_EQ(parts->watchers.lidNews()->what, Moment::squeezed);
    parts->watchers.lidMoved({Moment::lowered, t.addSecs(35), {}});
    EXPECT_EQ(parts->watchers.lidNews()->what, Moment::lowered);
    clock.advance(336s);
    EXPECT_FALSE(parts->watchers.takeLidNews());  // over 300 s old
    EXPECT_FALSE(parts->watchers.lidNews());
}

TEST_F(ModelFixture, LidContext)
{
    model->frontAppChanged(QStringLiteral("org.mozilla.firefox"), 0);
    clock.advance(5s);
    auto context = parts->watchers.lidContext();
    EXPECT_EQ(context.app, QStringLiteral("org.mozilla.firefox"));
    EXPECT_TRUE(context.switched);
    model->frontAppChanged(QStringLiteral("vantel"), 0);
    clock.advance(60s);
    context = parts->watchers.lidContext();
    EXPECT_EQ(context.app, QStringLiteral("org.mozilla.firefox"));  // the app just left
    EXPECT_FALSE(context.switched);
    clock.advance(60s);
    EXPECT_FALSE(parts->watchers.lidContext().app);
    defaults.set(QStringLiteral("tracksApps"), false);
    model->frontAppChanged(QStringLiteral("org.mozilla.firefox"), 0);
    EXPECT_FALSE(parts->watchers.lidContext().app);
}

TEST_F(ModelFixture, BrightnessMovesOnlyByTwoHundredths)
{
    backlight.setPanel(0.50);
    parts->screen.readBrightness();
    EXPECT_EQ(parts->screen.brightness(), 0.50);
    backlight.setPanel(0.51);
    EXPECT_EQ(parts->screen.readBrightness(), 0.51);
    EXPECT_EQ(parts->screen.brightness(), 0.50);
    backlight.setPanel(0.52);
    parts->screen.readBrightness();
    EXPECT_EQ(parts->screen.brightness(), 0.52);
    backlight.setPanel(std::nullopt);  // no backlight: unknown, as without a display service
    parts->screen.readBrightness();
    EXPECT_FALSE(parts->screen.brightness());
}

TEST_F(ModelFixture, FlashGuardRunsOnlyWhenAllowedAndNothingPausesIt)
{
    defaults.set(QStringLiteral("softensFlashes"), true);
    parts->screen.updateFlashGuard();
    EXPECT_TRUE(flashGuard.running());
    parts->screen.setFlashGuardPaused(QStringLiteral("locked"), true);
    EXPECT_FALSE(flashGuard.running());
    parts->screen.setFlashGuardPaused(QStringLiteral("asleep"), true);
    parts->screen.setFlashGuardPaused(QStringLiteral("locked"), false);
    EXPECT_FALSE(flashGuard.running());
    parts->screen.setFlashGuardPaused(QStringLiteral("asleep"), false);
    EXPECT_TRUE(flashGuard.running());
    backlight.setPanel(std::nullopt);
    parts->screen.updateFlashGuard();
    EXPECT_FALSE(flashGuard.running());
}

TEST_F(ModelFixture, NoScreenCaptureOnThisDesktopKeepsTheFlashGuardOff)
{
    defaults.set(QStringLiteral("softensFlashes"), true);
    sampler.available = false;  // a Wayland session
    rebuild();
    parts->screen.updateFlashGuard();
    EXPECT_FALSE(parts->screen.screenRecordingAllowed());
    EXPECT_FALSE(flashGuard.running());
}

TEST_F(ModelFixture, TheSessionPausesTheFlashGuardWhileAnyReasonHolds)
{
    defaults.set(QStringLiteral("softensFlashes"), true);
    platform::fake::FakeSession session;
    session.setLocked(true);  // already locked when watching begins
    parts->screen.watchScreens(session);
    EXPECT_EQ(parts->screen.flashGuardPaused(), QSet<QString>{QStringLiteral("locked")});
    EXPECT_FALSE(flashGuard.running());

    session.setScreensAsleep(true);
    session.setActive(false);
    EXPECT_EQ(parts->screen.flashGuardPaused(),
              (QSet<QString>{QStringLiteral("asleep"), QStringLiteral("locked"), QStringLiteral("away")}));
    session.setLocked(false);
    session.setScreensAsleep(false);
    EXPECT_FALSE(flashGuard.running());  // still switched away
    session.setActive(true);
    EXPECT_TRUE(parts->screen.flashGuardPaused().isEmpty());
    EXPECT_TRUE(flashGuard.running());
    session.setScreensAsleep(true);
    EXPECT_FALSE(flashGuard.running());
}

TEST_F(ModelFixture, CallsOlderThanFiveHoursAreNotCalls)
{
    SoundWatch sound;  // its call and output set by the test
    ModelParts withSound(ModelRig::services([] { return false; }, &sound));
    sound.setCall(SoundWatch::Call{clock.now().addSecs(-17999), false});
    withSound.watchers.callChanged();
    EXPECT_TRUE(withSound.watchers.onCall());
    EXPECT_TRUE(typingSounds.quiet().call);
    sound.setCall(SoundWatch::Call{clock.now().addSecs(-18000), false});
    withSound.watchers.callChanged();
    EXPECT_FALSE(withSound.watchers.onCall());
    EXPECT_FALSE(typingSounds.quiet().call);

    // A held hearing nudge matters only while loud listening goes on in the ears.
    const Nudge hearing = Nudge::Hearing{30, 90};
    sound.setOutput(SoundOutput{{}, SoundOutput::Kind::headphones, 0.85, false, true});
    EXPECT_TRUE(withSound.gate.stillMatters(hearing, clock.now(), clock.now()));
    sound.setOutput(SoundOutput{{}, SoundOutput::Kind::headphones, 0.79, false, true});
    EXPECT_FALSE(withSound.gate.stillMatters(hearing, clock.now(), clock.now()));
    sound.setOutput(SoundOutput{{}, SoundOutput::Kind::speakers, 0.85, false, true});
    EXPECT_FALSE(withSound.gate.stillMatters(hearing, clock.now(), clock.now()));
}

TEST_F(ModelFixture, HeldNudgesThatNoLongerMatter)
{
    model->start();
    type(10);
    const QDateTime queued = clock.now();
    EXPECT_TRUE(parts->gate.stillMatters(Nudge::Eyes{}, queued, queued));
    pause(300);  // the session ends
    type(1);
    EXPECT_FALSE(parts->gate.stillMatters(Nudge::Eyes{}, queued, clock.now()));

    // Bedtime matters inside the default window, 00:00 to 07:00, only.
    const QDateTime late(QDate(2026, 3, 3), QTime(6, 59), QTimeZone::utc());
    EXPECT_TRUE(parts->gate.stillMatters(Nudge::Bedtime{}, late, late));
    EXPECT_FALSE(parts->gate.stillMatters(Nudge::Bedtime{}, late, late.addSecs(60)));

    EXPECT_FALSE(parts->gate.stillMatters(Nudge::Points{}, queued, queued));
    EXPECT_FALSE(parts->gate.stillMatters(Nudge::BreakDue{}, queued, queued));
    EXPECT_TRUE(parts->gate.stillMatters(Nudge::Streak{}, queued, queued));
}

TEST_F(ModelFixture, TheRhythmIsToldOncePerMove)
{
    Words::Deck deck;
    deck.said = QHash<QString, QString>{{QStringLiteral("af03a04ed4e8fb3b"), QStringLiteral("Bed at {0} now, not {1}.")}};
    deck.saidIn = QStringLiteral("en");
    words.install(deck);
    parts->rhythm.tellRhythm(SleepWindow{95, 420, 10, std::nullopt});
    EXPECT_FALSE(defaults.contains(QStringLiteral("rhythmTold")));
    parts->rhythm.tellRhythm(SleepWindow{95, 420, 10, 1410});
    EXPECT_EQ(defaults.string(QStringLiteral("rhythmTold")), QStringLiteral("1410-95"));
    ASSERT_EQ(news.items().size(), 1);
    EXPECT_EQ(news.items().first().kind, QStringLiteral("rhythm"));
    const QDateTime told = news.items().first().at;
    clock.advance(60s);
    parts->rhythm.tellRhythm(SleepWindow{95, 420, 10, 1410});
    EXPECT_EQ(news.items().first().at, told);
    EXPECT_EQ(news.items().first().line, QStringLiteral("Bed at 01:30 now, not 23:30."));
}

TEST_F(ModelFixture, ARhythmWithoutWordsIsStillMarkedTold)
{
    parts->rhythm.tellRhythm(SleepWindow{1315, 420, 10, 95});
    EXPECT_EQ(defaults.string(QStringLiteral("rhythmTold")), QStringLiteral("95-1315"));
    EXPECT_TRUE(news.items().isEmpty());
}

TEST_F(ModelFixture, PastBedtime)
{
    const QDateTime one(QDate(2026, 3, 3), QTime(1, 0), QTimeZone::utc());
    EXPECT_EQ(parts->rhythm.pastBedtime(one), 60);
    EXPECT_EQ(parts->rhythm.pastBedtime(one.addSecs(6 * 3600)), std::nullopt);
}
