#include "games/Peeking.h"

#include <algorithm>

namespace Peeking {

namespace {

using Side = HideAndSeek::Spot::Side;

bool tabSpot(const HideAndSeek::Spot& spot)
{
    return !spot.place && !spot.nook;
}

double peek(const Figure& f)
{
    const bool sideways = f.spot.side == Side::leading || f.spot.side == Side::trailing;
    return (sideways ? 0.46 : 0.5) * f.size;
}

} // namespace

QRectF place(const Figure& f)
{
    const double s = f.size;
    const double a = f.spot.along;
    const QRectF& r = f.rect;
    const QRectF& w = f.window;
    const double p = peek(f);
    const double y0 = r.top() + 10 + a * std::max(0.0, r.height() - s - 20);
    const double x0 = r.left() + 24 + a * std::max(0.0, r.width() - 48) - 0.5 * s;
    double x = 0;
    double y = 0;
    if (tabSpot(f.spot)) {
        switch (f.spot.side) {
        case Side::leading:
            x = f.out ? w.left() + 8 : w.left() - s + p;
            y = y0;
            break;
        case Side::trailing:
            x = f.out ? w.right() - s - 8 : w.right() - p;
            y = y0;
            break;
        case Side::top:
        case Side::bottom:
            x = r.left() + a * std::max(0.0, r.width() - s);
            y = f.out ? w.bottom() - s - 4 : w.bottom() - p;
            break;
        }
        return {x, y, s, s};
    }
    // Out of a card or a stroll's frame, the figure stands on the frame's top edge.
    const double standing = r.top() - 0.94 * s + 1;
    const bool nook = f.spot.nook.has_value();
    switch (f.spot.side) {
    case Side::leading:
        x = f.out ? r.left() + 8 : r.left() - p;
        y = f.out && !nook ? standing : y0;
        break;
    case Side::trailing:
        if (!f.out) {
            x = r.right() - s + p;
            y = y0;
        } else {
            x = nook ? r.right() - s - 8 : r.left() + 8;
            y = nook ? y0 : standing;
        }
        break;
    case Side::top:
        x = x0;
        y = f.out ? standing : r.top() - p;
        break;
    case Side::bottom:
        x = f.out ? r.left() + 8 : x0;
        y = f.out ? standing : r.bottom() - s + p;
        break;
    }
    return {x, y, s, s};
}

QRectF visible(const Figure& f)
{
    const double s = f.size;
    if (f.out)
        return {0, 0, s, s};
    const double p = peek(f);
    const bool tab = tabSpot(f.spot);
    switch (f.spot.side) {
    case Side::leading: return tab ? QRectF(s - p, 0, p, s) : QRectF(0, 0, p, s);
    case Side::trailing: return tab ? QRectF(0, 0, p, s) : QRectF(s - p, 0, p, s);
    case Side::top: return {0, 0, s, p};
    case Side::bottom: return tab ? QRectF(0, 0, s, p) : QRectF(0, s - p, s, p);
    }
    return {0, 0, s, s};
}

double tilt(const Figure& f)
{
    if (f.out)
        return 0;
    const double sign = tabSpot(f.spot) ? -1 : 1;
    switch (f.spot.side) {
    case Side::trailing: return 6 * sign;
    case Side::leading: return -6 * sign;
    case Side::top:
    case Side::bottom: return 0;
    }
    return 0;
}

QRectF clickArea(const Figure& f)
{
    if (f.out)
        return {0, 0, f.size, f.size};
    return visible(f).adjusted(-6, -6, 6, 6);
}

bool onRight(const Figure& f)
{
    return place(f).center().x() - f.window.left() > 0.55 * f.window.width();
}

Pose pose(const Figure& f)
{
    return {place(f), visible(f), tilt(f)};
}

Pose blend(const Pose& from, const Pose& to, double t)
{
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    const auto rect = [&mix](const QRectF& a, const QRectF& b) {
        return QRectF(mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()), mix(a.height(), b.height()));
    };
    return {rect(from.square, to.square), rect(from.visible, to.visible), mix(from.tilt, to.tilt)};
}

Presence figureIn(double t)
{
    return {0.4 + 0.6 * t, std::clamp(t, 0.0, 1.0)};
}

Presence bubbleIn(double t)
{
    return {0.6 + 0.4 * t, std::clamp(t, 0.0, 1.0)};
}

QTransform grown(QPointF anchor, double scale)
{
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform::fromScale(scale, scale)
           * QTransform::fromTranslate(anchor.x(), anchor.y());
}

std::optional<Shown> shown(const HideAndSeek::Round& round, const Frames& frames)
{
    using Phase = HideAndSeek::Phase;
    if (!round.spot || round.phase == Phase::counting || round.phase == Phase::idle)
        return std::nullopt;
    const HideAndSeek::Spot& spot = *round.spot;
    const bool peeking = round.phase == Phase::hiding || (round.phase == Phase::lost && !round.line);
    const bool celebrating = round.phase == Phase::found || round.phase == Phase::lost;
    std::optional<QString> line;  // set apart: g++ takes the copy in a conditional for uninitialized
    if (!peeking)
        line = round.line;

    // A nook's figure keeps to the nook's own bounds.
    if (spot.nook) {
        const auto rect = frames.nook ? frames.nook(*spot.nook) : std::nullopt;
        if (!rect || round.phase == Phase::strolling)
            return std::nullopt;
        return Shown{{spot, *rect, *rect, peeking ? hidingSize : nookOutSize, !peeking}, line, celebrating && !peeking};
    }
    const auto edge = [&frames](const HideAndSeek::Spot& at) -> std::optional<QRectF> {
        if (at.tab && *at.tab != frames.tab)
            return std::nullopt;
        if (!at.place) {
            const auto content = frames.place ? frames.place(HidingPlace::content) : std::nullopt;
            return content ? *content : frames.window;
        }
        return frames.place ? frames.place(*at.place) : std::nullopt;
    };
    HideAndSeek::Spot at = spot;
    auto rect = edge(at);
    // The gloating figure of a lost round whose spot is out of sight stands on the goal card.
    if (!rect && round.phase == Phase::lost && round.line) {
        at = HideAndSeek::Spot(std::nullopt, std::nullopt, HidingPlace::goal, HideAndSeek::Spot::Side::top, 0.12);
        rect = edge(at);
    }
    if (!rect)
        return std::nullopt;
    return Shown{{at, *rect, frames.window, peeking ? hidingSize : outSize, !peeking}, line, celebrating && !peeking};
}

} // namespace Peeking
