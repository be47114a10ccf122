#pragma once
#include "platform/SystemUpdates.h"

namespace platform::fake {

// Answers each read at once with whatever the test set.
class FakeSystemUpdates final : public SystemUpdates {
    Q_OBJECT
public:
    using SystemUpdates::SystemUpdates;

    void read(Done done) override
    {
        ++reads;
        done(reading);
    }
    std::optional<QDateTime> bootTime() const override { return boot; }

    Reading reading;
    std::optional<QDateTime> boot;
    int reads = 0;
};

} // namespace platform::fake
