#pragma once
#include "platform/Reachability.h"

namespace platform::fake {

class FakeReachability final : public Reachability {
    Q_OBJECT
public:
    using Reachability::Reachability;
    bool online() const override
    {
        ++asked;
        return m_online;
    }
    void setOnline(bool online)
    {
        if (online == m_online)
            return;
        m_online = online;
        emit changed(online);
    }

    mutable int asked = 0;  // how often the state was read

private:
    bool m_online = true;
};

} // namespace platform::fake
