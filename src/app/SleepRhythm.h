#pragma once
#include "activity/BodyClock.h"
#include "activity/SleepWindow.h"
#include "app/ModelPart.h"
#include "text/Lines.h"

#include <optional>

class KeyHistory;
class MascotNews;
class Words;
namespace platform {
class Clock;
class Defaults;
}

// The sleep rhythm learned from the day records once a day, the last night's sleep and the typing
// comparison read every minute, and the mascot's news when the usual bedtime moves.
class SleepRhythm : public ModelPart {
    Q_OBJECT
public:
    SleepRhythm(const KeyHistory& history, const platform::Clock& clock, platform::Defaults& defaults, Words& words,
                const Lines::WorkdayOnly& workdayOnly, MascotNews& news);

    const std::optional<SleepWindow>& sleepWindow() const { return m_sleepWindow; }
    const std::optional<BodyClock::Sleep>& lastSleep() const { return m_lastSleep; }
    const std::optional<BodyClock::Fingers>& fingers() const { return m_fingers; }

    // Once a day (and again after a long rest): learn the window from the last 15 days.
    void learnIfDue();
    // Every minute (and at once after a long rest): the last sleep and the typing comparison.
    void readClockIfDue(const QDateTime& now, double idle);
    void readClock(const QDateTime& now, double idle);
    // A rest long enough to be a night's sleep makes both be worked out again.
    void restEnded(double seconds);

    std::optional<int> pastBedtime(const QDateTime& at) const;
    // Whether `at` still lies in the window, learned or not.
    bool inBedtime(const QDateTime& at) const;
    void tellRhythm(const SleepWindow& window);

private:
    const KeyHistory& m_history;
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    Words& m_words;
    const Lines::WorkdayOnly& m_workdayOnly;
    MascotNews& m_news;

    std::optional<SleepWindow> m_sleepWindow;
    std::optional<QString> m_learnedOn;
    std::optional<BodyClock::Sleep> m_lastSleep;
    std::optional<BodyClock::Fingers> m_fingers;
    QDateTime m_clockReadAt;
};
