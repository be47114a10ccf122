#pragma once
// The account's saved state alone, for tests that need one; the small records are in
// RecordSamples.h.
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

} // namespace friendstest
