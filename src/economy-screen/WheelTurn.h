#pragma once
#include "catalog/Rarity.h"
#include "sound/Chime.h"

#include <span>
#include <vector>

// How the prize wheel is laid out and how it turns: the two fixed slice layouts, the ease-out
// curve of a turn, where a turn ends for a prize, and the clapper's ticks along the way. Plain
// arithmetic, shared by the wheel stage's model and the wheel's drawing.
namespace wheel {

inline constexpr double turnSeconds = 3.6;
// The prize shows a little after the wheel stops.
inline constexpr double revealSeconds = 3.7;

// Slice 0 starts at the top; the slices follow clockwise, each the same angle.
std::span<const Rarity> regular();   // 20 slices, slice 7 the one legendary
std::span<const Rarity> sureEpic();  // 12 slices, epic and legendary only
inline std::span<const Rarity> layout(bool sure) { return sure ? sureEpic() : regular(); }
// The slices of a layout whose rarity is `rarity`, in order.
std::vector<int> candidates(std::span<const Rarity> layout, Rarity rarity);

// The turn's cubic Bézier from (0, 0) to (1, 1) through (0.12, 0.75) and (0.2, 1.0), by its
// parameter: the share of the time and the share of the angle.
double timeShare(double t);
double angleShare(double t);
// The share of the angle travelled `seconds` into a turn, for drawing the wheel mid-turn.
double progress(double seconds);

// Where a turn from `rotation` ends so that the point `spot` slices into the wheel (a slice's
// number plus a share of it) rests under the pointer: six whole turns past the start of the
// current one, so 1800 to 2520 degrees on.
double target(double rotation, double spot, double sliceAngle);

// The clapper's ticks of a turn from `from` to `to` degrees over a wheel of `slices`: one where a
// slice boundary passes the pointer, never closer than 0.05 s to the last, louder the longer
// the gap. Ordered by time.
std::vector<chime::Hit> ticks(double from, double to, int slices);

} // namespace wheel
