#include "Eventually.h"
#include "ManualSoundQueue.h"

#include "platform/fake/FakeAudioOut.h"
#include "support/ModelRig.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

using platform::fake::FakeAudioOut;

struct CallWatch : SoundWatch {
    void setCall(std::optional<Call> call) { m_call = std::move(call); }
};

// The player on a fake stream and a queue the test runs by hand; delays wait until fired.
struct ChimesRig {
    ChimesRig()
    {
        auto owned = std::make_unique<ManualSoundQueue>();
        queue = owned.get();
        chimes = std::make_unique<Chimes>(Chimes::Services{
            .out = out, .queue = std::move(owned), .clock = rig.clock, .defaults = rig.defaults,
            .soundWatch = &watch, .inFront = [this] { return front; },
            .later = [this](std::chrono::milliseconds delay, std::function<void()> task) {
                laters.push_back({delay, std::move(task)});
            }});
    }
    void fireLaters()
    {
        auto due = std::move(laters);
        laters.clear();
        for (auto& later : due)
            later.second();
        queue->run();
    }
    std::vector<int> voices() const
    {
        std::vector<int> v;
        for (const auto& p : out.played)
            v.push_back(p.voice);
        return v;
    }

    ModelRig rig;
    FakeAudioOut out;
    CallWatch watch;
    ManualSoundQueue* queue = nullptr;
    bool front = true;
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> laters;
    std::unique_ptr<Chimes> chimes;
};

TEST(ChimesPlayer, ThreeVoicesThenTheOneFreeSoonestIsInterrupted)
{
    ChimesRig r;
    r.chimes->play(Chime::reveal);   // 0.4 s
    r.chimes->play(Chime::tick);     // 0.03 s
    r.chimes->play(Chime::grandReveal);
    r.queue->run();
    r.queue->advance(0.01);
    r.chimes->play(Chime::coin);
    r.queue->run();
    ASSERT_EQ(r.voices(), (std::vector<int>{1, 2, 3, 2}));
    EXPECT_FALSE(r.out.played[0].interrupt);
    EXPECT_TRUE(r.out.played[3].interrupt);  // the tick still sounded
    EXPECT_EQ(r.out.voices(), 4);
    EXPECT_EQ(*r.out.played[0].buffer, chime::samples(Chime::reveal));
    // Once every voice is free again, the one that fell silent first takes the next sound and simply
    // queues it: the coin ended before the reveal and the grand reveal.
    r.queue->advance(1.0);
    r.chimes->play(Chime::pop);
    r.queue->run();
    EXPECT_EQ(r.out.played.back().voice, 2);
    EXPECT_FALSE(r.out.played.back().interrupt);
    // Each chime is rendered once: the second reveal is the same buffer.
    r.chimes->play(Chime::reveal);
    r.queue->run();
    EXPECT_EQ(r.out.played.back().buffer, r.out.played[0].buffer);
}

TEST(ChimesPlayer, TheClapperHasVoiceZeroToItself)
{
    ChimesRig r;
    r.chimes->clapper({{0, 1.0f}, {0.5, 0.5f}});
    r.chimes->play(Chime::tick);
    r.chimes->clapper({});
    r.queue->run();
    ASSERT_EQ(r.voices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(r.out.played[0].buffer->size(), 25440u);
    r.chimes->stopClapper();
    r.queue->run();
    EXPECT_EQ(r.out.silenced, std::vector<int>{0});
    // A clapper that has run out is not stopped again.
    r.chimes->clapper({{0, 1.0f}});
    r.queue->run();
    r.queue->advance(0.1);
    r.chimes->stopClapper();
    r.queue->run();
    EXPECT_EQ(r.out.silenced, std::vector<int>{0});
}

TEST(ChimesPlayer, TheStreamClosesThreeSecondsAfterTheLastSoundEnds)
{
    ChimesRig r;
    r.watch.started = true;
    r.chimes->play(Chime::reveal);  // ends 0.4 s from now
    r.queue->run();
    EXPECT_TRUE(r.chimes->running());
    r.queue->advance(3.3);
    EXPECT_TRUE(r.out.open());
    r.chimes->play(Chime::tick);  // reuses the open stream and pushes the stop back
    r.queue->run();
    r.queue->advance(3.0);
    EXPECT_TRUE(r.out.open());
    r.queue->advance(0.04);
    EXPECT_FALSE(r.out.open());
    EXPECT_FALSE(r.chimes->running());
    EXPECT_EQ(r.out.starts, 1);
    // The watcher reads the device again, 0.35 s after being told.
    EXPECT_TRUE(eventually([&] { return r.watch.changes == 1; }));
    // The next sound opens a fresh stream.
    r.chimes->play(Chime::tick);
    r.queue->run();
    EXPECT_EQ(r.out.starts, 2);
}

TEST(ChimesPlayer, AStreamThatFailsIsReopenedAndARefusedOneDropsTheSound)
{
    ChimesRig r;
    r.out.refuse = true;
    r.chimes->play(Chime::tick);
    r.queue->run();
    EXPECT_TRUE(r.out.played.empty());
    EXPECT_FALSE(r.chimes->running());
    r.out.refuse = false;
    r.chimes->play(Chime::tick);
    r.queue->run();
    r.out.fail();
    r.chimes->play(Chime::tick);
    r.queue->run();
    EXPECT_EQ(r.out.played.size(), 2u);
    EXPECT_EQ(r.out.starts, 3);
    EXPECT_TRUE(r.chimes->running());
}

TEST(ChimesPlayer, TheGateIsWeighedWhenTheSoundIsDue)
{
    ChimesRig r;
    // The model's mute, as it stores it in the defaults the chimes read.
    ModelParts parts(r.rig.services());
    AppModel& model = parts.model;
    r.chimes->play(Chime::tick, 1.0);
    ASSERT_EQ(r.laters.size(), 1u);
    EXPECT_EQ(r.laters.front().first, std::chrono::milliseconds(1000));
    r.rig.clock.advance(std::chrono::milliseconds(500));
    model.mute(30);
    r.fireLaters();
    EXPECT_TRUE(r.out.played.empty());
    // Out of front, a plain chime is dropped; one over a window needs that window on screen.
    model.mute(std::nullopt);
    r.rig.clock.advance(std::chrono::hours(24));
    r.front = false;
    r.chimes->play(Chime::tick);
    r.chimes->bubble(QStringLiteral("hi"), MascotCharacter::razare);
    r.queue->run();
    EXPECT_TRUE(r.out.played.empty());
    r.front = true;
    r.chimes->play(Chime::tick);
    r.queue->run();
    EXPECT_EQ(r.out.played.size(), 1u);
}

TEST(ChimesPlayer, ASoundOverAWindowNeedsItOnScreen)
{
    ChimesRig r;
    r.front = false;
    QWindow window;
    r.chimes->play(Chime::tick, 0, &window);  // never shown
    r.queue->run();
    EXPECT_TRUE(r.out.played.empty());
    window.show();
    ASSERT_TRUE(eventually([&] { return window.isExposed(); }));
    r.chimes->play(Chime::tick, 0.2, &window);
    r.queue->run();
    EXPECT_TRUE(r.out.open());  // opened ahead of the sound
    r.fireLaters();
    EXPECT_EQ(r.out.played.size(), 1u);
    r.chimes->bubble(QStringLiteral("hello?"), MascotCharacter::indy, 0.2, &window);
    window.close();
    r.fireLaters();
    EXPECT_EQ(r.out.played.size(), 1u);
}

struct GateCase {
    const char* what;
    Chimes::Conditions conditions;
    QTime at;
    bool allowed;
};

class ChimesGate : public testing::TestWithParam<GateCase> {};

TEST_P(ChimesGate, Decides)
{
    const GateCase& c = GetParam();
    EXPECT_EQ(Chimes::allowed(c.conditions, QDateTime(QDate(2026, 3, 2), c.at, QTimeZone::utc())), c.allowed)
        << c.what;
}

const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());

Chimes::Conditions with(std::function<void(Chimes::Conditions&)> change)
{
    Chimes::Conditions c;
    change(c);
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChimesGate,
    testing::Values(
        GateCase{"nothing in the way", {}, QTime(12, 0), true},
        GateCase{"sounds off", with([](auto& c) { c.enabled = false; }), QTime(12, 0), false},
        GateCase{"muted until later", with([](auto& c) { c.mutedUntil = noon.addSecs(60); }), QTime(12, 0), false},
        GateCase{"mute just over", with([](auto& c) { c.mutedUntil = noon; }), QTime(12, 0), true},
        GateCase{"call of 4 h 59 min", with([](auto& c) { c.callStart = noon.addSecs(-(4 * 3600 + 59 * 60)); }),
                 QTime(12, 0), false},
        GateCase{"call of 5 h", with([](auto& c) { c.callStart = noon.addSecs(-5 * 3600); }), QTime(12, 0), true},
        GateCase{"quiet 22-08 at 23:30", with([](auto& c) { c.quietStart = 22 * 60; c.quietEnd = 8 * 60; }),
                 QTime(23, 30), false},
        GateCase{"quiet 22-08 at 07:59", with([](auto& c) { c.quietStart = 22 * 60; c.quietEnd = 8 * 60; }),
                 QTime(7, 59), false},
        GateCase{"quiet 22-08 at 08:00", with([](auto& c) { c.quietStart = 22 * 60; c.quietEnd = 8 * 60; }),
                 QTime(8, 0), true},
        GateCase{"quiet 22-08 at 21:59", with([](auto& c) { c.quietStart = 22 * 60; c.quietEnd = 8 * 60; }),
                 QTime(21, 59), true},
        GateCase{"equal start and end", with([](auto& c) { c.quietStart = 600; c.quietEnd = 600; }),
                 QTime(10, 0), true}));

TEST(ChimesPlayer, SoundsSettingReadsOnUnlessItHoldsFalse)
{
    platform::Defaults defaults;
    EXPECT_TRUE(Chimes::enabled(defaults));
    defaults.set(QStringLiteral("sounds"), QStringLiteral("no"));
    EXPECT_TRUE(Chimes::enabled(defaults));
    defaults.set(QStringLiteral("sounds"), false);
    EXPECT_FALSE(Chimes::enabled(defaults));
}

TEST(ChimesPlayer, TheFortyNinthBabbleEmptiesTheCache)
{
    ChimesRig r;
    // 48 different character and tune pairs, then the first again: still kept.
    std::vector<QString> keys;
    int line = 0;
    QString firstText;
    while (keys.size() < 48) {
        const QString text = QStringLiteral("line %1").arg(line++);
        const auto c = static_cast<MascotCharacter>(line % Mascot::characterCount);
        const QString key = Chimes::babbleKey(c, chime::tune(text));
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        keys.push_back(key);
        if (firstText.isEmpty())
            firstText = text;
        r.chimes->bubble(text, c);
        r.queue->run();
    }
    const auto firstCharacter = static_cast<MascotCharacter>(1 % Mascot::characterCount);
    const auto first = r.out.played.front().buffer;
    r.chimes->bubble(firstText, firstCharacter);
    r.queue->run();
    EXPECT_EQ(r.out.played.back().buffer, first);
    // A 49th pair empties the cache before it is kept: the first is rendered anew.
    r.chimes->bubble(QStringLiteral("a brand new line for marble"), MascotCharacter::marble);
    r.chimes->bubble(firstText, firstCharacter);
    r.queue->run();
    EXPECT_NE(r.out.played.back().buffer, first);
    EXPECT_EQ(*r.out.played.back().buffer, *first);
    EXPECT_EQ(Chimes::babbleKey(MascotCharacter::razare, {2, 3, 1}), QStringLiteral("razare [2, 3, 1]"));
}

} // namespace
