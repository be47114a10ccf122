#pragma once
#include <QString>

#include <array>
#include <optional>

namespace platform {
class Defaults;
}
class Translations;
class Words;

// The fixed cast of mascot characters. The raw value (the lower-case name) is the only form in
// which a character is stored or sent; the order of the cases is the order of every table by character.
enum class MascotCharacter {
    razare, indy, whorl, capper, pinky, polly, knox, rubbie, tiny, gramps,
    inky, robo, goldie, gummy, purl, crumb, pixel, boo, marble
};

namespace Mascot {

inline constexpr int characterCount = 19;
const std::array<MascotCharacter, characterCount>& allCharacters();
QString rawValue(MascotCharacter character);
std::optional<MascotCharacter> characterFromRaw(const QString& raw);  // exact, case-sensitive
QString written(MascotCharacter character);                          // "Razare": never translated
// The one-line English description ("a thumb"), the translation key of kind().
QString englishKind(MascotCharacter character);
// The description in the interface language, found anew at every call.
QString kind(MascotCharacter character, const platform::Defaults& defaults, Translations& translations,
             Words& words);

} // namespace Mascot
