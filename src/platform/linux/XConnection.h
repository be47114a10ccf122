#pragma once
#include <atomic>
#include <memory>

using Display = struct _XDisplay;

namespace platform::native {

// A Wayland session (told by XDG_SESSION_TYPE, else by WAYLAND_DISPLAY): its X server, XWayland,
// sees only its own windows and their input.
bool waylandSession();

// Whether an X server answers on DISPLAY: a bare connection, made and closed, without the setup
// a display for Xlib needs.
bool xServerAnswers();

// A connection to the X server that outlives the server. Xlib's answer to a broken connection is to
// end the process, from whichever thread noticed; through this, losing the server only marks the
// connection lost, and the one thing left to do with it is to let it go. The process-wide handler is
// shared politely: other connections keep whatever handler was there before, and it comes back
// when the last of ours closes.
class XConnection {
public:
    // Opens DISPLAY (or `name`); nothing when no server answers.
    static std::unique_ptr<XConnection> open(const char* name = nullptr);
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    Display* display() const { return m_display; }
    // The server went away. Any thread; once true, make no further Xlib call on display().
    bool lost() const { return m_lost.load(std::memory_order_acquire); }

    // While alive, protocol errors of this display (a window gone between an event and our question)
    // are ignored, and errors of other displays go to the handler that was there before. Errors
    // still on their way when it ends are collected first.
    class IgnoreErrors {
    public:
        explicit IgnoreErrors(Display* display);
        ~IgnoreErrors();
        IgnoreErrors(const IgnoreErrors&) = delete;
        IgnoreErrors& operator=(const IgnoreErrors&) = delete;

    private:
        Display* m_display;
    };

private:
    explicit XConnection(Display* display);

    Display* m_display;
    std::atomic<bool> m_lost{false};
};

} // namespace platform::native
