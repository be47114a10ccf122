#pragma once
// The friends client's link, saved state and wallet a spin rig reaches the server's wallet through,
// made in SpinClient.cpp so that the tests that never look into them are not rebuilt with them.
#include <QByteArray>

#include <memory>

class FriendsState;
class ServerLink;
class Translations;
class WalletServer;
class Words;
namespace platform {
class Alarms;
class Clock;
class Defaults;
class Keychain;
}

namespace spinrig {

struct SpinClient {
    SpinClient(platform::Keychain& keychain, platform::Defaults& defaults, Translations& translations, Words& words,
               const platform::Clock& clock, platform::Alarms& alarms);
    ~SpinClient();
    // The account "ana" on this computer, its token in the keyring.
    void signIn(const QByteArray& token);

    struct Parts;
    std::unique_ptr<Parts> parts;
    ServerLink& link;
    FriendsState& friends;
    WalletServer& wallet;
};

} // namespace spinrig
