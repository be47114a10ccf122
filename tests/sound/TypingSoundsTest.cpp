#include "ManualSoundQueue.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeAudioOut.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "sound/KeyVoice.h"
#include "sound/TypingSounds.h"
#include "watchers/SoundWatch.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::fake::FakeAudioOut;
using Kind = TypingSounds::Kind;

std::vector<float> expected(const QString& name, Kind kind)
{
    const auto recording = WavFile::read(QStringLiteral(":/KeySounds/%1.wav").arg(name));
    return KeyVoice::made(*recording, kind)->channels.front();
}

struct TypingRig {
    explicit TypingRig(std::function<std::optional<Pcm>(const QString&)> recording = {})
    {
        auto owned = std::make_unique<ManualSoundQueue>();
        queue = owned.get();
        sounds = std::make_unique<TypingSounds>(TypingSounds::Services{
            .out = out, .queue = std::move(owned), .clock = clock, .defaults = defaults, .random = random,
            .soundWatch = &watch, .recording = std::move(recording)});
    }
    void press(int keyCode)
    {
        sounds->pressed(keyCode);
        queue->run();
    }
    // The sound each played buffer is, by content.
    QString nameOf(const platform::AudioOut::Buffer& buffer, Kind kind = Kind::classic) const
    {
        for (int i = 0; i <= TypingSounds::backspace; ++i)
            if (*buffer == expected(TypingSounds::name(i), kind))
                return TypingSounds::name(i);
        if (*buffer == KeyVoice::bell({48000, 1})->channels.front())
            return QStringLiteral("bell");
        if (*buffer == KeyVoice::click({48000, 1})->channels.front())
            return QStringLiteral("click");
        return QStringLiteral("?");
    }
    QStringList played(Kind kind = Kind::classic) const
    {
        QStringList names;
        for (const auto& p : out.played)
            names << nameOf(p.buffer, kind);
        return names;
    }

    FakeAudioOut out;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    SoundWatch watch;
    ManualSoundQueue* queue = nullptr;
    std::unique_ptr<TypingSounds> sounds;
};

struct SettingsCase {
    const char* what;
    std::optional<bool> typingSounds;
    std::optional<bool> sounds;
    bool heard;
};

class TypingSettings : public testing::TestWithParam<SettingsCase> {};

TEST_P(TypingSettings, DecideWhetherKeysSound)
{
    const SettingsCase& c = GetParam();
    TypingRig r;
    if (c.typingSounds)
        r.defaults.set(QStringLiteral("typingSounds"), *c.typingSounds);
    if (c.sounds)
        r.defaults.set(QStringLiteral("sounds"), *c.sounds);
    r.press(49);
    EXPECT_EQ(r.out.played.size(), c.heard ? 1u : 0u) << c.what;
    EXPECT_EQ(TypingSounds::enabled(r.defaults), c.heard);
}

INSTANTIATE_TEST_SUITE_P(Table, TypingSettings,
                         testing::Values(SettingsCase{"both absent", {}, {}, true},
                                         SettingsCase{"typing absent, sounds off", {}, false, false},
                                         SettingsCase{"typing on, sounds off", true, false, false},
                                         SettingsCase{"typing off, sounds on", false, true, false},
                                         SettingsCase{"both on", true, true, true}));

TEST(TypingSounds, KeysPlayTheirRecordings)
{
    TypingRig r;
    for (int code : {49, 36, 76, 51, 117})
        r.press(code);
    EXPECT_EQ(r.played(), (QStringList{"space", "space", "space", "backspace", "backspace"}));
    // Letter keys, and keys without a recording, play a letter drawn at random.
    std::set<QString> letters;
    for (int i = 0; i < 60; ++i)
        r.press(i % 2 ? 0 : 122);
    for (const QString& name : r.played().mid(5)) {
        EXPECT_EQ(name.size(), 1) << name.toStdString();
        letters.insert(name);
    }
    EXPECT_GT(letters.size(), 5u);
    EXPECT_FLOAT_EQ(r.out.volume, 0.55f * 0.55f);
}

TEST(TypingSounds, TypewriterReturnRingsTheBellOnTheNextVoice)
{
    TypingRig r;
    r.defaults.set(QStringLiteral("typingSoundsKind"), QStringLiteral("typewriter"));
    r.press(36);
    r.press(76);
    ASSERT_EQ(r.played(Kind::typewriter), (QStringList{"space", "bell", "space", "bell"}));
    EXPECT_EQ(r.out.played[0].voice, 0);
    EXPECT_EQ(r.out.played[1].voice, 1);
    EXPECT_EQ(r.out.played[1].buffer->size(), 26400u);
    r.defaults.set(QStringLiteral("typingSoundsKind"), QStringLiteral("thock"));
    r.press(36);
    EXPECT_EQ(r.played(Kind::thock).mid(4), QStringList{"space"});
}

TEST(TypingSounds, TheSeventhQuickKeyInterruptsTheFirst)
{
    TypingRig r;
    for (int i = 0; i < 7; ++i)
        r.press(49);
    std::vector<int> voices;
    for (const auto& p : r.out.played) {
        voices.push_back(p.voice);
        EXPECT_TRUE(p.interrupt);
    }
    EXPECT_EQ(voices, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(r.out.voices(), 6);
}

TEST(TypingSounds, CallsAndMutesSilenceKeysAndClicks)
{
    TypingRig r;
    r.defaults.set(QStringLiteral("clickSounds"), true);
    r.sounds->setCall(true);
    r.press(49);
    r.sounds->clicked();
    r.queue->run();
    EXPECT_TRUE(r.out.played.empty());
    r.sounds->setCall(false);
    r.sounds->shush(r.clock.now().addSecs(60));
    r.press(49);
    EXPECT_TRUE(r.out.played.empty());
    EXPECT_TRUE(r.sounds->quiet().shushedUntil.has_value());
    r.clock.advance(std::chrono::seconds(60));  // the mute ends at that very moment
    r.press(49);
    EXPECT_EQ(r.out.played.size(), 1u);
    r.sounds->shush(r.clock.now().addSecs(600));
    r.sounds->shush(std::nullopt);
    r.press(49);
    EXPECT_EQ(r.out.played.size(), 2u);
}

TEST(TypingSounds, ClicksNeedTheirOwnSettingAndSoundAlikeInEveryStyle)
{
    TypingRig r;
    r.sounds->clicked();
    r.queue->run();
    EXPECT_TRUE(r.out.played.empty());
    r.defaults.set(QStringLiteral("clickSounds"), true);
    r.sounds->clicked();
    r.defaults.set(QStringLiteral("typingSoundsKind"), QStringLiteral("creamy"));
    r.sounds->clicked();
    r.queue->run();
    ASSERT_EQ(r.played(), (QStringList{"click", "click"}));
    EXPECT_EQ(r.out.played[0].buffer->size(), 960u);
    r.defaults.set(QStringLiteral("typingSounds"), false);
    r.sounds->clicked();
    r.queue->run();
    EXPECT_EQ(r.out.played.size(), 2u);
}

TEST(TypingSounds, APreparationPutOffOpensNothingBeforeItsMomentAndAPressBeforeItIsHeard)
{
    TypingRig r;
    r.sounds->prepare(std::chrono::seconds(2));
    r.queue->advance(1.9);
    EXPECT_EQ(r.out.starts, 0);
    r.queue->advance(0.2);
    EXPECT_EQ(r.out.starts, 1);
    EXPECT_TRUE(r.out.played.empty());

    TypingRig early;
    early.sounds->prepare(std::chrono::seconds(2));
    early.press(49);
    EXPECT_EQ(early.played(), QStringList{QStringLiteral("space")});
    early.queue->advance(2.1);  // the preparation finds everything made and the stream open
    EXPECT_EQ(early.out.starts, 1);
    EXPECT_EQ(early.out.played.size(), 1u);
}

TEST(TypingSounds, TheStreamClosesAfterFourPointTwoSecondsOfSilence)
{
    TypingRig r;
    r.watch.started = true;
    r.sounds->prepare();
    r.queue->run();
    EXPECT_TRUE(r.out.open());
    EXPECT_TRUE(r.sounds->running());
    r.queue->advance(4.1);
    r.press(49);  // pushes the stop back
    r.queue->advance(4.1);
    EXPECT_TRUE(r.out.open());
    r.queue->advance(0.15);
    EXPECT_FALSE(r.out.open());
    EXPECT_FALSE(r.sounds->running());
    r.press(49);
    EXPECT_EQ(r.out.starts, 2);
    EXPECT_EQ(r.out.played.size(), 2u);
}

TEST(TypingSounds, ABurstOfTypingKeepsOneTimerForTheStreamsClose)
{
    TypingRig r;
    for (int i = 0; i < 100; ++i) {  // five seconds at twenty keys a second
        r.press(i % 5 == 4 ? 49 : 0);
        EXPECT_LE(r.queue->timersWaiting(), 1u) << "after key " << i;
        r.queue->advance(0.05);
    }
    EXPECT_EQ(r.out.played.size(), 100u);
    r.queue->advance(4.1);
    EXPECT_TRUE(r.out.open());
    r.queue->advance(0.1);
    EXPECT_FALSE(r.out.open());
    EXPECT_EQ(r.out.starts, 1);
}

TEST(TypingSounds, AStyleChangeSilencesTheRestOfADemo)
{
    TypingRig r;
    r.defaults.set(QStringLiteral("typingSoundsKind"), QStringLiteral("typewriter"));
    r.sounds->demo(Kind::typewriter);
    r.queue->advance(5);
    // Sixteen keys, the letters as typed, and the bell after Return; settings of the gate do not matter.
    EXPECT_EQ(r.played(Kind::typewriter).join(QString()), QStringLiteral("vantelspacehispacetherespacebell"));

    TypingRig s;
    s.sounds->setCall(true);
    s.sounds->demo(Kind::classic);
    s.queue->advance(0.3);
    const auto before = s.out.played.size();
    EXPECT_GT(before, 0u);
    s.defaults.set(QStringLiteral("typingSoundsKind"), QStringLiteral("creamy"));
    s.queue->advance(5);
    EXPECT_EQ(s.out.played.size(), before);
    EXPECT_LT(before, 16u);
}

TEST(TypingSounds, MissingOrStrayRecordingsStaySilentAlone)
{
    int loads = 0;
    TypingRig none([&loads](const QString&) {
        ++loads;
        return std::optional<Pcm>();
    });
    none.press(49);
    none.press(49);
    EXPECT_TRUE(none.out.played.empty());
    EXPECT_EQ(loads, 56);  // every sound tries the load again
    EXPECT_FALSE(none.out.open());

    TypingRig some([](const QString& name) -> std::optional<Pcm> {
        if (name == QLatin1String("backspace"))
            return std::nullopt;
        Pcm pcm;
        pcm.rate = name == QLatin1String("space") ? 44100 : 48000;  // a stray format is left out
        pcm.channels = {std::vector<float>(100, 0.25f)};
        return pcm;
    });
    some.press(51);
    some.press(49);
    EXPECT_TRUE(some.out.played.empty());
    some.press(0);
    ASSERT_EQ(some.out.played.size(), 1u);
    EXPECT_EQ(*some.out.played[0].buffer, std::vector<float>(100, 0.25f));
}

TEST(TypingSounds, StylesTable)
{
    EXPECT_EQ(TypingSounds::kindFrom(QStringLiteral("thock")), Kind::thock);
    EXPECT_EQ(TypingSounds::kindFrom(QStringLiteral("Thock")), Kind::classic);
    platform::Defaults defaults;
    EXPECT_EQ(TypingSounds::kind(defaults), Kind::classic);
    EXPECT_DOUBLE_EQ(TypingSounds::level(defaults), 0.55);
    defaults.set(QStringLiteral("typingSoundsKind"), 3);
    EXPECT_EQ(TypingSounds::kind(defaults), Kind::classic);
    EXPECT_EQ(TypingSounds::detail(Kind::typewriter), QStringLiteral("Sharp clacks, and a little bell on return."));
    EXPECT_EQ(TypingSounds::keyCodeOf(u'v'), 9);
    EXPECT_EQ(TypingSounds::keyCodeOf(u'q'), 12);
    EXPECT_EQ(TypingSounds::named(117), QStringLiteral("backspace"));
    EXPECT_EQ(TypingSounds::named(0), std::nullopt);
}

TEST(TypingSounds, ASilentPlayerTakesEveryCall)
{
    TypingSounds silent;
    silent.prepare();
    silent.pressed(49);
    silent.clicked();
    silent.demo(Kind::classic);
    silent.setCall(true);
    EXPECT_TRUE(silent.quiet().call);
    EXPECT_FALSE(silent.running());
}

} // namespace
