#pragma once
#include "platform/Workspace.h"
#include "platform/linux/DesktopApps.h"

#include <memory>

class QSocketNotifier;
struct _XDisplay;

namespace platform::native {

class XConnection;

// The app in front on an X display: the active window (_NET_ACTIVE_WINDOW), its process and window
// class, resolved to a desktop-file id. Followed through property changes on the root window, which
// also tell workspace switches (_NET_CURRENT_DESKTOP).
class X11Workspace final : public Workspace {
    Q_OBJECT
public:
    explicit X11Workspace(QObject* parent = nullptr);
    ~X11Workspace() override;

    bool isAvailable() const override;
    std::optional<QString> frontApp() const override { return m_front; }
    // The apps of the window manager's client list (_NET_CLIENT_LIST), read afresh; a window whose
    // app has no desktop file counts by its process, else its class. Nothing in a Wayland session.
    OpenApps openApps() const override;
    // The active window belongs to another process and is full screen (_NET_WM_STATE_FULLSCREEN),
    // or within a pixel of one monitor's size. False without an X display.
    bool fullScreenInFront() const override;

protected:
    void startWatching() override;
    void stopWatching() override;

private:
    std::optional<QString> appOf(_XDisplay* dpy, unsigned long window, QString* key) const;
    // The watching connection, or one of its own for a question now and then.
    XConnection* ask(std::unique_ptr<XConnection>& own) const;
    void readEvents();
    // A round trip on the watching connection reads the events that came meanwhile into Xlib's
    // queue, where the socket notifier never sees them: they are read on the next turn instead.
    void readQueuedSoon() const;
    void refresh();

    std::unique_ptr<XConnection> m_connection;  // main thread
    unsigned long m_activeAtom = 0, m_pidAtom = 0, m_desktopAtom = 0;
    QSocketNotifier* m_notifier = nullptr;
    mutable DesktopApps m_apps;  // an index filled on first use
    unsigned long m_window = 0;
    std::optional<QString> m_front;
};

} // namespace platform::native
