#include "mascot/MascotPlaying.h"

namespace Mascot {

double lyingDrop(MascotCharacter character)
{
    // In the order of the characters.
    static constexpr std::array<double, characterCount> drops{4, 16, 0, 6, 20, 12, 0, 5, 17, 9,
                                                              11, 7, 8, 9, 9, 7, 11, 7, 4};
    return drops[size_t(character)];
}

MascotPlaying stillPlaying(MascotAct act, MascotCharacter character)
{
    return {.kind = act, .start = 0, .length = length(act), .side = 1, .size = 1, .aim = {0.6, -0.2},
            .drop = lyingDrop(character)};
}

} // namespace Mascot
