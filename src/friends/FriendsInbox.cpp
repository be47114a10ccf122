#include "friends/Friends.h"

#include <utility>

// The inbox round: one at a time, each beginning with the profile sync. What the inbox brings is
// taken in as the inbox grows; for now a round only asks.

void Friends::poll(std::function<void()> done)
{
    if (done)
        m_afterPoll.append(std::move(done));
    if (m_polling) {
        m_pollAgain = true;
        return;
    }
    m_polling = true;
    m_lastPoll = now();
    syncProfile([self = QPointer(this)] {
        if (!self)
            return;
        self->answer(QStringLiteral("GET"), QStringLiteral("/v1/inbox"), std::nullopt, true, [self](Answer) {
            if (!self)
                return;
            self->m_polling = false;
            if (std::exchange(self->m_pollAgain, false))
                return self->poll();
            for (const auto& then : std::exchange(self->m_afterPoll, {}))
                then();
        });
    });
}
