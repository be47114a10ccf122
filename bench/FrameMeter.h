#pragma once
// Per-frame figures that hold up on a busy machine: the processor time of the drawing thread alone
// (not the time it waited for a turn on a processor, nor other threads' work), and where the
// kernel allows it the instructions it ran, each frame measured on its own and reported as the
// median over all of them, so that a few frames slowed by the machine's other work do not count.
//
//     bench::FrameMeter meter;
//     for (auto _ : state) { meter.start(); draw(); meter.stop(); }
//     meter.report(state);  // threadMsMedian, instructionsMedian (when counted)
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace bench {

class FrameMeter {
public:
    FrameMeter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.disabled = 1;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        // This thread only, on whichever processor it runs.
        m_counter = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (m_counter >= 0)
            ioctl(m_counter, PERF_EVENT_IOC_ENABLE, 0);
        m_times.reserve(4096);
        m_instructions.reserve(4096);
    }
    ~FrameMeter()
    {
        if (m_counter >= 0)
            close(m_counter);
    }
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    void start()
    {
        m_startInstructions = instructions();
        m_startNs = threadNs();
    }
    void stop()
    {
        const std::int64_t ns = threadNs();
        const std::int64_t counted = instructions();
        m_times.push_back(double(ns - m_startNs) / 1e6);
        if (m_counter >= 0 && counted >= 0 && m_startInstructions >= 0)
            m_instructions.push_back(double(counted - m_startInstructions));
    }

    void report(benchmark::State& state)
    {
        if (!m_times.empty())
            state.counters["threadMsMedian"] = median(m_times);
        if (!m_instructions.empty())
            state.counters["instructionsMedian"] = median(m_instructions);
    }

private:
    static std::int64_t threadNs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }
    std::int64_t instructions() const
    {
        if (m_counter < 0)
            return -1;
        std::uint64_t value = 0;
        if (read(m_counter, &value, sizeof value) != ssize_t(sizeof value))
            return -1;
        return std::int64_t(value);
    }
    static double median(std::vector<double> values)
    {
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    int m_counter = -1;
    std::int64_t m_startNs = 0;
    std::int64_t m_startInstructions = 0;
    std::vector<double> m_times;
    std::vector<double> m_instructions;
};

} // namespace bench
