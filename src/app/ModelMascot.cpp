#include "app/ModelMascot.h"

#include "activity/KeyStore.h"
#include "app/BodyClock.h"
#include "app/DayCommit.h"
#include "app/Muting.h"
#include "app/ScreenBrightness.h"
#include "app/ScreenCare.h"
#include "app/Settings.h"
#include "app/SleepRhythm.h"
#include "app/WatcherNews.h"
#include "app/WorkSession.h"
#include "mascot/MascotFeelings.h"
#include "platform/Clock.h"

#include <algorithm>

MascotState ModelMascot::at(const QDateTime& now, int streak) const
{
    MascotState state;
    const double fatigue = m.session.fatigue();
    state.fatigue = fatigue;
    state.minutes = int(fatigue * m.settings.breakMinutes());  // towards zero
    state.streak = streak;
    if (const auto brightness = m.screen.brightness()) {
        const double d = *brightness - ScreenBrightness::comfortable(now, m.clock.timeZone());
        state.glare = d > 0.2;
        state.dim = d < -0.3;
    }
    state.resting = m.session.isResting();
    const auto phase = BodyClock::phase(m.rhythm.sleepWindow().value_or(SleepWindow::fallback()),
                                        m.rhythm.lastSleep(), now, m.clock.timeZone());
    state.lateNight = phase.kind == BodyClock::Phase::Kind::late;
    state.wakingUp = phase.kind == BodyClock::Phase::Kind::justWoke;
    if (const auto& fingers = m.rhythm.fingers()) {
        const double ratio = double(fingers->wpm) / std::max(fingers->usual, 1);
        state.flagging = ratio <= 0.84
                         || (fingers->usualFixes > 0
                             && fingers->fixes >= std::max(1.5 * fingers->usualFixes, fingers->usualFixes + 0.03));
    }
    state.muted = m.muting.isMuted();  // against the clock of this moment, not `now`
    state.sulking = m.muting.sulkLevel(now);
    const auto feelings = m.feelings.decayed(now);
    state.hurt = feelings.hurt;
    state.warmth = feelings.warmth;
    state.onCall = m.watchers.onCall();
    using Mood = MascotState::Mood;
    if (m.commit.celebrateUntil() && *m.commit.celebrateUntil() > now)
        state.mood = Mood::celebrating;
    else if (m.session.isAway())
        state.mood = Mood::sleeping;
    else if (fatigue >= 1.0)
        state.mood = Mood::exhausted;
    else if (fatigue >= 0.75)
        state.mood = Mood::tired;
    else if (m.store.keysPerMinute() >= 1 && !state.resting)
        state.mood = Mood::typing;
    return state;
}
