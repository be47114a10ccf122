#include "app/NudgeGate.h"

#include "activity/KeyHistory.h"
#include "app/ModelMascot.h"
#include "app/Muting.h"
#include "app/Permissions.h"
#include "app/SleepRhythm.h"
#include "app/WatcherNews.h"
#include "app/WorkSession.h"
#include "economy/Inventory.h"
#include "economy/Payout.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "ui/Palette.h"
#include "ui/Settings.h"
#include "ui/Theme.h"

NudgeGate::NudgeGate(const Muting& muting, const WorkSession& session, const WatcherNews& news,
                     const Permissions& permissions, const SleepRhythm& rhythm, const Inventory& inventory,
                     const ModelMascot& mascot, const KeyHistory& history, const platform::Clock& clock,
                     const Settings& settings, const platform::ColorScheme* scheme)
    : m_muting(muting), m_session(session), m_news(news), m_permissions(permissions), m_rhythm(rhythm),
      m_inventory(inventory), m_mascot(mascot), m_history(history), m_clock(clock), m_settings(settings), m_scheme(scheme)
{
}

bool NudgeGate::muted() const
{
    return m_muting.isMuted();
}

bool NudgeGate::onCall() const
{
    return m_news.onCall();
}

bool NudgeGate::resting() const
{
    return m_session.isResting();
}

bool NudgeGate::stillMatters(const Nudge& nudge, const QDateTime& since, const QDateTime& now) const
{
    if (nudge.is<Nudge::BreakDue>())
        return m_session.tiredness().level() >= 1.0;
    if (nudge.is<Nudge::Eyes>())
        return m_session.sessionStart() && *m_session.sessionStart() <= since;
    if (nudge.is<Nudge::Bedtime>())
        return m_rhythm.inBedtime(now);
    if (nudge.is<Nudge::Points>())
        return m_inventory.announcement().has_value();
    if (nudge.is<Nudge::Hearing>())
        return m_news.loudInEars();
    return true;
}

bool NudgeGate::notificationsDenied() const
{
    return m_permissions.notificationStatus() == platform::Notifications::Authorization::denied;
}

MascotState NudgeGate::mascotNow() const
{
    return m_mascot.at(m_clock.now(), m_history.streak());
}

const Palette& NudgeGate::palette() const
{
    return Palette::named(m_settings.defaults().get(platform::keys::palette));
}

Shade NudgeGate::shade() const
{
    return Theme::resolve(m_settings.appearance(),
                          m_scheme ? m_scheme->scheme() : platform::ColorScheme::Scheme::noPreference);
}

QList<Costume> NudgeGate::costumes() const
{
    return Nudge::pictureCostumes(m_inventory.equipped());
}
