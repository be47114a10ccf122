#include "friends/Friends.h"

#include "economy/Collectible.h"
#include "economy/Inventory.h"
#include "economy/MascotCharacter.h"
#include "friends/ProfileKey.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Keychain.h"
#include "text/Icu.h"
#include "ui/Settings.h"

#include <QJsonArray>
#include <QTimeZone>

// The account: registering a profile or bringing a hidden one back, the nickname, leaving,
// forgetting, and the own profile read again and saved.

namespace {

constexpr int shortestName = 2;
constexpr int longestName = 16;

} // namespace

QString Friends::nickname() const
{
    if (!m_life)
        return {};
    const QString name = icu_bridge::firstGraphemes(m_life->settings.userName().trimmed(), longestName);
    if (icu_bridge::graphemes(name) >= shortestName)
        return name;
    return icu_bridge::lower(Mascot::written(m_life->settings.mascot()), "en_US");
}

QJsonObject Friends::registerBody(const QString& nickname, bool orSimilar, bool hidden) const
{
    return {
        {QStringLiteral("nickname"), nickname},
        {QStringLiteral("character"), Mascot::rawValue(m_life->settings.mascot())},
        {QStringLiteral("costumes"), QJsonArray::fromStringList(wearing())},
        {QStringLiteral("lang"), mascotLang()},
        {QStringLiteral("tz"), QString::fromUtf8(s.clock.timeZone().id())},
        {QStringLiteral("quietStart"), m_quietStart},
        {QStringLiteral("quietEnd"), m_quietEnd},
        {QStringLiteral("orSimilar"), orSimilar},
        {QStringLiteral("wallet"), true},
        {QStringLiteral("hidden"), hidden},
    };
}

void Friends::checkAccount(std::function<void(AccountCheck)> done)
{
    m_token.read([self = QPointer(this), done = std::move(done)](BearerToken::Read read) {
        if (!self)
            return;
        switch (read.status) {
        case BearerToken::Status::missing: return done(AccountCheck::gone);
        case BearerToken::Status::unavailable: return done(AccountCheck::keyringClosed);
        case BearerToken::Status::found: break;
        }
        // A token is here: the profile it signs for is asked for before anything could replace it.
        self->call<std::optional<MeReply>>(
            QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true,
            [self, done](std::variant<std::optional<MeReply>, Problem> answer) {
                if (!self)
                    return;
                if (auto* reply = std::get_if<std::optional<MeReply>>(&answer)) {
                    if (!*reply) {
                        // The server holds no profile for this token any more.
                        self->forget();
                        return done(AccountCheck::gone);
                    }
                    if (!self->m_me)
                        self->setMe((*reply)->me);
                    else
                        self->heardMe((*reply)->me);
                    self->save();
                    self->refresh();
                    emit self->profileArrived();
                    return done(AccountCheck::recovered);
                }
                if (std::get<Problem>(answer).reason == QLatin1StringView("signed_out")) {
                    self->forget();
                    return done(AccountCheck::gone);
                }
                done(AccountCheck::unreachable);
            });
    });
}

void Friends::join(const QString& nickname, bool orSimilar, bool hidden,
                   std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    if (!m_life)
        return done(problem(Failure::offline()));
    setStatus({Status::Kind::busy, {}});
    if (m_me && !m_me->isHidden()) {
        setStatus({});
        return done(std::nullopt);  // joined already: nothing to register
    }
    if (m_me)
        return rejoin(nickname, std::move(done));
    // A profile may be waiting behind a token this computer still holds: it is never registered over.
    checkAccount([this, nickname, orSimilar, hidden, done](AccountCheck check) {
        switch (check) {
        case AccountCheck::recovered:
            if (m_me && m_me->isHidden())
                return rejoin(nickname, done);
            setStatus({});
            return done(std::nullopt);
        case AccountCheck::gone: return registerProfile(nickname, orSimilar, hidden, done);
        case AccountCheck::keyringClosed:
        case AccountCheck::unreachable: {
            Problem offline = problem(Failure::offline());
            setStatus({Status::Kind::offline, {}});
            return done(offline);
        }
        }
    });
}

void Friends::rejoin(const QString& nickname, std::function<void(std::optional<Problem>)> done)
{
    const QJsonObject body{{QStringLiteral("join"), true}, {QStringLiteral("nickname"), nickname}};
    call<MeReply>(QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true,
                  [self = QPointer(this), done = std::move(done)](std::variant<MeReply, Problem> answer) {
                      if (!self)
                          return;
                      self->setStatus({});
                      if (auto* problem = std::get_if<Problem>(&answer))
                          return done(std::move(*problem));
                      const MeReply& reply = std::get<MeReply>(answer);
                      self->heardMe(reply.me);
                      self->s.defaults.remove(platform::keys::friendsLeft);
                      if (reply.me.nickname != self->nickname())
                          self->s.defaults.set(platform::keys::userName, reply.me.nickname);
                      self->save();
                      self->refresh();
                      done(std::nullopt);
                  });
}

void Friends::registerProfile(const QString& nickname, bool orSimilar, bool hidden,
                              std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    const auto failed = [this](const Problem& problem) { accountFailed(problem); };
    call<Joined>(
        QStringLiteral("POST"), QStringLiteral("/v1/register"), registerBody(nickname, orSimilar, hidden), false,
        [self = QPointer(this), hidden, failed, done = std::move(done)](std::variant<Joined, Problem> answer) {
            if (!self)
                return;
            if (auto* problem = std::get_if<Problem>(&answer)) {
                failed(*problem);
                return done(std::move(*problem));
            }
            Joined joined = std::move(std::get<Joined>(answer));
            const QByteArray token = joined.token.toUtf8();
            const auto stored = [self, hidden, failed, done, joined](bool ok) {
                if (!self)
                    return;
                if (!ok) {
                    // Without its token in the keyring this computer could never sign for the
                    // profile: it is not kept, and the user is told.
                    const Problem unstored = self->problem(QStringLiteral("sign_in_unstored"));
                    failed(unstored);
                    return done(unstored);
                }
                self->newGeneration();
                self->setMe(joined.me);
                self->setStatus({});
                if (!hidden)
                    self->s.defaults.remove(platform::keys::friendsLeft);
                if (joined.wallet)
                    self->m_life->inventory.opened(*joined.wallet, joined.payout);
                if (!hidden && joined.me.nickname != self->nickname())
                    self->s.defaults.set(platform::keys::userName, joined.me.nickname);
                self->save();
                self->refresh();
                emit self->profileArrived();
                done(std::nullopt);
            };
            if (!BearerToken::usable(token))
                return stored(false);
            self->m_token.write(token, stored);
        });
}

void Friends::nameChanged()
{
    if (m_name)
        m_name->start(std::chrono::milliseconds(1500));
}

void Friends::syncName(std::function<void()> done)
{
    const QString name = nickname();
    if (!m_me || m_me->nickname == name || (m_nameTaken && m_nameTaken->name == name))
        return done();
    const QJsonObject body{{QStringLiteral("nickname"), name}};
    call<MeReply>(QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true,
                  [self = QPointer(this), name, done = std::move(done)](std::variant<MeReply, Problem> answer) {
                      if (!self)
                          return;
                      if (auto* reply = std::get_if<MeReply>(&answer)) {
                          self->heardMe(reply->me);
                          self->setNameTaken(std::nullopt);
                          self->save();
                      } else if (const Problem& problem = std::get<Problem>(answer); problem.suggestion) {
                          self->setNameTaken(NameTaken{name, *problem.suggestion});
                      }
                      done();
                  });
}

void Friends::rename(const QString& name, std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    const QString trimmed = name.trimmed();
    const qsizetype length = icu_bridge::graphemes(trimmed);
    if (length < shortestName || length > longestName)
        return done(problem(QStringLiteral("nickname")));
    const QJsonObject body{{QStringLiteral("nickname"), trimmed}};
    call<MeReply>(QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true,
                  [self = QPointer(this), trimmed, done = std::move(done)](std::variant<MeReply, Problem> answer) {
                      if (!self)
                          return;
                      if (auto* problem = std::get_if<Problem>(&answer))
                          return done(std::move(*problem));
                      self->heardMe(std::get<MeReply>(answer).me);
                      self->setNameTaken(std::nullopt);
                      self->s.defaults.set(platform::keys::userName, trimmed);
                      self->save();
                      done(std::nullopt);
                  });
}

void Friends::heardMe(const Profile& fresh)
{
    if (!m_me || m_me->id == fresh.id)
        setMe(fresh);
}

void Friends::save()
{
    Saved{.me = m_me,
          .friends = m_friends,
          .incoming = m_incoming,
          .outgoing = m_outgoing,
          .waiting = m_waiting,
          .guestbook = m_guestbook,
          .sent = m_sentLog,
          .seenToReport = m_seenToReport}
        .store(s.defaults);
}

void Friends::leave(std::function<void(std::optional<QString>)> done)
{
    if (!done)
        done = [](std::optional<QString>) {};
    setStatus({Status::Kind::busy, {}});
    call<MeReply>(
        QStringLiteral("DELETE"), QStringLiteral("/v1/me?keep=1"), std::nullopt, true,
        [self = QPointer(this), done = std::move(done)](std::variant<MeReply, Problem> answer) {
            if (!self)
                return;
            if (auto* problem = std::get_if<Problem>(&answer)) {
                if (problem->reason == QLatin1StringView("signed_out")) {
                    // The server no longer knows this computer: leaving is done all the same.
                    self->forget();
                    self->s.defaults.set(platform::keys::friendsLeft, true);
                    return done(std::nullopt);
                }
                if (problem->reason == QLatin1StringView("offline"))
                    self->setStatus({Status::Kind::offline, {}});
                else
                    self->setStatus({Status::Kind::failed, problem->message});
                return done(problem->message);
            }
            self->heardMe(std::get<MeReply>(answer).me);
            self->setFriends({});
            self->setIncoming({});
            self->setOutgoing({});
            // Gifts not shown yet become the user's; only the ones still held back for their showing.
            if (self->m_life)
                for (const Hello& hello : self->m_waiting)
                    if (const auto costume = hello.costume ? Costume::fromRawValue(*hello.costume) : std::nullopt;
                        costume && self->m_life->inventory.unrevealed().contains(Collectible(*costume).id()))
                        self->m_life->inventory.reveal(*costume);
            self->setWaiting({});
            self->setSentLog({});
            self->m_sharedSent.reset();
            self->setStatus({});
            self->s.defaults.set(platform::keys::friendsLeft, true);
            self->save();
            done(std::nullopt);
        });
}

void Friends::forget()
{
    closeLive();
    m_token.write(std::nullopt);
    ProfileKey::keep(s.keychain, std::nullopt, [](bool) {});
    dropState();
    setStatus({});
    Saved::remove(s.defaults);
}

void Friends::dropState()
{
    setMe(std::nullopt);
    setTrip(std::nullopt);
    dropLists();
}

void Friends::dropLists()
{
    setFriends({});
    setIncoming({});
    setOutgoing({});
    setWaiting({});
    setGuestbook({});
    setSentLog({});
    // The old account's seen ids and shared numbers must not go out under a new one.
    m_seenToReport.clear();
    m_unacked.clear();
    m_sharedSent.reset();
}

void Friends::refreshMe(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_me)
        return done();
    call<std::optional<MeReply>>(QStringLiteral("GET"), QStringLiteral("/v1/me"), std::nullopt, true,
                                 [self = QPointer(this), done](std::variant<std::optional<MeReply>, Problem> answer) {
                                     if (!self)
                                         return;
                                     auto* reply = std::get_if<std::optional<MeReply>>(&answer);
                                     if (reply && *reply) {
                                         self->heardMe((*reply)->me);
                                         self->save();
                                     }
                                     done();
                                 });
}
