#include "friends/FriendLook.h"
#include "friends/FriendsInbox.h"
#include "friends/FriendsState.h"
#include "friends/ListReads.h"
#include "friends/PersonRecord.h"

#include "friends/DuelsRefresh.h"

#include "platform/JsonRecord.h"

// What the server pushes over the live channel about friends: a new profile, presence, a find,
// news of a duel. Each changes the friend's entry in place and is saved; anything that does not
// read whole, or is about someone who is not a friend, is dropped and nothing is saved.

namespace {

constexpr qsizetype findsKept = 5;

// The entry of an accepted friend; requests either way are never touched.
qsizetype friendAt(const QList<friendsrecords::Person>& friends, const QString& id)
{
    for (qsizetype i = 0; i < friends.size(); ++i)
        if (friends[i].id == id)
            return i;
    return -1;
}

} // namespace

void FriendsInbox::pushed(const QJsonObject& push)
{
    const QJsonValue kind = push.value(QLatin1StringView("kind"));
    if (!kind.isString())
        return;
    const QString name = kind.toString();
    JsonRecord r{QJsonValue(push)};
    QList<friendsrecords::Person> friends = m_state.friends();

    if (name == QLatin1StringView("friend")) {
        const std::optional<friendsrecords::Person> pushedPerson = r.optRecord<Person>(u"friend");
        if (!r.ok() || !pushedPerson)
            return;
        const qsizetype at = friendAt(friends, pushedPerson->id);
        if (at < 0)
            return;
        // The profile part is the push's, and its points; what the lists and the other pushes set
        // stays.
        friendsrecords::Person fresh = *pushedPerson;
        const friendsrecords::Person& old = friends[at];
        fresh.since = old.since;
        fresh.shared = old.shared;
        fresh.finds = old.finds;
        fresh.online = old.online;
        fresh.away = old.away;
        fresh.seenAt = old.seenAt;
        fresh.awayAt = old.awayAt;
        fresh.look = old.look;
        // The points the push carries are the server's newest; one that carries none keeps the
        // last the lists said.
        if (!fresh.coins)
            fresh.coins = old.coins;
        fresh.version = old.version;
        friends[at] = std::move(fresh);
    } else if (name == QLatin1StringView("presence")) {
        const QString id = r.text(u"id");
        const std::optional<bool> online = r.optBoolean(u"online");
        const std::optional<bool> away = r.optBoolean(u"away");
        const std::optional<double> awayAt = r.optNumber(u"awayAt");
        const std::optional<double> seenAt = r.optNumber(u"seenAt");
        const std::optional<QString> look = r.optText(u"look");
        const qsizetype at = r.ok() ? friendAt(friends, id) : -1;
        if (at < 0)
            return;
        // Each exactly as pushed: a key left out clears its field.
        friendsrecords::Person& person = friends[at];
        person.online = online;
        person.away = away;
        person.awayAt = awayAt;
        person.seenAt = seenAt;
        person.look = look ? friendsrecords::look::fromRawValue(*look) : std::nullopt;
    } else if (name == QLatin1StringView("find")) {
        const QString from = r.text(u"from");
        const QString item = r.text(u"item");
        const double at = r.number(u"at");
        const qsizetype who = r.ok() ? friendAt(friends, from) : -1;
        if (who < 0)
            return;
        QList<friendsrecords::Person::Find> finds = friends[who].finds.value_or(QList<friendsrecords::Person::Find>());
        for (const friendsrecords::Person::Find& find : finds)
            if (find.item == item)
                return;  // each item is recorded once, whenever it was found
        finds.prepend({item, at});
        friends[who].finds = finds.first(std::min(finds.size(), findsKept));
    } else {
        if (name == QLatin1StringView("duel") && m_duels)
            m_duelReads->ask();
        return;
    }
    m_state.setFriends(std::move(friends));
    m_state.save();
}
