#pragma once
#include "platform/SystemFacts.h"

namespace platform::fake {

// Answers what the test set; counts how often it was asked.
class FakeSystemFacts final : public SystemFacts {
public:
    std::optional<qint64> boot;
    std::optional<qint64> free;
    std::optional<QString> name;
    int apps = 0;
    mutable int asked = 0;

    std::optional<qint64> bootTime() const override { ++asked; return boot; }
    std::optional<qint64> freeBytes(const QString&) const override { ++asked; return free; }
    std::optional<QString> computerName() const override { ++asked; return name; }
    int openApps() const override { ++asked; return apps; }
};

} // namespace platform::fake
