#pragma once
#include "platform/Clock.h"

#include <chrono>

namespace platform::fake {

// A clock the test owns: it starts at a fixed instant in UTC and moves only when told.
class FakeClock final : public Clock {
    Q_OBJECT
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc()),
                       QObject* parent = nullptr)
        : Clock(parent), m_now(start), m_zone(QTimeZone::utc()) {}

    QDateTime now() const override { return m_now.toTimeZone(m_zone); }
    qint64 monotonicMs() const override { return m_monotonic; }
    QTimeZone timeZone() const override { return m_zone; }

    // Both clocks move together, as they do while the computer is awake.
    void advance(std::chrono::milliseconds by)
    {
        m_now = m_now.addMSecs(by.count());
        m_monotonic += by.count();
    }
    // Wall time only, as across a suspend or a manual change of the clock.
    void setNow(const QDateTime& at) { m_now = at; }
    void setTimeZone(const QTimeZone& zone)
    {
        if (zone == m_zone)
            return;
        m_zone = zone;
        emit timeZoneChanged();
    }

private:
    QDateTime m_now;
    QTimeZone m_zone;
    qint64 m_monotonic = 1'000'000;
};

} // namespace platform::fake
