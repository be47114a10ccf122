#pragma once
#include "platform/ScreenSampler.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::native {

class XConnection;

// Four times a second the X server scales one output's part of the root window down to 32 x 20
// (XRender) and this reads those 640 pixels back, on a thread of its own. Only in an X11 session:
// under Wayland the X server (XWayland) sees its own windows alone.
class X11ScreenSampler final : public ScreenSampler {
public:
    X11ScreenSampler();
    ~X11ScreenSampler() override;
    X11ScreenSampler(const X11ScreenSampler&) = delete;
    X11ScreenSampler& operator=(const X11ScreenSampler&) = delete;

    bool isAvailable() const override;
    bool start(const QString& display, Output output, Stopped stopped) override;
    void stop() override;

    static constexpr int kWidth = 32;
    static constexpr int kHeight = 20;
    static constexpr int kIntervalMs = 250;

private:
    void run(QString display);

    bool m_x11Session = false;
    std::unique_ptr<XConnection> m_connection;  // the capture thread's once started
    Output m_output;
    Stopped m_stopped;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace platform::native
