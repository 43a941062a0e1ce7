/*
 * Times the turning-step geometry of the design view with no window: a wavy test curve is sampled
 * once, then each iteration turns the inner chain and the outer arcs by a growing angle.
 */
#include "view/rotor_redraw.h"

#include <benchmark/benchmark.h>

#include <cmath>

// The geometry of one turning step: 3600 inner segments and 4N outer arcs.
static void BM_turning_step_geometry(benchmark::State& state)
{
    // 3601 points for j = 0 to 3600, stored as x, y pairs (7202 values); the last point lands back
    // on the first, closing the curve.
    std::vector<double> pp;
    for (int j = 0; j <= 3600; ++j) {
        double a = j * 6.2831853 / 3600;
        pp.push_back(30 * std::cos(a) + 2 * std::cos(6 * a));
        pp.push_back(30 * std::sin(a) + 2 * std::sin(6 * a));
    }
    pellucor::outer_rotor_shape g{7, 33, 10, 28, 1};
    double angle = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pellucor::turned_inner_chain(pp, 7201, angle, 3000, 3000, 50, 150));
        // The outer angle follows the inner one at six sevenths of it, as in the design view.
        benchmark::DoNotOptimize(pellucor::turned_outer_arcs(g, angle * 6 / 7, 3000, 3000, 50));
        angle += 1;
    }
}
BENCHMARK(BM_turning_step_geometry);
