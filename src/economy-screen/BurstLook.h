#pragma once
#include "catalog/Rarity.h"

#include <QPointF>
#include <QRegion>
#include <QSize>

#include <cstdint>

// The celebration of a prize as numbers: how strong the flash, how many rays turning how fast and
// how much confetti each rarity gets, and where every piece of confetti is at a time. Nothing is
// stored per piece: each piece has its own small generator, so every burst of a rarity throws the
// same pattern.
namespace burst {

inline constexpr double seconds = 3.0;  // it animates this long, then stands still
inline constexpr double flashEnds = 0.7;
inline constexpr double confettiEnds = 2.8;

struct Strength {
    double glow = 0;        // k
    int rays = 0;           // none for common
    double raySpeed = 0;    // degrees a second
    int confetti = 0;
};
Strength of(Rarity rarity);
// Whether a burst of the rarity shows nothing once it stands still: one without rays, whose flash
// and confetti are over by then.
bool settlesBare(Rarity rarity);

// A piece's numbers in [0, 1): a 64-bit linear congruential generator seeded by the piece's number.
class PieceRandom {
public:
    explicit PieceRandom(int piece) : m_state(std::uint64_t(piece + 1) * 11400714819323198485ULL) {}
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_state >> 11) / 9007199254740992.0;  // the top 53 bits over 2^53
    }

private:
    std::uint64_t m_state;
};

struct Flash {
    double radius = 0;
    double opacity = 0;  // of the burst colour at the centre
};
// None from 0.7 s on.
bool flash(Rarity rarity, double t, Flash& out);
double rayLength(double t);
double rayAngle(Rarity rarity, double t);  // radians
struct Piece {
    QPointF at;
    double angle = 0;  // radians
    double size = 0;
    double opacity = 0;
    int colour = 0;    // 0 the burst colour, 1 gold, 2 white, 3 the accent
};
// Piece `i` at `t` around `centre`.
Piece piece(int i, double t, QPointF centre);

// Where a burst drawn in a frame of `size` shows anything at `t` seconds: the light's disc and the
// confetti. A change of the whole burst's opacity repaints no more than that.
QRegion drawn(Rarity rarity, QSize size, double t);
// What of a burst drawn in a frame of `size` looks different at `to` seconds than at `from`: the
// light's disc while the flash shines or the rays grow, then only the thin wedges the rays' edges
// sweep as they turn, their tips, and the confetti where it was and where it is. A frame repaints
// no more than that, and nothing beneath the rest of the burst.
QRegion changed(Rarity rarity, QSize size, double from, double to);

} // namespace burst
