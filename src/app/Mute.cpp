#include "app/Mute.h"

#include "platform/ReferenceDate.h"
#include "platform/DefaultsKey.h"

int Mute::levelAfter(int minutes)
{
    if (minutes >= 180)
        return 3;
    if (minutes >= 90)
        return 2;
    if (minutes >= 20)
        return 1;
    return 0;
}

int Mute::sulkSeconds(int level)
{
    switch (level) {
    case 1: return 45;
    case 2: return 120;
    case 3: return 240;
    default: return 0;
    }
}

void Mute::mute(std::optional<int> minutes, const QDateTime& now, const QTimeZone& zone)
{
    QDateTime tomorrow = now.toTimeZone(zone).date().addDays(1).startOfDay(zone);
    if (!tomorrow.isValid())
        tomorrow = now.addSecs(86400);
    if (!inForce(now))
        m_since = now;
    m_until = minutes ? now.addSecs(qint64(*minutes) * 60) : tomorrow;
    m_sulk.reset();
}

Mute::Ended Mute::end(const QDateTime& now)
{
    int minutes = 0, level = 0;
    if (m_since) {
        // A mute that ran out while the app was not running counts up to its planned end.
        const QDateTime end = std::min(m_until.value_or(now), now);
        minutes = int(m_since->secsTo(end) / 60);
        level = levelAfter(minutes);
    }
    m_until.reset();
    m_since.reset();
    if (level == 0)
        m_sulk.reset();
    else
        m_sulk = Sulk{now.addSecs(sulkSeconds(level)), level};
    m_unmuted = Ended{now, minutes, level};
    return *m_unmuted;
}

std::optional<Mute::Ended> Mute::takeUnmuted(const QDateTime& now)
{
    std::optional<Ended> result;
    if (m_unmuted && m_unmuted->at.msecsTo(now) < 600'000)
        result = m_unmuted;
    m_unmuted.reset();
    return result;
}

int Mute::sulkLevel(const QDateTime& at, const QDateTime& now) const
{
    if (inForce(now) && m_since) {
        const double m = double(m_since->msecsTo(at)) / 60000.0;
        return m > 90 ? 2 : m > 3 ? 1 : 0;
    }
    if (m_sulk && m_sulk->until > at)
        return m_sulk->level;
    return 0;
}

void Mute::restore(const platform::Defaults& defaults)
{
    const auto until = defaults.find(platform::keys::mutedUntil);
    if (!until)
        return;
    m_until = ReferenceDate::date(*until);
    if (const auto since = defaults.find(platform::keys::mutedSince))
        m_since = ReferenceDate::date(*since);
    else
        m_since.reset();
}

void Mute::persist(platform::Defaults& defaults) const
{
    if (m_until)
        defaults.set(platform::keys::mutedUntil, ReferenceDate::seconds(*m_until));
    else
        defaults.remove(platform::keys::mutedUntil);
    if (m_since)
        defaults.set(platform::keys::mutedSince, ReferenceDate::seconds(*m_since));
    else
        defaults.remove(platform::keys::mutedSince);
}
