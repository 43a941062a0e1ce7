// The rotor geometry chain of one profile calculation.
#include <benchmark/benchmark.h>

#include "core/context.h"
#include "design/chamber_volumes.h"
#include "design/outer_profile.h"
#include "design/rotor_geometry.h"

#include "../tests/design/design_fixture.h"

namespace {

using namespace pellucor;

void whole_chain(context& ctx)
{
    ctx.rotor_profiles.trochoid_points.assign(7202, 0.0);
    ctx.rotor_profiles.plot_points.assign(7202, 0.0);
    derive_rotor_geometry(ctx);
    benchmark::DoNotOptimize(check_undercut(ctx));
    benchmark::DoNotOptimize(generate_trochoid(ctx.rotor_design, ctx.rotor_profiles, ctx.app_state.ui_language));
    offset_trochoid(ctx.rotor_design, ctx.rotor_profiles);
    benchmark::DoNotOptimize(calc_capacity(ctx));
    benchmark::DoNotOptimize(check_inner_curvature(ctx));
    derive_rotor_geometry(ctx, derive_form::outer_lobe_tip);
    benchmark::DoNotOptimize(settle_outer_root_radius(ctx, "22.95", false));
    benchmark::DoNotOptimize(check_outer_root_material(ctx));
    outer_arc_values v;
    benchmark::DoNotOptimize(outer_arc_geometry(ctx, v));
    generate_outer_profile(ctx.rotor_design, ctx.rotor_profiles, design_outer_profile_settings());
    benchmark::DoNotOptimize(calc_area_ratio(ctx.rotor_profiles));
    benchmark::DoNotOptimize(calc_max_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results));
    benchmark::DoNotOptimize(calc_min_chamber(ctx.rotor_design, ctx.rotor_profiles, ctx.design_results));
    if (ctx.rotor_design.outer_fillet_radius > 0)
        benchmark::DoNotOptimize(check_fillet_interference(ctx.rotor_design, ctx.rotor_profiles));
}

void BM_design_chain(benchmark::State& state)
{
    context ctx;
    test::set_design(ctx, 7, state.range(0) / 10.0);
    for (auto _ : state)
        whole_chain(ctx);
}
// Argument: fillet radius in tenths of a millimetre.
BENCHMARK(BM_design_chain)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
