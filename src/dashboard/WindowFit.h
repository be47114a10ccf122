#pragma once
#include <QRect>

#include <optional>

// The dashboard's height fitted to the screen when it is shown: at most the wanted height, at most
// the screen's free height, top edge kept, pulled up so it never reaches below the free area.
namespace WindowFit {
inline constexpr int wantedHeight = 920;
// The new frame, or none when the window is within a pixel of the target already.
std::optional<QRect> fitted(const QRect& window, const QRect& available, int wanted = wantedHeight);
}
