#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class InterfaceText;

// How rare a collectible is; the order is the order of worth.
enum class Rarity : std::uint8_t { common, rare, epic, legendary };

namespace rarity {
inline constexpr std::array<Rarity, 4> allCases{Rarity::common, Rarity::rare, Rarity::epic, Rarity::legendary};
QString rawName(Rarity rarity);  // "common" ... "legendary"
std::optional<Rarity> fromRawValue(int raw);
QString name(Rarity rarity, const InterfaceText& text);  // "Common" ... in the interface language
} // namespace rarity
