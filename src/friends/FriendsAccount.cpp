#include "friends/FriendsAccount.h"

#include "friends/FriendLists.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsSignIn.h"
#include "friends/FriendsState.h"
#include "friends/HelloRecord.h"
#include "friends/SentRecord.h"
#include "friends/ServerLink.h"
#include "friends/SharedNumbersClient.h"
#include "friends/WalletReplies.h"

#include "catalog/Collectible.h"
#include "catalog/MascotCharacter.h"
#include "economy/Inventory.h"
#include "friends/ProfileKey.h"
#include "platform/Alarm.h"
#include "platform/Bound.h"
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
constexpr double joinEvery = 600;  // seconds between the tick's own joins
constexpr double joinSoonest = 30;  // the first wait while the server cannot be reached
constexpr qint64 dayMs = 24 * 3600 * 1000;

} // namespace

using friendsrecords::Joined;
using friendsrecords::MeReply;
using Status = friendsrecords::Status;
using Hello = friendsrecords::Hello;

FriendsAccount::FriendsAccount(ServerLink& link, FriendsState& state, FriendsSignIn& signIn, FriendLists& lists,
                               SharedNumbersClient& shared, DuelsRefresh* duels, Services services, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_signIn(signIn), m_lists(lists), m_shared(shared), m_duels(duels), s(services),
      m_name(state.alarms().make(this)), m_profile(state.alarms().make(this))
{
    connect(m_name, &platform::Alarm::fired, this, [this] { syncName(this, [] {}); });
    connect(m_profile, &platform::Alarm::fired, this, [this] { syncProfile(); });
    // A host set anew is tried at once, whenever the last try at the old one was.
    connect(&m_link, &ServerLink::hostChanged, this, &FriendsAccount::joinAnew);
}

QDateTime FriendsAccount::now() const
{
    return m_state.now();
}

void FriendsAccount::joinAnew()
{
    m_lastJoinTry = QDateTime();
    m_joinWait = 0;
}

QString FriendsAccount::nickname() const
{
    const QString name = icu_bridge::firstGraphemes(s.settings.userName().trimmed(), longestName);
    if (icu_bridge::graphemes(name) >= shortestName)
        return name;
    return icu_bridge::lower(Mascot::written(s.settings.mascot()), "en_US");
}

QJsonObject FriendsAccount::registerBody(const QString& nickname, bool orSimilar, bool hidden) const
{
    return {
        {QStringLiteral("nickname"), nickname},
        {QStringLiteral("character"), Mascot::rawValue(s.settings.mascot())},
        {QStringLiteral("costumes"), QJsonArray::fromStringList(wearing())},
        {QStringLiteral("lang"), mascotLang()},
        {QStringLiteral("tz"), QString::fromUtf8(s.clock.timeZone().id())},
        {QStringLiteral("quietStart"), m_state.quietStart()},
        {QStringLiteral("quietEnd"), m_state.quietEnd()},
        {QStringLiteral("orSimilar"), orSimilar},
        {QStringLiteral("wallet"), true},
        {QStringLiteral("hidden"), hidden},
    };
}

void FriendsAccount::checkAccount(std::function<void(AccountCheck)> done)
{
    m_link.token().read(platform::bound<BearerToken::Read>(this, [this, done = std::move(done)](BearerToken::Read read) {
        switch (read.status) {
        case BearerToken::Status::missing: return done(AccountCheck::gone);
        case BearerToken::Status::unavailable: return done(AccountCheck::keyringClosed);
        case BearerToken::Status::found: break;
        }
        // A token is here: the profile it signs for is asked for before anything could replace it.
        m_signIn.askMe(this, [this, done](const FriendsSignIn::MeAnswer& answer) {
            if (const auto* reply = std::get_if<std::optional<MeReply>>(&answer)) {
                if (!*reply) {
                    // The server holds no profile for this token any more.
                    m_state.forget();
                    return done(AccountCheck::gone);
                }
                if (!m_state.me())
                    m_state.setMe((*reply)->me);
                else
                    m_signIn.heardMe((*reply)->me);
                m_state.save();
                m_lists.refresh();
                emit m_state.profileArrived();
                return done(AccountCheck::recovered);
            }
            if (std::get<Problem>(answer).reason == QLatin1StringView("signed_out")) {
                m_state.forget();
                return done(AccountCheck::gone);
            }
            done(AccountCheck::unreachable);
        });
    }));
}

void FriendsAccount::join(const QString& nickname, bool orSimilar, bool hidden,
                   std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    m_state.setStatus({Status::Kind::busy, {}});
    if (m_state.isJoined()) {
        m_state.setStatus({});
        return done(std::nullopt);  // joined already: nothing to register
    }
    if (m_state.me())
        return rejoin(nickname, std::move(done));
    // A profile may be waiting behind a token this computer still holds: it is never registered over.
    checkAccount([this, nickname, orSimilar, hidden, done](AccountCheck check) {
        switch (check) {
        case AccountCheck::recovered:
            if (m_state.me() && m_state.me()->isHidden())
                return rejoin(nickname, done);
            m_state.setStatus({});
            return done(std::nullopt);
        case AccountCheck::gone: return registerProfile(nickname, orSimilar, hidden, Asker::user, done);
        case AccountCheck::keyringClosed:
        case AccountCheck::unreachable: {
            Problem offline = m_link.problem(ServerLink::Failure::offline());
            m_state.setStatus({Status::Kind::offline, {}});
            return done(offline);
        }
        }
    });
}

void FriendsAccount::rejoin(const QString& nickname, std::function<void(std::optional<Problem>)> done)
{
    const QJsonObject body{{QStringLiteral("join"), true}, {QStringLiteral("nickname"), nickname}};
    m_link.start<MeReply>(
        {QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true}, this,
        [this, done = std::move(done)](std::variant<MeReply, Problem> answer) {
            m_state.setStatus({});
            if (auto* problem = std::get_if<Problem>(&answer))
                return done(std::move(*problem));
            const MeReply& reply = std::get<MeReply>(answer);
            m_signIn.heardMe(reply.me);
            s.defaults.remove(platform::keys::friendsLeft);
            if (reply.me.nickname != this->nickname())
                s.defaults.set(platform::keys::userName, reply.me.nickname);
            m_state.save();
            m_lists.refresh();
            done(std::nullopt);
        });
}

void FriendsAccount::registerProfile(const QString& nickname, bool orSimilar, bool hidden, Asker asker,
                                     std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    const auto failed = [this](const Problem& problem) { m_signIn.accountFailed(problem); };
    m_link.start<Joined>(
        {QStringLiteral("POST"), QStringLiteral("/v1/register"), registerBody(nickname, orSimilar, hidden), false}, this,
        [this, hidden, asker, failed, done = std::move(done)](std::variant<Joined, Problem> answer) {
            if (auto* problem = std::get_if<Problem>(&answer)) {
                failed(*problem);
                return done(std::move(*problem));
            }
            Joined joined = std::move(std::get<Joined>(answer));
            const QByteArray token = joined.token.toUtf8();
            // The keyring answers on its own terms.
            const auto stored = platform::bound<bool>(this, [this, hidden, asker, failed, done, joined](bool ok) {
                if (!ok) {
                    // Without its token in the keyring this computer could never sign for the
                    // profile: it is not kept, and the user is told.
                    const Problem unstored = m_link.problem(QStringLiteral("sign_in_unstored"));
                    failed(unstored);
                    return done(unstored);
                }
                m_link.newGeneration();
                m_state.setMe(joined.me);
                m_state.setStatus({});
                if (!hidden)
                    s.defaults.remove(platform::keys::friendsLeft);
                if (joined.wallet)
                    s.inventory.opened(*joined.wallet, joined.payout);
                // The name the server gave in place of a taken one becomes the user's only when the
                // user joined; a profile registered on its own keeps it to itself.
                if (asker == Asker::user && !hidden && joined.me.nickname != this->nickname())
                    s.defaults.set(platform::keys::userName, joined.me.nickname);
                m_state.save();
                m_lists.refresh();
                emit m_state.profileArrived();
                done(std::nullopt);
            });
            if (!BearerToken::usable(token))
                return stored(false);
            m_link.token().write(token, stored);
        });
}

void FriendsAccount::nameChanged()
{
    if (m_name)
        m_name->start(std::chrono::milliseconds(1500));
}

void FriendsAccount::syncName(QObject* maker, std::function<void()> done)
{
    const QString name = nickname();
    if (!m_state.me() || m_state.me()->nickname == name || (m_state.nameTaken() && m_state.nameTaken()->name == name))
        return done();
    const QJsonObject body{{QStringLiteral("nickname"), name}};
    m_link.start<MeReply>(
        {QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true}, maker,
        [this, name, done = std::move(done)](std::variant<MeReply, Problem> answer) {
            if (auto* reply = std::get_if<MeReply>(&answer)) {
                m_signIn.heardMe(reply->me);
                m_state.setNameTaken(std::nullopt);
                m_state.save();
            } else if (const Problem& problem = std::get<Problem>(answer); problem.suggestion) {
                m_state.setNameTaken(FriendsState::NameTaken{name, *problem.suggestion});
            }
            done();
        });
}

void FriendsAccount::rename(const QString& name, std::function<void(std::optional<Problem>)> done)
{
    if (!done)
        done = [](std::optional<Problem>) {};
    const QString trimmed = name.trimmed();
    const qsizetype length = icu_bridge::graphemes(trimmed);
    if (length < shortestName || length > longestName)
        return done(m_link.problem(QStringLiteral("nickname")));
    if (m_renameRunning)
        return done(m_link.problem(QStringLiteral("busy")));
    m_renameRunning = true;
    emit renameRunningChanged();
    const QJsonObject body{{QStringLiteral("nickname"), trimmed}};
    m_link.start<MeReply>(
        {QStringLiteral("PATCH"), QStringLiteral("/v1/me"), body, true}, this,
        [this, trimmed, done = std::move(done)](std::variant<MeReply, Problem> answer) {
            m_renameRunning = false;
            emit renameRunningChanged();
            if (auto* problem = std::get_if<Problem>(&answer))
                return done(std::move(*problem));
            m_signIn.heardMe(std::get<MeReply>(answer).me);
            m_state.setNameTaken(std::nullopt);
            s.defaults.set(platform::keys::userName, trimmed);
            m_state.save();
            done(std::nullopt);
        });
}

void FriendsAccount::leave(std::function<void(std::optional<QString>)> done)
{
    if (!done)
        done = [](std::optional<QString>) {};
    m_state.setStatus({Status::Kind::busy, {}});
    m_link.start<MeReply>(
        {QStringLiteral("DELETE"), QStringLiteral("/v1/me?keep=1"), std::nullopt, true}, this,
        [this, done = std::move(done)](std::variant<MeReply, Problem> answer) {
            if (auto* problem = std::get_if<Problem>(&answer)) {
                if (problem->reason == QLatin1StringView("signed_out")) {
                    // The server no longer knows this computer: leaving is done all the same. Unless
                    // it still does, and the refusal came from something on the way.
                    return m_signIn.confirmSignedOut(this, [this, done](bool forgotten) {
                        if (forgotten) {
                            s.defaults.set(platform::keys::friendsLeft, true);
                            return done(std::nullopt);
                        }
                        m_state.setStatus({Status::Kind::offline, {}});
                        done(m_link.problem(ServerLink::Failure::offline()).message);
                    });
                }
                if (problem->reason == QLatin1StringView("offline"))
                    m_state.setStatus({Status::Kind::offline, {}});
                else
                    m_state.setStatus({Status::Kind::failed, problem->message});
                return done(problem->message);
            }
            m_signIn.heardMe(std::get<MeReply>(answer).me);
            m_state.setFriends({});
            m_state.setIncoming({});
            m_state.setOutgoing({});
            // Gifts not shown yet become the user's; only the ones still held back for their showing.
            for (const Hello& hello : m_state.waiting())
                    if (const auto costume = hello.costume ? Costume::fromRawValue(*hello.costume) : std::nullopt;
                        costume && s.inventory.unrevealed().contains(Collectible(*costume).id()))
                        s.inventory.reveal(*costume);
            m_state.setWaiting({});
            m_state.setSentLog({});
            m_shared.forgetSent();
            m_state.setStatus({});
            s.defaults.set(platform::keys::friendsLeft, true);
            m_state.save();
            done(std::nullopt);
        });
}

void FriendsAccount::refreshMe(std::function<void()> done)
{
    if (!done)
        done = [] {};
    if (!m_state.me())
        return done();
    m_signIn.askMe(this, [this, done](const FriendsSignIn::MeAnswer& answer) {
        const auto* reply = std::get_if<std::optional<MeReply>>(&answer);
        if (reply && *reply) {
            m_signIn.heardMe((*reply)->me);
            m_state.save();
        }
        done();
    });
}

void FriendsAccount::joinOnYourOwn()
{
    if (m_state.status().kind == Status::Kind::busy || m_state.secondsSince(m_lastJoinTry) < m_joinWait
        || !m_link.hasServer())
        return;
    m_lastJoinTry = now();
    m_joinWait = joinEvery;
    m_state.setStatus({Status::Kind::busy, {}});
    checkAccount([this](AccountCheck check) {
        switch (check) {
        case AccountCheck::recovered:
            joinTried(true);
            m_state.setStatus({});
            return;
        case AccountCheck::keyringClosed:
            // Asked again at the next tick: nothing is registered while the keyring cannot say.
            m_lastJoinTry = QDateTime();
            m_state.setStatus({});
            return;
        case AccountCheck::unreachable:
            joinTried(false);
            m_state.setStatus({Status::Kind::offline, m_link.problem(ServerLink::Failure::offline()).message});
            return;
        case AccountCheck::gone:
            if (!mayJoinOnYourOwn()) {
                m_state.setStatus({});
                return;
            }
            // Only a try the server answered counts toward the day's: a server down at the first
            // start costs none of them.
            registerProfile(nickname(), true, s.defaults.get(platform::keys::friendsLeft), Asker::itself,
                            [this](std::optional<Problem> problem) {
                                const bool reached = !problem || problem->reason != QLatin1StringView("offline");
                                joinTried(reached);
                                if (reached)
                                    countJoinOnYourOwn();
                            });
            return;
        }
    });
}

namespace {

// The registrations on its own of the last day, as the settings keep them.
QVariantList joinsOfTheDay(const platform::Defaults& defaults, const QDateTime& now)
{
    const qint64 at = now.toMSecsSinceEpoch();
    QVariantList recent;
    for (const QVariant& when : defaults.get(platform::keys::friendsJoins))
        if (const qint64 ms = when.toDateTime().toMSecsSinceEpoch(); when.toDateTime().isValid() && at - ms < dayMs && ms <= at)
            recent.append(when);
    return recent;
}

} // namespace

bool FriendsAccount::mayJoinOnYourOwn() const
{
    const QVariantList recent = joinsOfTheDay(s.defaults, now());
    if (recent.size() >= joinsADay) {
        qWarning("Vantel: not registering another friends profile on its own today (%d already)", int(recent.size()));
        return false;
    }
    qInfo("Vantel: registering a friends profile on its own (%d of %d today)", int(recent.size()) + 1, joinsADay);
    return true;
}

void FriendsAccount::countJoinOnYourOwn()
{
    QVariantList recent = joinsOfTheDay(s.defaults, now());
    recent.append(now().toUTC());
    s.defaults.set(platform::keys::friendsJoins, recent);
}

void FriendsAccount::joinTried(bool reached)
{
    // Waits of 30, 30, 60, 120... seconds while nothing answers; 600 once a server has.
    m_unreachedJoins = reached ? 0 : m_unreachedJoins + 1;
    m_joinWait = reached ? joinEvery : std::min(joinEvery, joinSoonest * double(1 << std::clamp(m_unreachedJoins - 2, 0, 5)));
}
