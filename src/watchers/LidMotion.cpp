#include "watchers/LidMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdlib>

namespace {

double motionSeconds(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

QString LidMotion::kindName(Kind kind)
{
    switch (kind) {
    case Kind::squeezed: return QStringLiteral("squeezed");
    case Kind::opened: return QStringLiteral("opened");
    case Kind::lowered: return QStringLiteral("lowered");
    case Kind::raised: return QStringLiteral("raised");
    case Kind::reclined: return QStringLiteral("reclined");
    case Kind::upright: return QStringLiteral("upright");
    case Kind::fiddled: return QStringLiteral("fiddled");
    case Kind::held: return QStringLiteral("held");
    case Kind::slouched: return QStringLiteral("slouched");
    }
    return {};
}

LidMotion::Zone LidMotion::zoneOf(int degrees, std::optional<Zone> was, std::optional<int> usual)
{
    const int reclinedFrom = std::max(usual.value_or(0) + 10, 140);
    // Each zone is left a little past where it is entered, so a lid on an edge does not flap.
    if (was == Zone::nearlyShut && degrees < 42)
        return Zone::nearlyShut;
    if (was != Zone::nearlyShut) {
        if (was == Zone::upright && degrees >= 82 && degrees <= 98)
            return Zone::upright;
        if (was == Zone::reclined && degrees > reclinedFrom - 6)
            return Zone::reclined;
        if (degrees < 35)
            return Zone::nearlyShut;
    }
    if (degrees >= reclinedFrom)
        return Zone::reclined;
    if (degrees >= 86 && degrees <= 94)
        return Zone::upright;
    return Zone::open;
}

std::optional<LidMotion::Moment> LidMotion::read(int degrees, const QDateTime& at, std::optional<int> usual)
{
    std::optional<int> previous;
    double gap = std::numeric_limits<double>::infinity();
    if (angle && readAt && motionSeconds(*readAt, at) <= 5) {
        previous = angle;
        gap = motionSeconds(*readAt, at);
    }
    angle = degrees;
    readAt = at;
    swings.removeIf([&](const Swing& s) { return motionSeconds(s.at, at) > 60; });
    turns.removeIf([&](const QDateTime& t) { return motionSeconds(t, at) > 60; });

    if (!previous) {
        if (auto moment = fiddled(at))
            return moment;
        moving = true;
        return std::nullopt;
    }
    const int step = degrees - *previous;
    if (std::abs(step) > 3) {
        if (!swings.isEmpty() && (step > 0) != (swings.last().step > 0))
            turns.append(at);
        swings.append(Swing{at, step});
    }
    if (auto moment = fiddled(at))
        return moment;
    moving = std::abs(step) > 2;
    if (moving)
        return std::nullopt;

    if (!rest) {
        rest = degrees;
        restSeconds = 0;
        heldSaid = false;
        return moved(std::nullopt, degrees, at, usual);
    }
    if (std::abs(degrees - *rest) <= 2) {
        const double added = std::min(gap, 5.0);
        restSeconds += added;
        zoneSeconds += added;
        return lingered(usual);
    }
    const int old = *rest;
    rest = degrees;
    restSeconds = 0;
    heldSaid = false;
    if (std::abs(degrees - old) >= 4)
        ++shifts;
    return moved(old, degrees, at, usual);
}

std::optional<LidMotion::Moment> LidMotion::fiddled(const QDateTime& now)
{
    int reversals = 0;
    for (int i = 1; i < swings.size(); ++i)
        if ((swings[i].step > 0) != (swings[i - 1].step > 0))
            ++reversals;
    if (reversals <= 2)
        return std::nullopt;
    Moment moment{.kind = Kind::fiddled};
    moment.swings = int(swings.size());
    moment.seconds = std::max(1, int(std::lround(motionSeconds(swings.first().at, now))));
    swings.clear();
    turns.clear();
    fiddledAt = now;
    moving = true;
    return moment;
}

std::optional<LidMotion::Moment> LidMotion::lingered(std::optional<int> usual)
{
    if (dip && *rest >= 42 && restSeconds >= 300)
        dip.reset();  // open for five minutes without a reopening: that dip is over
    if (zone == Zone::open && !heldSaid && restSeconds >= 1200) {
        const bool unusual = usual ? std::abs(*rest - *usual) >= 15 : (*rest < 88 || *rest > 136);
        if (unusual) {
            heldSaid = true;
            return Moment{.kind = Kind::held, .angle = *rest, .minutes = int(restSeconds / 60)};
        }
    }
    if (zone == Zone::reclined && !slouchSaid && zoneSeconds >= 1500) {
        slouchSaid = true;
        return Moment{.kind = Kind::slouched, .angle = *rest, .minutes = int(zoneSeconds / 60)};
    }
    return std::nullopt;
}

std::optional<LidMotion::Moment> LidMotion::moved(std::optional<int> from, int to, const QDateTime& now,
                                                  std::optional<int> usual)
{
    const std::optional<Zone> was = zone;
    zone = zoneOf(to, was, usual);
    if (!was || *was != *zone) {
        zoneSeconds = 0;
        slouchSaid = false;
    }
    if (dip && to >= 60) {
        const Dip ended = *dip;
        dip.reset();
        const double after = motionSeconds(ended.since, now);
        if (ended.slept && after > 1800)
            return std::nullopt;  // a long sleep is no reopening
        return Moment{.kind = Kind::opened, .from = ended.angle, .to = to, .after = after, .slept = ended.slept};
    }
    if (zone == Zone::nearlyShut) {
        if (was == Zone::nearlyShut) {
            if (dip)
                dip->angle = std::min(dip->angle, to);
            else
                dip = Dip{to, now, false};
            return std::nullopt;
        }
        dip = Dip{to, now, false};
        if (from)
            return Moment{.kind = Kind::squeezed, .angle = to, .from = *from};
        return std::nullopt;
    }
    if (!from)
        return std::nullopt;
    if (zone == Zone::upright && was != Zone::upright && (!usual || *usual < 82 || *usual > 98))
        return Moment{.kind = Kind::upright, .angle = to, .from = *from};
    if (zone == Zone::reclined && was != Zone::reclined)
        return Moment{.kind = Kind::reclined, .angle = to, .from = *from};
    int recentTurns = 0;
    for (const QDateTime& t : turns)
        if (motionSeconds(t, now) < 30)
            ++recentTurns;
    if (recentTurns > 1 || (fiddledAt.isValid() && motionSeconds(fiddledAt, now) < 20))
        return std::nullopt;
    const int d = to - *from;
    if (d > 24)
        return Moment{.kind = Kind::raised, .from = *from, .to = to};
    if (d < -24)
        return Moment{.kind = Kind::lowered, .from = *from, .to = to};
    return std::nullopt;
}

void LidMotion::closing(std::optional<int> degrees, const QDateTime& at)
{
    if (!degrees || *degrees >= 35)
        return;
    dip = Dip{dip ? std::min(dip->angle, *degrees) : *degrees, dip ? dip->since : at, true};
    zone = Zone::nearlyShut;
    zoneSeconds = 0;
    rest = *degrees;
    restSeconds = 0;
}
