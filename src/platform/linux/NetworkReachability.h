#pragma once
#include "platform/Reachability.h"

namespace platform::native {

// The desktop's network state through QNetworkInformation (NetworkManager, else GLib): offline
// while it reports no network, or only the local link or site; online when it cannot tell.
// The backend (a plugin, and GLib's with its own thread) is loaded at the first question, so a
// run that never asks never loads it; changes are signalled from then on.
class NetworkReachability final : public Reachability {
    Q_OBJECT
public:
    explicit NetworkReachability(QObject* parent = nullptr);
    bool online() const override;

private:
    void load();

    bool m_loaded = false;
    bool m_online = true;
};

} // namespace platform::native
