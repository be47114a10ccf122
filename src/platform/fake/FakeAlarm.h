#pragma once
#include "platform/Alarm.h"
#include "platform/fake/FakeClock.h"

#include <QList>
#include <QPointer>

#include <chrono>
#include <limits>

namespace platform::fake {

// An alarm on a fake clock's wall time, which like boot time runs on through a suspend: it fires
// when `FakeAlarms` moves the clock past it, or at once after the clock jumps past it.
class FakeAlarm final : public Alarm {
    Q_OBJECT
public:
    FakeAlarm(const FakeClock& clock, QObject* parent) : Alarm(parent), m_clock(clock) {}
    void start(std::chrono::milliseconds after) override
    {
        m_due = m_clock.now().toMSecsSinceEpoch() + after.count();
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    qint64 due() const { return m_due; }
    void fire()
    {
        m_active = false;
        emit fired();
    }

private:
    const FakeClock& m_clock;
    qint64 m_due = 0;
    bool m_active = false;
};

class FakeAlarms final : public Alarms {
public:
    explicit FakeAlarms(FakeClock& clock) : m_clock(clock) {}
    Alarm* make(QObject* parent) override
    {
        auto* alarm = new FakeAlarm(m_clock, parent);
        m_made.append(alarm);
        return alarm;
    }

    // Moves the clock on by `by`, firing every alarm on the way at its own moment, in order.
    void advance(std::chrono::milliseconds by)
    {
        const qint64 end = now() + by.count();
        while (FakeAlarm* next = earliest(end)) {
            if (next->due() > now())
                m_clock.advance(std::chrono::milliseconds(next->due() - now()));
            next->fire();
        }
        if (end > now())
            m_clock.advance(std::chrono::milliseconds(end - now()));
    }
    // Fires the alarms already due, as the computer's waking does after the clock jumped.
    void fireDue() { advance(std::chrono::milliseconds(0)); }
    // The alarms still waiting.
    int waiting() const
    {
        int count = 0;
        for (const auto& alarm : m_made)
            count += alarm && alarm->isActive();
        return count;
    }

private:
    qint64 now() const { return m_clock.now().toMSecsSinceEpoch(); }
    FakeAlarm* earliest(qint64 end) const
    {
        FakeAlarm* best = nullptr;
        for (const auto& alarm : m_made)
            if (alarm && alarm->isActive() && alarm->due() <= end && (!best || alarm->due() < best->due()))
                best = alarm;
        return best;
    }

    FakeClock& m_clock;
    QList<QPointer<FakeAlarm>> m_made;
};

} // namespace platform::fake
