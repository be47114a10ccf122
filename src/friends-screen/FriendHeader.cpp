#include "friends-screen/FriendHeader.h"

#include "friends-screen/FriendEntries.h"
#include "platform/ReferenceDate.h"
#include "talk/LastSeenWords.h"
#include "text/Fmt.h"

namespace friendheader {

int daysAsFriends(const QDateTime& since, const QDateTime& now)
{
    // Calendar days, not elapsed time over 24 hours: a change of daylight saving time moves the
    // count by exactly one a day all the same.
    const QDate from = since.toTimeZone(now.timeZone()).date();
    const QDate to = now.date();
    return from.isValid() && to.isValid() ? int(from.daysTo(to)) : 0;
}

FriendsFor friendsFor(int days)
{
    if (days <= 0)
        return {Phrase("friends since today"), Phrase("today")};
    if (days == 1)
        return {Phrase("friends since yesterday"), Phrase::of(qint64(1), " d")};
    if (days < 60)
        return {Phrase::of("friends for ", qint64(days), " days"), Phrase::of(qint64(days), " d")};
    const qint64 months = days / 30;
    if (days < 720)
        return {Phrase::of("friends for ", months, " months"), Phrase::of(months, " mo")};
    const qint64 years = months / 12;
    return {Phrase::of("friends for ", years, " years"), Phrase::of(years, " y")};
}

Phrase friendsSince(const QString& day)
{
    return Phrase::of("friends since ", day);
}

std::optional<Phrase> version(const friendsrecords::Person& person)
{
    if (!person.version)
        return std::nullopt;
    return Phrase::of("on vantel ", *person.version);
}

Arrival arrival(const friendsrecords::Person& person, const QDateTime& now, const LastSeenWords& lastSeen,
                const std::optional<friendsrecords::Visit>& lastVisit, const InterfaceText& texts)
{
    const Fmt fmt(texts.defaults(), texts.translations(), texts.words());
    if (const std::optional<QDateTime> ends = person.quietEnds(now))
        return {texts.rendered(Phrase::of("in quiet hours: it'll arrive at ", fmt.time(ends->toTimeZone(now.timeZone())))),
                Arrival::Tint::accent};
    const auto presence = person.presence();
    const Arrival::Tint tint = presence && presence->where == friendsrecords::Person::Presence::Where::here
                                   ? Arrival::Tint::green
                                   : Arrival::Tint::secondary;
    if (std::optional<QString> line = lastSeen.line(friendlist::seen(person), now))
        return {*line, tint};
    if (lastVisit)
        return {texts.rendered(Phrase::of("their mascot dropped by your screen ",
                                          fmt.ago(ReferenceDate::date(lastVisit->at), now))),
                tint};
    return {texts.rendered(Phrase("pops up on their screen where you pick")), tint};
}

} // namespace friendheader
