#pragma once
#include "catalog/Entrance.h"
#include "catalog/MascotAct.h"
#include "friends/VisitorPlace.h"

#include <optional>

namespace friendsrecords {
struct Hello;
}

// How a visiting mascot moves: closed formulas of the seconds since the visit began, the same for
// the picture and for the click test, so both always agree on where the visitor is. Distances in
// points, y down, angles in degrees; written for a place on the left side, the consumers mirror.
namespace Visitor {

// The whole pose of the visitor and its bubble at one moment.
struct Moment {
    double x = 0;  // negative: towards the panel's outer side
    double y = 0;  // negative: up
    std::optional<MascotAct> act;
    std::optional<double> progress;  // none exactly when there is no act
    double bubble = 0;               // the bubble's opacity
    double box = 0;                  // the gift box's opacity; drawn only above 0
    double unwrap = 0;               // how far the box has opened
    bool catchable = false;
    double scale = 1;  // about the feet
    double spin = 0;   // about the centre
    double shown = 1;  // the mascot's opacity
    bool waiting = false;  // the bubble says the waited line
    double tilt = 0;       // about the feet
    double stretch = 0;    // width × (1 − stretch / 2), height × (1 + stretch)
    bool moves = true;     // the figure's own idle motion
    std::optional<double> below;  // the bubble hangs from this far below the panel's top
    std::optional<double> inset;  // the bubble's distance from the outer side; none: 81.8
    double sink = 0;              // how far below its usual place the mascot stands
    double way = 0, open = 0, phase = 0;  // the scenery of the way in; none while way is 0

    bool operator==(const Moment&) const = default;
};

// The timing of an act that brings its own arrival.
struct Special {
    double start = 0;  // the end of the arrival
    double from = 0, to = 1;  // the stretch of the act's own timeline played after it
    double length = 0;        // seconds that stretch lasts
    double hold = 0;          // seconds the mascot stays after it
    bool walksOff = false;    // winks and hops off; else slides back out of sight
    double bubbleAt = 0;      // the point of the act's timeline at which the bubble shows

    double bubbleTime() const { return start + length * (bubbleAt - from) / (to - from); }
    bool operator==(const Special&) const = default;
};

struct Beamed {
    double moveEnd = 0, standEnd = 0, waveEnd = 0, end = 0;
};

// The act a hello plays: its move, with an absent or unknown move and `smooch` taken as `wink`.
MascotAct actOf(const friendsrecords::Hello& hello);
// Its way in: an absent or unknown one is the light.
Entrance entranceOf(const friendsrecords::Hello& hello);

std::optional<Special> special(MascotAct act, bool waits, double height);
Beamed beamed(MascotAct act, Entrance way, bool waits);
double length(const friendsrecords::Hello& hello, bool waits, double height);

Moment slide(double t, const friendsrecords::Hello& hello, bool waits);  // a gift
Moment beam(double t, const friendsrecords::Hello& hello, bool waits);   // a hello without a Special
Moment own(double t, const Special& special, const friendsrecords::Hello& hello, bool waits, double height);
Moment bottomFirst(double t, Place place, double height);  // the first 5 s of `backIn`

// The motion a visit uses at t: a gift slides, an act with a Special brings its own, the rest beam.
Moment momentOf(double t, const friendsrecords::Hello& hello, bool waits, double height);

// When the sounds of a visit come due, in seconds from its start.
struct Sounds {
    double pop = 0;
    std::optional<double> tada;
    double firstBabble = 0;
    std::optional<double> secondBabble;  // only when the visit waits
};
Sounds sounds(const friendsrecords::Hello& hello, bool waits, double height);

} // namespace Visitor
