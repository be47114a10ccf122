// The chat over a whole simulated day with every text in the deck; the keys of the chat's tables;
// the talk engine the mascot header asks.
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "economy/Inventory.h"
#include "talk/GameLines.h"
#include "talk/TalkEngine.h"
#include "talk/TopicTables.h"

#include "ChatDeck.h"
#include "ChatRig.h"
#include "EchoDeck.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chatdaytest {

using Topic = Talk::Topic;

// Uniform numbers from a fixed seed, so a failing day can be replayed.
class SeededRandom final : public platform::Random {
public:
    explicit SeededRandom(quint64 seed) : m_state(seed) {}
    double unit() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / double(1ULL << 53);
    }

private:
    quint64 m_state;
};

std::array<std::span<const Talk::LinePair>, 4> chatTables()
{
    return {Talk::noticedLines(), Talk::gameLinesTable(), Talk::rememberedLines(), Talk::rhythmLines()};
}

// Every key of the chat's tables.
QStringList chatKeys()
{
    QStringList keys;
    for (const auto table : chatTables())
        for (const Talk::LinePair& pair : table)
            for (const char* key : {pair.key, pair.turkish})
                if (key)
                    keys.append(QString::fromLatin1(key));
    for (const Topic topic : TopicTables::tabled())
        for (int tone = 0; tone < Talk::toneCount; ++tone)
            for (const bool turkish : {false, true})
                for (const char* key : TopicTables::keys(topic, Talk::Tone(tone), turkish))
                    if (key)
                        keys.append(QString::fromLatin1(key));
    for (const bool turkish : {false, true})
        for (const char* key : TopicTables::triviaKeys(turkish))
            keys.append(QString::fromLatin1(key));
    return keys;
}

// A deck with a text for every key of the talk: the topic texts their own key, the rule lines echoed.
Words::Deck fullDeck()
{
    Words::Deck deck = talktest::echoDeck();
    for (const QString& key : chatKeys())
        deck.said->insert(key, key);
    for (const auto table : chatTables())
        chattest::echo(*deck.said, table);
    return deck;
}

} // namespace chatdaytest

TEST(ChatKeys, OwnPairsOfSixteenHexDigitsWrittenOnce)
{
    const QStringList keys = chatdaytest::chatKeys();
    // The long-break line is written in the program: it has only its Turkish key.
    EXPECT_EQ(keys.size(), (40 + 33 + 30 + 12) * 2 - 1 + 447 + 452 - 2 + 56);
    const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    QSet<QString> seen;
    for (const auto table : talktest::allTables())
        for (const Talk::LinePair& pair : table)
            for (const char* key : {pair.key, pair.turkish})
                if (key)
                    seen.insert(QString::fromLatin1(key));
    for (const QString& key : keys) {
        EXPECT_TRUE(hex.match(key).hasMatch()) << key.toStdString();
        EXPECT_FALSE(seen.contains(key)) << key.toStdString();
        seen.insert(key);
    }
    const auto pairOf = [](std::span<const Talk::LinePair> table, const char* rule) {
        const Talk::LinePair pair = talktest::firstPair(table, rule);
        return QLatin1StringView(pair.key) + u' ' + QLatin1StringView(pair.turkish);
    };
    EXPECT_EQ(pairOf(Talk::noticedLines(), "topAppTime"), "57adbf63078925cd 2af347a79e26ca73");
    EXPECT_EQ(pairOf(Talk::noticedLines(), "rushHour"), "374a46c6577fe418 efcf8a2f83dd20e5");
    EXPECT_EQ(pairOf(Talk::noticedLines(), "weekend"), "51f4cc43f3fe93d8 b3900956eb7cfe56");
    EXPECT_EQ(pairOf(Talk::gameLinesTable(), "spins"), "a5428d240cbf72cd 28f34e243c741cd2");
    EXPECT_EQ(pairOf(Talk::gameLinesTable(), "darts"), "c6c6f5b9f632dd80 fe12d72f319b0681");
    EXPECT_EQ(pairOf(Talk::gameLinesTable(), "collection"), "f2fa8da6e0e31734 f79f71ca645385b5");
    EXPECT_EQ(pairOf(Talk::rememberedLines(), "longShush"), "cfbf62a9b4202678 0a39232fd945ece1");
    EXPECT_EQ(pairOf(Talk::rememberedLines(), "recordDay"), "0af28f57374f1211 b25964d165a45388");
    EXPECT_EQ(pairOf(Talk::rememberedLines(), "firstDay"), "9c6d5941606509f8 38f3e33824fd2d8d");
    EXPECT_EQ(pairOf(Talk::rhythmLines(), "slowLate"), "f1aee042bbc57535 479cd4ab8218eb9e");
    EXPECT_EQ(pairOf(Talk::rhythmLines(), "freshStart"), "5513663db9774fd8 a1675789c990e872");
    EXPECT_EQ(pairOf(Talk::rhythmLines(), "slept"), "da9647134ff965cf ca1e469789d42ade");

    // Each written once in the program's source, in its table.
    const QHash<QString, int> written = talktest::keysWrittenInSource();
    for (const QString& key : keys)
        EXPECT_EQ(written.value(key), 1) << key.toStdString();
}

namespace chatdaytest {

struct ChatDay : ::testing::Test, chattest::ChatParts {
    ChatDay()
    {
        words.install(fullDeck());
        inventory.setPoints(320);
        inventory.setDarts(4, clock.now().addSecs(3600));
        neighbours.occasionLines = {QStringLiteral("a full moon"), QStringLiteral("pi day")};
        neighbours.localLines = {QStringLiteral("a local line")};
    }
    QTemporaryDir folder;
    KeyStore store{folder.filePath(QStringLiteral("days.json")), clock};
    KeyHistory history{store};
};

} // namespace chatdaytest

using chatdaytest::ChatDay;

TEST_F(ChatDay, NoLineSaidLatelyComesBackFromAnUnsaidTopic)
{
    using Mood = MascotState::Mood;
    using chatdaytest::Topic;
    chatdaytest::SeededRandom seeded(2026);
    ChatLine day{{seeded, clock, defaults, words, fmt, memory, workdayOnly, settings, inventory, neighbours, social}};
    const QSet<Topic> unsaidTopics{Topic::noticed, Topic::memory, Topic::game,  Topic::situation, Topic::sound,
                                   Topic::rhythm,  Topic::local,  Topic::offline, Topic::occasion};
    const Mood moods[] = {Mood::calm, Mood::typing, Mood::tired, Mood::exhausted, Mood::celebrating, Mood::typing};
    QHash<Topic, int> answered;
    int statusLines = 0;
    for (int i = 0; i < 600; ++i) {
        clock.advance(std::chrono::minutes(2));
        MascotState state;
        state.mood = moods[i % 6];
        state.fatigue = 0.3 * (i % 7);
        state.lateNight = i % 5 == 0;
        if (i % 3 == 0)
            defaults.set(platform::keys::mascotLanguage, i % 2 ? QStringLiteral("tr") : QStringLiteral("en"));
        const QStringList before = memory.said();
        Talk::Facts facts;
        facts.hour = clock.now().time().hour();
        facts.keys = 2000 + i;
        facts.weekday = 4;
        const QString line = day.line(state, QStringLiteral("razare"), MascotCharacter::razare, i % 4 == 0,
                                      [] { return QStringLiteral("status line"); }, [facts] { return facts; },
                                      i % 10 == 9 ? nullptr : &history);
        ASSERT_FALSE(line.isEmpty());
        if (day.answered()) {
            ++answered[*day.answered()];
            if (unsaidTopics.contains(*day.answered())) {
                EXPECT_FALSE(before.contains(line)) << i << ' ' << line.toStdString();
            }
        }
        if (line.endsWith(u"status line")) {
            ++statusLines;
            EXPECT_EQ(day.answered(), Topic::status) << i;  // never the fallback: the musings always have lines
        }
        EXPECT_EQ(memory.said().last(), line);
        EXPECT_LE(memory.said().size(), MascotMemory::saidKept);
    }
    EXPECT_GT(statusLines, 0);
    for (const Topic topic : {Topic::water, Topic::noticed, Topic::memory, Topic::game, Topic::occasion, Topic::trivia})
        EXPECT_GT(answered.value(topic), 0) << int(topic);
}

TEST_F(ChatDay, TheEngineTheHeaderAsks)
{
    TalkEngine engine({random, clock, defaults, words, fmt, memory, workdayOnly, settings, inventory, neighbours, social});
    ASSERT_NE(engine.chat(), nullptr);
    // Past the walk: status; then no address.
    random.push(1.5);
    random.push(0.5);
    const QString said = engine.line(MascotState{}, QStringLiteral("razare"), MascotCharacter::razare, true,
                                     [] { return QStringLiteral("{n} is here"); }, {}, &history);
    EXPECT_EQ(said, "razare is here");
    EXPECT_EQ(memory.said().count(said), 1);

    // A line the header turns down is drawn again; only the kept one is recorded.
    random.push(1.5);
    random.push(0.5);
    random.push(1.5);
    random.push(0.5);
    int asked = 0;
    const QString kept = engine.line(MascotState{}, QStringLiteral("indy"), MascotCharacter::razare, true,
                                     [&asked] { return QStringLiteral("take %1").arg(++asked); }, {}, &history,
                                     [](const QString& line) { return line != u"take 1"; });
    EXPECT_EQ(kept, "take 2");
    EXPECT_FALSE(memory.said().contains(u"take 1"));
    EXPECT_EQ(memory.said().last(), "take 2");
}
