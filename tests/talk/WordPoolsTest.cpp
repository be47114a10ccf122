// The word pools that name a friend: the trip lines and the lines for a visit let in while the
// mascot was shushed, with an empty deck and with the fixture deck.
#include "talk/QuietVisitWords.h"
#include "talk/TripWords.h"

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include "SocialRig.h"

namespace wordpoolstest {

struct Pools : ::testing::Test {
    Pools()
    {
        defaults.set(platform::keys::language, QStringLiteral("en"));
        defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
        Words::Deck empty;
        empty.build = Words::build();
        words.install(empty);
    }
    void fixture(std::optional<Language> dealt = std::nullopt) { words.install(socialtest::fixtureDeck(dealt)); }
    static qsizetype emptyCount(const QStringList& lines) { return lines.count(QString()); }

    platform::Defaults defaults;
    Translations translations{testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")};
    Words words;
    TripWords trips{defaults, translations, words};
    QuietVisitWords visits{defaults, words};
    const SocialTalk::Name ayla{QStringLiteral("Ayla"), Language::english};
};

TEST_F(Pools, AwayWithAnEmptyDeckKeepsItsWrittenLinesInPlace)
{
    const QStringList turkish = trips.away(ayla, true);
    ASSERT_EQ(turkish.size(), 18);
    EXPECT_EQ(emptyCount(turkish), 17);
    EXPECT_EQ(turkish[12], "maskotun ayla'da, hemen döner");

    const QStringList english = trips.away(ayla, false);
    ASSERT_EQ(english.size(), 18);
    EXPECT_EQ(emptyCount(english), 13);
    EXPECT_EQ(english[1], "visiting ayla, back soon");
    EXPECT_EQ(english[3], "away at ayla's, saying hi");
    EXPECT_EQ(english[5], "dropping in on ayla. be right back");
    EXPECT_EQ(english[12], "popped over to ayla's, back shortly");
    EXPECT_EQ(english[14], "on tour at ayla's. one show only");

    EXPECT_EQ(trips.held(ayla, QStringLiteral("9:30 PM"), false), QStringList{});
    EXPECT_EQ(trips.held(ayla, QStringLiteral("9:30 PM"), true), QStringList(24, QString()));
    EXPECT_EQ(visits.letIn(ayla, false), QStringList{});
    EXPECT_EQ(visits.letIn(ayla, true), QStringList(44, QString()));
}

TEST_F(Pools, AwayFollowsTheInterfaceLanguage)
{
    fixture();
    EXPECT_EQ(trips.away(ayla), trips.away(ayla, false));
    EXPECT_EQ(trips.away(ayla).first(), "trip out 1 ayla's");
    defaults.set(platform::keys::language, QStringLiteral("tr"));
    EXPECT_EQ(trips.away(ayla), trips.away(ayla, true));
    EXPECT_EQ(trips.away(ayla).first(), "yolda 1 ayla'nın");
    EXPECT_EQ(trips.away(ayla)[1], "yolda 2 ayla'ya");

    defaults.set(platform::keys::language, QStringLiteral("de"));
    const Translations::Table& german = translations.table(Language::german);
    const QStringList expected{
        Translations::fill(german.value(QStringLiteral("visiting {0}, back soon")), {"ayla"}),
        Translations::fill(german.value(QStringLiteral("your mascot's with {0} right now")), {"ayla"}),
        Translations::fill(german.value(QStringLiteral("delivering your hello to {0}")), {"ayla"}),
        Translations::fill(german.value(QStringLiteral("saying hi to {0}, back in a bit")), {"ayla"})};
    EXPECT_EQ(trips.away(ayla), expected);
    EXPECT_EQ(emptyCount(expected), 0);
    EXPECT_FALSE(expected.first().startsWith(QStringLiteral("visiting")));
}

TEST_F(Pools, HeldAndBackWithTheFixtureDeck)
{
    fixture();
    const QStringList heldTurkish = trips.held(ayla, QStringLiteral("21:30"), true);
    ASSERT_EQ(heldTurkish.size(), 24);
    EXPECT_EQ(heldTurkish[0], "bekliyor 1 ayla 21:30");
    EXPECT_EQ(heldTurkish[7], "bekliyor 8 21:30 ayla'nın");
    EXPECT_EQ(heldTurkish[17], "bekliyor 18 21:30 ayla'yı");
    EXPECT_EQ(heldTurkish[19], "bekliyor 20 ayla'yla 21:30");

    const QStringList held = trips.held(ayla, QStringLiteral("9:30 PM"), false);
    ASSERT_EQ(held.size(), 23);
    EXPECT_EQ(held[1], "held 2 ayla's 9:30 PM");
    EXPECT_EQ(held[8], "held 9 9:30 PM ayla's ayla's");  // the possessive fills both places
    // The time text goes in as it is, empty too.
    EXPECT_EQ(trips.held(ayla, QString(), false)[0], "held 1 ayla ");

    const QStringList back = trips.back(ayla, false);
    ASSERT_EQ(back.size(), 117);
    EXPECT_EQ(back[0], "home again 1 ayla");
    EXPECT_EQ(back[1], "home again 2 ayla's");
    EXPECT_EQ(back[2], "home again 3");
    const QStringList backTurkish = trips.back(ayla, true);
    ASSERT_EQ(backTurkish.size(), 118);
    EXPECT_EQ(backTurkish[0], "döndüm 1 ayla'ya");
    EXPECT_EQ(emptyCount(backTurkish), 0);
}

TEST_F(Pools, LetInWithItsFormsInPlace)
{
    fixture();
    const QStringList turkish = visits.letIn(ayla, true);
    ASSERT_EQ(turkish.size(), 44);
    for (const int place : {2, 5, 8, 9, 14, 22, 26, 27, 28, 29, 37})
        EXPECT_TRUE(turkish[place - 1].endsWith(QStringLiteral(" ayla'nın"))) << place;
    for (const int place : {3, 6, 12, 17, 18, 25, 33, 34, 40, 43, 44})
        EXPECT_TRUE(turkish[place - 1].endsWith(QStringLiteral(" ayla'dan"))) << place;
    for (const int place : {10, 13, 30, 35, 42})
        EXPECT_FALSE(turkish[place - 1].contains(QStringLiteral("ayla"))) << place;

    const QStringList english = visits.letIn(ayla, false);
    ASSERT_EQ(english.size(), 44);
    EXPECT_EQ(english[0], "let in 1 ayla");
    EXPECT_EQ(english[4], "let in 5 ayla's");

    // A dealt language puts in the bare name, and has only the lines it translates.
    fixture(Language::german);
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
    EXPECT_EQ(visits.letIn(ayla, false),
              (QStringList{"ayla war zu Besuch", "ich habe ayla Maskottchen hereingelassen"}));
    EXPECT_EQ(trips.back(ayla, false), (QStringList{"wieder da von ayla", "zurück aus dem Haus von ayla"}));
}

TEST_F(Pools, ANicknameIsNeverReadAsAPlaceholder)
{
    fixture();
    const SocialTalk::Name odd{QStringLiteral("{1}%1"), Language::english};
    EXPECT_EQ(trips.held(odd, QStringLiteral("21:30"), true)[0], "bekliyor 1 {1}%1 21:30");
    EXPECT_EQ(trips.held(odd, QStringLiteral("21:30"), false)[0], "held 1 {1}%1 21:30");
    EXPECT_EQ(trips.held(odd, QStringLiteral("{0}"), false)[0], "held 1 {1}%1 {0}");
    EXPECT_EQ(trips.away(odd, false)[1], "visiting {1}%1, back soon");
    EXPECT_EQ(visits.letIn(odd, false)[4], "let in 5 {1}%1's");
    defaults.set(platform::keys::language, QStringLiteral("de"));
    EXPECT_TRUE(trips.away(odd).first().contains(QStringLiteral("{1}%1")));
}

} // namespace wordpoolstest
