#include "sound/SoundQueue.h"

#include <QObject>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <vector>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// Tasks come in through a short-locked list and one eventfd, which also carries the capture
// thread's wake-ups; Qt's own event queue is used only on the thread, for its timers. The thread
// starts with the first task: a player that never sounds (the chimes of a day spent in the tray,
// key sounds switched off) costs no thread. Wake-ups before then wait in the eventfd.
class SoundThread final : public SoundQueue, private QThread {
public:
    explicit SoundThread(const char* name) : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        setObjectName(QString::fromLatin1(name));
    }
    ~SoundThread() override
    {
        finish();
        if (m_fd >= 0)
            close(m_fd);
    }

    void post(Task task) override
    {
        {
            std::lock_guard guard(m_lock);
            m_tasks.push_back(std::move(task));
        }
        std::call_once(m_started, [this] { start(QThread::HighPriority); });
        wake();
    }
    void after(std::chrono::milliseconds delay, Task task) override
    {
        post([this, delay, task = std::move(task)]() mutable {
            QTimer::singleShot(delay, Qt::PreciseTimer, m_context, std::move(task));
        });
    }
    void wake() override
    {
        if (m_fd >= 0)
            eventfd_write(m_fd, 1);
    }
    void setWoken(Task task) override
    {
        post([this, task = std::move(task)]() mutable { m_woken = std::move(task); });
    }
    double now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void finish() override
    {
        if (!isRunning())
            return;
        post([this] {
            m_ending = true;
            exit(0);
        });
        wait();
    }

private:
    void run() override
    {
        if (m_fd < 0)
            return;
        QObject context;
        m_context = &context;
        QSocketNotifier notifier(m_fd, QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &context, [this] { serve(); });
        exec();
        m_context = nullptr;
    }
    void serve()
    {
        eventfd_t count = 0;
        eventfd_read(m_fd, &count);
        std::vector<Task> tasks;
        {
            std::lock_guard guard(m_lock);
            tasks.swap(m_tasks);
        }
        for (Task& task : tasks) {
            if (m_ending)
                return;  // what came after the last task is dropped, wake-ups too
            task();
        }
        if (m_woken && !m_ending)
            m_woken();
    }

    int m_fd;
    std::once_flag m_started;
    std::mutex m_lock;  // guards m_tasks, held only to add or take them
    std::vector<Task> m_tasks;
    // The thread's own.
    QObject* m_context = nullptr;
    Task m_woken;
    bool m_ending = false;
};

} // namespace

std::unique_ptr<SoundQueue> makeSoundThread(const char* name)
{
    return std::make_unique<SoundThread>(name);
}
