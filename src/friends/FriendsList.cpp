#include "friends/Friends.h"

// The friend lists, fetched whole.

void Friends::refresh(std::function<void()> done)
{
    m_lastRefresh = now();
    call<Lists>(QStringLiteral("GET"), QStringLiteral("/v1/friends"), std::nullopt, true,
                [self = QPointer(this), done = std::move(done)](std::variant<Lists, Problem> answer) {
                    if (!self)
                        return;
                    if (auto* lists = std::get_if<Lists>(&answer)) {
                        self->setFriends(std::move(lists->friends));
                        self->setIncoming(std::move(lists->incoming));
                        self->setOutgoing(std::move(lists->outgoing));
                        self->save();
                    }
                    if (done)
                        done();
                });
}
