#pragma once
// The small enumerations the friend panel and its composer share; light enough to include anywhere.

#include <optional>

// The friend panel's tabs: "Send", "Stats" (the friend's day) and "Darts".
enum class PanelTab { send, day, darts };

namespace composer {

// What the composer builds for the friend.
enum class Mode { hello, gift };

// The composer's steps; the integers are their raw values.
enum class Step { pick = 0, note = 1, way = 2, place = 3 };

// The step of a raw value; none for any other integer.
constexpr std::optional<Step> stepFromRaw(int raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return Step(raw);
}

} // namespace composer
