#pragma once
#include "games/HideAndSeek.h"

#include <QRectF>

#include <functional>
#include <optional>

// Where the mascot of the hide-and-seek game is drawn and which part of it shows: a small figure
// that sticks out from behind an edge of a frame (a tab's area peeks in from the window's edges),
// tilted a little, or that has come fully out and stands on the frame. Plain geometry in the
// coordinates of the layer the figure lies on, y growing downwards.
namespace Peeking {

struct Figure {
    HideAndSeek::Spot spot;
    QRectF rect;    // the frame the spot belongs to
    QRectF window;  // the whole layer
    double size = 24;
    bool out = false;
    bool operator==(const Figure&) const = default;
};

// The figure's square in the layer.
QRectF place(const Figure& figure);
// The part of the square that shows, in the square's own coordinates.
QRectF visible(const Figure& figure);
// Degrees about the square's bottom centre, clockwise.
double tilt(const Figure& figure);
// The part that takes the click, in the square's own coordinates: what shows, grown by 6 on
// every side; the whole square once the figure is out.
QRectF clickArea(const Figure& figure);
// The speech bubble goes to the figure's left, its tail on the right, when the figure stands in
// the right part of the layer.
bool onRight(const Figure& figure);

// What the layer over the dashboard draws for a moment of the game: the figure, what it says, and
// whether it celebrates. The frames come from the views that lend them, in the layer's
// coordinates; a frame not on screen is none.
struct Shown {
    Figure figure;
    std::optional<QString> line;
    bool celebrating = false;
    bool operator==(const Shown&) const = default;
};
struct Frames {
    QRectF window;
    DashboardTab tab = DashboardTab::activity;  // the tab on screen
    std::function<std::optional<QRectF>(HidingPlace)> place;
    std::function<std::optional<QRectF>(HidingNook)> nook;
};
std::optional<Shown> shown(const HideAndSeek::Round& round, const Frames& frames);

// The figure's sizes: hiding; out in the window; out in a nook.
inline constexpr double hidingSize = 24;
inline constexpr double outSize = 46;
inline constexpr double nookOutSize = 40;

} // namespace Peeking
