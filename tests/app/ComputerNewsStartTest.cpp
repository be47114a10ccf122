#include "ModelFixture.h"
#include "activity/SleepWindow.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakePowerLog.h"
#include "platform/fake/FakeSystemUpdates.h"
#include "talk/ComputerNews.h"
#include "watchers/DisplayWatch.h"
#include "watchers/NightWatch.h"
#include "watchers/SystemUpdateWatch.h"

// The model's start hands the three watchers to the computer's news.
struct NewsStart : ModelFixture {
    NewsStart()
    {
        auto withNews = services();
        withNews.displayWatch = &displayWatch;
        withNews.nightWatch = &nights;
        withNews.updateWatch = &updateWatch;
        parts = std::make_unique<ModelParts>(withNews);
        model = &parts->model;
    }
    platform::fake::FakeDisplays screens;
    platform::fake::FakePowerLog powerLog;
    platform::fake::FakeSystemUpdates systemUpdates;
    DisplayWatch displayWatch{
        DisplayWatch::Services{.clock = clock, .defaults = &defaults, .displays = screens, .sound = &soundWatch}};
    NightWatch nights{NightWatch::Services{.clock = clock, .defaults = &defaults, .log = powerLog}};
    SystemUpdateWatch updateWatch{SystemUpdateWatch::Services{.clock = clock, .defaults = &defaults, .updates = systemUpdates}};
};

TEST_F(NewsStart, WiresAndStartsEachWatcherOnceAndASecondStartChangesNothing)
{
    model->start();
    ComputerNews& news = parts->computerNews;
    EXPECT_TRUE(displayWatch.started());
    EXPECT_TRUE(nights.started());
    EXPECT_TRUE(updateWatch.started());
    EXPECT_TRUE(news.started());
    EXPECT_EQ(nights.window(), (ComputerNight::Window{0, 420}));  // nothing learned yet

    // A second start keeps the first wiring.
    bool replaced = false;
    updateWatch.heard = [&](const SystemUpdateWatch::News&) { replaced = true; };
    news.start();
    EXPECT_TRUE(news.started());
    updateWatch.heard({SystemUpdateWatch::News::Installed{QStringLiteral("12.4"), QStringLiteral("12.5")}, clock.now()});
    EXPECT_TRUE(replaced);
    EXPECT_TRUE(news.waiting().isEmpty());
}

TEST_F(NewsStart, ANightIsDatedWhenItIsToldAndDisplaysAndUpdatesByTheirOwnTime)
{
    model->start();
    ComputerNews& news = parts->computerNews;
    ComputerNight night;
    night.left = clock.now().addSecs(-9 * 3600);
    night.back = clock.now().addSecs(-2 * 3600);  // ended two hours before it was told
    night.isNight = true;
    nights.heard(night);
    ASSERT_TRUE(news.latest());
    EXPECT_EQ(news.latest()->at, clock.now());

    watchers::Display display;
    const QDateTime earlier = clock.now().addSecs(-30);
    displayWatch.heard({DisplayWatch::News::Disconnected{display, 5}, earlier});
    EXPECT_EQ(news.latest()->at, earlier);
    EXPECT_EQ(news.waiting().size(), 2);
    // Fresh three hours from its telling, though the night itself ended five hours before that.
    EXPECT_EQ(news.take(clock.now().addSecs(10800))->what, ComputerNews::What(night));
}

TEST_F(NewsStart, TheNetworkDisplayIsNamedOnlyByANetworkSoundOutput)
{
    SoundOutput output;
    output.name = QStringLiteral("Built-in Audio");
    output.kind = SoundOutput::Kind::speakers;
    soundWatch.setOutput(output);
    EXPECT_EQ(displayWatch.airplay(), std::nullopt);
    output.name = QStringLiteral("Living Room");
    output.kind = SoundOutput::Kind::airplay;
    soundWatch.setOutput(output);
    EXPECT_EQ(displayWatch.airplay(), QStringLiteral("Living Room"));
    soundWatch.setOutput(std::nullopt);
    EXPECT_EQ(displayWatch.airplay(), std::nullopt);
}

TEST(ComputerNewsNights, TheNightWatcherJudgesNightsByTheSleepWindowLearnedNow)
{
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakePowerLog log;
    NightWatch nights{NightWatch::Services{.clock = clock, .defaults = &defaults, .log = log}};
    std::optional<SleepWindow> learned;
    ComputerNews news{{.clock = clock, .nights = &nights, .sleepWindow = [&learned] { return learned; }}};
    news.start();
    EXPECT_EQ(nights.window(), (NightWatch::Window{0, 420}));  // none learned yet
    learned = SleepWindow{1380, 450, 5, std::nullopt};
    EXPECT_EQ(nights.window(), (NightWatch::Window{1380, 450}));  // asked anew, not kept from the start
}
