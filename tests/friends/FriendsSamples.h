#pragma once
// Small records for tests that need a profile, a person or a waiting hello and care only for a
// name or an id.
#include "friends/FriendsState.h"
#include "friends/ServerLink.h"
#include "platform/fake/FakeAlarm.h"
#include "platform/fake/FakeClock.h"

namespace friendstest {

// The account's saved state alone, over a transport no test here asks.
struct StateAlone {
    StateAlone(platform::Keychain& keychain, platform::Defaults& defaults, Translations& translations, Words& words,
               platform::fake::FakeClock& clock)
        : alarms(clock), link({.keychain = keychain, .defaults = defaults, .translations = translations, .words = words,
                               .clock = clock, .alarms = alarms}),
          state(link, {.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms})
    {
    }
    platform::fake::FakeAlarms alarms;
    ServerLink link;
    FriendsState state;
};

inline friendsrecords::Profile profile(const QString& id, const QString& nickname)
{
    friendsrecords::Profile me;
    me.id = id;
    me.code = QStringLiteral("ABC123");
    me.nickname = nickname;
    me.character = QStringLiteral("classic");
    me.lang = QStringLiteral("en");
    me.tz = QStringLiteral("Europe/Istanbul");
    return me;
}

inline friendsrecords::Person person(const QString& id, const QString& nickname)
{
    friendsrecords::Person someone;
    someone.id = id;
    someone.nickname = nickname;
    someone.character = QStringLiteral("classic");
    return someone;
}

inline friendsrecords::Hello hello(const QString& id, const QString& fromId)
{
    friendsrecords::Hello waiting;
    waiting.id = id;
    waiting.kind = QStringLiteral("hello");
    waiting.sentAt = 1.7e12;
    waiting.from = person(fromId, QStringLiteral("max"));
    return waiting;
}

} // namespace friendstest
