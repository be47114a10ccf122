#pragma once
#include "platform/Workspace.h"
#include "platform/linux/DesktopApps.h"

#include <memory>

class QSocketNotifier;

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

protected:
    void startWatching() override;
    void stopWatching() override;

private:
    void readEvents();
    void refresh();

    std::unique_ptr<XConnection> m_connection;  // main thread
    unsigned long m_activeAtom = 0, m_pidAtom = 0, m_desktopAtom = 0;
    QSocketNotifier* m_notifier = nullptr;
    DesktopApps m_apps;
    unsigned long m_window = 0;
    std::optional<QString> m_front;
};

} // namespace platform::native
