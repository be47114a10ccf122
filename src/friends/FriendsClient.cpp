#include "friends/Friends.h"

#include "economy/Inventory.h"
#include "friends/FriendsTick.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/Session.h"

#include <QLoggingCategory>

#include <limits>

// The client's life: what it reads back at start-up, the 30-second tick that drives everything
// periodic in the social layer, and joining on its own.

namespace {

constexpr std::chrono::milliseconds tickEvery{30'000};
constexpr std::chrono::milliseconds firstTickAfter{5'000};
constexpr std::chrono::milliseconds liveAfterWake{5'000};
constexpr double joinEvery = 600;  // seconds between the tick's own joins
constexpr qint64 dayMs = 24 * 3600 * 1000;

} // namespace

QDateTime Friends::now() const
{
    return s.clock.now();
}

double Friends::secondsSince(const QDateTime& at) const
{
    if (!at.isValid())
        return std::numeric_limits<double>::infinity();
    return double(at.msecsTo(now())) / 1000.0;
}

bool Friends::hasServer() const
{
    return !s.defaults.get(platform::keys::primaryHost).trimmed().isEmpty();
}

bool Friends::quietNow() const
{
    return quietEnds(m_quietStart, m_quietEnd, now()).has_value();
}

void Friends::checkToken()
{
    // A saved profile whose token is gone from the keyring is no account; a keyring that cannot say
    // keeps it.
    if (!m_me)
        return;
    m_token.read([self = QPointer(this)](BearerToken::Read read) {
        if (self && read.status == BearerToken::Status::missing)
            self->dropState();
    });
}

void Friends::attach(Life life)
{
    m_life.emplace(std::move(life));
    const auto alarm = [this](auto work) {
        platform::Alarm* made = m_life->alarms.make(this);
        connect(made, &platform::Alarm::fired, this, work);
        return made;
    };
    m_tick = alarm([this] {
        m_tick->start(tickEvery);
        tick();
    });
    m_first = alarm([this] { tick(); });
    m_wake = alarm([this] { keepLive(); });
    m_name = alarm([this] { syncName([] {}); });
    m_profile = alarm([this] { syncProfile(); });
    connect(&m_life->session, &platform::Session::aboutToSleep, this, [this] {
        m_asleep = true;
        closeLive();
    });
    connect(&m_life->session, &platform::Session::woke, this, [this] {
        m_asleep = false;
        closeLive();
        m_wake->start(liveAfterWake);
    });
}

void Friends::start(FriendsModel* model)
{
    m_model = model;
    if (!m_life || m_tick->isActive())
        return;
    m_tick->start(tickEvery);
    m_first->start(firstTickAfter);
}

void Friends::tick()
{
    if (!m_life)
        return;
    // The live channel's upkeep may open a socket: the rest of the tick sees it as it is after.
    if (m_me)
        keepLive();
    const friendstick::Steps steps = friendstick::steps({
        .hasProfile = m_me.has_value(),
        .liveOpen = m_liveOpen,
        .isLive = m_isLive,
        .serverBacked = m_life->inventory.serverBacked(),
        .sinceWalletSync = secondsSince(m_lastWalletSync),
        .quiet = quietNow(),
        .wasQuiet = m_wasQuiet,
        .modelThere = !m_model.isNull(),
        .away = m_model && m_model->isAway(),
        .sincePoll = secondsSince(m_lastPoll),
        .pollGap = pollGap(),
    });
    m_wasQuiet = steps.wasQuiet;
    if (steps.join)
        return joinOnYourOwn();
    if (steps.walletSync) {
        m_lastWalletSync = now();
        m_life->inventory.sync();
    }
    if (steps.payout)
        m_life->inventory.payOutHour();
    if (steps.quietPoll)
        poll();
    if (steps.presence)
        sayPresence(steps.presenceAway);
    if (steps.poll)
        poll();
    if (steps.share)
        shareStats(false);
    if (steps.visits)
        showNextVisit();
}

double Friends::pollGap() const
{
    return friendstick::pollGap({
        .isLive = m_isLive,
        .appActive = m_life && m_life->appActive && m_life->appActive(),
        .looking = m_looking,
        .sinceExchange = secondsSince(m_lastExchange),
        .quiet = quietNow(),
        .hasFriends = !m_friends.isEmpty(),
    });
}

void Friends::joinOnYourOwn()
{
    if (m_status.kind == Status::Kind::busy || secondsSince(m_lastJoinTry) < joinEvery || !hasServer())
        return;
    m_lastJoinTry = now();
    setStatus({Status::Kind::busy, {}});
    checkAccount([this](AccountCheck check) {
        switch (check) {
        case AccountCheck::recovered: setStatus({}); return;
        case AccountCheck::keyringClosed:
            // Asked again at the next tick: nothing is registered while the keyring cannot say.
            m_lastJoinTry = QDateTime();
            setStatus({});
            return;
        case AccountCheck::unreachable: setStatus({Status::Kind::offline, {}}); return;
        case AccountCheck::gone:
            if (!mayJoinOnYourOwn()) {
                setStatus({});
                return;
            }
            registerProfile(nickname(), true, s.defaults.get(platform::keys::friendsLeft), {});
            return;
        }
    });
}

bool Friends::mayJoinOnYourOwn()
{
    const qint64 at = now().toMSecsSinceEpoch();
    QVariantList recent;
    for (const QVariant& when : s.defaults.get(platform::keys::friendsJoins))
        if (const qint64 ms = when.toDateTime().toMSecsSinceEpoch(); when.toDateTime().isValid() && at - ms < dayMs && ms <= at)
            recent.append(when);
    if (recent.size() >= joinsADay) {
        qWarning("Vantel: not registering another friends profile on its own today (%d already)", int(recent.size()));
        return false;
    }
    recent.append(now().toUTC());
    s.defaults.set(platform::keys::friendsJoins, recent);
    qInfo("Vantel: registering a friends profile on its own (%d of %d today)", int(recent.size()), joinsADay);
    return true;
}
