#pragma once
#include "platform/AudioDevices.h"

#include <QList>

#include <optional>

namespace platform::native {

// A connection to the desktop's sound server that lists its outputs, inputs and streams after every
// change, on a thread of its own. Made by the sound module; PulseAudioDevices keeps what it tells.
class SoundServerLink {
public:
    struct Snapshot {
        bool listed = false;
        std::optional<AudioDevices::Output> output;
        bool othersPlaying = false;
        QList<AudioDevices::MicUse> mics;
        bool inputRunning = false;
    };

    // Told on the link's own thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void listed(Snapshot snapshot) = 0;
        // The server refused the connection or went away: the link tells nothing more.
        virtual void lost() = 0;
    };

    virtual ~SoundServerLink() = default;
};

} // namespace platform::native
