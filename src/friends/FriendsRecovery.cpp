#include "friends/FriendsAccount.h"

#include "friends/DuelsRefresh.h"
#include "friends/FriendLists.h"

#include "economy/Inventory.h"
#include "friends/FriendsSignIn.h"
#include "friends/ProfileKey.h"
#include "friends/ServerLink.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

// The profile key: made here and registered with the server, kept in the keyring while the server
// still holds it, and presented to take a profile over on this computer.

namespace {

using namespace std::chrono_literals;

constexpr auto walletLookAgain = 200ms;

// A keyring that would not keep a secret: nothing changed, the file can be used again.
const QString unstored = QStringLiteral("sign_in_unstored");

} // namespace

using friendsrecords::MeReply;
using Status = friendsrecords::Status;

void FriendsAccount::keepKey(const QByteArray& key, std::optional<double> at, std::function<void(bool)> done)
{
    const ProfileKey::Kept record{ProfileKey::hex(key), at.value_or(double(now().toMSecsSinceEpoch()))};
    ProfileKey::keep(s.keychain, record, std::move(done));
}

void FriendsAccount::makeKey(std::function<void(std::variant<QByteArray, Problem>)> done)
{
    if (!m_state.me())
        return done(m_link.problem(QStringLiteral("signed_out")));
    const std::optional<QByteArray> key = ProfileKey::fresh();
    if (!key)  // no secure random bytes: no key at all
        return done(m_link.problem(ServerLink::Failure::offline()));
    m_link.call<MeReply>(QStringLiteral("PUT"), QStringLiteral("/v1/me/words"),
                  QJsonObject{{QStringLiteral("hash"), ProfileKey::hash(*key)}}, true,
                  [self = QPointer(this), key = *key, done](std::variant<MeReply, Problem> answer) {
                      if (!self)
                          return;
                      if (auto* problem = std::get_if<Problem>(&answer))
                          return done(std::move(*problem));
                      const Profile me = std::get<MeReply>(answer).me;
                      self->m_signIn.heardMe(me);
                      self->m_state.save();
                      self->keepKey(key, me.wordsAt, [self, key, done](bool ok) {
                          if (!self)
                              return;
                          if (!ok)
                              return done(self->m_link.problem(unstored));
                          done(key);
                      });
                  });
}

void FriendsAccount::keptKey(std::function<void(std::optional<QByteArray>)> done)
{
    ProfileKey::kept(s.keychain, [self = QPointer(this), done = std::move(done)](ProfileKey::KeptRead read) {
        if (!self || !read.kept || !self->m_state.me() || !self->m_state.me()->wordsAt)
            return done(std::nullopt);
        // Exactly the server's time of the key: any other means another key was made since.
        if (*self->m_state.me()->wordsAt != read.kept->at)
            return done(std::nullopt);
        done(ProfileKey::bytes(read.kept->entropy));
    });
}

void FriendsAccount::profileKey(std::function<void(std::variant<QByteArray, Problem>)> done)
{
    if (!m_state.me())
        return done(m_link.problem(QStringLiteral("signed_out")));
    refreshMe([self = QPointer(this), done] {
        if (!self)
            return;
        self->keptKey([self, done](std::optional<QByteArray> key) {
            if (!self)
                return;
            if (key)
                return done(*key);
            self->makeKey(done);
        });
    });
}

void FriendsAccount::recover(const QByteArray& key, std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    m_state.setStatus({Status::Kind::busy, {}});
    m_link.call<Recovered>(QStringLiteral("POST"), QStringLiteral("/v1/recover"),
                    QJsonObject{{QStringLiteral("words"), ProfileKey::hex(key)}}, false,
                    [self = QPointer(this), key, done](std::variant<Recovered, Problem> answer) {
                        if (!self)
                            return;
                        if (auto* problem = std::get_if<Problem>(&answer)) {
                            self->m_state.setStatus({});
                            return done(std::move(*problem));
                        }
                        self->recovered(key, std::move(std::get<Recovered>(answer)), done);
                    });
}

void FriendsAccount::recovered(const QByteArray& key, Recovered recovered, std::function<void(std::optional<Problem>)> done)
{
    m_link.closeLive();
    m_link.newGeneration();
    // Both secrets are kept before anything else changes; when the keyring refuses either, this
    // computer stays with the account it had, and the same key can be tried again.
    const auto fail = [self = QPointer(this), done] {
        if (!self)
            return;
        self->m_state.setStatus({});
        if (self->m_state.me())
            self->m_link.keepLive();
        done(self->m_link.problem(unstored));
    };
    ProfileKey::kept(s.keychain, [self = QPointer(this), key, recovered, done, fail](ProfileKey::KeptRead before) {
        if (!self)
            return;
        if (before.unavailable)
            return fail();
        self->keepKey(key, recovered.me.wordsAt, [self, recovered, done, fail, before](bool kept) {
            if (!self)
                return;
            if (!kept)
                return ProfileKey::keep(self->s.keychain, before.kept, [fail](bool) { fail(); });
            self->m_link.token().write(recovered.token.toUtf8(), [self, recovered, done, fail, before](bool stored) {
                if (!self)
                    return;
                if (!stored)
                    return ProfileKey::keep(self->s.keychain, before.kept, [fail](bool) { fail(); });
                self->afterRecovery(recovered.me, done);
            });
        });
    });
}

void FriendsAccount::afterRecovery(const Profile& profile, std::function<void(std::optional<Problem>)> done)
{
    m_state.dropLists();
    m_state.setNameTaken(std::nullopt);
    m_state.setMe(profile);
    m_state.setMovedAt(std::nullopt);
    if (profile.isHidden())
        s.defaults.set(platform::keys::friendsLeft, true);
    else
        s.defaults.remove(platform::keys::friendsLeft);
    s.defaults.set(platform::keys::userName, profile.nickname);
    m_state.keepQuiet(int(profile.quietStart), int(profile.quietEnd));
    m_state.setStatus({});
    m_state.save();

    waitForWallet(now(), [self = QPointer(this), profile, done] {
        if (!self)
            return;
        Inventory& inventory = self->s.inventory;
        inventory.sync([self, profile, done, &inventory] {
            if (!self)
                return;
            inventory.adopt(profile.character, profile.costumes, profile.lamp, self->s.defaults);
            if (profile.favorite)
                self->s.defaults.set(platform::keys::favoriteMove, *profile.favorite);
            self->m_lists.refresh([self, done] {
                if (!self)
                    return;
                const auto last = [self, done] {
                    if (!self)
                        return;
                    emit self->profileRecovered();
                    if (self->m_state.me())
            self->m_link.keepLive();
                    done(std::nullopt);
                };
                if (self->m_duels)
                    self->m_duels->refreshDuels(last);
                else
                    last();
            });
        });
    });
}

void FriendsAccount::waitForWallet(QDateTime since, std::function<void()> done)
{
    // A sync begun under the former account would make the next one return at once; it is waited
    // for, but not for ever.
    if (!s.inventory.syncing() || m_state.secondsSince(since) >= double(walletWaitLimit.count()))
        return done();
    m_state.later(this, walletLookAgain, [this, since, done = std::move(done)] { waitForWallet(since, done); });
}
