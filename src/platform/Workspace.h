#pragma once
#include <QObject>
#include <QString>

#include <optional>
#include <utility>

namespace platform {

// The desktop's app in front. An app is known by its desktop-file id (for example
// "org.mozilla.firefox"); an app that cannot be known is no app.
class Workspace : public QObject {
    Q_OBJECT
public:
    // Held by whoever needs the app in front; the workspace is watched while at least one is alive.
    class Watch {
    public:
        Watch() = default;
        Watch(Watch&& other) noexcept : m_workspace(std::exchange(other.m_workspace, nullptr)) {}
        Watch& operator=(Watch&& other) noexcept
        {
            if (this != &other) {
                reset();
                m_workspace = std::exchange(other.m_workspace, nullptr);
            }
            return *this;
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch() { reset(); }
        explicit operator bool() const { return m_workspace != nullptr; }
        void reset()
        {
            if (auto* workspace = std::exchange(m_workspace, nullptr))
                workspace->release();
        }

    private:
        friend class Workspace;
        explicit Watch(Workspace* workspace) : m_workspace(workspace) {}
        Workspace* m_workspace = nullptr;
    };

    using QObject::QObject;

    Watch watch()
    {
        if (m_watchers++ == 0)
            startWatching();
        return Watch(this);
    }

    virtual bool isAvailable() const = 0;                 // false: the app in front can never be known here
    virtual std::optional<QString> frontApp() const = 0;  // current while watched

signals:
    void frontAppChanged();  // main thread, on change only

protected:
    virtual void startWatching() = 0;
    virtual void stopWatching() = 0;

private:
    void release()
    {
        if (--m_watchers == 0)
            stopWatching();
    }
    int m_watchers = 0;
};

} // namespace platform
