#include "app/Muting.h"

#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "sound/TypingSounds.h"

Muting::Muting(const platform::Clock& clock, platform::Defaults& defaults, TypingSounds& typingSounds,
               MascotMemory& memory, MascotFeelings& feelings)
    : m_clock(clock), m_defaults(defaults), m_typingSounds(typingSounds), m_memory(memory), m_feelings(feelings)
{
}

bool Muting::isMuted() const
{
    return m_mute.inForce(m_clock.now());
}

int Muting::sulkLevel(const QDateTime& at) const
{
    return m_mute.sulkLevel(at, m_clock.now());
}

void Muting::publish()
{
    // The typing sounds hear every assignment, also one that changes nothing.
    m_typingSounds.shush(m_mute.until());
    emit changed();
}

void Muting::persist()
{
    m_mute.persist(m_defaults);
}

void Muting::restore()
{
    m_mute.restore(m_defaults);
    publish();
}

void Muting::mute(std::optional<int> minutes)
{
    m_mute.mute(minutes, m_clock.now(), m_clock.timeZone());
    publish();
    persist();
}

void Muting::endIfDue(const QDateTime& now)
{
    if (m_mute.until() && *m_mute.until() <= now)
        endMute();
}

void Muting::endMute()
{
    const QDateTime now = m_clock.now();
    const Mute::Ended ended = m_mute.end(now);
    publish();
    if (ended.minutes >= 20)
        m_memory.note(MascotMemory::Event::shushed(ended.minutes), now);
    m_feelings.shushEnded(ended.minutes, now);
    persist();
}

void Muting::endSulk()
{
    if (!m_mute.sulk())
        return;
    m_mute.endSulk();
    emit changed();
}

std::optional<Muting::Unmuted> Muting::takeUnmuted()
{
    const auto ended = m_mute.takeUnmuted(m_clock.now());
    if (!ended)
        return std::nullopt;
    return Unmuted{ended->minutes, ended->level};
}
