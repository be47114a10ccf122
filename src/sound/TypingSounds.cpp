#include "sound/TypingSounds.h"

#include "platform/DefaultsKey.h"
#include "sound/Chimes.h"

bool TypingSounds::enabled(const platform::Defaults& defaults)
{
    if (!defaults.get(platform::keys::typingSounds))
        return false;
    return Chimes::enabled(defaults);
}

void TypingSounds::pressed(int)
{
}

void TypingSounds::shush(std::optional<QDateTime> until)
{
    std::lock_guard guard(m_lock);
    m_quiet.shushedUntil = std::move(until);
}

void TypingSounds::setCall(bool onCall)
{
    std::lock_guard guard(m_lock);
    m_quiet.call = onCall;
}

TypingSounds::Quiet TypingSounds::quiet() const
{
    std::lock_guard guard(m_lock);
    return m_quiet;
}
