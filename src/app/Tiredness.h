#pragma once
#include "activity/SleepWindow.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace platform {
class Defaults;
}

// The tiredness level that rises with steady work and falls with rest, and the freshness bonus
// after long rests. Signal-free arithmetic; the central model publishes what it computes.
class Tiredness {
public:
    static constexpr double ceiling = 2.5;
    static constexpr double workConstant = -0.5108256237659907;  // ln 0.6
    static constexpr double restingAfter = 5;
    static constexpr double awayAfter = 60;
    static constexpr double sessionEndsAfter = 300;
    static constexpr double longGap = 60;
    static constexpr double stepCap = 3600;

    double level() const { return m_level; }
    double freshness() const { return m_freshness; }
    std::optional<QDateTime> restStart() const { return m_restStart; }
    std::optional<double> levelBeforeRest() const { return m_beforeRest; }
    std::optional<QDateTime> creditedRest() const { return m_creditedRest; }

    void setLevel(double level) { m_level = level; }
    void setFreshness(double value) { m_freshness = value; }

    // One step of the model. `workFactor` (brightness × pace × load) is asked only for a working
    // step. Returns the length of a rest that ended on this step.
    std::optional<double> update(bool resting, double idle, double step, double gap, const QDateTime& sleptAt,
                                 const QDateTime& now, const std::function<double()>& workFactor,
                                 int breakMinutes);

    // Whether the rest in progress earns its points now; marks it credited and stores the mark.
    bool creditRest(double idle, const QDateTime& now, platform::Defaults& defaults);

    void persist(platform::Defaults& defaults, const QDateTime& now) const;
    // Whether a restore would read something new since the last persist, beside the time: while a
    // rest goes on, its start and the level before it are all it reads.
    bool restChangedSincePersist() const
    {
        return !m_persisted || m_persisted->restStart != m_restStart || m_persisted->beforeRest != m_beforeRest;
    }
    void restore(const platform::Defaults& defaults, const QDateTime& now);

    // A value to two decimals, halves away from zero, as the level and freshness are shown.
    static double shown(double value);
    // The level `seconds` into a rest that began at `base`: halves after 10 minutes.
    static double rested(double base, double seconds);
    // Freshness earned by a rest of `seconds` (none under 2 hours).
    static std::optional<double> freshnessAfter(double seconds);

    // Work multipliers.
    static double brightnessFactor(std::optional<double> brightness, double comfortable);
    // The usual keys per active minute: the median over past days with 30 active minutes or more,
    // given as (keys, active minutes); nothing with fewer than 3 such days.
    static std::optional<double> typicalPace(const QList<std::pair<qint64, int>>& pastDays);
    static double paceFactor(std::optional<double> typical, double keysPerMinute);
    // Seconds of use within [from, now] in the given days.
    static double usedSeconds(const QList<SleepWindow::Day>& days, const QDateTime& from, const QDateTime& now);
    static double loadFactor(double usedSeconds);

private:
    double m_level = 0;
    double m_freshness = 0;
    std::optional<QDateTime> m_restStart;
    std::optional<double> m_beforeRest;
    struct Persisted {
        std::optional<QDateTime> restStart;
        std::optional<double> beforeRest;
    };
    mutable std::optional<Persisted> m_persisted;
    std::optional<QDateTime> m_creditedRest;
};
