#include "activity/Typing.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeRandom.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace {

// A deck holding only the English text of the first new-best line.
Words::KeptReader firstLineOnly()
{
    return [] {
        Words::Deck deck;
        deck.build = QStringLiteral("test");
        deck.said = QHash<QString, QString>{{QStringLiteral("29b15eaef32b33c6"), QStringLiteral("{0} wpm! Your best was {1}.")}};
        deck.saidIn = QStringLiteral("en");
        return std::optional<Words::Deck>(deck);
    };
}

} // namespace

TEST(Typing, SpeedTextsInEnglish)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("language"), QStringLiteral("en"));
    Translations translations;
    Words words;
    EXPECT_EQ(Typing::unit(defaults, translations, words), QStringLiteral("wpm"));
    EXPECT_EQ(Typing::text(72, defaults, translations, words), QStringLiteral("72 wpm"));
}

TEST(Typing, NewBestDrawsALineAndIsEmptyWhenTheDeckLacksIt)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("mascotLanguage"), QStringLiteral("en"));
    Words words(firstLineOnly());
    platform::fake::FakeRandom first({0.0});
    EXPECT_EQ(Typing::newBest(81, 74, defaults, first, words), QStringLiteral("81 wpm! Your best was 74."));
    platform::fake::FakeRandom last({0.99});
    EXPECT_EQ(Typing::newBest(81, 74, defaults, last, words), QString());
}
