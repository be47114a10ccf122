#pragma once
#include <QColor>
#include <QString>

#include <array>
#include <optional>

class Translations;
class Words;
class Language;

// Everything the mascot performs beyond its resting pose. The raw value (the case name) is what
// is stored and sent: a hello's move, a friend's favourite move, the owned id "move.<raw>".
enum class MascotAct {
    glance, tilt, hop, wink, curious, wiggle, grin, lookAround, squint, yawn, droop, nodOff, sigh,
    mumble, bounce, doubleTake, nod, headShake, whistle, peek, giggle, stretchUp, sneeze, flip,
    snort, handstand, bumper, sneakIn, flop, walkUp, pace, hopAway, fromAfar, booty, sideHops,
    smooch, twirl, peekaboo, meditate, roll, drumroll, sulk, mmph, shade, peer, jelly, freeze,
    curtsy, pogo, boing, headbang, skate, moonwalk, limbo, cartwheel, vanish, zoomies, headspin,
    dropIn, popUp, skidIn, rollIn, cannonball, peekIn, backIn, fallIn
};

// Expressions are played by the mascot itself and never collected; moves are collectibles, and
// arrivals are the moves that bring the mascot onto its stage.
enum class ActKind { expression, move, arrival };

namespace Mascot {

inline constexpr int actCount = 66;
const std::array<MascotAct, actCount>& allActs();
QString rawValue(MascotAct act);
std::optional<MascotAct> actFromRaw(const QString& raw);  // exact, case-sensitive
double length(MascotAct act);                             // seconds
std::optional<double> photoMoment(MascotAct act);         // fraction of the length for a still
ActKind kind(MascotAct act);
bool isMove(MascotAct act);                               // arrivals are moves too
QString englishTitle(MascotAct act);                      // also the translation key
QString title(MascotAct act, Language language, Translations& translations, Words& words);

} // namespace Mascot
