#include "friends/FriendsUpkeep.h"

#include "economy/Inventory.h"
#include "friends/FriendLists.h"
#include "friends/FriendsAccount.h"
#include "friends/FriendsInbox.h"
#include "friends/FriendsModel.h"
#include "friends/FriendsPresence.h"
#include "friends/FriendsState.h"
#include "friends/FriendsTick.h"
#include "friends/FriendsVisits.h"
#include "friends/HelloRecord.h"
#include "friends/PersonRecord.h"
#include "friends/ServerLink.h"
#include "friends/SharedNumbersClient.h"
#include "platform/Alarm.h"
#include "platform/Bound.h"
#include "platform/Reachability.h"
#include "platform/Session.h"

#include <utility>

namespace {

constexpr std::chrono::milliseconds tickEvery{30'000};
constexpr std::chrono::milliseconds firstTickAfter{5'000};
constexpr std::chrono::milliseconds tickAfterHostChange{1'000};  // an editor's burst of saves settles
constexpr std::chrono::milliseconds tickAfterNetwork{2'000};  // the new link's name service settles
constexpr std::chrono::milliseconds liveAfterWake{5'000};
constexpr double longPause = 120;  // a pause this long may have missed news: the inbox is asked
constexpr std::chrono::milliseconds visitAfterReturn{1000};

} // namespace

FriendsUpkeep::FriendsUpkeep(ServerLink& link, FriendsState& state, Clients clients, Services services,
                             QObject* parent)
    : QObject(parent), m_link(link), m_state(state), c(clients), s(std::move(services)),
      m_tick(state.alarms().make(this)), m_first(state.alarms().make(this)), m_wake(state.alarms().make(this))
{
    connect(m_tick, &platform::Alarm::fired, this, [this] {
        m_tick->start(tickEvery);
        tick();
    });
    connect(m_first, &platform::Alarm::fired, this, [this] { tick(); });
    connect(m_wake, &platform::Alarm::fired, this, [this] { keepLive(); });
    connect(&s.session, &platform::Session::aboutToSleep, this, [this] {
        m_asleep = true;
        m_link.closeLive();
    });
    connect(&s.session, &platform::Session::woke, this, [this] {
        m_asleep = false;
        m_link.closeLive();
        m_wake->start(liveAfterWake);
    });
    connect(&m_link, &ServerLink::liveConfirmed, this, &FriendsUpkeep::confirmed);
    connect(&m_link, &ServerLink::heard, this, &FriendsUpkeep::heard);
    connect(&m_link, &ServerLink::outcomeLost, this, [this] {
        m_walletsAtLoss = s.inventory.walletsHeard() + (s.inventory.syncing() ? 1 : 0);
    });
    connect(&m_link, &ServerLink::outcomesToRead, this, &FriendsUpkeep::readOutcomes);
    // A host set while the app runs is joined, or reconnected to, without waiting for the next tick.
    connect(&m_link, &ServerLink::hostChanged, this, [this] {
        if (m_tick->isActive())
            m_first->start(tickAfterHostChange);
    });
    // So is a server that could not be reached while the network was down, once it is back.
    if (s.network)
        connect(s.network, &platform::Reachability::changed, this, [this](bool online) {
            if (!online || !m_tick->isActive())
                return;
            c.account.joinAnew();
            m_first->start(tickAfterNetwork);
        });
}

void FriendsUpkeep::start(FriendsModel* model)
{
    m_state.setModel(model);
    if (m_tick->isActive())
        return;
    m_tick->start(tickEvery);
    m_first->start(firstTickAfter);
}

void FriendsUpkeep::keepLive()
{
    // A profile that has left friends still keeps its channel.
    if (!m_state.me() || m_asleep)
        return;
    m_link.keepLive();
}

void FriendsUpkeep::tick()
{
    // The live channel's upkeep may open a socket: the rest of the tick sees it as it is after.
    if (m_state.me())
        keepLive();
    const FriendsModel* model = m_state.model();
    const friendstick::Steps steps = friendstick::steps({
        .hasProfile = m_state.me().has_value(),
        .liveOpen = m_link.liveOpen(),
        .isLive = m_link.isLive(),
        .serverBacked = s.inventory.serverBacked(),
        .sinceWalletSync = m_state.secondsSince(m_lastWalletSync),
        .quiet = m_state.quietNow(),
        .wasQuiet = m_wasQuiet,
        .modelThere = model != nullptr,
        .away = model && model->isAway(),
        .sincePoll = m_state.secondsSince(c.inbox.lastPoll()),
        .pollGap = pollGap(),
    });
    m_wasQuiet = steps.wasQuiet;
    if (steps.join) {
        // Asked before the first join, so that the network's changes are followed from then on;
        // a run with no server to join loads nothing to ask with.
        if (s.network && m_link.hasServer())
            s.network->online();
        return c.account.joinOnYourOwn();
    }
    if (steps.walletSync) {
        m_lastWalletSync = m_state.now();
        s.inventory.sync();
    }
    if (steps.payout)
        s.inventory.payOutHour();
    if (steps.quietPoll)
        c.inbox.poll();
    if (steps.presence)
        c.presence.sayPresence(steps.presenceAway);
    if (steps.poll)
        c.inbox.poll();
    if (steps.share)
        c.shared.shareStats(false);
    if (steps.visits)
        c.visits.showNextVisit();
}

double FriendsUpkeep::pollGap() const
{
    return friendstick::pollGap({
        .isLive = m_link.isLive(),
        .appActive = s.appActive && s.appActive(),
        .looking = m_looking,
        .sinceExchange = m_state.secondsSince(m_state.lastExchange()),
        .quiet = m_state.quietNow(),
        .hasFriends = !m_state.friends().isEmpty(),
    });
}

void FriendsUpkeep::confirmed()
{
    // What was missed while the channel was down, one after the other.
    m_lastWalletSync = m_state.now();
    c.inbox.poll(platform::bound<>(this, [this] {
        c.lists.refresh(platform::bound<>(this, [this] { s.inventory.sync(); }));
    }));
}

// Writes whose replies were lost may have been carried out: a send that took points, a purchase,
// a spin. The wallet is read anew, unless a read begun since has been heard already (the one that
// answered, say). A send's own late reply has logged it already.
void FriendsUpkeep::readOutcomes()
{
    if (!m_state.me() || s.inventory.walletsHeard() > m_walletsAtLoss)
        return;
    m_lastWalletSync = m_state.now();
    s.inventory.syncAgain();
}

void FriendsUpkeep::heard(const QString& news)
{
    if (news == QLatin1StringView("inbox") || news == QLatin1StringView("receipts"))
        c.inbox.poll();
    else if (news == QLatin1StringView("friends"))
        c.lists.refresh();
}

void FriendsUpkeep::atTheKeys(bool resting)
{
    if (!m_state.me())
        return;
    if (resting) {
        m_pausedAt = m_state.now();
        return;
    }
    const std::optional<QDateTime> pausedAt = std::exchange(m_pausedAt, std::nullopt);
    c.presence.sayPresence(false);
    if (pausedAt && m_state.secondsSince(*pausedAt) >= longPause
        && m_state.secondsSince(c.inbox.lastPoll()) >= pollGap() / 2)
        c.inbox.poll();
    if (!m_state.waiting().isEmpty())
        m_state.later(this, visitAfterReturn, [this] { c.visits.showNextVisit(); });
}
