#pragma once
#include <QDateTime>

class AppModel;

// A snapshot of the mascot's condition, taken from the central model. Only what notifications
// need of it so far: its mood and how tired it looks.
struct MascotState {
    enum class Mood { calm, celebrating, resting, tired, exhausted, sulking };

    Mood mood = Mood::calm;
    double fatigue = 0;
    int streak = 0;
    int sulking = 0;  // 0 to 3

    MascotState() = default;
    MascotState(const AppModel& model, int breakMinutes, int streak, const QDateTime& now);
    bool operator==(const MascotState&) const = default;
};
