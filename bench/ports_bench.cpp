#include "ports/port_fillets.h"
#include "ports/port_outline.h"

#include <benchmark/benchmark.h>

using namespace pellucor;

namespace {
// A port with e = 3, radii 15 and 24, start 20/25, end 160/155.
void fill(port_design_record& pd, double rf)
{
    pd.inlet_inner_r = 15;
    pd.inlet_outer_r = 24;
    pd.inlet_si_angle = 20;
    pd.inlet_so_angle = 25;
    pd.inlet_ei_angle = 160;
    pd.inlet_eo_angle = 155;
    pd.port_fillet_radius = rf;
}
} // namespace

// The four 0.001-degree searches of one port.
static void BM_port_corner_searches(benchmark::State& state)
{
    port_design_record pd;
    for (auto _ : state) {
        fill(pd, 1.5);
        compute_sharp_corners(pd, port_side::inlet, 3);
        benchmark::DoNotOptimize(place_start_corners(pd, port_side::inlet, 3, false));
        benchmark::DoNotOptimize(place_end_corners(pd, port_side::inlet, 3, false));
    }
}
BENCHMARK(BM_port_corner_searches);

// A search that runs out: two full passes.
static void BM_exhausted_search(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(stepping_search(10, 5, 0.2, fillet_function::cos_minus_sin_tan,
                                                 step_rule::by_edge_angle));
}
BENCHMARK(BM_exhausted_search);

static void BM_port_outline(benchmark::State& state)
{
    port_design_record pd;
    fill(pd, 1.5);
    compute_sharp_corners(pd, port_side::inlet, 3);
    place_start_corners(pd, port_side::inlet, 3, false);
    place_end_corners(pd, port_side::inlet, 3, false);
    view_state_record view;
    view.view_scale = 47.5;
    for (auto _ : state)
        benchmark::DoNotOptimize(build_port_outline(pd, port_side::inlet, 3, view));
}
BENCHMARK(BM_port_outline);
