#pragma once
#include "platform/IdleTime.h"
#include "platform/InputTap.h"
#include "platform/KeyLayout.h"
#include "platform/linux/CaptureCore.h"

#include <memory>
#include <optional>
#include <utility>

namespace platform::native {

class EvdevSource;
class X11Source;
class XConnection;

// The input tap on Linux. On an X11 session it reads the X server's raw events; on Wayland, or when
// X gives nothing, it reads the event devices, which needs the user in the `input` group. Without
// that, a Wayland session's XWayland still tells the keys typed into its own windows: the X11 apps'
// keys are counted, and access is partial. Should the X server go away while capture runs, capture
// goes on from the event devices where it can. The time
// since the last input comes from the session whenever capture cannot tell it, so time at the
// computer needs no permission at all.
class LinuxInputTap final : public InputTap, private CaptureCore::Output {
    Q_OBJECT
public:
    explicit LinuxInputTap(QObject* parent = nullptr);  // the session's idle sources
    explicit LinuxInputTap(std::unique_ptr<IdleTime> sessionIdle, QObject* parent = nullptr);
    ~LinuxInputTap() override;

    Backend backend() const override { return m_backend; }
    Access access() const override;
    QString explanation() const override;
    Clicks clicks() const override { return m_core.clicks(); }
    double secondsSinceMotion() const override;
    double secondsSinceInput() const override;

    // The keyboard layout's shape: on an ISO layout, a keyboard with the key beside left shift has its
    // key left of 1 counted as the ISO key. Main thread; takes effect at once.
    void setIsoLayout(bool iso);
    // Takes the shape from `layout` now and each time it changes, so that capture counts the two keys
    // that differ between the shapes where the views draw them. Main thread; `layout` outlives the tap.
    void followLayout(const KeyLayout& layout);
    void setPrompt(bool prompt) override;

protected:
    bool startCapture() override;
    void stopCapture() override;

private:
    void keyEvent(const KeyEvent& event) override { dispatch(event); }
    void buttonDown(Button button, bool madeUp) override { dispatch(button, madeUp); }
    void setAccess(Access access);
    bool startEvdev();
    void serverLost();  // main thread, after the X capture thread ended by itself

    CaptureCore m_core;
    std::unique_ptr<X11Source> m_x11;
    std::unique_ptr<EvdevSource> m_evdev;
    Backend m_backend = Backend::none;
    Access m_access = Access::unavailable;
    bool m_wayland = false;
    bool m_xAvailable = false;  // an X server answers: the session's own, or XWayland
    qint64 m_startedMs = 0;
    // The capture start it belongs to, and the last input the session dated for it.
    mutable std::optional<std::pair<qint64, qint64>> m_idleSinceMs;
    std::unique_ptr<IdleTime> m_sessionIdle;  // main thread
};

} // namespace platform::native
