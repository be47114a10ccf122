#pragma once
#include "catalog/Costume.h"
#include "catalog/Entrance.h"
#include "catalog/MascotCharacter.h"
#include "catalog/Rarity.h"
#include "friends/GiftOutcome.h"
#include "games/VisitorLayout.h"
#include "mascot/MascotState.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace Visitor {

class Visit;

// One frame of a visit as the scene lays it out: a pure function of the visit and of the seconds
// since it began, in the panel's own coordinates (y down, the panel 380 wide and the visit's
// height tall). The painter only draws what this says.
struct SceneFrame {
    Side side = Side::right;
    Moment moment;  // as oriented for the side

    // The speech bubble.
    struct Bubble {
        QString name;
        QString line;
        std::optional<Costume> gift;
        std::optional<friendsrecords::GiftOutcome> outcome;  // once the box is more than half open
        std::optional<Rarity> rarity;                       // the note's, while no waited line shows
        bool tailRight = false, tailCenter = false, tailUp = false;
        double opacity = 0;
        double scale = 1;  // about the tail's corner
        // Where it stands: its outer side this far from the panel's edge (ignored in the middle), and
        // its bottom edge (or, hanging below, its top edge) at this y.
        double inset = 81.8;
        double edge = 0;

        bool operator==(const Bubble&) const = default;
    } bubble;

    // The gift box beside the mascot, when there is one to show.
    struct Box {
        Costume gift = Costume::Value(0);
        double open = 0;
        double opacity = 0;
        QRectF frame;  // 60 × 110, standing 6 above the panel's bottom

        bool operator==(const Box&) const = default;
    };
    std::optional<Box> box;

    // The scenery of the way in, and whether it covers the mascot.
    struct Scenery {
        Entrance entrance = Entrance::beam;
        Entrance::State state;
        QPointF bottomCentre;
        bool inFront = false;

        bool operator==(const Scenery&) const = default;
    };
    std::optional<Scenery> scenery;

    // The mascot: the 197.2 px square it is drawn in, and its feet, the point it scales and tilts
    // about.
    MascotCharacter character = MascotCharacter::razare;
    MascotState state;
    QList<Costume> costumes;
    QRectF figure;
    QPointF feet;

    // The reward for a paid catch: the label's bottom centre and its opacity; none once it faded.
    struct Reward {
        QPointF bottomCentre;
        double opacity = 0;

        bool operator==(const Reward&) const = default;
    };
    std::optional<Reward> reward;

    bool operator==(const SceneFrame&) const = default;

    // t: seconds since the scene began; paid: seconds since the server paid for the catch.
    static SceneFrame at(const Visit& visit, double t, std::optional<double> paid);
};

} // namespace Visitor
