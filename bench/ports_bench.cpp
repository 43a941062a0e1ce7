#include "ports/design_ports.h"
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

#include "ports/metering_groove.h"
#include <filesystem>
// Design Ports on a seven-lobe set: both ports with 1.5 mm fillets and the
// metering groove, the co-ordinates file included.
static void BM_design_ports(benchmark::State& state)
{
    context ctx;
    ctx.rotor_design.num_lobes = 7;
    ctx.rotor_design.eccentricity = 3;
    ctx.rotor_design.inner_root_radius = 15;
    ctx.rotor_design.outer_root_radius = 24;
    ctx.rotor_design.max_outer_diameter = 60;
    ctx.design_results.min_chamber_angle_inner = 20;
    ctx.design_results.min_chamber_angle_outer = 25;
    ctx.design_results.max_chamber_angle_inner = 20;
    ctx.design_results.max_chamber_angle_outer = 25;
    ctx.view_state.view_size = 3000;
    ctx.view_state.view_scale = 3000 * 0.95 / 60;
    ctx.view_state.view_centre_x = 1500;
    ctx.view_state.view_centre_y = 1500;
    ctx.app_state.ui_language = 1;
    ctx.app_state.length_units = 1;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellucor_bench_ports";
    std::filesystem::create_directories(dir);
    ctx.program_folder = dir.string();
    for (auto _ : state) {
        port_boxes b;
        b.port_radii = "1.5";
        b.groove_length = "8";
        b.groove_width = "1";
        b.groove_depth = "0.5";
        port_session session;
        benchmark::DoNotOptimize(run_port_routines(ctx, b, session, true));
    }
}
BENCHMARK(BM_design_ports)->Unit(benchmark::kMicrosecond);
