#include "friends/Friends.h"

#include "friends/SharedNumbers.h"
#include "friends/SharedStat.h"
#include "platform/Alarm.h"
#include "platform/Defaults.h"
#include "talk/AppInfo.h"

#include <QCoreApplication>

// The shared day numbers: what friends see of the user's day, kept current on the server.

namespace {
constexpr double shareSpacing = 900;                   // seconds between sends of changing numbers
constexpr std::chrono::milliseconds choiceSettles{2000};  // after the last change of the choice
} // namespace

void Friends::shareStats(bool now, std::function<void()> done)
{
    const auto finish = [&done] {
        if (done)
            done();
    };
    const KeyStore* store = m_model ? m_model->store() : nullptr;
    if (!isJoined() || !store)
        return finish();
    const QSet<SharedStat> chosen = sharedstat::chosen(s.defaults);
    m_choiceSeen = chosen;
    const AppInfo* apps = m_life ? m_life->apps : nullptr;
    const sharednumbers::Sources sources{
        *store, s.defaults.boolValue(QStringLiteral("tracksApps")) != false,
        [apps](const QString& id) { return apps ? apps->lookup(id).name : id; }};
    const QJsonObject shared = sharednumbers::build(sources, chosen);
    const QString values = sharednumbers::compared(shared);

    if (!m_sharedSent) {
        if (values.isEmpty()) {
            m_sharedSent = {QString(), this->now()};
            return finish();
        }
    } else {
        if (values == m_sharedSent->first)
            return finish();
        if (!now && !values.isEmpty() && secondsSince(m_sharedSent->second) < shareSpacing)
            return finish();
    }
    const QJsonObject body{{QStringLiteral("shared"), shared.isEmpty() ? QJsonValue(QJsonValue::Null) : shared}};
    answer(QStringLiteral("PUT"), QStringLiteral("/v1/stats"), body, true,
           [this, values, done = std::move(done)](Answer answer) {
               // A failure changes nothing: a later turn offers the same numbers again.
               if (std::holds_alternative<QByteArray>(answer))
                   m_sharedSent = {values, this->now()};
               if (done)
                   done();
           });
}

void Friends::shareChoiceChanged()
{
    if (!m_life)
        return;
    if (!m_shareSoon) {
        m_shareSoon = m_life->alarms.make(this);
        connect(m_shareSoon, &platform::Alarm::fired, this, [this] { shareStats(true); });
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, &Friends::flushShareChoice);
    }
    m_shareSoonHeld = true;
    const QSet<SharedStat> before = m_choiceSeen.value_or(sharedstat::all());
    const QSet<SharedStat> chosen = sharedstat::chosen(s.defaults);
    m_choiceSeen = chosen;
    if (!chosen.contains(before)) {
        // Something friends saw is taken away: they stop seeing it now, not in a while.
        m_shareSoon->stop();
        shareStats(true);
        return;
    }
    m_shareSoon->start(choiceSettles);
}

void Friends::shareChoiceSettled()
{
    if (!m_shareSoonHeld)
        return;
    m_shareSoonHeld = false;
    m_shareSoon->stop();
    shareStats(true);
}

void Friends::flushShareChoice()
{
    if (!m_shareSoon || !m_shareSoon->isActive())
        return;
    m_shareSoon->stop();
    shareStats(true);
}
