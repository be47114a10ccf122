#include "platform/linux/BootAlarm.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QtDebug>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdint>

namespace platform::native {

BootAlarm::BootAlarm(QObject* parent) : Alarm(parent)
{
    m_fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)  // a kernel without it: the wait then stands still during a suspend
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        qWarning("Vantel: could not make a timer: %s", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &BootAlarm::expired);
}

BootAlarm::~BootAlarm()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void BootAlarm::start(std::chrono::milliseconds after)
{
    m_active = true;
    if (m_fd < 0) {
        // No timer at all: fire on the next turn of the loop rather than never.
        QTimer::singleShot(std::max<qint64>(after.count(), 0), this, &BootAlarm::expired);
        return;
    }
    itimerspec spec{};
    const qint64 ms = std::max<qint64>(after.count(), 0);
    spec.it_value.tv_sec = ms / 1000;
    spec.it_value.tv_nsec = (ms % 1000) * 1'000'000;
    if (ms == 0)
        spec.it_value.tv_nsec = 1;  // zero would disarm it
    timerfd_settime(m_fd, 0, &spec, nullptr);
}

void BootAlarm::stop()
{
    m_active = false;
    if (m_fd >= 0) {
        itimerspec off{};
        timerfd_settime(m_fd, 0, &off, nullptr);
        std::uint64_t count = 0;
        [[maybe_unused]] const auto got = ::read(m_fd, &count, sizeof count);  // drop an expiry not yet read
    }
}

void BootAlarm::expired()
{
    if (m_fd >= 0) {
        std::uint64_t count = 0;
        if (::read(m_fd, &count, sizeof count) != sizeof count)
            return;  // nothing expired (a stop raced the notifier)
    }
    if (!m_active)
        return;
    m_active = false;
    emit fired();
}

} // namespace platform::native
