#pragma once
#include "platform/SingleInstance.h"

namespace platform::fake {

// The one running instance, scripted: whether a claim wins, and a later launch handing over.
class FakeSingleInstance final : public SingleInstance {
    Q_OBJECT
public:
    using SingleInstance::SingleInstance;

    bool claim() override
    {
        ++claims;
        return m_wins;
    }
    bool handOff() override
    {
        ++handOffs;
        return !m_wins;
    }
    void release() override { released = true; }

    // Another instance runs: claims lose, and a hand-off reaches it.
    void setAnotherRuns(bool runs) { m_wins = !runs; }
    // A later launch of the program hands over to this one.
    void launchAgain() { emit openDashboardRequested(); }

    int claims = 0;
    int handOffs = 0;
    bool released = false;

private:
    bool m_wins = true;
};

} // namespace platform::fake
