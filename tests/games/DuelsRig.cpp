#include "DuelsRig.h"

#include "economy/Inventory.h"
#include "friends/FriendsState.h"
#include "friends/FriendsWallet.h"
#include "friends/PersonRecord.h"
#include "friends/RecordSamples.h"

namespace duelstest {

DuelsRig::DuelsRig()
    : heldState(std::make_unique<FriendsState>(
          link, FriendsState::Services{.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms})),
      state(*heldState), walletServer(std::make_unique<FriendsWallet>(link, state)),
      heldInventory(std::make_unique<Inventory>(dir.filePath(QStringLiteral("collection.json")), clock,
                                                Inventory::Reach{.server = walletServer.get()})),
      inventory(*heldInventory)
{
    server.trust();
    defaults.set(platform::keys::language, QStringLiteral("en"));
    defaults.set(platform::keys::mascotLanguage, QStringLiteral("en"));
    defaults.set(platform::keys::primaryHost, server.base());
    const QByteArray token = accounts.add(QStringLiteral("me"));
    myToken = token;
    me = accounts.profile(token).value(QStringLiteral("id")).toString();
    ana = accounts.profile(accounts.add(QStringLiteral("Ana"))).value(QStringLiteral("id")).toString();
    bo = accounts.profile(accounts.add(QStringLiteral("Bo"))).value(QStringLiteral("id")).toString();
    social.befriend(me, ana);
    social.befriend(me, bo);
    keychain.write(BearerToken::service, BearerToken::account, token, {});
    state.setMe(friendstest::profile(me, QStringLiteral("me")));
    state.setFriends({person(ana, "Ana"), person(bo, "Bo")});
}

DuelsRig::~DuelsRig() = default;

friendsrecords::Person DuelsRig::person(const QString& id, const char* nickname)
{
    return friendstest::person(id, QString::fromUtf8(nickname));
}

std::optional<ServerLink::Problem> DuelsRig::challenge(const QString& id, const char* nickname)
{
    std::optional<ServerLink::Problem> problem;
    run([&](auto done) { duels.challenge(person(id, nickname), [&, done](auto p) { problem = p; done(); }); });
    return problem;
}

} // namespace duelstest
