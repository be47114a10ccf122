#pragma once
#include "friends/VisitorPlace.h"
#include "games/VisitorMotion.h"

#include <QRectF>

#include <optional>

namespace friendsrecords {
struct Hello;
}

// Where a visit's panel sits on the screen and where, inside it, the visitor can be caught. All
// rectangles are y down; the panel's own are relative to its top left corner.
namespace Visitor {

inline constexpr double panelWidth = 380;
inline constexpr double panelHeight = 250;
inline constexpr double mascotBox = 116;   // the figure's square in the layout
inline constexpr double sideMargin = 18;   // from the outer edge

enum class Side { left, middle, right };
Side sideOf(Place place);

// The panel on a screen whose free area (without panels and docks) is `available`: kept 6 px from
// its top and bottom, at the place's share of the room left. A hello that falls in from above
// reaches up to the top of that area.
QRectF frame(const friendsrecords::Hello& hello, const QRectF& available);

// The Moment as it is drawn at a side: mirrored on the right, and on the middle places kept in the
// middle, where a sideways entry becomes a growing one.
Moment oriented(Moment moment, Side side);

// The left edge of the mascot's 116 px square inside the panel, before any offset.
double mascotLeft(Side side);

// The box a click catches the visitor in: the middle 70 % of the figure's width and the lower
// 80 % of its height, where the Moment puts it.
QRectF catchBox(Place place, double height, const Moment& moment);

// What of the panel takes clicks at t: the catch box while the visitor may be caught, else nothing
// (every click goes through to the windows below).
std::optional<QRectF> clickable(const friendsrecords::Hello& hello, bool preview, bool caught, bool waits,
                                double height, double t);

} // namespace Visitor
