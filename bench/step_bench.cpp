#include "step/step_files.h"

#include "../tests/performance/perf_fixture.h"

#include <benchmark/benchmark.h>

using namespace pellucor;

namespace {
const context& worked_design()
{
    static context ctx = [] {
        context c;
        test::design_with_ports(c, true);
        return c;
    }();
    return ctx;
}
const step_stamp stamp{"rotor.stp", "13/12/2021 22:43:10", '.'};
} // namespace

// The whole assembly file in memory: 14400 inner and 4n ring control points.
static void BM_step_rotor_assembly_file(benchmark::State& state)
{
    const context& ctx = worked_design();
    for (auto _ : state)
        benchmark::DoNotOptimize(rotor_assembly_step_file(ctx.rotor_profiles, ctx.rotor_design, stamp));
}
BENCHMARK(BM_step_rotor_assembly_file)->Unit(benchmark::kMillisecond);

// All five port solids: each outline turned into text once.
static void BM_step_porting_file(benchmark::State& state)
{
    const context& ctx = worked_design();
    const porting_options all{true, true, true, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(porting_step_file(ctx.port_design, ctx.rotor_design, all, stamp));
}
BENCHMARK(BM_step_porting_file)->Unit(benchmark::kMillisecond);
