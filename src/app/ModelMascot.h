#pragma once
#include "activity/BodyClock.h"
#include "activity/SleepWindow.h"
#include "app/ModelPart.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotState.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

class DayCommit;
class KeyStore;
class Muting;
class ScreenCare;
class Settings;
class SleepRhythm;
class WatcherNews;
class WorkSession;
namespace platform {
class Clock;
}

// The mascot's condition as the model's state shows it now: its mood, how tired it looks, the
// screen's light, the hour of its body clock, the user's typing, its feelings and a call.
class ModelMascot {
public:
    struct Sources {
        const WorkSession& session;
        const DayCommit& commit;
        const Muting& muting;
        const ScreenCare& screen;
        const SleepRhythm& rhythm;
        const WatcherNews& watchers;
        const MascotFeelings& feelings;
        const KeyStore& store;
        const platform::Clock& clock;
        const Settings& settings;
    };
    // Everything a state is made of, read once from the model. Two moments: `now`, the moment
    // the state is for, and `present`, the clock as the state is built; a mute and a forgiveness
    // are judged against the present.
    struct Reading {
        QDateTime now;
        QDateTime present;
        QTimeZone zone = QTimeZone::utc();
        int streak = 0;
        double fatigue = 0;
        int breakMinutes = 50;
        std::optional<double> brightness;
        bool resting = false;
        bool away = false;
        std::optional<SleepWindow> sleepWindow;
        std::optional<BodyClock::Sleep> lastSleep;
        std::optional<BodyClock::Fingers> fingers;
        std::optional<QDateTime> mutedUntil;
        int sulkLevel = 0;
        MascotFeelings::Saved feelings;  // already decayed to `now`
        bool onCall = false;
        std::optional<QDateTime> celebrateUntil;
        int keysPerMinute = 0;
    };

    explicit ModelMascot(const Sources& sources) : m(sources) {}

    MascotState at(const QDateTime& now, int streak) const;
    // Follows every part the state is read from, so a view of the state is redrawn on their changes.
    ModelPart::Follow changes() const;
    Reading read(const QDateTime& now, int streak) const;
    static MascotState derive(const Reading& reading);

private:
    Sources m;
};
