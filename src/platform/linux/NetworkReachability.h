#pragma once
#include "platform/Reachability.h"

namespace platform::native {

// The desktop's network state through QNetworkInformation (NetworkManager, else GLib): offline
// while it reports no network, or only the local link or site; online when it cannot tell.
class NetworkReachability final : public Reachability {
    Q_OBJECT
public:
    explicit NetworkReachability(QObject* parent = nullptr);
    bool online() const override { return m_online; }

private:
    bool m_online = true;
};

} // namespace platform::native
