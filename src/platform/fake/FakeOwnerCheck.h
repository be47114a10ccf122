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
    // Answers the oldest check still waiting, a refusal for the reason given.
    void answer(bool confirmed, Refusal why = Refusal::unknown)
    {
        m_refusal = why;
        m_waiting.takeFirst()(confirmed);
    }
    Refusal lastRefusal() const override { return m_refusal; }
    qsizetype waiting() const { return m_waiting.size(); }
    QStringList reasons;

private:
    QList<std::function<void(bool)>> m_waiting;
    Refusal m_refusal = Refusal::unknown;
};

} // namespace platform::fake
