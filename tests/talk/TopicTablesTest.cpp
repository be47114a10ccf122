// The tone of a state, the topic tables and their pools, with and without a deck.
#include "mascot/MascotState.h"
#include "platform/fake/FakeClock.h"
#include "talk/TopicTables.h"
#include "text/Words.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace topictest {

using Tone = Talk::Tone;
using Topic = Talk::Topic;

MascotState state(MascotState::Mood mood, double fatigue, bool late)
{
    MascotState made;
    made.mood = mood;
    made.fatigue = fatigue;
    made.lateNight = late;
    return made;
}

// A Wednesday, so that no workday-only line is left out.
struct Resolver {
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(10, 0), QTimeZone::utc())};
    Words words;
    Lines::WorkdayOnly workdayOnly;

    QStringList lines(const Lines& source, Language language) { return source.lines(language, clock, words, workdayOnly); }
};

// A deck with a text for every key of the tables, "en:<key>" or "tr:<key>", and a water pool of four.
Words::Deck fullDeck()
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    QHash<QString, QString> said;
    const auto add = [&said](std::span<const char* const> keys, const char* prefix) {
        for (const char* key : keys)
            if (key)
                said.insert(QString::fromLatin1(key), QLatin1StringView(prefix) + QLatin1StringView(key));
    };
    for (const Topic topic : TopicTables::tabled())
        for (int tone = 0; tone < Talk::toneCount; ++tone) {
            add(TopicTables::keys(topic, Tone(tone), false), "en:");
            add(TopicTables::keys(topic, Tone(tone), true), "tr:");
        }
    add(TopicTables::triviaKeys(false), "en:");
    add(TopicTables::triviaKeys(true), "tr:");
    deck.said = said;
    deck.pools.insert(QStringLiteral("talk.water.more"),
                      Words::Pool{{"w1", "w2", "w3", "w4"}, {"s1", "s2", "s3", "s4"}, std::nullopt, std::nullopt});
    return deck;
}

} // namespace topictest

using topictest::Tone;
using topictest::Topic;

TEST(TalkTone, FirstRuleThatHolds)
{
    using Mood = MascotState::Mood;
    using topictest::state;
    struct Row {
        MascotState state;
        Tone tone;
    };
    const Row rows[] = {
        {state(Mood::celebrating, 2.0, true), Tone::party},
        {state(Mood::typing, 1.5, false), Tone::wrecked},
        {state(Mood::typing, 1.49, false), Tone::busy},
        {state(Mood::sleeping, 1.8, true), Tone::late},
        {state(Mood::sleeping, 1.8, false), Tone::fresh},
        {state(Mood::tired, 0.8, true), Tone::tired},
        {state(Mood::exhausted, 1.0, false), Tone::wrecked},
        {state(Mood::calm, 0.2, true), Tone::late},
        {state(Mood::calm, 0.2, false), Tone::fresh},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Talk::tone(row.state), row.tone) << int(row.state.mood) << ' ' << row.state.fatigue;
}

TEST(TopicTables, CellsOfTheirSizesUnderOwnKeys)
{
    struct Row {
        Topic topic;
        std::array<std::pair<int, int>, Talk::toneCount> cells;
    };
    const Row rows[] = {
        {Topic::water, {{{26, 27}, {15, 15}, {9, 9}, {7, 7}, {6, 6}, {7, 7}}}},
        {Topic::kindness, {{{22, 22}, {12, 12}, {7, 7}, {4, 4}, {6, 6}, {5, 5}}}},
        {Topic::letGo, {{{23, 25}, {11, 11}, {9, 9}, {4, 4}, {4, 4}, {5, 5}}}},
        {Topic::cosmos, {{{23, 25}, {8, 8}, {6, 6}, {4, 4}, {4, 4}, {6, 6}}}},
        {Topic::musings, {{{32, 32}, {14, 14}, {9, 9}, {6, 6}, {7, 7}, {9, 9}}}},
        {Topic::cheer, {{{20, 20}, {11, 11}, {7, 7}, {3, 3}, {7, 7}, {3, 3}}}},
        {Topic::body, {{{18, 18}, {10, 10}, {7, 7}, {4, 4}, {2, 2}, {3, 3}}}},
        {Topic::code, {{{16, 16}, {11, 11}, {5, 5}, {3, 3}, {3, 3}, {4, 4}}}},
    };
    QSet<QString> keys;
    int english = 0, turkish = 0;
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    const auto take = [&](std::span<const char* const> list) {
        for (const char* key : list) {
            if (!key)
                continue;
            EXPECT_TRUE(hex.match(QLatin1StringView(key)).hasMatch()) << key;
            EXPECT_FALSE(keys.contains(QLatin1StringView(key))) << key;
            keys.insert(QString::fromLatin1(key));
        }
    };
    for (const Row& row : rows)
        for (int tone = 0; tone < Talk::toneCount; ++tone) {
            const auto en = TopicTables::keys(row.topic, Tone(tone), false);
            const auto tr = TopicTables::keys(row.topic, Tone(tone), true);
            EXPECT_EQ(int(en.size()), row.cells[size_t(tone)].first) << int(row.topic) << ' ' << tone;
            EXPECT_EQ(int(tr.size()), row.cells[size_t(tone)].second) << int(row.topic) << ' ' << tone;
            english += int(en.size());
            turkish += int(tr.size());
            take(en);
            take(tr);
        }
    EXPECT_EQ(english, 447);
    EXPECT_EQ(turkish, 452);
    take(TopicTables::triviaKeys(false));
    take(TopicTables::triviaKeys(true));
    EXPECT_EQ(keys.size(), 447 + 452 - 2 + 56);  // the two fixed texts have no key

    EXPECT_EQ(QLatin1StringView(TopicTables::keys(Topic::water, Tone::fresh, false)[0]), "697d409c9008d35e");
    EXPECT_EQ(QLatin1StringView(TopicTables::keys(Topic::code, Tone::fresh, true)[0]), "aa905b36482b4fda");
    EXPECT_EQ(QLatin1StringView(TopicTables::triviaKeys(true)[0]), "7863145bbf26ff22");
}

TEST(TopicTables, PoolsJoinedToTheirTones)
{
    struct Row {
        Topic topic;
        Tone tone;
        std::optional<QString> pool;
    };
    const Row rows[] = {
        {Topic::letGo, Tone::fresh, std::nullopt},         {Topic::letGo, Tone::late, "talk.letgo.more"},
        {Topic::musings, Tone::busy, "talk.musings.day"},  {Topic::musings, Tone::wrecked, "talk.musings.tired"},
        {Topic::musings, Tone::late, "talk.musings.late"}, {Topic::cheer, Tone::tired, std::nullopt},
        {Topic::code, Tone::wrecked, std::nullopt},        {Topic::code, Tone::late, "talk.code.more"},
        {Topic::water, Tone::party, "talk.water.more"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TopicTables::poolName(row.topic, row.tone), row.pool) << int(row.topic) << ' ' << int(row.tone);

    Words words;
    const TopicTables tables(words);
    EXPECT_EQ(tables.topicPools().size(), 8u);
    EXPECT_FALSE(tables.topicPools().contains(Topic::trivia));
    EXPECT_EQ(tables.table(Topic::status), nullptr);
}

TEST(TopicTables, WithoutADeckOnlyThePoolsAndTheFixedText)
{
    topictest::Resolver r;
    const TopicTables tables(r.words);
    const auto& pools = tables.topicPools();
    for (const Language language : {Language::english, Language::turkish, Language::german})
        EXPECT_EQ(r.lines(pools.at(Topic::letGo)[size_t(Tone::fresh)], language), QStringList()) << language.rawValue().toStdString();
    EXPECT_EQ(r.lines(pools.at(Topic::letGo)[size_t(Tone::tired)], Language::english),
              Words::builtIn().value(QStringLiteral("talk.letgo.more")).en);
    EXPECT_EQ(r.lines(pools.at(Topic::cheer)[size_t(Tone::busy)], Language::english),
              QStringList{"look at you go"} + Words::builtIn().value(QStringLiteral("talk.cheer.more")).en);
    EXPECT_EQ(r.lines(pools.at(Topic::cheer)[size_t(Tone::busy)], Language::turkish),
              QStringList{QStringLiteral("bak sen şuna")} + Words::builtIn().value(QStringLiteral("talk.cheer.more")).tr);
    EXPECT_EQ(r.lines(tables.trivia(), Language::english), QStringList());
}

TEST(TopicTables, AFullDeckGivesTheTablesTextsThenThePool)
{
    topictest::Resolver r;
    Words::Deck deck = topictest::fullDeck();
    r.words.install(deck);
    const TopicTables tables(r.words);
    const Lines& water = tables.topicPools().at(Topic::water)[size_t(Tone::fresh)];
    const QStringList english = r.lines(water, Language::english);
    ASSERT_EQ(english.size(), 26 + 4);
    EXPECT_EQ(english.first(), "en:697d409c9008d35e");
    EXPECT_EQ(english.mid(26), (QStringList{"w1", "w2", "w3", "w4"}));
    const QStringList turkish = r.lines(water, Language::turkish);
    ASSERT_EQ(turkish.size(), 27 + 4);
    EXPECT_EQ(turkish.first(), "tr:ce5aefc0c3e0bccd");
    EXPECT_EQ(turkish.mid(27), (QStringList{"s1", "s2", "s3", "s4"}));
    EXPECT_EQ(r.lines(tables.trivia(), Language::english).size(), 28);

    // One text fewer: one line fewer, the rest in their order.
    deck.said->remove(QString::fromLatin1(TopicTables::keys(Topic::water, Tone::fresh, false)[1]));
    r.words.install(deck);
    const QStringList fewer = r.lines(water, Language::english);
    EXPECT_EQ(fewer.size(), 29);
    EXPECT_EQ(fewer.mid(1, 1), QStringList{QStringLiteral("en:") + TopicTables::keys(Topic::water, Tone::fresh, false)[2]});
}
