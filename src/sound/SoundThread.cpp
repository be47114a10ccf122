#include "sound/SoundQueue.h"

#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

class SoundThread final : public SoundQueue {
public:
    explicit SoundThread(const char* name) : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        m_thread.setObjectName(QString::fromLatin1(name));
        m_context.moveToThread(&m_thread);
        m_thread.start(QThread::HighPriority);
        if (m_fd >= 0)
            post([this] {
                m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, &m_context);
                QObject::connect(m_notifier, &QSocketNotifier::activated, &m_context, [this] {
                    eventfd_t count = 0;
                    eventfd_read(m_fd, &count);
                    if (m_woken)
                        m_woken();
                });
            });
    }
    ~SoundThread() override
    {
        finish();
        if (m_fd >= 0)
            close(m_fd);
    }

    void post(Task task) override
    {
        QMetaObject::invokeMethod(&m_context, std::move(task), Qt::QueuedConnection);
    }
    void after(std::chrono::milliseconds delay, Task task) override
    {
        post([this, delay, task = std::move(task)]() mutable {
            QTimer::singleShot(delay, Qt::PreciseTimer, &m_context, std::move(task));
        });
    }
    void wake() override
    {
        if (m_fd >= 0)
            eventfd_write(m_fd, 1);
    }
    void setWoken(Task task) override { m_woken = std::move(task); }
    double now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void finish() override
    {
        if (!m_thread.isRunning())
            return;
        post([this] {
            delete m_notifier;
            m_notifier = nullptr;
            m_thread.quit();
        });
        m_thread.wait();
    }

private:
    int m_fd;
    QThread m_thread;
    QObject m_context;
    QSocketNotifier* m_notifier = nullptr;  // lives on the thread
    Task m_woken;
};

} // namespace

std::unique_ptr<SoundQueue> makeSoundThread(const char* name)
{
    return std::make_unique<SoundThread>(name);
}
