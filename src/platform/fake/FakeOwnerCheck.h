#pragma once
#include "platform/OwnerCheck.h"

#include <QList>
#include <QStringList>

#include <utility>

namespace platform::fake {

// Holds each check until the test answers it.
class FakeOwnerCheck final : public OwnerCheck {
public:
    void confirm(const QString& reason, std::function<void(bool)> done) override
    {
        reasons.append(reason);
        m_waiting.append(std::move(done));
    }
    // Answers the oldest check still waiting.
    void answer(bool confirmed) { m_waiting.takeFirst()(confirmed); }
    qsizetype waiting() const { return m_waiting.size(); }
    QStringList reasons;

private:
    QList<std::function<void(bool)>> m_waiting;
};

} // namespace platform::fake
