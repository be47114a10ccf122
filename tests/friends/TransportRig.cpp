#include "TransportRig.h"

#include "friends/FriendsState.h"

namespace friendstest {

TransportRig::TransportRig()
    : heldState(std::make_unique<FriendsState>(
          link, FriendsState::Services{.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms})),
      state(*heldState)
{
    primary.trust();
    fallback.trust();
    defaults.set(platform::keys::language, QStringLiteral("en"));
    defaults.set(platform::keys::primaryHost, primary.base());
    defaults.set(platform::keys::fallbackHost, fallback.base());
    keychain.write(BearerToken::service, BearerToken::account, token, {});
    link.setTransferTimeout(std::chrono::milliseconds(600));
}

TransportRig::~TransportRig() = default;

} // namespace friendstest
