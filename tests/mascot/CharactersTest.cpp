#include "catalog/MascotCharacter.h"

#include "MascotTestSupport.h"

namespace {

struct CharacterRow {
    const char* raw;
    const char* written;
    const char* kind;
};

// The whole cast, in its fixed order.
const CharacterRow cast[] = {
    {"razare", "Razare", "a thumb"},
    {"indy", "Indy", "an index finger"},
    {"whorl", "Whorl", "a fingerprint"},
    {"capper", "Capper", "keycap hat"},
    {"pinky", "Pinky", "a little finger"},
    {"polly", "Polly", "painted nails"},
    {"knox", "Knox", "all knuckle"},
    {"rubbie", "Rubbie", "a rubber glove"},
    {"tiny", "Tiny", "a baby's finger"},
    {"gramps", "Gramps", "an old finger"},
    {"inky", "Inky", "tattoos, black polish"},
    {"robo", "Robo", "a robot finger"},
    {"goldie", "Goldie", "solid gold"},
    {"gummy", "Gummy", "a gummy sweet"},
    {"purl", "Purl", "a knitted finger puppet"},
    {"crumb", "Crumb", "a fish finger"},
    {"pixel", "Pixel", "eight-bit"},
    {"boo", "Boo", "a finger in a sheet"},
    {"marble", "Marble", "a marble statue"},
};

class Characters : public mascottest::InterfaceTexts {};

TEST_F(Characters, TheCastInOrderWithNamesAndKinds)
{
    speak("en");
    ASSERT_EQ(std::size(cast), size_t(Mascot::characterCount));
    ASSERT_EQ(Mascot::allCharacters().size(), std::size(cast));
    for (size_t i = 0; i < std::size(cast); ++i) {
        const MascotCharacter character = Mascot::allCharacters()[i];
        SCOPED_TRACE(cast[i].raw);
        EXPECT_EQ(Mascot::rawValue(character), QLatin1String(cast[i].raw));
        EXPECT_EQ(Mascot::characterFromRaw(QLatin1String(cast[i].raw)), character);
        EXPECT_EQ(Mascot::written(character), QLatin1String(cast[i].written));
        EXPECT_EQ(Mascot::kind(character, defaults, translations, words), QString::fromUtf8(cast[i].kind));
    }
}

TEST_F(Characters, RawValuesAreExact)
{
    for (const char* text : {"Razare", " razare", "razare ", "", "RAZARE", "character.razare"})
        EXPECT_EQ(Mascot::characterFromRaw(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST_F(Characters, KindFollowsTheInterfaceLanguageAtEveryRead)
{
    write("de.json", R"({"tattoos, black polish": "Tattoos, schwarzer Lack"})");
    write("tr.json", R"({"a thumb": "IŞIK parmak"})");
    speak("de");
    EXPECT_EQ(Mascot::kind(MascotCharacter::inky, defaults, translations, words),
              QStringLiteral("Tattoos, schwarzer Lack"));
    // A description the table lacks stays English; the name is never translated.
    EXPECT_EQ(Mascot::kind(MascotCharacter::boo, defaults, translations, words), QStringLiteral("a finger in a sheet"));
    EXPECT_EQ(Mascot::written(MascotCharacter::boo), QStringLiteral("Boo"));
    speak("tr");
    EXPECT_EQ(Mascot::kind(MascotCharacter::razare, defaults, translations, words),
              QStringLiteral("ışık parmak"));
    speak("en");
    EXPECT_EQ(Mascot::kind(MascotCharacter::inky, defaults, translations, words),
              QStringLiteral("tattoos, black polish"));
}

TEST_F(Characters, AnUnknownLanguageMeansTheSystemLanguage)
{
    write("de.json", R"({"a thumb": "ein Daumen"})");
    const texttest::EnvGuard language("LANGUAGE", "de_DE");
    speak("Deutsch");
    EXPECT_EQ(Mascot::kind(MascotCharacter::razare, defaults, translations, words), QStringLiteral("ein Daumen"));
    defaults.remove(QStringLiteral("language"));
    EXPECT_EQ(Mascot::kind(MascotCharacter::razare, defaults, translations, words), QStringLiteral("ein Daumen"));
}

} // namespace
