// The floor of the rotor geometry chain: only the transcendental calls its
// formulas need (one sincos where both sine and cosine of an angle are used),
// on the arguments of the worked design. Second argument 0: each profile
// point's polar form taken once; 1: taken by each routine that reads it (both
// chambers and the interference check), as their formulas are written.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/constants.h"
#include "core/context.h"
#include "design/chamber_volumes.h"

#include "../tests/design/design_fixture.h"

namespace {

using namespace pellucor;

struct floor_calls {
    std::vector<double> sincos_args;
    std::vector<double> atan_args;
};

double polar_angle(double x, double y)
{
    if (x == 0)
        return std::atan2(y, x);
    const double t = std::atan(y / x);
    return x < 0 ? t + pi : t;
}

floor_calls chain_calls(int lobes, double fillet, bool polar_per_routine)
{
    floor_calls calls;
    auto& sc = calls.sincos_args;
    auto& at = calls.atan_args;

    context ctx;
    test::set_design(ctx, lobes, fillet);
    // The generating angles, before the inner profile replaces them.
    derive_rotor_geometry(ctx);
    generate_trochoid(ctx.rotor_design, ctx.rotor_profiles, ctx.app_state.ui_language);
    const auto& p = ctx.rotor_profiles;
    const double big = p.base_circle_radius + p.rolling_circle_radius;
    for (int s = 0; s < 3600; ++s) {
        sc.push_back(p.trochoid_theta[s]);
        sc.push_back(big * p.trochoid_theta[s] / p.rolling_circle_radius);
    }
    test::run_chain(ctx, "22.95");
    const auto& d = ctx.rotor_design;
    const double e = d.eccentricity;
    const int n = d.num_lobes;

    // Inner profile: the normal's direction, one side or both.
    const double off = d.outer_lobe_radius + d.half_tip_clearance;
    for (int s = 0; s < 3600; ++s) {
        const double slope = p.trochoid_slope[s];
        at.push_back(-1 / slope);
        const double alpha = std::atan(-1 / slope);
        sc.push_back(alpha + pi);
        const double px = p.trochoid_x[s] - off * std::cos(alpha + pi);
        const double py = p.trochoid_y[s] - off * std::sin(alpha + pi);
        if (std::hypot(p.trochoid_x[s], p.trochoid_y[s]) < std::hypot(px, py))
            sc.push_back(alpha);
    }

    // Outer profile: one sincos per sample, and per lobe its six placed
    // points and the reference angles of its four arcs (stand-in arguments
    // of the same range).
    const int samples = p.outer_xy_last + 1;
    std::vector<double> outer_angle(samples);
    for (int i = 0; i < samples; ++i) {
        outer_angle[i] = polar_angle(p.outer_x[i] + e, p.outer_y[i]);
        sc.push_back(outer_angle[i]);
    }
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 6; ++j)
            sc.push_back(outer_angle[(k * 97 + j) % samples]);
        for (int j = 0; j < 8; ++j)
            at.push_back(std::tan(outer_angle[(k * 89 + j) % samples] / 4));
    }

    // Polar points of both profiles.
    for (int twice = 0; twice < (polar_per_routine ? 2 : 1); ++twice) {
        for (int s = 0; s < 3600; ++s)
            at.push_back(p.inner_y[s] / p.inner_x[s]);
        for (int i = 0; i < samples; ++i)
            at.push_back(p.outer_y[i] / (p.outer_x[i] + e));
    }
    if (polar_per_routine && fillet > 0)
        for (int s = 0; s <= 3599 / (n - 1); ++s)
            at.push_back(p.inner_y[s] / p.inner_x[s]);

    // Both chambers turn every point; the minimum chamber takes the slope
    // angle of each outer point in its sector.
    const double turns[2][2] = {{n % 2 == 0 ? pi / (n - 1) : 0, n % 2 == 0 ? pi / n : 0}, {pi / (n - 1), pi / n}};
    for (const auto& turn : turns) {
        for (int s = 0; s < 3600; ++s)
            sc.push_back(turn[0] + polar_angle(p.inner_x[s], p.inner_y[s]));
        for (int i = 0; i < samples; ++i)
            sc.push_back(turn[1] + outer_angle[i]);
    }
    const double a = chamber_contact(n, e, d.outer_lobe_radius, p.generating_radius, false).inner;
    for (int i = 1; i < samples; ++i) {
        const double r = std::hypot(p.outer_x[i] + e, p.outer_y[i]);
        const double x = r * std::cos(pi / n + outer_angle[i]) - e;
        const double y = r * std::sin(pi / n + outer_angle[i]);
        if (x > 0 && std::tan(-a) <= y / x && y / x <= std::tan(a))
            at.push_back(y / x);
    }

    // Interference: the first fillet's points, turned.
    if (fillet > 0) {
        for (int k = 0; k <= 100; ++k) {
            const double phi = std::atan(p.fillet_y[k] / p.fillet_x[k]);
            at.push_back(p.fillet_y[k] / p.fillet_x[k]);
            sc.push_back(phi - pi / n);
            const double r = std::hypot(p.fillet_x[k], p.fillet_y[k]);
            at.push_back(std::sin(phi - pi / n) * r / (std::cos(phi - pi / n) * r - e));
        }
    }
    return calls;
}

void BM_design_chain_floor(benchmark::State& state)
{
    const floor_calls calls = chain_calls(7, state.range(0) / 10.0, state.range(1) != 0);
    for (auto _ : state) {
        double sum = 0;
        for (double x : calls.sincos_args) {
            double s = 0;
            double c = 0;
            ::sincos(x, &s, &c);
            sum += s + c;
        }
        for (double x : calls.atan_args)
            sum += std::atan(x);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["sincos"] = static_cast<double>(calls.sincos_args.size());
    state.counters["atan"] = static_cast<double>(calls.atan_args.size());
}
// Arguments: fillet radius in tenths of a millimetre, as BM_design_chain;
// polar points per routine.
BENCHMARK(BM_design_chain_floor)->ArgsProduct({{0, 10}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
