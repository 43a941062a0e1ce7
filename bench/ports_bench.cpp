#include "ports/design_ports.h"
#include "ports/port_fillets.h"
#include "ports/port_outline.h"

#include <cmath>
#include <filesystem>

#include "../tests/ports/port_fixture.h"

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

namespace {

// The known design of the port tests in a scratch folder of its own.
void known_design(context& ctx)
{
    test::fill_known_design(ctx);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "pellucor_bench_ports";
    std::filesystem::create_directories(dir);
    ctx.program_folder = dir.string();
}

// Both ports with 1.5 mm fillets and the metering groove.
port_boxes known_boxes()
{
    port_boxes b = test::known_boxes("1.5");
    b.groove_length = "8";
    b.groove_width = "1";
    b.groove_depth = "0.5";
    return b;
}

// Steps of a search from a that accepted phi in its first pass.
long search_steps(double a, double phi) { return std::lround(std::abs(phi - a) / 0.001) + 1; }

// The sine-cosine evaluations one Design Ports of the known design cannot do
// without: one per step of its ten fillet searches and one per outline point.
long design_ports_trig_count()
{
    context ctx;
    known_design(ctx);
    port_boxes b = known_boxes();
    port_session session;
    run_port_routines(ctx, b, session, true);
    const port_design_record& pd = ctx.port_design;
    const double e = 3;
    long n = 0;
    // Ports: each corner's search starts at its entered angle and accepts its
    // arc angle.
    const double entered[4] = {20, 25, 160, 155};
    const double inlet_arcs[4] = {pd.inlet_tan_si_arc_angle, pd.inlet_tan_so_arc_angle, pd.inlet_tan_ei_arc_angle,
                                  pd.inlet_tan_eo_arc_angle};
    const double outlet_arcs[4] = {pd.outlet_tan_si_arc_angle, pd.outlet_tan_so_arc_angle,
                                   pd.outlet_tan_ei_arc_angle, pd.outlet_tan_eo_arc_angle};
    for (int k = 0; k < 4; ++k)
        n += search_steps(entered[k], inlet_arcs[k]) + search_steps(entered[k], outlet_arcs[k]);
    // Groove: from the far corners to the fillets' arc tangency points, angles about (-e/2, 0).
    auto about_o = [&](double x, double y) { return std::atan2(y, x + e / 2) * 180 / 3.1415927; };
    n += search_steps(about_o(pd.groove_corner_fi_x, pd.groove_corner_fi_y),
                      about_o(pd.groove_tan_fi_arc_x, pd.groove_tan_fi_arc_y));
    n += search_steps(about_o(pd.groove_corner_fo_x, pd.groove_corner_fo_y),
                      about_o(pd.groove_tan_fo_arc_x, pd.groove_tan_fo_arc_y));
    return n + pd.inlet_last + pd.outlet_last + pd.groove_last;
}

} // namespace

// Design Ports on the known design: both ports with 1.5 mm fillets and the
// metering groove, the co-ordinates file included.
static void BM_design_ports(benchmark::State& state)
{
    context ctx;
    known_design(ctx);
    for (auto _ : state) {
        port_boxes b = known_boxes();
        port_session session;
        benchmark::DoNotOptimize(run_port_routines(ctx, b, session, true));
    }
}
BENCHMARK(BM_design_ports)->Unit(benchmark::kMicrosecond);

// Its arithmetic: as many sincos as BM_design_ports needs, and nothing else.
static void BM_design_ports_arithmetic(benchmark::State& state)
{
    const long n = design_ports_trig_count();
    for (auto _ : state) {
        double sum = 0;
        double phi = 20;
        for (long k = 0; k < n; ++k) {
            double s, c;
            ::sincos(phi * 3.1415927 / 180, &s, &c);
            sum += c - s * 0.7;
            phi += 0.001;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sincos"] = static_cast<double>(n);
}
BENCHMARK(BM_design_ports_arithmetic)->Unit(benchmark::kMicrosecond);
