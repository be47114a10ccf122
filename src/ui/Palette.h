#pragma once
#include "ui/Color.h"

#include <QString>

#include <optional>
#include <span>

// One of the named colour sets of the interface: fourteen roles, each a light/dark pair.
// Palettes are made once and never rebuilt; the appearance is picked inside each colour.
class Palette {
public:
    QString id;    // stored under "palette"
    QString name;  // display name, English, capitalised
    Color background, card, border, divider, track, text, secondary, tertiary, accent, accentSoft,
        highlight, highlightSoft, clickLeft, clickRight;

    Color overdue() const;  // the tiredness meter's highest level
    Color weary() const;    // and the one below it

    static const Palette& classic();
    static const Palette& classicMint();
    static const Palette& graphite();
    static const Palette& paper();
    static const Palette& cream();
    static const Palette& mint();
    static const Palette& sky();
    static const Palette& sunset();
    static const Palette& grape();
    static const Palette& mango();
    static const Palette& electric();
    static const Palette& peach();
    static const Palette& lilac();

    // The thirteen palettes in the order the settings screen shows them.
    static std::span<const Palette> all();
    // The palette with exactly this id, else mint.
    static const Palette& named(const QString& id);
    // The palette a stored choice marks as chosen: the one it names, mint when nothing is stored,
    // and none for a name of no palette (the interface is drawn in mint then, but mint was not chosen).
    static const Palette* chosen(const std::optional<QString>& stored);

    bool operator==(const Palette& other) const { return id == other.id; }
};

// Colours that are the same in every palette.
namespace FixedColors {
inline constexpr Color green{0x3B8A5A, 0x6CC08C};  // good news
inline constexpr Color red{0xC2402F, 0xEB6D5C};    // bad news, errors

inline constexpr Color rarityCommon{0x6F7B87, 0xA3ADB8};
inline constexpr Color rarityRare{0x2F7BE0, 0x5B9BF0};
inline constexpr Color rarityEpic{0x8E44D6, 0xB27AF0};
inline constexpr Color rarityLegendary{0xC98F00, 0xF2BE3A};  // also the gold of points

inline constexpr Color paintGlove{0xF2C230, 0xE6B427};
inline constexpr Color paintCuff{0xD9A21E, 0xC8921A};
inline constexpr Color paintMetal{0xAAB4BE, 0x9AA6B2};
inline constexpr Color paintMetalDark{0x4A5560, 0x3C4650};
inline constexpr Color paintGoldSkin{0xE8B830, 0xF0C040};
inline constexpr Color paintWool{0xD9534F, 0xE2675E};
inline constexpr Color paintWoolDark{0xB84440, 0xC4544D};
inline constexpr Color paintPompom{0xE9D5B5, 0xF0E4D0};
inline constexpr Color paintCrumb{0xE0A040, 0xD99A3A};
inline constexpr Color paintPixel{0x7A5CF0, 0x8F76F5};
inline constexpr Color paintSheet{0xF6F6FA, 0xE9E9F1};
inline constexpr Color paintMarble{0xEDE9E2, 0xDCD7CE};
inline constexpr Color paintMarbleDark{0xCFC8BC, 0xBEB6A9};
}
