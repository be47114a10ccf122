#pragma once
#include <QList>
#include <QRectF>

#include <optional>
#include <vector>

// One key of the drawn keyboard, in key units (a standard key is 1 wide).
struct KeySpot {
    int id = 0;                  // its place in its keyboard's list, from 0
    std::optional<int> code;     // nothing for a blank spot
    QList<QRectF> rects;         // one, or two for the ISO Return key
    QRectF bounds() const;
    bool operator==(const KeySpot&) const = default;
};

// The drawn keyboard: a compact keyboard without keypad, 15 by 5.6 units, in its two shapes.
namespace KeyboardLayout {
const std::vector<KeySpot>& ansi();
const std::vector<KeySpot>& iso();
std::vector<KeySpot> build(bool iso);
} // namespace KeyboardLayout
