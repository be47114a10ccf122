#pragma once
#include "sound/Nudge.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <functional>
#include <optional>

namespace platform {
class Defaults;
class Random;
}

// When to tell the user to take a break, rest their eyes or go to bed. Each rule keeps its own
// memory so that reminders stay rare, and only builds the nudge; the queue decides when it goes out.
class Reminders {
public:
    static constexpr int breaksPerDay = 4;
    static constexpr qint64 breakSpacing = 1800;
    static constexpr qint64 bedtimeSpacing = 43200;
    static constexpr qint64 eyeInterval = 1200;
    static constexpr double eyeChance = 0.3;

    explicit Reminders(platform::Defaults& defaults) : m_defaults(defaults) {}

    std::optional<double> lastBreakReminder() const { return m_lastBreakLevel; }
    const QList<QDateTime>& breakRemindersSent() const { return m_breaksSent; }
    std::optional<QDateTime> lastBedtimeNudge() const { return m_lastBedtime; }
    std::optional<QDateTime> lastEyeReminder() const { return m_lastEye; }

    // The ladder of break reminders: at levels of at least 1.0, 1.5 and 2.0, 30 minutes apart,
    // at most four a calendar day, reset by a rest below 0.5.
    std::optional<Nudge> breakRule(double level, double idle, const QDateTime& now, const QTimeZone& zone,
                                   bool enabled, int breakMinutes);
    // `pastBedtime` is asked only when the cheaper tests pass.
    std::optional<Nudge> bedtimeRule(double level, double idle, const QDateTime& now, bool enabled,
                                     const std::function<std::optional<int>()>& pastBedtime,
                                     std::optional<int> usualBedtime);
    // Called only while the user is active within a session.
    std::optional<Nudge> eyeRule(const QDateTime& now, const QDateTime& sessionStart, platform::Random& random,
                                 const std::function<MascotState::Mood()>& mood);
    void sessionEnded() { m_lastEye.reset(); }

    void restore();
    void persist();

private:
    platform::Defaults& m_defaults;
    std::optional<double> m_lastBreakLevel;
    QList<QDateTime> m_breaksSent;
    std::optional<QDateTime> m_lastBedtime;
    std::optional<QDateTime> m_lastEye;
};
