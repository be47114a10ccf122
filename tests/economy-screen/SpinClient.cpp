#include "SpinClient.h"

#include "friends/BearerToken.h"
#include "friends/FriendsState.h"
#include "friends/FriendsWallet.h"
#include "friends/ProfileRecord.h"
#include "friends/ServerLink.h"
#include "platform/Keychain.h"

namespace spinrig {

struct SpinClient::Parts {
    Parts(platform::Keychain& keychain, platform::Defaults& defaults, Translations& translations, Words& words,
          const platform::Clock& clock, platform::Alarms& alarms)
        : keychain(keychain), link({.keychain = keychain, .defaults = defaults, .translations = translations,
                                    .words = words, .clock = clock, .alarms = alarms}),
          friends(link, {.defaults = defaults, .clock = clock, .keychain = keychain, .alarms = alarms}),
          wallet(link, friends)
    {
    }
    platform::Keychain& keychain;
    ServerLink link;
    FriendsState friends;
    FriendsWallet wallet;
};

SpinClient::SpinClient(platform::Keychain& keychain, platform::Defaults& defaults, Translations& translations,
                       Words& words, const platform::Clock& clock, platform::Alarms& alarms)
    : parts(std::make_unique<Parts>(keychain, defaults, translations, words, clock, alarms)), link(parts->link),
      friends(parts->friends), wallet(parts->wallet)
{
}

SpinClient::~SpinClient() = default;

void SpinClient::signIn(const QByteArray& token)
{
    parts->keychain.write(BearerToken::service, BearerToken::account, token, {});
    friendsrecords::Profile me;
    me.id = QStringLiteral("p1");
    me.code = QStringLiteral("ABC123");
    me.nickname = QStringLiteral("ana");
    me.character = QStringLiteral("razare");
    friends.setMe(me);
}

} // namespace spinrig
