#pragma once
#include <QString>

#include <functional>

namespace platform {

// A tiny, low-rate capture of one display for measuring how bright its picture is: at most four
// frames a second of 32 x 20 pixels, 32-bit BGRA (B, G, R, A bytes), gamma-encoded sRGB. Frames
// stay in memory; nothing is stored or logged.
class ScreenSampler {
public:
    struct Frame {
        const unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        int bytesPerRow = 0;
        bool bgra = true;
        bool complete = true;  // false: no new picture (the same as the last one)
    };
    using Output = std::function<void(const Frame&)>;  // on the capture's own thread
    using Stopped = std::function<void()>;             // any thread: the capture ended by itself

    virtual ~ScreenSampler() = default;

    // False: this desktop gives no way to capture the screen (a Wayland session).
    virtual bool isAvailable() const = 0;
    // Starts capturing the display with the given connector name ("eDP-1"), or the primary one
    // when empty. False when that display is not there or the capture cannot run; a running capture
    // is replaced.
    virtual bool start(const QString& display, Output output, Stopped stopped) = 0;
    // Ends the capture; neither callback is called once this returns. Safe when not running.
    virtual void stop() = 0;
};

} // namespace platform
