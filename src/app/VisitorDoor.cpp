#include "app/VisitorDoor.h"

#include "games/Visitor.h"

bool VisitorDoor::ready() const
{
    return m_visits && m_visits->ready();
}

bool VisitorDoor::show(const friendsrecords::Hello& hello, std::optional<friendsrecords::GiftOutcome> outcome,
                       bool preview, bool shushed, std::function<void()> done)
{
    if (!m_visits) {
        if (done)
            done();
        return false;
    }
    return m_visits->show(hello, outcome, preview, shushed, std::move(done));
}
