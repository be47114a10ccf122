#pragma once
// Under callgrind, where instructions are counted rather than time: VANTEL_BENCH_ITERATIONS=N runs
// each benchmark that applies this exactly N times, so that two runs of different N give the
// instructions of one iteration, every thread of the process counted.
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace bench {

inline void countable(benchmark::internal::Benchmark* benchmark)
{
    if (const int n = qEnvironmentVariableIntValue("VANTEL_BENCH_ITERATIONS"); n > 0)
        benchmark->Iterations(n);
}

} // namespace bench
