#include "app/DayCommit.h"

#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "mascot/MascotMemory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "sound/Chimes.h"
#include "sound/SystemSounds.h"

#include <algorithm>

DayCommit::DayCommit(KeyStore& store, const KeyHistory& history, const platform::Clock& clock,
                     platform::Defaults& defaults, SystemSounds& sounds, MascotMemory& memory)
    : m_store(store), m_history(history), m_clock(clock), m_defaults(defaults), m_sounds(sounds),
      m_memory(memory), m_chimesAtMilestones(defaults.get(platform::keys::milestoneChime))
{
}

void DayCommit::hold(const std::vector<KeyMonitor::Press>& presses, const QDateTime& now, bool inFront, bool quiet)
{
    m_held.insert(m_held.end(), presses.begin(), presses.end());
    if (inFront || since(m_lastCommit, now) >= 5)
        commit(now, quiet);
    assign(m_pendingPresses, int(m_held.size()));
}

qint64 DayCommit::countedAndHeld() const
{
    return m_store.todayTotal() + m_pendingPresses;
}

void DayCommit::commit(const QDateTime& now, bool quiet)
{
    m_lastCommit = now;
    const QString day = m_store.todayKey();
    qint64 before = m_store.todayTotal();
    m_store.record(std::span<const KeyMonitor::Press>(m_held), now);
    if (m_store.todayKey() != day)
        before = 0;
    m_held.clear();  // keeps its storage
    const qint64 after = m_store.todayTotal();

    const bool crossed = before / 10000 < after / 10000;
    if (m_chimesAtMilestones && !quiet && crossed && Chimes::enabled(m_defaults))
        playMilestone();
    if ((before <= 9999 && after > 9999) || crossed)
        assign(m_celebrateUntil, std::optional(now.addSecs(8)));
    if (before == 0 && after >= 1)
        celebrateStreak(now);
}

void DayCommit::noteThousands(const QDateTime& now)
{
    if (m_thousandAt && since(*m_thousandAt, now) >= 3.0)
        clear(m_thousandAt);
    const QString day = DayKey::format(now.toTimeZone(m_clock.timeZone()).date());
    if (day != m_store.todayKey()) {
        m_lastLive.reset();
        return;
    }
    const qint64 live = countedAndHeld();
    if (m_lastLive && m_lastLive->day == day && m_lastLive->count / 1000 < live / 1000)
        assign(m_thousandAt, std::optional(now));
    m_lastLive = Live{day, live};
}

void DayCommit::playMilestone()
{
    m_sounds.play(QStringLiteral("Glass"), 0.5);
}

void DayCommit::celebrateStreak(const QDateTime& now)
{
    const int streak = m_history.streak();
    const qint64 celebrated = m_defaults.get(platform::keys::celebratedStreak);
    if (streak < celebrated)
        m_defaults.set(platform::keys::celebratedStreak, 0);
    static constexpr int milestones[] = {7, 14, 30, 50, 100, 200, 365};
    if (std::find(std::begin(milestones), std::end(milestones), streak) == std::end(milestones))
        return;
    if (m_defaults.get(platform::keys::celebratedStreak) >= streak)
        return;
    m_defaults.set(platform::keys::celebratedStreak, streak);
    m_memory.note(MascotMemory::Event::streak(streak), now);
    assign(m_celebrateUntil, std::optional(now.addSecs(8)));
    emit nudge(Nudge::Streak{streak});
}

void DayCommit::setChimesAtMilestones(bool on)
{
    assign(m_chimesAtMilestones, on);
    m_defaults.set(platform::keys::milestoneChime, on);
    if (on && Chimes::enabled(m_defaults))
        playMilestone();
}
