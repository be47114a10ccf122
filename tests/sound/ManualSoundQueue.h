#pragma once
#include "sound/SoundQueue.h"

#include <algorithm>
#include <vector>

// A sound queue the test drives on its own thread: posted tasks run on run(), timed ones when the
// test moves the queue's clock past them, wake-ups on run() too.
class ManualSoundQueue final : public SoundQueue {
public:
    void post(Task task) override { m_posted.push_back(std::move(task)); }
    void after(std::chrono::milliseconds delay, Task task) override
    {
        m_timed.push_back({m_now + static_cast<double>(delay.count()) / 1000, m_order++, std::move(task)});
    }
    void wake() override { m_woken = true; }
    void setWoken(Task task) override { m_onWake = std::move(task); }
    double now() const override { return m_now; }
    void finish() override { run(); }

    std::size_t timersWaiting() const { return m_timed.size(); }

    // Everything posted or woken so far, and whatever that posts in turn.
    void run()
    {
        while (!m_posted.empty() || m_woken) {
            if (m_woken) {
                m_woken = false;
                if (m_onWake)
                    m_onWake();
            }
            auto posted = std::move(m_posted);
            m_posted.clear();
            for (auto& task : posted)
                task();
        }
    }
    // Moves the clock on, running each timed task at its moment.
    void advance(double seconds)
    {
        const double until = m_now + seconds;
        run();
        for (;;) {
            auto next = std::min_element(m_timed.begin(), m_timed.end(), [](const Timed& a, const Timed& b) {
                return a.at < b.at || (a.at == b.at && a.order < b.order);
            });
            if (next == m_timed.end() || next->at > until)
                break;
            m_now = std::max(m_now, next->at);
            Task task = std::move(next->task);
            m_timed.erase(next);
            task();
            run();
        }
        m_now = until;
    }

private:
    struct Timed {
        double at;
        long order;
        Task task;
    };
    std::vector<Task> m_posted;
    std::vector<Timed> m_timed;
    Task m_onWake;
    bool m_woken = false;
    double m_now = 100;
    long m_order = 0;
};
