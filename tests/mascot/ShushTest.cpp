#include "mascot/MascotMemory.h"
#include "mascot/Shush.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "text/Words.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The first line of each table after a mute, the only keys of them the deck below holds: level 0
// and 1 take no length in their first line, 2 and the longest do.
const QHash<QString, QString> firstUnmutedLines{
    {QStringLiteral("e1a6cc9cf6b79fdc"), QStringLiteral("oh, hi {0}")},
    {QStringLiteral("c7f738ff701cef79"), QStringLiteral("that was a while")},
    {QStringLiteral("b01631a471c7eb05"), QStringLiteral("quiet for {0}. rude")},
    {QStringLiteral("9146e56ab760ef7b"), QStringLiteral("{0} of silence")},
};

struct ShushTest : ::testing::Test {
    platform::fake::FakeClock clock;
    platform::fake::FakeRandom random{{}, 0.0};
    platform::Defaults defaults;
    Words words;
    MascotMemory memory{clock, defaults};
    Lines::WorkdayOnly workdayOnly;
    Shush shush{{clock, random, words, defaults, memory, workdayOnly}};

    void speak(const char* language) { defaults.set(platform::keys::mascotLanguage, QString::fromLatin1(language)); }
    void deal(const QHash<QString, QString>& said)
    {
        Words::Deck deck;
        deck.said = said;
        deck.saidIn = QStringLiteral("en");
        words.install(deck);
    }
    // Every line of a table, drawn at each tenth of the random range.
    QSet<QString> draws(const std::function<QString()>& draw)
    {
        QSet<QString> seen;
        for (int i = 0; i < 40; ++i) {
            random.push(i / 40.0);
            seen.insert(draw());
        }
        return seen;
    }
};

} // namespace

TEST_F(ShushTest, TheSilenceMenu)
{
    QList<std::pair<QString, std::optional<int>>> entries;
    for (const Shush::Choice& choice : Shush::choices())
        entries.append({choice.title.key(), choice.minutes});
    EXPECT_EQ(entries, (QList<std::pair<QString, std::optional<int>>>{{"stfu for 30 minutes", 30},
                                                                       {"stfu for 1 hour", 60},
                                                                       {"stfu for 3 hours", 180},
                                                                       {"stfu for the rest of the day", std::nullopt}}));
}

TEST_F(ShushTest, AMutesLengthInEnglishAndTurkish)
{
    const struct {
        int minutes;
        const char* english;
        const char* turkish;
    } rows[] = {
        {59, "59 minutes", "59 dakika"}, {60, "an hour", "bir saat"},   {119, "an hour", "bir saat"},
        {120, "2 hours", "2 saat"},      {179, "2 hours", "2 saat"},     {600, "10 hours", "10 saat"},
        {0, "1 minutes", "1 dakika"},    {-3, "1 minutes", "1 dakika"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.minutes);
        speak("en");
        EXPECT_EQ(shush.duration(row.minutes), row.english);
        speak("tr");
        EXPECT_EQ(shush.duration(row.minutes), QString::fromUtf8(row.turkish));
    }
}

TEST_F(ShushTest, TheLineAfterAMuteComesFromItsLevelsTableWithTheLengthPutIn)
{
    speak("en");
    EXPECT_EQ(shush.unmuted(30, 2), QString()) << "no deck yet: nothing to say";
    deal(firstUnmutedLines);
    const struct {
        int minutes;
        int level;
        const char* says;
    } rows[] = {
        {10, 0, "oh, hi {0}"},  // level 0 lines take no length
        {45, 1, "that was a while"},
        {59, 2, "quiet for 59 minutes. rude"},
        {119, 2, "quiet for an hour. rude"},
        {200, 3, "3 hours of silence"},
        {600, 7, "10 hours of silence"},  // any other level is the longest's
        {0, -1, "1 minutes of silence"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(shush.unmuted(row.minutes, row.level), row.says) << row.level;
}

TEST_F(ShushTest, TurkishMuffledLinesAreNeverEnglish)
{
    speak("tr");
    const QSet<QString> seen = draws([this] { return shush.muffled(); });
    EXPECT_TRUE(seen.contains(QStringLiteral("(sinirli mmh)")));
    EXPECT_TRUE(seen.contains(QStringLiteral("mmh mmh mmmh.")));
    EXPECT_FALSE(seen.contains(QStringLiteral("(angry mmph)")));
    EXPECT_FALSE(seen.contains(QString())) << "a deck line the deck lacks is left out";
    EXPECT_EQ(seen.size(), 8);

    speak("en");
    EXPECT_EQ(draws([this] { return shush.sulky(); }), (QSet<QString>{"…", "hmph", "nope"}));
}

TEST_F(ShushTest, FreshPrefersUnsaidLinesAndAlwaysAnswersWhileThereAreAny)
{
    speak("en");
    const Lines source = Lines::written({Phrase("walk with me, {n}?"), Phrase("{n}, {n}, a walk")}, [] {
        return QStringList{};
    });
    memory.said(QStringLiteral("walk with me, {n}?"));
    EXPECT_EQ(shush.fresh(source, QStringLiteral("ada")), QStringLiteral("ada, ada, a walk"));
    // Every line said lately: still a line, recorded as said again.
    EXPECT_EQ(shush.fresh(source, QStringLiteral("ada")), QStringLiteral("walk with me, ada?"));
    EXPECT_EQ(memory.said().last(), QStringLiteral("walk with me, {n}?"));
    EXPECT_EQ(memory.said().size(), 2);

    EXPECT_EQ(shush.fresh(Lines(), QStringLiteral("ada")), std::nullopt);
    EXPECT_EQ(memory.said().size(), 2);
}
