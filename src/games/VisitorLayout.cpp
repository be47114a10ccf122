#include "games/VisitorLayout.h"

#include "friends/HelloRecord.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Visitor {

namespace {

struct Factors {
    double fx, fy;
};
constexpr std::array<Factors, 8> factors{{{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}}};

} // namespace

Side sideOf(Place place)
{
    switch (place) {
    case Place::topLeft:
    case Place::left:
    case Place::bottomLeft:
        return Side::left;
    case Place::top:
    case Place::bottom:
        return Side::middle;
    default:
        return Side::right;
    }
}

QRectF frame(const friendsrecords::Hello& hello, const QRectF& available)
{
    const QRectF visible = available.adjusted(0, 6, 0, -6);
    const Factors f = factors[std::size_t(placeOf(hello.place))];
    const double x = visible.left() + (visible.width() - panelWidth) * f.fx;
    const double top = visible.top() + (visible.height() - panelHeight) * f.fy;
    if (!hello.isGift() && actOf(hello) == MascotAct::fallIn) {
        const double bottom = top + panelHeight;
        const double height = std::max(panelHeight, bottom - visible.top());
        return QRectF(x, bottom - height, panelWidth, height);
    }
    return QRectF(x, top, panelWidth, panelHeight);
}

Moment oriented(Moment m, Side side)
{
    if (side == Side::middle) {
        if (m.x != 0)
            m.scale = std::max(0.0, 1 - std::abs(m.x) / 176);
        m.x = 0;
    } else if (side == Side::right) {
        m.x = -m.x;
        m.spin = -m.spin;
        m.tilt = -m.tilt;
    }
    return m;
}

double mascotLeft(Side side)
{
    switch (side) {
    case Side::left:
        return sideMargin;
    case Side::middle:
        return panelWidth / 2 - mascotBox / 2;
    case Side::right:
        break;
    }
    return panelWidth - sideMargin - mascotBox;
}

QRectF catchBox(Place place, double height, const Moment& moment)
{
    const Side side = sideOf(place);
    const double x = mascotLeft(side) + oriented(moment, side).x + 17.4;
    const double bottom = height + moment.y;
    return QRectF(x, bottom - 92.8, 81.2, 92.8);
}

std::optional<QRectF> clickable(const friendsrecords::Hello& hello, bool preview, bool caught, bool waits,
                                double height, double t)
{
    if (preview || hello.free.value_or(false) || caught)
        return std::nullopt;
    const Moment moment = momentOf(t, hello, waits, height);
    if (!moment.catchable)
        return std::nullopt;
    return catchBox(placeOf(hello.place), height, moment);
}

} // namespace Visitor
