// One Calculate Performance on the worked rotor set with its ports designed:
// the checks, the cavitation limit, the 6 x 6 grid and every model routine.
#include <benchmark/benchmark.h>

#include "performance/calculate_performance.h"

#include "../tests/performance/perf_fixture.h"

namespace {

using namespace pellucor;

void BM_calculate_performance(benchmark::State& state)
{
    context ctx;
    if (!test::design_with_ports(ctx, state.range(0) != 0)) {
        state.SkipWithError("the worked design did not take its ports");
        return;
    }
    const perf_controls controls = test::oil_controls();
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_performance(ctx, controls));
}
// Argument: 1 with the metering groove.
BENCHMARK(BM_calculate_performance)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
