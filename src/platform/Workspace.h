#pragma once
#include "platform/Lease.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace platform {

// The desktop's app in front. An app is known by its desktop-file id (for example
// "org.mozilla.firefox"); an app that cannot be known is no app.
class Workspace : public QObject {
    Q_OBJECT
public:
    // Held by whoever needs the app in front; the workspace is watched while at least one is alive.
    using Watch = Lease;

    using QObject::QObject;

    Watch watch()
    {
        if (m_watchers++ == 0)
            startWatching();
        return Watch([this] { release(); });
    }

    virtual bool isAvailable() const = 0;                 // false: the app in front can never be known here
    virtual std::optional<QString> frontApp() const = 0;  // current while watched

    // The apps with windows open now: the desktop-file ids known, each once, and how many apps
    // that is (an app whose id cannot be known still counts). Asked afresh on each call; nothing
    // where the windows cannot be listed.
    struct OpenApps {
        QStringList ids;
        int count = 0;
        bool operator==(const OpenApps&) const = default;
    };
    virtual OpenApps openApps() const { return {}; }

    // Another program's window in front fills a screen (full screen, or within a pixel of a
    // screen's size). Asked afresh on each call; false where it cannot be told.
    virtual bool fullScreenInFront() const { return false; }

signals:
    void frontAppChanged();  // main thread, on change only
    void workspaceChanged(); // main thread: the user switched to another workspace (virtual desktop)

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
