#include "mascot/MascotCharacter.h"

namespace Mascot {
namespace {
constexpr std::array<const char*, characterCount> rawValues{
    "razare", "indy", "whorl", "capper", "pinky", "polly", "knox", "rubbie", "tiny", "gramps",
    "inky", "robo", "goldie", "gummy", "purl", "crumb", "pixel", "boo", "marble"};
}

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

} // namespace Mascot
