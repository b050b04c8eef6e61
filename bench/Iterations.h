// How many iterations house-bench runs. Normally Google Benchmark chooses, by
// time. With HOUSE_BENCH_ITERATIONS=k in the environment every benchmark runs
// exactly k iterations. Two runs under callgrind with different k then give
// the instructions of one iteration by difference (bench/ratios.py).
#ifndef HOUSE_BENCH_ITERATIONS_H
#define HOUSE_BENCH_ITERATIONS_H

#include <benchmark/benchmark.h>

#include <cstdlib>

inline void FixIterations(benchmark::internal::Benchmark* pBenchmark) {
    if (const char* pszIterations = std::getenv("HOUSE_BENCH_ITERATIONS")) {
        pBenchmark->Iterations(std::strtoll(pszIterations, nullptr, 10));
    }
}

#endif  // HOUSE_BENCH_ITERATIONS_H
