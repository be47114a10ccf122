#pragma once
// Counts for benchmarks that time alone does not tell on a shared machine.
//
// Under callgrind, where instructions are counted rather than time: VANTEL_BENCH_ITERATIONS=N runs
// each benchmark that applies this exactly N times, so that two runs of different N give the
// instructions of one iteration, every thread of the process counted.
#include <QtGlobal>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace bench {

inline void countable(benchmark::internal::Benchmark* benchmark)
{
    if (const int n = qEnvironmentVariableIntValue("VANTEL_BENCH_ITERATIONS"); n > 0)
        benchmark->Iterations(n);
}

// The times any thread of this process has waited for something so far (voluntary context
// switches): each wait ends in a wake-up, so over frames it counts the frames' wake-ups.
inline double waits()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_nvcsw);
}

} // namespace bench
