#pragma once
#include <QRect>

#include <optional>

// The dashboard's frame fitted to the screen when it is shown: at most the wanted height and at
// most the screen's free area, top edge kept where it can be, pulled up so it never reaches below
// the free area and pushed down or aside so the title bar never lies outside it.
namespace WindowFit {
inline constexpr int wantedHeight = 920;
// The new frame, or none when the frame is within a pixel of the target already.
std::optional<QRect> fitted(const QRect& frame, const QRect& available, int wanted = wantedHeight);
}
