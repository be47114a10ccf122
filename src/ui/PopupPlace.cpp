#include "ui/PopupPlace.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace PopupPlace {

namespace {

Side opposite(Side side)
{
    switch (side) {
    case Side::below: return Side::above;
    case Side::above: return Side::below;
    case Side::after: return Side::before;
    case Side::before: return Side::after;
    }
    return side;
}

// The space the room leaves on that side of the anchor, past the gap.
int spaceOn(Side side, const QRect& anchor, const QRect& room, int gap)
{
    switch (side) {
    case Side::below: return room.bottom() - anchor.bottom() - gap;
    case Side::above: return anchor.top() - room.top() - gap;
    case Side::after: return room.right() - anchor.right() - gap;
    case Side::before: return anchor.left() - room.left() - gap;
    }
    return 0;
}

int across(Side side, QSize size)
{
    return side == Side::below || side == Side::above ? size.height() : size.width();
}

// Keeps [start, start + length) inside [low, high]; a popup longer than the room starts at its start.
int kept(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high + 1 - length));
}

} // namespace

Place place(const QRect& anchor, QSize size, const QRect& room, Side side, int gap)
{
    Side chosen = side;
    const int need = across(side, size);
    const int here = spaceOn(side, anchor, room, gap);
    const int there = spaceOn(opposite(side), anchor, room, gap);
    if (room.isValid() && here < need && (there >= need || there > here))
        chosen = opposite(side);

    const int middle = anchor.x() + anchor.width() / 2;
    QPoint at;
    switch (chosen) {
    case Side::below: at = {middle - size.width() / 2, anchor.bottom() + 1 + gap}; break;
    case Side::above: at = {middle - size.width() / 2, anchor.top() - gap - size.height()}; break;
    case Side::after: at = {anchor.right() + 1 + gap, anchor.top()}; break;
    case Side::before: at = {anchor.left() - gap - size.width(), anchor.top()}; break;
    }
    if (room.isValid()) {
        at.setX(kept(at.x(), size.width(), room.left(), room.right()));
        at.setY(kept(at.y(), size.height(), room.top(), room.bottom()));
    }
    return {at, chosen};
}

QRect roomAround(const QRect& anchor)
{
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace PopupPlace
