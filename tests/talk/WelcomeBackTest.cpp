// The launch's greeting, spoken durations, the bedtime test and the welcome-back wording of a length.
#include "talk/WelcomeBack.h"

#include "ChatRig.h"

#include <gtest/gtest.h>

namespace greetingtest {

// A deck with English and Turkish texts for the greetings; the days greetings take their number.
Words::Deck greetings()
{
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.saidIn = QStringLiteral("en");
    deck.said = QHash<QString, QString>{
        {"b4613eab1d43eb91", "back already"}, {"5994bbfa72febcfc", "döndün bile"},
        {"fa3f3779737718ae", "{0} days!"},    {"c06bc5ef0086b5f8", "{0} gün!"},
    };
    return deck;
}

// Settings in which the app was last seen `away` seconds before `now`.
struct LastSeen {
    LastSeen(std::optional<double> away, const QDateTime& now)
    {
        if (away)
            defaults.set(platform::keys::mascotLastSeen, now.addMSecs(-qint64(*away * 1000)));
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
    }
    platform::Defaults defaults;
};

// A chat made on a memory that last saw the app `away` seconds before this launch.
struct Launch : chattest::ChatParts {
    explicit Launch(std::optional<double> away) : last(away, clock.now()) {}
    LastSeen last;
    platform::Defaults& seen = last.defaults;
    MascotMemory launched{clock, seen};
    ChatLine greeter{{random, clock, seen, words, fmt, launched, workdayOnly, settings, inventory, neighbours, social}};
};

std::optional<QString> greet(std::optional<double> away, bool withDeck = true)
{
    Launch launch(away);
    if (withDeck)
        launch.words.install(greetings());
    return launch.greeter.welcomeBack();
}

} // namespace greetingtest

TEST(WelcomeBackGreeting, OnceAfterAShortAbsenceOrDaysAway)
{
    using greetingtest::greet;
    struct Row {
        double away;
        std::optional<QString> line;
    };
    const Row rows[] = {
        {5.0, std::nullopt},       {5.5, "back already"},       {899, "back already"},
        {900, std::nullopt},       {172799, std::nullopt},      {172800, "2 days!"},
        {10 * 86400 + 5, "10 days!"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(greet(row.away), row.line) << row.away;
    EXPECT_EQ(greet(std::nullopt), std::nullopt);
}

TEST(WelcomeBackGreeting, TheFirstLookSpendsItEvenWithoutAText)
{
    greetingtest::Launch launch(60);
    EXPECT_EQ(launch.greeter.welcomeBack(), std::nullopt);  // no deck: no text
    launch.words.install(greetingtest::greetings());
    EXPECT_EQ(launch.greeter.welcomeBack(), std::nullopt);  // spent

    greetingtest::Launch first(std::nullopt);  // no sighting stored: nothing to look at, nothing spent
    EXPECT_EQ(first.greeter.welcomeBack(), std::nullopt);
    EXPECT_EQ(first.greeter.welcomeBack(), std::nullopt);
}

TEST(WelcomeBackGreeting, InTurkish)
{
    greetingtest::Launch launch(3 * 86400);
    launch.seen.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    launch.words.install(greetingtest::greetings());
    EXPECT_EQ(launch.greeter.welcomeBack(), "3 gün!");
}

TEST(SpokenDurations, AtTheirEdges)
{
    Words words;
    const std::pair<int, const char*> english[] = {{59, "59 minutes"}, {60, "an hour"}, {89, "an hour"},
                                                   {90, "2 hours"},    {150, "3 hours"}};
    const std::pair<int, const char*> turkish[] = {{59, "59 dakika"}, {60, "1 saat"}, {89, "1 saat"},
                                                   {90, "2 saat"},    {150, "3 saat"}};
    for (const auto& [minutes, text] : english)
        EXPECT_EQ(Talk::spoken(minutes, Language::english, words), text) << minutes;
    for (const auto& [minutes, text] : turkish)
        EXPECT_EQ(Talk::spoken(minutes, Language::turkish, words), text) << minutes;
}

TEST(PastYourBedtime, FromTheLearnedWindow)
{
    const SleepWindow tenNights{1380, 420, 10, std::nullopt};
    const SleepWindow threeNights{1380, 420, 3, std::nullopt};
    const std::pair<int, bool> rows[] = {{0, true}, {1410, false}, {419, true}, {420, false}, {1439, false}, {720, false}};
    for (const auto& [minute, past] : rows) {
        EXPECT_EQ(Talk::pastYourBedtime(minute, tenNights), past) << minute;
        EXPECT_TRUE(Talk::pastYourBedtime(minute, threeNights)) << minute;
        EXPECT_TRUE(Talk::pastYourBedtime(minute, std::nullopt)) << minute;
    }
}

TEST(WelcomeBackLength, ToTheNearestFiveMinutes)
{
    Words words;
    const std::pair<int, const char*> english[] = {{2, "0 minutes"},          {57, "55 minutes"},
                                                   {58, "1 hour"},            {62, "1 hour"},
                                                   {63, "1 hour 5 minutes"},  {118, "2 hours"},
                                                   {148, "2 hours 30 minutes"}};
    for (const auto& [minutes, text] : english)
        EXPECT_EQ(WelcomeBack::length(minutes, Language::english, words), text) << minutes;
    EXPECT_EQ(WelcomeBack::length(148, Language::turkish, words), "2 saat 30 dakika");
    EXPECT_EQ(WelcomeBack::length(63, Language::turkish, words), "1 saat 5 dakika");
}
