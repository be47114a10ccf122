#pragma once
#include "mascot/MascotState.h"

#include <QString>

// The mood a chat line is remembered under: lines said in one mood go on as one chat, and a new
// mood starts another.
struct ChatMood {
    MascotState::Mood mood = MascotState::Mood::calm;
    bool lateNight = false;
    bool resting = false;
    bool hurt = false;  // at or past the feelings' hurt threshold

    static ChatMood of(const MascotState& state);
    // The chat's key in the mascot's memory, which outlives a run, so its form stays:
    // "calm-false-false-false".
    QString key() const;

    bool operator==(const ChatMood&) const = default;
};
