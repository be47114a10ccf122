// The output's kind and volume, and calls from the programs that hold the microphone.
#include "SoundRig.h"

#include <gtest/gtest.h>

namespace {

// The microphone held for `seconds`, sampled every minute as the heartbeat does.
void holdFor(SoundRig& r, int seconds)
{
    for (int s = 0; s < seconds; s += 60) {
        r.advance(std::min(60, seconds - s));
        r.watch->sample(r.now(), 5);
    }
}

} // namespace

TEST(SoundOutputKind, FollowsTheConnectionTheJackAndTheName)
{
    struct Row {
        const char* name;
        std::uint32_t transport;
        std::optional<std::uint32_t> source;
        SoundKind kind;
    };
    const Row rows[] = {
        {"AirPods Pro", fourCC("blue"), {}, SoundKind::airpods},
        {"WH-1000XM4", fourCC("blue"), {}, SoundKind::headphones},
        {"JBL Flip 5", fourCC("blue"), {}, SoundKind::speaker},
        {"Car Kit", fourCC("blue"), {}, SoundKind::bluetooth},
        {"Built-in Audio Analog Stereo", fourCC("bltn"), fourCC("hdpn"), SoundKind::wired},
        {"Built-in Audio Analog Stereo", fourCC("bltn"), fourCC("ispk"), SoundKind::speakers},
        {"Headphone jack", fourCC("bltn"), {}, SoundKind::wired},
        {"Dell U2720Q Display Audio", fourCC("usb "), {}, SoundKind::display},
        {"Scarlett 2i2 USB", fourCC("usb "), {}, SoundKind::interface},
        {"Jabra Evolve 75", fourCC("usb "), {}, SoundKind::headphones},
        {"Simultaneous output", fourCC("grup"), {}, SoundKind::virtual_},
        {"Null Output", fourCC("virt"), {}, SoundKind::virtual_},
        {"LG TV", fourCC("hdmi"), {}, SoundKind::display},
        {"Living room", fourCC("airp"), {}, SoundKind::airplay},
        {"Mystery", fourCC("zzzz"), {}, SoundKind::other},
        {"Mystery", 0, {}, SoundKind::other},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SoundOutput::kindOf(row.transport, row.source, QString::fromUtf8(row.name)), row.kind) << row.name;
}

TEST(SoundOutputKind, NamesRoundTripAndUnknownNamesDoNot)
{
    for (auto kind : {SoundKind::speakers, SoundKind::airpods, SoundKind::virtual_, SoundKind::other})
        EXPECT_EQ(SoundOutput::kindNamed(SoundOutput::kindName(kind)), kind);
    EXPECT_EQ(SoundOutput::kindName(SoundKind::virtual_), QStringLiteral("virtual"));
    EXPECT_FALSE(SoundOutput::kindNamed(QStringLiteral("earbuds")));
}

TEST(SoundOutputRead, VolumeOnChannelsOnlyIsTheirMeanAndNoControlIsNoVolume)
{
    SoundRig r;
    Device d = device(QStringLiteral("Speakers"), fourCC("bltn"), std::nullopt);
    d.channelVolumes = {0.5, 0.7};
    r.audio.out = d;
    SoundWatch& w = r.started();
    ASSERT_TRUE(w.output());
    EXPECT_DOUBLE_EQ(*w.output()->volume, 0.6);
    EXPECT_EQ(w.output()->percent(), 60);

    d.channelVolumes.clear();
    r.set(d);
    EXPECT_FALSE(w.output()->volume);
    EXPECT_FALSE(w.output()->percent());
}

TEST(SoundOutputRead, PlayingWhileOurOwnSoundsRunAsksWhetherOthersPlay)
{
    SoundRig r;
    r.audio.out = device(QStringLiteral("Speakers"), fourCC("bltn"));
    r.ownSound = true;
    r.audio.others = false;
    SoundWatch& w = r.started();
    EXPECT_FALSE(w.output()->playing);
    r.audio.others = true;
    r.set(r.audio.out);
    EXPECT_TRUE(w.output()->playing);
    r.audio.others = std::nullopt;  // unknown: the last answer stands
    r.set(r.audio.out);
    EXPECT_TRUE(w.output()->playing);
    r.ownSound = false;
    r.audio.out->running = false;
    r.set(r.audio.out);
    EXPECT_FALSE(w.output()->playing);
}

TEST(SoundCallHolders, CallersComeBeforeRecordersAndUnknownsSitBetween)
{
    SoundRig r;
    SoundWatch& w = r.make();
    r.audio.mics = QList<Use>{app(QStringLiteral("com.apple.voicememos")), app(QStringLiteral("some.unknown.app")),
                              app(QStringLiteral("us.zoom.xos"))};
    const auto holders = w.micHolders();
    ASSERT_EQ(holders.size(), 3);
    EXPECT_EQ(holders[0], (SoundWatch::Holder{QStringLiteral("zoom"), false}));
    EXPECT_EQ(holders[1], (SoundWatch::Holder{QStringLiteral("other"), false}));
    EXPECT_EQ(holders[2], (SoundWatch::Holder{QStringLiteral("voicememos"), true}));
}

TEST(SoundCallHolders, LinuxIdsGoThroughTheAliasTableAndTheBrowserCategory)
{
    SoundRig r;
    r.categories.apps.insert(QStringLiteral("net.example.Surf"), {QStringLiteral("Network"), QStringLiteral("WebBrowser")});
    struct Row {
        const char* id;
        const char* app;
    };
    const Row rows[] = {
        {"us.zoom.Zoom", "zoom"},              // the Flatpak
        {"zoom", "zoom"},                      // the distribution's package
        {"org.telegram.desktop", "telegram"},
        {"net.example.Surf", "browser"},       // known only by its Categories
        {"org.gnome.Nautilus", "other"},
        {"", "other"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SoundWatch::holderOf(QString::fromUtf8(row.id), &r.categories).app, QLatin1String(row.app)) << row.id;
}

TEST(SoundCallHolders, OurselvesMetersAndPeakStreamsAreNoHolders)
{
    SoundRig r;
    SoundWatch& w = r.make();
    Use own = app(QStringLiteral("whatever"));
    own.pid = 1;
    Use ourId = app(QStringLiteral("vantel"));
    Use meter = app(QString());
    meter.program = QStringLiteral("pavucontrol");
    Use peak = app(QStringLiteral("us.zoom.xos"));
    peak.peak = true;
    r.audio.mics = QList<Use>{own, ourId, meter, peak, app(QStringLiteral("org.kde.plasmashell"))};
    EXPECT_TRUE(w.micHolders().isEmpty());
}

TEST(SoundCallHolders, WithoutAStreamListABusyInputIsAnUnknownHolder)
{
    SoundRig r;
    SoundWatch& w = r.make();
    r.audio.mics = std::nullopt;
    EXPECT_TRUE(w.micHolders().isEmpty());
    r.audio.inputBusy = true;
    EXPECT_EQ(w.micHolders(), (QList<SoundWatch::Holder>{{QStringLiteral("other"), false}}));
}

TEST(SoundCalls, ACallOpensIsExtendedAndHangsUpThirtySecondsAfterTheMicrophoneIsFree)
{
    SoundRig r;
    r.audio.out = device(QStringLiteral("AirPods Pro"), fourCC("blue"));
    SoundWatch& w = r.started();
    const QDateTime start = r.now();
    r.mics({app(QStringLiteral("us.zoom.xos"))}, 0);
    r.advance(0.35);
    ASSERT_TRUE(w.call());
    EXPECT_EQ(w.call()->app, QStringLiteral("zoom"));
    EXPECT_FALSE(w.call()->recording);
    EXPECT_EQ(w.call()->heardOn, SoundKind::airpods);
    EXPECT_EQ(r.callChanges, 1);

    // Gone for 20 s and back: the same call, the hang-up wait cancelled.
    r.advance(600);
    r.mics({});
    r.advance(20);
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    r.advance(40);
    ASSERT_TRUE(w.call());
    EXPECT_EQ(w.call()->start, start.addMSecs(350));

    r.mics({}, 0);
    r.advance(0.35);
    const QDateTime letGo = r.now();
    r.advance(29);
    EXPECT_TRUE(w.call());
    r.advance(2);
    EXPECT_FALSE(w.call());
    EXPECT_EQ(r.callChanges, 2);
    ASSERT_EQ(w.today().calls.size(), 1);
    EXPECT_EQ(w.today().calls[0].lastSeen, letGo);
    ASSERT_EQ(r.heard.size(), 1);
    EXPECT_EQ(r.heard[0].what, SoundWhat::callEnded);
    EXPECT_EQ(r.heard[0].call, w.today().calls[0]);
    EXPECT_FALSE(r.heard[0].before);
}

TEST(SoundCalls, FiftySecondsLeaveNoTraceAndSixtyOneAreLoggedNotedAndTold)
{
    for (const int seconds : {50, 61}) {
        SoundRig r;
        SoundWatch& w = r.started();
        r.mics({app(QStringLiteral("com.microsoft.teams"))});
        r.advance(seconds);
        r.mics({});
        r.advance(31);
        EXPECT_FALSE(w.call());
        const bool kept = seconds > 60;
        EXPECT_EQ(w.today().calls.size(), kept ? 1 : 0) << seconds;
        EXPECT_EQ(r.heard.size(), kept ? 1 : 0) << seconds;
        EXPECT_EQ(r.memory.events(w.today().day).size(), kept ? 1 : 0) << seconds;
        EXPECT_EQ(r.callChanges, 2) << seconds;  // opened and ended, whatever the length
        if (kept) {
            EXPECT_TRUE(r.defaults.contains(QStringLiteral("soundDays")));
            EXPECT_EQ(r.memory.events(w.today().day)[0], MascotMemory::Event::calls(1, 1));
        }
    }
}

TEST(SoundCalls, TheCallBeforeIsTheDaysLastCallThatWasNotARecording)
{
    SoundRig r;
    SoundWatch& w = r.started();
    for (const char* id : {"us.zoom.xos", "com.obsproject.Studio", "com.slack.Slack"}) {
        r.mics({app(QString::fromUtf8(id))});
        holdFor(r, 120);
        r.mics({});
        r.advance(31);
    }
    ASSERT_EQ(w.today().calls.size(), 3);
    ASSERT_EQ(r.heard.size(), 3);  // the call key holds back only a time in the future
    EXPECT_EQ(r.heard[2].call->app, QStringLiteral("slack"));
    ASSERT_TRUE(r.heard[2].before);
    EXPECT_EQ(r.heard[2].before->app, QStringLiteral("zoom"));
    EXPECT_EQ(w.today().callMinutes(), 4);  // the recording is no call
}

TEST(SoundCalls, WithoutPerAppTrackingACallHasNoApp)
{
    SoundRig r;
    r.tracksApps = false;
    SoundWatch& w = r.started();
    r.mics({app(QStringLiteral("unknown"))});
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    ASSERT_TRUE(w.call());
    EXPECT_FALSE(w.call()->app);
}

TEST(SoundCalls, AnUnknownCallerIsNamedOnceACallerIsSeen)
{
    SoundRig r;
    SoundWatch& w = r.started();
    r.mics({app(QStringLiteral("unknown"))});
    EXPECT_EQ(w.call()->app, QStringLiteral("other"));
    r.mics({app(QStringLiteral("unknown")), app(QStringLiteral("com.hnc.Discord"))});
    EXPECT_EQ(w.call()->app, QStringLiteral("discord"));
}

TEST(SoundCalls, ACallGoingOnAtQuitIsLost)
{
    SoundRig r;
    r.started();
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    r.advance(600);
    r.watch->persist();
    r.started();  // a relaunch
    r.mics({});
    r.advance(31);
    EXPECT_TRUE(r.watch->today().calls.isEmpty());
    EXPECT_TRUE(r.heard.isEmpty());
}

TEST(SoundCalls, TheCallCooldownHoldsBackOnlyATimeInTheFuture)
{
    SoundRig r;
    SoundWatch& w = r.started();
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    holdFor(r, 120);
    r.mics({});
    r.advance(31);
    ASSERT_EQ(r.heard.size(), 1);
    // The clock set back an hour: the key's last time now lies ahead, and the next call is not told.
    r.clock.setNow(r.now().addSecs(-3600));
    r.mics({app(QStringLiteral("us.zoom.xos"))});
    holdFor(r, 120);
    r.mics({});
    r.advance(31);
    EXPECT_EQ(r.heard.size(), 1);
    EXPECT_EQ(w.today().calls.size(), 2);
}
