#pragma once
#include "platform/Alarm.h"

class QSocketNotifier;

namespace platform::native {

// A timerfd on CLOCK_BOOTTIME, read on the main loop: the time asleep counts towards the wait.
class BootAlarm final : public Alarm {
    Q_OBJECT
public:
    explicit BootAlarm(QObject* parent = nullptr);
    ~BootAlarm() override;
    void start(std::chrono::milliseconds after) override;
    void stop() override;
    bool isActive() const override { return m_active; }

private:
    void expired();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_active = false;
};

class BootAlarms final : public Alarms {
public:
    Alarm* make(QObject* parent) override { return new BootAlarm(parent); }
};

} // namespace platform::native
