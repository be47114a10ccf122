#pragma once

// The named interface sounds, in their fixed order: the buttons name theirs, the sound layer
// synthesizes and plays them.
enum class Chime {
    tick, reveal, grandReveal, dart, thud, ring, pop, bubble, coin, tada, whoosh,
    coins, tap, press, click, flip, onward, back, switchOn, switchOff, shush, thunk
};
inline constexpr int chimeCount = 22;
