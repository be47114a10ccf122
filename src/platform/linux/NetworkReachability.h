#pragma once
#include "platform/Reachability.h"

#include <QDBusConnection>

namespace platform::native {

// The desktop's network state: offline while it reports no network, or only the local link or
// site; online when it cannot tell. NetworkManager is asked straight over the system bus; only
// where it does not answer does QNetworkInformation pick a backend (GLib's), whose plugins load
// GIO and more into the process. Either is asked at the first question, so a run that never asks
// loads neither; changes are signalled from then on.
class NetworkReachability final : public Reachability {
    Q_OBJECT
public:
    explicit NetworkReachability(QObject* parent = nullptr);
    // With NetworkManager looked for on this bus (tests); the Qt backends when it is not there.
    explicit NetworkReachability(const QDBusConnection& system, QObject* parent = nullptr);
    bool online() const override
    {
        const_cast<NetworkReachability*>(this)->load();
        return m_online;
    }
    // Whether NetworkManager answered, and its changes are followed.
    bool byNetworkManager() const
    {
        const_cast<NetworkReachability*>(this)->load();
        return m_byNetworkManager;
    }

    // Online in a NetworkManager state (NMState): only a state that says there is no network, or
    // only the local link or site, is offline.
    static bool onlineInState(uint state);

private Q_SLOTS:
    void networkManagerState(uint state);

private:
    void load();  // once: the answer is kept and followed
    bool followNetworkManager(QDBusConnection system);
    void followQtBackends();
    void take(bool online);

    QDBusConnection m_system;
    bool m_loaded = false;
    bool m_online = true;
    bool m_byNetworkManager = false;
};

} // namespace platform::native
