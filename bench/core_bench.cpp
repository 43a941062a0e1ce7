/*
 * Times joined_number_text with '.' on a value that grows by 1.37 each iteration.
 */
#include "core/number_text.h"

#include <benchmark/benchmark.h>

static void BM_number_text(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pellucor::joined_number_text(x, '.'));
        x += 1.37;
    }
}
BENCHMARK(BM_number_text);
