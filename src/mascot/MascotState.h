#pragma once
#include <QDateTime>

// A snapshot of the mascot's condition, a plain value the central model derives. Only what
// notifications need of it so far: its mood and how tired it looks.
struct MascotState {
    enum class Mood { calm, celebrating, resting, tired, exhausted, sulking };

    Mood mood = Mood::calm;
    double fatigue = 0;
    int streak = 0;
    int sulking = 0;  // 0 to 3

    bool operator==(const MascotState&) const = default;
};
