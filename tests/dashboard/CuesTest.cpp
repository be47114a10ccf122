#include "HeaderRig.h"

#include "dashboard/HeaderWatches.h"
#include "economy/Inventory.h"
#include "mascot/MascotNews.h"
#include "mascot/ShotWords.h"

using namespace headertest;

namespace {

// The watches alone, with every action written down.
struct WatchesTest : ::testing::Test {
    QStringList handed;
    HeaderWatches watches{{
        .cue = [this](const QString& cue) { handed << cue; },
        .newCharacter = [this](MascotCharacter) { handed << QStringLiteral("(new character)"); },
        .silenced = [this] { handed << QStringLiteral("(silenced)"); },
        .unsilenced = [this] { handed << QStringLiteral("(unsilenced)"); },
        .newsCame = [this] { handed << QStringLiteral("(news)"); },
    }};
    const QDateTime t0 = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
};

TEST_F(WatchesTest, TheFirstValueFiresNothing)
{
    HeaderWatches::Seen seen;
    seen.moodCue = QStringLiteral("tired");
    seen.muted = true;
    seen.lid = t0;
    seen.news = t0;
    watches.see(seen, true);
    EXPECT_TRUE(handed.isEmpty());
}

TEST_F(WatchesTest, MoodCuesFireOnANewNameOnly)
{
    HeaderWatches::Seen seen;
    seen.moodCue = QStringLiteral("tired");
    watches.see(seen, true);
    seen.moodCue = QStringLiteral("exhausted");
    watches.see(seen, true);
    seen.moodCue = QStringLiteral("exhausted");
    watches.see(seen, true);
    seen.moodCue = std::nullopt;
    watches.see(seen, true);
    EXPECT_EQ(handed, QStringList{QStringLiteral("exhausted")});
}

TEST_F(WatchesTest, AChangeSeenWhileInactiveIsDroppedButTheCharacterStillCounts)
{
    HeaderWatches::Seen seen;
    seen.noModal = false;
    watches.see(seen, true);
    seen.noModal = true;  // a card was closed
    seen.mascot = MascotCharacter::indy;
    seen.lid = t0;
    watches.see(seen, false);
    EXPECT_EQ(handed, QStringList{QStringLiteral("(new character)")});
    watches.see(seen, true);  // not kept for later
    EXPECT_EQ(handed.size(), 1);
}

TEST_F(WatchesTest, EachNewTimeFiresAgainAndNoneFiresNothing)
{
    HeaderWatches::Seen seen;
    watches.see(seen, true);
    for (int i = 1; i <= 2; ++i) {
        seen.lid = t0.addSecs(i);
        watches.see(seen, true);
    }
    seen.lid = std::nullopt;
    watches.see(seen, true);
    seen.returned = t0;
    seen.dimNote = true;
    seen.flashNote = true;
    seen.sound = t0;
    seen.mac = t0;
    seen.speed = t0;
    seen.device = t0;
    seen.noModal = false;
    watches.see(seen, true);
    seen.noModal = true;
    seen.news = t0;
    seen.muted = true;
    watches.see(seen, true);
    EXPECT_EQ(handed, (QStringList{"lid", "lid", "back", "dimmed", "softened", "sound", "mac", "speed", "device",
                                   "game", "(silenced)", "(news)"}));
}

// --- the header's own cues ---

struct CuesTest : HeaderTest {
    void SetUp() override
    {
        // The rig's lines after a mute, and a line for every snapped key.
        Words::Deck deck;
        deck.said = QHash<QString, QString>{{"e1a6cc9cf6b79fdc", "oh, hi {0}"},
                                            {"c7f738ff701cef79", "that was a while"},
                                            {"b01631a471c7eb05", "quiet for {0}. rude"},
                                            {"9146e56ab760ef7b", "{0} of silence"}};
        for (const QString& key : ShotWords::deckKeys())
            deck.said->insert(key, QStringLiteral("nice shot"));
        deck.saidIn = QStringLiteral("en");
        words.install(deck);
        header->setAppearsActive(true);
        header->watch();
    }
};

TEST_F(CuesTest, ASilenceHidesTheHintMuffledAtOnceAndItsEndSpeaksASecondLater)
{
    header->setShowsHint(true);
    const qsizetype before = said.size();
    parts->muting.mute(30);
    header->look();
    EXPECT_FALSE(header->showsHint());
    EXPECT_TRUE(played.contains(QStringLiteral("mmph")));
    ASSERT_EQ(said.size(), before + 1);  // the muffled line, at once

    wait(30s);
    parts->muting.endMute();
    header->look();
    const qsizetype ended = said.size();
    wait(999ms);
    EXPECT_EQ(said.size(), ended);
    wait(2ms);
    EXPECT_GT(said.size(), ended);  // "unmuted" was handed
}

TEST_F(CuesTest, ANewCharacterKeepsItsHelloEvenWhileTheWindowIsInactive)
{
    header->setAppearsActive(false);
    inventory.setOwned({QStringLiteral("character.knox")});
    defaults.set(QStringLiteral("mascot"), QStringLiteral("knox"));
    header->look();
    EXPECT_EQ(reaction.tablesKept, 1);
    // The same character again keeps nothing more.
    header->look();
    EXPECT_EQ(reaction.tablesKept, 1);
}

TEST_F(CuesTest, TheComputersNewestNewsIsHandedAsTheMacCueButNotItsFirstValue)
{
    std::optional<QDateTime> macAt = clock.now();
    DashboardHeader told(services(nullptr, [&macAt] { return macAt; }));
    told.setAppearsActive(true);
    told.watch();  // before the loop's first turn: nothing said yet, so no silence holds the cue back
    mac.line = QStringLiteral("a screen came along");
    told.look();
    EXPECT_FALSE(told.speech());  // the news found at the start is not a change
    macAt = clock.now().addSecs(1);
    told.look();
    ASSERT_TRUE(told.speech());
    EXPECT_EQ(told.speech()->text, QStringLiteral("a screen came along"));
}

TEST_F(CuesTest, NewsSpeaksAfterOnePointTwoSeconds)
{
    wait(200s);  // past the loop's first turn, a long way from its next
    const qsizetype before = said.size();
    news.tell(QStringLiteral("test"), 60, {QStringLiteral("a bit of news")});
    wait(1199ms);
    EXPECT_EQ(said.size(), before);
    wait(2ms);
    EXPECT_EQ(saidSince(before), QStringLiteral("a bit of news"));
}

TEST_F(CuesTest, AScreenshotSoonAfterALineIsNewsTwoAndAHalfSecondsLater)
{
    clock.advance(std::chrono::minutes(31));
    header->say(QStringLiteral("look at this"));
    wait(24s);
    header->screenshotTaken();
    EXPECT_EQ(header->snappedSaid(), clock.now());
    const QDateTime snapped = clock.now();
    const auto newsBefore = news.latest();
    wait(2499ms);
    EXPECT_EQ(news.latest(), newsBefore);
    wait(2ms);
    EXPECT_NE(news.latest(), newsBefore);

    // A minute later, even right after a line: within 30 minutes of the last, nothing.
    wait(60s);
    header->say(QStringLiteral("again"));
    header->screenshotTaken();
    EXPECT_EQ(header->snappedSaid(), snapped);
}

TEST_F(CuesTest, AScreenshotTwentySixSecondsAfterALineIsLeftAlone)
{
    header->say(QStringLiteral("look at this"));
    wait(26s);
    header->screenshotTaken();
    EXPECT_EQ(header->snappedSaid(), DashboardHeader::distantPast());
}

TEST_F(CuesTest, TheHintWaitsAThirdOfASecondForAPointerThatStays)
{
    header->pointerOver(true);
    wait(349ms);
    EXPECT_FALSE(header->showsHint());
    header->pointerOver(false);
    wait(10ms);
    EXPECT_FALSE(header->showsHint());  // left before 0.35 s

    header->pointerOver(true);
    wait(350ms);
    EXPECT_TRUE(header->showsHint());
    header->pointerOver(false);
    EXPECT_FALSE(header->showsHint());
}

TEST_F(CuesTest, NoHintWhileALineShowsNotEvenAfterIt)
{
    header->say(QStringLiteral("talking"));
    header->pointerOver(true);
    wait(5s);
    EXPECT_FALSE(header->speech());
    EXPECT_FALSE(header->showsHint());
}

TEST_F(CuesTest, AClickHidesTheHintAndGetsNoReplyDuringAGame)
{
    header->pointerOver(true);
    wait(400ms);
    ASSERT_TRUE(header->showsHint());
    game.setPhase(HideAndSeek::Phase::strolling);
    const qsizetype before = said.size();
    header->mascotClicked(MascotState(), false);
    EXPECT_FALSE(header->showsHint());
    EXPECT_EQ(said.size(), before);
    game.setPhase(HideAndSeek::Phase::idle);
    header->mascotClicked(MascotState(), true);  // away
    EXPECT_EQ(said.size(), before);
    header->mascotClicked(MascotState(), false);
    EXPECT_EQ(said.size(), before + 1);
}

TEST_F(CuesTest, TheHintGoesWhenARoundBeginsAndStaysAwayTillItEnds)
{
    header->pointerOver(true);
    wait(400ms);
    ASSERT_TRUE(header->showsHint());
    // The mascot starts counting, then goes off to hide: "say hi" does not stay behind.
    game.setPhase(HideAndSeek::Phase::counting);
    EXPECT_FALSE(header->showsHint());
    game.setPhase(HideAndSeek::Phase::hiding);
    header->pointerOver(false);
    header->pointerOver(true);
    wait(400ms);
    EXPECT_FALSE(header->showsHint());
    // Home again, the pointer over it brings the hint back.
    game.setPhase(HideAndSeek::Phase::idle);
    header->pointerOver(false);
    header->pointerOver(true);
    wait(400ms);
    EXPECT_TRUE(header->showsHint());
}

TEST_F(CuesTest, TheHintGoesWhenThePointerStopsReachingTheMascotWithoutLeavingIt)
{
    struct Case {
        const char* name;
        std::function<void(CuesTest& t)> away, back;
    };
    const Case cases[] = {
        {"the user went to another window", [](CuesTest& t) { t.header->setAppearsActive(false); },
         [](CuesTest& t) { t.header->setAppearsActive(true); }},
        {"a card came up over the window",
         [](CuesTest& t) { t.modals.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}}); },
         [](CuesTest& t) { t.modals.setModal(std::nullopt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        header->pointerOver(true);
        wait(400ms);
        ASSERT_TRUE(header->showsHint());
        c.away(*this);
        EXPECT_FALSE(header->showsHint());
        wait(10min);
        EXPECT_FALSE(header->showsHint());
        // Back again, with the pointer still resting there: only a new entry brings it back.
        c.back(*this);
        wait(400ms);
        EXPECT_FALSE(header->showsHint());
        while (header->speech())
            wait(1s);  // a line would keep the hint back
        header->pointerOver(false);
        header->pointerOver(true);
        wait(400ms);
        EXPECT_TRUE(header->showsHint());
        header->pointerOver(false);
    }
    // An entry whose wait ends under a card shows nothing.
    header->pointerOver(true);
    modals.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}});
    wait(400ms);
    EXPECT_FALSE(header->showsHint());
}

TEST_F(CuesTest, PendingStepsGoWithTheHeader)
{
    header->pointerOver(true);
    parts->muting.mute(30);
    header->look();
    parts->muting.endMute();
    header->look();
    header.reset();
    wait(5s);  // nothing runs on a header that is gone
    EXPECT_EQ(alarms.waiting(), 0);
}

} // namespace
