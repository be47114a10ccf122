#pragma once
#include <QString>

#include <array>
#include <optional>

// Where on the screen a friend's visiting mascot pops up. A hello carries it by name.
namespace Visitor {

enum class Place { topLeft, top, topRight, left, right, bottomLeft, bottom, bottomRight };

inline constexpr std::array<const char*, 8> placeNames{"topLeft",    "top",    "topRight", "left",
                                                       "right",      "bottomLeft", "bottom", "bottomRight"};

inline QString rawValue(Place place) { return QString::fromLatin1(placeNames[std::size_t(place)]); }

// A hello's place as it came: an absent one, or one that names no place, is the bottom right.
inline Place placeOf(const std::optional<QString>& raw)
{
    if (raw)
        for (std::size_t i = 0; i < placeNames.size(); ++i)
            if (*raw == QLatin1StringView(placeNames[i]))
                return Place(i);
    return Place::bottomRight;
}

} // namespace Visitor
