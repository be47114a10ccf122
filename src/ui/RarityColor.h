#pragma once
#include "catalog/Rarity.h"
#include "ui/Color.h"

#include <array>

namespace rarity {

// A rarity's colour, following the appearance.
constexpr Color color(Rarity rarity)
{
    constexpr std::array<Color, 4> colors{Color{0x6F7B87, 0xA3ADB8}, Color{0x2F7BE0, 0x5B9BF0},
                                          Color{0x8E44D6, 0xB27AF0}, Color{0xC98F00, 0xF2BE3A}};
    return colors[size_t(rarity)];
}

} // namespace rarity
