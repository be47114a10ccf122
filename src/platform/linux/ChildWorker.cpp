#include "platform/linux/ChildWorker.h"

#include "platform/linux/ChildRun.h"

#include <deque>
#include <mutex>
#include <thread>

namespace platform::native {

// What the owner and the thread share; the thread keeps it alive past the owner.
struct ChildWorker::Shared {
    std::mutex mutex;
    QObject* owner = nullptr;  // cleared, under the mutex, before the owner goes
    std::deque<Job> jobs;
    bool working = false;      // a thread is taking jobs
    ChildStop stop;
};

ChildWorker::ChildWorker(QObject* owner) : m_shared(std::make_shared<Shared>())
{
    m_shared->owner = owner;
}

ChildWorker::~ChildWorker()
{
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->owner = nullptr;
        dropped.swap(m_shared->jobs);
    }
    m_shared->stop.stop();
}

void ChildWorker::run(Job job)
{
    const std::lock_guard lock(m_shared->mutex);
    m_shared->jobs.push_back(std::move(job));
    if (m_shared->working)
        return;
    std::thread(&ChildWorker::work, m_shared).detach();
    m_shared->working = true;
}

void ChildWorker::work(const std::shared_ptr<Shared>& shared)
{
    for (;;) {
        Job job;
        {
            const std::lock_guard lock(shared->mutex);
            if (!shared->owner || shared->jobs.empty()) {
                shared->working = false;
                return;
            }
            job = std::move(shared->jobs.front());
            shared->jobs.pop_front();
        }
        Result result = job(shared->stop);
        // Posted while the owner is sure to live: Qt drops what is still queued when it goes.
        const std::lock_guard lock(shared->mutex);
        if (shared->owner && result)
            QMetaObject::invokeMethod(shared->owner, std::move(result), Qt::QueuedConnection);
    }
}

} // namespace platform::native
