#pragma once
#include "platform/Workspace.h"

namespace platform::fake {

class FakeWorkspace final : public Workspace {
    Q_OBJECT
public:
    using Workspace::Workspace;

    bool isAvailable() const override { return m_available; }
    std::optional<QString> frontApp() const override { return m_front; }

    OpenApps openApps() const override { return m_open; }
    bool fullScreenInFront() const override { return m_fullScreen; }
    void setFullScreenInFront(bool full) { m_fullScreen = full; }

    void setAvailable(bool available) { m_available = available; }
    void setOpenApps(OpenApps open) { m_open = std::move(open); }
    void setFrontApp(std::optional<QString> app)
    {
        if (app == m_front)
            return;
        m_front = std::move(app);
        emit frontAppChanged();
    }
    void switchWorkspace() { emit workspaceChanged(); }
    bool watched() const { return m_watched; }

protected:
    void startWatching() override { m_watched = true; }
    void stopWatching() override { m_watched = false; }

private:
    bool m_available = true;
    bool m_watched = false;
    bool m_fullScreen = false;
    std::optional<QString> m_front;
    OpenApps m_open;
};

} // namespace platform::fake
