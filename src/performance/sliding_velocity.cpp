#include <cmath>

#include "performance/perf_routines.h"

namespace pellucor {

void calc_sliding_velocity(perf_model& m)
{
    constexpr double pi = 3.1415927;
    const int n = m.design.num_lobes;
    const double e = m.design.eccentricity;
    const double big_r = m.profiles.generating_radius;
    const double ro = m.design.outer_lobe_radius;
    perf_results_record& out = m.out;

    out.outer_pitch_radius = static_cast<double>(n) * e;
    const double so = out.outer_pitch_radius;
    m.trochoid_ratio = m.cell([&] { return checked_div(big_r, so); });

    // The product is a whole number before the division.
    const int thirty_n = 30 * n;
    for (int s = 0; s <= perf_points_last; ++s) {
        for (int theta = 1; theta <= perf_angle_last; ++theta) {
            // The outer rotor turns (N - 1) / N of the inner rotor's angle.
            const double phi = (n - 1) * pi * theta / (180 * n);
            out.pitch_point_distance[theta] =
                m.cell([&] { return checked_sqrt(big_r * big_r + so * so - 2 * so * big_r * std::cos(phi)); });
            // Distance to the lobe surface times the rotors' relative angular speed.
            out.sliding_velocity[s][theta] = m.cell([&] {
                return checked_div((out.pitch_point_distance[theta] - ro) * m.inputs.speeds[s] * pi, thirty_n);
            });
        }
    }
}

} // namespace pellucor
