#include "friends/SocialCircle.h"

#include "friends/FriendsState.h"
#include "friends/PersonRecord.h"
#include "friends/ProfileRecord.h"
#include "friends/SentRecord.h"
#include "friends/SharedStat.h"
#include "friends/VisitRecord.h"
#include "platform/ReferenceDate.h"

namespace {

SocialTalk::Shared talkShared(const friendsrecords::SharedStats& s)
{
    return SocialTalk::Shared{.keys = s.keys, .active = s.active, .streak = s.streak, .week = s.week, .peak = s.peak,
                              .wpm = s.wpm, .wpmBest = s.wpmBest, .wpmUsual = s.wpmUsual, .wpmTop = s.wpmTop,
                              .app = s.app, .words = s.words, .found = s.found, .total = s.total, .at = s.at};
}

} // namespace

SocialTalk::Friend talkFriend(const friendsrecords::Person& person, const QDateTime& now)
{
    return SocialTalk::Friend{.nickname = person.nickname,
                              .shared = person.shared ? std::optional(talkShared(*person.shared)) : std::nullopt,
                              .id = person.id,
                              .since = person.since,
                              .character = person.character,
                              .outfit = person.outfit(),
                              .quietEnds = person.quietEnds(now),
                              .apart = person.apart};
}

SocialTalk::Circle socialCircle(const FriendsState& friends, const platform::Defaults& defaults, const QDateTime& now)
{
    SocialTalk::Circle circle;
    circle.left = friends.me() && friends.me()->isHidden();
    circle.friends = friends.friends().size();
    circle.joined = friends.isJoined();
    circle.visited = !friends.guestbook().isEmpty();
    circle.sentAny = !friends.sentLog().isEmpty();
    if (const auto& me = friends.me()) {
        circle.code = me->code;
        circle.nickname = me->nickname;
    }
    for (const SharedStat stat : sharedstat::chosen(defaults))
        circle.shown.insert(sharedstat::rawValue(stat));
    for (const friendsrecords::Person& person : friends.incoming())
        circle.incoming.append(person.nickname);
    for (const friendsrecords::Person& person : friends.outgoing())
        circle.outgoing.append(person.nickname);
    circle.quietStart = friends.quietStart();
    circle.quietEnd = friends.quietEnd();
    circle.quietEnds = friendsrecords::quietEnds(circle.quietStart, circle.quietEnd, now);
    for (const friendsrecords::Sent& sent : friends.sentLog()) {
        SocialTalk::Sent entry{sent.to, ReferenceDate::date(sent.at), sent.costume};
        if (sent.deliveredAt)
            entry.deliveredAt = ReferenceDate::date(*sent.deliveredAt);
        if (sent.seenAt)
            entry.seenAt = ReferenceDate::date(*sent.seenAt);
        circle.sent.append(entry);
    }
    for (const friendsrecords::Visit& visit : friends.guestbook())
        circle.came.append(SocialTalk::Came{visit.from, ReferenceDate::date(visit.at), visit.costume});
    for (const friendsrecords::Person& person : friends.friends())
        circle.friendList.append(talkFriend(person, now));
    return circle;
}
