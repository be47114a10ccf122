#pragma once
#include "activity/KeyMonitor.h"
#include "app/ModelPart.h"
#include "sound/Nudge.h"

#include <optional>
#include <vector>

class KeyHistory;
class KeyStore;
class MascotMemory;
class SystemSounds;
namespace platform {
class Clock;
class Defaults;
}

// Captured presses held until they go into the day records, and the milestones they pass: the
// chime and celebration at every 10,000 presses of a day, the menu bar's thousand mark and the
// streak milestones.
class DayCommit : public ModelPart {
    Q_OBJECT
public:
    DayCommit(KeyStore& store, const KeyHistory& history, const platform::Clock& clock,
              platform::Defaults& defaults, SystemSounds& sounds, MascotMemory& memory);

    bool chimesAtMilestones() const { return m_chimesAtMilestones; }
    std::optional<QDateTime> celebrateUntil() const { return m_celebrateUntil; }
    int pendingPresses() const { return m_pendingPresses; }
    // Today's presses as counted so far: those recorded and those still held here.
    qint64 countedAndHeld() const;
    std::optional<QDateTime> thousandAt() const { return m_thousandAt; }

    // The drained presses wait here; in the background they reach the store at most 5 s late,
    // which spares the views. `quiet` holds back the milestone chime (a mute, a call).
    void hold(const std::vector<KeyMonitor::Press>& presses, const QDateTime& now, bool inFront, bool quiet);
    // Held presses into the day records, now.
    void commit(const QDateTime& now, bool quiet);
    void noteThousands(const QDateTime& now);
    void celebrateStreak(const QDateTime& now);
    void setChimesAtMilestones(bool on);  // switched on with sounds on, it plays once

signals:
    void nudge(const Nudge& nudge);

private:
    void playMilestone();

    KeyStore& m_store;
    const KeyHistory& m_history;
    const platform::Clock& m_clock;
    platform::Defaults& m_defaults;
    SystemSounds& m_sounds;
    MascotMemory& m_memory;

    bool m_chimesAtMilestones = true;
    std::optional<QDateTime> m_celebrateUntil;
    std::vector<KeyMonitor::Press> m_held;
    QDateTime m_lastCommit;
    int m_pendingPresses = 0;
    std::optional<QDateTime> m_thousandAt;
    struct Live {
        QString day;
        qint64 count = 0;
    };
    std::optional<Live> m_lastLive;
};
