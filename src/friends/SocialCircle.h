#pragma once
#include "talk/SocialTalk.h"

class FriendsState;
namespace friendsrecords {
struct Person;
}
namespace platform {
class Defaults;
}

// The friends side as the mascot's talk about friends sees it at `now`: the own profile, what the
// user lets friends see, requests either way, and each friend as the talk speaks of them, in the
// friend list's order.
SocialTalk::Circle socialCircle(const FriendsState& friends, const platform::Defaults& defaults, const QDateTime& now);

// One friend as the talk speaks of them at `now`.
SocialTalk::Friend talkFriend(const friendsrecords::Person& person, const QDateTime& now);
