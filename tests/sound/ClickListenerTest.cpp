#include "ManualSoundQueue.h"

#include "platform/Defaults.h"
#include "platform/fake/FakeAudioOut.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeInputTap.h"
#include "platform/fake/FakeRandom.h"
#include "sound/ClickListener.h"
#include "sound/TypingSounds.h"

#include <gtest/gtest.h>

namespace {

using Button = platform::InputTap::Button;

struct ClickRig {
    ClickRig()
    {
        auto owned = std::make_unique<ManualSoundQueue>();
        queue = owned.get();
        sounds = std::make_unique<TypingSounds>(TypingSounds::Services{
            .out = out, .queue = std::move(owned), .clock = clock, .defaults = defaults, .random = random,
            .soundWatch = nullptr, .recording = {}});
        listener = std::make_unique<ClickListener>(tap, *sounds, defaults);
    }
    std::size_t clicks(std::initializer_list<Button> buttons, bool madeUp = false)
    {
        for (Button b : buttons)
            tap.click(b, madeUp);
        queue->run();
        return out.played.size();
    }

    platform::fake::FakeAudioOut out;
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeRandom random;
    platform::fake::FakeInputTap tap{&clock};
    ManualSoundQueue* queue = nullptr;
    std::unique_ptr<TypingSounds> sounds;
    std::unique_ptr<ClickListener> listener;
};

struct SyncCase {
    std::optional<bool> clickSounds;
    std::optional<bool> typingSounds;
    std::optional<bool> sounds;
    bool listening;
};

class ClickSync : public testing::TestWithParam<SyncCase> {};

TEST_P(ClickSync, ListensOnlyWithBothSettingsOn)
{
    ClickRig r;
    const auto set = [&r](const char* key, std::optional<bool> v) {
        if (v)
            r.defaults.set(QString::fromLatin1(key), *v);
    };
    set("clickSounds", GetParam().clickSounds);
    set("typingSounds", GetParam().typingSounds);
    set("sounds", GetParam().sounds);
    r.listener->start();  // whatever came before, sync decides
    r.listener->sync();
    EXPECT_EQ(r.listener->listening(), GetParam().listening);
    EXPECT_EQ(r.tap.running(), GetParam().listening);
}

INSTANTIATE_TEST_SUITE_P(Table, ClickSync,
                         testing::Values(SyncCase{true, {}, {}, true}, SyncCase{{}, {}, {}, false},
                                         SyncCase{true, false, {}, false}, SyncCase{true, {}, false, false},
                                         SyncCase{true, true, true, true}, SyncCase{false, true, true, false}));

TEST(ClickListener, LeftAndRightClicksSoundAlikeOthersNot)
{
    ClickRig r;
    r.defaults.set(QStringLiteral("clickSounds"), true);
    r.listener->sync();
    EXPECT_EQ(r.clicks({Button::other}), 0u);
    EXPECT_EQ(r.clicks({Button::left, Button::right}), 2u);
    EXPECT_EQ(r.out.played[0].buffer, r.out.played[1].buffer);
    EXPECT_EQ(r.clicks({Button::left}, true), 3u);  // posted clicks too, as the tap hears them
    // During a call the listener keeps listening, the player stays quiet.
    r.sounds->setCall(true);
    EXPECT_EQ(r.clicks({Button::left}), 3u);
    EXPECT_TRUE(r.listener->listening());
    r.listener->stop();
    r.sounds->setCall(false);
    EXPECT_EQ(r.clicks({Button::left}), 3u);
    EXPECT_FALSE(r.tap.running());
}

TEST(ClickListener, StartsOnceAndNotWithoutInputAccess)
{
    ClickRig r;
    r.listener->start();
    r.listener->start();
    EXPECT_EQ(r.tap.starts, 1);
    // Off and on again, many times: one subscription at a time, nothing left behind.
    for (int i = 0; i < 20; ++i) {
        r.listener->stop();
        r.listener->start();
    }
    EXPECT_EQ(r.tap.starts, 21);
    r.listener->stop();
    r.tap.setAccess(platform::InputTap::Access::missing);
    r.listener->start();
    EXPECT_FALSE(r.listener->listening());
    EXPECT_EQ(r.tap.starts, 21);
}

} // namespace
