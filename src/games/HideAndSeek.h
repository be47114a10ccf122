#pragma once
#include <QDateTime>
#include <QObject>
#include <QTimeZone>

namespace platform {
class Clock;
}

// The hide-and-seek game and the mascot's strolls across the dashboard, as far as the mascot
// header needs them: whether a round or stroll is running, when the last stroll began, and the
// calls that end a round or start a stroll. The rounds themselves come with the game; until then
// the game stays idle and a stroll is only noted.
class HideAndSeek : public QObject {
    Q_OBJECT
public:
    enum class Phase { counting, hiding, found, lost, strolling, idle };

    explicit HideAndSeek(const platform::Clock& clock, QObject* parent = nullptr) : QObject(parent), m_clock(clock) {}

    Phase phase() const { return m_phase; }
    void setPhase(Phase phase);
    const QDateTime& lastStroll() const { return m_lastStroll; }

    // Ends a running round or stroll.
    void stop() { setPhase(Phase::idle); }
    // When idle, walks the mascot out for a short while.
    void stroll();

signals:
    void changed();
    void strolled();

private:
    const platform::Clock& m_clock;
    Phase m_phase = Phase::idle;
    QDateTime m_lastStroll = QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
};
