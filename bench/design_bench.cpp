// One Calculate Profiles on the worked rotor set, as the design window runs it.
#include <benchmark/benchmark.h>

#include "core/context.h"
#include "design/calculate_profiles.h"

#include "../tests/design/design_fixture.h"

namespace {

using namespace pellucor;

void BM_design_chain(benchmark::State& state)
{
    context ctx;
    test::set_design(ctx, 7, state.range(0) / 10.0);
    const design_boxes boxes = test::boxes_of(ctx.rotor_design, "22.95");
    for (auto _ : state)
        benchmark::DoNotOptimize(calculate_profiles(ctx, boxes, false));
}
// Argument: fillet radius in tenths of a millimetre.
BENCHMARK(BM_design_chain)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
