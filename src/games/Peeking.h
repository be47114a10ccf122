#pragma once
#include "games/HideAndSeek.h"
#include "ui/Motion.h"

#include <QRectF>
#include <QTransform>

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

// The figure as drawn at one moment of a move from one moment of the game to the next: its square
// in the layer, the part of it that shows (in the square's own coordinates) and its tilt.
struct Pose {
    QRectF square;
    QRectF visible;
    double tilt = 0;
    bool operator==(const Pose&) const = default;
};
Pose pose(const Figure& figure);
// `t` of the way from one pose to the other; a lively move passes 1 on the way and comes back.
Pose blend(const Pose& from, const Pose& to, double t);

// How far a figure or a bubble has come in: its scale and its opacity. The figure comes in from
// 0.4 of its size about its bottom centre, the bubble from 0.6 about its bottom corner on the
// figure's side, each fading in as it grows; they leave the same way back.
struct Presence {
    double scale = 1;
    double opacity = 1;
    bool operator==(const Presence&) const = default;
};
// `t` from 0 (not there) to 1 (all there); a spring passes 1 on the way, and the opacity stops at 1.
Presence figureIn(double t);
Presence bubbleIn(double t);
// Scales by `scale` about `anchor`: the figure's bottom centre, the bubble's bottom corner.
QTransform grown(QPointF anchor, double scale);
// Every change of the game's moment moves the figure with this spring.
inline Motion motion()
{
    return Motion::spring(0.35, 0.7);
}

// The figure's sizes: hiding; out in the window; out in a nook.
inline constexpr double hidingSize = 24;
inline constexpr double outSize = 46;
inline constexpr double nookOutSize = 40;

} // namespace Peeking
