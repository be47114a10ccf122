#pragma once

#include "platform/fake/FakeClock.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace testsupport {

// Work a watcher asks to run later, kept against a fake clock and run as the clock is moved on.
struct DelayedWork {
    explicit DelayedWork(platform::fake::FakeClock& clock) : clock(clock) {}

    // What a watcher's `later` service is bound to.
    std::function<void(std::chrono::milliseconds, std::function<void()>)> later()
    {
        return [this](std::chrono::milliseconds delay, std::function<void()> work) {
            pending.push_back({clock.monotonicMs() + delay.count(), std::move(work)});
        };
    }

    // Moves the clock on, running the delayed work that falls due on the way, in order.
    void advance(double seconds)
    {
        const qint64 until = clock.monotonicMs() + qint64(seconds * 1000);
        for (;;) {
            auto next = std::min_element(pending.begin(), pending.end(),
                                         [](const Task& a, const Task& b) { return a.due < b.due; });
            if (next == pending.end() || next->due > until)
                break;
            Task task = std::move(*next);
            pending.erase(next);
            clock.advance(std::chrono::milliseconds(task.due - clock.monotonicMs()));
            task.work();
        }
        clock.advance(std::chrono::milliseconds(until - clock.monotonicMs()));
    }

    struct Task {
        qint64 due = 0;
        std::function<void()> work;
    };
    platform::fake::FakeClock& clock;
    std::vector<Task> pending;
};

} // namespace testsupport
