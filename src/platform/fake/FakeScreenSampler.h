#pragma once
#include "platform/ScreenSampler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <vector>

namespace platform::fake {

// A capture the test feeds: each frame it pushes reaches the output at once, on the test's thread.
class FakeScreenSampler final : public ScreenSampler {
public:
    bool isAvailable() const override { return available; }
    bool start(const QString& display, Output output, Stopped stopped) override
    {
        ++starts;
        if (!available || (!displays.empty() && std::find(displays.begin(), displays.end(), display) == displays.end()))
            return false;
        watching = display;
        m_output = std::move(output);
        m_stopped = std::move(stopped);
        return true;
    }
    void stop() override
    {
        watching.reset();
        m_output = {};
        m_stopped = {};
    }

    // One 32 x 20 grey frame whose mean luma is `luma` (0...1); `complete` false for a repeated
    // picture. Two neighbouring grey levels share the pixels so that the mean comes out exact.
    void push(double luma, bool complete = true)
    {
        const double value = std::clamp(luma, 0.0, 1.0) * 255.0;
        const int low = int(value);
        const int brighter = int(std::lround((value - low) * 640));
        std::vector<unsigned char> pixels(32 * 20 * 4);
        for (int i = 0; i < 640; ++i) {
            const auto grey = static_cast<unsigned char>(std::min(255, low + (i < brighter ? 1 : 0)));
            pixels[size_t(i) * 4] = pixels[size_t(i) * 4 + 1] = pixels[size_t(i) * 4 + 2] = grey;
            pixels[size_t(i) * 4 + 3] = 255;
        }
        if (m_output)
            m_output(Frame{pixels.data(), 32, 20, 32 * 4, true, complete});
    }
    // The capture ends by itself, as when the display goes away.
    void end()
    {
        if (m_stopped)
            m_stopped();
    }
    bool running() const { return watching.has_value(); }

    bool available = true;
    std::vector<QString> displays;  // the displays there are; empty: any
    std::optional<QString> watching;
    int starts = 0;

private:
    Output m_output;
    Stopped m_stopped;
};

} // namespace platform::fake
