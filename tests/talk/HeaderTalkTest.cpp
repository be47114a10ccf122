#include "HeaderTalkRig.h"

#include "talk/ChatMood.h"

namespace headertalktest {

using Mood = MascotState::Mood;

// The first line of each table of lines after a mute.
void installUnmutedLines(Words& words)
{
    Words::Deck deck;
    deck.said = QHash<QString, QString>{{"e1a6cc9cf6b79fdc", "oh, hi {0}"},
                                        {"c7f738ff701cef79", "that was a while"},
                                        {"b01631a471c7eb05", "quiet for {0}. rude"},
                                        {"9146e56ab760ef7b", "{0} of silence"}};
    deck.saidIn = QStringLiteral("en");
    words.install(deck);
}

// One row: what waits, the moment, and the line given (none: silence).
struct MomentRow {
    const char* name;
    std::function<void(HeaderTalkTest&)> pending;
    std::optional<QString> cue;
    int silence;
    bool chatty;
    bool card;  // a card covers the window
    std::optional<HeaderTalk::Line> line;
};

// Named in the test list by its name alone.
void PrintTo(const MomentRow& row, std::ostream* out)
{
    *out << row.name;
}

class MomentTable : public HeaderTalkTest, public ::testing::WithParamInterface<MomentRow> {};

const MomentRow momentRows[] = {
    {"aTurnChats", [](HeaderTalkTest&) {}, std::nullopt, 26, true, false, HeaderTalk::Line{"chat 1"}},
    {"aTurnWaitsOutTheSilence", [](HeaderTalkTest&) {}, std::nullopt, 25, true, false, std::nullopt},
    {"newsAfterEightSeconds", [](HeaderTalkTest& t) { t.news.tell("kind", 60, {"news!"}); }, "news", 9, false, false, HeaderTalk::Line{"news!"}},
    {"aCardHoldsEverythingBack", [](HeaderTalkTest& t) { t.news.tell("kind", 60, {"news!"}); }, std::nullopt, 99, true, true, std::nullopt},
    {"theDimNoteIsWorded", [](HeaderTalkTest& t) { t.dimNote = ScreenDimmer::Report{80, 60}; }, "dimmed", 61, false, false, HeaderTalk::Line{"dimmed 80 to 60"}},
    {"theFlashNoteIsWorded", [](HeaderTalkTest& t) { t.flashNote = 3; }, "softened", 61, false, false, HeaderTalk::Line{"softened 3"}},
    {"aSqueezeShakesTheHead", [](HeaderTalkTest& t) { t.reaction.lidLine = "lid"; t.lidNews = LidWatch::News{LidWatch::Moment::squeezed, t.clock.now(), {}}; },
     "lid", 61, false, false, HeaderTalk::Line{"lid (squeezed)", MascotAct::headShake}},
    {"aPayoutRingsTheCoins", [](HeaderTalkTest& t) {
         t.inventory.setPayer([](Inventory::PayoutDone done) { done({true, Inventory::Payout{120, 12000, false, {}, {}, {}, {}}}); });
         t.inventory.payOutDays([](Inventory::PayoutResult) {}); },
     std::nullopt, 26, true, false, HeaderTalk::Line{"120 points", std::nullopt, true}},
    {"aSleepingMascotSaysNothing", [](HeaderTalkTest& t) { t.state.mood = Mood::sleeping; }, std::nullopt, 99, true, false, std::nullopt},
};

TEST_P(MomentTable, GivesExactlyThisLine)
{
    const MomentRow& row = GetParam();
    row.pending(*this);
    HeaderTalk::Moment asked = moment(row.cue, std::chrono::seconds(row.silence), row.chatty);
    asked.modalUp = row.card;
    EXPECT_EQ(lines.speakUp(asked), row.line);
}

INSTANTIATE_TEST_SUITE_P(Rows, MomentTable, ::testing::ValuesIn(momentRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(HeaderTalkTest, TheEndOfAMuteWinsOverNewsButNotOverABubble)
{
    installUnmutedLines(words);
    news.tell(QStringLiteral("kind"), 60, {QStringLiteral("news!")});
    unmuted = HeaderTalk::Unmuted{30, 1};
    HeaderTalk::Moment up = moment(QStringLiteral("unmuted"), 99s);
    up.bubbleUp = true;
    EXPECT_FALSE(lines.speakUp(up));
    ASSERT_TRUE(unmuted);  // left for a moment without a bubble

    const auto line = lines.speakUp(moment(std::nullopt, 99s, true));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->text.startsWith(QStringLiteral("that was")) || line->text.startsWith(QStringLiteral("oh, hi")))
        << line->text.toStdString();
    EXPECT_EQ(news.take(), QStringLiteral("news!"));  // still waiting
}

TEST_F(HeaderTalkTest, ALidMomentOncePerKindInFifteenMinutesAndTheSqueezeIsRemembered)
{
    reaction.lidLine = QStringLiteral("lid");
    lidNews = LidWatch::News{LidWatch::Moment::squeezed, clock.now(), {}};
    EXPECT_EQ(lines.speakUp(moment(std::nullopt, 26s, true))->text, QStringLiteral("lid (squeezed)"));
    EXPECT_EQ(lines.squealedAt(), clock.now());
    EXPECT_EQ(lines.spokenCues().value(QStringLiteral("lid-squeezed")), clock.now());

    clock.advance(899s);
    lidNews = LidWatch::News{LidWatch::Moment::squeezed, clock.now(), {}};
    EXPECT_EQ(lines.speakUp(moment(std::nullopt, 26s, true))->text, QStringLiteral("chat 1"));
    EXPECT_FALSE(lidNews);  // taken all the same
}

TEST_F(HeaderTalkTest, ATapIsAnsweredByTheMoment)
{
    struct Case {
        const char* name;
        std::function<void(MascotState&)> set;
        QString text;
        std::optional<MascotAct> act;
    };
    const Case cases[] = {
        {"on a call", [](MascotState& s) { s.onCall = true; }, "whisper", std::nullopt},
        {"calm", [](MascotState&) {}, "chat 1", std::nullopt},
    };
    for (const Case& c : cases) {
        MascotState tapped;
        c.set(tapped);
        EXPECT_EQ(lines.tapped(tapped), (HeaderTalk::Line{c.text, c.act})) << c.name;
    }

    MascotState muted;
    muted.muted = true;
    const HeaderTalk::Line line = lines.tapped(muted);
    EXPECT_EQ(line.act, MascotAct::sulk);
    EXPECT_TRUE(line.text.contains(u'm')) << line.text.toStdString();  // a muffled noise
    EXPECT_EQ(talk.draws, 1);  // the calm tap's only
}

TEST_F(HeaderTalkTest, TheSixthTapWithinTwelveSecondsShakesTheHead)
{
    std::optional<HeaderTalk::Line> sixth;
    for (int tap = 1; tap <= 6; ++tap) {
        sixth = lines.tapped(MascotState{});
        clock.advance(1s);
    }
    EXPECT_EQ(sixth, (HeaderTalk::Line{"poked 6 times", MascotAct::headShake}));
    clock.advance(12s);
    lines.tapped(MascotState{});
    EXPECT_EQ(lines.taps().size(), 1);
}

TEST_F(HeaderTalkTest, AReturnIsFreshForTenMinutesUntilItIsGreeted)
{
    returned = HeaderTalk::Return{clock.now(), 1200, false};
    EXPECT_TRUE(lines.justBack(clock.now()));
    EXPECT_FALSE(lines.justBack(clock.now().addSecs(600)));
    returned->said = true;
    EXPECT_FALSE(lines.justBack(clock.now()));

    // What the header's watches see of the news waiting.
    dimNote = ScreenDimmer::Report{80, 60};
    lidNews = LidWatch::News{LidWatch::Moment::lowered, clock.now().addSecs(-5), {}};
    mutedUntil = clock.now().addSecs(60);
    const HeaderTalk::Waiting waiting = lines.waiting(clock.now());
    EXPECT_TRUE(waiting.muted);
    EXPECT_EQ(waiting.returned, clock.now());
    EXPECT_TRUE(waiting.dimNote);
    EXPECT_FALSE(waiting.flashNote);
    EXPECT_EQ(waiting.lid, clock.now().addSecs(-5));
    EXPECT_FALSE(waiting.sound);
}

// --- chat ---

TEST(HeaderTalkChat, MoodKeys)
{
    MascotState calm;
    EXPECT_EQ(ChatMood::of(calm).key(), QStringLiteral("calm-false-false-false"));
    MascotState late;
    late.mood = Mood::sleeping;
    late.lateNight = true;
    late.resting = true;
    late.hurt = 0.15;
    EXPECT_EQ(ChatMood::of(late).key(), QStringLiteral("sleeping-true-true-true"));
    late.hurt = 0.149;
    late.mood = Mood::celebrating;
    EXPECT_EQ(ChatMood::of(late).key(), QStringLiteral("celebrating-true-true-false"));
    EXPECT_EQ(ChatMood::of(late), (ChatMood{Mood::celebrating, true, true, false}));
}

TEST_F(HeaderTalkTest, OneChatInNineIsAWeekdayLineNotRepeatedForTwelve)
{
    for (int i = 0; i < 13; ++i)
        weekdays.table << QStringLiteral("weekday %1").arg(i);
    MascotState state;
    random.push(1.0 / 9 - 1e-9);  // 0 of 0...8: a weekday line
    random.push(0);               // the first of them
    EXPECT_EQ(lines.chatter(state, false), QStringLiteral("weekday 0"));
    random.push(1.0 / 9);  // 1 of 0...8: the talk engine
    EXPECT_EQ(lines.chatter(state, false), QStringLiteral("chat 1"));
    EXPECT_EQ(lines.chatter(state, true), QStringLiteral("chat 2"));  // a cue never takes weekday lines

    for (int i = 1; i < 13; ++i) {
        random.push(0);
        random.push(0);  // always the first line not said lately
        EXPECT_EQ(lines.chatter(state, false), QStringLiteral("weekday %1").arg(i));
    }
    EXPECT_EQ(weekdaySaid.lines().size(), 12);
    EXPECT_EQ(weekdaySaid.lines().first(), QStringLiteral("weekday 1"));
    random.push(0);
    random.push(0);
    EXPECT_EQ(lines.chatter(state, false), QStringLiteral("weekday 0"));  // twelve others since

    weekdays.table = {QStringLiteral("weekday 5")};  // all said: the talk engine instead
    random.push(0);
    EXPECT_EQ(lines.chatter(state, false), QStringLiteral("chat 3"));
}

TEST_F(HeaderTalkTest, TheWeekdayLinesSaidAreSharedByEveryHeaderOfTheRun)
{
    weekdays.table = {QStringLiteral("weekday 0"), QStringLiteral("weekday 1")};
    random.push(0);
    random.push(0);
    EXPECT_EQ(lines.chatter(MascotState{}, false), QStringLiteral("weekday 0"));
    HeaderTalk again{services()};  // a header built anew
    random.push(0);
    random.push(0);
    EXPECT_EQ(again.chatter(MascotState{}, false), QStringLiteral("weekday 1"));
}

TEST_F(HeaderTalkTest, OnASaturdayWorkdayLinesAreDrawnAgainAndOnlyTheOneSaidIsRecorded)
{
    clock.setNow(QDateTime(QDate(2026, 3, 7), QTime(11, 0), QTimeZone::utc()));  // a Saturday
    for (int i = 1; i <= 5; ++i) {
        talk.script << QStringLiteral("workday %1").arg(i);
        workdayOnly.insert(WeekdayWords::hash(talk.script.last()));
    }
    talk.script << QStringLiteral("any day");
    const qsizetype before = memory.said().size();
    EXPECT_EQ(lines.chatter(MascotState{}, true), QStringLiteral("any day"));
    EXPECT_EQ(memory.said().size(), before + 1);
    EXPECT_EQ(memory.said().last(), QStringLiteral("any day"));

    for (int i = 1; i <= 6; ++i)
        talk.script << QStringLiteral("workday %1").arg(i % 5 + 1);
    EXPECT_EQ(lines.chatter(MascotState{}, true), QStringLiteral("workday 2"));  // the sixth, as it is
    EXPECT_EQ(talk.draws, 12);

    clock.setNow(QDateTime(QDate(2026, 3, 9), QTime(11, 0), QTimeZone::utc()));  // Monday: taken at once
    talk.script << QStringLiteral("workday 1");
    EXPECT_EQ(lines.chatter(MascotState{}, true), QStringLiteral("workday 1"));
    EXPECT_EQ(talk.draws, 13);
}

// --- the cue of a mood ---

TEST(HeaderTalkCue, ByPrecedence)
{
    struct Case {
        Mood mood;
        double fatigue;
        bool resting;
        bool late;
        std::optional<QString> cue;
    };
    const Case cases[] = {
        {Mood::calm, 0.74, true, false, std::nullopt},   // resting below 0.75: the later rules decide
        {Mood::tired, 0.74, true, false, "tired"},
        {Mood::tired, 0.75, true, false, "resting"},
        {Mood::exhausted, 1.6, true, false, "resting"},  // resting wins even above 1.5
        {Mood::calm, 1.5, false, false, "fried"},
        {Mood::typing, 1.5, false, false, "fried"},
        {Mood::exhausted, 1.5, false, false, "fried"},
        {Mood::celebrating, 1.5, false, false, "party"},
        {Mood::sleeping, 1.5, false, true, std::nullopt},  // asleep: no cue, even late at night
        {Mood::exhausted, 1.2, false, false, "exhausted"},
        {Mood::calm, 0.2, false, true, "late"},
        {Mood::calm, 0.2, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        MascotState state;
        state.mood = c.mood;
        state.fatigue = c.fatigue;
        state.resting = c.resting;
        state.lateNight = c.late;
        EXPECT_EQ(HeaderTalk::cue(state), c.cue) << int(c.mood) << ' ' << c.fatigue << ' ' << c.resting;
    }
}

} // namespace headertalktest
