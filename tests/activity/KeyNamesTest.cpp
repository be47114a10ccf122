#include "activity/KeyNames.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeKeyLayout.h"

#include "text/Rendering.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <gtest/gtest.h>

namespace {

QHash<int, QString> usLayout()
{
    return {{0, QStringLiteral("a")}, {6, QStringLiteral("z")}, {16, QStringLiteral("y")}, {83, QStringLiteral("1")},
            {50, QStringLiteral("`")}};
}

struct KeyNamesTest : ::testing::Test {
    platform::fake::FakeKeyLayout layout;
    QString language = QStringLiteral("en");
    // A translation table of two phrases, as the text layer would give it.
    KeyNames names{layout, [this] { return language; },
                   [this](const QString& lang, const QString& phrase, const QStringList& values) {
                       static const QHash<QString, QString> german{
                           {QStringLiteral("Space"), QStringLiteral("Leertaste")},
                           {QStringLiteral("space"), QStringLiteral("leer")},
                           {QStringLiteral("Key {0}"), QStringLiteral("Taste {0}")}};
                       const QString translated = lang == QStringLiteral("de") ? german.value(phrase, phrase) : phrase;
                       return Translations::fill(translated, values);
                   }};
    KeyNamesTest() { layout.setLayout(usLayout()); }
};

} // namespace

TEST_F(KeyNamesTest, FixedKeys)
{
    EXPECT_EQ(names.cap(49), QString());
    EXPECT_EQ(names.name(49), QStringLiteral("Space"));
    EXPECT_EQ(names.shortLabel(49), QStringLiteral("space"));
    // The modifiers are named by the keys that play their roles on a PC keyboard.
    EXPECT_EQ(names.cap(54), QStringLiteral("ctrl"));
    EXPECT_EQ(names.cap(55), QStringLiteral("ctrl"));
    EXPECT_EQ(names.name(54), QStringLiteral("Right Ctrl"));
    EXPECT_EQ(names.name(55), QStringLiteral("Ctrl"));
    EXPECT_EQ(names.shortLabel(54), QStringLiteral("right ctrl"));
    EXPECT_EQ(names.shortLabel(55), QStringLiteral("ctrl"));
    EXPECT_EQ(names.name(58), QStringLiteral("Alt"));
    EXPECT_EQ(names.name(62), QStringLiteral("Right Super"));
    EXPECT_EQ(names.name(51), QStringLiteral("Backspace"));
    EXPECT_EQ(names.name(117), QStringLiteral("Delete"));
    EXPECT_EQ(names.cap(114), QStringLiteral("insert"));
    for (int code : {122, 90}) {
        const QString f = code == 122 ? QStringLiteral("F1") : QStringLiteral("F20");
        EXPECT_EQ(names.cap(code), f);
        EXPECT_EQ(names.name(code), f);
        EXPECT_EQ(names.shortLabel(code), f);
    }
    EXPECT_EQ(names.cap(117), QStringLiteral("⌦"));
    EXPECT_EQ(names.shortLabel(123), QStringLiteral("←"));
}

TEST_F(KeyNamesTest, CharacterKeysFollowTheLayout)
{
    EXPECT_EQ(names.cap(0), QStringLiteral("a"));
    EXPECT_EQ(names.name(83), QStringLiteral("Keypad 1"));
    EXPECT_EQ(names.shortLabel(83), QStringLiteral("num 1"));
    EXPECT_EQ(names.cap(6), QStringLiteral("z"));
    layout.setLayout({{0, QStringLiteral("q")}, {6, QStringLiteral("w")}}, true);  // AZERTY
    EXPECT_EQ(names.cap(0), QStringLiteral("q"));
    EXPECT_EQ(names.name(6), QStringLiteral("w"));
    const int reads = layout.reads;
    names.cap(0);
    EXPECT_EQ(layout.reads, reads);  // cached until the layout changes
}

TEST_F(KeyNamesTest, UnknownCodesAndAMissingLayout)
{
    EXPECT_EQ(names.cap(200), QString());
    EXPECT_EQ(names.name(200), QStringLiteral("Key 200"));
    EXPECT_EQ(names.shortLabel(200), QStringLiteral("#200"));
    layout.setLayout({});
    EXPECT_EQ(names.cap(0), QString());
    EXPECT_EQ(names.name(0), QStringLiteral("Key 0"));
    EXPECT_EQ(names.shortLabel(0), QStringLiteral("#0"));
    const int reads = layout.reads;
    names.cap(0);
    EXPECT_GT(layout.reads, reads);  // nothing cached: the next call asks again
}

TEST_F(KeyNamesTest, AKeyThatTypesNothingTakesTheLayoutsNameForIt)
{
    layout.setKeyNames({{110, QStringLiteral("Menu")}, {72, QStringLiteral("Audio Raise Volume")}});
    EXPECT_EQ(names.name(110), QStringLiteral("Menu"));
    EXPECT_EQ(names.shortLabel(72), QStringLiteral("Audio Raise Volume"));
    EXPECT_EQ(names.shortLabel(52), QStringLiteral("#52"));  // a key the layout does not know keeps its number
}

TEST_F(KeyNamesTest, NamesFollowTheInterfaceLanguageButCapsDoNot)
{
    language = QStringLiteral("de");
    EXPECT_EQ(names.name(49), QStringLiteral("Leertaste"));
    EXPECT_EQ(names.shortLabel(49), QStringLiteral("leer"));
    EXPECT_EQ(names.name(200), QStringLiteral("Taste 200"));
    EXPECT_EQ(names.name(36), QStringLiteral("Return"));  // no translation: English
    EXPECT_EQ(names.cap(49), QString());
    EXPECT_EQ(names.cap(36), QStringLiteral("return"));
    language = QStringLiteral("en");
    EXPECT_EQ(names.name(49), QStringLiteral("Space"));
}

TEST(KeyNamesText, RendersThroughTheTranslationTablesInTheInterfaceLanguage)
{
    platform::fake::FakeKeyLayout layout;
    layout.setLayout({{83, QStringLiteral("1")}});
    platform::Defaults defaults;
    Translations translations;
    Words words;
    KeyNames names(layout, defaults, translations, words);
    EXPECT_EQ(names.name(49), QStringLiteral("Space"));
    EXPECT_EQ(names.name(83), QStringLiteral("Keypad 1"));
    EXPECT_EQ(names.name(200), QStringLiteral("Key 200"));
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(names.name(200), translated(Phrase::of("Key ", QStringLiteral("200")), Language::german, translations, words));
    EXPECT_FALSE(names.name(49).isEmpty());
}

// What a layout types on a key is a value: a brace in it is never read as a placeholder, with or
// without the text layer behind the names.
TEST(KeyNamesText, ALayoutCharacterThatLooksLikeAPlaceholderStaysLiteral)
{
    platform::fake::FakeKeyLayout layout;
    platform::Defaults defaults;
    Translations translations;
    Words words;
    KeyNames plain(layout);
    KeyNames rendered(layout, defaults, translations, words);
    for (const QString& character : {QStringLiteral("{1}"), QStringLiteral("{0}"), QStringLiteral("{"), QStringLiteral("}{")}) {
        layout.setLayout({{83, character}, {0, character}});
        for (const KeyNames* names : {&plain, &rendered}) {
            EXPECT_EQ(names->name(83), QStringLiteral("Keypad ") + character) << character.toStdString();
            EXPECT_EQ(names->name(0), character);
            EXPECT_EQ(names->shortLabel(83), QStringLiteral("num ") + character);
        }
    }
}
