#pragma once
#include <array>

// The named synthesized interface sounds, in their fixed order.
enum class Chime {
    tick, reveal, grandReveal, dart, thud, ring, pop, bubble, coin, tada, whoosh,
    coins, tap, press, click, flip, onward, back, switchOn, switchOff, shush, thunk
};
inline constexpr int chimeCount = 22;
