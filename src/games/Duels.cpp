#include "games/Duels.h"

#include "friends/Friends.h"

void Duels::refresh(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_friends || !m_friends->me())
        return done();
    m_friends->answer(QStringLiteral("GET"), QStringLiteral("/v1/duels"), std::nullopt, true,
                      [done](const Friends::Answer&) { done(); });
}
