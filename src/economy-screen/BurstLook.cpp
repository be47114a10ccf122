#include "economy-screen/BurstLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace burst {

Strength of(Rarity rarity)
{
    switch (rarity) {
    case Rarity::common: return {0.35, 0, 0, 0};
    case Rarity::rare: return {0.55, 12, 10, 26};
    case Rarity::epic: return {0.8, 16, 10, 56};
    case Rarity::legendary: return {1.0, 20, 18, 100};
    }
    return {};
}

bool flash(Rarity rarity, double t, Flash& out)
{
    if (t >= flashEnds)
        return false;
    const double p = t / flashEnds;
    out.radius = 80 + 420 * std::min(p, 1.0);
    out.opacity = of(rarity).glow * 0.6 * (1 - p);
    return true;
}

double rayLength(double t)
{
    return 340 * std::min(2 * t, 1.0);
}

double rayAngle(Rarity rarity, double t)
{
    return t * of(rarity).raySpeed * std::numbers::pi / 180;
}

Piece piece(int i, double t, QPointF centre)
{
    PieceRandom random(i);
    const double u1 = random.next(), u2 = random.next(), u3 = random.next(), u4 = random.next();
    const double direction = 2 * std::numbers::pi * u1;
    const double speed = 220 + 320 * u2;
    const double drop = 260 * t * t;
    Piece out;
    out.at = {centre.x() + t * speed * std::cos(direction), centre.y() + t * speed * std::sin(direction) + drop};
    out.size = 4 + 5 * u3;
    out.angle = t * (4 + 8 * u4);
    out.opacity = std::max(0.0, 1 - t / confettiEnds);
    out.colour = i % 4;
    return out;
}

} // namespace burst
