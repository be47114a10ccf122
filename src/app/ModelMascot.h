#pragma once
#include "mascot/MascotState.h"

#include <QDateTime>

class DayCommit;
class KeyStore;
class MascotFeelings;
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
    explicit ModelMascot(const Sources& sources) : m(sources) {}

    MascotState at(const QDateTime& now, int streak) const;

private:
    Sources m;
};
