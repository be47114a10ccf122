#pragma once
#include "platform/Session.h"

#include <utility>

namespace platform::fake {

class FakeSession final : public Session {
    Q_OBJECT
public:
    using Session::Session;

    bool screensAsleep() const override { return m_asleep; }
    bool locked() const override { return m_locked; }
    bool active() const override { return m_active; }

    void setScreensAsleep(bool asleep)
    {
        if (std::exchange(m_asleep, asleep) != asleep)
            emit screensAsleepChanged(asleep);
    }
    void setLocked(bool locked)
    {
        if (std::exchange(m_locked, locked) != locked)
            emit lockedChanged(locked);
    }
    void setActive(bool active)
    {
        if (std::exchange(m_active, active) != active)
            emit activeChanged(active);
    }

    // The system's sleep, as logind announces it.
    void sleep() { emit aboutToSleep(); }
    void wake() { emit woke(); }

private:
    bool m_asleep = false;
    bool m_locked = false;
    bool m_active = true;
};

} // namespace platform::fake
