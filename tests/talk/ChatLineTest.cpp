// The chat line choice: the weights per tone, the scripted draw, hurt and fond lines first, the
// name put in and the user addressed.
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "talk/SenseLines.h"
#include "talk/SenseTalk.h"

#include "ChatDeck.h"
#include "ChatRig.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chatlinetest {

using Tone = Talk::Tone;
using Topic = Talk::Topic;
using Mood = MascotState::Mood;

MascotState calm(double hurt = 0, double warmth = 0.5)
{
    MascotState state;
    state.hurt = hurt;
    state.warmth = warmth;
    return state;
}

double total(const QList<ChatLine::Weight>& weights)
{
    double sum = 0;
    for (const ChatLine::Weight& entry : weights)
        sum += entry.weight;
    return sum;
}

QList<Topic> topics(const QList<ChatLine::Weight>& weights)
{
    QList<Topic> list;
    for (const ChatLine::Weight& entry : weights)
        list.append(entry.topic);
    return list;
}

struct Chat : ::testing::Test, chattest::ChatParts {
    QString line(const MascotState& state = calm(), bool prefersStatus = false, const KeyHistory* history = nullptr)
    {
        return chat.line(state, QStringLiteral("razare"), MascotCharacter::razare, prefersStatus,
                         [] { return QStringLiteral("status line"); }, {}, history);
    }
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
};

} // namespace chatlinetest

using chatlinetest::Chat;
using chatlinetest::Mood;
using chatlinetest::Tone;
using chatlinetest::Topic;

TEST(ChatWeights, EachToneInItsOrderAndTotal)
{
    using T = Topic;
    struct Row {
        Tone tone;
        QList<Topic> order;
        double total;
    };
    const QList<Topic> tail{T::persona, T::game, T::situation, T::sound, T::trivia, T::insight, T::apps};
    const Row rows[] = {
        {Tone::fresh, QList<Topic>{T::status, T::water, T::kindness, T::letGo, T::cosmos, T::noticed, T::musings, T::cheer, T::body, T::code, T::memory} + tail, 1.73},
        {Tone::busy, QList<Topic>{T::status, T::water, T::kindness, T::letGo, T::cosmos, T::noticed, T::musings, T::cheer, T::body, T::code, T::memory} + tail, 1.68},
        {Tone::tired, {T::status, T::water, T::letGo, T::kindness, T::cosmos, T::noticed, T::musings, T::cheer, T::body, T::code, T::memory, T::persona, T::situation, T::sound, T::trivia, T::insight, T::apps}, 1.40},
        {Tone::wrecked, {T::status, T::water, T::letGo, T::cosmos, T::kindness, T::body, T::code, T::musings, T::cheer, T::persona, T::situation, T::sound, T::insight, T::apps}, 1.23},
        {Tone::party, QList<Topic>{T::status, T::water, T::kindness, T::cosmos, T::letGo, T::noticed, T::musings, T::cheer, T::memory, T::body, T::code} + tail, 1.65},
        {Tone::late, QList<Topic>{T::status, T::water, T::cosmos, T::letGo, T::kindness, T::noticed, T::musings, T::code, T::memory, T::cheer, T::body} + tail, 1.70},
    };
    for (const Row& row : rows) {
        const auto weights = ChatLine::baseWeights(row.tone, true);
        EXPECT_EQ(chatlinetest::topics(weights), row.order) << int(row.tone);
        EXPECT_NEAR(chatlinetest::total(weights), row.total, 1e-9) << int(row.tone);
        EXPECT_GE(weights.size(), 13);
        // Without app tracking the apps topic is left out.
        EXPECT_FALSE(chatlinetest::topics(ChatLine::baseWeights(row.tone, false)).contains(Topic::apps));
    }
}

TEST_F(Chat, TheStatusSixTimesOverWhenPreferred)
{
    const auto plan = chat.plan(Tone::wrecked, true, nullptr, clock.now());
    EXPECT_DOUBLE_EQ(plan.weights.first().weight, 2.7);
    EXPECT_NEAR(chatlinetest::total(plan.weights), 3.48, 1e-9);
    EXPECT_DOUBLE_EQ(chat.plan(Tone::fresh, true, nullptr, clock.now()).weights.first().weight, 0.42);
}

TEST_F(Chat, SocialLocalOccasionAndOfflineEntries)
{
    const auto weightOf = [](const ChatLine::Plan& plan, Topic topic) -> std::optional<double> {
        for (const ChatLine::Weight& entry : plan.weights)
            if (entry.topic == topic)
                return entry.weight;
        return std::nullopt;
    };
    const QDateTime now = clock.now();
    // Without a store neither friends nor occasions are asked.
    social.candidate = SocialTalk::Ready{QStringLiteral("a friend waved"), std::nullopt, true, 1.0};
    neighbours.occasionLines = {QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(weightOf(chat.plan(Tone::fresh, false, nullptr, now), Topic::social), std::nullopt);
    EXPECT_EQ(weightOf(chat.plan(Tone::fresh, false, nullptr, now), Topic::occasion), std::nullopt);

    EXPECT_EQ(weightOf(chat.plan(Tone::fresh, false, &history, now), Topic::social), 4.0);
    EXPECT_EQ(weightOf(chat.plan(Tone::wrecked, false, &history, now), Topic::social), 0.3);
    social.candidate = SocialTalk::Ready{QStringLiteral("ana typed a lot"), SocialTalk::Family::stats, false, 0.5};
    EXPECT_DOUBLE_EQ(*weightOf(chat.plan(Tone::fresh, false, &history, now), Topic::social), 0.05);
    EXPECT_EQ(weightOf(chat.plan(Tone::wrecked, false, &history, now), Topic::social), std::nullopt);

    EXPECT_EQ(weightOf(chat.plan(Tone::fresh, false, &history, now), Topic::occasion), 0.45);
    EXPECT_EQ(weightOf(chat.plan(Tone::wrecked, false, &history, now), Topic::occasion), 0.15);
    memory.said(QStringLiteral("a"));
    EXPECT_EQ(chat.plan(Tone::fresh, false, &history, now).occasions, QStringList{"b"});
    memory.said(QStringLiteral("b"));
    EXPECT_EQ(weightOf(chat.plan(Tone::fresh, false, &history, now), Topic::occasion), std::nullopt);

    EXPECT_EQ(weightOf(chat.plan(Tone::busy, false, nullptr, now), Topic::local), std::nullopt);
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
    EXPECT_EQ(weightOf(chat.plan(Tone::busy, false, nullptr, now), Topic::local), 0.08);

    EXPECT_EQ(weightOf(chat.plan(Tone::busy, false, nullptr, now), Topic::offline), std::nullopt);
    neighbours.offline = now.addSecs(-60);
    EXPECT_EQ(weightOf(chat.plan(Tone::busy, false, nullptr, now), Topic::offline), 0.5);
    neighbours.told = true;
    EXPECT_EQ(weightOf(chat.plan(Tone::busy, false, nullptr, now), Topic::offline), 0.04);
}

TEST_F(Chat, TheRhythmEntryComesFromTheBodyItIsGiven)
{
    chattest::Echo echo({Talk::rhythmLines()});
    std::optional<Talk::Body> body;
    ChatLine bodied({.random = random, .clock = clock, .defaults = defaults, .words = echo.words, .fmt = echo.fmt,
                     .memory = memory, .workdayOnly = workdayOnly, .settings = settings, .inventory = inventory,
                     .neighbours = neighbours, .social = social, .body = [&body] { return body; }});
    const QDateTime now = clock.now();
    const auto rhythmOf = [&] {
        const ChatLine::Plan plan = bodied.plan(Tone::fresh, false, nullptr, now);
        const auto entry = std::find_if(plan.weights.begin(), plan.weights.end(),
                                        [](const ChatLine::Weight& w) { return w.topic == Topic::rhythm; });
        return std::pair{chattest::fired(plan.rhythm), entry == plan.weights.end() ? 0.0 : entry->weight};
    };
    EXPECT_EQ(rhythmOf(), (std::pair{QStringList{}, 0.0}));  // nothing known of the body
    body = Talk::Body{BodyClock::Fingers{50, 50, 0.02, 0.02}, std::nullopt,
                      BodyClock::Sleep{now.addSecs(-8 * 3600 - 300), now.addSecs(-300)}};
    EXPECT_EQ(rhythmOf(), (std::pair{QStringList{"freshStart|5|50"}, 0.35}));
}

TEST_F(Chat, AWalkWithoutAHitTakesTheFirstEntry)
{
    random.push(1.5);  // past the end of the walk, where rounding can leave it
    EXPECT_EQ(line(), "status line");
    EXPECT_EQ(chat.asked(), QList<Topic>{Topic::status});
    EXPECT_EQ(memory.said().last(), "status line");
}

TEST_F(Chat, WithoutAStoreTheStoreTopicsUseUpTheDraws)
{
    auto weights = chat.plan(Tone::fresh, false, nullptr, clock.now()).weights;
    for (const Topic topic : {Topic::memory, Topic::situation, Topic::sound, Topic::insight})
        random.push(chattest::ChatParts::aim(weights, topic));
    const QString said = line();
    EXPECT_EQ(chat.asked(), (QList<Topic>{Topic::memory, Topic::situation, Topic::sound, Topic::insight}));
    EXPECT_EQ(chat.answered(), std::nullopt);
    // The musings of the tone stand in: the built-in pool before any deal.
    EXPECT_TRUE(Words::builtIn().value(QStringLiteral("talk.musings.day")).en.contains(said)) << said.toStdString();
}

TEST_F(Chat, TheStatusLineIsTheLastResort)
{
    // Dealt in German without any lines: every written cell and pool is silent.
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.language = QStringLiteral("de");
    deck.phrases = QHash<QString, QString>{};
    words.install(deck);
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
    auto weights = chat.plan(Tone::fresh, false, nullptr, clock.now()).weights;
    for (const Topic topic : {Topic::water, Topic::local, Topic::trivia, Topic::apps})
        random.push(chattest::ChatParts::aim(weights, topic));
    EXPECT_EQ(line(), "status line");
    EXPECT_EQ(chat.asked().size(), 4);
}

TEST_F(Chat, HurtAndFondLinesComeFirstAsTheyAre)
{
    neighbours.hurt = {QStringLiteral("that hurt, {n}")};
    neighbours.fond = {QStringLiteral("you're my favourite, {n}")};
    defaults.set(platform::keys::userName, QStringLiteral("Ada"));

    struct Row {
        double hurt;
        double warmth;
        double chance;
        const char* line;  // nothing: the choice went on to the topics
    };
    const Row rows[] = {
        {0.15, 0.5, 0.54, "that hurt, {n}"},
        {0.15, 0.5, 0.55, nullptr},
        {0.14, 0.76, 0.09, "you're my favourite, {n}"},
        {0.14, 0.75, 0.01, nullptr},  // no chance drawn: 0.01 goes to the draw, which takes status
        {0.2, 0.9, 0.6, nullptr},  // no hurt line, and no fond line in the same call
        {0.2, 0.9, 0.05, "that hurt, {n}"},
    };
    for (const Row& row : rows) {
        random = platform::fake::FakeRandom({row.chance}, 0.0);  // then: the first topic, and always the name
        const QString said = line(chatlinetest::calm(row.hurt, row.warmth));
        if (row.line)
            EXPECT_EQ(said, row.line) << row.hurt << ' ' << row.warmth;
        else
            EXPECT_EQ(said, "ada, status line") << row.hurt << ' ' << row.warmth;
    }
    EXPECT_EQ(memory.said().last(), "that hurt, {n}");
}

TEST_F(Chat, TheNameAndTheUser)
{
    neighbours.localLines = {};
    const auto spoken = [this](const QString& status, const char* user, double chance) {
        defaults.set(platform::keys::userName, QString::fromUtf8(user));
        random = platform::fake::FakeRandom({1.5, chance});  // past the walk: the status topic; then the address
        return chat.line(chatlinetest::calm(), QStringLiteral("razare"), MascotCharacter::razare, false,
                         [status] { return status; }, {}, nullptr);
    };
    EXPECT_EQ(spoken("{n} and {n}", "Ada", 0.5), "razare and razare");
    EXPECT_EQ(spoken("{n} is here", "Ada", 0.09), "ada, razare is here");
    EXPECT_EQ(spoken("hi", "Ada", 0.1), "hi");
    EXPECT_EQ(spoken("hi", "IŞIK", 0.05), "ışık, hi");
    EXPECT_EQ(spoken("hi ışık", "IŞIK", 0.05), "hi ışık");
    EXPECT_EQ(spoken("hi Ada", "Ada", 0.05), "ada, hi Ada");
}

TEST_F(Chat, FreshAndUnsaid)
{
    memory.said(QStringLiteral("a"));
    memory.said(QStringLiteral("b"));
    random.setFallback(0.0);
    EXPECT_EQ(Talk::fresh({"a", "b", "c"}, memory.said(), random), "c");
    EXPECT_EQ(Talk::unsaid({"a", "b", "c"}, memory.said(), random), "c");
    EXPECT_EQ(Talk::fresh({"a", "b"}, memory.said(), random), "a");
    EXPECT_EQ(Talk::unsaid({"a", "b"}, memory.said(), random), std::nullopt);
    EXPECT_EQ(Talk::fresh({}, memory.said(), random), std::nullopt);
}

TEST_F(Chat, SocialAndOfflineRecordOnTheirSide)
{
    social.candidate = SocialTalk::Ready{QStringLiteral("a friend waved"), std::nullopt, true, 1.0};
    auto weights = chat.plan(Tone::fresh, false, &history, clock.now()).weights;
    random.push(chattest::ChatParts::aim(weights, Topic::social));
    EXPECT_EQ(line(chatlinetest::calm(), false, &history), "a friend waved");
    EXPECT_EQ(social.said, QStringList{"a friend waved"});

    social.candidate.reset();
    neighbours.offline = clock.now();
    weights = chat.plan(Tone::fresh, false, nullptr, clock.now()).weights;
    random.push(chattest::ChatParts::aim(weights, Topic::offline));
    EXPECT_TRUE(Words::builtIn().value(QStringLiteral("talk.offline")).en.contains(line()));
    EXPECT_TRUE(neighbours.told);
}

TEST_F(Chat, TheNoticedTopicTellsWhatTheMascotSensesOnceTheSensesAreGiven)
{
    // Power saving is on: the two lines about it are all the deck holds.
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> texts;
    for (const SenseLines::Line& line : SenseLines::groups(QStringLiteral("noticedBattery")).last().lines)
        texts.insert(line.key, QStringLiteral("saving power ") + QString::number(texts.size()));
    deck.said = texts;
    words.install(deck);
    Talk::Facts facts;
    facts.senses = talk::Senses{};
    facts.senses->lowPower = true;

    const auto noticedLine = [&] {
        auto weights = chat.plan(Tone::fresh, false, nullptr, clock.now()).weights;
        random.push(chattest::ChatParts::aim(weights, Topic::noticed));
        return chat.line(chatlinetest::calm(), QStringLiteral("razare"), MascotCharacter::razare, false,
                         [] { return QStringLiteral("status line"); }, [&facts] { return facts; }, nullptr);
    };
    EXPECT_NE(noticedLine(), "saving power 0");
    EXPECT_NE(chat.answered(), Topic::noticed);

    SenseTalk senses(SenseTalk::Services{.clock = clock, .random = random, .defaults = defaults, .words = words,
                                         .memory = memory, .workdayOnly = workdayOnly,
                                         .tracksApps = [] { return true; },
                                         .character = [] { return MascotCharacter::razare; }});
    chat.setSenses(&senses);
    const QString said = noticedLine();
    EXPECT_EQ(chat.answered(), Topic::noticed);
    EXPECT_TRUE(texts.values().contains(said)) << said.toStdString();
}
