#include "HeaderRig.h"

#include "economy/Inventory.h"
#include "economy/Payout.h"
#include "friends/FriendsState.h"
#include "friends/ServerLink.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeKeychain.h"

using namespace headertest;
using What = SoundWatch::News::What;
using Moment = LidWatch::Moment;

namespace {

// One row: what is pending, the call, and the one line said (empty: silence).
struct Row {
    const char* name;
    std::function<void(HeaderTest&)> pending;
    std::optional<QString> cue;
    bool chatty;
    QString said;
};

class SpeakUpTable : public HeaderTest, public ::testing::WithParamInterface<Row> {};

const Row rows[] = {
    // The loop chats whenever the silence is over 25 s and nothing is pending.
    {"loopChatsAfter26s", [](HeaderTest& t) { t.quietFor(26s); }, std::nullopt, true, "chat 1"},
    {"loopQuietAfter20s", [](HeaderTest& t) { t.quietFor(20s); }, std::nullopt, true, ""},
    {"firstTurnNeeds60s", [](HeaderTest& t) { t.quietFor(40s); }, std::nullopt, false, ""},
    // Mascot news needs only 8 s, but no bubble, card, mute or call.
    {"newsAfter9s", [](HeaderTest& t) { t.quietFor(9s); t.news.tell("kind", 60, {"news!"}); }, std::nullopt, true, "news!"},
    {"newsCueAfter9s", [](HeaderTest& t) { t.quietFor(9s); t.news.tell("kind", 60, {"news!"}); }, "news", false, "news!"},
    {"newsNotAfter8s", [](HeaderTest& t) { t.quietFor(8s); t.news.tell("kind", 60, {"news!"}); }, "news", false, ""},
    {"newsNotOnACall", [](HeaderTest& t) { t.quietFor(99s); t.news.tell("kind", 60, {"news!"}); t.call(SoundWatch::Call{t.clock.now(), false}); }, "news", false, ""},
    {"newsCueChatsWithout", [](HeaderTest& t) { t.quietFor(61s); }, "news", false, "chat 1"},
    // A game's reaction over a bubble and during a call, never over a card or a mute.
    {"gameOverBubbleAndCall", [](HeaderTest& t) { t.reaction.keep("well played"); t.call(SoundWatch::Call{t.clock.now(), false}); t.header->say("just now"); }, "game", false, "well played"},
    {"gameNotUnderACard", [](HeaderTest& t) { t.reaction.keep("well played"); t.modals.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}}); }, "game", false, ""},
    {"gameNotMuted", [](HeaderTest& t) { t.reaction.keep("well played"); t.parts->muting.mute(30); }, "game", false, ""},
    {"gameNothingKept", [](HeaderTest& t) { t.quietFor(99s); }, "game", false, ""},
    {"gameKeptTooLong", [](HeaderTest& t) { t.reaction.keep("well played"); t.wait(240s); }, "game", false, ""},
    // The gate: a card, a mute, a call or a bubble silence everything past it.
    {"gateCard", [](HeaderTest& t) { t.quietFor(99s); t.modals.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}}); }, std::nullopt, true, ""},
    {"gateMuted", [](HeaderTest& t) { t.quietFor(99s); t.parts->muting.mute(30); }, std::nullopt, true, ""},
    {"gateCall", [](HeaderTest& t) { t.quietFor(99s); t.call(SoundWatch::Call{t.clock.now(), false}); }, std::nullopt, true, ""},
    {"gateBubble", [](HeaderTest& t) { t.header->say("still up"); }, "tired", false, ""},
    // The end of a mute skips every gate but a bubble, the trip and hide-and-seek.
    {"unmuteOverCardAndCall", [](HeaderTest& t) {
         t.parts->muting.mute(30); t.clock.advance(30min); t.parts->muting.endMute();
         t.header->say("x"); t.wait(5s); t.call(SoundWatch::Call{t.clock.now(), false});
         t.modals.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}}); }, "unmuted", false, "unmuted"},
    {"unmuteNotOverBubble", [](HeaderTest& t) { t.parts->muting.mute(30); t.clock.advance(30min); t.parts->muting.endMute(); t.header->say("up"); }, "unmuted", false, ""},
    {"unmuteNotWhileHiding", [](HeaderTest& t) { t.parts->muting.mute(30); t.clock.advance(30min); t.parts->muting.endMute(); t.game.setPhase(HideAndSeek::Phase::hiding); }, "unmuted", false, ""},
    {"nothingWhileStrolling", [](HeaderTest& t) { t.quietFor(99s); t.game.setPhase(HideAndSeek::Phase::strolling); }, std::nullopt, true, ""},
    // Cue-only news: never on a loop turn.
    {"dimmedCueWithoutNote", [](HeaderTest& t) { t.quietFor(99s); }, "dimmed", false, ""},
    {"softenedCueWithoutNote", [](HeaderTest& t) { t.quietFor(99s); }, "softened", false, ""},
    // The computer's news, devices and other sounds on their cues, silent without a line.
    {"macCue", [](HeaderTest& t) { t.quietFor(99s); t.mac.line = "a new update"; }, "mac", false, "a new update"},
    {"macCueSilent", [](HeaderTest& t) { t.quietFor(99s); }, "mac", false, ""},
    {"deviceCue", [](HeaderTest& t) { t.quietFor(99s); t.talk.sensedLine = "battery low"; }, "device", false, "battery low"},
    {"deviceCueSilent", [](HeaderTest& t) { t.quietFor(99s); }, "device", false, ""},
    {"soundCue", [](HeaderTest& t) { t.quietFor(99s); t.parts->watchers.heard({What::headphonesIn, t.clock.now(), {}}); t.reaction.heardLine = "heard that"; }, "sound", false, "heard that"},
    {"soundCueSilent", [](HeaderTest& t) { t.quietFor(99s); t.parts->watchers.heard({What::headphonesIn, t.clock.now(), {}}); }, "sound", false, ""},
    {"loopSoundNews", [](HeaderTest& t) { t.quietFor(99s); t.parts->watchers.heard({What::headphonesIn, t.clock.now(), {}}); t.reaction.heardLine = "heard that"; }, std::nullopt, true, "heard that"},
    // The loop's own news, in order.
    {"loopWelcomeBack", [](HeaderTest& t) { t.quietFor(99s); t.talk.welcome = "long time"; t.reaction.greetingLine = "morning"; }, std::nullopt, true, "long time"},
    {"loopGreeting", [](HeaderTest& t) { t.quietFor(99s); t.reaction.greetingLine = "morning"; t.mac.line = "mac"; }, std::nullopt, true, "morning"},
    {"cueSkipsGreeting", [](HeaderTest& t) { t.quietFor(99s); t.reaction.greetingLine = "morning"; }, "back", false, "chat 1"},
    {"loopOpenedMilestone", [](HeaderTest& t) { t.quietFor(99s); for (int i = 0; i < 8; ++i) t.reaction.noteOpened(); }, std::nullopt, true, "opened 8 times"},
    {"moodCueChats", [](HeaderTest& t) { t.quietFor(61s); }, "tired", false, "chat 1"},
};

} // namespace

TEST_P(SpeakUpTable, SaysExactlyThis)
{
    const Row& row = GetParam();
    row.pending(*this);
    const qsizetype mark = said.size();
    header->speakUp(row.cue, row.chatty);
    QString got = saidSince(mark);
    if (got.startsWith(QStringLiteral("oh, hi")) || got.startsWith(QStringLiteral("that was")))
        got = QStringLiteral("unmuted");
    EXPECT_EQ(got, row.said);
    EXPECT_LE(said.size() - mark, 1) << "at most one line a call";
}

INSTANTIATE_TEST_SUITE_P(Rows, SpeakUpTable, ::testing::ValuesIn(rows),
                         [](const auto& row) { return std::string(row.param.name); });

// --- cool-downs ---

TEST_F(HeaderTest, AMoodCueChatsOncePerFifteenMinutes)
{
    // 10:00, 10:10, 10:16
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc()));
    header->speakUp(QStringLiteral("tired"));
    wait(10min);
    header->speakUp(QStringLiteral("tired"));
    wait(6min);
    header->speakUp(QStringLiteral("tired"));
    EXPECT_EQ(said, (QStringList{"chat 1", "chat 2"}));
    EXPECT_EQ(talk.prefersStatus, (QList<bool>{true, true}));  // a cue prefers the status line
}

TEST_F(HeaderTest, TheSameLidMomentTwiceWithin900sGetsChatInstead)
{
    reaction.lidLine = QStringLiteral("lid");
    parts->watchers.lidMoved({Moment::lowered, clock.now(), {}});
    header->speakUp(std::nullopt, true);
    wait(300s);
    parts->watchers.lidMoved({Moment::lowered, clock.now(), {}});
    header->speakUp(std::nullopt, true);
    wait(601s);
    parts->watchers.lidMoved({Moment::lowered, clock.now(), {}});
    header->speakUp(std::nullopt, true);
    EXPECT_EQ(said, (QStringList{"lid (other)", "chat 1", "lid (other)"}));
    EXPECT_FALSE(parts->watchers.lidNews());  // the ignored moment was taken all the same
}

TEST_F(HeaderTest, ASqueezeIsAnsweredWhenTheLidOpensWithin120s)
{
    reaction.lidLine = QStringLiteral("lid");
    parts->watchers.lidMoved({Moment::squeezed, clock.now(), {}});
    header->speakUp(std::nullopt, true);
    EXPECT_EQ(played, QStringList{"headShake"});
    ASSERT_TRUE(header->lines().squealedAt());

    // 60 s later, 10 s after another line that is still up: the reply skips the gate.
    wait(50s);
    header->say(QStringLiteral("other"));
    wait(3s);
    parts->watchers.lidMoved({Moment::opened, clock.now(), {}});
    header->speakUp(QStringLiteral("lid"));
    EXPECT_EQ(said.last(), QStringLiteral("lid (opened)"));
    EXPECT_EQ(played.last(), QStringLiteral("sigh"));
    EXPECT_FALSE(header->lines().squealedAt());
}

TEST_F(HeaderTest, After130sTheOpenedLidGoesThroughTheGate)
{
    reaction.lidLine = QStringLiteral("lid");
    parts->watchers.lidMoved({Moment::squeezed, clock.now(), {}});
    header->speakUp(std::nullopt, true);
    wait(120s);
    header->say(QStringLiteral("other"));
    wait(10s);
    parts->watchers.lidMoved({Moment::opened, clock.now(), {}});
    header->speakUp(QStringLiteral("lid"));
    EXPECT_EQ(said.last(), QStringLiteral("other"));
    EXPECT_TRUE(parts->watchers.lidNews());  // left for a later turn
    EXPECT_TRUE(header->lines().squealedAt());
}

// --- a return, a call and sleep ---

TEST_F(HeaderTest, AFortyMinuteCallSwallowsAnHourAwayButNotAHundredMinutes)
{
    reaction.heardLine = QStringLiteral("how was the call");
    comeBackAfter(60 * 60);
    parts->watchers.heard({What::callEnded, clock.now(), SoundWatch::Call{clock.now().addSecs(-40 * 60), false, clock.now()}});
    header->speakUp(QStringLiteral("back"));
    EXPECT_EQ(said, QStringList{"how was the call"});
    ASSERT_TRUE(parts->session.returned());
    EXPECT_TRUE(parts->session.returned()->said);  // swallowed: no welcome back later

    said.clear();
    reaction.heardLine.reset();
    comeBackAfter(100 * 60);
    parts->watchers.heard({What::callEnded, clock.now(), SoundWatch::Call{clock.now().addSecs(-40 * 60), false, clock.now()}});
    wait(61s);
    header->speakUp(QStringLiteral("sound"));
    EXPECT_TRUE(said.isEmpty());  // the call gave no line, and the sound cue does not greet
    ASSERT_TRUE(parts->session.returned());
    EXPECT_FALSE(parts->session.returned()->said);  // left for a later call within 600 s
    header->speakUp(QStringLiteral("back"));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(parts->session.returned()->said);
    EXPECT_FALSE(said.first().startsWith(QStringLiteral("chat")));  // the welcome back
}

TEST_F(HeaderTest, AReturnWithoutALineStaysSaid)
{
    // A mascot speaking German from a deck dealt without these lines has no welcome back.
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.language = QStringLiteral("de");
    deck.phrases = QHash<QString, QString>{};
    words.install(deck);
    comeBackAfter(20 * 60);
    wait(61s);
    header->speakUp(QStringLiteral("back"));
    ASSERT_TRUE(parts->session.returned());
    EXPECT_TRUE(parts->session.returned()->said);
    EXPECT_EQ(said, QStringList{"chat 1"});
}

TEST_F(HeaderTest, ASleepingMascotStopsAfterTheFlashNote)
{
    pause(400);  // away: asleep
    ASSERT_EQ(parts->mascot.at(clock.now(), 0).mood, MascotState::Mood::sleeping);
    mac.line = QStringLiteral("a new update");
    inventory.setPayer([](Inventory::PayoutDone done) { done({true, Inventory::Payout{120, 12000, false, {}, {}, {}, {}}}); });
    inventory.payOutDays([](Inventory::PayoutResult) {});
    ASSERT_TRUE(inventory.announcement());
    header->speakUp(std::nullopt, true);
    header->speakUp(QStringLiteral("tired"));
    EXPECT_TRUE(said.isEmpty());
    EXPECT_TRUE(inventory.announcement());  // points wait for an awake mascot
    EXPECT_TRUE(mac.line);
}

// --- what is consumed even without a line ---

TEST_F(HeaderTest, NewsIsTakenEvenWhenItsSourceGivesNoLine)
{
    quietFor(99s);
    parts->watchers.heard({What::headphonesIn, clock.now(), {}});
    parts->watchers.lidMoved({Moment::lowered, clock.now(), {}});
    header->speakUp(std::nullopt, true);
    EXPECT_EQ(said, QStringList{"chat 1"});
    EXPECT_FALSE(parts->watchers.soundNews());
    EXPECT_FALSE(parts->watchers.lidNews());
    EXPECT_EQ(reaction.heardAsked, QStringList{"other"});
}

TEST_F(HeaderTest, DuringAFriendsTripNothingIsSaid)
{
    platform::fake::FakeKeychain keychain;
    platform::fake::FakeAlarms friendsAlarms{clock};
    ServerLink link{{.keychain = keychain, .defaults = defaults, .translations = translations, .words = words,
                     .clock = clock, .alarms = friendsAlarms}};
    FriendsState friends{link, {.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = friendsAlarms}};
    friends.setTrip(FriendsState::Trip{"id", "max", "id", "off to max"});
    DashboardHeader away(services(&friends));
    parts->muting.mute(30);
    clock.advance(30min);
    parts->muting.endMute();
    away.speakUp(QStringLiteral("unmuted"));
    away.speakUp(std::nullopt, true);
    EXPECT_FALSE(away.speech());
    friends.setTrip(std::nullopt);
    away.speakUp(QStringLiteral("unmuted"));
    EXPECT_TRUE(away.speech());
}
