#include "app/WorkSession.h"

#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "economy/Inventory.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "watchers/ScreenBrightness.h"

#include <cmath>

WorkSession::WorkSession(const KeyHistory& history, platform::Defaults& defaults, Inventory& inventory, MascotMemory& memory,
                         MascotFeelings& feelings)
    : m_history(history), m_defaults(defaults), m_inventory(inventory), m_memory(memory), m_feelings(feelings)
{
}

WorkSession::Step WorkSession::update(const QDateTime& now, double idle, std::optional<double> brightness,
                                      const QTimeZone& zone, int breakMinutes)
{
    const bool resting = idle >= Tiredness::restingAfter;
    if (resting != m_isResting) {
        assign(m_isResting, resting);
        emit restingChanged(resting);
    }
    const bool away = idle >= Tiredness::awayAfter;
    if (away != m_isAway) {
        assign(m_isAway, away);
        emit awayChanged(away);
    }
    const QDateTime prev = m_lastTick.value_or(now);
    const double gap = std::max(0.0, since(prev, now));
    m_lastTick = now;

    Step step;
    const double freshBefore = m_tiredness.freshness();
    step.restEnded = m_tiredness.update(resting, idle, std::min(gap, Tiredness::stepCap), gap, prev, now,
                                        [&] { return workFactor(now, brightness, zone); }, breakMinutes);
    if (m_tiredness.freshness() != freshBefore)
        setFreshness(m_tiredness.freshness());
    if (step.restEnded)
        noteRest(*step.restEnded, now);
    assign(m_fatigue, Tiredness::shown(m_tiredness.level()));

    if (gap >= Tiredness::sessionEndsAfter) {
        clear(m_sessionStart);
        step.sessionEnded = true;
    }

    // A real break earns its points once.
    if (m_tiredness.creditRest(idle, now, m_defaults)) {
        m_inventory.creditBreak(m_history.store().todayKey());
        m_feelings.treated(0.03, now);
    }
    return step;
}

WorkSession::Going WorkSession::carryOn(const QDateTime& now, double idle)
{
    if (idle >= Tiredness::sessionEndsAfter) {
        if (!m_sessionStart)
            return {};
        clear(m_sessionStart);
        return {true, std::nullopt};
    }
    const QDateTime start = m_sessionStart.value_or(now.addMSecs(-qint64(std::llround(idle * 1000))));
    assign(m_sessionStart, std::optional(start));
    if (idle >= Tiredness::restingAfter)
        return {};
    return {false, start};
}

double WorkSession::workFactor(const QDateTime& now, std::optional<double> brightness, const QTimeZone& zone)
{
    const double b = Tiredness::brightnessFactor(brightness, ScreenBrightness::comfortable(now, zone));
    return b * paceFactor(now) * loadFactor(now);
}

double WorkSession::paceFactor(const QDateTime& now)
{
    if (since(m_typicalPaceChecked, now) >= 3600) {
        m_typicalPaceChecked = now;
        QList<DayPoint> days = m_history.lastDays(15);
        if (!days.isEmpty())
            days.removeLast();  // today is still going
        QList<std::pair<qint64, int>> past;
        for (const DayPoint& day : days)
            past.append({day.total(), int(day.record().activeMinutes)});
        m_typicalPace = Tiredness::typicalPace(past);
    }
    return Tiredness::paceFactor(m_typicalPace, m_history.store().keysPerMinute());
}

double WorkSession::loadFactor(const QDateTime& now)
{
    if (since(m_loadChecked, now) < 60)
        return m_load;
    m_loadChecked = now;
    const QList<DayPoint> days = m_history.lastDays(2);  // yesterday and today
    m_load = Tiredness::loadFactor(Tiredness::usedSeconds(SleepWindow::usageDays(days), now.addSecs(-10800), now));
    return m_load;
}

void WorkSession::setFreshness(double value)
{
    m_tiredness.setFreshness(value);
    assign(m_freshness, Tiredness::shown(value));
}

void WorkSession::noteRest(double seconds, const QDateTime& now)
{
    if (seconds >= 300)
        assign(m_returned, std::optional(Return{now, seconds, false}));
    if (const auto fresh = Tiredness::freshnessAfter(seconds)) {
        if (m_tiredness.freshness() < *fresh)
            setFreshness(*fresh);
        if (seconds >= 10800)
            m_memory.note(MascotMemory::Event::longBreak(int(seconds / 3600)), now);
    }
}

std::optional<WorkSession::Return> WorkSession::takeReturn(double withinSeconds, const QDateTime& now)
{
    if (!m_returned || m_returned->said || since(m_returned->at, now) > withinSeconds)
        return std::nullopt;
    const Return before = *m_returned;
    Return said = before;
    said.said = true;
    assign(m_returned, std::optional(said));
    return before;
}

void WorkSession::persist(const QDateTime& now)
{
    m_tiredness.persist(m_defaults, now);
}

void WorkSession::restore(const QDateTime& now)
{
    m_tiredness.restore(m_defaults, now);
    assign(m_fatigue, Tiredness::shown(m_tiredness.level()));
    assign(m_freshness, Tiredness::shown(m_tiredness.freshness()));
}
