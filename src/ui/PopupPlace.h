#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a popup stands beside the control that opened it, all in screen pixels. Below or above it
// the popup's middle is over the anchor's middle; beside it, their tops are level. It goes on the
// side asked for when it fits there, else on the opposite side when that fits (or has more room),
// and is then moved along and across as little as it takes to lie wholly in `room`, the screen's
// area free of panels: every part of it, its buttons too, can be reached.
namespace PopupPlace {

enum class Side { below, above, after, before };  // after: to the right; before: to the left

struct Place {
    QPoint topLeft;
    Side side;  // the side it went to, the asked one or its opposite
    bool operator==(const Place&) const = default;
};

Place place(const QRect& anchor, QSize size, const QRect& room, Side side, int gap = 0);

// The room on the anchor's screen (the screen under its middle, else the primary one).
QRect roomAround(const QRect& anchor);

} // namespace PopupPlace
