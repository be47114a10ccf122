#include "games/VisitorMotion.h"

#include "friends/HelloRecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Visitor {

namespace {

constexpr double pi = std::numbers::pi;

double clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }
double smooth(double u)
{
    u = clamp01(u);
    return u * u * (3 - 2 * u);
}
double hop(double p) { return std::abs(std::sin(3 * pi * p)); }

// The timings of each way in: when the act (and the pop) starts, when the visitor has arrived,
// the shortest stay without and with a wait, how long it takes to leave, and the babbles.
struct Way {
    double actDelay;
    double arrived;
    double leastStand;  // without a wait; a wait adds 3.2 s
    double leaving;
    double firstBabble;
    double waitingUntil;  // also the second babble
};
const Way& wayOf(Entrance entrance)
{
    static constexpr std::array<Way, Entrance::count> ways{{
        {0.25, 0.55, 1.75, 0.8, 0.4, 3.55},  // beam
        {0.3, 0.5, 1.7, 0.9, 0.35, 3.5},     // puff
        {0.85, 1.0, 2.2, 1.35, 0.85, 4.0},   // door
        {0.65, 0.75, 1.95, 1.15, 0.6, 3.75}, // portal
    }};
    return ways[std::size_t(Entrance::Value(entrance))];
}

void setAct(Moment& m, std::optional<MascotAct> act, double progress = 0)
{
    m.act = act;
    m.progress = act ? std::optional(progress) : std::nullopt;
}

void setScenery(Moment& m, const Entrance::State& state)
{
    m.way = state.way;
    m.open = state.open;
    m.phase = state.phase;
}

bool isTop(Place place) { return place == Place::topLeft || place == Place::top || place == Place::topRight; }

} // namespace

MascotAct actOf(const friendsrecords::Hello& hello)
{
    const std::optional<MascotAct> act = hello.move ? Mascot::actFromRaw(*hello.move) : std::nullopt;
    if (!act || *act == MascotAct::smooch)
        return MascotAct::wink;
    return *act;
}

Entrance entranceOf(const friendsrecords::Hello& hello)
{
    return hello.entrance ? Entrance::fromRawValue(*hello.entrance).value_or(Entrance::beam) : Entrance(Entrance::beam);
}

std::optional<Special> special(MascotAct act, bool waits, double height)
{
    const double w = waits ? 3 : 0;
    switch (act) {
    case MascotAct::fallIn:
        return Special{0.35 * std::sqrt(height / 100), 0.3, 1.0, 0.7 * Mascot::length(act), 1.2 + w, true, 0.64};
    case MascotAct::backIn:
        return Special{5.0, 0.9, 1.0, 0.1 * Mascot::length(act), 1.8 + w, true, 0.9};
    case MascotAct::peekIn:
        return Special{0.7, 0.4, 0.78, 3.2 + w, 0, false, 0.4};
    default:
        return std::nullopt;
    }
}

Beamed beamed(MascotAct act, Entrance way, bool waits)
{
    const Way& timing = wayOf(way);
    Beamed b;
    b.moveEnd = Mascot::length(act) + timing.actDelay;
    b.standEnd = std::max(b.moveEnd, timing.leastStand + (waits ? 3.2 : 0));
    b.waveEnd = b.standEnd + 1.3;
    b.end = b.waveEnd + timing.leaving;
    return b;
}

double length(const friendsrecords::Hello& hello, bool waits, double height)
{
    if (hello.isGift())
        return waits ? 9.6 : 6.6;
    const MascotAct act = actOf(hello);
    if (const std::optional<Special> s = special(act, waits, height))
        return s->start + s->length + s->hold + (s->walksOff ? 2.3 : 0.6);
    return beamed(act, entranceOf(hello), waits).end;
}

Moment slide(double t, const friendsrecords::Hello&, bool waits)
{
    const double a = waits ? 4.1 : 1.1;
    const double o = a + 3.2;
    const double x0 = o + 1.3;
    const double dip = waits ? std::min(1.0, std::abs(t - 4.1) / 0.12) : 1.0;
    Moment m;
    if (t < 1.1) {
        const double p = std::max(0.0, t / 1.1);
        m.x = -156 * (1 - p) * (1 - p);
        m.y = -12 * hop(p);
        m.box = 0.0001;
        m.waiting = waits;
        return m;
    }
    if (t >= x0) {
        const double p = std::min(1.0, t - x0);
        m.x = -176 * p * p;
        m.y = -12 * hop(p);
        m.box = std::max(0.0, 1 - 3 * p);
        m.unwrap = 1;
        return m;
    }
    m.bubble = dip * clamp01((t - 0.9) * 4) * clamp01((x0 - t) * 4);
    m.catchable = true;
    if (t < a) {
        setAct(m, MascotAct::lookAround, (t - 1.1) / 3.0);
        m.box = 0.0001;
        m.waiting = true;
    } else if (t < o) {
        const double q = (t - a) / 3.2;
        setAct(m, MascotAct::curtsy, std::min(1.0, 1.6 * q));
        m.box = 1;
        m.unwrap = clamp01((q - 0.35) * 4);
    } else {
        setAct(m, MascotAct::wink, (t - o) / 1.3);
        m.box = 1;
        m.unwrap = 1;
    }
    return m;
}

Moment beam(double t, const friendsrecords::Hello& hello, bool waits)
{
    const MascotAct act = actOf(hello);
    const Entrance way = entranceOf(hello);
    const Way& timing = wayOf(way);
    const Beamed b = beamed(act, way, waits);
    Moment m;
    if (t < b.moveEnd)
        setAct(m, act, std::max(0.0, t - timing.actDelay) / Mascot::length(act));
    else if (t >= b.standEnd && t < b.waveEnd)
        setAct(m, MascotAct::wink, (t - b.standEnd) / 1.3);
    m.bubble = smooth((t - timing.arrived + 0.15) * 4) * smooth((b.waveEnd - t) * 4);
    m.waiting = waits && t < timing.waitingUntil;
    if (t < timing.arrived) {
        const Entrance::State state = way.coming(t);
        m.scale = state.scale;
        m.shown = state.shown;
        setScenery(m, state);
    } else if (t < b.waveEnd) {
        setScenery(m, way.coming(t));
        m.catchable = true;
    } else {
        const Entrance::State state = way.going(t - b.waveEnd);
        m.scale = state.scale;
        m.shown = state.shown;
        setScenery(m, state);
        setAct(m, std::nullopt);
        m.bubble = 0;
        m.waiting = false;
    }
    return m;
}

Moment own(double t, const Special& s, const friendsrecords::Hello& hello, bool waits, double h)
{
    const MascotAct act = actOf(hello);
    const Place place = placeOf(hello.place);
    const double span = s.to - s.from;
    const double b = s.bubbleTime();
    const double stay = s.start + s.length + s.hold;
    const double p = clamp01((t - s.start) / s.length);
    const double k = s.walksOff ? 1.3 : 0;
    const double dip = waits ? std::min(1.0, std::abs(t - (b + 3)) / 0.12) : 1.0;
    Moment m;
    m.bubble = dip * clamp01((t - b) * 4) * clamp01((k + stay - t) * 4);
    m.waiting = waits && t < b + 3;

    if (act == MascotAct::peekIn) {
        const double e = t < s.start ? smooth(t / s.start) : t < stay ? 1.0 : 1 - smooth((t - stay) / 0.6);
        const double sway = t >= s.start && t < stay ? std::sin(2.2 * (t - s.start)) : 0.0;
        const double progress = t < s.start ? 0.3 + 0.1 * e : t < stay ? s.from + span * p : 0.78 + 0.08 * (1 - e);
        setAct(m, act, progress);
        m.catchable = t >= s.start && t < stay;
        m.moves = false;
        if (isTop(place)) {
            m.y = -(1.05 - 0.8 * e) * 116 - (h - 116);
            m.spin = 180 + 4 * sway;
            m.below = 95.12;
        } else if (place == Place::bottom) {
            m.y = (1.05 - 0.8 * e) * 116;
            m.sink = 29;
        } else {
            m.x = -((1.05 - 0.55 * e) * 116 + 18);
            m.y = -16.24 * e;
            m.tilt = e * (26 + 3 * sway);
            m.inset = 30;
        }
        return m;
    }
    if (t < s.start) {
        if (act == MascotAct::backIn)
            return bottomFirst(t, place, h);
        const double q = std::max(0.0, t / s.start);
        m.y = -(h + 20) * (1 - q * q);
        m.stretch = 0.15 * q;
        setAct(m, act, 0.25);
        m.bubble = 0;
        m.waiting = false;
        m.moves = false;
        return m;
    }
    if (t < s.start + s.length) {
        setAct(m, act, s.from + span * p);
        m.catchable = true;
    } else if (t < stay) {
        m.catchable = true;
    } else if (t < stay + 1.3) {
        setAct(m, MascotAct::wink, (t - stay) / 1.3);
        m.waiting = false;
        m.catchable = true;
    } else {
        const double q = std::min(1.0, t - stay - 1.3);
        m.x = -176 * q * q;
        m.y = -12 * hop(q);
        m.bubble = 0;
        m.waiting = false;
    }
    return m;
}

Moment bottomFirst(double t, Place place, double h)
{
    Moment m;
    const double progress = t < 2.6 ? 0.3 : t < 3.3 ? 0.56 + 0.08 * (t - 2.6) / 0.7 : t < 4.5 ? 0.7 : 0.84;
    setAct(m, MascotAct::backIn, progress);
    m.catchable = t >= 2.6;
    m.moves = false;
    const double e = smooth(t / 0.8);
    const double wob = t >= 0.8 && t < 2.6
                           ? std::min({3 * (t - 0.8), 3 * (2.6 - t), 1.0}) * std::sin(10 * pi * (t - 0.8) / 1.8)
                           : 0.0;
    const double u = clamp01((t - 2.6) / 0.7);
    const double r = (t - 3.3) / 1.2;
    const double wig = std::sin(8 * pi * r);
    const double settle = std::max(0.0, 1 - 8 * r);
    const double g = smooth(2 * (t - 4.5));
    const double turned = place == Place::bottom ? 360 : 0;  // from below it ends a whole turn further
    if (t < 2.6) {
        if (place == Place::bottom) {
            m.y = (1.05 - 0.45 * e) * 116;
            m.spin = 180 + 7 * wob;
        } else if (place == Place::top) {
            m.y = -(1.05 - 0.5 * e) * 116 - (h - 116);
            m.tilt = 7 * wob;
        } else {
            m.x = 95.12 * e - 145.6 + 4 * wob;
            m.y = -23.2 * e - 2 * std::abs(wob);
            m.tilt = -(36 + 8 * wob) * e;
        }
    } else if (t < 3.3) {
        const double su = smooth(u);
        if (place == Place::bottom) {
            m.y = 10 * su + 69.6 * (1 - su) + 40 * std::sin(-pi * su);
            m.spin = 180 + 90 * su;
        } else if (place == Place::top) {
            m.y = 10 * u * u + (-63.8 - (h - 116)) * (1 - u * u);
            m.spin = -90 * su;
        } else {
            m.x = -50.48 * (1 - su);
            m.y = 10 * su - 23.2 * (1 - su) + 18 * std::sin(-pi * su);
            m.tilt = -36 * (1 - su);
            m.spin = -90 * su;
        }
    } else if (t < 4.5) {
        m.y = 10 - 3 * std::abs(wig) - 6 * settle;
        m.spin = -90 + 4 * wig + turned;
    } else {
        m.y = 10 * (1 - g) + 10 * std::sin(-pi * g);
        m.spin = -90 * (1 - g) + turned;
    }
    return m;
}

Moment momentOf(double t, const friendsrecords::Hello& hello, bool waits, double height)
{
    if (hello.isGift())
        return slide(t, hello, waits);
    if (const std::optional<Special> s = special(actOf(hello), waits, height))
        return own(t, *s, hello, waits, height);
    return beam(t, hello, waits);
}

Sounds sounds(const friendsrecords::Hello& hello, bool waits, double height)
{
    Sounds s;
    if (hello.isGift()) {
        s.pop = 1.1 / 3;
        s.tada = waits ? 5.3 : 2.3;
        s.firstBabble = 0.95;
        if (waits)
            s.secondBabble = 4.1;
        return s;
    }
    const MascotAct act = actOf(hello);
    if (const std::optional<Special> special = Visitor::special(act, waits, height)) {
        s.pop = act == MascotAct::backIn ? 1.1 / 3 : 0.9 * special->start;
        s.firstBabble = special->bubbleTime();
        if (waits)
            s.secondBabble = s.firstBabble + 3.0;
        return s;
    }
    const Way& timing = wayOf(entranceOf(hello));
    s.pop = timing.actDelay;
    s.firstBabble = timing.firstBabble;
    if (waits)
        s.secondBabble = timing.waitingUntil;
    return s;
}

} // namespace Visitor
