#pragma once
#include "app/ModelPart.h"
#include "app/Tiredness.h"

#include <QTimeZone>

#include <optional>

class Inventory;
class KeyHistory;
class MascotFeelings;
class MascotMemory;
namespace platform {
class Defaults;
}

// The user at the keys: resting, away, the current stretch of work, and the tiredness model with
// the factors that speed it up (brightness, pace, load). Fed once a beat by the heartbeat.
class WorkSession : public ModelPart {
    Q_OBJECT
public:
    // The last return to the keys after a rest of 300 s or more.
    struct Return {
        QDateTime at;
        double seconds = 0;
        bool said = false;
        bool operator==(const Return&) const = default;
    };
    // What one step changed that others act on.
    struct Step {
        std::optional<double> restEnded;  // seconds of a rest that ended on this step
        bool sessionEnded = false;        // two steps lay too far apart
    };

    WorkSession(const KeyHistory& history, platform::Defaults& defaults, Inventory& inventory, MascotMemory& memory,
                MascotFeelings& feelings);

    std::optional<QDateTime> sessionStart() const { return m_sessionStart; }
    bool isAway() const { return m_isAway; }
    bool isResting() const { return m_isResting; }
    double fatigue() const { return m_fatigue; }
    double freshness() const { return m_freshness; }
    const std::optional<Return>& returned() const { return m_returned; }
    const Tiredness& tiredness() const { return m_tiredness; }

    // Resting and away, the tiredness step, a session ended by a gap, and the credit of a real break.
    Step update(const QDateTime& now, double idle, std::optional<double> brightness, const QTimeZone& zone,
                int breakMinutes);
    // The stretch of work goes on, or ends after 300 s without input. Returns the start of the
    // stretch while the user is active in it.
    struct Going {
        bool ended = false;
        std::optional<QDateTime> activeSince;
    };
    Going carryOn(const QDateTime& now, double idle);

    std::optional<Return> takeReturn(double withinSeconds, const QDateTime& now);
    void persist(const QDateTime& now);
    void restore(const QDateTime& now);

signals:
    // Presence for friends, told only on change.
    void restingChanged(bool resting);
    void awayChanged(bool away);

private:
    double workFactor(const QDateTime& now, std::optional<double> brightness, const QTimeZone& zone);
    double paceFactor(const QDateTime& now);
    double loadFactor(const QDateTime& now);
    void setFreshness(double value);
    void noteRest(double seconds, const QDateTime& now);

    const KeyHistory& m_history;
    platform::Defaults& m_defaults;
    Inventory& m_inventory;
    MascotMemory& m_memory;
    MascotFeelings& m_feelings;
    Tiredness m_tiredness;

    std::optional<QDateTime> m_sessionStart;
    bool m_isAway = false;
    bool m_isResting = false;
    double m_fatigue = 0;
    double m_freshness = 0;
    std::optional<Return> m_returned;
    std::optional<QDateTime> m_lastTick;
    std::optional<double> m_typicalPace;
    QDateTime m_typicalPaceChecked;
    QDateTime m_loadChecked;
    double m_load = 1.0;
};
