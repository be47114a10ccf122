#include "friends/Friends.h"

#include "economy/Inventory.h"
#include "friends/ProfileKey.h"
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

void Friends::keepKey(const QByteArray& key, std::optional<double> at, std::function<void(bool)> done)
{
    const ProfileKey::Kept record{ProfileKey::hex(key), at.value_or(double(now().toMSecsSinceEpoch()))};
    ProfileKey::keep(s.keychain, record, std::move(done));
}

void Friends::makeKey(std::function<void(std::variant<QByteArray, Problem>)> done)
{
    if (!m_me)
        return done(problem(QStringLiteral("signed_out")));
    const std::optional<QByteArray> key = ProfileKey::fresh();
    if (!key)  // no secure random bytes: no key at all
        return done(problem(Failure::offline()));
    call<MeReply>(QStringLiteral("PUT"), QStringLiteral("/v1/me/words"),
                  QJsonObject{{QStringLiteral("hash"), ProfileKey::hash(*key)}}, true,
                  [self = QPointer(this), key = *key, done](std::variant<MeReply, Problem> answer) {
                      if (!self)
                          return;
                      if (auto* problem = std::get_if<Problem>(&answer))
                          return done(std::move(*problem));
                      const Profile me = std::get<MeReply>(answer).me;
                      self->heardMe(me);
                      self->save();
                      self->keepKey(key, me.wordsAt, [self, key, done](bool ok) {
                          if (!self)
                              return;
                          if (!ok)
                              return done(self->problem(unstored));
                          done(key);
                      });
                  });
}

void Friends::keptKey(std::function<void(std::optional<QByteArray>)> done)
{
    ProfileKey::kept(s.keychain, [self = QPointer(this), done = std::move(done)](ProfileKey::KeptRead read) {
        if (!self || !read.kept || !self->m_me || !self->m_me->wordsAt)
            return done(std::nullopt);
        // Exactly the server's time of the key: any other means another key was made since.
        if (*self->m_me->wordsAt != read.kept->at)
            return done(std::nullopt);
        done(ProfileKey::bytes(read.kept->entropy));
    });
}

void Friends::profileKey(std::function<void(std::variant<QByteArray, Problem>)> done)
{
    if (!m_me)
        return done(problem(QStringLiteral("signed_out")));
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

void Friends::recover(const QByteArray& key, std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    setStatus({Status::Kind::busy, {}});
    call<Recovered>(QStringLiteral("POST"), QStringLiteral("/v1/recover"),
                    QJsonObject{{QStringLiteral("words"), ProfileKey::hex(key)}}, false,
                    [self = QPointer(this), key, done](std::variant<Recovered, Problem> answer) {
                        if (!self)
                            return;
                        if (auto* problem = std::get_if<Problem>(&answer)) {
                            self->setStatus({});
                            return done(std::move(*problem));
                        }
                        self->recovered(key, std::move(std::get<Recovered>(answer)), done);
                    });
}

void Friends::recovered(const QByteArray& key, Recovered recovered, std::function<void(std::optional<Problem>)> done)
{
    closeLive();
    newGeneration();
    // Both secrets are kept before anything else changes; when the keyring refuses either, this
    // computer stays with the account it had, and the same key can be tried again.
    const auto fail = [self = QPointer(this), done] {
        if (!self)
            return;
        self->setStatus({});
        self->keepLive();
        done(self->problem(unstored));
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
            self->m_token.write(recovered.token.toUtf8(), [self, recovered, done, fail, before](bool stored) {
                if (!self)
                    return;
                if (!stored)
                    return ProfileKey::keep(self->s.keychain, before.kept, [fail](bool) { fail(); });
                self->afterRecovery(recovered.me, done);
            });
        });
    });
}

void Friends::afterRecovery(const Profile& profile, std::function<void(std::optional<Problem>)> done)
{
    dropLists();
    setNameTaken(std::nullopt);
    setMe(profile);
    m_movedAt.reset();
    s.defaults.remove(platform::keys::profileMovedAt);
    emit movedAtChanged();
    if (profile.isHidden())
        s.defaults.set(platform::keys::friendsLeft, true);
    else
        s.defaults.remove(platform::keys::friendsLeft);
    s.defaults.set(platform::keys::userName, profile.nickname);
    m_quietStart = int(profile.quietStart);
    m_quietEnd = int(profile.quietEnd);
    s.defaults.set(platform::keys::friendsQuietStart, m_quietStart);
    s.defaults.set(platform::keys::friendsQuietEnd, m_quietEnd);
    emit quietChanged();
    setStatus({});
    save();

    waitForWallet(now(), [self = QPointer(this), profile, done] {
        if (!self || !self->m_life)
            return;
        Inventory& inventory = self->m_life->inventory;
        inventory.sync([self, profile, done, &inventory] {
            if (!self)
                return;
            inventory.adopt(profile.character, profile.costumes, profile.lamp, self->s.defaults);
            if (profile.favorite)
                self->s.defaults.set(platform::keys::favoriteMove, *profile.favorite);
            self->refresh([self, done] {
                if (!self)
                    return;
                const auto last = [self, done] {
                    if (!self)
                        return;
                    emit self->profileRecovered();
                    self->keepLive();
                    done(std::nullopt);
                };
                if (self->m_life && self->m_life->refreshDuels)
                    self->m_life->refreshDuels(last);
                else
                    last();
            });
        });
    });
}

void Friends::waitForWallet(QDateTime since, std::function<void()> done)
{
    // A sync begun under the former account would make the next one return at once; it is waited
    // for, but not for ever.
    if (!m_life || !m_life->inventory.syncing() || secondsSince(since) >= double(walletWaitLimit.count()))
        return done();
    later(walletLookAgain, [this, since, done = std::move(done)] { waitForWallet(since, done); });
}
