#pragma once
#include <memory>
#include <vector>

namespace platform {

// One sound stream to the desktop's sound server: 48 kHz float mono, a few voices mixed together.
// A voice plays a queue of buffers one after the other; playing with `interrupt` replaces whatever the
// voice still had. Owned by one player and used only on that player's sound thread.
class AudioOut {
public:
    static constexpr int rate = 48000;
    using Buffer = std::shared_ptr<const std::vector<float>>;

    virtual ~AudioOut() = default;

    // Opens the stream with that many voices, all silent. False when the device refuses.
    virtual bool start(int voices) = 0;
    // Closes the stream and forgets every voice; nothing when closed.
    virtual void stop() = 0;
    // Open and not failed since: a stream error turns this false until the next start().
    virtual bool running() const = 0;

    virtual void play(int voice, Buffer buffer, bool interrupt) = 0;
    virtual void silence(int voice) = 0;
    virtual void setVolume(float volume) = 0;  // 0...1 over the whole mix
};

} // namespace platform
