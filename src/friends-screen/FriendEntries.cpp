#include "friends-screen/FriendEntries.h"

#include "friends/FriendsState.h"
#include "talk/LastSeenWords.h"
#include "text/Phrase.h"

namespace friendlist {

QString Entry::id() const
{
    const QString of = person ? person->id : QString();
    switch (kind) {
    case Kind::asking: return QStringLiteral("asking-") + of;
    case Kind::buddy: return QStringLiteral("friend-") + of;
    case Kind::asked: return QStringLiteral("asked-") + of;
    case Kind::waitingLabel: break;
    }
    return QStringLiteral("waiting");
}

double Entry::height() const
{
    switch (kind) {
    case Kind::asking:
    case Kind::buddy: return 50;
    case Kind::asked: return 38;
    case Kind::waitingLabel: break;
    }
    return 22;
}

QList<Entry> entries(const QList<friendsrecords::Person>& incoming, const QList<friendsrecords::Person>& friends,
                     const QList<friendsrecords::Person>& outgoing)
{
    QList<Entry> out;
    for (const friendsrecords::Person& person : incoming)
        out.append({Entry::Kind::asking, person});
    for (const friendsrecords::Person& person : friends)
        out.append({Entry::Kind::buddy, person});
    if (!outgoing.isEmpty()) {
        out.append({Entry::Kind::waitingLabel, std::nullopt});
        for (const friendsrecords::Person& person : outgoing)
            out.append({Entry::Kind::asked, person});
    }
    return out;
}

QList<Entry> entries(const FriendsState& client)
{
    return entries(client.incoming(), client.friends(), client.outgoing());
}

std::optional<QString> pointsRoom(const QList<friendsrecords::Person>& friends, const std::function<QString(qint64)>& format)
{
    std::optional<QString> widest;
    for (const friendsrecords::Person& person : friends) {
        if (!person.coins)
            continue;
        const QString text = format(*person.coins);
        if (!widest || text.size() > widest->size())
            widest = text;
    }
    return widest;
}

LastSeenWords::Seen seen(const friendsrecords::Person& person)
{
    LastSeenWords::Seen seen;
    seen.id = person.id;
    if (const auto presence = person.presence()) {
        using Where = friendsrecords::Person::Presence::Where;
        seen.presence = presence->where == Where::here   ? LastSeenWords::Seen::Where::here
                        : presence->where == Where::away ? LastSeenWords::Seen::Where::away
                                                         : LastSeenWords::Seen::Where::gone;
        seen.lastSeen = presence->lastSeen;
        seen.awaySince = person.awaySince();
    }
    return seen;
}

QString subtitle(const friendsrecords::Person& person, const QDateTime& now, const LastSeenWords& words,
                 const std::function<QString(const QDateTime&)>& time,
                 const std::function<QString(const Phrase&)>& rendered)
{
    if (const std::optional<QDateTime> ends = person.quietEnds(now))
        return rendered(Phrase::of("quiet till ", time(*ends)));
    return words.plain(seen(person), now);
}

} // namespace friendlist
