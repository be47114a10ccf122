#include "friends/SharedNumbersClient.h"

#include "friends/FriendsState.h"
#include "friends/ServerCall.h"
#include "friends/ServerLink.h"
#include "friends/SharedNumbers.h"
#include "friends/SharedStat.h"
#include "platform/Alarm.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "talk/AppInfo.h"


// The shared day numbers: what friends see of the user's day, kept current on the server.

namespace {
constexpr double shareSpacing = 900;                   // seconds between sends of changing numbers
constexpr std::chrono::milliseconds choiceSettles{2000};  // after the last change of the choice
} // namespace

SharedNumbersClient::SharedNumbersClient(ServerLink& link, FriendsState& state, platform::Defaults& defaults,
                                         const AppInfo* apps, QObject* parent)
    : QObject(parent), m_link(link), m_state(state), m_defaults(defaults), m_apps(apps),
      m_shareSoon(state.alarms().make(this))
{
    connect(m_shareSoon, &platform::Alarm::fired, this, [this] { shareStats(true); });
    // The numbers last sent were the old account's.
    connect(&m_state, &FriendsState::listsDropped, this, [this] { m_sharedSent.reset(); });
}

void SharedNumbersClient::shareStats(bool now, std::function<void()> done)
{
    const auto finish = [&done] {
        if (done)
            done();
    };
    const KeyStore* store = m_state.ownStore();
    if (!m_state.isJoined() || !store)
        return finish();
    const QSet<SharedStat> chosen = sharedstat::chosen(m_defaults);
    m_choiceSeen = chosen;
    const AppInfo* apps = m_apps;
    const sharednumbers::Sources sources{
        *store, m_defaults.boolValue(QStringLiteral("tracksApps")) != false,
        [apps](const QString& id) { return apps ? apps->lookup(id).name : id; }};
    const QJsonObject shared = sharednumbers::build(sources, chosen);
    const QString values = sharednumbers::compared(shared);

    if (!m_sharedSent) {
        if (values.isEmpty()) {
            m_sharedSent = {QString(), m_state.now()};
            return finish();
        }
    } else {
        if (values == m_sharedSent->first)
            return finish();
        if (!now && !values.isEmpty() && m_state.secondsSince(m_sharedSent->second) < shareSpacing)
            return finish();
    }
    const QJsonObject body{{QStringLiteral("shared"), shared.isEmpty() ? QJsonValue(QJsonValue::Null) : shared}};
    auto* call = new ServerCall(m_link, {QStringLiteral("PUT"), QStringLiteral("/v1/stats"), body, true}, this);
    connect(call, &ServerCall::finished, this, [this, values, done = std::move(done)](const ServerCall::Answer& answer) {
        // A failure changes nothing: a later turn offers the same numbers again.
        if (std::holds_alternative<QByteArray>(answer))
            m_sharedSent = {values, m_state.now()};
        if (done)
            done();
    });
    call->start();
}

void SharedNumbersClient::shareChoiceChanged()
{
    m_shareSoonHeld = true;
    const QSet<SharedStat> before = m_choiceSeen.value_or(sharedstat::all());
    const QSet<SharedStat> chosen = sharedstat::chosen(m_defaults);
    m_choiceSeen = chosen;
    if (!chosen.contains(before)) {
        // Something friends saw is taken away: they stop seeing it now, not in a while.
        m_shareSoon->stop();
        shareStats(true);
        return;
    }
    m_shareSoon->start(choiceSettles);
}

void SharedNumbersClient::shareChoiceSettled()
{
    if (!m_shareSoonHeld)
        return;
    m_shareSoonHeld = false;
    m_shareSoon->stop();
    shareStats(true);
}

bool SharedNumbersClient::choicePending() const
{
    return m_shareSoon->isActive();
}

void SharedNumbersClient::flushShareChoice(std::function<void()> done)
{
    if (!m_shareSoon->isActive()) {
        if (done)
            done();
        return;
    }
    m_shareSoon->stop();
    shareStats(true, std::move(done));
}
