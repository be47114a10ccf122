#pragma once
#include "app/ModelPart.h"
#include "app/Mute.h"

#include <optional>

class MascotFeelings;
class MascotMemory;
class TypingSounds;
namespace platform {
class Clock;
class Defaults;
}

// The mute as the app lives it: kept across launches, told to the typing sounds, and remembered
// by the mascot, who sulks after a long one.
class Muting : public ModelPart {
    Q_OBJECT
public:
    struct Unmuted {
        int minutes = 0;
        int level = 0;
    };

    Muting(const platform::Clock& clock, platform::Defaults& defaults, TypingSounds& typingSounds,
           MascotMemory& memory, MascotFeelings& feelings);

    std::optional<QDateTime> mutedUntil() const { return m_mute.until(); }
    const std::optional<Mute::Sulk>& sulk() const { return m_mute.sulk(); }
    bool isMuted() const;
    int sulkLevel(const QDateTime& at) const;

    void restore();
    void mute(std::optional<int> minutes);  // nothing: the rest of the day
    void endMute();
    // The heartbeat ends a mute whose time is up.
    void endIfDue(const QDateTime& now);
    void endSulk();
    std::optional<Unmuted> takeUnmuted();

private:
    void publish();
    void persist();

    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    TypingSounds& m_typingSounds;
    MascotMemory& m_memory;
    MascotFeelings& m_feelings;
    Mute m_mute;
};
