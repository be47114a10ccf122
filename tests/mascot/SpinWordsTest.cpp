#include "mascot/ShotWords.h"
#include "mascot/SpinWords.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace {

struct SpinTest : ::testing::Test {
    platform::Defaults defaults;
    Words words;

    void speak(const char* language) { defaults.set(platform::keys::mascotLanguage, QString::fromLatin1(language)); }
    // A deck with a text for each of the keys, "<key> {0}": a line that takes the count shows it.
    void deal(const QStringList& keys)
    {
        Words::Deck deck;
        QHash<QString, QString> said;
        for (const QString& key : keys)
            said.insert(key, key + QStringLiteral(" {0}"));
        deck.said = said;
        deck.saidIn = QStringLiteral("en");
        words.install(deck);
    }
    static qsizetype carrying(const QStringList& lines, int count)
    {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const QString& line) { return line.endsWith(QStringLiteral(" %1").arg(count)); });
    }
};

} // namespace

// The any-spin lines, then 12 for one spin, 12 for two, 12 + 4 from three on; those for two or
// more carry the count.
TEST_F(SpinTest, CountsChooseTheLinesAfterTheAnySpinOnes)
{
    const struct {
        int spins;
        qsizetype countLines;
        qsizetype carryingCount;
    } rows[] = {{1, 12, 0}, {2, 12, 12}, {3, 16, 16}, {7, 16, 16}, {0, 12, 0}};

    // Turkish keeps a place for every line, "" where the deck lacks it.
    for (const auto& row : rows)
        EXPECT_EQ(SpinWords::canSpin(row.spins, true, words, defaults), QStringList(52 + row.countLines, QString()))
            << row.spins;

    deal(SpinWords::deckKeys());
    speak("en");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spins);
        const QStringList turkish = SpinWords::canSpin(row.spins, true, words, defaults);
        EXPECT_EQ(turkish.size(), 52 + row.countLines);
        EXPECT_EQ(turkish.first(), QStringLiteral("7cbebfbbbf79d21a {0}"));
        EXPECT_EQ(carrying(turkish, row.spins), row.carryingCount);
        const QStringList english = SpinWords::canSpin(row.spins, false, words, defaults);
        EXPECT_EQ(english.size(), 50 + row.countLines);
        EXPECT_EQ(english.first(), QStringLiteral("78a2c718dc95fc02 {0}"));
        EXPECT_EQ(carrying(english, row.spins), row.carryingCount);
        EXPECT_EQ(carrying(english.mid(50), row.spins), row.carryingCount) << "count lines come after the any-spin ones";
    }
    EXPECT_TRUE(SpinWords::canSpin(2, false, words, defaults).contains(QStringLiteral("4cc43db9c382383c 2")));
    EXPECT_TRUE(SpinWords::canSpin(1, true, words, defaults).contains(QStringLiteral("131b41ec3efd2c2e {0}")));
    EXPECT_TRUE(SpinWords::canSpin(3, true, words, defaults).contains(QStringLiteral("55df3f3244ea5534 3")));
}

TEST_F(SpinTest, LinesTheDeckLacksAreGapsInTurkishAndMissingOtherwise)
{
    deal({QStringLiteral("78a2c718dc95fc02"), QStringLiteral("7cbebfbbbf79d21a"), QStringLiteral("3c431b6514713cc8")});
    speak("en");
    EXPECT_EQ(SpinWords::canSpin(3, false, words, defaults),
              (QStringList{"78a2c718dc95fc02 {0}", "3c431b6514713cc8 3"}));
    const QStringList turkish = SpinWords::canSpin(3, true, words, defaults);
    EXPECT_EQ(turkish.size(), 68);
    EXPECT_EQ(turkish.count(QString()), 67);
}

TEST_F(SpinTest, HotAndSnappedInTheMascotsLanguage)
{
    const QStringList keys = SpinWords::deckKeys() + ShotWords::deckKeys();
    EXPECT_EQ(keys.size(), 50 + 52 + 12 * 4 + 4 * 2 + 44 + 44 + 44 + 45);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << "no key in two pools";

    speak("tr");
    EXPECT_EQ(SpinWords::hot(words, defaults), QStringList(44, QString()));
    EXPECT_EQ(ShotWords::snapped(words, defaults), QStringList(45, QString()));

    deal(keys);
    EXPECT_EQ(SpinWords::hot(words, defaults).first(), QStringLiteral("d20d54d793dfde7a {0}"));
    EXPECT_EQ(ShotWords::snapped(words, defaults).first(), QStringLiteral("1b66e1ad97ec6e58 {0}"));
    speak("en");
    EXPECT_EQ(SpinWords::hot(words, defaults).size(), 44);
    EXPECT_EQ(ShotWords::snapped(words, defaults).first(), QStringLiteral("5ea1f03641116960 {0}"));

    // German from a deck dealt in German: its texts of the English phrases, the rest left out.
    Words::Deck german;
    german.language.emplace(QStringLiteral("de"));
    german.phrases = QHash<QString, QString>{{QStringLiteral("9d683144b4cf7507"), QStringLiteral("heiß heute!")}};
    words.install(german);
    speak("de");
    EXPECT_EQ(SpinWords::hot(words, defaults), QStringList{"heiß heute!"});
}
