#pragma once
#include "friends/FriendFinds.h"
#include "friends/FriendLists.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsInbox.h"
#include "friends/FriendsPresence.h"
#include "friends/FriendsSending.h"
#include "friends/FriendsSignIn.h"
#include "friends/FriendsUpkeep.h"
#include "friends/FriendsVisits.h"
#include "friends/ServerLink.h"
#include "friends/SharedNumbersClient.h"

#include <functional>

class AppInfo;
class DuelsRefresh;
class FriendsState;
class Inventory;
class MascotNews;
class Settings;
class Translations;
class VisitorStage;
class Words;
namespace platform {
class Clock;
class Defaults;
class Keychain;
class Random;
class Reachability;
class Session;
class Workspace;
}

// The friends clients over one transport and one saved state, made together; each caller is
// handed the one it uses.
struct FriendsClients {
    struct Services {
        platform::Defaults& defaults;
        platform::Keychain& keychain;
        const platform::Clock& clock;
        Translations& translations;
        Words& words;
        platform::Session& session;  // sleep and wake
        Inventory& inventory;
        const Settings& settings;  // the user's name and mascot
        std::function<bool()> appActive;  // the app is in front
        DuelsRefresh* duels = nullptr;  // fetched again with the lists; none: no duels
        // What the visits and the mascot's trips need; without them no visit shows and nothing is
        // said of trips.
        VisitorStage* stage = nullptr;
        platform::Workspace* workspace = nullptr;
        MascotNews* news = nullptr;
        platform::Random* random = nullptr;
        const AppInfo* apps = nullptr;  // the name of the app of the day friends see
        platform::Reachability* network = nullptr;  // joined again as it comes back; none: not followed
    };
    // `finds`: the payouts, made before the visits that report a catch to them.
    FriendsClients(ServerLink& link, FriendsState& state, FriendFinds& finds, Services services);

    ServerLink& link;
    FriendsState& state;
    FriendsSignIn signIn;
    FriendLists lists;
    SharedNumbersClient shared;
    FriendsAccount account;
    FriendsInbox inbox;
    FriendsVisits visits;
    FriendsPresence presence;
    FriendsSending sending;
    FriendFinds& finds;
    FriendsUpkeep upkeep;
};
