#include "friends-screen/FriendDaySides.h"

#include "friends/FriendsState.h"
#include "friends/SharedStat.h"
#include "text/InterfaceText.h"

namespace frienddaysides {
exchanges::Between between(const FriendsState& friends, const QString& id)
{
    return exchanges::between(id, friends.sentLog(), friends.guestbook());
}

std::optional<friendsrecords::Visit> lastVisit(const FriendsState& friends, const QString& id)
{
    for (const friendsrecords::Visit& visit : friends.guestbook())
        if (visit.from == id)
            return visit;
    return std::nullopt;
}

QString nothingShownLine(const platform::Defaults& defaults, const InterfaceText& texts)
{
    return sharedstat::chosen(defaults).isEmpty()
               ? texts.rendered("Nor do you: the eye on your card picks what your friends see.")
               : texts.rendered("Whatever they choose to show turns up here.");
}

bool RefreshGate::ask(const QDateTime& now)
{
    if (m_lastAsked && m_lastAsked->msecsTo(now) <= 60'000)
        return false;
    m_lastAsked = now;
    return true;
}

} // namespace frienddaysides
