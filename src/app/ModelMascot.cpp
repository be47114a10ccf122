#include "app/ModelMascot.h"

#include "app/DayCommit.h"
#include "app/Muting.h"
#include "app/WorkSession.h"

MascotState ModelMascot::at(const QDateTime& now, int streak) const
{
    MascotState state;
    state.fatigue = m_session.fatigue();
    state.streak = streak;
    state.sulking = m_muting.sulkLevel(now);
    if (m_commit.celebrateUntil() && *m_commit.celebrateUntil() > now)
        state.mood = MascotState::Mood::celebrating;
    else if (state.sulking > 0)
        state.mood = MascotState::Mood::sulking;
    else if (m_session.isResting())
        state.mood = MascotState::Mood::resting;
    else if (state.fatigue >= 1.0)
        state.mood = MascotState::Mood::exhausted;
    else if (state.fatigue >= 0.75)
        state.mood = MascotState::Mood::tired;
    return state;
}
