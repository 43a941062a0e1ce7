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

// Two designs in turn (the second 0.1 mm thicker), so that every run takes
// a new calculated design rather than keeping the same one.
void BM_design_chain_new_design(benchmark::State& state)
{
    context ctx;
    test::set_design(ctx, 7, state.range(0) / 10.0);
    const design_boxes first = test::boxes_of(ctx.rotor_design, "22.95");
    design_boxes second = first;
    second.thick = "10.1";
    bool turn = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculate_profiles(ctx, turn ? second : first, false));
        turn = !turn;
    }
}
BENCHMARK(BM_design_chain_new_design)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
