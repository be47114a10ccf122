#include "friends/FriendsAccount.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsState.h"

#include "friends/DuelsRefresh.h"
#include "friends/FriendLists.h"

#include "economy/Inventory.h"
#include "friends/FriendsSignIn.h"
#include "friends/ProfileKey.h"
#include "friends/ServerLink.h"
#include "platform/Bound.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"

// The profile key: made here and registered with the server, kept in the keyring while the server
// still holds it, and presented to take a profile over on this computer.

namespace {

using namespace std::chrono_literals;

constexpr auto walletLookAgain = 200ms;

// A keyring that cannot keep the sign-in: nothing changed, the file can be used again once it is
// unlocked.
const QString unstored = QStringLiteral("keyring_locked");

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
    m_link.start<MeReply>({QStringLiteral("PUT"), QStringLiteral("/v1/me/words"),
                           QJsonObject{{QStringLiteral("hash"), ProfileKey::hash(*key)}}, true},
                          this, [this, key = *key, done](std::variant<MeReply, Problem> answer) {
                              if (auto* problem = std::get_if<Problem>(&answer))
                                  return done(std::move(*problem));
                              const Profile me = std::get<MeReply>(answer).me;
                              m_signIn.heardMe(me);
                              m_state.save();
                              keepKey(key, me.wordsAt, platform::bound<bool>(this, [this, key, done](bool ok) {
                                          if (!ok)
                                              return done(m_link.problem(unstored));
                                          done(key);
                                      }));
                          });
}

void FriendsAccount::keptKey(std::function<void(std::optional<QByteArray>)> done)
{
    ProfileKey::kept(s.keychain, platform::bound<ProfileKey::KeptRead>(this, [this, done = std::move(done)](ProfileKey::KeptRead read) {
        if (!read.kept || !m_state.me() || !m_state.me()->wordsAt)
            return done(std::nullopt);
        // Exactly the server's time of the key: any other means another key was made since.
        if (*m_state.me()->wordsAt != read.kept->at)
            return done(std::nullopt);
        done(ProfileKey::bytes(read.kept->entropy));
    }));
}

void FriendsAccount::profileKey(std::function<void(std::variant<QByteArray, Problem>)> done)
{
    if (!m_state.me())
        return done(m_link.problem(QStringLiteral("signed_out")));
    // Both answer only while this account lives.
    refreshMe([this, done] {
        keptKey([this, done](std::optional<QByteArray> key) {
            if (key)
                return done(*key);
            makeKey(done);
        });
    });
}

void FriendsAccount::recover(const QByteArray& key, std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    m_state.setStatus({Status::Kind::busy, {}});
    // The server signs the other computer out as it hands this one its sign-in: a keyring that
    // cannot keep it (locked) is found out before anything is sent.
    ProfileKey::kept(s.keychain, platform::bound<ProfileKey::KeptRead>(this, [this, key, done](ProfileKey::KeptRead before) {
        if (before.unavailable) {
            m_state.setStatus({});
            return done(m_link.problem(unstored));
        }
        m_link.start<Recovered>({QStringLiteral("POST"), QStringLiteral("/v1/recover"),
                                 QJsonObject{{QStringLiteral("words"), ProfileKey::hex(key)}}, false},
                                this, [this, key, done](std::variant<Recovered, Problem> answer) {
                                    if (auto* problem = std::get_if<Problem>(&answer)) {
                                        m_state.setStatus({});
                                        return done(std::move(*problem));
                                    }
                                    recovered(key, std::move(std::get<Recovered>(answer)), done);
                                });
    }));
}

void FriendsAccount::recovered(const QByteArray& key, Recovered recovered, std::function<void(std::optional<Problem>)> done)
{
    m_link.closeLive();
    m_link.newGeneration();
    // Both secrets are kept before anything else changes; when the keyring refuses either, this
    // computer stays with the account it had, and the same key can be tried again. The keyring
    // answers on its own terms: each of its answers is heard while this account lives.
    const auto fail = [this, done] {
        m_state.setStatus({});
        if (m_state.me())
            m_link.keepLive();
        done(m_link.problem(unstored));
    };
    const auto restore = [this, fail](const std::optional<ProfileKey::Kept>& before) {
        ProfileKey::keep(s.keychain, before, platform::bound<bool>(this, [fail](bool) { fail(); }));
    };
    ProfileKey::kept(s.keychain, platform::bound<ProfileKey::KeptRead>(this, [this, key, recovered, done, fail, restore](ProfileKey::KeptRead before) {
        if (before.unavailable)
            return fail();
        keepKey(key, recovered.me.wordsAt, platform::bound<bool>(this, [this, recovered, done, restore, before](bool kept) {
            if (!kept)
                return restore(before.kept);
            m_link.token().write(recovered.token.toUtf8(), platform::bound<bool>(this, [this, recovered, done, restore, before](bool stored) {
                if (!stored)
                    return restore(before.kept);
                afterRecovery(recovered.me, done);
            }));
        }));
    }));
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

    // The wait, the lists and the duels answer while this account lives; the wallet on its own terms.
    waitForWallet(now(), [this, profile, done] {
        s.inventory.sync(platform::bound<>(this, [this, profile, done] {
            s.inventory.adopt(profile.character, profile.costumes, profile.lamp, s.defaults);
            if (profile.favorite)
                s.defaults.set(platform::keys::favoriteMove, *profile.favorite);
            m_lists.refresh(platform::bound<>(this, [this, done] {
                const auto last = platform::bound<>(this, [this, done] {
                    emit profileRecovered();
                    if (m_state.me())
                        m_link.keepLive();
                    done(std::nullopt);
                });
                if (m_duels)
                    m_duels->refreshDuels(last);
                else
                    last();
            }));
        }));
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
