#include "mascot/MascotState.h"

#include "app/AppModel.h"

MascotState::MascotState(const AppModel& model, int /*breakMinutes*/, int streakDays, const QDateTime& now)
    : fatigue(model.fatigue()), streak(streakDays), sulking(model.sulkLevel(now))
{
    if (model.celebrateUntil() && *model.celebrateUntil() > now)
        mood = Mood::celebrating;
    else if (sulking > 0)
        mood = Mood::sulking;
    else if (model.isResting())
        mood = Mood::resting;
    else if (fatigue >= 1.0)
        mood = Mood::exhausted;
    else if (fatigue >= 0.75)
        mood = Mood::tired;
}
