#include "app/ModelMascot.h"

#include "activity/KeyStore.h"
#include "app/DayCommit.h"
#include "app/Muting.h"
#include "app/ScreenCare.h"
#include "app/SleepRhythm.h"
#include "app/WatcherNews.h"
#include "app/WorkSession.h"
#include "platform/Clock.h"
#include "ui/Settings.h"
#include "watchers/ScreenBrightness.h"

#include <algorithm>
#include <cmath>
#include <limits>

ModelPart::Follow ModelMascot::changes() const
{
    return ModelPart::follow({&m.session, &m.commit, &m.muting, &m.screen, &m.rhythm, &m.watchers});
}

MascotState ModelMascot::at(const QDateTime& now, int streak) const
{
    return derive(read(now, streak));
}

ModelMascot::Reading ModelMascot::read(const QDateTime& now, int streak) const
{
    Reading r;
    r.now = now;
    r.present = m.clock.now();
    r.zone = m.clock.timeZone();
    r.streak = streak;
    r.fatigue = m.session.fatigue();
    r.breakMinutes = m.settings.breakMinutes();
    r.brightness = m.screen.brightness();
    r.resting = m.session.isResting();
    r.away = m.session.isAway();
    r.sleepWindow = m.rhythm.sleepWindow();
    r.lastSleep = m.rhythm.lastSleep();
    r.fingers = m.rhythm.fingers();
    r.mutedUntil = m.muting.mutedUntil();
    r.sulkLevel = m.muting.sulkLevel(now);
    r.feelings = m.feelings.decayed(now);
    r.onCall = m.watchers.onCall();
    r.celebrateUntil = m.commit.celebrateUntil();
    r.keysPerMinute = m.store.keysPerMinute();
    return r;
}

namespace {

// Minutes of work, truncated toward zero; a fatigue the tiredness model never gives (not finite,
// beyond an int) reads as none rather than as undefined arithmetic.
int workMinutes(double fatigue, int breakMinutes)
{
    const double minutes = std::trunc(fatigue * breakMinutes);
    if (!std::isfinite(minutes) || minutes > std::numeric_limits<int>::max()
        || minutes < std::numeric_limits<int>::min())
        return 0;
    return int(minutes);
}

} // namespace

MascotState ModelMascot::derive(const Reading& r)
{
    MascotState state;
    state.fatigue = r.fatigue;
    state.minutes = workMinutes(r.fatigue, r.breakMinutes);
    state.streak = r.streak;
    if (r.brightness) {
        const double d = *r.brightness - ScreenBrightness::comfortable(r.now, r.zone);
        state.glare = d > 0.2;
        state.dim = d < -0.3;
    }
    state.resting = r.resting;
    const auto phase = BodyClock::phase(r.sleepWindow.value_or(SleepWindow::fallback()), r.lastSleep, r.now, r.zone);
    state.lateNight = BodyClock::isNight(r.sleepWindow.value_or(SleepWindow::fallback()), phase);
    state.wakingUp = phase.kind == BodyClock::Phase::Kind::justWoke;
    if (const auto& fingers = r.fingers) {
        const double ratio = double(fingers->wpm) / std::max(fingers->usual, 1);
        state.flagging = ratio <= 0.84
                         || (fingers->usualFixes > 0
                             && fingers->fixes >= std::max(1.5 * fingers->usualFixes, fingers->usualFixes + 0.03));
    }
    state.muted = r.mutedUntil && *r.mutedUntil > r.present;
    // The model knows a fourth level of sulking; the mascot's acts and faces have weights for
    // three, and the deepest sulk looks the same.
    state.sulking = std::clamp(r.sulkLevel, 0, 2);
    state.hurt = r.feelings.hurt;
    state.warmth = r.feelings.warmth;
    state.forgaveLately = r.feelings.forgivenAt && r.feelings.forgivenAt->msecsTo(r.present) < 600'000;
    state.onCall = r.onCall;
    using Mood = MascotState::Mood;
    if (r.celebrateUntil && *r.celebrateUntil > r.now)
        state.mood = Mood::celebrating;
    else if (r.away)
        state.mood = Mood::sleeping;
    else if (r.fatigue >= 1.0)
        state.mood = Mood::exhausted;
    else if (r.fatigue >= 0.75)
        state.mood = Mood::tired;
    else if (r.keysPerMinute >= 1 && !state.resting)
        state.mood = Mood::typing;
    return state;
}
