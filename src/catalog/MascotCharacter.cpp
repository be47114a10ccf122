#include "catalog/MascotCharacter.h"

#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

namespace Mascot {
namespace {
constexpr std::array<const char*, characterCount> rawValues{
    "razare", "indy", "whorl", "capper", "pinky", "polly", "knox", "rubbie", "tiny", "gramps",
    "inky", "robo", "goldie", "gummy", "purl", "crumb", "pixel", "boo", "marble"};
constexpr std::array<const char*, characterCount> kinds{
    "a thumb", "an index finger", "a fingerprint", "keycap hat", "a little finger", "painted nails",
    "all knuckle", "a rubber glove", "a baby's finger", "an old finger", "tattoos, black polish",
    "a robot finger", "solid gold", "a gummy sweet", "a knitted finger puppet", "a fish finger",
    "eight-bit", "a finger in a sheet", "a marble statue"};
} // namespace

const std::array<MascotCharacter, characterCount>& allCharacters()
{
    static const auto all = [] {
        std::array<MascotCharacter, characterCount> cases{};
        for (int i = 0; i < characterCount; ++i)
            cases[size_t(i)] = MascotCharacter(i);
        return cases;
    }();
    return all;
}

QString rawValue(MascotCharacter character)
{
    return QString::fromLatin1(rawValues[size_t(character)]);
}

std::optional<MascotCharacter> characterFromRaw(const QString& raw)
{
    for (int i = 0; i < characterCount; ++i)
        if (raw == QLatin1String(rawValues[size_t(i)]))
            return MascotCharacter(i);
    return std::nullopt;
}

QString written(MascotCharacter character)
{
    QString name = rawValue(character);
    name[0] = name[0].toUpper();
    return name;
}

QString englishKind(MascotCharacter character)
{
    return QString::fromUtf8(kinds[size_t(character)]);
}

QString kind(MascotCharacter character, const platform::Defaults& defaults, Translations& translations,
             Words& words)
{
    return translated(Phrase::literal(englishKind(character)), Language::interface(defaults), translations,
                      words);
}

} // namespace Mascot
