#include "friends-screen/FriendDaySides.h"

#include "friends/SharedStat.h"
#include "platform/ReferenceDate.h"
#include "text/InterfaceText.h"

namespace frienddaysides {
namespace {

template <typename Entry>
void count(Between& between, const Entry& entry)
{
    if (entry.costume)
        ++between.gifts;
    else
        ++between.hellos;
    if (!between.last)  // the logs are newest first
        between.last = ReferenceDate::date(entry.at);
}

} // namespace

Between fromYou(const Friends& friends, const QString& id)
{
    Between out;
    for (const Friends::Sent& sent : friends.sentLog())
        if (sent.to == id)
            count(out, sent);
    return out;
}

Between fromThem(const Friends& friends, const QString& id)
{
    Between out;
    for (const Friends::Visit& visit : friends.guestbook())
        if (visit.from == id)
            count(out, visit);
    return out;
}

std::optional<Friends::Visit> lastVisit(const Friends& friends, const QString& id)
{
    for (const Friends::Visit& visit : friends.guestbook())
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
